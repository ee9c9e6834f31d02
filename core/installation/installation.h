#pragma once

#include <array>
#include <optional>
#include <string>

namespace rivantix {

// What disturbs the flow upstream of the sensor, nearest to it.
enum class Disturbance {
  None,
  Bend,
  TwoBendsInPlane,
  TwoBendsOutOfPlane,
  Reducer,
  Expander,
  OpenButterflyValve,
  OpenPlugValve,
  ThrottlingValve,
  Tee,
  FanOrCompressor,
};

// The disturbances in the order the dialog lists them, with the names the dialog, the data sheet
// and the file use.
struct DisturbanceName {
  Disturbance disturbance;
  const char* name;
};
inline constexpr std::array<DisturbanceName, 11> kDisturbances{{
    {Disturbance::None, "keine Störung"},
    {Disturbance::Bend, "ein 90°-Bogen"},
    {Disturbance::TwoBendsInPlane, "zwei 90°-Bögen in einer Ebene"},
    {Disturbance::TwoBendsOutOfPlane, "zwei 90°-Bögen in zueinander senkrechten Ebenen"},
    {Disturbance::Reducer, "Reduzierung (Kegel 18° bis 36°)"},
    {Disturbance::Expander, "Erweiterung (Kegel 14° bis 28°)"},
    {Disturbance::OpenButterflyValve, "Klappe, ganz geöffnet"},
    {Disturbance::OpenPlugValve, "Hahn, ganz geöffnet"},
    {Disturbance::ThrottlingValve, "Ventil oder Klappe, drosselnd"},
    {Disturbance::Tee, "T-Stück"},
    {Disturbance::FanOrCompressor, "Gebläse oder Verdichter"},
}};
const char* NameOf(Disturbance disturbance);
std::optional<Disturbance> DisturbanceNamed(const std::string& name);

// A straight length as the user gave it: in multiples of the inner diameter D, or in metres.
enum class LengthUnit { Diameters, Metres };
struct StraightLength {
  double value = 0;
  LengthUnit unit = LengthUnit::Diameters;
  bool operator==(const StraightLength&) const = default;
};

// The installation of the sensor: the disturbance upstream, the straight pipe runs before and
// after the sensor, the mounting socket's height above the pipe's outer wall and the wall, where
// the user typed one (a pipe from "Rohrmaß…" brings its own). A part not given is none.
struct Installation {
  Disturbance disturbance = Disturbance::None;
  std::optional<StraightLength> upstream;
  std::optional<StraightLength> downstream;
  std::optional<double> socketMillimetres;
  std::optional<double> wallMillimetres;

  // Nothing given: the installation of a point that never had one.
  bool Empty() const { return *this == Installation{}; }
  bool operator==(const Installation&) const = default;
};

// Why the installation cannot be used (a length or height below 0 or not finite), naming the
// value; none where it can. The dialog and the file refuse the same values.
std::optional<std::string> InstallationProblem(const Installation& installation);

}  // namespace rivantix
