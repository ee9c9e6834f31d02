#pragma once

class QLineEdit;
class QWidget;

namespace rivantix {

// A number field of the dialogs ("Gaszustand", "Einbau"): its object name, a fixed width, at most
// the 100 characters a field of the window takes, and a paste that puts in one line without the
// white space around it, as the window's fields do.
QLineEdit* DialogNumberField(const char* name, QWidget* parent);

}  // namespace rivantix
