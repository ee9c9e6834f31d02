#include <gtest/gtest.h>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPluginLoader>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <QtTest/QTest>
#include <cmath>
#include <memory>
#include <utility>

#include "sensors/pf_curve.h"
#include "tests/ui/support/modal_watchdog.h"
#include "tests/ui/support/small_file_system.h"
#include "ui/chart/pf_chart_window.h"

namespace rivantix::test {
namespace {

constexpr int kPW18 = 1;
constexpr int kPW25 = 2;
constexpr int kPW30 = 3;
constexpr int kWX = 4;

// The chart window of a stand-in calculator, opened, in a locale with a decimal comma.
class PfChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    calculator = std::make_unique<QWidget>();
    chart = new PfChartWindow(calculator.get(), {QStringLiteral(RIVANTIX_TEST_CHART_MODULE)});
    ASSERT_TRUE(chart->Open());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->Window()));
  }

  void TearDown() override {
    calculator.reset();
    QLocale::setDefault(QLocale::c());
  }

  QChartView* View() const { return chart->Window()->findChild<QChartView*>("chartView"); }
  QString Label(const char* name) const {
    return chart->Window()->findChild<QLabel*>(name)->text();
  }

  template <class Series>
  Series* Named(const QString& name) const {
    for (QAbstractSeries* s : View()->chart()->series()) {
      if (auto* series = qobject_cast<Series*>(s); series && series->name() == name) return series;
    }
    return nullptr;
  }
  QLineSeries* Curve(int sensor) const {
    return Named<QLineSeries>(SensorCatalogue()[static_cast<std::size_t>(sensor)].caption);
  }

  // The texts the chart shows, with their places in its scene.
  struct ShownText {
    QString text;
    QRectF place;
  };
  std::vector<ShownText> ShownTexts() const {
    std::vector<ShownText> shown;
    for (QGraphicsItem* item : View()->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (text != nullptr && text->isVisible() && !text->toPlainText().isEmpty()) {
        shown.push_back({text->toPlainText(), text->sceneBoundingRect()});
      }
    }
    return shown;
  }

  // Lets the window and the chart lay themselves out after a change of size.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // an axis taken away
  }

  // Where a diameter and a profile factor lie in the view's viewport, on the logarithmic scale.
  QPoint OnScreen(QAbstractSeries* series, double diameter, double pf) const {
    QChart* c = View()->chart();
    return View()->mapFromScene(
        c->mapToScene(c->mapToPosition({std::log10(diameter), pf}, series)));
  }

  ModalWatchdog watchdog;
  std::unique_ptr<QWidget> calculator;
  PfChartWindow* chart = nullptr;  // owned by the calculator
};

TEST_F(PfChartTest, OneCurvePerSensorWithItsTablePointsMarked) {
  EXPECT_EQ(chart->Window()->windowTitle(), "Profilfaktor-Kurven");
  EXPECT_TRUE(chart->Window()->isWindow());
  int curves = 0;
  for (QAbstractSeries* s : View()->chart()->series())
    curves += s->type() == QAbstractSeries::SeriesTypeLine;
  EXPECT_EQ(curves, kSensorCount + 1);  // and the run's diameter line

  for (const SensorRow& row : SensorCatalogue()) {
    QLineSeries* curve = Curve(row.index);
    ASSERT_NE(curve, nullptr) << row.caption;
    const std::vector<CurvePoint> expected = CurvePoints(row, 20, 500);
    ASSERT_EQ(curve->count(), static_cast<int>(expected.size())) << row.caption;
    for (int i = 0; i < curve->count(); ++i) {
      EXPECT_EQ(curve->at(i), QPointF(std::log10(expected[i].diameter), expected[i].profileFactor))
          << row.caption << " point " << i;
    }
    QScatterSeries* marks = Named<QScatterSeries>(row.caption);
    ASSERT_NE(marks, nullptr) << row.caption;
    EXPECT_EQ(marks->count(), row.segments + 1) << row.caption;
    EXPECT_EQ(marks->at(0),
              QPointF(std::log10(row.points[0].diameter), row.points[0].profileFactor));
  }
}

