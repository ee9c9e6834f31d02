#include "ui/chart/module/chart_image.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSize>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rivantix {
namespace {

constexpr int kMargin = 12;  // around the words, in the window's units

QFont TitleFont(const QFont& font) {
  QFont title = font;
  title.setBold(true);
  title.setPointSizeF(font.pointSizeF() * 1.4);
  return title;
}

// The picture's size in the window's units: at least the window's, and room for the chart and
// one line of words above and below it.
QSize PictureSize(const QWidget& chart, const ChartWords& words, QSize window) {
  const int title = QFontMetrics(TitleFont(words.font)).height();
  const int caption = QFontMetrics(words.font).height();
  return QSize(chart.width() + 2 * kMargin, title + chart.height() + caption + 4 * kMargin)
      .expandedTo(window);
}

void Paint(QPainter& painter, QWidget& chart, const ChartWords& words, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setPen(Qt::black);
  const int title = QFontMetrics(TitleFont(words.font)).height();
  const int caption = QFontMetrics(words.font).height();
  const int inside = size.width() - 2 * kMargin;
  painter.setFont(TitleFont(words.font));
  painter.drawText(QRect(kMargin, kMargin, inside, title), Qt::AlignLeft | Qt::AlignVCenter,
                   words.title);
  // The chart in the middle of the room between the two lines of words.
  const int room = size.height() - title - caption - 4 * kMargin;
  const QPoint at((size.width() - chart.width()) / 2,
                  title + 2 * kMargin + (room - chart.height()) / 2);
  chart.render(&painter, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.setFont(words.font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(kMargin, size.height() - kMargin - caption, inside, caption),
                   Qt::AlignLeft | Qt::AlignVCenter, words.caption);
}

bool WritePng(QWidget& chart, const ChartWords& words, QSize size, QIODevice& device) {
  const qreal scale = std::max<qreal>(2, chart.devicePixelRatioF());
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                     static_cast<int>(std::ceil(size.height() * scale))),
               QImage::Format_RGB32);
  if (image.isNull()) return false;
  image.setDevicePixelRatio(scale);
  QPainter painter;
  if (!painter.begin(&image)) return false;
  Paint(painter, chart, words, size);
  painter.end();
  // Encoded in memory first: Qt's PNG writer leaks its buffers when the device fails in the middle
  // of the picture, and a failing device tells so by its write.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
  return device.write(png) == png.size();
}

bool WriteSvg(QWidget& chart, const ChartWords& words, QSize size, QIODevice& device) {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(chart.logicalDpiX());  // the fonts' sizes as on the screen
  svg.setTitle(words.title);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  Paint(painter, chart, words, size);
  return painter.end();
}

}  // namespace

QPalette PaperPalette() {
  QPalette paper(Qt::black, Qt::white);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  paper.setColor(QPalette::Mid, QColor(160, 160, 160));
  paper.setColor(QPalette::Midlight, QColor(225, 225, 225));
  return paper;
}

bool WriteChartImage(QWidget& chart, const ChartWords& words, QSize window, QIODevice& device,
                     ChartImageFormat format) {
  const QSize size = PictureSize(chart, words, window);
  return format == ChartImageFormat::Svg ? WriteSvg(chart, words, size, device)
                                         : WritePng(chart, words, size, device);
}

}  // namespace rivantix
