#pragma once

#include <QString>

namespace rivantix {

// A measuring point's name as the start of a file name offered to save under: the blanks around it
// gone, and each character that a folder or a desktop trips over (/ \ : * ? " < > | and the
// control characters) an underscore. Empty where nothing is left, or where it would start with a
// dot and so hide the file.
QString OfferedFileName(const QString& measuringPoint);

}  // namespace rivantix
