// Readable under any colour scheme: every text of the window contrasts with its background, also
// under a dark scheme, enabled and disabled.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tests/ui/support/window_fixture.h"
#include "ui/widgets/readable_colours.h"

namespace rivantix::test {
namespace {

TEST(ContrastRatio, FollowsTheWcagFormula) {
  struct Case {
    QColor first;
    QColor second;
    double ratio;
  };
  for (const Case& test :
       {Case{Qt::black, Qt::white, 21.0}, Case{Qt::white, Qt::black, 21.0},
        Case{QColor(128, 128, 128), Qt::black, 5.32}, Case{QColor(128, 128, 128), Qt::white, 3.95},
        Case{QColor(0, 0, 255), Qt::white, 8.59}, Case{Qt::red, Qt::red, 1.0}}) {
    EXPECT_NEAR(ContrastRatio(test.first, test.second), test.ratio, 0.01)
        << test.first.name().toStdString() << " " << test.second.name().toStdString();
  }
}

// Every 8-bit grey, within a few units of the last digit of the sRGB formula with std::pow.
TEST(RelativeLuminance, FollowsTheSrgbFormulaAtEveryEightBitLevel) {
  for (int level = 0; level <= 255; ++level) {
    const QColor grey(level, level, level);
    const double c = grey.redF();
    const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    EXPECT_NEAR(RelativeLuminance(grey), 0.2126 * linear + 0.7152 * linear + 0.0722 * linear,
                4e-16 + 1e-15 * linear)
        << level;
  }
}

TEST(ReadableText, KeepsAReadablePreferenceAndOtherwiseTakesBlackOrWhite) {
  const QColor grey64(64, 64, 64);
  EXPECT_EQ(ReadableText(Qt::white, grey64), grey64);
  EXPECT_EQ(ReadableText(QColor(128, 128, 128), grey64), QColor(Qt::black));
  EXPECT_EQ(ReadableText(QColor(128, 128, 128), Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableText(Qt::white, Qt::white), QColor(Qt::black));
  EXPECT_EQ(ReadableText(QColor(35, 35, 35), QColor(127, 127, 127)), QColor(Qt::white));
}

// A dark colour scheme as a desktop gives it, with a disabled text too dim to read on its base.
QPalette DarkPalette() {
  QPalette palette;
  const QColor dark(53, 53, 53);
  const QColor dim(127, 127, 127);
  palette.setColor(QPalette::Window, dark);
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, QColor(35, 35, 35));
  palette.setColor(QPalette::AlternateBase, dark);
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Button, dark);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, dark);
  palette.setColor(QPalette::ToolTipText, Qt::white);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, dim);
  }
  return palette;
}

class DarkSchemeTest : public WindowTest {
 protected:
  void SetUp() override {
    schemeBefore_ = QApplication::palette();
    QApplication::setStyle("Fusion");
    QApplication::setPalette(DarkPalette());
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setPalette(schemeBefore_);
  }

  // The least contrast of every control with a text, over the three colour groups, from the
  // colours it paints its text and its background with.
  std::map<QString, double> LeastContrasts() const {
    std::map<QString, double> least;
    QList<QWidget*> controls;
    for (auto* box : window->findChildren<QLineEdit*>()) controls << box;
    for (auto* label : window->findChildren<QLabel*>()) controls << label;
    for (auto* option : window->findChildren<QRadioButton*>()) controls << option;
    for (auto* frame : window->findChildren<QGroupBox*>()) controls << frame;
    for (QWidget* control : controls) {
      const QPalette& palette = control->palette();
      // Labels, options and frames are not filled; the window shows through them.
      const bool filled = control->autoFillBackground() || qobject_cast<QLineEdit*>(control);
      const QWidget& background = filled ? *control : *window;
      double ratio = 21;
      for (QPalette::ColorGroup group :
           {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        ratio = std::min(
            ratio, ContrastRatio(palette.color(group, control->foregroundRole()),
                                 background.palette().color(group, background.backgroundRole())));
      }
      least[control->objectName()] = ratio;
    }
    return least;
  }

  // The greatest contrast of a pixel with the commonest colour inside a control, a text box's
  // frame left out: what the eye sees of its text.
  double ShownContrast(const QString& name) const {
    QWidget* control = Find(name);
    const QRect inside = qobject_cast<QLineEdit*>(control) ? control->rect().adjusted(3, 3, -3, -3)
                                                           : control->rect();
    const QImage whole = window->grab().toImage();
    const double scale = whole.devicePixelRatio();
    const QRectF shown = QRectF(inside.translated(control->mapTo(window.get(), QPoint())));
    const QImage image = whole.copy(QRectF(shown.topLeft() * scale, shown.size() * scale).toRect());
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    const QColor back =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    double greatest = 1;
    for (const auto& [pixel, count] : counts) {
      greatest = std::max(greatest, ContrastRatio(back, pixel));
    }
    return greatest;
  }

 private:
  QPalette schemeBefore_;
};

// A region of the window as it shows on the screen.
QImage Shown(QWidget& window, const QWidget& control, const QRect& region) {
  const QImage whole = window.grab().toImage();
  const double scale = whole.devicePixelRatio();
  const QRectF shown = QRectF(region.translated(control.mapTo(&window, QPoint())));
  return whole.copy(QRectF(shown.topLeft() * scale, shown.size() * scale).toRect());
}

// The greatest contrast of any pixel of an image with a colour.
double GreatestContrast(const QImage& image, const QColor& colour) {
  double greatest = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      greatest = std::max(greatest, ContrastRatio(image.pixelColor(x, y), colour));
    }
  }
  return greatest;
}

