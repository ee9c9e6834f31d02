#include "ui/record/record_commands.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <utility>

#include "ui/files/documents_folder.h"
#include "ui/files/offered_file_name.h"
#include "ui/files/whole_file.h"
#include "ui/form/form_design.h"
#include "ui/loader/module_loader.h"
#include "ui/record/record_dialog.h"
#include "ui/record/record_output_module.h"

namespace rivantix {

RecordCommands::RecordCommands(QWidget& window, std::function<QString(const RecordNotes&)> page,
                               QStringList modulePaths)
    : window_(window), page_(std::move(page)), modulePaths_(std::move(modulePaths)) {}

QStringList RecordCommands::RecordModulePaths() {
  return ModulePaths(QStringLiteral(RIVANTIX_RECORD_MODULE_FILE));
}

RecordOutput* RecordCommands::Output() {
  if (output_ != nullptr) return output_;
  QStringList errors;
  for (const QString& path : modulePaths_) {
    output_ = LoadModule<RecordOutput>(path, errors);
    if (output_ != nullptr) return output_;
  }
  QMessageBox::warning(&window_, design::kNoticeTitle,
                       QStringLiteral("Das Protokoll kann nicht ausgegeben werden.\n\n") +
                           errors.join(QLatin1Char('\n')));
  return nullptr;
}

bool RecordCommands::AskNotes() {
  RecordDialog dialog(notes_, &window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  notes_ = dialog.Notes();
  return true;
}

void RecordCommands::Print() {
  RecordOutput* output = Output();
  if (output == nullptr || !AskNotes()) return;
  const auto toFile = [this](const QString& path) { ToldWritePdf(path); };
  if (!output->Print(
          window_, [this] { return page_(notes_); }, toFile)) {
    QMessageBox::warning(&window_, design::kNoticeTitle,
                         "Das Protokoll konnte nicht gedruckt werden: Der Drucker lässt sich nicht "
                         "ansprechen.");
  }
}

QString RecordCommands::OfferedPdfName(const QString& measuringPoint, const QDate& day) {
  const QString name = OfferedFileName(measuringPoint);
  return QStringLiteral("%1-Protokoll-%2.pdf")
      .arg(name.isEmpty() ? QString("Rivantix") : name, day.toString(Qt::ISODate));
}

QString RecordCommands::WithPdfSuffix(const QString& path) {
  return path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf";
}

void RecordCommands::SavePdf() {
  if (Output() == nullptr || !AskNotes()) return;
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, "Protokoll als PDF speichern",
      QDir(DocumentsFolder()).filePath(OfferedPdfName(notes_.measuringPoint, QDate::currentDate())),
      "PDF (*.pdf)");
  if (chosen.isEmpty()) return;
  ToldWritePdf(WithPdfSuffix(chosen));
}

void RecordCommands::ToldWritePdf(const QString& path) {
  const QString reason = WritePdf(path);
  if (!reason.isEmpty()) {
    QMessageBox::warning(&window_, design::kNoticeTitle,
                         "Das Protokoll konnte nicht gespeichert werden:\n" + path + "\n" + reason);
  }
}

QString RecordCommands::WritePdf(const QString& path) {
  RecordOutput* output = Output();
  if (output == nullptr) return "Das Modul für Protokolle fehlt.";
  const QString html = page_(notes_);
  return WriteWholeFile(path, [output, &html](QIODevice& device) {
    return output->WritePdf(device, html) ? QString()
                                          : QString("Das PDF ließ sich nicht beginnen.");
  });
}

}  // namespace rivantix
