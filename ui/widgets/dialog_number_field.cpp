#include "ui/widgets/dialog_number_field.h"

#include "ui/widgets/one_line_edit.h"

namespace rivantix {
namespace {

constexpr int kFieldWidth = 110;
constexpr int kLongestText = 100;

}  // namespace

QLineEdit* DialogNumberField(const char* name, QWidget* parent) {
  auto* edit = new OneLineEdit(PasteAs::Number, parent);
  edit->setObjectName(name);
  edit->setMaxLength(kLongestText);
  edit->setFixedWidth(kFieldWidth);
  return edit;
}

}  // namespace rivantix
