#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "ui/record/record_content.h"

class QWidget;

namespace rivantix {

class RecordOutput;

// The papers of a run: the calculation record and the measuring point's data sheet.
enum class Paper { Record, DataSheet };

// "Protokoll drucken…" and "Protokoll als PDF speichern…", and the same for the data sheet: each
// asks for the notes (the measuring point and a remark, kept until the program ends and shared by
// both papers), then for the printer or the file, and puts out the page that the paper's page
// function makes for those notes. Printing and writing the PDF live in a module of their own (it
// links Qt PrintSupport), loaded from `modulePaths`, in this order, when a paper is first put out;
// when it cannot be loaded, the user is told so and asked nothing.
class RecordCommands {
 public:
  using MakePage = std::function<QString(const RecordNotes&)>;
  // `page` makes the record; the data sheet's page is set apart, before its commands are used.
  RecordCommands(QWidget& window, MakePage page, QStringList modulePaths = RecordModulePaths());
  void SetDataSheetPage(MakePage page) { dataSheetPage_ = std::move(page); }

  // The module beside the program (a build tree) and in the program's library folder.
  static QStringList RecordModulePaths();

  void Print(Paper paper = Paper::Record);
  void SavePdf(Paper paper = Paper::Record);
  // Writes the paper with the notes given so far, asking nothing, whole or not at all; the reason
  // when it cannot be written, empty when it was.
  QString WritePdf(const QString& path, Paper paper = Paper::Record);
  // The notes given so far, which a measuring point file keeps.
  const RecordNotes& Notes() const { return notes_; }
  void SetNotes(const RecordNotes& notes) { notes_ = notes; }

  // The file name offered for a paper written on `day`: "<measuring
  // point>-Protokoll-<yyyy-MM-dd>.pdf" with the measuring point's name as a file name may hold it
  // (OfferedFileName), or "Rivantix-Protokoll-<yyyy-MM-dd>.pdf" where it gives none; for the data
  // sheet "Messstellenblatt" in place of "Protokoll".
  static QString OfferedPdfName(const QString& measuringPoint, const QDate& day,
                                Paper paper = Paper::Record);
  // The path as typed, with ".pdf" added where it does not end so.
  static QString WithPdfSuffix(const QString& path);

 private:
  // The module, loaded the first time; null after telling the user that it cannot be loaded.
  RecordOutput* Output(Paper paper);
  // Asks for the notes; false when the user cancels.
  bool AskNotes(Paper paper);
  // Writes the paper to a file, and tells the user when it could not.
  void ToldWritePdf(const QString& path, Paper paper);
  const MakePage& PageFunction(Paper paper) const;

  QWidget& window_;
  MakePage page_;
  MakePage dataSheetPage_;
  QStringList modulePaths_;
  RecordNotes notes_;
  RecordOutput* output_ = nullptr;
};

}  // namespace rivantix
