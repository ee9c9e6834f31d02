// The installation: the insertion length with a pipe from "Rohrmaß…" and with a typed one, the
// straight lengths against the published requirement, the fields' refusals and the data sheet's
// rows.
#include <gtest/gtest.h>
#include <cmath>

#include "core/form/memory_form.h"
#include "core/installation/installation_figures.h"
#include "core/installation/installation_input.h"

namespace rivantix {
namespace {

const PipeTable& En10220() {
  return PipeTables()[0];
}

Installation WithSocket(double socket, std::optional<double> typedWall) {
  Installation installation;
  installation.socketMillimetres = socket;
  installation.wallMillimetres = typedWall;
  return installation;
}

// EN 10220 DN 100, 114,3 × 3,6 mm: Di 107,1 mm, half of it 53,55 mm.
TEST(InsertionLength, TheWallOfThePipeFromTheDialogCountsWhileTheFieldHoldsItsBore) {
  for (const char separator : {',', '.'}) {
    MemoryForm form(separator);
    RememberedPipe remembered;
    const std::optional<PipeChoice> pipe = PipeOfTable(En10220(), 114.3, 3.6);
    ASSERT_TRUE(pipe);
    remembered.Take(form, *pipe, separator);
    const PipeGeometry geometry = GeometryOf(form, remembered.Choice(form), separator);
    EXPECT_EQ(geometry.innerMillimetres, 107.1);
    // A wall typed before counts not while the pipe's is known.
    const InstallationFigures figures = FiguresOf(WithSocket(100, 5), geometry, separator);
    EXPECT_TRUE(figures.wallFromPipe);
    EXPECT_EQ(figures.insertionMillimetres, 100 + 3.6 + 53.55);

    // The user types another diameter: the pipe is gone and the typed wall counts.
    form.SetText(Field::txtDurchmesser, "80");
    remembered.Forget();
    const PipeGeometry typed = GeometryOf(form, remembered.Choice(form), separator);
    EXPECT_EQ(FiguresOf(WithSocket(100, 5), typed, separator).insertionMillimetres, 145);
  }
}

TEST(InsertionLength, SaysWhatItLacks) {
  const PipeGeometry noPipe{};
  const PipeGeometry typed{80.0, std::nullopt};
  EXPECT_EQ(FiguresOf(WithSocket(0, 2), typed, ',').insertionMillimetres, 42);
  EXPECT_EQ(FiguresOf(WithSocket(50, std::nullopt), typed, ',').insertionMissing,
            "Wanddicke fehlt");
  EXPECT_EQ(FiguresOf(Installation{}, noPipe, ',').insertionMissing,
            "Stutzenhöhe, Wanddicke und Rohrinnendurchmesser fehlen");
  // A diameter of 0 or no number is no diameter.
  MemoryForm form(',');
  for (const char* text : {"0", "abc", ""}) {
    form.SetText(Field::txtDurchmesser, text);
    EXPECT_FALSE(GeometryOf(form, std::nullopt, ',').innerMillimetres) << text;
  }
}

std::optional<StraightLength> D(double value) {
  return StraightLength{value, LengthUnit::Diameters};
}
std::optional<StraightLength> M(double value) {
  return StraightLength{value, LengthUnit::Metres};
}

TEST(StraightRuns, AreJudgedAgainstTheRequirementALengthEqualToItMeetsIt) {
  struct Case {
    Disturbance disturbance;
    std::optional<StraightLength> upstream;
    std::optional<StraightLength> downstream;
    std::optional<double> inner;
    Judgement judgement;
    const char* text;
  };
  const std::optional<double> inner100 = 100.0;
  const std::vector<Case> cases{
      {Disturbance::Bend, D(30), D(6), inner100, Judgement::Met, "erfüllt"},
      {Disturbance::Bend, D(25), D(5), inner100, Judgement::Met, "erfüllt"},
      {Disturbance::Bend, D(24.99), D(5), inner100, Judgement::NotMet,
       "nicht erfüllt: davor 24,99 D statt mindestens 25 D"},
      {Disturbance::TwoBendsOutOfPlane, D(40), D(4.5), inner100, Judgement::NotMet,
       "nicht erfüllt: davor 40 D statt mindestens 50 D; danach 4,5 D statt mindestens 5 D"},
      {Disturbance::Reducer, D(10), D(5), inner100, Judgement::Met, "erfüllt"},
      // In metres through the inner diameter: 2,5 m in a pipe of 100 mm are 25 D.
      {Disturbance::Tee, M(2.5), M(0.5), inner100, Judgement::Met, "erfüllt"},
      {Disturbance::Tee, M(2.49), M(0.5), inner100, Judgement::NotMet,
       "nicht erfüllt: davor 24,9 D statt mindestens 25 D"},
      {Disturbance::Expander, M(2.6), D(5), 107.1, Judgement::NotMet,
       "nicht erfüllt: davor 24,28 D statt mindestens 25 D"},
      // Nothing upstream: only the length after the sensor counts.
      {Disturbance::None, std::nullopt, D(5), inner100, Judgement::Met, "erfüllt"},
      {Disturbance::None, D(0), D(4), inner100, Judgement::NotMet,
       "nicht erfüllt: danach 4 D statt mindestens 5 D"},
      // No published figure: none is made up, the length after the sensor is still judged.
      {Disturbance::FanOrCompressor, D(100), D(10), inner100, Judgement::NoRequirement,
       "keine Anforderung hinterlegt"},
      {Disturbance::ThrottlingValve, std::nullopt, D(3), inner100, Judgement::NoRequirement,
       "keine Anforderung hinterlegt; danach 3 D statt mindestens 5 D"},
      {Disturbance::Bend, std::nullopt, D(5), inner100, Judgement::NotJudged,
       "nicht beurteilt: gerade Länge davor fehlt"},
      {Disturbance::Bend, std::nullopt, std::nullopt, inner100, Judgement::NotJudged,
       "nicht beurteilt: gerade Länge davor und gerade Länge danach fehlen"},
      {Disturbance::Bend, M(3), D(5), std::nullopt, Judgement::NotJudged,
       "nicht beurteilt: Rohrinnendurchmesser fehlt"},
  };
  for (const Case& c : cases) {
    Installation installation;
    installation.disturbance = c.disturbance;
    installation.upstream = c.upstream;
    installation.downstream = c.downstream;
    const StraightRunVerdict verdict =
        FiguresOf(installation, PipeGeometry{c.inner, std::nullopt}, ',').verdict;
    EXPECT_EQ(verdict.judgement, c.judgement) << c.text;
    EXPECT_EQ(verdict.text, c.text);
  }
}

// The table as ISO 7145:1982 gives it for a measurement on the axis, 5 D downstream throughout.
TEST(StraightRuns, TheRequirementIsTheStandardsWithItsSource) {
  const std::vector<std::pair<Disturbance, double>> upstream{{Disturbance::Bend, 25},
                                                             {Disturbance::TwoBendsInPlane, 25},
                                                             {Disturbance::TwoBendsOutOfPlane, 50},
                                                             {Disturbance::Reducer, 10},
                                                             {Disturbance::Expander, 25},
                                                             {Disturbance::OpenButterflyValve, 25},
                                                             {Disturbance::OpenPlugValve, 15},
                                                             {Disturbance::Tee, 25}};
  for (const auto& [disturbance, diameters] : upstream) {
    const StraightRunRequirement requirement = RequirementFor(disturbance);
    EXPECT_TRUE(requirement.published) << NameOf(disturbance);
    EXPECT_EQ(requirement.upstream, diameters) << NameOf(disturbance);
    EXPECT_EQ(requirement.downstream, 5) << NameOf(disturbance);
  }
  EXPECT_EQ(RequirementText(Disturbance::OpenPlugValve, ','),
            "mindestens 15 D davor und 5 D danach (ISO 7145:1982, Messung auf der Rohrachse)");
  EXPECT_EQ(RequirementText(Disturbance::None, ','),
            "mindestens 5 D danach (ISO 7145:1982, Messung auf der Rohrachse)");
  for (const Disturbance none : {Disturbance::ThrottlingValve, Disturbance::FanOrCompressor}) {
    EXPECT_EQ(RequirementText(none, ','), "keine Anforderung hinterlegt");
  }
}

TEST(InstallationFields, AreRefusedNamingTheFieldWhenNoNumberOrBelowZero) {
  struct Case {
    InstallationTexts texts;
    char separator;
    const char* fault;
  };
  const auto texts = [](std::string upstream, LengthUnit unit, std::string downstream,
                        std::string socket) {
    InstallationTexts t;
    t.upstream = std::move(upstream);
    t.upstreamUnit = unit;
    t.downstream = std::move(downstream);
    t.downstreamUnit = LengthUnit::Metres;
    t.socket = std::move(socket);
    return t;
  };
  const std::vector<Case> cases{
      {texts("abc", LengthUnit::Diameters, "", ""), ',',
       "Bitte bei „Gerade Länge davor [D]“ eine Zahl eingeben!"},
      {texts("-1", LengthUnit::Metres, "", ""), ',',
       "Bitte bei „Gerade Länge davor [m]“ keinen Wert unter 0 eingeben!"},
      {texts("30", LengthUnit::Diameters, "-0,1", ""), ',',
       "Bitte bei „Gerade Länge danach [m]“ keinen Wert unter 0 eingeben!"},
      // The other separator is no number.
      {texts("30", LengthUnit::Diameters, "1.5", ""), ',',
       "Bitte bei „Gerade Länge danach [m]“ eine Zahl eingeben!"},
      {texts("30", LengthUnit::Diameters, "1,5", ""), '.',
       "Bitte bei „Gerade Länge danach [m]“ eine Zahl eingeben!"},
      {texts("", LengthUnit::Diameters, "", "-0,5"), ',',
       "Bitte bei „Stutzenhöhe über der Rohrwand [mm]“ keinen Wert unter 0 eingeben!"},
      {texts("", LengthUnit::Diameters, "", "hoch"), '.',
       "Bitte bei „Stutzenhöhe über der Rohrwand [mm]“ eine Zahl eingeben!"},
  };
  for (const Case& c : cases) {
    const InstallationReading reading = ReadInstallation(c.texts, c.separator);
    EXPECT_FALSE(reading.installation) << c.fault;
    EXPECT_EQ(reading.fault, c.fault);
  }
  InstallationTexts wall;
  wall.wall = "-3";
  EXPECT_EQ(ReadInstallation(wall, ',').fault,
            "Bitte bei „Wanddicke [mm]“ keinen Wert unter 0 eingeben!");

  // Empty fields give nothing, 0 and -0 are 0, either separator as the window has it.
  InstallationTexts good = texts("  ", LengthUnit::Diameters, "1.5", "-0");
  good.disturbance = Disturbance::Tee;
  const InstallationReading reading = ReadInstallation(good, '.');
  ASSERT_TRUE(reading.installation) << reading.fault;
  EXPECT_EQ(reading.installation->disturbance, Disturbance::Tee);
  EXPECT_FALSE(reading.installation->upstream);
  EXPECT_EQ(reading.installation->downstream, M(1.5));
  EXPECT_EQ(reading.installation->socketMillimetres, 0);
  EXPECT_FALSE(std::signbit(*reading.installation->socketMillimetres));
  EXPECT_FALSE(reading.installation->wallMillimetres);
}

TEST(InstallationRows, ListTheInstallationForTheDataSheet) {
  Installation installation{Disturbance::Bend, D(30), M(0.5), 100, 2};
  const PipeGeometry pipe{107.1, 3.6};
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Störung davor", "ein 90°-Bogen"},
      {"Gerade Länge davor", "30 D = 3,213 m"},
      {"Gerade Länge danach", "0,5 m = 4,669 D"},
      {"Anforderung an die geraden Längen",
       "mindestens 25 D davor und 5 D danach (ISO 7145:1982, Messung auf der Rohrachse)"},
      {"Gerade Längen", "nicht erfüllt: danach 4,669 D statt mindestens 5 D"},
      {"Stutzenhöhe über der Rohrwand [mm]", "100"},
      {"Wanddicke [mm]", "3,6 (aus „Rohrmaß…“)"},
      {"Einbaulänge Stutzenoberkante bis Rohrmitte [mm]", "157,15"},
  };
  EXPECT_EQ(InstallationRows(installation, pipe, ','), expected);
  const auto rows = InstallationRows(Installation{}, PipeGeometry{}, '.');
  EXPECT_EQ(rows[1].second, "nicht angegeben");
  EXPECT_EQ(rows.back().second,
            "nicht berechnet: Stutzenhöhe, Wanddicke und Rohrinnendurchmesser fehlen");
}

}  // namespace
}  // namespace rivantix
