#pragma once

#include <sys/mount.h>

#include <QString>
#include <QTemporaryDir>

namespace rivantix::test {

// A file system of a few KiB (tmpfs), mounted on a temporary folder while the object lives, where
// the process may mount one (as root, or in a user namespace of its own); Mounted() says whether
// it is. Read-only on request.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(int kibibytes, bool readOnly = false) {
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
    mounted_ =
        folder_.isValid() && mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs",
                                   readOnly ? MS_RDONLY : 0, options.constData()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace rivantix::test
