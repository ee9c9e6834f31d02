#include "ui/record/output_module/record_output.h"

#include <QAbstractTextDocumentLayout>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include "core/version.h"

namespace rivantix {
namespace {

constexpr double kBodyPoints = 10;
constexpr double kSmallestBodyPoints = 6;
constexpr double kFooterPoints = 8;
constexpr double kMarginMillimetres = 20;
constexpr const char* kFooter = "Rivantix " RIVANTIX_VERSION " – Seite 1 von 1";

QFont RecordFont(double points) {
  QFont font("Liberation Sans");
  font.setPointSizeF(points);
  return font;
}

}  // namespace

bool PaintRecord(QPagedPaintDevice& device, const QString& html) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF page(0, 0, device.width(), device.height());
  const QFont footerFont(RecordFont(kFooterPoints), &device);
  const qreal footerHeight = 2 * QFontMetricsF(footerFont).height();

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&device);
  document.setPageSize(QSizeF(page.width(), page.height() - footerHeight));
  for (double points = kBodyPoints; points >= kSmallestBodyPoints; points -= 0.5) {
    document.setDefaultFont(RecordFont(points));
    document.setHtml(html);
    if (document.pageCount() == 1) break;
  }
  // Text without a colour of its own is black, not the screen scheme's text colour.
  QAbstractTextDocumentLayout::PaintContext paper;
  paper.palette.setColor(QPalette::Text, Qt::black);
  document.documentLayout()->draw(&painter, paper);

  painter.setFont(footerFont);
  painter.setPen(Qt::black);
  painter.drawText(page, Qt::AlignBottom | Qt::AlignHCenter, kFooter);
  return painter.end();
}

bool WriteRecordPdf(QIODevice& device, const QString& html) {
  QPdfWriter writer(&device);
  writer.setTitle("Rivantix – Berechnungsprotokoll");
  writer.setCreator("Rivantix " RIVANTIX_VERSION);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);
  return PaintRecord(writer, html);
}

}  // namespace rivantix
