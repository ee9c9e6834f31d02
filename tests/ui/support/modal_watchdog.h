#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

namespace rivantix::test {

// What a message box showed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;  // their texts without the access key marks
  QString defaultButton;
  bool expected = false;
};

// Watches for modal boxes while it lives, so that no test can hang on one. It answers each box
// that a test announced and records what the box showed; any other modal box fails the test and
// is closed with its No, Cancel or only button. A dialog of the program's own that a test drives
// itself is left alone once the test allows it by its object name.
class ModalWatchdog {
 public:
  ModalWatchdog();

  // The next box is expected and answered with a click on this button.
  void Expect(QMessageBox::StandardButton answer);
  // The next box is expected and answered with the Return key, which presses its default button.
  void ExpectReturnKey();
  // Modal dialogs of this object name are the test's to drive and close.
  void AllowDialog(const QString& objectName) { allowed_ << objectName; }

  const std::vector<SeenBox>& Seen() const { return seen_; }
  // The texts of the expected boxes seen so far, in order.
  QStringList SeenTexts() const;
  // Announced boxes that have not shown up.
  std::size_t Pending() const { return answers_.size(); }

 private:
  void Poll();

  QTimer timer_;
  // An empty answer stands for the Return key.
  std::deque<std::optional<QMessageBox::StandardButton>> answers_;
  std::vector<SeenBox> seen_;
  QStringList allowed_;
};

}  // namespace rivantix::test
