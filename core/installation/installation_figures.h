#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/choice/pipe_choice.h"
#include "core/form/form.h"
#include "core/installation/installation.h"
#include "core/installation/straight_run.h"

namespace rivantix {

// The pipe an installation is worked out with: the inner diameter the window's field holds, and
// the wall of the pipe taken from "Rohrmaß…" while the field holds its bore.
struct PipeGeometry {
  std::optional<double> innerMillimetres;  // above 0
  std::optional<double> pipeWallMillimetres;
};
PipeGeometry GeometryOf(const FormView& form, const std::optional<PipeChoice>& pipe,
                        char decimalSeparator);

// What the installation gives with that pipe. A value none cannot be worked out.
struct InstallationFigures {
  // Each straight length in both units: as given, and turned into the other by the inner
  // diameter.
  std::optional<double> upstreamDiameters;
  std::optional<double> upstreamMetres;
  std::optional<double> downstreamDiameters;
  std::optional<double> downstreamMetres;
  // The wall in force: the pipe's, else the one typed.
  std::optional<double> wallMillimetres;
  bool wallFromPipe = false;
  // From the socket's top face to the pipe's centre: socket height + wall + Di/2.
  std::optional<double> insertionMillimetres;
  // Why there is no insertion length ("Stutzenhöhe und Wanddicke fehlen"); empty where there is.
  std::string insertionMissing;
  StraightRunVerdict verdict;
};
InstallationFigures FiguresOf(const Installation& installation, const PipeGeometry& pipe,
                              char decimalSeparator);

// A straight length in the other unit (metres for multiples of D and the other way) through the
// inner diameter; none without one or beyond the range of numbers.
std::optional<double> InOtherUnit(const StraightLength& length,
                                  const std::optional<double>& innerMillimetres);

// A length turned into the other unit as the dialog and the data sheet show it: to four
// significant digits, a length on site to the centimetre or better up to 100 m.
std::string ConvertedLengthText(double value, char decimalSeparator);

// The installation as the data sheet lists it, label and value, with the user's separator.
std::vector<std::pair<std::string, std::string>> InstallationRows(const Installation& installation,
                                                                  const PipeGeometry& pipe,
                                                                  char decimalSeparator);

}  // namespace rivantix
