#include "ui/record/record_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <utility>

#include "ui/form/form_design.h"
#include "ui/record/record_dialog.h"
#include "ui/record/record_output.h"

namespace rivantix {

RecordCommands::RecordCommands(QWidget& window, std::function<QString(const RecordNotes&)> page)
    : window_(window), page_(std::move(page)) {}

bool RecordCommands::AskNotes() {
  RecordDialog dialog(notes_, &window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  notes_ = dialog.Notes();
  return true;
}

void RecordCommands::Print() {
  if (!AskNotes()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName("Rivantix-Protokoll");
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  PaintRecord(printer, page_(notes_));
}

void RecordCommands::SavePdf() {
  if (!AskNotes()) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      QFileDialog::getSaveFileName(&window_, "Protokoll als PDF speichern",
                                   QDir(folder).filePath(DefaultRecordFileName()), "PDF (*.pdf)");
  if (path.isEmpty()) return;
  if (!WritePdf(path)) {
    QMessageBox::warning(&window_, design::kNoticeTitle,
                         "Das Protokoll konnte nicht gespeichert werden:\n" + path);
  }
}

bool RecordCommands::WritePdf(const QString& path) const {
  return WriteRecordPdf(path, page_(notes_));
}

}  // namespace rivantix
