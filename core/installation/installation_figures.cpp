#include "core/installation/installation_figures.h"

#include "core/form/field_number.h"
#include "core/number/calc_error.h"
#include "core/number/checked.h"
#include "core/number/number_text.h"

namespace rivantix {
namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr int kConvertedDigits = 4;

struct BothUnits {
  std::optional<double> diameters;
  std::optional<double> metres;
};

// A straight length in both units.
BothUnits InBothUnits(const std::optional<StraightLength>& length,
                      const std::optional<double>& inner) {
  if (!length) return {};
  BothUnits both;
  const bool inDiameters = length->unit == LengthUnit::Diameters;
  (inDiameters ? both.diameters : both.metres) = length->value;
  (inDiameters ? both.metres : both.diameters) = InOtherUnit(*length, inner);
  return both;
}

// "Stutzenhöhe fehlt", "Stutzenhöhe und Wanddicke fehlen", "A, B und C fehlen"; empty for none.
std::string Missing(const std::vector<const char*>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " und " : ", ";
    text += parts[i];
  }
  if (parts.empty()) return text;
  return text + (parts.size() == 1 ? " fehlt" : " fehlen");
}

std::string Millimetres(const std::optional<double>& value, char separator) {
  return value ? NumberToText(*value, separator) : "nicht angegeben";
}

std::string LengthText(const std::optional<StraightLength>& length, const BothUnits& both,
                       char separator) {
  if (!length) return "nicht angegeben";
  const bool inDiameters = length->unit == LengthUnit::Diameters;
  const std::string typed = NumberToText(length->value, separator) + (inDiameters ? " D" : " m");
  const std::optional<double>& other = inDiameters ? both.metres : both.diameters;
  if (!other) return typed;
  return typed + " = " + ConvertedLengthText(*other, separator) + (inDiameters ? " m" : " D");
}

}  // namespace

PipeGeometry GeometryOf(const FormView& form, const std::optional<PipeChoice>& pipe,
                        char decimalSeparator) {
  PipeGeometry geometry;
  const std::optional<double> inner = FieldNumber(form, Field::txtDurchmesser, decimalSeparator);
  if (inner && *inner > 0) geometry.innerMillimetres = inner;
  if (pipe) geometry.pipeWallMillimetres = pipe->wall;
  return geometry;
}

std::optional<double> InOtherUnit(const StraightLength& length,
                                  const std::optional<double>& innerMillimetres) {
  if (!innerMillimetres) return std::nullopt;
  try {
    if (length.unit == LengthUnit::Diameters) {
      return (Checked(length.value) * *innerMillimetres / kMillimetresPerMetre).value();
    }
    return (Checked(length.value) * kMillimetresPerMetre / *innerMillimetres).value();
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

std::string ConvertedLengthText(double value, char decimalSeparator) {
  double rounded = value;
  try {
    if (value != 0) RoundDigits(value, rounded, kConvertedDigits);
  } catch (const CalcError&) {
    // Beyond the rounding's range the length shows as it is.
  }
  return NumberToText(rounded, decimalSeparator);
}

InstallationFigures FiguresOf(const Installation& installation, const PipeGeometry& pipe,
                              char decimalSeparator) {
  InstallationFigures figures;
  const BothUnits upstream = InBothUnits(installation.upstream, pipe.innerMillimetres);
  const BothUnits downstream = InBothUnits(installation.downstream, pipe.innerMillimetres);
  figures.upstreamDiameters = upstream.diameters;
  figures.upstreamMetres = upstream.metres;
  figures.downstreamDiameters = downstream.diameters;
  figures.downstreamMetres = downstream.metres;

  figures.wallFromPipe = pipe.pipeWallMillimetres.has_value();
  figures.wallMillimetres =
      figures.wallFromPipe ? pipe.pipeWallMillimetres : installation.wallMillimetres;
  std::vector<const char*> lacking;
  if (!installation.socketMillimetres) lacking.push_back("Stutzenhöhe");
  if (!figures.wallMillimetres) lacking.push_back("Wanddicke");
  if (!pipe.innerMillimetres) lacking.push_back("Rohrinnendurchmesser");
  figures.insertionMissing = Missing(lacking);
  if (lacking.empty()) {
    try {
      figures.insertionMillimetres = (Checked(*installation.socketMillimetres) +
                                      *figures.wallMillimetres + *pipe.innerMillimetres / 2)
                                         .value();
    } catch (const CalcError&) {
      figures.insertionMissing = "außerhalb des Zahlenbereichs";
    }
  }

  std::vector<const char*> missing;
  if (!installation.upstream && RequirementFor(installation.disturbance).upstream) {
    missing.push_back("gerade Länge davor");
  }
  if (!installation.downstream) missing.push_back("gerade Länge danach");
  if ((installation.upstream && !upstream.diameters) ||
      (installation.downstream && !downstream.diameters)) {
    missing.push_back("Rohrinnendurchmesser");
  }
  figures.verdict = JudgeStraightRuns(installation.disturbance, upstream.diameters,
                                      downstream.diameters, Missing(missing), decimalSeparator);
  return figures;
}

std::vector<std::pair<std::string, std::string>> InstallationRows(const Installation& installation,
                                                                  const PipeGeometry& pipe,
                                                                  char decimalSeparator) {
  const InstallationFigures figures = FiguresOf(installation, pipe, decimalSeparator);
  const BothUnits upstream{figures.upstreamDiameters, figures.upstreamMetres};
  const BothUnits downstream{figures.downstreamDiameters, figures.downstreamMetres};
  std::string wall = Millimetres(figures.wallMillimetres, decimalSeparator);
  if (figures.wallFromPipe) wall += " (aus „Rohrmaß…“)";
  return {
      {"Störung davor", NameOf(installation.disturbance)},
      {"Gerade Länge davor", LengthText(installation.upstream, upstream, decimalSeparator)},
      {"Gerade Länge danach", LengthText(installation.downstream, downstream, decimalSeparator)},
      {"Anforderung an die geraden Längen",
       RequirementText(installation.disturbance, decimalSeparator)},
      {"Gerade Längen", figures.verdict.text},
      {"Stutzenhöhe über der Rohrwand [mm]",
       Millimetres(installation.socketMillimetres, decimalSeparator)},
      {"Wanddicke [mm]", wall},
      {"Einbaulänge Stutzenoberkante bis Rohrmitte [mm]",
       figures.insertionMillimetres ? NumberToText(*figures.insertionMillimetres, decimalSeparator)
                                    : "nicht berechnet: " + figures.insertionMissing},
  };
}

}  // namespace rivantix
