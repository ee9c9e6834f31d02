#pragma once

#include <optional>
#include <string>

#include "core/installation/installation.h"

namespace rivantix {

// The installation's fields by the names their captions and messages use.
inline constexpr const char* kUpstreamName = "Gerade Länge davor";
inline constexpr const char* kDownstreamName = "Gerade Länge danach";
inline constexpr const char* kSocketName = "Stutzenhöhe über der Rohrwand [mm]";
inline constexpr const char* kWallName = "Wanddicke [mm]";

// The installation as the dialog's fields hold it: each straight length as typed in the unit the
// user typed it in; an empty field (or blanks) gives nothing.
struct InstallationTexts {
  Disturbance disturbance = Disturbance::None;
  std::string upstream;
  LengthUnit upstreamUnit = LengthUnit::Diameters;
  std::string downstream;
  LengthUnit downstreamUnit = LengthUnit::Diameters;
  std::string socket;
  std::string wall;
};

// The installation the texts give, or the message that names the first field whose text is no
// number or lies below 0 ("Bitte bei „Gerade Länge davor [m]“ eine Zahl eingeben!").
struct InstallationReading {
  std::optional<Installation> installation;
  std::string fault;
};
InstallationReading ReadInstallation(const InstallationTexts& texts, char decimalSeparator);

// A field's caption with its unit: "Gerade Länge davor [D]".
std::string LengthFieldName(const char* name, LengthUnit unit);

}  // namespace rivantix
