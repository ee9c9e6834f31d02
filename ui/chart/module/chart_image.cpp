#include "ui/chart/module/chart_image.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgGenerator>
#include <QWidget>

namespace rivantix {
namespace {

bool SaveSvg(QWidget& widget, const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(widget.size());
  svg.setViewBox(widget.rect());
  svg.setTitle(widget.window()->windowTitle());
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  widget.render(&painter);
  return painter.end();
}

}  // namespace

bool SaveWidgetImage(QWidget& widget, const QString& path) {
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return SaveSvg(widget, path);
  return widget.grab().save(path, "PNG");
}

}  // namespace rivantix
