#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/record/record_content.h"

class QWidget;

namespace rivantix {

class RecordOutput;

// "Protokoll drucken…" and "Protokoll als PDF speichern…": each asks for the record's notes (the
// measuring point and a remark, kept until the program ends), then for the printer or the file,
// and puts out the page that `page` makes for those notes. Printing and writing the PDF live in a
// module of their own (it links Qt PrintSupport), loaded from `modulePaths`, in this order, when a
// record is first put out; when it cannot be loaded, the user is told so and asked nothing.
class RecordCommands {
 public:
  RecordCommands(QWidget& window, std::function<QString(const RecordNotes&)> page,
                 QStringList modulePaths = RecordModulePaths());

  // The module beside the program (a build tree) and in the program's library folder.
  static QStringList RecordModulePaths();

  void Print();
  void SavePdf();
  // Writes the record with the notes given so far, asking nothing, whole or not at all; the reason
  // when it cannot be written, empty when it was.
  QString WritePdf(const QString& path);
  // The notes given so far, which a measuring point file keeps.
  const RecordNotes& Notes() const { return notes_; }
  void SetNotes(const RecordNotes& notes) { notes_ = notes; }

  // The file name offered for a record written on `day`: "<measuring
  // point>-Protokoll-<yyyy-MM-dd>.pdf" with the measuring point's name as a file name may hold it
  // (OfferedFileName), or "Rivantix-Protokoll-<yyyy-MM-dd>.pdf" where it gives none.
  static QString OfferedPdfName(const QString& measuringPoint, const QDate& day);
  // The path as typed, with ".pdf" added where it does not end so.
  static QString WithPdfSuffix(const QString& path);

 private:
  // The module, loaded the first time; null after telling the user that it cannot be loaded.
  RecordOutput* Output();
  // Asks for the record's notes; false when the user cancels.
  bool AskNotes();
  // Writes the record to a file, and tells the user when it could not.
  void ToldWritePdf(const QString& path);

  QWidget& window_;
  std::function<QString(const RecordNotes&)> page_;
  QStringList modulePaths_;
  RecordNotes notes_;
  RecordOutput* output_ = nullptr;
};

}  // namespace rivantix
