#include "ui/chart/chart_state_of.h"

#include <gtest/gtest.h>

#include "core/form/form_snapshot.h"
#include "core/form/memory_form.h"

namespace rivantix {
namespace {

// The sensor drawn thick comes from the form as it is now; diameter, profile factor and the
// sensor that gave it from the last run, read with the user's decimal separator.
TEST(ChartStateOf, TakesTheSensorNowAndTheLastRunsNumbersAndSensor) {
  MemoryForm form;
  EXPECT_EQ(ChartStateOf(form, nullptr, ',').selectedSensor, 2);  // PW25 at start
  EXPECT_FALSE(ChartStateOf(form, nullptr, ',').diameter.has_value());
  EXPECT_FALSE(ChartStateOf(form, nullptr, ',').runSensor.has_value());

  FormSnapshot lastRun;
  lastRun.SetText(Field::txtDurchmesser, "100");
  lastRun.SetText(Field::txtProfilfaktor, "0,849");
  lastRun.Select(Option::optPfBerechnen);
  lastRun.Select(Option::optPW25);
  form.Select(Option::optHD20);
  const PfChartState state = ChartStateOf(form, &lastRun, ',');
  EXPECT_EQ(state.selectedSensor, 6);
  EXPECT_EQ(state.diameter, 100);
  EXPECT_EQ(state.profileFactor, 0.849);
  EXPECT_EQ(state.runSensor, 2);

  // Entry mode now: no sensor drawn thick, the run's sensor stays.
  form.Select(Option::optPfEingabe);
  EXPECT_FALSE(ChartStateOf(form, &lastRun, ',').selectedSensor.has_value());
  EXPECT_EQ(ChartStateOf(form, &lastRun, ',').runSensor, 2);

  // A run in entry mode took the profile factor as typed, from no sensor.
  lastRun.Select(Option::optPfEingabe);
  lastRun.SetText(Field::txtProfilfaktor, "x");
  const PfChartState entry = ChartStateOf(form, &lastRun, ',');
  EXPECT_FALSE(entry.runSensor.has_value());
  EXPECT_FALSE(entry.profileFactor.has_value());
}

}  // namespace
}  // namespace rivantix
