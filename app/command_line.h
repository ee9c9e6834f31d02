#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/batch.h"

class QCoreApplication;

namespace rivantix {

// The command line: --help and --version besides Qt's own options; one measuring point file to
// open; or the batch mode, --batch INPUT.csv with --output, --delimiter, --decimal and --format.

// True when the command line asks for the help or the version, which need no display.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints the help or the version and ends the program with status 0.
void ShowHelpOrVersion(const QCoreApplication& application);

// What is wrong with the command line, as the one line to print on standard error ("rivantix:
// Unknown option 'x'."); empty when nothing is. Qt's own options (-platform, -style, ...) are
// fine. Needs no application object, so that it is told also where no display can be reached.
std::string CommandLineError(int argc, char* argv[]);
// The status for that error: 2 where the command line asks for the batch, else 1.
int CommandLineErrorStatus(int argc, char* argv[]);

// The batch the command line asks for; none without --batch. Without --delimiter and --decimal, a
// table with a decimal comma and semicolons where the regional settings write numbers with a
// decimal comma (as a German spreadsheet reads and writes it), else with a point and commas.
struct BatchRequest {
  QString input;
  QString output;  // empty: standard output
  BatchOptions options;
};
std::optional<BatchRequest> BatchRequestOf(int argc, char* argv[]);

// The measuring point file the window opens at start; empty for none.
QString FileToOpen(int argc, char* argv[]);

}  // namespace rivantix
