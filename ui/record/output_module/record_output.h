#pragma once

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace rivantix {

// Lays the record's HTML out as vector text on one page of the device, A4 as the caller set it,
// black on white as paper is whatever the screen's colours, with a footer that names the program,
// its version and the page. The text shrinks until the page holds it. False when no painter could
// start on the device (a printer that cannot be reached, a PDF that cannot be begun).
bool PaintRecord(QPagedPaintDevice& device, const QString& html);

// Writes the record as a one-page A4 PDF to `device`, which the caller opened for writing; false
// when the PDF could not be begun. Whether every byte got there, the device tells.
bool WriteRecordPdf(QIODevice& device, const QString& html);

}  // namespace rivantix
