#include "core/sensor_choice/sensor_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/form/messages.h"
#include "core/form/sensor_options.h"
#include "core/number/number_text.h"
#include "core/point/point_run.h"
#include "core/sensor_choice/sensor_verdict.h"
#include "sensors/sensor_catalogue.h"

namespace rivantix {
namespace {

// 100 m³/h of air at 2 bar and 20 °C in a pipe of the given inner diameter; every sensor's
// limits hold for it.
MeasuringPoint Point(const std::string& diameter, char separator = ',') {
  MeasuringPoint point;
  point.form = FormSnapshot(separator);
  point.decimalSeparator = separator;
  point.form.SetText(Field::txtVb, "100");
  point.form.SetText(Field::txtDurchmesser, diameter);
  point.form.SetText(Field::txtBetriebsdruck, "2");
  point.form.SetText(Field::txtBetriebstemperatur, "20");
  point.leading = Field::txtVb;
  return point;
}

MeasuringPoint With(MeasuringPoint point, const std::string& temperature,
                    const std::string& pressure) {
  point.form.SetText(Field::txtBetriebstemperatur, temperature);
  point.form.SetText(Field::txtBetriebsdruck, pressure);
  return point;
}

std::string Text(double value, char separator = ',') {
  return NumberToText(value, separator);
}

bool Has(const std::vector<std::string>& messages, const char* message) {
  return std::ranges::find(messages, message) != messages.end();
}

TEST(SensorChoice, PipeBelowAtAndAboveEachSensorsSmallestDiameter) {
  for (const SensorRow& sensor : SensorCatalogue()) {
    SCOPED_TRACE(sensor.caption);
    const double smallest = sensor.points[0].diameter;
    const std::string tooSmall =
        "Rohr zu klein: kleinster Innendurchmesser " + Text(smallest) + " mm";
    struct Pipe {
      double diameter;
      bool fits;
    };
    for (const Pipe pipe :
         {Pipe{smallest - 0.1, false}, Pipe{smallest, true}, Pipe{smallest + 0.1, true}}) {
      SCOPED_TRACE(pipe.diameter);
      const MeasuringPoint point = Point(Text(pipe.diameter));
      const SensorChoiceRow row = ChooseSensor(point, {{"Fenster", point}})[sensor.index];
      EXPECT_EQ(row.sensor, &sensor);
      EXPECT_EQ(row.smallestDiameter, Text(smallest));
      EXPECT_EQ(row.pipeLargeEnough, pipe.fits);
      EXPECT_EQ(row.suitable, pipe.fits);
      ASSERT_EQ(row.velocities.size(), 1u);
      if (pipe.fits) {
        EXPECT_EQ(row.verdict, "geeignet");
        EXPECT_FALSE(row.profileFactor.empty());
        EXPECT_FALSE(row.velocities[0].value.empty());
      } else {
        EXPECT_EQ(row.verdict, tooSmall);
        EXPECT_EQ(row.profileFactor, "");
        EXPECT_EQ(row.velocities[0].value, "");
        EXPECT_EQ(row.velocities[0].reason, messages::kSensorTooLarge);
      }
    }
    // At the smallest diameter the table's first profile factor.
    const MeasuringPoint point = Point(Text(smallest));
    EXPECT_EQ(ChooseSensor(point, {})[sensor.index].profileFactor,
              Text(sensor.points[0].profileFactor));
  }
}

// Each limit of the catalogue, with a case's value equal to it and just beyond it, judged as the
// run judges it: a breach in the verdict exactly where the run warns.
TEST(SensorChoice, LimitsEqualToACasePassAndJustBeyondBreakAsInTheRun) {
  for (const SensorRow& sensor : SensorCatalogue()) {
    SCOPED_TRACE(sensor.caption);
    const double lowest = sensor.tbmin, highest = sensor.tbmax, pressure = sensor.pbmax;
    struct LimitCase {
      double temperature, pressure;
      std::string breach;  // empty: none
      const char* runWarning;
    };
    const LimitCase cases[] = {
        {lowest, 2, "", nullptr},
        {lowest - 0.1, 2, Text(lowest - 0.1) + " °C unter " + Text(lowest) + " °C",
         messages::kM3Temperature},
        {highest, 2, "", nullptr},
        {highest + 0.1, 2, Text(highest + 0.1) + " °C über " + Text(highest) + " °C",
         messages::kM3Temperature},
        {20, pressure, "", nullptr},
        {20, pressure + 0.1, Text(pressure + 0.1) + " bar über " + Text(pressure) + " bar",
         messages::kM4Pressure},
    };
    for (const LimitCase& limit : cases) {
      SCOPED_TRACE(Text(limit.temperature) + " °C, " + Text(limit.pressure) + " bar");
      const MeasuringPoint pipe = Point("500");
      const MeasuringPoint max = With(pipe, Text(limit.temperature), Text(limit.pressure));
      const SensorChoiceRow row = ChooseSensor(pipe, {{"min", pipe}, {"max", max}})[sensor.index];
      EXPECT_EQ(row.verdict, limit.breach.empty() ? "geeignet" : "Fall max: " + limit.breach);
      EXPECT_EQ(row.suitable, limit.breach.empty());

      MeasuringPoint withSensor = max;
      withSensor.form.Select(SensorOption(sensor));
      const std::vector<std::string> messages = RunPoint(withSensor).messages;
      for (const char* warning : {messages::kM3Temperature, messages::kM4Pressure}) {
        EXPECT_EQ(Has(messages, warning), warning == limit.runWarning);
      }
    }
  }
}

TEST(SensorChoice, AGaugePressureIsJudgedWithTheAirPressureAdded) {
  const SensorRow& pw25 = SensorCatalogue()[2];  // 11 bar absolute
  GasState gauge;
  gauge.gauge = true;
  gauge.airHectopascal = 1000;
  const auto verdict = [&](const std::string& typed) {
    MeasuringPoint point = With(Point("100"), "20", typed);
    return VerdictText(CheckCase(pw25, point.form, gauge, ','));
  };
  EXPECT_EQ(verdict("10"), "geeignet");
  EXPECT_EQ(verdict("10,5"), "11,5 bar absolut über 11 bar");
}

TEST(SensorChoice, VerdictsInWords) {
  const SensorRow& pw25 = SensorCatalogue()[2];
  const MeasuringPoint pipe = Point("40");
  const MeasuringPoint min = With(pipe, "", "2");
  const MeasuringPoint max = With(pipe, "600", "12");
  EXPECT_EQ(ChooseSensor(pipe, {{"min", min}, {"max", max}})[2].verdict,
            "Rohr zu klein: kleinster Innendurchmesser 50 mm; "
            "Fall max: 600 °C über 550 °C und 12 bar über 11 bar");
  // A value that is missing or no number is named, but a breach outweighs it.
  const MeasuringPoint wide = Point("100");
  const MeasuringPoint odd = With(wide, "warm", "");
  EXPECT_EQ(ChooseSensor(wide, {{"min", min}, {"normal", odd}})[2].verdict,
            "nicht geprüft: Fall min: Betriebstemperatur fehlt; "
            "Fall normal: Betriebstemperatur ist keine Zahl und Betriebsdruck fehlt");
  const SensorChoiceRow noPipe = ChooseSensor(Point(""), {})[2];
  EXPECT_EQ(noPipe.verdict, "nicht geprüft: Rohrinnendurchmesser fehlt");
  EXPECT_FALSE(noPipe.pipeLargeEnough.has_value());
  EXPECT_EQ(ChooseSensor(wide, {{"min", min}, {"max", max}})[2].verdict,
            "Fall max: 600 °C über 550 °C und 12 bar über 11 bar");
  // One case alone, as a table of cases shows it; numbers with the window's separator.
  const MeasuringPoint english = With(Point("40.5", '.'), "-40.5", "2");
  EXPECT_EQ(VerdictText(CheckCase(pw25, english.form, {}, '.')),
            "Rohr zu klein: kleinster Innendurchmesser 50 mm; -40.5 °C unter -40 °C");
}

TEST(SensorChoice, EachSensorsOwnPointVelocityInEachCase) {
  MeasuringPoint point = Point("100");
  point.form.SetText(Field::txtvbp, "5");
  point.form.SetText(Field::txtVb, "");
  point.leading = Field::txtvbp;
  MeasuringPoint empty = point;
  empty.form.SetText(Field::txtvbp, "");
  empty.leading.reset();
  MeasuringPoint refused = point;
  refused.form.SetText(Field::txtvbp, "-5");
  const std::vector<SensorChoiceRow> rows =
      ChooseSensor(point, {{"a", point}, {"b", empty}, {"c", refused}});
  for (const SensorChoiceRow& row : rows) {
    SCOPED_TRACE(row.sensor->caption);
    ASSERT_EQ(row.velocities.size(), 3u);
    MeasuringPoint withSensor = point;
    withSensor.form.Select(SensorOption(*row.sensor));
    const Field measured =
        row.sensor->pointVelocity == PointVelocity::Standard ? Field::txtvnp : Field::txtvbp;
    EXPECT_EQ(row.velocities[0].value, RunPoint(withSensor).fields.Text(measured));
    EXPECT_EQ(row.velocities[0].reason, "");
    EXPECT_EQ(row.velocities[1].value, "");
    EXPECT_EQ(row.velocities[1].reason, "kein Strömungswert eingegeben");
    EXPECT_EQ(row.velocities[2].value, "");
    EXPECT_NE(row.velocities[2].reason, "");
  }
  // The operating point velocity as typed; the standard one worked out from it.
  EXPECT_EQ(rows[2].velocities[0].value, "5");
  EXPECT_NE(rows[5].velocities[0].value, "5");
  EXPECT_NE(rows[5].velocities[0].value, "");
}

}  // namespace
}  // namespace rivantix
