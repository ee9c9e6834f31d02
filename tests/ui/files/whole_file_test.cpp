// Files are written whole or not at all: on any failure the old file stays as it was, no part of
// the new one is left, and the reason is told in words.
#include "ui/files/whole_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/support/small_file_system.h"

namespace rivantix::test {
namespace {

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes `size` bytes, as a record or a picture would.
QString Write(const QString& path, qsizetype size) {
  return WriteWholeFile(path, [size](QIODevice& device) {
    device.write(QByteArray(size, 'x'));
    return QString();
  });
}

void PutOldFile(const QString& path) {
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old record");
}

TEST(WholeFile, ReplacesTheOldFileOnlyWhenTheNewOneIsComplete) {
  QTemporaryDir folder;
  const QString path = folder.filePath("record.pdf");
  PutOldFile(path);
  EXPECT_EQ(Write(path, 70000), "");
  EXPECT_EQ(Content(path), QByteArray(70000, 'x'));

  // The writer gives up: its reason, and the file as it was.
  EXPECT_EQ(WriteWholeFile(path, [](QIODevice&) { return QString("Drucker startet nicht"); }),
            "Drucker startet nicht");
  EXPECT_EQ(Content(path), QByteArray(70000, 'x'));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"record.pdf"});
}

TEST(WholeFile, AFullDiskKeepsTheOldFileAndLeavesNoPart) {
  SmallFileSystem disk(16);
  if (!disk.Mounted()) GTEST_SKIP() << "this process may not mount a small file system";
  const QString path = disk.FilePath("record.pdf");
  PutOldFile(path);
  EXPECT_EQ(Write(path, 18000), "Kein Speicherplatz");
  EXPECT_EQ(Content(path), "the old record");
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"record.pdf"});
  // A new file too large for the disk leaves nothing.
  EXPECT_EQ(Write(disk.FilePath("chart.png"), 40000), "Kein Speicherplatz");
  EXPECT_FALSE(QFile::exists(disk.FilePath("chart.png")));
}

TEST(WholeFile, AFolderThatTakesNoFileIsTold) {
  SmallFileSystem readOnly(16, true);
  if (readOnly.Mounted()) {
    EXPECT_EQ(Write(readOnly.FilePath("record.pdf"), 10), "Keine Berechtigung");
    EXPECT_FALSE(QFile::exists(readOnly.FilePath("record.pdf")));
  }
  // A folder that is a file: the system's own words.
  QTemporaryDir folder;
  PutOldFile(folder.filePath("plain"));
  const QString reason = Write(folder.filePath("plain/record.pdf"), 10);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(Content(folder.filePath("plain")), "the old record");
}

}  // namespace
}  // namespace rivantix::test
