#pragma once

class QCoreApplication;

namespace rivantix {

// Installs Qt's own German translation, so that the standard buttons read "OK", "Ja" and "Nein"
// whatever the system language. False when the translation is not installed. The translation file
// is read when Qt first asks for one of its texts (a message box, a context menu, a file dialog),
// not at start, when it asks for none: the window's own texts are German already.
bool InstallGermanTranslation(QCoreApplication& application);

}  // namespace rivantix
