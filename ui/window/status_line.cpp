#include "ui/window/status_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>

#include "ui/widgets/palette_colours.h"

namespace rivantix {
namespace {

constexpr int kIconPixels = 16;
constexpr int kHeight = 22;

const QColor kPlainText(0, 0, 0);
const QColor kWarningBack(255, 236, 179);
const QColor kWarningText(128, 0, 0);

void Colour(QWidget& widget, const QColor& back, const QColor& text) {
  QPalette palette = widget.palette();
  SetInAllGroups(palette, QPalette::Window, back);
  SetInAllGroups(palette, QPalette::WindowText, text);
  widget.setPalette(palette);
}

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent),
      icon_(new QLabel(this)),
      text_(new QLabel(this)),
      noteTime_(new QTimer(this)),
      file_(new QLabel(this)) {
  setObjectName("statusLine");
  setAutoFillBackground(true);
  setFixedHeight(kHeight);
  icon_->setObjectName("imgReynoldsWarnung");
  icon_->setAccessibleName("Warnung");
  icon_->hide();
  text_->setObjectName("lblReynolds");
  text_->setTextFormat(Qt::PlainText);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(icon_);
  layout->addWidget(text_, 1);
  file_->setObjectName("lblDatei");
  file_->setTextFormat(Qt::PlainText);
  layout->addWidget(file_);
  Colour(*this, kWindowColour, kPlainText);
  noteTime_->setSingleShot(true);
  noteTime_->setInterval(kNoteMilliseconds);
  connect(noteTime_, &QTimer::timeout, this, [this] { Display(line_); });
}

void StatusLine::ShowLine(const ReynoldsLine& line) {
  line_ = line;
  noteTime_->stop();
  Display(line);
}

void StatusLine::ShowNote(const QString& note) {
  Display({note.toStdString(), false});
  noteTime_->start();
}

void StatusLine::Display(const ReynoldsLine& line) {
  const QString text = QString::fromStdString(line.text);
  text_->setText(text);
  text_->setAccessibleName(text);
  // The icon is read at the first warning: reading it makes Qt look through its icon engine
  // plugins, which the start need not wait for.
  if (line.warning && icon_->pixmap().isNull()) {
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconPixels));
  }
  icon_->setVisible(line.warning);
  if (line.warning) {
    Colour(*this, kWarningBack, kWarningText);
  } else {
    Colour(*this, kWindowColour, kPlainText);
  }
}

void StatusLine::Clear() {
  ShowLine({"", false});
}

QString StatusLine::Text() const {
  return text_->text();
}

void StatusLine::ShowFileName(const QString& name) {
  file_->setText(name);
  file_->setAccessibleName(name.isEmpty() ? QString() : "Datei " + name);
}

QString StatusLine::FileName() const {
  return file_->text();
}

}  // namespace rivantix
