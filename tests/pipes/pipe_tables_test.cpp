// The pipe tables against the published values of their standards, and what every table must
// be: bores above 0 that grow with the size within a series.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pipes/pipe_tables.h"

namespace rivantix {
namespace {

const PipeTable& Table(std::string_view name) {
  for (const PipeTable& table : PipeTables()) {
    if (name == table.name) return table;
  }
  ADD_FAILURE() << "No table " << name;
  return PipeTables().front();
}

// A size by its outside diameter.
const PipeSize* Size(const PipeTable& table, double outside) {
  for (const PipeSize& size : table.sizes) {
    if (size.outside == outside) return &size;
  }
  return nullptr;
}

// The series a wall belongs to: each designation it carries ("Sch 40 / STD" is both), or the
// default wall where the standard names none.
std::vector<std::string> SeriesOf(const PipeSize& size, const PipeWall& wall) {
  if (wall.series == nullptr) {
    if (wall.millimetres == size.defaultWall) return {"default"};
    return {};
  }
  std::vector<std::string> names;
  std::string_view rest = wall.series;
  for (std::size_t at = rest.find(" / "); at != std::string_view::npos; at = rest.find(" / ")) {
    names.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + 3);
  }
  names.emplace_back(rest);
  return names;
}

TEST(PipeTables, RowsAgreeWithThePublishedTables) {
  struct Row {
    const char* table;
    const char* nominal;  // none for copper
    double outside;
    double wall;
    const char* series;  // none where the standard names none
    double bore;
  };
  const std::vector<Row> rows{
      // EN 10220: both ends of series 1, and DN 100 with its normal wall.
      {"EN 10220", "DN 15", 21.3, 2.0, nullptr, 17.3},
      {"EN 10220", "DN 100", 114.3, 3.6, nullptr, 107.1},
      {"EN 10220", "DN 500", 508.0, 11.0, nullptr, 486.0},
      {"EN 10220", "DN 500", 508.0, 65.0, nullptr, 378.0},
      // EN 10255: the ends of both series and the threaded DN 50.
      {"EN 10255", "DN 6 (1/8\")", 10.2, 2.0, "Reihe M", 6.2},
      {"EN 10255", "DN 50 (2\")", 60.3, 3.6, "Reihe M", 53.1},
      {"EN 10255", "DN 50 (2\")", 60.3, 4.5, "Reihe H", 51.3},
      {"EN 10255", "DN 150 (6\")", 165.1, 5.4, "Reihe H", 154.3},
      // ASME B36.10M: NPS 1/2 and 20, the known cases 2" sch 40 and 1" sch 80, and NPS 12 where
      // STD and schedule 40 part.
      {"ASME B36.10M", "DN 15 (1/2\")", 21.3, 2.77, "Sch 40 / STD", 15.76},
      {"ASME B36.10M", "DN 50 (2\")", 60.3, 3.91, "Sch 40 / STD", 52.48},
      {"ASME B36.10M", "DN 25 (1\")", 33.4, 4.55, "Sch 80 / XS", 24.3},
      {"ASME B36.10M", "DN 300 (12\")", 323.8, 9.53, "STD", 304.74},
      {"ASME B36.10M", "DN 300 (12\")", 323.8, 10.31, "Sch 40", 303.18},
      {"ASME B36.10M", "DN 500 (20\")", 508.0, 50.01, "Sch 160", 407.98},
      // ASME B36.19M: NPS 1/2 and 20, and NPS 10 with its outside diameter of 273.1 mm.
      {"ASME B36.19M", "DN 15 (1/2\")", 21.3, 1.65, "5S", 18.0},
      {"ASME B36.19M", "DN 250 (10\")", 273.1, 4.19, "10S", 264.72},
      {"ASME B36.19M", "DN 500 (20\")", 508.0, 12.70, "80S", 482.6},
      // EN 1057: the ends and 54 x 2.
      {"EN 1057", nullptr, 15.0, 1.0, nullptr, 13.0},
      {"EN 1057", nullptr, 54.0, 2.0, nullptr, 50.0},
      {"EN 1057", nullptr, 108.0, 2.5, nullptr, 103.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.table) + " " + std::to_string(row.outside) + " x " +
                 std::to_string(row.wall));
    const PipeSize* size = Size(Table(row.table), row.outside);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->nominal == nullptr ? "" : std::string(size->nominal),
              row.nominal == nullptr ? "" : row.nominal);
    const PipeWall* wall = nullptr;
    for (const PipeWall& candidate : size->walls) {
      if (candidate.millimetres == row.wall) wall = &candidate;
    }
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->series == nullptr ? "" : std::string(wall->series),
              row.series == nullptr ? "" : row.series);
    EXPECT_DOUBLE_EQ(InnerDiameter(size->outside, wall->millimetres), row.bore);
  }
}

