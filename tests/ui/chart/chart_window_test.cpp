// The profile factor curves as the calculator opens them and as they follow it.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <cmath>

#include "sensors/pf_curve.h"
#include "sensors/sensor_catalogue.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/chart/pf_chart_window.h"

namespace rivantix::test {
namespace {

class ChartWindowTest : public WindowTest {
 protected:
  PfChartWindow* Chart() const { return window->findChild<PfChartWindow*>(); }
  void OpenWithCtrlK() {
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_NE(Chart()->Window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Chart()->Window()));
  }
  QChartView* View() const { return Chart()->Window()->findChild<QChartView*>("chartView"); }
  QString RunText() const { return Chart()->Window()->findChild<QLabel*>("runText")->text(); }
  QLineSeries* Curve(const QString& caption) const {
    for (QAbstractSeries* s : View()->chart()->series()) {
      auto* curve = qobject_cast<QLineSeries*>(s);
      if (curve != nullptr && curve->name() == caption) return curve;
    }
    return nullptr;
  }
  bool Emphasised(const QString& caption) const { return Curve(caption)->pen().widthF() > 3; }
};

TEST_F(ChartWindowTest, OpensFromTheViewMenuAndFromCtrlK) {
  QAction* view = window->Menus()->actions().at(4);
  EXPECT_EQ(view->text(), "&Ansicht");
  QAction* curves = view->menu()->actions().at(0);
  EXPECT_EQ(curves->text(), "Profilfaktor-Kurven…");
  EXPECT_EQ(curves->shortcut(), QKeySequence("Ctrl+K"));
  EXPECT_EQ(Chart()->Window(), nullptr);  // nothing loaded before it is asked for

  curves->trigger();
  ASSERT_NE(Chart()->Window(), nullptr);
  EXPECT_TRUE(Chart()->Window()->isVisible());
  EXPECT_EQ(Chart()->Window()->windowTitle(), "Profilfaktor-Kurven");
  Chart()->Window()->close();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  OpenWithCtrlK();
  EXPECT_TRUE(Chart()->Window()->isVisible());
}

TEST_F(ChartWindowTest, FollowsARunTheSensorAndTheMode) {
  OpenWithCtrlK();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_TRUE(Emphasised("PW25"));
  Type("txtvbp", "5");
  Type("txtDurchmesser", "100");
  Click(Find("cmdBerechnen"));
  EXPECT_EQ(RunText(),
            "Letzte Rechnung: Di = 100 mm, Profilfaktor = 0,849 (Profilfaktor berechnet, Sensor "
            "PW25)");

  Click(Option("optHD10"));
  EXPECT_TRUE(Emphasised("HD10"));
  EXPECT_FALSE(Emphasised("PW25"));

  Click(Option("optPfEingabe"));
  for (const SensorRow& sensor : SensorCatalogue()) EXPECT_FALSE(Emphasised(sensor.caption));
}

TEST_F(ChartWindowTest, ClickOnACurveSelectsItsSensorAsAClickOnTheOptionWould) {
  OpenWithCtrlK();
  QChart* chart = View()->chart();
  const auto clickCurve = [&](int sensor, double diameter) {
    QLineSeries* curve = Curve(SensorCatalogue()[static_cast<std::size_t>(sensor)].caption);
    const double pf =
        *ProfileFactorAt(SensorCatalogue()[static_cast<std::size_t>(sensor)], diameter);
    const QPoint at = View()->mapFromScene(
        chart->mapToScene(chart->mapToPosition({std::log10(diameter), pf}, curve)));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
  };
  clickCurve(5, 45);  // HD10 alone at 45 mm
  EXPECT_TRUE(Option("optHD10")->isChecked());
  EXPECT_FALSE(Box("txtvbp")->isEnabled());  // the option's handler ran
  EXPECT_TRUE(Box("txtvnp")->isEnabled());
  EXPECT_TRUE(Emphasised("HD10"));

  // In entry mode the sensor options are hidden, and the curves choose none either.
  Click(Option("optPfEingabe"));
  clickCurve(2, 55);  // PW25 alone at 55 mm
  EXPECT_TRUE(Option("optHD10")->isChecked());
  EXPECT_TRUE(Box("txtvbp")->isEnabled());
}

}  // namespace
}  // namespace rivantix::test