// Graphics that tell a state keep 3:1 against what lies beside them (WCAG 2.1, non-text contrast):
// the ring of an option's circle against the frame, the dot of a selected option against the
// inside of an unselected one, and a command's focus frame against the same pixels unfocused.
void ExpectNonTextContrast(QWidget& window) {
  constexpr double kLeast = 3;
  for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
    if (!option->isVisible()) continue;
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const QImage circle = Shown(window, *option, indicator);
    EXPECT_GE(GreatestContrast(circle, QColor(190, 196, 197)), kLeast)
        << option->objectName().toStdString();
  }
  auto centre = [&window](const char* name) {
    auto* option = window.findChild<QRadioButton*>(name);
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const QImage image = Shown(window, *option, QRect(indicator.center(), QSize(1, 1)));
    return image.pixelColor(0, 0);
  };
  EXPECT_GE(ContrastRatio(centre("optEinheitm3h1"), centre("optEinheitlmin1")), kLeast)
      << "a selected option's dot against an unselected option's inside";

  auto* command = window.findChild<QPushButton*>("cmdPurgeAll");
  command->setFocus(Qt::TabFocusReason);
  const QImage focused = Shown(window, *command, command->rect().adjusted(-2, -2, 2, 2));
  command->clearFocus();
  const QImage unfocused = Shown(window, *command, command->rect().adjusted(-2, -2, 2, 2));
  int strong = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= kLeast) ++strong;
    }
  }
  EXPECT_GE(strong, focused.width() + focused.height())
      << "pixels of the focus frame with 3:1 against the same pixels unfocused";
}

TEST_F(DarkSchemeTest, OptionCirclesAndTheCommandsFocusStandOut) {
  ExpectNonTextContrast(*window);
}

TEST_F(WindowTest, OptionCirclesAndTheCommandsFocusStandOut) {
  ExpectNonTextContrast(*window);
}

TEST_F(DarkSchemeTest, EveryTextReadsOnItsBackgroundInEveryState) {
  const std::vector<std::pair<const char*, std::function<void()>>> states{
      {"at start", [] {}},
      {"entry mode", [this] { Click(Option("optPfEingabe")); }},
      {"calculation mode again", [this] { Click(Option("optPfBerechnen")); }},
      {"thermal sensor", [this] { Click(Option("optHD10")); }},
  };
  for (const auto& [state, enter] : states) {
    enter();
    const std::map<QString, double> least = LeastContrasts();
    EXPECT_GE(least.size(), 45u);
    for (const auto& [name, ratio] : least) {
      EXPECT_GE(ratio, kReadableContrast) << name.toStdString() << " " << state;
    }
  }
}

TEST_F(DarkSchemeTest, TypedAndFixedTextsShowReadably) {
  Type("txtvbp", "5");
  Box("txtvbm")->setText("5");       // typing would empty txtvbp
  Find("cmdBerechnen")->setFocus();  // no text cursor in the boxes
  for (const char* name : {"txtvbp", "txtvbm", "txtProfilfaktor", "txtvnp", "txtStellen", "Text1",
                           "lblvbp", "optPW25", "lblStellen1"}) {
    if (QLatin1String(name) == QLatin1String("txtProfilfaktor")) Type(name, "0,9");
    if (QLatin1String(name) == QLatin1String("txtvnp")) Box(name)->setText("7");
    EXPECT_GE(ShownContrast(name), kReadableContrast) << name;
  }
}

}  // namespace
}  // namespace rivantix::test
