#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QtTest/QTest>
#include <memory>
#include <ostream>

#include "tests/ui/support/modal_watchdog.h"
#include "ui/window/frm_rivantix.h"
#include "ui/window/menu_bar.h"

// Texts in readable form in the messages of failed expectations.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(", ").toStdString() << '}';
}

namespace rivantix::test {

inline const QColor kWhite(255, 255, 255);
inline const QColor kDarkGrey(128, 128, 128);
inline const QColor kInactiveTitleBar(191, 205, 219);
inline const QColor kWindowColour(190, 196, 197);

// The window, shown and active, in a locale with a decimal comma unless a test says otherwise.
// Every message box it opens goes through the watchdog.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(QLocale(QLocale::German, QLocale::Germany)); }

  void TearDown() override {
    EXPECT_EQ(watchdog.Pending(), 0u) << "An announced message box did not open";
    window.reset();
    // What Qt deleted later goes now, as the event loop of a running program would see to it,
    // rather than stay behind when the test's process ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale::c());
  }

  // Opens a new window in the given locale.
  void Open(const QLocale& locale) {
    window.reset();
    QLocale::setDefault(locale);
    window = std::make_unique<FrmRivantix>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <class Widget = QWidget>
  Widget* Find(const QString& name) const {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "No control " << name.toStdString();
    return widget;
  }
  QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
  QRadioButton* Option(const QString& name) const { return Find<QRadioButton>(name); }
  QString Text(const QString& name) const { return Box(name)->text(); }

  // A left mouse click into the middle of a control.
  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // Types into a box, as with the keyboard; the focus stays where it is.
  void Type(const QString& name, const QString& text) const { QTest::keyClicks(Box(name), text); }
  static void PressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
  static QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }

  // The colour a text box shows near its right end, away from its text.
  QColor ShownColour(const QString& name) const {
    QLineEdit* box = Box(name);
    const QImage image = box->grab().toImage();
    return image.pixelColor(image.width() - 5 * image.width() / box->width(), image.height() / 2);
  }

  ModalWatchdog watchdog;
  std::unique_ptr<FrmRivantix> window;
};

}  // namespace rivantix::test
