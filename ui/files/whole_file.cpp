#include "ui/files/whole_file.h"

#include <QSaveFile>
#include <QtGlobal>
#include <cerrno>

namespace rivantix {
namespace {

// Qt words a system error as qt_error_string does: its own translation for the common ones, the
// C library's text for the others.
bool Says(const QString& text, int error) {
  return text.contains(qt_error_string(error), Qt::CaseInsensitive);
}

// The device the writers write into: every write goes on to the file at once, unbuffered, and a
// write that reaches the file only in part is continued until it is done or the file refuses, so
// that no failure stays unseen (a short write reports no error of its own, and a buffered file's
// last data would fail only when it is closed).
class WholeWrites : public QIODevice {
 public:
  explicit WholeWrites(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly); }
  bool Failed() const { return failed_; }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    qint64 done = 0;
    while (done < size) {
      const qint64 written = file_.write(data + done, size - done);
      if (written <= 0) {
        failed_ = true;
        setErrorString(file_.errorString());
        return -1;
      }
      done += written;
    }
    return done;
  }

 private:
  QSaveFile& file_;
  bool failed_ = false;
};

}  // namespace

QString WriteFailure(const QFileDevice& file) {
  // The device's text carries the system's message, in the language the system writes it in.
  const QString system = file.errorString();
  if (Says(system, ENOSPC) || Says(system, EDQUOT)) return "Kein Speicherplatz";
  if (Says(system, EACCES) || Says(system, EPERM) || Says(system, EROFS)) {
    return "Keine Berechtigung";
  }
  return system;
}

QString WriteWholeFile(const QString& path, const std::function<QString(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailure(file);
  WholeWrites device(file);
  const QString reason = write(device);
  if (device.Failed()) {
    const QString failure = WriteFailure(file);  // before cancelling, which says it cancelled
    file.cancelWriting();
    return failure;
  }
  if (!reason.isEmpty()) {
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return WriteFailure(file);
  return {};
}

}  // namespace rivantix
