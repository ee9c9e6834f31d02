// The record module's plugin, which the program finds by the interface id when a record is first
// printed or saved.
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/record/output_module/record_output.h"
#include "ui/record/record_output_module.h"

namespace rivantix {

class RecordOutputPlugin : public QObject, public RecordOutput {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID RIVANTIX_RECORD_OUTPUT_IID)
  Q_INTERFACES(rivantix::RecordOutput)

 public:
  bool WritePdf(QIODevice& device, const QString& html) override {
    return WriteRecordPdf(device, html);
  }

  bool Print(QWidget& parent, const std::function<QString()>& page,
             const std::function<void(const QString& path)>& toFile) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName("Rivantix-Protokoll");
    QPrintDialog dialog(&printer, &parent);
    dialog.setObjectName("dlgDrucken");
    if (dialog.exec() != QDialog::Accepted) return true;
    if (!printer.outputFileName().isEmpty()) {
      toFile(printer.outputFileName());
      return true;
    }
    return PaintRecord(printer, page());
  }
};

}  // namespace rivantix

#include "record_output_plugin.moc"
