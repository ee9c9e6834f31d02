#pragma once

namespace rivantix {

// Whether the window has somewhere to open: a Qt platform that draws no screen (offscreen,
// minimal, ...) chosen by QT_QPA_PLATFORM or -platform, or an X11 display or a Wayland compositor
// that answers a connection. An X11 display that is set but cannot be reached would make Qt end the
// program with an abort, so it is tried first.
bool DisplayAvailable(int argc, char* argv[]);

// The one line printed, on standard error, when DisplayAvailable is false.
inline constexpr const char* kNoDisplayMessage =
    "rivantix: no display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM name none that can "
    "be reached); the calculator needs a graphical desktop.\n";

}  // namespace rivantix
