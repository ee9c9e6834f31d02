#include "core/run/pf_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/form/memory_form.h"
#include "core/form/messages.h"
#include "sensors/sensor_catalogue.h"
#include "tests/sensors/design_tables.h"

namespace rivantix {
namespace {

constexpr double kUnchanged = -1;

struct PfCase {
  int sensor;
  double di;
  double expected;  // kUnchanged where the profile factor stays as passed in
  bool tooLarge;
};

struct Outcome {
  double pf = kUnchanged;
  OptionalNumber tbmin;
  double tbmax = 0;
  OptionalNumber pbmax;
  bool sensorFits = false;
  std::vector<std::string> messages;
};

Outcome Calc(const OptionalNumber& sensor, const OptionalNumber& di) {
  MemoryForm form;
  Outcome out;
  PfCalc(form, sensor, di, out.pf, out.tbmin, out.tbmax, out.pbmax, out.sensorFits);
  out.messages = form.messages;
  return out;
}

TEST(PfCalc, InterpolatesInTheSensorsTable) {
  const PfCase cases[] = {
      {2, 65, 0.772, false},
      {2, 50, 0.735, false},
      {2, 49.9, kUnchanged, true},
      {2, 220, 0.955, false},
      {2, 220.5, 0.96, false},
      {2, 100, 0.849, false},
      {2, 60, 0.76, false},
      {0, 195, 1.008, false},
      {0, 170, 1.008, false},
      {0, 220, 1.008, false},
      {0, 230, 1.009, false},
      {1, 120, 1.004, false},
      {1, 145, 1.0125, false},
      {3, 60, kUnchanged, true},
      {3, 80, 0.807, false},
      {4, 250, 0.8435, false},
      {4, 401, 0.86, false},
      {4, 79.99, kUnchanged, true},
      {4, 400, 0.85, false},
      {5, 30, 0.74 + 2.8 * 0.05 / 8.7, false},
      {5, 26, 0.725 + 0.015 / 2.2, false},
      {5, 27.2, 0.74, false},
      {5, 50.5, 0.84, false},
      {6, 175, 0.83, false},
      {6, 1e300, 0.84, false},
  };
  for (const auto& c : cases) {
    const Outcome out = Calc(c.sensor, c.di);
    const std::string where = std::to_string(c.sensor) + " at " + std::to_string(c.di);
    if (c.expected == kUnchanged) {
      EXPECT_EQ(out.pf, kUnchanged) << where;
    } else {
      EXPECT_NEAR(out.pf, c.expected, 1e-12) << where;
    }
    EXPECT_EQ(out.messages.size(), c.tooLarge ? 1u : 0u) << where;
    EXPECT_EQ(out.sensorFits, !c.tooLarge) << where;
  }
}

// Every table point gives its value exactly (the later segment wins at an inner point, where the
// distance to its start is 0), the middle of every segment the mean of its ends, and any
// diameter above the table the above-table value.
TEST(PfCalc, GivesTheDesignsTableValues) {
  for (std::size_t index = 0; index < design::DesignTables().size(); ++index) {
    const char* caption = SensorCatalogue()[index].caption;
    const design::DesignTable& table = design::DesignTables()[index];
    const double sensor = static_cast<double>(index);
    for (std::size_t i = 0; i < table.points.size(); ++i) {
      const auto [diameter, profileFactor] = table.points[i];
      const Outcome out = Calc(sensor, diameter);
      EXPECT_EQ(out.pf, profileFactor) << caption << " at " << diameter;
      EXPECT_TRUE(out.messages.empty()) << caption << " at " << diameter;
      if (i == 0) continue;
      const auto [diameterBefore, profileFactorBefore] = table.points[i - 1];
      EXPECT_NEAR(Calc(sensor, (diameterBefore + diameter) / 2).pf,
                  (profileFactorBefore + profileFactor) / 2, 1e-12)
          << caption << " between " << diameterBefore << " and " << diameter;
    }
    const double last = table.points.back().first;
    for (double above : {std::nextafter(last, 1e9), last + 0.5, 1e300}) {
      EXPECT_EQ(Calc(sensor, above).pf, table.aboveTable) << caption << " at " << above;
    }
  }
}

TEST(PfCalc, WritesTheLimitsAlwaysAndWarnsAfterwards) {
  struct Limits {
    int sensor;
    double tbmin, tbmax, pbmax;
  };
  const Limits limits[] = {{0, -25, 400, 4},  {1, -20, 300, 11}, {2, -40, 550, 11},
                           {3, -40, 300, 11}, {4, -25, 250, 4},  {5, -10, 140, 11},
                           {6, -10, 340, 11}};
  for (const auto& l : limits) {
    for (const OptionalNumber& di : {OptionalNumber(), OptionalNumber(0), OptionalNumber(-5)}) {
      const Outcome out = Calc(l.sensor, di);
      EXPECT_EQ(out.pf, kUnchanged);
      EXPECT_EQ(out.tbmin.Value(), l.tbmin);
      EXPECT_EQ(out.tbmax, l.tbmax);
      EXPECT_EQ(out.pbmax.Value(), l.pbmax);
      EXPECT_EQ(out.messages, std::vector<std::string>{messages::kSensorTooLarge});
      EXPECT_FALSE(out.sensorFits);
    }
  }
}

TEST(PfCalc, EmptySensorIsTheFirstRowAndAnUnknownOneSelectsNothing) {
  EXPECT_EQ(Calc(OptionalNumber(), 230).pf, 1.009);

  const Outcome unknown = Calc(7, 100);
  EXPECT_EQ(unknown.pf, kUnchanged);
  EXPECT_TRUE(unknown.tbmin.IsEmpty());
  EXPECT_TRUE(unknown.pbmax.IsEmpty());
  EXPECT_TRUE(unknown.messages.empty());
  EXPECT_EQ(Calc(-1, -0.5).messages.size(), 1u);  // only a negative pipe is below an empty table
}

}  // namespace
}  // namespace rivantix