TEST_F(PfChartTest, DiameterAxisIsLogarithmicFrom20To500UntilUnticked) {
  QChart* c = View()->chart();
  // The logarithm of the diameter on a scale labelled with round diameters.
  auto* log = qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->min(), std::log10(20));
  EXPECT_EQ(log->max(), std::log10(500));
  EXPECT_EQ(log->endValue("100"), 2);
  EXPECT_TRUE(log->categoriesLabels().contains("20"));
  EXPECT_TRUE(log->categoriesLabels().contains("500"));
  EXPECT_EQ(log->titleText(), "Rohrinnendurchmesser Di [mm]");
  auto* pf = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
  ASSERT_NE(pf, nullptr);
  EXPECT_EQ(pf->titleText(), "Profilfaktor [-]");
  EXPECT_LE(pf->min(), 0.719);  // WX at 80 mm, the smallest of all
  EXPECT_GE(pf->max(), 1.022);  // PW18 above its table, the largest
  EXPECT_GT(pf->min(), 0.6);
  EXPECT_LT(pf->max(), 1.1);

  chart->Window()->findChild<QCheckBox*>("logarithmic")->click();
  ASSERT_EQ(c->axes(Qt::Horizontal).size(), 1);
  auto* linear = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal)[0]);
  ASSERT_NE(linear, nullptr);
  EXPECT_EQ(linear->min(), 20);
  EXPECT_EQ(linear->max(), 500);
  EXPECT_EQ(linear->titleText(), "Rohrinnendurchmesser Di [mm]");
  EXPECT_EQ(Curve(0)->attachedAxes().size(), 2);
  EXPECT_EQ(Curve(0)->at(0), QPointF(40, 0.914));  // the diameters themselves
  EXPECT_EQ(Named<QScatterSeries>("HD10")->at(1), QPointF(27.2, 0.74));
}

// Every label of both axes is shown whole (Qt Charts elides a label that does not fit its share of
// the axis) and apart from its neighbours, on either diameter scale, at the window's least size,
// as it opens and wide; a wide window gets more diameters labelled. Also run at a scale factor of
// 2.
TEST_F(PfChartTest, AxisLabelsAreWholeAndApartAtEverySize) {
  QWidget* window = chart->Window();
  QChart* c = View()->chart();
  const QSize opened = window->size();
  const auto labelsShown = [&](const std::string& where) {
    const QRectF plot = c->plotArea();
    std::vector<ShownText> below, left;
    for (const ShownText& shown : ShownTexts()) {
      EXPECT_FALSE(shown.text.contains(QChar(0x2026)) || shown.text.contains("..."))
          << where << ": " << shown.text.toStdString();
      const QAbstractAxis* x = c->axes(Qt::Horizontal)[0];
      const QAbstractAxis* y = c->axes(Qt::Vertical)[0];
      if (shown.place.top() >= plot.bottom() && shown.text != x->titleText())
        below.push_back(shown);
      if (shown.place.right() <= plot.left() && shown.text != y->titleText()) left.push_back(shown);
    }
    // The diameter axis's labels, each shown, none over the next.
    QStringList expected;
    if (auto* log = qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal)[0])) {
      expected = log->categoriesLabels();
    } else {
      auto* linear = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal)[0]);
      for (double d = linear->tickInterval(); d <= 500; d += linear->tickInterval()) {
        if (d >= 20) expected << QString::number(d);
      }
    }
    std::ranges::sort(below, {}, [](const ShownText& t) { return t.place.left(); });
    QStringList shownBelow;
    for (const ShownText& t : below) shownBelow << t.text;
    EXPECT_EQ(shownBelow, expected) << where;
    for (std::size_t i = 1; i < below.size(); ++i) {
      EXPECT_LE(below[i - 1].place.right(), below[i].place.left())
          << where << ": " << below[i - 1].text.toStdString() << " over "
          << below[i].text.toStdString();
    }
    // The profile factor axis's, 0,70 to 1,05.
    QStringList shownLeft;
    for (const ShownText& t : left) shownLeft << t.text;
    std::ranges::sort(shownLeft);
    EXPECT_EQ(shownLeft,
              QStringList({"0,70", "0,75", "0,80", "0,85", "0,90", "0,95", "1,00", "1,05"}))
        << where;
    std::ranges::sort(left, {}, [](const ShownText& t) { return t.place.top(); });
    for (std::size_t i = 1; i < left.size(); ++i) {
      EXPECT_LE(left[i - 1].place.bottom(), left[i].place.top()) << where;
    }
    return expected.size();
  };

  for (bool logarithmic : {true, false}) {
    window->findChild<QCheckBox*>("logarithmic")->setChecked(logarithmic);
    const std::string scale = logarithmic ? "logarithmic" : "linear";
    window->resize(window->minimumSize());
    Settle();
    const auto fewest = labelsShown(scale + " at the least size");
    window->resize(opened);
    Settle();
    labelsShown(scale + " as opened");
    window->resize(1100, 700);
    Settle();
    EXPECT_GT(labelsShown(scale + " wide"), fewest) << scale;
  }
}

