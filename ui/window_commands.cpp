// The window's menu bar and status line, and what their commands do: the calculation run with
// its record, copying all values, the calculation record printed or as PDF, help and about.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "frm_rivantix.h"
#include "help_window.h"
#include "menu_bar.h"
#include "record_dialog.h"
#include "record_output.h"
#include "status_line.h"
#include "twips.h"
#include "value_table.h"

namespace rivantix {

void FrmRivantix::BuildFrame() {
  formArea_ = new QWidget(this);
  formArea_->setObjectName("formArea");
  formArea_->setFixedSize(Pixels(design::kClientArea).size());

  MenuCommands commands;
  commands.printRecord = [this] { PrintRecord(); };
  commands.saveRecordPdf = [this] { SaveRecordPdf(); };
  commands.exit = [this] { handlers_.cmdExit_Click(); };
  commands.copyValues = [this] { CopyAllValues(); };
  commands.chooseGas = [this](Gas) { ShowReynolds(); };
  commands.showHelp = [this] { ShowHelp(); };
  commands.showAbout = [this] { ShowAbout(); };
  menu_ = new MenuBar(commands, this);
  // Before any run there is nothing to record.
  menu_->PrintRecord()->setEnabled(false);
  menu_->SaveRecordPdf()->setEnabled(false);
  // A right click on the window's background, beside the form or on it, offers the copy as well.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  addAction(menu_->CopyValues());

  status_ = new StatusLine(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menu_);
  layout->addWidget(formArea_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch(1);
  layout->addWidget(status_);
}

QMenuBar* FrmRivantix::Menus() const {
  return menu_;
}

void FrmRivantix::Calculate() {
  lastRun_.Begin(*this);
  calculation_.cmdBerechnen_Click();
  ForgetUndoHistory();
  lastRun_.End(*this);
  menu_->PrintRecord()->setEnabled(true);
  menu_->SaveRecordPdf()->setEnabled(true);
  ShowReynolds();
  FollowChart();
}

// The line describes the fields as the last run left them, for the gas chosen now.
void FrmRivantix::ShowReynolds() {
  if (!lastRun_.Exists()) return;
  status_->Show(ReynoldsAfterRun(lastRun_.Fields(), menu_->ChosenGas(), separator_));
}

void FrmRivantix::CopyAllValues() const {
  QApplication::clipboard()->setMimeData(ValueTableMimeData(ValueRows(*this)));
}

QString FrmRivantix::RecordPage() const {
  return RecordHtml({lastRun_, menu_->ChosenGas(), separator_, notes_, lastRun_.ChangedIn(*this),
                     QDateTime::currentDateTime()});
}

bool FrmRivantix::WriteRecordPdf(const QString& path) const {
  return rivantix::WriteRecordPdf(path, RecordPage());
}

bool FrmRivantix::AskRecordNotes() {
  RecordDialog dialog(notes_, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  notes_ = dialog.Notes();
  return true;
}

void FrmRivantix::PrintRecord() {
  if (!lastRun_.Exists() || !AskRecordNotes()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName("Rivantix-Protokoll");
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PaintRecord(printer, RecordPage());
}

void FrmRivantix::SaveRecordPdf() {
  if (!lastRun_.Exists() || !AskRecordNotes()) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      QFileDialog::getSaveFileName(this, "Protokoll als PDF speichern",
                                   QDir(folder).filePath(DefaultRecordFileName()), "PDF (*.pdf)");
  if (path.isEmpty()) return;
  if (!WriteRecordPdf(path)) {
    QMessageBox::warning(this, design::kNoticeTitle,
                         "Das Protokoll konnte nicht gespeichert werden:\n" + path);
  }
}

void FrmRivantix::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void FrmRivantix::ShowAbout() {
  QMessageBox::about(this, "Über Rivantix", AboutText());
}

}  // namespace rivantix
