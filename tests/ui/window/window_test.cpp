// The window at start: controls, places, colours, captions, accessibility, size and closing.
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <cstdlib>

#include "tests/ui/support/window_fixture.h"
#include "ui/widgets/wordmark.h"

namespace rivantix::test {
namespace {

const QStringList kTextBoxes{"txtvbp",
                             "txtvbm",
                             "txtVb",
                             "txtvnp",
                             "txtvnm",
                             "txtVn",
                             "txtDurchmesser",
                             "txtProfilfaktor",
                             "txtBetriebsdruck",
                             "txtBetriebstemperatur",
                             "txtNormdruck",
                             "txtNormtemperatur",
                             "txtMassenstrom"};

TEST_F(WindowTest, StartsWithItsInitialTextsSelectionsAndStates) {
  EXPECT_EQ(window->objectName(), "frmRivantix");
  EXPECT_EQ(window->windowTitle(), "Vestrano  Rivantix 2.2");
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(FocusName(), "txtvbp");

  for (const QString& name : kTextBoxes) {
    const QString expected = name == "txtNormdruck"        ? "1,013"
                             : name == "txtNormtemperatur" ? "0"
                                                           : "";
    EXPECT_EQ(Text(name), expected) << name.toStdString();
    EXPECT_EQ(Box(name)->isEnabled(), name != "txtvnp") << name.toStdString();
  }
  EXPECT_EQ(Text("txtStellen"), "8");
  EXPECT_FALSE(Box("txtStellen")->isEnabled());
  EXPECT_EQ(Box("txtStellen")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(Text("Text1"), "www.vestrano.example");

  const QStringList selected{"optEinheitm3h1", "optEinheitm3h2", "optPfBerechnen", "optPW25"};
  for (const char* name : {"optEinheitm3h1", "optEinheitlmin1", "optEinheitm3h2", "optEinheitlmin2",
                           "optPfEingabe", "optPfBerechnen", "optPW16", "optPW18", "optPW25",
                           "optPW30", "optWX", "optHD10", "optHD20"}) {
    EXPECT_EQ(Option(name)->isChecked(), selected.contains(name)) << name;
  }
  for (const char* name : {"fraSensortyp", "Line22", "Line23", "Line24"}) {
    EXPECT_TRUE(Find(name)->isVisible()) << name;
  }

  auto* digits = Find<QScrollBar>("hscrollStellen");
  EXPECT_EQ(digits->minimum(), 1);
  EXPECT_EQ(digits->maximum(), 15);
  EXPECT_EQ(digits->value(), 8);
  EXPECT_EQ(digits->singleStep(), 1);
  EXPECT_EQ(digits->pageStep(), 1);
}

TEST_F(WindowTest, HasEveryControlByItsName) {
  QStringList labels{"lblStellen1", "lblStellen2"};
  // The gas state's line has "lblMassenstrom"; the mass flow field's label is named apart.
  for (const QString& box : kTextBoxes) {
    labels << (box == "txtMassenstrom" ? "lblMassenstromEingabe" : "lbl" + box.mid(3));
  }
  for (const QString& name : labels) Find<QLabel>(name);
  for (const QString& name : kTextBoxes + QStringList{"txtStellen", "Text1"}) Find<QLineEdit>(name);
  for (const char* name : {"fraEinheiten1", "fraEinheiten2", "fraProfilfaktor", "fraSensortyp"}) {
    Find<QGroupBox>(name);
  }
  for (const char* name : {"cmdBerechnen", "cmdPurgeAll", "cmdExit"}) Find<QPushButton>(name);
  Find<QScrollBar>("hscrollStellen");
  Find("Image2");
  for (int line = 1; line <= 27; ++line) Find(QString("Line%1").arg(line));
}

TEST_F(WindowTest, PlacesControlsAtTheirPixelsAndKeepsThemOnResize) {
  const std::vector<std::pair<QString, QRect>> places{
      {"lblvbp", {176, 8, 209, 25}},
      {"txtvbp", {176, 24, 201, 19}},
      {"txtNormtemperatur", {176, 512, 201, 19}},
      {"fraSensortyp", {408, 320, 209, 97}},
      {"optPW30", {152, 24, 49, 17}},
      {"optHD20", {56, 72, 49, 17}},
      {"txtStellen", {525, 434, 18, 19}},
      {"hscrollStellen", {408, 456, 209, 17}},
      {"cmdExit", {552, 496, 65, 33}},
      {"Image2", {392, 8, 225, 42}},
      {"Text1", {493, 64, 145, 25}},
      {"Line1", {176, 256, 201, 2}},
      {"Line24", {648, 272, 1, 97}},
      {"Line4", {144, 32, 33, 1}},
      {"lblMassenstromEingabe", {69, 554, 104, 17}},
      {"txtMassenstrom", {176, 552, 201, 19}},
  };
  for (const QSize size : {window->size(), QSize(1200, 900), QSize(400, 300)}) {
    window->resize(size);
    for (const auto& [name, place] : places) {
      EXPECT_EQ(Find(name)->geometry(), place) << name.toStdString();
    }
  }
}

// The geometry the window asks the desktop for when it is restored from maximised: the client
// area and the mass flow's row under it, with the menu bar above and the status line below.
TEST_F(WindowTest, RestoredShowsItsClientAreaCentred) {
  const QRect normal = window->normalGeometry();
  EXPECT_EQ(Find("formArea")->size(), QSize(707, 575));
  EXPECT_EQ(normal.size(),
            QSize(707, 575 + window->Menus()->sizeHint().height() + Find("statusLine")->height()));
  const QPoint offset = normal.center() - window->screen()->availableGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(WindowTest, ShowsItsColours) {
  const QColor base = QApplication::palette().color(QPalette::Base);
  EXPECT_EQ(ShownColour("txtvbp"), kWhite);
  EXPECT_EQ(ShownColour("txtvnp"), kInactiveTitleBar);
  EXPECT_EQ(ShownColour("txtProfilfaktor"), kDarkGrey);
  EXPECT_EQ(ShownColour("txtvbm"), base);
  EXPECT_EQ(ShownColour("txtNormdruck"), base);
  EXPECT_EQ(ShownColour("txtMassenstrom"), base);
  EXPECT_EQ(ShownColour("Text1"), kWindowColour);
  EXPECT_EQ(Find("formArea")->grab().toImage().pixelColor(10, 10), kWindowColour);
}

// Each caption reads in full on one line at its place: a label above a box has the 16 pixels
// that the box leaves free.
TEST_F(WindowTest, EveryCaptionFitsAtItsPlace) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QFontMetrics metrics = label->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
    EXPECT_LE(metrics.ascent() + metrics.descent(), 16) << label->text().toStdString();
  }
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect contents =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    EXPECT_LE(contents.left() + option->fontMetrics().horizontalAdvance(option->text()),
              option->width())
        << option->text().toStdString();
  }
  for (QPushButton* command : window->findChildren<QPushButton*>()) {
    EXPECT_LT(command->fontMetrics().horizontalAdvance(command->text().remove('&')),
              command->width());
  }
  for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width());
  }
}

