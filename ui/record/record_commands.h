#pragma once

#include <QString>
#include <functional>

#include "ui/record/record_content.h"

class QWidget;

namespace rivantix {

// "Protokoll drucken…" and "Protokoll als PDF speichern…": each asks for the record's notes (the
// measuring point and a remark, kept until the program ends), then for the printer or the file,
// and puts out the page that `page` makes for those notes.
class RecordCommands {
 public:
  RecordCommands(QWidget& window, std::function<QString(const RecordNotes&)> page);

  void Print();
  void SavePdf();
  // Writes the record with the notes given so far, asking nothing; false when it cannot be
  // written.
  bool WritePdf(const QString& path) const;
  // The notes given so far, which a measuring point file keeps.
  const RecordNotes& Notes() const { return notes_; }
  void SetNotes(const RecordNotes& notes) { notes_ = notes; }

 private:
  // Asks for the record's notes; false when the user cancels.
  bool AskNotes();

  QWidget& window_;
  std::function<QString(const RecordNotes&)> page_;
  RecordNotes notes_;
};

}  // namespace rivantix
