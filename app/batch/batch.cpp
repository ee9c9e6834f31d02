#include "app/batch/batch.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/number/number_text.h"
#include "core/point/measuring_point.h"
#include "core/point/point_run.h"

namespace rivantix {
namespace {

namespace names = point_names;
using Json = nlohmann::ordered_json;

// What a column of the input holds.
enum class Kind {
  Field,
  OperatingUnit,
  StandardUnit,
  ProfileFactorFrom,
  Sensor,
  Digits,
  Leading,
  Gas,
  PressureAs,
  AirPressureFrom,
  AirPressure,
  Altitude,
  Humidity,
  RealGas,
  MeasuringPoint,
  Remark,
};

struct ColumnKind {
  Kind kind;
  Field field = Field::txtvbp;  // for Kind::Field
};

struct NamedColumn {
  std::string name;
  ColumnKind column;
};

// Every column the batch reads, in the order of the help.
const std::vector<NamedColumn>& KnownColumns() {
  static const std::vector<NamedColumn> columns = [] {
    std::vector<NamedColumn> list;
    list.push_back({names::kMeasuringPoint, {Kind::MeasuringPoint}});
    for (Field field : kPointFields) list.push_back({PointFieldName(field), {Kind::Field, field}});
    list.push_back({names::kOperatingUnit, {Kind::OperatingUnit}});
    list.push_back({names::kStandardUnit, {Kind::StandardUnit}});
    list.push_back({names::kProfileFactorFrom, {Kind::ProfileFactorFrom}});
    list.push_back({names::kSensor, {Kind::Sensor}});
    list.push_back({names::kDigits, {Kind::Digits}});
    list.push_back({names::kLeading, {Kind::Leading}});
    list.push_back({names::kGas, {Kind::Gas}});
    list.push_back({names::kPressureAs, {Kind::PressureAs}});
    list.push_back({names::kAirPressureFrom, {Kind::AirPressureFrom}});
    list.push_back({names::kAirPressure, {Kind::AirPressure}});
    list.push_back({names::kAltitude, {Kind::Altitude}});
    list.push_back({names::kHumidity, {Kind::Humidity}});
    list.push_back({names::kRealGas, {Kind::RealGas}});
    list.push_back({names::kRemark, {Kind::Remark}});
    return list;
  }();
  return columns;
}

// The results the batch adds to a row, by their names: the gas state's values only where the table
// sets a gas state.
std::vector<std::string> ResultNames(bool gasState) {
  std::vector<std::string> results;
  for (Field field : kFlowFields) results.emplace_back(PointFieldName(field));
  results.emplace_back(PointFieldName(Field::txtProfilfaktor));
  results.emplace_back(names::kReynolds);
  results.emplace_back(names::kRegime);
  // The densities and the mass flow always, the gas state's other results where the table sets a
  // gas state.
  for (const std::string& name : gasState ? GasStateResultNames() : MassFlowResultNames()) {
    results.push_back(name);
  }
  return results;
}

// A column the batch adds to its output ("Ergebnis Profilfaktor", "Meldungen" ...).
bool IsResultColumn(const std::string& name) {
  const std::vector<std::string> results = ResultNames(true);
  return name == names::kMessages ||
         std::any_of(results.begin(), results.end(), [&name](const std::string& result) {
           return ResultColumnName(result) == name;
         });
}

bool IsGasStateColumn(Kind kind) {
  return kind == Kind::PressureAs || kind == Kind::AirPressureFrom || kind == Kind::AirPressure ||
         kind == Kind::Altitude || kind == Kind::Humidity || kind == Kind::RealGas;
}

std::string Quoted(std::string_view text) {
  return "„" + std::string(text) + "“";
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Text is UTF-8 where every sequence is well formed.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xc2 && lead <= 0xdf ? 2
                         : lead >= 0xe0 && lead <= 0xef ? 3
                         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0u) != 0x80u) return false;
    }
    const auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f)) {
      return false;
    }
    i += length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// Windows-1252, as a spreadsheet writes "CSV" on a German Windows: Latin-1 but for 0x80 to 0x9f.
std::string FromWindows1252(std::string_view text) {
  static constexpr std::array<char16_t, 32> kHigh{
      0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd, 0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
      0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178};
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte >= 0x80 && byte < 0xa0 ? kHigh[byte - 0x80] : byte);
  }
  return out;
}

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

