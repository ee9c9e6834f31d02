#include "app/batch/batch.h"

#include <csv.h>

#include <vector>

#include "app/batch/columns.h"
#include "app/batch/encoding.h"
#include "app/batch/table.h"

namespace rivantix {
namespace {

using batch::Table;

// libcsv hands over a table field by field and tells where a record ends.
struct Reading {
  Table& table;
  std::vector<std::string> cells;
};
void OnField(void* data, std::size_t size, void* reading) {
  auto* r = static_cast<Reading*>(reading);
  r->cells.emplace_back(data == nullptr ? "" : std::string(static_cast<const char*>(data), size));
}
void OnRecord(int /*terminator*/, void* reading) {
  auto* r = static_cast<Reading*>(reading);
  r->table.Record(std::move(r->cells));
  r->cells.clear();
}
// Blanks around a field are part of it (RFC 4180); libcsv would drop them.
int NoSpace(unsigned char /*c*/) {
  return 0;
}

}  // namespace

BatchOutcome RunBatch(std::string_view input, const BatchOptions& options) {
  // A spreadsheet's "Unicode text" is UTF-16 with its byte order mark, little or big endian.
  if (input.starts_with("\xff\xfe") || input.starts_with("\xfe\xff")) {
    return {{},
            kBatchUsageError,
            {"UTF-16 wird nicht gelesen; bitte als CSV UTF-8 speichern",
             "UTF-16 is not read; please save as CSV UTF-8"}};
  }
  std::string converted;
  if (input.starts_with("\xef\xbb\xbf")) input.remove_prefix(3);
  if (!batch::IsUtf8(input)) {
    converted = batch::FromWindows1252(input);
    input = converted;
  }
  Table table(options);
  Reading reading{table, {}};
  csv_parser parser{};
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
    return {{}, kBatchUsageError, {"zu wenig Speicher", "out of memory"}};
  }
  csv_set_delim(&parser, static_cast<unsigned char>(options.delimiter));
  csv_set_space_func(&parser, NoSpace);
  const bool parsed =
      csv_parse(&parser, input.data(), input.size(), OnField, OnRecord, &reading) == input.size() &&
      csv_fini(&parser, OnField, OnRecord, &reading) == 0;
  if (!parsed) {
    const std::string row = std::to_string(table.Records() + 1);
    table.Fail({"die Eingabe verletzt in Zeile " + row +
                    " die Regeln von CSV für Anführungszeichen (RFC 4180)",
                "the input breaks CSV's quoting (RFC 4180) in row " + row + ": " +
                    csv_strerror(csv_error(&parser))});
  }
  csv_free(&parser);
  return std::move(table).Outcome();
}

std::string BatchColumnsHelp() {
  std::string help;
  for (const batch::NamedColumn& column : batch::KnownColumns()) help += "  " + column.name + "\n";
  return help;
}

}  // namespace rivantix
