#pragma once

#include <string>
#include <string_view>

#include "app/console_text.h"

namespace rivantix {

// The batch mode: one measuring point per row of a CSV table, each computed as the window computes
// it, the results added to the row.

enum class BatchFormat { Csv, Json };

struct BatchOptions {
  char delimiter = ';';
  char decimalSeparator = ',';
  BatchFormat format = BatchFormat::Csv;
};

// What the batch status says: every row ran without a message; some rows got messages; the
// table could not be read (no header, an unknown or doubled column, CSV that breaks its quoting,
// UTF-16).
inline constexpr int kBatchAllClean = 0;
inline constexpr int kBatchWithMessages = 1;
inline constexpr int kBatchUsageError = 2;

struct BatchOutcome {
  std::string output;  // the table, or one JSON object per line
  int status = kBatchAllClean;
  ConsoleText error;  // for kBatchUsageError
};

// Runs every row of `input` (UTF-8, with or without a byte order mark; a text that is no UTF-8 is
// read as Windows-1252, as older spreadsheets write it; UTF-16 is refused). The columns the batch
// adds to its output are no inputs: an input that has them (a result table, edited) is run again
// without them.
BatchOutcome RunBatch(std::string_view input, const BatchOptions& options);

// The columns the batch reads, in the order the help lists them.
std::string BatchColumnsHelp();

}  // namespace rivantix
