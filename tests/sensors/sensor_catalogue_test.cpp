#include "sensors/sensor_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/sensors/design_tables.h"

namespace rivantix {
namespace {

// The design's rows, typed in (their tables are in design_tables.h): the catalogue is compared
// with these, never with itself.
struct DesignRow {
  const char* caption;
  const char* toolTip;
  PointVelocity pointVelocity;
  double tbmin, tbmax, pbmax;
};

const std::vector<DesignRow>& DesignCatalogue() {
  static const std::vector<DesignRow> rows{
      {"PW16", "Flügelradströmungssenor BX (PW, PWK) mit Durchmesser 16 mm",
       PointVelocity::Operating, -25, 400, 4},
      {"PW18", "Flügelradströmungssensor BX (PW) mit Durchmesser 18 mm", PointVelocity::Operating,
       -20, 300, 11},
      {"PW25", "Flügelradströmungssensor BX (PW, PWK, QM) mit Durchmesser 25 mm",
       PointVelocity::Operating, -40, 550, 11},
      {"PW30", "Flügelradströmungssensor BX (PW, PWK) mit Durchmesser 30 mm",
       PointVelocity::Operating, -40, 300, 11},
      {"WX", "Vortex-Strömungssensor WX (WX und WXH)", PointVelocity::Operating, -25, 250, 4},
      {"HD10", "Thermischer Strömungssensor HD mit Durchmesser 10 mm", PointVelocity::Standard, -10,
       140, 11},
      {"HD20", "Thermischer Strömungssensor HD mit Durchmesser 20 mm", PointVelocity::Standard, -10,
       340, 11},
  };
  return rows;
}

TEST(SensorCatalogue, HoldsTheDesignsRowsInIndexOrder) {
  const auto& catalogue = SensorCatalogue();
  const auto& design = DesignCatalogue();
  ASSERT_EQ(catalogue.size(), design.size());
  for (std::size_t index = 0; index < design.size(); ++index) {
    const SensorRow& row = catalogue[index];
    const DesignRow& expected = design[index];
    SCOPED_TRACE(expected.caption);
    EXPECT_EQ(row.index, static_cast<int>(index));
    EXPECT_EQ(SensorByIndex(static_cast<double>(index)), &row);
    EXPECT_STREQ(row.caption, expected.caption);
    EXPECT_STREQ(row.toolTip, expected.toolTip);
    EXPECT_EQ(row.pointVelocity, expected.pointVelocity);
    EXPECT_EQ(row.tbmin, expected.tbmin);
    EXPECT_EQ(row.tbmax, expected.tbmax);
    EXPECT_EQ(row.pbmax, expected.pbmax);
    const design::DesignTable& table = design::DesignTables()[index];
    ASSERT_EQ(row.segments + 1, static_cast<int>(table.points.size()));
    for (std::size_t i = 0; i < table.points.size(); ++i) {
      EXPECT_EQ(row.points[i].diameter, table.points[i].first) << "point " << i;
      EXPECT_EQ(row.points[i].profileFactor, table.points[i].second) << "point " << i;
    }
    EXPECT_EQ(row.aboveTable, table.aboveTable);
  }
}

}  // namespace
}  // namespace rivantix
