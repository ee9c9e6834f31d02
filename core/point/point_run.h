#pragma once

#include <string>
#include <vector>

#include "core/form/form_snapshot.h"
#include "core/point/measuring_point.h"

namespace rivantix {

// A measuring point computed as the window computes it: on an in-memory form in the window's start
// state, with the window's handlers, the point put on it as opening a file puts it on the window,
// the gas and gas state handed to the calculation, and one run.
struct PointRun {
  FormSnapshot fields;  // the form as the run left it
  std::vector<std::string> messages;
  bool refused = false;
  PointResults results;
};
PointRun RunPoint(const MeasuringPoint& point);

}  // namespace rivantix
