#include "sensors/pf_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/sensors/design_tables.h"

namespace rivantix {
namespace {

// Every table point, points between neighbours, above the table and below its first point.
std::vector<double> ProbeDiameters(const SensorRow& row) {
  const auto& p = row.points;
  const double first = p[0].diameter;
  const double last = p[row.segments].diameter;
  std::vector<double> d{first - 0.01, first / 2, 0, -5, last + 1e-9, last + 0.5, last * 2, 1e300};
  for (int i = 0; i <= row.segments; ++i) d.push_back(p[i].diameter);
  for (int i = 0; i < row.segments; ++i) {
    for (double f : {0.1, 1.0 / 3, 0.5, 0.9}) {
      d.push_back(p[i].diameter + f * (p[i + 1].diameter - p[i].diameter));
    }
  }
  return d;
}

// The curves and the calculation share ProfileFactorAt, so what the chart draws is what a run
// gives; here it is held against the design's tables: exact at the table points, linear between
// them to the last bits, the above-table value beyond, nothing below the first point.
TEST(ProfileFactorAt, FollowsTheDesignsTables) {
  for (const SensorRow& row : SensorCatalogue()) {
    const design::DesignTable& table = design::DesignTables()[static_cast<std::size_t>(row.index)];
    for (const auto& [diameter, profileFactor] : table.points) {
      EXPECT_EQ(ProfileFactorAt(row, diameter), profileFactor) << row.caption << " at " << diameter;
    }
    for (double di : ProbeDiameters(row)) {
      const auto pf = ProfileFactorAt(row, di);
      const auto expected = design::DesignProfileFactor(row.index, di);
      const std::string where = std::string(row.caption) + " at " + std::to_string(di);
      ASSERT_EQ(pf.has_value(), expected.has_value()) << where;
      if (pf) {
        EXPECT_NEAR(*pf, static_cast<double>(*expected), 1e-15) << where;
      }
    }
  }
}

TEST(ProfileFactorAt, NothingForADiameterThatIsNoNumber) {
  EXPECT_FALSE(ProfileFactorAt(SensorCatalogue()[2], std::nan("")).has_value());
}

TEST(CurvePoints, TablePointsTheStepAndTheAboveTableValueToTheRightEdge) {
  for (const SensorRow& row : SensorCatalogue()) {
    std::vector<CurvePoint> expected;
    for (int i = 0; i <= row.segments; ++i) {
      expected.push_back({row.points[i].diameter, row.points[i].profileFactor});
    }
    if (row.aboveTable != row.points[row.segments].profileFactor) {
      expected.push_back({row.points[row.segments].diameter, row.aboveTable});
    }
    expected.push_back({500, row.aboveTable});

    const std::vector<CurvePoint> curve = CurvePoints(row, 20, 500);
    ASSERT_EQ(curve.size(), expected.size()) << row.caption;
    for (std::size_t i = 0; i < curve.size(); ++i) {
      EXPECT_EQ(curve[i].diameter, expected[i].diameter) << row.caption << " point " << i;
      EXPECT_EQ(curve[i].profileFactor, expected[i].profileFactor) << row.caption << " point " << i;
    }
  }
}

TEST(CurvePoints, EndsAreCutAtTheRange) {
  const SensorRow& pw25 = SensorCatalogue()[2];
  const std::vector<CurvePoint> inner = CurvePoints(pw25, 65, 75);
  ASSERT_EQ(inner.size(), 3u);
  EXPECT_EQ(inner[0].profileFactor, *ProfileFactorAt(pw25, 65));
  EXPECT_EQ(inner[1].diameter, 70);
  EXPECT_EQ(inner[2].profileFactor, *ProfileFactorAt(pw25, 75));

  // From the last table point on: its value, the step, the above-table value.
  const std::vector<CurvePoint> above = CurvePoints(pw25, 220, 300);
  ASSERT_EQ(above.size(), 3u);
  EXPECT_EQ(above[0].profileFactor, 0.955);
  EXPECT_EQ(above[1].profileFactor, 0.96);
  EXPECT_EQ(above[2].diameter, 300);

  EXPECT_TRUE(CurvePoints(SensorCatalogue()[3], 20, 79).empty());  // PW30 starts at 80 mm
}

// Today's catalogue: PW30's table is PW25's from 80 mm on, and HD20 reaches HD10's above-table
// value 0,84 at its last point, 200 mm, where HD10 has kept it since 50 mm.
TEST(SharedCurveOf, TodaysCatalogue) {
  for (const SensorRow& row : SensorCatalogue()) {
    const auto shared = SharedCurveOf(row);
    if (row.index == 3) {
      ASSERT_TRUE(shared.has_value());
      EXPECT_EQ(shared->sensorIndex, 2);
      EXPECT_EQ(shared->fromDiameter, 80);
    } else if (row.index == 6) {
      ASSERT_TRUE(shared.has_value());
      EXPECT_EQ(shared->sensorIndex, 5);
      EXPECT_EQ(shared->fromDiameter, 200);
    } else {
      EXPECT_FALSE(shared.has_value()) << row.caption << " on sensor " << shared->sensorIndex;
    }
  }
}

SensorRow Row(int index, const std::vector<TablePoint>& points, double aboveTable) {
  SensorRow row{};
  row.index = index;
  row.segments = static_cast<int>(points.size()) - 1;
  std::ranges::copy(points, row.points.begin());
  row.aboveTable = aboveTable;
  return row;
}

// Made-up catalogues: the stretch is found from the tables alone, wherever it starts.
TEST(SharedCurveOf, FindsTheStretchFromTheTables) {
  const auto base = [](int index) { return Row(index, {{10, 0.5}, {20, 0.6}, {40, 0.7}}, 0.7); };
  struct Case {
    const char* name;
    std::vector<SensorRow> earlier;
    SensorRow row;
    std::optional<SharedCurve> expected;
  };
  const std::vector<Case> cases{
      {"the same table", {base(0)}, base(1), {{0, 10}}},
      {"starts on the other's segment",
       {base(0)},
       Row(1, {{15, 0.55}, {20, 0.6}, {40, 0.7}}, 0.7),
       {{0, 15}}},
      {"a corner more on the same line",
       {base(0)},
       Row(1, {{20, 0.6}, {30, 0.65}, {40, 0.7}}, 0.7),
       {{0, 20}}},
      {"only the flat end", {base(0)}, Row(1, {{30, 0.4}, {60, 0.7}}, 0.7), {{0, 60}}},
      {"steps up onto it", {base(0)}, Row(1, {{30, 0.4}, {50, 0.45}}, 0.7), {{0, 50}}},
      {"the same table but above it",
       {base(0)},
       Row(1, {{10, 0.5}, {20, 0.6}, {40, 0.7}}, 0.71),
       std::nullopt},
      {"meets it and parts again",
       {base(0)},
       Row(1, {{10, 0.5}, {20, 0.6}, {40, 0.72}}, 0.72),
       std::nullopt},
      {"the longer stretch wins",
       {Row(0, {{25, 0.3}, {30, 0.65}, {40, 0.7}}, 0.7), base(1)},
       Row(2, {{25, 0.625}, {40, 0.7}}, 0.7),
       {{1, 25}}},
      {"the first on a tie",
       {Row(0, {{30, 0.5}, {35, 0.7}}, 0.7), base(1)},
       Row(2, {{35, 0.1}, {40, 0.7}}, 0.7),
       {{0, 40}}},
      {"only an earlier sensor", {base(5)}, base(1), std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<SensorRow> catalogue = c.earlier;
    catalogue.push_back(c.row);
    const auto shared = SharedCurveOf(c.row, catalogue);
    ASSERT_EQ(shared.has_value(), c.expected.has_value()) << c.name;
    if (shared) {
      EXPECT_EQ(shared->sensorIndex, c.expected->sensorIndex) << c.name;
      EXPECT_EQ(shared->fromDiameter, c.expected->fromDiameter) << c.name;
    }
  }
}

}  // namespace
}  // namespace rivantix