void AppendRecord(std::string& out, const std::vector<std::string>& cells, char delimiter) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += delimiter;
    AppendCell(out, cells[i], delimiter);
  }
  out += "\r\n";
}

template <class Choices>
std::string ChoiceList(const Choices& choices) {
  std::string list;
  for (const auto& choice : choices) list += (list.empty() ? "" : ", ") + std::string(choice.name);
  return list;
}

std::string NoSuchValue(const std::string& column, const std::string& value,
                        const std::string& choices) {
  return Quoted(column) + ": " + Quoted(value) + " gibt es nicht (möglich: " + choices + ").";
}

// The batch's table: the header, checked, then row after row as libcsv reads them.
class Batch {
 public:
  explicit Batch(const BatchOptions& options) : options_(options) {}

  void Record(std::vector<std::string> cells) {
    ++records_;
    if (failed_) return;
    if (records_ == 1) {
      Header(std::move(cells));
    } else {
      Row(cells);
    }
  }
  void Fail(ConsoleText error) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(error);
  }
  int Records() const { return records_; }

  BatchOutcome Outcome() && {
    if (records_ == 0) Fail({"die Eingabe hat keine Kopfzeile", "the input has no header row"});
    if (failed_) return {{}, kBatchUsageError, std::move(error_)};
    return {std::move(output_), withMessages_ ? kBatchWithMessages : kBatchAllClean, {}};
  }

 private:
  void Header(std::vector<std::string> cells) {
    // A delimiter at the end of the header (a spreadsheet's empty last column) names no column.
    trailingDelimiter_ = cells.size() > 1 && Trimmed(cells.back()).empty();
    if (trailingDelimiter_) cells.pop_back();
    headerColumns_ = cells.size();
    bool gasState = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string name = Trimmed(cells[i]);
      if (IsResultColumn(name)) continue;
      const auto known =
          std::find_if(KnownColumns().begin(), KnownColumns().end(),
                       [&name](const NamedColumn& column) { return column.name == name; });
      if (known == KnownColumns().end()) {
        ConsoleText hint;
        const char other = options_.delimiter == ';' ? ',' : ';';
        if (cells.size() == 1 && name.find(other) != std::string::npos) {
          hint = {std::string(" (die Spalten scheinen durch „") + other +
                      "“ getrennt zu sein; siehe --delimiter)",
                  std::string(" (the columns seem to be separated by '") + other +
                      "'; see --delimiter)"};
        }
        return Fail({"unbekannte Spalte „" + name + "“" + hint.german +
                         "; rivantix --help nennt die Spalten",
                     "unknown column '" + name + "'" + hint.english +
                         "; rivantix --help lists the columns"});
      }
      for (const ColumnKind& seen : columns_) {
        if (seen.kind == known->column.kind && seen.field == known->column.field) {
          return Fail({"die Spalte „" + name + "“ steht zweimal in der Kopfzeile",
                       "the column '" + name + "' stands twice in the header"});
        }
      }
      columns_.push_back(known->column);
      inputCells_.push_back(i);
      header_.push_back(cells[i]);
      gasState = gasState || IsGasStateColumn(known->column.kind);
    }
    resultNames_ = ResultNames(gasState);
    if (options_.format == BatchFormat::Csv) {
      std::vector<std::string> out = header_;
      for (const std::string& name : resultNames_) out.push_back(ResultColumnName(name));
      out.emplace_back(names::kMessages);
      AppendRecord(output_, out, options_.delimiter);
    }
  }

  // The point of a row; the inputs the row cannot give are told in `problems`.
  MeasuringPoint PointOf(const std::vector<std::string>& cells,
                         std::vector<std::string>& problems) const {
    const char separator = options_.decimalSeparator;
    MeasuringPoint point;
    point.decimalSeparator = separator;
    point.form = FormSnapshot(separator);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string& text = cells[i];
      const std::string name = Trimmed(header_[i]);
      const ColumnKind& column = columns_[i];
      const auto choose = [&](const auto& choices) {
        if (text.empty()) return;
        for (const auto& choice : choices) {
          if (text == choice.name) return point.form.Select(choice.option);
        }
        problems.push_back(NoSuchValue(name, text, ChoiceList(choices)));
      };
      // Whether the text goes into a line edit of `longest` characters, as a point file's does.
      const auto fits = [&](std::size_t longest) {
        const auto problem = TextProblem(text, longest);
        if (problem) problems.push_back(Quoted(name) + " " + *problem + ".");
        return !problem;
      };
      const auto number = [&](double& value) {
        if (text.empty()) return;
        if (const std::optional<double> read = NumberOrNone(text, separator)) {
          value = *read;
        } else {
          problems.push_back(Quoted(name) + ": " + Quoted(text) + " ist keine Zahl.");
        }
      };
      const auto word = [&](std::initializer_list<const char*> words) -> std::optional<bool> {
        if (text.empty()) return std::nullopt;
        std::string list;
        bool second = false;
        for (const char* candidate : words) {
          if (text == candidate) return second;
          list += (list.empty() ? "" : ", ") + std::string(candidate);
          second = true;
        }
        problems.push_back(NoSuchValue(name, text, list));
        return std::nullopt;
      };
      switch (column.kind) {
        case Kind::Field:
          // An empty cell leaves the start text (the standard pressure and temperature).
          if (!text.empty() && fits(kLongestFieldText)) point.form.SetText(column.field, text);
          break;
        case Kind::OperatingUnit:
          choose(kOperatingUnits);
          break;
        case Kind::StandardUnit:
          choose(kStandardUnits);
          break;
        case Kind::ProfileFactorFrom:
          choose(kProfileFactorModes);
          break;
        case Kind::Sensor:
          choose(SensorChoices());
          break;
        case Kind::Digits:
          if (!text.empty()) {
            const std::string digits = Trimmed(text);
            const bool whole = !digits.empty() && digits.size() <= 2 &&
                               std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
            const int value = whole ? std::stoi(digits) : 0;
            if (value < 1 || value > 15) {
              problems.push_back(Quoted(name) + ": " + Quoted(text) +
                                 " ist keine ganze Zahl von 1 bis 15.");
            } else {
              point.form.SetDigitsPosition(value);
              point.form.SetText(Field::txtStellen, std::to_string(value));
            }
          }
          break;
        case Kind::Leading:
          if (!text.empty()) {
            const std::optional<Field> field = PointFieldNamed(text);
            if (field && IsFlowField(*field)) {
              point.leading = field;
            } else {
              std::string list;
              for (Field flow : kFlowFields)
                list += (list.empty() ? "" : ", ") + std::string(PointFieldName(flow));
              problems.push_back(NoSuchValue(name, text, list));
            }
          }
          break;
        case Kind::Gas:
          if (!text.empty()) {
            const auto gases = GasTable();
            const auto found =
                std::find_if(gases.begin(), gases.end(),
                             [&text](const GasData& gas) { return text == gas.name; });
            if (found != gases.end()) {
              point.gas = found->gas;
            } else {
              std::string list;
              for (const GasData& gas : gases)
                list += (list.empty() ? "" : ", ") + std::string(gas.name);
              problems.push_back(NoSuchValue(name, text, list));
            }
          }
          break;
        case Kind::PressureAs:
          if (const auto gauge = word({names::kAbsolute, names::kGauge}))
            point.gasState.gauge = *gauge;
          break;
        case Kind::AirPressureFrom:
          if (const auto altitude = word({names::kReading, names::kFromAltitude})) {
            point.gasState.airFrom =
                *altitude ? AirPressureFrom::Altitude : AirPressureFrom::Reading;
          }
          break;
        case Kind::AirPressure:
          number(point.gasState.airHectopascal);
          break;
        case Kind::Altitude:
          number(point.gasState.altitudeMetres);
          break;
        case Kind::Humidity:
          number(point.gasState.humidityPercent);
          break;
        case Kind::RealGas:
          if (const auto realGas = word({"nein", "ja"})) point.gasState.realGas = *realGas;
          break;
        case Kind::MeasuringPoint:
          if (fits(kLongestMeasuringPoint)) point.measuringPoint = text;
          break;
        case Kind::Remark:
          if (fits(kLongestRemark)) point.remark = text;
          break;
      }
    }
    if (problems.empty()) {
      if (const auto problem = SettingProblem(point.gasState)) problems.push_back(*problem);
    }
    return point;
  }

  // What is wrong with the number of a row's cells: too few or too many, alike. After a header
  // with a delimiter at its end, a row may have one more cell, an empty one.
  std::optional<std::string> CountProblem(const std::vector<std::string>& cells) const {
    if (cells.size() == headerColumns_ ||
        (trailingDelimiter_ && cells.size() == headerColumns_ + 1 && cells.back().empty())) {
      return std::nullopt;
    }
    return "Die Zeile hat " + std::to_string(cells.size()) + " Werte, die Kopfzeile " +
           std::to_string(headerColumns_) + " Spalten.";
  }

  void Row(const std::vector<std::string>& row) {
    std::vector<std::string> messages;
    if (const auto problem = CountProblem(row)) messages.push_back(*problem);
    // The cells of the input columns; the batch's own result columns are left out.
    std::vector<std::string> cells;
    for (const std::size_t i : inputCells_) cells.push_back(i < row.size() ? row[i] : kEmpty);
    const MeasuringPoint point = PointOf(cells, messages);
    std::optional<PointResults> results;
    if (messages.empty()) {
      PointRun run = RunPoint(point);
      messages = std::move(run.messages);
      if (!run.refused) results = std::move(run.results);
    }
    withMessages_ = withMessages_ || !messages.empty();
    if (options_.format == BatchFormat::Csv) {
      WriteCsvRow(cells, results, messages);
    } else {
      WriteJsonRow(cells, results, messages);
    }
  }

  void WriteCsvRow(const std::vector<std::string>& cells,
                   const std::optional<PointResults>& results,
                   const std::vector<std::string>& messages) {
    std::vector<std::string> out = cells;
    for (const std::string& name : resultNames_)
      out.push_back(results ? ValueOf(*results, name) : std::string());
    std::string joined;
    for (const std::string& message : messages) joined += (joined.empty() ? "" : "\n") + message;
    out.push_back(joined);
    AppendRecord(output_, out, options_.delimiter);
  }

  void WriteJsonRow(const std::vector<std::string>& cells,
                    const std::optional<PointResults>& results,
                    const std::vector<std::string>& messages) {
    Json row;
    row["Zeile"] = records_;
    Json inputs = Json::object();
    for (std::size_t i = 0; i < header_.size(); ++i) inputs[header_[i]] = cells[i];
    row["Eingaben"] = inputs;
    if (results) {
      Json values = Json::object();
      for (const std::string& name : resultNames_) values[name] = ValueOf(*results, name);
      row["Ergebnisse"] = values;
    } else {
      row["Ergebnisse"] = nullptr;
    }
    row[names::kMessages] = messages;
    output_ += row.dump(-1, ' ', false, Json::error_handler_t::replace);
    output_ += '\n';
  }

  static std::string ValueOf(const PointResults& results, const std::string& name) {
    for (const auto& [key, value] : results.values) {
      if (key == name) return value;
    }
    return {};
  }

  static inline const std::string kEmpty;
  BatchOptions options_;
  std::vector<std::string> header_;  // the input columns' names as written
  std::vector<ColumnKind> columns_;
  std::vector<std::size_t> inputCells_;  // where the input columns stand in a row
  std::size_t headerColumns_ = 0;        // the named columns, the batch's own among them
  bool trailingDelimiter_ = false;
  std::vector<std::string> resultNames_;
  std::string output_;
  ConsoleText error_;
  bool failed_ = false;
  int records_ = 0;
  bool withMessages_ = false;
};

