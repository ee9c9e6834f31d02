// The profile factor curves as the calculator opens them and as they follow it.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "sensors/pf_curve.h"
#include "sensors/sensor_catalogue.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/chart/pf_chart_window.h"

namespace rivantix::test {
namespace {

std::string Where(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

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
  // A click on a sensor's curve at a diameter.
  void ClickCurve(int sensor, double diameter) const {
    const SensorRow& row = SensorCatalogue()[static_cast<std::size_t>(sensor)];
    QChart* chart = View()->chart();
    const QPointF value(std::log10(diameter), *ProfileFactorAt(row, diameter));
    const QPoint at =
        View()->mapFromScene(chart->mapToScene(chart->mapToPosition(value, Curve(row.caption))));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
  }
};

TEST_F(ChartWindowTest, OpensFromTheViewMenuAndFromCtrlK) {
  QAction* view = window->Menus()->actions().at(5);
  EXPECT_EQ(view->text(), "&Ansicht");
  QAction* curves = view->menu()->actions().at(0);
  EXPECT_EQ(curves->text(), "&Profilfaktor-Kurven…");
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

// The chart is the calculator's tool window, which the window system keeps in front of the
// calculator, and opens whole inside the screen's area for windows, with the calculator maximised
// (as it starts) and restored; beside the restored calculator where the screen has room for it
// (ctest runs this also on a wide screen: gui_wide_screen).
TEST_F(ChartWindowTest, OpensOnTheScreenBesideTheCalculatorAsItsToolWindow) {
  const QRect available = window->screen()->availableGeometry();
  OpenWithCtrlK();
  QWidget* chart = Chart()->Window();
  EXPECT_EQ(chart->windowType(), Qt::Tool);
  EXPECT_EQ(chart->parentWidget(), window.get());
  EXPECT_EQ(chart->windowHandle()->transientParent(), window->windowHandle());
  EXPECT_TRUE(available.contains(chart->frameGeometry()))
      << "maximised: " << Where(chart->frameGeometry()) << " outside " << Where(available);

  chart->close();
  window->showNormal();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_FALSE(window->isMaximized());
  OpenWithCtrlK();
  const QRect calculator = window->frameGeometry();
  const QRect place = chart->frameGeometry();
  EXPECT_TRUE(available.contains(place))
      << "restored: " << Where(place) << " outside " << Where(available);
  const bool roomRightOfIt = available.right() - calculator.right() >= place.width();
  // The wide screen of gui_wide_screen has room; the default offscreen screen has none.
  if (available.width() >= 2 * place.width() + calculator.width()) {
    ASSERT_TRUE(roomRightOfIt);
  }
  if (roomRightOfIt) {
    EXPECT_EQ(place.topLeft(), QPoint(calculator.right() + 1, calculator.top()))
        << "beside " << Where(calculator);
  }
}

TEST_F(ChartWindowTest, FollowsARunTheSensorAndTheMode) {
  OpenWithCtrlK();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_TRUE(Emphasised("PW25"));
  Type("txtvbp", "5");
  Type("txtDurchmesser", "100");
  Click(Find("cmdBerechnen"));
  const QString run =
      "Letzte Rechnung: Di = 100 mm, Profilfaktor = 0,849 (Profilfaktor berechnet, Sensor PW25)";
  EXPECT_EQ(RunText(), run);

  // Another sensor, chosen by its option or its curve, is drawn thick; the caption tells the run
  // until the next one.
  Click(Option("optHD10"));
  EXPECT_TRUE(Emphasised("HD10"));
  EXPECT_FALSE(Emphasised("PW25"));
  ClickCurve(1, 45);  // PW18
  EXPECT_TRUE(Option("optPW18")->isChecked());
  EXPECT_TRUE(Emphasised("PW18"));
  EXPECT_EQ(RunText(), run);

  Click(Option("optPfEingabe"));
  for (const SensorRow& sensor : SensorCatalogue()) EXPECT_FALSE(Emphasised(sensor.caption));
  EXPECT_EQ(RunText(), run);

  Type("txtProfilfaktor", "0,9");
  Click(Find("cmdBerechnen"));
  EXPECT_TRUE(RunText().endsWith("(Profilfaktor eingegeben)")) << RunText().toStdString();
}

TEST_F(ChartWindowTest, ClickOnACurveSelectsItsSensorAsAClickOnTheOptionWould) {
  OpenWithCtrlK();
  ClickCurve(5, 45);  // HD10 alone at 45 mm
  EXPECT_TRUE(Option("optHD10")->isChecked());
  EXPECT_FALSE(Box("txtvbp")->isEnabled());  // the option's handler ran
  EXPECT_TRUE(Box("txtvnp")->isEnabled());
  EXPECT_TRUE(Emphasised("HD10"));

  // In entry mode the sensor options are hidden, and the curves choose none either.
  Click(Option("optPfEingabe"));
  ClickCurve(2, 55);  // PW25 alone at 55 mm
  EXPECT_TRUE(Option("optHD10")->isChecked());
  EXPECT_TRUE(Box("txtvbp")->isEnabled());
}

}  // namespace
}  // namespace rivantix::test
