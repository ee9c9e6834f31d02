#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/batch/batch.h"
#include "app/console_text.h"

class QCoreApplication;

namespace rivantix {

// The command line: --help and --version besides Qt's own options; one measuring point file to
// open; or the batch mode, --batch INPUT.csv with --output, --delimiter, --decimal and --format.

// True when the command line, read without an error, asks for the help or the version, which
// need no display.
bool AsksForHelpOrVersion(int argc, char* argv[]);

// Prints the help or the version and ends the program with status 0.
void ShowHelpOrVersion(const QCoreApplication& application);

// What is wrong with the command line, the one line to print on standard error ("Unknown option
// 'x'."); none when nothing is. Qt's own options (-platform, -style, ...) are fine. Needs no
// application object, so that it is told also where no display can be reached.
std::optional<ConsoleText> CommandLineError(int argc, char* argv[]);
// The status for that error, whatever else the command line asks for: the batch's usage error.
inline constexpr int kCommandLineError = kBatchUsageError;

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
