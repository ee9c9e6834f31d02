#include "ui/record/record_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include "ui/widgets/one_line_edit.h"

namespace rivantix {

RecordDialog::RecordDialog(const RecordNotes& notes, const QString& title, QWidget* parent)
    : QDialog(parent),
      measuringPoint_(new OneLineEdit(PasteAs::Text, this)),
      remark_(new OneLineEdit(PasteAs::Text, this)) {
  setObjectName("dlgProtokoll");
  setWindowTitle(title);
  measuringPoint_->setObjectName("txtMessstelle");
  remark_->setObjectName("txtBemerkung");
  measuringPoint_->setMinimumWidth(300);
  measuringPoint_->setMaxLength(kMeasuringPointLength);
  remark_->setMaxLength(kRemarkLength);
  measuringPoint_->setText(notes.measuringPoint);
  remark_->setText(notes.remark);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow("&Messstelle:", measuringPoint_);
  layout->addRow("Be&merkung:", remark_);
  layout->addRow(buttons);
}

RecordNotes RecordDialog::Notes() const {
  return {measuringPoint_->text(), remark_->text()};
}

}  // namespace rivantix
