#include "ui/files/offered_file_name.h"

namespace rivantix {

QString OfferedFileName(const QString& measuringPoint) {
  QString name = measuringPoint.trimmed();
  for (QChar& c : name) {
    if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control) c = u'_';
  }
  return name.startsWith(u'.') ? QString() : name;
}

}  // namespace rivantix
