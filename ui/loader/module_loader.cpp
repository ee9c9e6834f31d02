#include "ui/loader/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>

namespace rivantix {

QStringList ModulePaths(const QString& fileName) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  return {programDir.filePath(fileName),
          QDir::cleanPath(programDir.filePath(QStringLiteral(RIVANTIX_MODULE_DIR_FROM_PROGRAM "/") +
                                              fileName))};
}

QObject* LoadModuleObject(const QString& path, const char* iid, QStringList& errors) {
  QPluginLoader loader(path);
  QObject* plugin = loader.instance();
  if (plugin == nullptr) {
    errors << ModuleErrorLine(path, loader.errorString());
    return nullptr;
  }
  // What qobject_cast asks of the plugin: whether it declares the interface with this id.
  if (plugin->qt_metacast(iid) == nullptr) {
    const QString offered = loader.metaData().value(QStringLiteral("IID")).toString();
    errors << ModuleErrorLine(
        path,
        QStringLiteral("Das Modul passt nicht zu diesem Programm (Schnittstelle %1 statt %2).")
            .arg(offered, QLatin1String(iid)));
    return nullptr;
  }
  return plugin;
}

QString ModuleErrorLine(const QString& path, const QString& reason) {
  return reason.contains(path) ? reason : path + QStringLiteral(": ") + reason;
}

}  // namespace rivantix
