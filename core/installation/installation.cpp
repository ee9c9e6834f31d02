#include "core/installation/installation.h"

#include <cmath>

namespace rivantix {
namespace {

bool AtLeastZero(double value) {
  return std::isfinite(value) && value >= 0;
}

}  // namespace

const char* NameOf(Disturbance disturbance) {
  for (const DisturbanceName& entry : kDisturbances) {
    if (entry.disturbance == disturbance) return entry.name;
  }
  return kDisturbances.front().name;
}

std::optional<Disturbance> DisturbanceNamed(const std::string& name) {
  for (const DisturbanceName& entry : kDisturbances) {
    if (name == entry.name) return entry.disturbance;
  }
  return std::nullopt;
}

std::optional<std::string> InstallationProblem(const Installation& installation) {
  if (installation.upstream && !AtLeastZero(installation.upstream->value)) {
    return "Die gerade Länge vor dem Sensor darf nicht unter 0 liegen.";
  }
  if (installation.downstream && !AtLeastZero(installation.downstream->value)) {
    return "Die gerade Länge nach dem Sensor darf nicht unter 0 liegen.";
  }
  if (installation.socketMillimetres && !AtLeastZero(*installation.socketMillimetres)) {
    return "Die Stutzenhöhe darf nicht unter 0 liegen.";
  }
  if (installation.wallMillimetres && !AtLeastZero(*installation.wallMillimetres)) {
    return "Die Wanddicke darf nicht unter 0 liegen.";
  }
  return std::nullopt;
}

}  // namespace rivantix