// The controls show the window's font; message boxes keep the application's.
TEST_F(WindowTest, ShowsItsFontAndLeavesTheApplicationsAlone) {
  for (const char* name : {"lblvbp", "txtvbp", "optPW25", "cmdBerechnen", "Text1"}) {
    EXPECT_EQ(QFontInfo(Find(name)->font()).family(), "Liberation Sans") << name;
  }
  EXPECT_EQ(Find("lblvbp")->font().pixelSize(), 11);
  EXPECT_EQ(Find("Text1")->font().pixelSize(), 13);
  const QFont before = QApplication::font();
  Open(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(QApplication::font(), before);
  EXPECT_NE(QApplication::font(), window->font());
}

// The number of pixels in which two pictures differ by more than antialiasing would.
int StrongDifferences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48 ||
          std::abs(p.blue() - q.blue()) > 48) {
        ++count;
      }
    }
  }
  return count;
}

// The stored pictures of the wordmark are what Wordmark::Draw draws with the window's font;
// after a change of the drawing, wordmark_picture makes them anew.
TEST_F(WindowTest, WordmarkPicturesMatchItsDrawing) {
  for (const int ratio : {1, 2}) {
    const QImage picture = Wordmark::Picture(ratio);
    ASSERT_FALSE(picture.isNull()) << ratio;
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    QImage drawn(Wordmark::kSize * ratio, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    QPainter painter(&drawn);
    painter.setFont(window->font());
    Wordmark::Draw(painter, Wordmark::kSize);
    painter.end();
    EXPECT_LE(StrongDifferences(picture.convertToFormat(QImage::Format_RGB32), drawn),
              drawn.width() * drawn.height() / 200)
        << "ratio " << ratio;
  }
  EXPECT_TRUE(Wordmark::Picture(1.5).isNull());

  // The picture for scale factor 1 is built in as pixels: those of its PNG file.
  QImageReader png(RIVANTIX_TEST_WORDMARK_PNG);
  EXPECT_EQ(Wordmark::Picture(1), png.read());

  auto* wordmark = Find("Image2");
  EXPECT_EQ(wordmark->size(), Wordmark::kSize);
  EXPECT_EQ(StrongDifferences(wordmark->grab().toImage().convertToFormat(QImage::Format_RGB32),
                              Wordmark::Picture(1).convertToFormat(QImage::Format_RGB32)),
            0);
}

TEST_F(WindowTest, TellsScreenReadersNamesAndToolTips) {
  const QString flowToolTip =
      "Bitte Strömungsgröße sowie Rohrinnendurchmesser eingeben. Profilfaktor eingegeben oder "
      "'Berechnung' drücken und Sensor wählen. Dann 'Rechnen' drücken!";
  struct Case {
    QString control;
    QString name;
    QString description;
  };
  const std::vector<Case> cases{
      {"txtvbp", "punktuelle Betriebsgeschwindigkeit [m/s]", flowToolTip},
      {"txtBetriebstemperatur", "Betriebstemperatur [°C]",
       "Eingabe der 4 Druck- und Temperaturwerte ist nur  für die Umrechnung zwischen Betriebs- "
       "und Normströmungsgrößen erforderlich!"},
      {"optHD20", "HD20", "Thermischer Strömungssensor HD mit Durchmesser 20 mm"},
      {"optEinheitlmin1", "[l/min]", "Zum Einheitenumrechnen bitte zunächst Zahlenwert eingeben!"},
      {"cmdPurgeAll", "Löschen",
       "Löscht alle Einträge, außer sinnvolle Normtemperatur- und Normdruckwerte! Gewählter "
       "Sensortyp bleibt erhalten!"},
      {"cmdBerechnen", "Rechnen", flowToolTip},
      {"txtMassenstrom", "Massenstrom [kg/h]",
       "Massenstrom eingeben: Mit der Dichte im Betriebszustand (Gas, Gaszustand, die 4 Druck- "
       "und Temperaturwerte) wird daraus der Betriebsvolumenstrom. Dann 'Rechnen' drücken!"},
  };
  for (const Case& c : cases) {
    QWidget* control = Find(c.control);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), c.name) << c.control.toStdString();
    EXPECT_EQ(accessible->text(QAccessible::Description), c.description) << c.control.toStdString();
    EXPECT_EQ(control->toolTip(), c.description) << c.control.toStdString();
  }
}

TEST_F(WindowTest, ClosingByTheTitleBarEndsWithoutAQuestion) {
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
  EXPECT_TRUE(watchdog.Seen().empty());
}

}  // namespace
}  // namespace rivantix::test
