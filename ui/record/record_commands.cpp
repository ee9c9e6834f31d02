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
namespace {

// The paper's name in the commands' messages and file names (both are "das"), and the title of
// its notes' dialog.
QString NameOf(Paper paper) {
  return paper == Paper::Record ? "Protokoll" : "Messstellenblatt";
}
QString DialogTitleOf(Paper paper) {
  return paper == Paper::Record ? "Berechnungsprotokoll" : "Messstellenblatt";
}

}  // namespace

RecordCommands::RecordCommands(QWidget& window, MakePage page, QStringList modulePaths)
    : window_(window), page_(std::move(page)), modulePaths_(std::move(modulePaths)) {}

const RecordCommands::MakePage& RecordCommands::PageFunction(Paper paper) const {
  return paper == Paper::Record ? page_ : dataSheetPage_;
}

QStringList RecordCommands::RecordModulePaths() {
  return ModulePaths(QStringLiteral(RIVANTIX_RECORD_MODULE_FILE));
}

RecordOutput* RecordCommands::Output(Paper paper) {
  if (output_ != nullptr) return output_;
  QStringList errors;
  for (const QString& path : modulePaths_) {
    output_ = LoadModule<RecordOutput>(path, errors);
    if (output_ != nullptr) return output_;
  }
  QMessageBox::warning(
      &window_, design::kNoticeTitle,
      QStringLiteral("Das %1 kann nicht ausgegeben werden.\n\n").arg(NameOf(paper)) +
          errors.join(QLatin1Char('\n')));
  return nullptr;
}

bool RecordCommands::AskNotes(Paper paper) {
  RecordDialog dialog(notes_, DialogTitleOf(paper), &window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  notes_ = dialog.Notes();
  return true;
}

void RecordCommands::Print(Paper paper) {
  RecordOutput* output = Output(paper);
  if (output == nullptr || !AskNotes(paper)) return;
  const auto toFile = [this, paper](const QString& path) { ToldWritePdf(path, paper); };
  if (!output->Print(
          window_, [this, paper] { return PageFunction(paper)(notes_); }, toFile)) {
    QMessageBox::warning(&window_, design::kNoticeTitle,
                         QStringLiteral("Das %1 konnte nicht gedruckt werden: Der Drucker lässt "
                                        "sich nicht ansprechen.")
                             .arg(NameOf(paper)));
  }
}

QString RecordCommands::OfferedPdfName(const QString& measuringPoint, const QDate& day,
                                       Paper paper) {
  const QString name = OfferedFileName(measuringPoint);
  return QStringLiteral("%1-%2-%3.pdf")
      .arg(name.isEmpty() ? QString("Rivantix") : name, NameOf(paper), day.toString(Qt::ISODate));
}

QString RecordCommands::WithPdfSuffix(const QString& path) {
  return path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf";
}

void RecordCommands::SavePdf(Paper paper) {
  if (Output(paper) == nullptr || !AskNotes(paper)) return;
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, NameOf(paper) + " als PDF speichern",
      QDir(DocumentsFolder())
          .filePath(OfferedPdfName(notes_.measuringPoint, QDate::currentDate(), paper)),
      "PDF (*.pdf)");
  if (chosen.isEmpty()) return;
  ToldWritePdf(WithPdfSuffix(chosen), paper);
}

void RecordCommands::ToldWritePdf(const QString& path, Paper paper) {
  const QString reason = WritePdf(path, paper);
  if (!reason.isEmpty()) {
    QMessageBox::warning(
        &window_, design::kNoticeTitle,
        QStringLiteral("Das %1 konnte nicht gespeichert werden:\n").arg(NameOf(paper)) + path +
            "\n" + reason);
  }
}

QString RecordCommands::WritePdf(const QString& path, Paper paper) {
  RecordOutput* output = Output(paper);
  if (output == nullptr) return "Das Modul für Protokolle fehlt.";
  const QString html = PageFunction(paper)(notes_);
  return WriteWholeFile(path, [output, &html](QIODevice& device) {
    return output->WritePdf(device, html) ? QString()
                                          : QString("Das PDF ließ sich nicht beginnen.");
  });
}

}  // namespace rivantix