// A curve that runs on an earlier one (PW30 on PW25 from 80 mm, HD20 on HD10 from 200 mm) says so
// in the legend and takes turns with it: along the shared stretch the line shows the one or the
// other colour everywhere, each for a good part, without gaps, whichever of them is drawn thick,
// on either scale.
TEST_F(PfChartTest, CurvesThatRunOnEarlierOnesTakeTurnsWithThemAndSaySo) {
  QChart* c = View()->chart();
  for (const SensorRow& row : SensorCatalogue()) {
    const QString expected = row.index == 3   ? "PW30 (= PW25 ab 80 mm)"
                             : row.index == 6 ? "HD20 (= HD10 ab 200 mm)"
                                              : QString(row.caption);
    EXPECT_EQ(c->legend()->markers(Curve(row.index)).value(0)->label(), expected);
  }

  struct Stretch {
    int under, over;
    double from, to;  // mm, inside the shared stretch, away from its corner
  };
  for (bool logarithmic : {true, false}) {
    chart->Window()->findChild<QCheckBox*>("logarithmic")->setChecked(logarithmic);
    for (const Stretch& stretch : {Stretch{kPW25, kPW30, 90, 210}, Stretch{5, 6, 210, 490}}) {
      for (std::optional<int> thick : {std::optional<int>(), std::optional<int>(stretch.under),
                                       std::optional<int>(stretch.over)}) {
        chart->Follow({.selectedSensor = thick});
        Settle();
        const QImage image = View()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QColor under = Curve(stretch.under)->pen().color();
        const QColor over = Curve(stretch.over)->pen().color();
        // Along the curve, one sample per pixel; each the colour nearest to one of the curves'
        // among the pixel and its neighbours, as a line is blended into the background at its
        // edges.
        const auto at = [&](double diameter) {
          const QPointF value(logarithmic ? std::log10(diameter) : diameter,
                              *ProfileFactorAt(SensorCatalogue()[stretch.over], diameter));
          return View()->mapFromScene(c->mapToScene(c->mapToPosition(value, Curve(stretch.over))));
        };
        int underShown = 0, overShown = 0, gaps = 0, samples = 0;
        for (double d = stretch.from; d < stretch.to; d *= 1.001) {
          const QPoint p = at(d) * ratio;
          if (samples > 0 && (at(d) - at(d / 1.001)).manhattanLength() == 0) continue;
          ++samples;
          double toUnder = 1e9, toOver = 1e9;
          for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
              const QColor shown = image.pixelColor(p + QPoint(dx, dy));
              const auto distance = [&](const QColor& colour) {
                return std::hypot(shown.red() - colour.red(), shown.green() - colour.green(),
                                  shown.blue() - colour.blue());
              };
              toUnder = std::min(toUnder, distance(under));
              toOver = std::min(toOver, distance(over));
            }
          }
          if (std::min(toUnder, toOver) > 40) {
            ++gaps;
          } else {
            ++(toUnder < toOver ? underShown : overShown);
          }
        }
        const std::string where = std::string(logarithmic ? "logarithmic, " : "linear, ") +
                                  SensorCatalogue()[stretch.over].caption + ", thick " +
                                  (thick ? SensorCatalogue()[*thick].caption : "none");
        EXPECT_LE(gaps, samples / 20) << where << ": " << gaps << " of " << samples;
        EXPECT_GE(underShown, samples / 5) << where;
        EXPECT_GE(overShown, samples / 5) << where;
      }
    }
  }
}

