// The window's side of the profile factor curves: "Ansicht" → "Profilfaktor-Kurven…", and the
// curves following the sensor, the mode and the last run.
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <optional>
#include <vector>

#include "frm_rivantix.h"
#include "menu_bar.h"
#include "number_text.h"
#include "pf_chart_window.h"
#include "sensor_catalogue.h"

namespace rivantix {

void FrmRivantix::BuildChart() {
  chart_ = new PfChartWindow(this);
  connect(chart_, &PfChartWindow::sensorClicked, this,
          [this](int sensorIndex) { ChartSensorClicked(sensorIndex); });

  auto* view = new QMenu(QStringLiteral("&Ansicht"), menu_);
  QAction* curves = view->addAction(QStringLiteral("Profilfaktor-Kurven…"));
  curves->setObjectName("actionProfilfaktorKurven");
  curves->setShortcut(Qt::CTRL | Qt::Key_K);
  connect(curves, &QAction::triggered, this, [this] { chart_->Show(); });
  menu_->insertMenu(menu_->HelpMenu()->menuAction(), view);

  // The curves follow a sensor or mode chosen in the window at once; the option's own handler
  // has run before.
  std::vector<Option> followed{Option::optPfBerechnen, Option::optPfEingabe};
  for (const SensorRow& sensor : SensorCatalogue()) followed.push_back(sensor.option);
  for (Option option : followed) {
    connect(Button(option), &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) FollowChart();
    });
  }
  FollowChart();
}

void FrmRivantix::FollowChart() {
  PfChartState state;
  state.calculationMode = IsSelected(Option::optPfBerechnen);
  if (state.calculationMode) {
    for (const SensorRow& sensor : SensorCatalogue()) {
      if (IsSelected(sensor.option)) state.selectedSensor = sensor.index;
    }
  }
  if (lastRun_.Exists()) {
    state.diameter = NumberOrNone(lastRun_.Fields().Text(Field::txtDurchmesser), separator_);
    state.profileFactor = NumberOrNone(lastRun_.Fields().Text(Field::txtProfilfaktor), separator_);
  }
  chart_->Follow(state);
}

// A click on a curve selects that sensor as a click on its option would. In entry mode the
// sensor options are hidden and take no click, and neither does the chart.
void FrmRivantix::ChartSensorClicked(int sensorIndex) {
  const SensorRow* sensor = SensorByIndex(sensorIndex);
  if (sensor != nullptr && IsSelected(Option::optPfBerechnen)) Select(sensor->option);
}

}  // namespace rivantix
