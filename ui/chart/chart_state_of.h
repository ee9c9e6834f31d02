#pragma once

#include "core/form/form.h"
#include "ui/chart/pf_chart_state.h"

namespace rivantix {

// What the curves show: the mode and the selected sensor as the form holds them now (the thick
// curve), and the diameter, the profile factor and the sensor that gave it as the last run left
// them (none before the first run), which the caption tells until the next run.
PfChartState ChartStateOf(const FormView& form, const FormView* lastRun, char decimalSeparator);

}  // namespace rivantix
