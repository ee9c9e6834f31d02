#include "app/batch_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "ui/files/whole_file.h"

namespace rivantix {
namespace {

int Fail(const QString& text) {
  std::fputs((QCoreApplication::applicationName() + ": " + text + '\n').toLocal8Bit().constData(),
             stderr);
  return kBatchUsageError;
}

}  // namespace

int RunBatchFiles(const BatchRequest& request) {
  const QString input = QDir::toNativeSeparators(request.input);
  if (QFileInfo(request.input).isDir()) return Fail("cannot read '" + input + "': it is a folder");
  QFile file(request.input);
  if (!file.open(QIODevice::ReadOnly)) {
    return Fail("cannot read '" + input + "': " + file.errorString());
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return Fail("cannot read '" + input + "': " + file.errorString());
  }

  const BatchOutcome outcome =
      RunBatch(std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
               request.options);
  if (outcome.status == kBatchUsageError) {
    return Fail(input + ": " + QString::fromStdString(outcome.error));
  }
  if (request.output.isEmpty()) {
    if (std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout) !=
            outcome.output.size() ||
        std::fflush(stdout) != 0) {
      return Fail("cannot write the table to standard output");
    }
    return outcome.status;
  }
  const QString failure = WriteWholeFile(request.output, [&outcome](QIODevice& device) {
    device.write(outcome.output.data(), static_cast<qint64>(outcome.output.size()));
    return QString();
  });
  if (!failure.isEmpty()) {
    return Fail("cannot write '" + QDir::toNativeSeparators(request.output) + "': " + failure);
  }
  return outcome.status;
}

}  // namespace rivantix
