#include "ui/chart/chart_state_of.h"

#include <gtest/gtest.h>

#include "core/form_snapshot.h"
#include "core/memory_form.h"

namespace rivantix {
namespace {

// The mode and sensor come from the form as it is now; diameter and profile factor from the last
// run, read with the user's decimal separator.
TEST(ChartStateOf, TakesTheSensorNowAndTheNumbersOfTheLastRun) {
  MemoryForm form;
  EXPECT_EQ(ChartStateOf(form, nullptr, ',').selectedSensor, 2);  // PW25 at start
  EXPECT_FALSE(ChartStateOf(form, nullptr, ',').diameter.has_value());

  FormSnapshot lastRun;
  lastRun.SetText(Field::txtDurchmesser, "100");
  lastRun.SetText(Field::txtProfilfaktor, "0,849");
  form.Select(Option::optHD20);
  const PfChartState state = ChartStateOf(form, &lastRun, ',');
  EXPECT_TRUE(state.calculationMode);
  EXPECT_EQ(state.selectedSensor, 6);
  EXPECT_EQ(state.diameter, 100);
  EXPECT_EQ(state.profileFactor, 0.849);

  form.Select(Option::optPfEingabe);
  lastRun.SetText(Field::txtProfilfaktor, "x");
  const PfChartState entry = ChartStateOf(form, &lastRun, ',');
  EXPECT_FALSE(entry.calculationMode);
  EXPECT_FALSE(entry.selectedSensor.has_value());
  EXPECT_FALSE(entry.profileFactor.has_value());
}

}  // namespace
}  // namespace rivantix
