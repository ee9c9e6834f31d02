#pragma once

#include <string>
#include <vector>

#include "core/point/measuring_point.h"

namespace rivantix::batch {

// A row's cells that name a pipe ("Rohrnorm", "Nennweite", "Wanddicke"), and its inner diameter
// ("Rohrinnendurchmesser"); empty where the table has no such column.
struct PipeCells {
  std::string standard;
  std::string size;
  std::string wall;
  std::string diameter;
};

// Puts the pipe the cells name on the point as taking it in "Rohrmaß…" puts it on the window:
// its inner diameter in the diameter field, the pipe kept. Nothing where the cells name no pipe.
// The problems: a size or wall without a standard, a standard without a size, a name the standard
// does not have (with what it offers), and an inner diameter typed beside the pipe that is not
// the pipe's.
void PutPipeOnPoint(const PipeCells& cells, MeasuringPoint& point,
                    std::vector<std::string>& problems);

}  // namespace rivantix::batch
