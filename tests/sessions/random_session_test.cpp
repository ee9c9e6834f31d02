// Long random sessions: a seeded generator plays thousands of user events on the real window
// (typing numbers, blanks and garbage into enabled fields, pasting texts with line breaks and tabs,
// clicks, Tab, option changes, unit switches, digits, clear, calculate, saving the point, exit
// answered No), every message box answered at once. After
// every event the window must be consistent: one option selected per group, the point-velocity
// interlock in the state that the mode and the sensor give, the sensor frame visible exactly in
// calculation mode, and the digits display showing the scroll bar's value. Some events leave more
// to check: after a click into a flow field, or typing that changed its text, the other five are
// empty; after "Löschen" exactly the clear rules' fields are empty and nothing else changed. After
// a run the leading field (the flow field the user entered last while it holds a text, else the
// first one that holds a text) keeps its text, or shows its number as the program writes numbers;
// every other flow field is empty or a number text with at most the chosen digits; and a run with
// nothing changed since the last one changes no field. Runs come mostly from a click or Return,
// now and then from Alt+R; now and then the same run twice. A paste leaves one line in the field;
// a point saved through "Speichern unter…" reads back from its file as the window shows it.
//
// A failing session prints its seed. Replay it with
//   RIVANTIX_SESSION_SEED=<seed> sessions_test --gtest_filter='*/0'
// RIVANTIX_SESSION_EVENTS sets the number of events of each session; RIVANTIX_SESSION_TRACE=1
// prints every event.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "core/point/point_file.h"
#include "ui/files/point_file_commands.h"
#include "ui/form/form_area.h"
#include "ui/form/form_design.h"
#include "ui/widgets/text_box.h"
#include "ui/window/frm_rivantix.h"

namespace rivantix::test {
namespace {

constexpr int kSessions = 8;
constexpr int kEventsPerSession = 4000;
constexpr std::uint64_t kFirstSeed = 20240501;

const QColor kWhite(255, 255, 255);

// The six flow fields and the mass flow, in the order in which the run looks for the leading one.
const char* const kFlowFields[] = {"txtvbp", "txtvbm", "txtVb",         "txtvnp",
                                   "txtvnm", "txtVn",  "txtMassenstrom"};

const char* const kOptionGroups[][7] = {
    {"optEinheitm3h1", "optEinheitlmin1"},
    {"optEinheitm3h2", "optEinheitlmin2"},
    {"optPfBerechnen", "optPfEingabe"},
    {"optPW16", "optPW18", "optPW25", "optPW30", "optWX", "optHD10", "optHD20"},
};

bool IsFlowField(const char* name) {
  return std::find_if(std::begin(kFlowFields), std::end(kFlowFields), [name](const char* flow) {
           return std::string(flow) == name;
         }) != std::end(kFlowFields);
}

// The significant digits of a number text as the program writes it (optional sign, digits, the
// decimal separator and digits, an exponent "E+nn" or "E-nn"), or -1 for any other text.
int SignificantDigits(const QString& text, QChar separator) {
  const QRegularExpression form(QStringLiteral("^-?(\\d+)(?:%1(\\d+))?(?:E[+-]\\d+)?$")
                                    .arg(QRegularExpression::escape(QString(separator))));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return -1;
  QString digits = match.captured(1) + match.captured(2);
  while (digits.startsWith('0')) digits.remove(0, 1);
  while (digits.endsWith('0')) digits.chop(1);
  return static_cast<int>(digits.size());
}

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const qulonglong number = value.toULongLong(&ok);
  return ok ? number : fallback;
}

// Answers every message box as soon as it shows: the exit question with No, the question about
// unsaved changes with Abbrechen, a notice with its only button. Counts what it answered; any other
// modal window is a failure.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() { qApp->installEventFilter(this); }
  ~BoxAnswerer() override { qApp->removeEventFilter(this); }

  int notices = 0;
  int questions = 0;
  std::vector<std::string> unexpected;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() || !widget->isModal()) return false;
    QPointer<QWidget> shown(widget);
    QTimer::singleShot(0, this, [this, shown] {
      if (shown != nullptr && shown->isVisible()) Answer(*shown);
    });
    return false;
  }

 private:
  void Answer(QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (box == nullptr) {
      unexpected.push_back("a modal window that is no message box: " +
                           window.objectName().toStdString());
      window.close();
      return;
    }
    if (QAbstractButton* no = box->button(QMessageBox::No)) {
      ++questions;
      QTest::mouseClick(no, Qt::LeftButton);
    } else if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) {
      ++questions;
      QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (box->buttons().size() == 1) {
      ++notices;
      QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    } else {
      unexpected.push_back("a message box with other buttons: " + box->text().toStdString());
      box->done(QDialog::Rejected);
    }
  }
};

