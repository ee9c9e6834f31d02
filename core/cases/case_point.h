#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/point/measuring_point.h"
#include "core/point/operating_case.h"
#include "core/sensor_choice/sensor_choice.h"

namespace rivantix {

// Why a case cannot be run on the point at all: no flow value to lead with, more than one, the
// point velocity the point's sensor does not measure (the calculator takes no input there), or a
// humidity that is no number or outside 0 to 100 %; none where it can. Texts its run would refuse
// (a pressure that is no number) are the run's to refuse, as in the window.
std::optional<std::string> CaseProblem(const OperatingCase& operatingCase,
                                       const MeasuringPoint& point);

// The point as the case makes it: the case's flow texts in place of the point's flow fields (its
// one flow value leads), its operating pressure and temperature, and its humidity where it gives
// one; everything else is the point's. The point's results, messages and cases are not the case's.
MeasuringPoint CasePoint(const MeasuringPoint& point, const OperatingCase& operatingCase);

// The point's inputs as a case of this name: its leading flow value alone, its operating pressure
// and temperature, and the gas state's humidity.
OperatingCase CaseOfPoint(const MeasuringPoint& point, std::string name);

// The cases the sensor choice judges the sensors by: each that can be run, by its name, as the
// point it makes; where none can, the point itself, named "Fenster".
std::vector<NamedCasePoint> NamedCasePoints(const MeasuringPoint& point);

}  // namespace rivantix
