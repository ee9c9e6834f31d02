#include "app/batch/batch_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <optional>

#include "app/console_text.h"
#include "ui/files/whole_file.h"

namespace rivantix {
namespace {

// The command line's name for standard input and standard output.
const QString kStandardStream = QStringLiteral("-");

int Fail(const ConsoleText& text) {
  std::fputs(ConsoleLine(text).c_str(), stderr);
  return kBatchUsageError;
}

std::string Native(const QString& path) {
  return QDir::toNativeSeparators(path).toStdString();
}

// The table's input, or why it cannot be read.
std::optional<QByteArray> ReadInput(const QString& path, ConsoleText& failure) {
  QFile file;
  if (path == kStandardStream) {
    failure = {"die Standardeingabe kann nicht gelesen werden", "cannot read standard input"};
    if (file.open(stdin, QIODevice::ReadOnly)) {
      QByteArray content = file.readAll();
      if (file.error() == QFileDevice::NoError) return content;
    }
    return std::nullopt;
  }
  const std::string name = Native(path);
  const QFileInfo info(path);
  failure = {"„" + name + "“ kann nicht gelesen werden: ", "cannot read '" + name + "': "};
  if (info.isDir()) {
    failure.german += "es ist ein Ordner";
    failure.english += "it is a folder";
    return std::nullopt;
  }
  file.setFileName(path);
  if (file.open(QIODevice::ReadOnly)) {
    QByteArray content = file.readAll();
    if (file.error() == QFileDevice::NoError) return content;
  }
  // The system's text is English where the program sets no locale of the C library; the German
  // line names the usual two causes in German.
  const std::string system = file.errorString().toStdString();
  failure.german += !info.exists()       ? "Die Datei gibt es nicht"
                    : !info.isReadable() ? "Keine Berechtigung"
                                         : system;
  failure.english += system;
  return std::nullopt;
}

// Standard output, named "-" or by a path that leads to it (/dev/stdout, or the file standard
// output goes to).
bool IsStandardOutput(const QString& path) {
  if (path.isEmpty() || path == kStandardStream) return true;
  struct stat named {};
  struct stat out {};
  return ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
         ::fstat(STDOUT_FILENO, &out) == 0 && named.st_dev == out.st_dev &&
         named.st_ino == out.st_ino;
}

bool WriteAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// WriteWholeFile says the two usual failures in German, for the window.
std::string English(const QString& failure) {
  if (failure == "Kein Speicherplatz") return "no space left on the device";
  if (failure == "Keine Berechtigung") return "permission denied";
  return failure.toStdString();
}

// Writes the table: a file whole or not at all; standard output, or a path that is no file (a
// device, a pipe), straight. Returns why it could not, empty where it could.
std::optional<ConsoleText> WriteOutput(const QString& path, const std::string& table) {
  if (IsStandardOutput(path)) {
    if (WriteAll(stdout, table)) return std::nullopt;
    return ConsoleText{"die Tabelle kann nicht auf die Standardausgabe geschrieben werden",
                       "cannot write the table to standard output"};
  }
  const std::string name = Native(path);
  const QFileInfo info(path);
  if (info.exists() && !info.isFile() && !info.isDir()) {
    std::FILE* stream = std::fopen(QFile::encodeName(path).constData(), "wb");
    const bool written = stream != nullptr && WriteAll(stream, table);
    if (stream != nullptr && std::fclose(stream) == 0 && written) return std::nullopt;
    return ConsoleText{"„" + name + "“ kann nicht geschrieben werden",
                       "cannot write '" + name + "'"};
  }
  const QString failure = WriteWholeFile(path, [&table](QIODevice& device) {
    device.write(table.data(), static_cast<qint64>(table.size()));
    return QString();
  });
  if (failure.isEmpty()) return std::nullopt;
  return ConsoleText{"„" + name + "“ kann nicht geschrieben werden: " + failure.toStdString(),
                     "cannot write '" + name + "': " + English(failure)};
}

}  // namespace

int RunBatchFiles(const BatchRequest& request) {
  ConsoleText failure;
  const std::optional<QByteArray> content = ReadInput(request.input, failure);
  if (!content) return Fail(failure);
  const BatchOutcome outcome =
      RunBatch(std::string_view(content->constData(), static_cast<std::size_t>(content->size())),
               request.options);
  if (outcome.status == kBatchUsageError) {
    const bool standard = request.input == kStandardStream;
    const std::string name = Native(request.input);
    return Fail({(standard ? "Standardeingabe" : name) + ": " + outcome.error.german,
                 (standard ? "standard input" : name) + ": " + outcome.error.english});
  }
  if (const auto failed = WriteOutput(request.output, outcome.output)) return Fail(*failed);
  return outcome.status;
}

}  // namespace rivantix
