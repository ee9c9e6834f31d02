#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace rivantix::test {

// A PDF's text as a PDF viewer would copy it, each run of white space made one blank.
QString PdfText(const QString& path);

// A word of a PDF page and where it lies, in points from the page's top left corner.
struct Word {
  QString text;
  QRectF box;
};
struct PdfPage {
  QSizeF size;
  std::vector<Word> words;
};

// The pages of a PDF with their words, as pdftotext finds them.
std::vector<PdfPage> PdfPages(const QString& path);
// The words of a page's line at `y`, left to right.
QString LineAt(const PdfPage& page, double y);
// A page's lines top to bottom, each of its words left to right.
QStringList Lines(const PdfPage& page);
// Whether a page holds a line of these words.
bool HasLine(const PdfPage& page, const QString& text);

}  // namespace rivantix::test
