#include "app/german_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <mutex>

#include "app/console_text.h"

namespace rivantix {
namespace {

// Qt's German translation, read at the first text asked of it.
class FirstUseTranslator : public QTranslator {
 public:
  FirstUseTranslator(QString path, QObject* parent) : QTranslator(parent), path_(std::move(path)) {}

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    std::call_once(read_, [this] {
      if (!translation_.load(path_)) {
        std::fputs(ConsoleLine({"Qts deutsche Übersetzung (qtbase_de.qm) ist nicht lesbar; "
                                "Schaltflächen bleiben englisch.",
                                "Qt's German translation (qtbase_de.qm) cannot be read; buttons "
                                "stay in English."})
                       .c_str(),
                   stderr);
      }
    });
    return translation_.translate(context, sourceText, disambiguation, n);
  }

 private:
  QString path_;
  mutable std::once_flag read_;
  mutable QTranslator translation_;
};

}  // namespace

bool InstallGermanTranslation(QCoreApplication& application) {
  const QString path =
      QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm");
  if (!QFile::exists(path)) return false;
  // German is written from left to right. Said here, it keeps Qt from asking the translation for
  // the writing direction as it is installed, which would read the file at start.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  return QCoreApplication::installTranslator(new FirstUseTranslator(path, &application));
}

}  // namespace rivantix
