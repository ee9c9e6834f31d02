#include "app/console_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace rivantix {

bool GermanConsole() {
  return QLocale::system().language() == QLocale::German;
}

std::string ConsoleLine(const ConsoleText& text) {
  const std::string& said = GermanConsole() ? text.german : text.english;
  return (QCoreApplication::applicationName() + ": " + QString::fromStdString(said) + '\n')
      .toLocal8Bit()
      .toStdString();
}

}  // namespace rivantix
