#include "app/batch/output.h"

#include <csv.h>

#include <nlohmann/json.hpp>

namespace rivantix::batch {
namespace {

using Json = nlohmann::ordered_json;

// One cell as RFC 4180 writes it: quoted, its quotes doubled, where it holds the delimiter, a
// quote or a line break.
void AppendCell(std::string& out, const std::string& cell, char delimiter) {
  if (cell.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos) {
    out += cell;
    return;
  }
  const std::size_t size = csv_write2(nullptr, 0, cell.data(), cell.size(), '"');
  const std::size_t start = out.size();
  out.resize(start + size);
  csv_write2(out.data() + start, size, cell.data(), cell.size(), '"');
}

std::string ValueOf(const PointResults& results, const std::string& name) {
  for (const auto& [key, value] : results.values) {
    if (key == name) return value;
  }
  return {};
}

}  // namespace

void AppendRecord(std::string& out, const std::vector<std::string>& cells, char delimiter) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += delimiter;
    AppendCell(out, cells[i], delimiter);
  }
  out += "\r\n";
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& cells,
                  const std::optional<PointResults>& results,
                  const std::vector<std::string>& messages,
                  const std::vector<std::string>& resultNames, char delimiter) {
  std::vector<std::string> row = cells;
  for (const std::string& name : resultNames)
    row.push_back(results ? ValueOf(*results, name) : std::string());
  std::string joined;
  for (const std::string& message : messages) joined += (joined.empty() ? "" : "\n") + message;
  row.push_back(joined);
  AppendRecord(out, row, delimiter);
}

void AppendJsonRow(std::string& out, int rowNumber, const std::vector<std::string>& header,
                   const std::vector<std::string>& cells,
                   const std::optional<PointResults>& results,
                   const std::vector<std::string>& messages,
                   const std::vector<std::string>& resultNames) {
  Json row;
  row["Zeile"] = rowNumber;
  Json inputs = Json::object();
  for (std::size_t i = 0; i < header.size(); ++i) inputs[header[i]] = cells[i];
  row["Eingaben"] = inputs;
  if (results) {
    Json values = Json::object();
    for (const std::string& name : resultNames) values[name] = ValueOf(*results, name);
    row["Ergebnisse"] = values;
  } else {
    row["Ergebnisse"] = nullptr;
  }
  row[point_names::kMessages] = messages;
  out += row.dump(-1, ' ', false, Json::error_handler_t::replace);
  out += '\n';
}

}  // namespace rivantix::batch
