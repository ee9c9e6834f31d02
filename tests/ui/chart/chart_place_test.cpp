#include "ui/chart/chart_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace rivantix {
namespace {

TEST(ChartPlace, BesideTheCalculatorWhereThereIsRoomAndAlwaysOnTheScreen) {
  const QRect fullHd(0, 0, 1920, 1080);
  const QSize frame(666, 520);
  const QSize least(666, 494);
  struct Case {
    const char* name;
    QRect available;
    QRect calculator;
    QSize frame;
    QRect expected;
  };
  const std::vector<Case> cases{
      {"right of it", fullHd, {300, 200, 700, 600}, frame, {{1000, 200}, frame}},
      {"left of it where the right has no room",
       fullHd,
       {1000, 100, 700, 600},
       frame,
       {{334, 100}, frame}},
      {"its top held on the screen", fullHd, {100, 700, 700, 300}, frame, {{800, 560}, frame}},
      {"a maximised calculator: bottom right", fullHd, fullHd, frame, {{1254, 560}, frame}},
      {"no room on a small screen: bottom right",
       {0, 0, 1024, 768},
       {162, 84, 700, 600},
       frame,
       {{358, 248}, frame}},
      {"a second screen under a panel",
       {1920, 30, 1280, 994},
       {1950, 60, 500, 400},
       frame,
       {{2450, 60}, frame}},
      {"made smaller to fit the screen",
       {0, 0, 800, 600},
       {0, 0, 800, 600},
       {900, 700},
       {0, 0, 800, 600}},
      {"a screen smaller than its least: top left",
       {0, 0, 400, 300},
       {0, 0, 400, 300},
       frame,
       {{0, 0}, least}},
  };
  for (const Case& c : cases) {
    const QRect place = ChartPlace(c.available, c.calculator, c.frame, least);
    EXPECT_EQ(place, c.expected) << c.name;
    if (c.available.width() >= least.width() && c.available.height() >= least.height()) {
      EXPECT_TRUE(c.available.contains(place)) << c.name;
    }
  }
}

}  // namespace
}  // namespace rivantix
