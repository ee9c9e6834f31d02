#include "app/batch/pipe_columns.h"

#include <cmath>
#include <optional>

#include "app/batch/cell_text.h"
#include "app/batch/columns.h"
#include "core/choice/pipe_names.h"
#include "core/number/number_text.h"

namespace rivantix::batch {
namespace {

// The most walls a message offers: those nearest the wall asked for.
constexpr std::size_t kMostWallsOffered = 9;

std::string Listed(const std::vector<std::string>& names, std::size_t first, std::size_t end) {
  std::string list;
  for (std::size_t i = first; i < end; ++i) list += (list.empty() ? "" : ", ") + names[i];
  return list;
}

std::string OfferedStandards() {
  std::string list;
  for (const PipeTable& table : PipeTables())
    list += (list.empty() ? "" : ", ") + std::string(table.name);
  return list;
}

std::string OfferedSizes(const PipeTable& table, char separator) {
  std::vector<std::string> names;
  for (const PipeSize& size : table.sizes) names.push_back(ShortSizeName(size, separator));
  return Listed(names, 0, names.size());
}

// The size's walls, "3,91 mm (Sch 40 / STD)"; where they are many, those around the thickness
// asked for, or around the default wall where the text is no number, with "…" for the others.
std::string OfferedWalls(const PipeSize& size, const std::string& asked, char separator) {
  std::vector<std::string> names;
  for (const PipeWall& wall : size.walls) {
    std::string name = NumberToText(wall.millimetres, separator) + " mm";
    if (wall.series != nullptr) name += std::string(" (") + wall.series + ")";
    names.push_back(name);
  }
  if (names.size() <= kMostWallsOffered) return Listed(names, 0, names.size());
  std::size_t around = DefaultWallIndex(size);
  if (const std::optional<double> thickness = NumberOrNone(asked, separator)) {
    for (std::size_t i = 0; i < size.walls.size(); ++i) {
      if (std::abs(size.walls[i].millimetres - *thickness) <
          std::abs(size.walls[around].millimetres - *thickness)) {
        around = i;
      }
    }
  }
  const std::size_t half = kMostWallsOffered / 2;
  const std::size_t first =
      std::min(around > half ? around - half : 0, names.size() - kMostWallsOffered);
  const std::size_t end = first + kMostWallsOffered;
  return (first > 0 ? "…, " : "") + Listed(names, first, end) + (end < names.size() ? ", …" : "");
}

// The pipe the cells name; none, with the problem told, where they name none.
std::optional<PipeChoice> NamedPipe(const PipeCells& cells, char separator,
                                    std::vector<std::string>& problems) {
  const std::string standard = Trimmed(cells.standard);
  const std::string sizeName = Trimmed(cells.size);
  const std::string wallName = Trimmed(cells.wall);
  if (standard.empty()) {
    if (!sizeName.empty()) {
      problems.push_back(Quoted(kNominalSizeColumn) + " braucht " + Quoted(kPipeStandardColumn) +
                         ".");
    }
    if (!wallName.empty()) {
      problems.push_back(Quoted(kWallThicknessColumn) + " braucht " + Quoted(kPipeStandardColumn) +
                         " und " + Quoted(kNominalSizeColumn) + ".");
    }
    return std::nullopt;
  }
  const PipeTable* table = PipeTableNamed(standard);
  if (table == nullptr) {
    problems.push_back(NoSuchValue(kPipeStandardColumn, standard, OfferedStandards()));
    return std::nullopt;
  }
  if (sizeName.empty()) {
    problems.push_back(Quoted(kPipeStandardColumn) + " braucht " + Quoted(kNominalSizeColumn) +
                       " (möglich: " + OfferedSizes(*table, separator) + ").");
    return std::nullopt;
  }
  const PipeSize* size = PipeSizeNamed(*table, sizeName, separator);
  if (size == nullptr) {
    problems.push_back(Quoted(kNominalSizeColumn) + ": " + Quoted(sizeName) + " gibt es in " +
                       table->name + " nicht (möglich: " + OfferedSizes(*table, separator) + ").");
    return std::nullopt;
  }
  const PipeWall* wall = PipeWallNamed(*table, *size, wallName, separator);
  if (wall == nullptr) {
    problems.push_back(Quoted(kWallThicknessColumn) + ": " + Quoted(wallName) + " gibt es in " +
                       table->name + ", " + ShortSizeName(*size, separator) +
                       " nicht (möglich: " + OfferedWalls(*size, wallName, separator) + ").");
    return std::nullopt;
  }
  return PipeOfTable(*table, size->outside, wall->millimetres);
}

}  // namespace

void PutPipeOnPoint(const PipeCells& cells, MeasuringPoint& point,
                    std::vector<std::string>& problems) {
  const char separator = point.decimalSeparator;
  const std::optional<PipeChoice> pipe = NamedPipe(cells, separator, problems);
  if (!pipe) return;
  const std::string diameter = Trimmed(cells.diameter);
  if (!diameter.empty()) {
    const std::optional<double> typed = NumberOrNone(diameter, separator);
    if (!typed || *typed != pipe->Inner()) {
      problems.push_back(Quoted(PointFieldName(Field::txtDurchmesser)) + ": " + Quoted(diameter) +
                         " ist nicht der Innendurchmesser des Rohrs " +
                         PipeDescription(*pipe, separator) + " (" +
                         InnerDiameterText(*pipe, separator) + " mm).");
      return;
    }
  }
  point.form.SetText(Field::txtDurchmesser, InnerDiameterText(*pipe, separator));
  point.pipe = pipe;
}

}  // namespace rivantix::batch
