#pragma once

#include <QString>
#include <functional>

class QFileDevice;
class QIODevice;

namespace rivantix {

// Why a file could not be written, in words for the user: "Kein Speicherplatz", "Keine
// Berechtigung", or the system's own text.
QString WriteFailure(const QFileDevice& file);

// Writes a file whole or not at all. `write` fills the new file and returns the reason where it
// could not (empty when it could); only when it did and every byte reached the disk does the new
// file take the place of the old one. Otherwise the old file stays as it was and nothing of the new
// one is left. Returns the reason of a failure, empty on success.
QString WriteWholeFile(const QString& path, const std::function<QString(QIODevice&)>& write);

}  // namespace rivantix