// libcsv hands over a table field by field and tells where a record ends.
struct Reading {
  Batch& batch;
  std::vector<std::string> cells;
};
void OnField(void* data, std::size_t size, void* reading) {
  auto* r = static_cast<Reading*>(reading);
  r->cells.emplace_back(data == nullptr ? "" : std::string(static_cast<const char*>(data), size));
}
void OnRecord(int /*terminator*/, void* reading) {
  auto* r = static_cast<Reading*>(reading);
  r->batch.Record(std::move(r->cells));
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
  if (!IsUtf8(input)) {
    converted = FromWindows1252(input);
    input = converted;
  }
  Batch batch(options);
  Reading reading{batch, {}};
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
    const std::string row = std::to_string(batch.Records() + 1);
    batch.Fail({"die Eingabe verletzt in Zeile " + row +
                    " die Regeln von CSV für Anführungszeichen (RFC 4180)",
                "the input breaks CSV's quoting (RFC 4180) in row " + row + ": " +
                    csv_strerror(csv_error(&parser))});
  }
  csv_free(&parser);
  return std::move(batch).Outcome();
}

std::string BatchColumnsHelp() {
  std::string help;
  for (const NamedColumn& column : KnownColumns()) help += "  " + column.name + "\n";
  return help;
}

}  // namespace rivantix