TEST_F(PfChartTest, FollowsARunASensorChangeAndEntryMode) {
  EXPECT_EQ(Label("runText"), "Noch keine Rechnung.");
  QLineSeries* line = Named<QLineSeries>("Di der letzten Rechnung");
  QScatterSeries* point = Named<QScatterSeries>("Letzte Rechnung");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(line->count(), 0);

  chart->Follow(
      {.selectedSensor = kPW25, .diameter = 100.0, .profileFactor = 0.849, .runSensor = kPW25});
  ASSERT_EQ(line->count(), 2);
  EXPECT_EQ(line->at(0).x(), 2);  // log10(100)
  EXPECT_EQ(line->at(1).x(), 2);
  EXPECT_LT(line->at(0).y(), 0.72);
  EXPECT_GT(line->at(1).y(), 1.02);
  ASSERT_EQ(point->count(), 1);
  EXPECT_EQ(point->at(0), QPointF(2, 0.849));
  EXPECT_EQ(Label("runText"),
            "Letzte Rechnung: Di = 100 mm, Profilfaktor = 0,849 (Profilfaktor berechnet, Sensor "
            "PW25)");
  for (const SensorRow& row : SensorCatalogue()) {
    EXPECT_EQ(Curve(row.index)->pen().widthF() > 3, row.index == kPW25) << row.caption;
  }

  // Another sensor chosen after the run: its curve is drawn thick, but the caption still tells
  // the run and the sensor that gave its profile factor.
  chart->Follow(
      {.selectedSensor = kPW18, .diameter = 100.0, .profileFactor = 0.849, .runSensor = kPW25});
  EXPECT_EQ(Label("runText"),
            "Letzte Rechnung: Di = 100 mm, Profilfaktor = 0,849 (Profilfaktor berechnet, Sensor "
            "PW25)");
  EXPECT_GT(Curve(kPW18)->pen().widthF(), Curve(kPW25)->pen().widthF());

  chart->Follow(
      {.selectedSensor = kWX, .diameter = 250.5, .profileFactor = 0.8435, .runSensor = kWX});
  EXPECT_EQ(line->at(0).x(), std::log10(250.5));
  EXPECT_GT(Curve(kWX)->pen().widthF(), Curve(kPW25)->pen().widthF());

  chart->Follow({.diameter = 80.0, .profileFactor = 0.9});
  EXPECT_EQ(point->at(0), QPointF(std::log10(80), 0.9));
  EXPECT_EQ(Label("runText"),
            "Letzte Rechnung: Di = 80 mm, Profilfaktor = 0,9 (Profilfaktor eingegeben)");
  EXPECT_EQ(Curve(kWX)->pen().widthF(), Curve(kPW25)->pen().widthF());

  chart->Follow({.diameter = 1500.0, .profileFactor = 0.9});  // no group separator
  EXPECT_TRUE(Label("runText").startsWith("Letzte Rechnung: Di = 1500 mm,"));

  chart->Follow({.profileFactor = 0.9});  // entry mode without a diameter
  EXPECT_EQ(line->count(), 0);
  EXPECT_EQ(point->count(), 0);
}

TEST_F(PfChartTest, StateFollowedBeforeTheWindowOpensIsShown) {
  calculator.reset();
  calculator = std::make_unique<QWidget>();
  chart = new PfChartWindow(calculator.get(), {QStringLiteral(RIVANTIX_TEST_CHART_MODULE)});
  EXPECT_EQ(chart->Window(), nullptr);
  chart->Follow({.selectedSensor = kPW25, .diameter = 65.0, .profileFactor = 0.772});
  ASSERT_TRUE(chart->Open());
  EXPECT_EQ(Named<QScatterSeries>("Letzte Rechnung")->at(0), QPointF(std::log10(65), 0.772));
}

TEST_F(PfChartTest, ClickOnACurveGivesItsSensorIndex) {
  QSignalSpy clicked(chart, &PfChartWindow::sensorClicked);
  // PW25 alone at 55 mm (PW30 starts at 80 mm); HD10 alone at 45 mm.
  for (auto [sensor, diameter] : {std::pair{kPW25, 55.0}, std::pair{5, 45.0}}) {
    QLineSeries* curve = Curve(sensor);
    const QPoint at =
        OnScreen(curve, diameter, *ProfileFactorAt(SensorCatalogue()[sensor], diameter));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(clicked.isEmpty()) << "no click on sensor " << sensor;
    EXPECT_EQ(clicked.takeLast().at(0).toInt(), sensor);
  }
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));  // beside the curves
  EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(PfChartTest, HoverTellsSensorDiameterAndProfileFactorWithTheDecimalComma) {
  QLineSeries* curve = Curve(kPW25);
  const QPoint at = OnScreen(curve, 65, 0.772);
  QTest::mouseMove(View()->viewport(), at - QPoint(20, 20));
  QTest::mouseMove(View()->viewport(), at);
  const QString text = Label("hoverText");
  EXPECT_TRUE(text.startsWith("PW25: Di = 6")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Profilfaktor = 0,7[67]\\d$")))
      << text.toStdString();
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  return dark;
}

// How many of the pixels in `area` are near black.
int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 60;
  }
  return dark;
}

