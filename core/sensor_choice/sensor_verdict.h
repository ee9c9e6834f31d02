#pragma once

#include <string>
#include <vector>

#include "core/form/form.h"
#include "core/gas/gas_state.h"
#include "sensors/sensor_catalogue.h"

namespace rivantix {

// What a check of a sensor found: the limits broken, in words ("600 °C über 550 °C"), and the
// values it could not check ("Betriebstemperatur fehlt").
struct SensorCheck {
  std::vector<std::string> breaches;
  std::vector<std::string> unchecked;
};

// The pipe inner diameter of the fields against the sensor's smallest, the first of its table: a
// pipe of that diameter takes the sensor, as in the run.
SensorCheck CheckPipe(const SensorRow& sensor, const FormView& fields, char decimalSeparator);

// The operating temperature and pressure of the fields against the sensor's limits, compared as
// the run compares them (a value equal to a limit passes; a gauge pressure with the air pressure
// added, and then said as the absolute pressure it gives).
SensorCheck CheckLimits(const SensorRow& sensor, const FormView& fields, const GasState& gasState,
                        char decimalSeparator);

// Both checks of one operating case.
SensorCheck CheckCase(const SensorRow& sensor, const FormView& fields, const GasState& gasState,
                      char decimalSeparator);

// The verdict in words: the breaches joined by "; "; without any, "nicht geprüft: " and what was
// not checked; else "geeignet".
std::string VerdictText(const SensorCheck& check);
inline constexpr const char* kSuitable = "geeignet";

}  // namespace rivantix
