#include "ui/window/application_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>

namespace rivantix {
namespace {

// The dark grey of the toolkit's own picture; the menu bar's colour behind it is fixed and light.
const QColor kChevronColour(53, 54, 55);
// The toolkit's picture is 8 x 5, 16 x 10 and 32 x 20 pixels.
constexpr int kWidthParts = 8;
constexpr int kHeightParts = 5;

// Two chevrons side by side, pointing in the reading direction. They are drawn only when the
// button asks its icon for a picture, at the size it asks for: not while it stays hidden.
class ChevronIconEngine : public QIconEngine {
 public:
  explicit ChevronIconEngine(bool rightToLeft) : rightToLeft_(rightToLeft) {}

  QIconEngine* clone() const override { return new ChevronIconEngine(rightToLeft_); }
  QString key() const override { return QStringLiteral("rivantix-chevrons"); }

  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return {{kWidthParts, kHeightParts},
            {2 * kWidthParts, 2 * kHeightParts},
            {4 * kWidthParts, 4 * kHeightParts}};
  }

  // The largest size of the icon's proportions within `size`.
  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int width = std::min(size.width(), size.height() * kWidthParts / kHeightParts);
    return {width, width * kHeightParts / kWidthParts};
  }

  // A picture of the icon's proportions, as large as fits into `size`, as the toolkit's has.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(actualSize(size, mode, state));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Draw(painter, picture.size());
    painter.end();
    if (mode != QIcon::Disabled) return picture;
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
  }

 private:
  void Draw(QPainter& painter, const QSize& size) const {
    const qreal h = size.height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kChevronColour, 0.15 * h, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (rightToLeft_) {
      painter.translate(size.width(), 0);
      painter.scale(-1, 1);
    }
    for (const qreal left : {0.35 * h, 1.05 * h}) {
      const QPointF chevron[] = {{left, 0.05 * h}, {left + 0.4 * h, 0.5 * h}, {left, 0.95 * h}};
      painter.drawPolyline(chevron, 3);
    }
  }

  bool rightToLeft_;
};

}  // namespace

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    return QIcon(new ChevronIconEngine(rightToLeft));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace rivantix
