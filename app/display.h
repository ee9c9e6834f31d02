#pragma once

#include "app/console_text.h"

namespace rivantix {

// Whether the window has somewhere to open: a Qt platform that draws no screen (offscreen,
// minimal, ...) chosen by QT_QPA_PLATFORM or -platform, or an X11 display or a Wayland compositor
// that answers a connection. An X11 display that is set but cannot be reached would make Qt end the
// program with an abort, so it is tried first.
bool DisplayAvailable(int argc, char* argv[]);

// The one line printed, on standard error, when DisplayAvailable is false.
inline const ConsoleText kNoDisplay{
    "kein Bildschirm gefunden (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM nennen keinen, der "
    "erreichbar ist); der Rechner braucht eine grafische Oberfläche.",
    "no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM name none that can be "
    "reached); the calculator needs a graphical desktop."};

}  // namespace rivantix