// The picture is paper, black on white under a dark scheme too, at twice the window's size, with
// the title above the chart and the last run's caption below it; the window keeps its colours.
TEST_F(PfChartTest, PictureIsPaperAtTwiceTheWindowsSizeWithTitleAndCaption) {
  chart->Window()->setPalette(DarkPalette());
  chart->Follow(
      {.selectedSensor = kPW25, .diameter = 100.0, .profileFactor = 0.849, .runSensor = kPW25});
  const QString caption = Label("runText");
  QTemporaryDir dir;
  const QString png = dir.filePath("kurven.png");
  const QString svg = dir.filePath("kurven.SVG");
  ASSERT_EQ(chart->SaveImage(png), "");
  ASSERT_EQ(chart->SaveImage(svg), "");

  QImage image;
  ASSERT_TRUE(image.load(png, "PNG"));
  const QSize window = chart->Window()->size();
  EXPECT_GE(image.width(), 2 * window.width());
  EXPECT_GE(image.height(), 2 * window.height());
  const int w = image.width(), h = image.height();
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
  }
  // White paper with black words in the bands of the title and the caption.
  int white = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) white += image.pixelColor(x, y) == Qt::white;
  }
  EXPECT_GT(white, w * h * 8 / 10);
  EXPECT_GT(DarkPixels(image, QRect(0, 0, w / 2, h / 12)), 200);
  EXPECT_GT(DarkPixels(image, QRect(0, h - h / 16, w, h / 16)), 200);

  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("Profilfaktor-Kurven"));
  EXPECT_TRUE(text.contains("Sensor PW25")) << caption.toStdString();
  QXmlStreamReader xml(text);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  EXPECT_EQ(View()->chart()->backgroundBrush().color(), QColor(30, 30, 30));
  EXPECT_EQ(chart->Window()->palette().color(QPalette::Text), QColor(230, 230, 230));
}

// A picture that does not fit the disk leaves the old file whole and says why.
TEST_F(PfChartTest, PictureWholeOrNotAtAll) {
  QTemporaryDir dir;
  EXPECT_FALSE(chart->SaveImage(dir.filePath("no-such-folder/kurven.png")).isEmpty());
  SmallFileSystem disk(24);
  if (!disk.Mounted()) GTEST_SKIP() << "this process may not mount a small file system";
  const QString path = disk.FilePath("kurven.png");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
  }
  EXPECT_EQ(chart->SaveImage(path), "Kein Speicherplatz");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the old picture");
}

// "Bild speichern…" asks in a file dialog; a name typed without the suffix gets the chosen type's.
TEST_F(PfChartTest, SaveButtonAsksForTheFileAndWritesTheChosenType) {
  EXPECT_EQ(PfChartWindow::WithImageSuffix("/tmp/Halle 3.v2", ChartImageFormat::Svg),
            "/tmp/Halle 3.v2.svg");
  EXPECT_EQ(PfChartWindow::WithImageSuffix("/tmp/k.PNG", ChartImageFormat::Svg), "/tmp/k.PNG");
  EXPECT_EQ(PfChartWindow::WithImageSuffix("/tmp/k.svg", ChartImageFormat::Png), "/tmp/k.svg");

  QTemporaryDir dir;
  watchdog.AllowDialog("saveImageDialog");
  QString suggested;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Bild speichern");
    suggested = dialog->selectedFiles().value(0);
    dialog->selectNameFilter("SVG-Grafik (*.svg)");
    dialog->selectFile(dir.filePath("Kurven Halle 3"));
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::mouseClick(chart->Window()->findChild<QPushButton*>("saveImage"), Qt::LeftButton);
  EXPECT_TRUE(suggested.endsWith("/profilfaktor-kurven.png")) << suggested.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Kurven Halle 3.svg"});

  // A failure is told.
  chart->askImagePath = [&](const QString&) {
    return std::pair(dir.filePath("no-such-folder/k"), ChartImageFormat::Png);
  };
  watchdog.Expect(QMessageBox::Ok);
  QTest::mouseClick(chart->Window()->findChild<QPushButton*>("saveImage"), Qt::LeftButton);
  ASSERT_EQ(watchdog.SeenTexts().size(), 1);
  EXPECT_TRUE(watchdog.SeenTexts()[0].startsWith("Das Bild konnte nicht gespeichert werden:\n" +
                                                 dir.filePath("no-such-folder/k.png")))
      << watchdog.SeenTexts()[0].toStdString();
}

