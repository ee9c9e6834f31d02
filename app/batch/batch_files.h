#pragma once

#include "app/command_line.h"

namespace rivantix {

// Reads the batch's input file ("-": standard input), runs the batch and writes its table to the
// output file (whole or not at all) or to standard output (no output, "-", or a path that leads to
// it such as /dev/stdout). Returns the batch's status; a file that cannot be read or written, or a
// table that cannot be, gets one line on standard error, in the console's language, and status 2.
int RunBatchFiles(const BatchRequest& request);

}  // namespace rivantix
