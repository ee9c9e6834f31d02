#pragma once

class QCoreApplication;

namespace rivantix {

// The command line: --help and --version besides Qt's own options; no arguments.

// True when the command line asks for the help or the version, which need no display.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints the help or the version and ends the program with status 0 when asked to; ends it with
// status 1 and a message on an unknown option or any argument. Runs once the application object
// has taken Qt's own options from the command line.
void ProcessCommandLine(const QCoreApplication& application);

// True when the window has somewhere to open: an X11 display, a Wayland compositor, or a Qt
// platform chosen by QT_QPA_PLATFORM or the -platform option.
bool DisplayConfigured(int argc, char* argv[]);

// The one line printed, on standard error, when DisplayConfigured is false.
inline constexpr const char* kNoDisplayMessage =
    "rivantix: no display found (none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set); "
    "the calculator needs a graphical desktop.\n";

}  // namespace rivantix
