#include "tests/ui/support/modal_watchdog.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>

namespace rivantix::test {
namespace {

constexpr int kPollMilliseconds = 20;

QString Plain(QString text) {
  return text.remove('&');
}

// The button that closes a box without consent: No or Cancel, else the only one.
QAbstractButton* Refusal(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) {
    const QMessageBox::ButtonRole role = box.buttonRole(button);
    if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole) return button;
  }
  return box.buttons().value(0);
}

void Close(QMessageBox& box) {
  if (QAbstractButton* button = Refusal(box)) QTest::mouseClick(button, Qt::LeftButton);
  if (box.isVisible()) box.done(QDialog::Rejected);
}

}  // namespace

ModalWatchdog::ModalWatchdog() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(kPollMilliseconds);
}

void ModalWatchdog::Expect(QMessageBox::StandardButton answer) {
  answers_.emplace_back(answer);
}

void ModalWatchdog::ExpectReturnKey() {
  answers_.emplace_back(std::nullopt);
}

QStringList ModalWatchdog::SeenTexts() const {
  QStringList texts;
  for (const SeenBox& box : seen_) {
    if (box.expected) texts << box.text;
  }
  return texts;
}

void ModalWatchdog::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr && allowed_.contains(modal->objectName())) return;
  if (box == nullptr) {
    ADD_FAILURE() << "Unexpected modal window " << modal->objectName().toStdString();
    modal->close();
    return;
  }

  SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, {}, !answers_.empty()};
  for (QAbstractButton* button : box->buttons()) seen.buttons << Plain(button->text());
  if (box->defaultButton() != nullptr) seen.defaultButton = Plain(box->defaultButton()->text());
  seen_.push_back(seen);

  if (answers_.empty()) {
    ADD_FAILURE() << "Unexpected message box: " << seen.text.toStdString();
    Close(*box);
    return;
  }
  const std::optional<QMessageBox::StandardButton> answer = answers_.front();
  answers_.pop_front();
  if (!answer) {
    QTest::keyClick(box, Qt::Key_Return);
  } else if (QAbstractButton* button = box->button(*answer)) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    ADD_FAILURE() << "The box has not the expected button: " << seen.text.toStdString();
    Close(*box);
  }
}

}  // namespace rivantix::test
