#pragma once

class QCoreApplication;

namespace rivantix {

// Installs Qt's own German translation, so that the standard buttons read "OK", "Ja" and "Nein"
// whatever the system language. False when the translation is not installed.
bool InstallGermanTranslation(QCoreApplication& application);

}  // namespace rivantix
