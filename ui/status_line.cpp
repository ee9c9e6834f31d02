#include "status_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace rivantix {
namespace {

constexpr int kIconPixels = 16;
constexpr int kHeight = 22;

const QColor kPlainBack(190, 196, 197);  // the window's own colour
const QColor kPlainText(0, 0, 0);
const QColor kWarningBack(255, 236, 179);
const QColor kWarningText(128, 0, 0);

void Colour(QWidget& widget, const QColor& back, const QColor& text) {
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, back);
    palette.setColor(group, QPalette::WindowText, text);
  }
  widget.setPalette(palette);
}

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), icon_(new QLabel(this)), text_(new QLabel(this)) {
  setObjectName("statusLine");
  setAutoFillBackground(true);
  setFixedHeight(kHeight);
  icon_->setObjectName("imgReynoldsWarnung");
  icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconPixels));
  icon_->setAccessibleName("Warnung");
  icon_->hide();
  text_->setObjectName("lblReynolds");
  text_->setTextFormat(Qt::PlainText);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->addWidget(icon_);
  layout->addWidget(text_, 1);
  Colour(*this, kPlainBack, kPlainText);
}

void StatusLine::Show(const ReynoldsLine& line) {
  const QString text = QString::fromStdString(line.text);
  text_->setText(text);
  text_->setAccessibleName(text);
  warning_ = line.warning;
  icon_->setVisible(warning_);
  if (warning_) {
    Colour(*this, kWarningBack, kWarningText);
  } else {
    Colour(*this, kPlainBack, kPlainText);
  }
}

QString StatusLine::Text() const {
  return text_->text();
}

}  // namespace rivantix
