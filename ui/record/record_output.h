#pragma once

#include <QString>

class QPagedPaintDevice;

namespace rivantix {

// Lays the record's HTML out as vector text on one page of the device, A4 as the caller set it,
// with a footer that names the program, its version and the page. The text shrinks until the
// page holds it.
void PaintRecord(QPagedPaintDevice& device, const QString& html);

// Writes the record as a one-page A4 PDF; false when the file cannot be written.
bool WriteRecordPdf(const QString& path, const QString& html);

// The default file name of a record written today: "Rivantix-Protokoll-<yyyy-MM-dd>.pdf".
QString DefaultRecordFileName();

}  // namespace rivantix
