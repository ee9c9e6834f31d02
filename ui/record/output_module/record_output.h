#pragma once

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace rivantix {

// Lays the record's HTML out as vector text on the device's pages, A4 as the caller set it, black
// on white as paper is whatever the screen's colours, with a footer on every page that names the
// program, its version, the page and the number of pages. The text shrinks until one page holds
// it; a record that even the smallest text does not fit on one page goes on over more pages in the
// body size, each after the first headed by the HTML's title. False when no painter could start
// on the device (a printer that cannot be reached, a PDF that cannot be begun) or a page could not
// be added.
bool PaintRecord(QPagedPaintDevice& device, const QString& html);

// Writes the record as an A4 PDF, titled as the HTML is, to `device`, which the caller opened for
// writing; false when the PDF could not be begun. Whether every byte got there, the device tells.
bool WriteRecordPdf(QIODevice& device, const QString& html);

}  // namespace rivantix