TEST_F(PfChartTest, DarkColourSchemeGivesTheChartItsColours) {
  chart->Window()->setPalette(DarkPalette());
  QChart* c = View()->chart();
  EXPECT_EQ(c->backgroundBrush().color(), QColor(30, 30, 30));
  EXPECT_EQ(c->axes(Qt::Vertical)[0]->labelsColor(), QColor(230, 230, 230));
  EXPECT_EQ(Curve(6)->pen().color(), QColor(230, 230, 230));  // the curve in the text colour
  // The theme's change keeps what the legend says of a curve that runs on another.
  EXPECT_EQ(c->legend()->markers(Curve(kPW30)).value(0)->label(), "PW30 (= PW25 ab 80 mm)");
}

TEST(PfChartModule, MissingModuleIsToldAndNothingOpens) {
  ModalWatchdog watchdog;
  QWidget calculator;
  PfChartWindow chart(&calculator, {QStringLiteral("no-such-folder/rivantix_pf_chart.so")});
  watchdog.Expect(QMessageBox::Ok);
  EXPECT_FALSE(chart.Open());
  EXPECT_EQ(chart.Window(), nullptr);
  ASSERT_EQ(watchdog.SeenTexts().size(), 1);
  EXPECT_TRUE(watchdog.SeenTexts()[0].startsWith("Die Profilfaktor-Kurven können nicht geöffnet"));
}

// Modules the window must refuse: each is told on a line of its own, in the order tried, after the
// notice's first line; nothing opens and nothing crashes.
TEST(PfChartModule, UnfitModulesAreToldOneLinePerPathAndNothingOpens) {
  ModalWatchdog watchdog;
  QWidget calculator;
  const QString missing = "no-such-folder/rivantix_pf_chart.so";
  const QString stale = RIVANTIX_TEST_STALE_CHART_MODULE;
  const QString foreign = RIVANTIX_TEST_FOREIGN_CHART_MODULE;
  const QString empty = RIVANTIX_TEST_EMPTY_CHART_MODULE;
  PfChartWindow chart(&calculator, {missing, stale, foreign, empty});
  watchdog.Expect(QMessageBox::Ok);
  EXPECT_FALSE(chart.Open());
  EXPECT_EQ(chart.Window(), nullptr);
  ASSERT_EQ(watchdog.SeenTexts().size(), 1);

  const QStringList lines = watchdog.SeenTexts()[0].split('\n');
  ASSERT_EQ(lines.size(), 6) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "Die Profilfaktor-Kurven können nicht geöffnet werden.");
  EXPECT_EQ(lines[1], "");
  // A file that is no plugin, or none at all: Qt's own reason, with the path.
  for (const auto& [line, path] : {std::pair{2, missing}, std::pair{3, stale}}) {
    QPluginLoader loader(path);
    EXPECT_FALSE(loader.load());
    EXPECT_TRUE(lines[line].contains(path)) << lines[line].toStdString();
    EXPECT_TRUE(lines[line].contains(loader.errorString())) << lines[line].toStdString();
  }
  EXPECT_EQ(lines[4], foreign +
                          ": Das Modul passt nicht zu diesem Programm (Schnittstelle "
                          "example.vestrano.Rivantix.PfChart/0 statt " RIVANTIX_PF_CHART_IID ").");
  EXPECT_EQ(lines[5], empty + ": Das Modul hat kein Kurvenfenster geliefert.");
}

TEST(PfChartModule, AfterAnUnfitModuleTheNextPathIsTried) {
  ModalWatchdog watchdog;
  QWidget calculator;
  PfChartWindow chart(&calculator, {RIVANTIX_TEST_FOREIGN_CHART_MODULE,
                                    RIVANTIX_TEST_EMPTY_CHART_MODULE, RIVANTIX_TEST_CHART_MODULE});
  EXPECT_TRUE(chart.Open());
  ASSERT_NE(chart.Window(), nullptr);
  EXPECT_EQ(chart.Window()->windowTitle(), "Profilfaktor-Kurven");
  EXPECT_TRUE(watchdog.Seen().empty());
}

}  // namespace
}  // namespace rivantix::test
