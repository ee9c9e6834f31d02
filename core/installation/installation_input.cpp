#include "core/installation/installation_input.h"

#include "core/number/number_text.h"

namespace rivantix {
namespace {

// Why a field's text cannot be read; thrown while reading and caught once.
struct Refusal {
  std::string message;
};

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// The number of a field; none for an empty one.
std::optional<double> FieldValue(const std::string& text, const std::string& field,
                                 char separator) {
  if (Blank(text)) return std::nullopt;
  const std::optional<double> value = NumberOrNone(text, separator);
  if (!value) throw Refusal{"Bitte bei „" + field + "“ eine Zahl eingeben!"};
  if (*value < 0) throw Refusal{"Bitte bei „" + field + "“ keinen Wert unter 0 eingeben!"};
  // "-0" is 0.
  return *value == 0 ? 0.0 : *value;
}

std::optional<StraightLength> Length(const std::string& text, const char* name, LengthUnit unit,
                                     char separator) {
  const std::optional<double> value = FieldValue(text, LengthFieldName(name, unit), separator);
  if (!value) return std::nullopt;
  return StraightLength{*value, unit};
}

}  // namespace

std::string LengthFieldName(const char* name, LengthUnit unit) {
  return std::string(name) + (unit == LengthUnit::Diameters ? " [D]" : " [m]");
}

InstallationReading ReadInstallation(const InstallationTexts& texts, char decimalSeparator) {
  try {
    Installation installation;
    installation.disturbance = texts.disturbance;
    installation.upstream =
        Length(texts.upstream, kUpstreamName, texts.upstreamUnit, decimalSeparator);
    installation.downstream =
        Length(texts.downstream, kDownstreamName, texts.downstreamUnit, decimalSeparator);
    installation.socketMillimetres = FieldValue(texts.socket, kSocketName, decimalSeparator);
    installation.wallMillimetres = FieldValue(texts.wall, kWallName, decimalSeparator);
    return {installation, {}};
  } catch (const Refusal& refusal) {
    return {std::nullopt, refusal.message};
  }
}

}  // namespace rivantix
