// The pipe the diameter field was written from: the text written, its description, and how long
// the window remembers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/choice/pipe_choice.h"
#include "core/form/memory_form.h"

namespace rivantix {
namespace {

// A pipe of a table by the table's name, the outside diameter and the wall.
PipeChoice FromTable(const char* name, double outside, double wall) {
  for (const PipeTable& table : PipeTables()) {
    if (std::string(name) != table.name) continue;
    for (const PipeSize& size : table.sizes) {
      if (size.outside != outside) continue;
      for (const PipeWall& candidate : size.walls) {
        if (candidate.millimetres == wall) {
          return {&table, &size, outside, wall, candidate.series};
        }
      }
    }
  }
  ADD_FAILURE() << "No pipe " << name << " " << outside << " x " << wall;
  return {};
}

TEST(PipeChoice, WritesTheBoreAsATypedNumberAndDescribesThePipe) {
  struct Case {
    PipeChoice pipe;
    char separator;
    const char* written;
    const char* description;
  };
  const std::vector<Case> cases{
      {FromTable("EN 10220", 114.3, 3.6), ',', "107,1", "EN 10220, 114,3 × 3,6 mm, DN 100"},
      {FromTable("EN 10220", 114.3, 3.6), '.', "107.1", "EN 10220, 114.3 × 3.6 mm, DN 100"},
      {FromTable("ASME B36.10M", 60.3, 3.91), ',', "52,48",
       "ASME B36.10M, 60,3 × 3,91 mm, DN 50 (2\"), Sch 40 / STD"},
      {FromTable("ASME B36.10M", 33.4, 4.55), '.', "24.3",
       "ASME B36.10M, 33.4 × 4.55 mm, DN 25 (1\"), Sch 80 / XS"},
      {FromTable("EN 10255", 60.3, 3.6), ',', "53,1",
       "EN 10255, 60,3 × 3,6 mm, DN 50 (2\"), Reihe M"},
      {FromTable("EN 1057", 54.0, 2.0), ',', "50", "EN 1057, 54 × 2 mm"},
      {{nullptr, nullptr, 60.0, 2.5, nullptr}, ',', "55", "eigene Maße, 60 × 2,5 mm"},
  };
  for (const Case& c : cases) {
    MemoryForm form(c.separator);
    RememberedPipe remembered;
    EXPECT_EQ(remembered.Take(form, c.pipe, c.separator), c.written);
    EXPECT_EQ(form.writes, std::vector<Field>{Field::txtDurchmesser});
    EXPECT_EQ(form.Text(Field::txtDurchmesser), c.written);
    EXPECT_EQ(remembered.Description(form), c.description);
  }
}

TEST(PipeChoice, IsRememberedWhileTheFieldHoldsTheTextWritten) {
  MemoryForm form(',');
  RememberedPipe remembered;
  EXPECT_EQ(remembered.Description(form), "");
  remembered.Take(form, FromTable("EN 1057", 54.0, 2.0), ',');
  form.SetText(Field::txtDurchmesser, "50,0");
  EXPECT_EQ(remembered.Description(form), "");
  form.SetText(Field::txtDurchmesser, "50");
  EXPECT_EQ(remembered.Description(form), "EN 1057, 54 × 2 mm");
  remembered.Forget();
  EXPECT_EQ(remembered.Description(form), "");
}

TEST(PipeChoice, HasABoreOnlyWithAWallUnderHalfTheOutsideDiameter) {
  EXPECT_TRUE((PipeChoice{nullptr, nullptr, 60.0, 29.99, nullptr}.HasBore()));
  EXPECT_FALSE((PipeChoice{nullptr, nullptr, 60.0, 30.0, nullptr}.HasBore()));
  EXPECT_FALSE((PipeChoice{nullptr, nullptr, 60.0, 0.0, nullptr}.HasBore()));
  EXPECT_FALSE((PipeChoice{nullptr, nullptr, 0.0, 1.0, nullptr}.HasBore()));
}

}  // namespace
}  // namespace rivantix
