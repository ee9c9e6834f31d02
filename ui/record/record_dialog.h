#pragma once

#include <QDialog>

#include "ui/record/record_content.h"

class QLineEdit;

namespace rivantix {

// Asks for the measuring point and a remark before a paper of the run goes out, under the paper's
// `title`; both may stay empty.
class RecordDialog : public QDialog {
 public:
  RecordDialog(const RecordNotes& notes, const QString& title, QWidget* parent);
  RecordNotes Notes() const;

 private:
  QLineEdit* measuringPoint_;
  QLineEdit* remark_;
};

}  // namespace rivantix
