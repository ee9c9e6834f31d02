#pragma once

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace rivantix {

// Lays the record's HTML out as vector text on one page of the device, A4 as the caller set it,
// with a footer that names the program, its version and the page. The text shrinks until the
// page holds it.
void PaintRecord(QPagedPaintDevice& device, const QString& html);

// Writes the record as a one-page A4 PDF to `device`, which the caller opened for writing; whether
// every byte got there, the device tells.
void WriteRecordPdf(QIODevice& device, const QString& html);

}  // namespace rivantix
