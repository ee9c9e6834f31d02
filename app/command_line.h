#pragma once

#include <string>

class QCoreApplication;

namespace rivantix {

// The command line: --help and --version besides Qt's own options; no arguments.

// True when the command line asks for the help or the version, which need no display.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints the help or the version and ends the program with status 0.
void ShowHelpOrVersion(const QCoreApplication& application);

// What is wrong with the command line, as the one line to print on standard error ("rivantix:
// Unknown option 'x'."); empty when nothing is. Qt's own options (-platform, -style, ...) are
// fine. Needs no application object, so that it is told also where no display can be reached.
std::string CommandLineError(int argc, char* argv[]);

}  // namespace rivantix