class RandomSession : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    seed_ = EnvironmentNumber("RIVANTIX_SESSION_SEED", kFirstSeed + GetParam());
    random_.seed(seed_);
    QLocale::setDefault(random_() % 4 == 0 ? QLocale::c() : QLocale(QLocale::German));
    window_ = std::make_unique<FrmRivantix>();
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // A click into a flow field, or an edit of its text, makes it the field the user entered.
    for (const char* name : kFlowFields) {
      auto* box = Find<TextBox>(name);
      QObject::connect(box, &TextBox::clicked, [this, name] { entered_ = name; });
      QObject::connect(box, &TextBox::textEdited, [this, name] { entered_ = name; });
    }
  }

  void TearDown() override {
    window_.reset();
    QLocale::setDefault(QLocale::c());
  }

  template <class Widget = QWidget>
  Widget* Find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) ADD_FAILURE() << "no control " << name;
    return widget;
  }

  int Uniform(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
  bool Chance(int percent) { return Uniform(100) < percent; }
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[static_cast<std::size_t>(Uniform(static_cast<int>(std::size(items))))];
  }

  static bool Usable(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
  }

  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  // A number as a user types it: either separator, a sign, an exponent now and then.
  QString NumberText() {
    const int digits = 1 + Uniform(9);
    QString text;
    if (Chance(15)) text += '-';
    for (int i = 0; i < digits; ++i) text += QChar('0' + Uniform(10));
    if (Chance(60)) {
      text += Chance(80) ? QChar(QLocale().decimalPoint().front()) : QChar(Chance(50) ? ',' : '.');
      for (int i = Uniform(6); i > 0; --i) text += QChar('0' + Uniform(10));
    }
    if (Chance(10)) text += QStringLiteral("E%1%2").arg(Chance(50) ? "-" : "").arg(Uniform(400));
    return text;
  }

  // Key by key, as the keyboard sends it; characters beyond ASCII come as their text only.
  static void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(widget, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  QString GarbageText() {
    static const QString kCharacters = QStringLiteral("0123456789,.,.-+eE abcxyz%&äöü€\\\"'/*");
    QString text;
    for (int i = 1 + Uniform(12); i > 0; --i) text += kCharacters[Uniform(kCharacters.size())];
    return text;
  }

  // Plays one event and says what it was.
  std::string PlayEvent() {
    if (lastWasRun_ && Chance(30)) return Calculate();  // the same run again
    lastWasRun_ = false;
    const int kind = Uniform(100);
    if (kind < 27) return TypeIntoField();
    if (kind < 30) return PasteIntoField();
    if (kind < 45) return ClickField();
    if (kind < 60) return ClickOption();
    if (kind < 66) return PressTab();
    if (kind < 74) return ChangeDigits();
    if (kind < 88) return Calculate();
    if (kind < 94) return ClearAll();
    if (kind < 96) return Command("cmdExit");
    if (kind < 98) return EmptyField();
    return SaveAndReadBack();
  }

  std::string TypeIntoField() {
    const char* name = FieldName(Pick(design::kTextBoxes).field);
    QLineEdit* box = Find<QLineEdit>(name);
    if (!Usable(box)) return std::string("skip typing into disabled ") + name;
    QString text;
    const int what = Uniform(10);
    if (what < 6) {
      text = NumberText();
    } else if (what < 7) {
      text = QString(1 + Uniform(3), ' ');
    } else {
      text = GarbageText();
    }
    const QString before = box->text();
    if (Chance(70)) {
      box->selectAll();
      box->del();
    }
    TypeKeys(box, text);
    if (IsFlowField(name) && box->text() != before) ExpectOtherFlowFieldsEmpty(name);
    return std::string("type \"") + text.toStdString() + "\" into " + name;
  }

  // What a spreadsheet cell or another program puts on the clipboard: a number with a line break
  // or blanks around it, or a text with line breaks and tabs inside.
  QString ClipboardText() {
    static const QString kWhiteSpace = QStringLiteral(" \t\r\n");
    const auto blanks = [this] {
      QString text;
      for (int i = Uniform(3); i > 0; --i) text += kWhiteSpace[Uniform(kWhiteSpace.size())];
      return text;
    };
    if (Chance(60)) return blanks() + NumberText() + blanks();
    QString text = GarbageText();
    for (int i = 1 + Uniform(3); i > 0; --i) {
      text.insert(Uniform(static_cast<int>(text.size()) + 1), kWhiteSpace[1 + Uniform(3)]);
    }
    return text;
  }

  // Ctrl+V, mostly over the whole text: the field holds one line, whatever the clipboard held.
  std::string PasteIntoField() {
    const char* name = FieldName(Pick(design::kTextBoxes).field);
    QLineEdit* box = Find<QLineEdit>(name);
    if (!Usable(box)) return std::string("skip pasting into disabled ") + name;
    const QString text = ClipboardText();
    QApplication::clipboard()->setText(text);
    const QString before = box->text();
    box->setFocus(Qt::MouseFocusReason);
    if (Chance(70)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    for (const QChar c : box->text()) {
      if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
        duringEvent_ += std::string(name) + " holds a control character after a paste; ";
        break;
      }
    }
    if (IsFlowField(name) && box->text() != before) ExpectOtherFlowFieldsEmpty(name);
    QString shown = text;
    shown.replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return "paste \"" + shown.toStdString() + "\" into " + name;
  }

  // "Speichern unter…" into a file of the session's own, read back as "Öffnen…" reads it: the file
  // opens, with every field, option and the digits as the window shows them.
  std::string SaveAndReadBack() {
    const QString path = files_.filePath("session.rivantix");
    window_->Files()->askSavePath = [path](const QString&) { return path; };
    if (!window_->Files()->SaveAs()) {
      duringEvent_ += "the point could not be saved; ";
      return "save";
    }
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const PointFileReading reading = ReadPointFile(content.toStdString());
    if (!reading.point) {
      duringEvent_ += "the point saved does not open: " + reading.fault + "; ";
      return "save";
    }
    const FormSnapshot shown = FormSnapshot::Of(*Find<FormArea>("formArea"));
    if (!reading.point->form.SameAs(shown)) {
      duringEvent_ += "the point saved reads back otherwise than the window shows it: ";
      for (Field field : kPointFields) {
        if (reading.point->form.Text(field) != shown.Text(field)) {
          duringEvent_ += std::string(FieldName(field)) + " shows \"" + shown.Text(field) +
                          "\", its file \"" + reading.point->form.Text(field) + "\" ";
        }
      }
      duringEvent_ += "; ";
    }
    return "save and read back";
  }

  std::string EmptyField() {
    const char* name = FieldName(Pick(design::kTextBoxes).field);
    QLineEdit* box = Find<QLineEdit>(name);
    if (!Usable(box)) return std::string("skip emptying disabled ") + name;
    const QString before = box->text();
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    if (IsFlowField(name) && box->text() != before) ExpectOtherFlowFieldsEmpty(name);
    return std::string("empty ") + name;
  }

  std::string ClickField() {
    const char* name = FieldName(Pick(design::kTextBoxes).field);
    QWidget* box = Find(name);
    if (!Usable(box)) return std::string("skip clicking disabled ") + name;
    Click(box);
    if (IsFlowField(name)) ExpectOtherFlowFieldsEmpty(name);
    return std::string("click ") + name;
  }

  // A click into a flow field, or a change of its text by the keyboard, empties the other six.
  void ExpectOtherFlowFieldsEmpty(const char* touched) {
    afterEvent_.push_back([this, touched] {
      std::string wrong;
      for (const char* name : kFlowFields) {
        const QString text = Find<QLineEdit>(name)->text();
        if (name != std::string(touched) && !text.isEmpty()) {
          wrong += std::string(name) + " holds \"" + text.toStdString() + "\" after " + touched +
                   " was touched; ";
        }
      }
      return wrong;
    });
  }

  std::string ClickOption() {
    const auto& group = kOptionGroups[Uniform(4)];
    int size = 0;
    while (size < 7 && group[size] != nullptr) ++size;
    const char* name = group[Uniform(size)];
    QWidget* option = Find(name);
    if (!Usable(option)) return std::string("skip clicking hidden ") + name;
    if (Chance(80)) {
      Click(option);
    } else {
      option->setFocus(Qt::TabFocusReason);
      QTest::keyClick(option, Chance(50) ? Qt::Key_Right : Qt::Key_Left);
      return std::string("arrow key on ") + name;
    }
    return std::string("click ") + name;
  }

  std::string PressTab() {
    QWidget* focus = QApplication::focusWidget();
    const bool back = Chance(25);
    QTest::keyClick(focus != nullptr ? focus : window_.get(), Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    focus = QApplication::focusWidget();
    return std::string(back ? "Shift+Tab to " : "Tab to ") +
           (focus != nullptr ? focus->objectName().toStdString() : "nothing");
  }

  std::string ChangeDigits() {
    auto* digits = Find<QScrollBar>("hscrollStellen");
    const int how = Uniform(3);
    if (how == 0) {
      QTest::keyClick(digits, Chance(50) ? Qt::Key_Right : Qt::Key_Left);
    } else if (how == 1) {
      // Dragging the thumb: the display follows every move while the slider is down.
      digits->setSliderDown(true);
      for (int move = 1 + Uniform(3); move > 0; --move) {
        digits->setValue(digits->minimum() + Uniform(digits->maximum() - digits->minimum() + 1));
        const QString shown = Find<QLineEdit>("txtStellen")->text();
        if (shown != QString::number(digits->value())) {
          duringEvent_ += "while dragging, txtStellen shows \"" + shown.toStdString() + "\" for " +
                          std::to_string(digits->value()) + "; ";
        }
      }
      digits->setSliderDown(false);
    } else {
      digits->triggerAction(Chance(50) ? QAbstractSlider::SliderPageStepAdd
                                       : QAbstractSlider::SliderPageStepSub);
    }
    return "digits to " + std::to_string(digits->value());
  }

  std::string Calculate() {
    lastWasRun_ = true;
    ExpectRunResults();
    const int how = Uniform(100);
    if (how < 3) {
      // The access key shows the command pressed for a moment and runs it when it comes up; the
      // event is over when the run is. The wait makes it slow, so it is rare.
      QTest::keyClick(window_.get(), Qt::Key_R, Qt::AltModifier);
      auto* command = Find<QPushButton>("cmdBerechnen");
      if (!QTest::qWaitFor([command] { return !command->isDown(); })) {
        duringEvent_ += "cmdBerechnen stays pressed after Alt+R; ";
      }
      return "Alt+R";
    }
    // Return runs the calculation at once, unless the focus is on a command: then it presses that.
    QWidget* focus = QApplication::focusWidget();
    if (how < 30 && focus != nullptr && qobject_cast<QPushButton*>(focus) == nullptr) {
      QTest::keyClick(focus, Qt::Key_Return);
      return "Return in " + focus->objectName().toStdString();
    }
    return Command("cmdBerechnen");
  }

  // The flow field the run leads with: the one the user entered last while it holds a text, else
  // the first one that holds a text; empty when all seven are empty.
  QString LeadingField() const {
    if (!entered_.isEmpty() && !Find<QLineEdit>(qPrintable(entered_))->text().isEmpty()) {
      return entered_;
    }
    for (const char* name : kFlowFields) {
      if (!Find<QLineEdit>(name)->text().isEmpty()) return name;
    }
    return {};
  }

  // Every text, option and the digits, as one text.
  QString WindowState() const {
    QStringList texts;
    for (const auto& box : design::kTextBoxes) {
      texts << Find<QLineEdit>(FieldName(box.field))->text();
    }
    return texts.join('\n') + '\n' + ControlStates();
  }

  // After the run the leading field keeps its text or shows its number as the program writes
  // numbers; every other flow field is empty or a number text with at most the chosen digits. A
  // run with nothing changed since the last one changes no field.
  void ExpectRunResults() {
    const QString leading = LeadingField();
    const QString leadingText =
        leading.isEmpty() ? QString() : Find<QLineEdit>(qPrintable(leading))->text();
    const QString before = WindowState();
    const bool repeated = before == stateAfterLastRun_ && entered_ == enteredAfterLastRun_;
    const int digits = Find<QScrollBar>("hscrollStellen")->value();
    afterEvent_.push_back([this, leading, leadingText, before, repeated, digits] {
      std::string wrong;
      const QChar separator = QLocale().decimalPoint().front();
      for (const char* name : kFlowFields) {
        const QString text = Find<QLineEdit>(name)->text();
        if (name == leading) {
          const auto number = NumberOrNone(leadingText.toStdString(), separator.toLatin1());
          const QString written =
              number ? QString::fromStdString(NumberToText(*number, separator.toLatin1()))
                     : QString();
          if (text != leadingText && text != written) {
            wrong += std::string("the leading field ") + name + " went from \"" +
                     leadingText.toStdString() + "\" to \"" + text.toStdString() + "\"; ";
          }
          continue;
        }
        const int shown = SignificantDigits(text, separator);
        if (!text.isEmpty() && (shown < 0 || shown > digits)) {
          wrong += std::string("after the run ") + name + " holds \"" + text.toStdString() +
                   "\" at " + std::to_string(digits) + " digits; ";
        }
      }
      const QString after = WindowState();
      if (repeated && after != before) {
        wrong += "the same run again changed the window from\n" + before.toStdString() + "\nto\n" +
                 after.toStdString() + "\n; ";
      }
      // The window leads the next run with the field this run led with.
      if (!leading.isEmpty()) entered_ = leading;
      stateAfterLastRun_ = after;
      enteredAfterLastRun_ = entered_;
      return wrong;
    });
  }

  // Empties every field but the standard pressure and temperature when together they are one of
  // the menu's reference states, and otherwise but a standard pressure of exactly "1,013" or
  // "1,014" (with the user's separator) and a standard temperature of exactly "0", "20" or "21";
  // nothing else changes.
  std::string ClearAll() {
    const QString separator = QLocale().decimalPoint();
    const auto local = [&separator](QString text) { return text.replace(',', separator); };
    QStringList kept;
    const QString pressure = Find<QLineEdit>("txtNormdruck")->text();
    const QString temperature = Find<QLineEdit>("txtNormtemperatur")->text();
    const QStringList referenceStates{"1,01325 0", "1,01325 15",      "1,01325 20",
                                      "1 20",      "1,01325 15,5556", "1,013 0"};
    const bool referenceState = std::ranges::any_of(referenceStates, [&](const QString& state) {
      return local(state) == pressure + " " + temperature;
    });
    if (referenceState) {
      kept << pressure << temperature;
    } else {
      kept << (pressure == local("1,013") || pressure == local("1,014") ? pressure : "");
      kept << (QStringList{"0", "20", "21"}.contains(temperature) ? temperature : "");
    }
    const QString controls = ControlStates();
    afterEvent_.push_back([this, kept, controls] {
      std::string wrong;
      for (const auto& box : design::kTextBoxes) {
        const std::string name = FieldName(box.field);
        const QString text = Find<QLineEdit>(FieldName(box.field))->text();
        QString expected;
        if (name == "txtNormdruck") expected = kept[0];
        if (name == "txtNormtemperatur") expected = kept[1];
        if (name == "txtStellen") continue;
        if (text != expected) {
          wrong += "after clearing " + name + " holds \"" + text.toStdString() + "\"; ";
        }
      }
      if (ControlStates() != controls) {
        wrong += "clearing changed the controls: " + controls.toStdString() + " became " +
                 ControlStates().toStdString() + "; ";
      }
      return wrong;
    });
    entered_.clear();
    return Command("cmdPurgeAll");
  }

  // The selected options, the enabled text boxes and the digits, as one text.
  QString ControlStates() const {
    QStringList states;
    for (const auto& group : kOptionGroups) {
      for (const char* name : group) {
        if (name != nullptr && Find<QRadioButton>(name)->isChecked()) states << name;
      }
    }
    for (const auto& box : design::kTextBoxes) {
      if (!Find<QLineEdit>(FieldName(box.field))->isEnabled())
        states << QString("disabled ") + FieldName(box.field);
    }
    states << QString::number(Find<QScrollBar>("hscrollStellen")->value());
    return states.join(' ');
  }

  std::string Command(const char* name) {
    Click(Find<QPushButton>(name));
    return std::string("click ") + name;
  }

  // Empty when the window is consistent, else what is wrong.
  std::string Inconsistency() const {
    std::ostringstream wrong;
    for (const auto& group : kOptionGroups) {
      int selected = 0;
      for (const char* name : group) {
        if (name != nullptr && Find<QRadioButton>(name)->isChecked()) ++selected;
      }
      if (selected != 1) wrong << "group of " << group[0] << " has " << selected << " selected; ";
    }

    const auto* vbp = Find<QLineEdit>("txtvbp");
    const auto* vnp = Find<QLineEdit>("txtvnp");
    const auto takesInput = [](const QLineEdit* box) {
      return box->isEnabled() && box->palette().color(QPalette::Active, QPalette::Base) == kWhite;
    };
    const auto locked = [](const QLineEdit* box) {
      return !box->isEnabled() && box->palette().color(QPalette::Active, QPalette::Base) != kWhite;
    };
    const bool operating = takesInput(vbp) && locked(vnp);
    const bool standard = locked(vbp) && takesInput(vnp);
    const bool both = takesInput(vbp) && takesInput(vnp);
    // Entry mode: both; calculation mode: the point velocity of the selected sensor's kind.
    const bool calculationMode = Find<QRadioButton>("optPfBerechnen")->isChecked();
    const bool thermal =
        Find<QRadioButton>("optHD10")->isChecked() || Find<QRadioButton>("optHD20")->isChecked();
    const bool expected = !calculationMode ? both : thermal ? standard : operating;
    if (!expected) {
      wrong << "point-velocity interlock: operating " << operating << ", standard " << standard
            << ", both " << both << " in calculation mode " << calculationMode
            << " with a thermal sensor " << thermal << "; ";
    }

    if (Find("fraSensortyp")->isVisible() != calculationMode) {
      wrong << "sensor frame visible " << Find("fraSensortyp")->isVisible()
            << " in calculation mode " << calculationMode << "; ";
    }
    for (const char* line : {"Line22", "Line23", "Line24"}) {
      const QWidget* widget = window_->findChild<QWidget*>(line);
      if (widget != nullptr && widget->isVisible() != calculationMode) {
        wrong << line << " visible " << widget->isVisible() << "; ";
      }
    }

    const QString shown = Find<QLineEdit>("txtStellen")->text();
    const int value = Find<QScrollBar>("hscrollStellen")->value();
    if (shown != QString::number(value)) {
      wrong << "txtStellen shows \"" << shown.toStdString() << "\" for " << value << "; ";
    }
    if (!window_->isVisible()) wrong << "the window closed; ";
    wrong << duringEvent_;
    return wrong.str();
  }

  // What went wrong in the middle of the current event.
  std::string duringEvent_;
  // What the current event leaves to check once it is over: each says what is wrong, or nothing.
  std::vector<std::function<std::string()>> afterEvent_;
  std::uint64_t seed_ = 0;
  std::mt19937_64 random_;
  std::unique_ptr<FrmRivantix> window_;
  // Where the session saves its point.
  QTemporaryDir files_;
  // The flow field the user entered last, as the window should remember it; empty for none.
  QString entered_;
  // The window as the last run left it, and the field entered then.
  QString stateAfterLastRun_;
  QString enteredAfterLastRun_;
  bool lastWasRun_ = false;
};

TEST_P(RandomSession, KeepsTheWindowConsistent) {
  BoxAnswerer answerer;
  const auto events = EnvironmentNumber("RIVANTIX_SESSION_EVENTS", kEventsPerSession);
  const bool trace = EnvironmentNumber("RIVANTIX_SESSION_TRACE", 0) != 0;
  std::deque<std::string> recent;
  for (std::uint64_t event = 1; event <= events; ++event) {
    duringEvent_.clear();
    afterEvent_.clear();
    recent.push_back(PlayEvent());
    if (trace)
      std::printf("%llu: %s\n", static_cast<unsigned long long>(event), recent.back().c_str());
    if (recent.size() > 12) recent.pop_front();
    QCoreApplication::processEvents();
    // A desktop gives the activation back to the window when a message box closes; the offscreen
    // platform does not, and without it the keyboard would reach nothing.
    for (int attempt = 0; attempt < 50 && QApplication::activeWindow() != window_.get();
         ++attempt) {
      window_->activateWindow();
      if (QTest::qWaitForWindowActive(window_.get(), 100)) break;
    }
    if (QApplication::activeWindow() != window_.get()) {
      QWidget* active = QApplication::activeWindow();
      duringEvent_ += "the window does not activate again, the active window is " +
                      (active != nullptr ? std::string(active->metaObject()->className()) + " " +
                                               active->objectName().toStdString()
                                         : std::string("none")) +
                      "; ";
    }

    std::string wrong = Inconsistency();
    for (const auto& check : afterEvent_) wrong += check();
    for (const std::string& text : answerer.unexpected) wrong += text + "; ";
    if (!wrong.empty()) {
      std::ostringstream history;
      for (const std::string& line : recent) history << "\n  " << line;
      FAIL() << "seed " << seed_ << ", event " << event << ": " << wrong
             << "\nlast events:" << history.str() << "\nreplay: RIVANTIX_SESSION_SEED=" << seed_
             << " sessions_test --gtest_filter='*/0'";
    }
  }
  std::printf("seed %llu: %llu events, %d notices, %d exit questions answered No\n",
              static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(events),
              answerer.notices, answerer.questions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, ::testing::Range(0, kSessions));

}  // namespace
}  // namespace rivantix::test
