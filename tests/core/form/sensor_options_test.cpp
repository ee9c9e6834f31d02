#include "core/form/sensor_options.h"

#include <gtest/gtest.h>

#include <string>

#include "core/form/memory_form.h"

namespace rivantix {
namespace {

// Each sensor option chooses the catalogue's sensor of its caption: optPW16 is PW16, and so on.
TEST(SensorOptions, ChooseTheSensorOfTheirCaption) {
  const char* const names[] = {"PW16", "PW18", "PW25", "PW30", "WX", "HD10", "HD20"};
  const Option options[] = {Option::optPW16, Option::optPW18, Option::optPW25, Option::optPW30,
                            Option::optWX,   Option::optHD10, Option::optHD20};
  for (std::size_t i = 0; i < std::size(options); ++i) {
    MemoryForm form;
    form.Select(options[i]);
    ASSERT_NE(SelectedSensor(form), nullptr);
    EXPECT_STREQ(SelectedSensor(form)->caption, names[i]);
    EXPECT_EQ(SensorOption(*SelectedSensor(form)), options[i]);
  }
}

TEST(SensorOptions, TheProfileFactorComesFromTheSensorOnlyInCalculationMode) {
  MemoryForm form;
  ASSERT_NE(ProfileFactorSensor(form), nullptr);
  EXPECT_STREQ(ProfileFactorSensor(form)->caption, "PW25");  // the start state
  form.Select(Option::optPfEingabe);
  EXPECT_EQ(ProfileFactorSensor(form), nullptr);
  EXPECT_NE(SelectedSensor(form), nullptr);  // the choice stays, hidden
}

}  // namespace
}  // namespace rivantix