TEST(PipeTables, CoverTheirRangesWithTheDefaultWalls) {
  struct Range {
    const char* table;
    std::size_t sizes;
    double smallest;
    double largest;
    std::vector<double> defaults;
  };
  const std::vector<Range> ranges{
      {"EN 10220",
       18,
       21.3,
       508.0,
       {2.0, 2.3, 2.6, 2.6, 2.6, 2.9, 2.9, 3.2, 3.6, 4.0, 4.5, 6.3, 6.3, 7.1, 8.0, 8.8, 10, 11}},
      {"EN 10255", 14, 10.2, 165.1, {}},
      {"ASME B36.10M", 19, 21.3, 508.0, {}},
      {"ASME B36.19M", 19, 21.3, 508.0, {}},
      {"EN 1057", 11, 15.0, 108.0, {1, 1, 1, 1.5, 1.5, 1.5, 2, 2, 2, 2, 2.5}},
  };
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.table);
    const PipeTable& table = Table(range.table);
    ASSERT_EQ(table.sizes.size(), range.sizes);
    EXPECT_EQ(table.sizes.front().outside, range.smallest);
    EXPECT_EQ(table.sizes.back().outside, range.largest);
    std::vector<double> defaults;
    for (const PipeSize& size : table.sizes) defaults.push_back(size.defaultWall);
    if (!range.defaults.empty()) {
      EXPECT_EQ(defaults, range.defaults);
    }
  }
  // The default of the series tables is their everyday series.
  for (const auto& [name, series] : std::map<std::string, std::string>{
           {"EN 10255", "Reihe M"}, {"ASME B36.10M", "Sch 40"}, {"ASME B36.19M", "40S"}}) {
    for (const PipeSize& size : Table(name).sizes) {
      for (const PipeWall& wall : size.walls) {
        if (wall.millimetres != size.defaultWall) continue;
        EXPECT_EQ(SeriesOf(size, wall).front(), series) << name << " " << size.nominal;
      }
    }
  }
}

TEST(PipeTables, NameEverySeriesTheyAreGivenFor) {
  const std::map<std::string, std::set<std::string>> expected{
      {"EN 10255", {"Reihe M", "Reihe H"}},
      {"ASME B36.10M",
       {"Sch 10", "Sch 20", "Sch 30", "Sch 40", "Sch 60", "Sch 80", "Sch 100", "Sch 120", "Sch 140",
        "Sch 160", "STD", "XS", "XXS"}},
      {"ASME B36.19M", {"5S", "10S", "40S", "80S"}},
  };
  for (const auto& [name, series] : expected) {
    std::set<std::string> named;
    for (const PipeSize& size : Table(name).sizes) {
      std::set<std::string> ofSize;
      for (const PipeWall& wall : size.walls) {
        for (const std::string& one : SeriesOf(size, wall)) {
          EXPECT_TRUE(ofSize.insert(one).second) << name << " " << size.nominal << " " << one;
        }
      }
      named.insert(ofSize.begin(), ofSize.end());
      // Series M and H, the four stainless schedules, and schedule 40 with STD and XS are
      // given for every size.
      for (const char* everywhere :
           {"Reihe M", "Reihe H", "5S", "10S", "40S", "80S", "Sch 40", "STD", "Sch 80", "XS"}) {
        if (series.contains(everywhere)) {
          EXPECT_TRUE(ofSize.contains(everywhere))
              << name << " " << size.nominal << " " << everywhere;
        }
      }
    }
    EXPECT_EQ(named, series) << name;
  }
}

TEST(PipeTables, BoresArePositiveAndGrowWithTheSizeWithinASeries) {
  for (const PipeTable& table : PipeTables()) {
    SCOPED_TRACE(table.name);
    std::map<std::string, double> lastBore;
    double lastOutside = 0.0;
    for (const PipeSize& size : table.sizes) {
      EXPECT_GT(size.outside, lastOutside);
      lastOutside = size.outside;
      ASSERT_FALSE(size.walls.empty());
      bool hasDefault = false;
      double lastWall = 0.0;
      for (const PipeWall& wall : size.walls) {
        EXPECT_GT(wall.millimetres, lastWall) << size.outside << " walls in order";
        lastWall = wall.millimetres;
        hasDefault = hasDefault || wall.millimetres == size.defaultWall;
        const double bore = InnerDiameter(size.outside, wall.millimetres);
        EXPECT_GT(bore, 0.0) << size.outside << " x " << wall.millimetres;
        for (const std::string& series : SeriesOf(size, wall)) {
          EXPECT_GT(bore, lastBore[series])
              << size.outside << " x " << wall.millimetres << " " << series;
          lastBore[series] = bore;
        }
      }
      EXPECT_TRUE(hasDefault) << size.outside;
    }
  }
}

TEST(InnerDiameter, IsTheOutsideLessTwoWallsToTheHundredth) {
  EXPECT_EQ(InnerDiameter(60.3, 3.91), 52.48);
  EXPECT_EQ(InnerDiameter(114.3, 3.6), 107.1);
  EXPECT_EQ(InnerDiameter(33.4, 4.55), 24.3);
  EXPECT_EQ(InnerDiameter(10.0, 5.0), 0.0);
}

}  // namespace
}  // namespace rivantix
