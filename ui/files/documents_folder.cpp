#include "ui/files/documents_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace rivantix {

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace rivantix
