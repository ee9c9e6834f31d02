#include "core/choice/pipe_names.h"

#include <optional>

#include "core/number/number_text.h"

namespace rivantix {
namespace {

std::string Millimetres(double value, char decimalSeparator) {
  return NumberToText(value, decimalSeparator) + " mm";
}

// A name without blanks, its ASCII letters in lower case.
std::string Plain(std::string_view name) {
  std::string plain;
  for (const char c : name) {
    if (c == ' ' || c == '\t') continue;
    plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return plain;
}

bool Same(std::string_view a, std::string_view b) {
  return Plain(a) == Plain(b);
}

// The number of a text in mm, with or without the unit; none where it is no number.
std::optional<double> MillimetresOf(std::string_view text, char decimalSeparator) {
  std::string plain = Plain(text);
  if (plain.ends_with("mm")) plain.resize(plain.size() - 2);
  return NumberOrNone(plain, decimalSeparator);
}

// Whether `name` is one of the names a slash parts in `names` ("Sch 40 / STD"), or all of them.
bool OneOfTheNames(std::string_view names, std::string_view name) {
  if (Same(names, name)) return true;
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t end = names.find('/', start);
    if (end == std::string_view::npos) end = names.size();
    if (Same(names.substr(start, end - start), name)) return true;
    start = end + 1;
  }
  return false;
}

// A nominal size's names: the DN before the inches in brackets ("DN 50 (2\")"), and the inches;
// the whole and no inches where it has no brackets.
struct NominalNames {
  std::string_view dn;
  std::string_view inches;
};
NominalNames NamesOf(std::string_view nominal) {
  const std::size_t open = nominal.find(" (");
  if (open == std::string_view::npos || !nominal.ends_with(')')) return {nominal, {}};
  return {nominal.substr(0, open), nominal.substr(open + 2, nominal.size() - open - 3)};
}

bool NamesTheNominalSize(std::string_view nominal, std::string_view name) {
  const NominalNames names = NamesOf(nominal);
  return Same(nominal, name) || Same(names.dn, name) ||
         (!names.inches.empty() && Same(names.inches, name));
}

}  // namespace

std::string SizeCaption(const PipeSize& size, char decimalSeparator) {
  const std::string outside = Millimetres(size.outside, decimalSeparator);
  return size.nominal == nullptr ? outside : std::string(size.nominal) + " – " + outside;
}

std::string WallCaption(const PipeTable& table, const PipeSize& size, const PipeWall& wall,
                        char decimalSeparator) {
  std::string text = Millimetres(wall.millimetres, decimalSeparator);
  if (wall.series != nullptr) text += std::string(" – ") + wall.series;
  if (table.defaultWallMark != nullptr && wall.millimetres == size.defaultWall) {
    text += std::string(" – ") + table.defaultWallMark;
  }
  return text;
}

std::string ShortSizeName(const PipeSize& size, char decimalSeparator) {
  if (size.nominal == nullptr) return Millimetres(size.outside, decimalSeparator);
  return std::string(NamesOf(size.nominal).dn);
}

std::size_t DefaultWallIndex(const PipeSize& size) {
  std::size_t index = 0;
  while (index + 1 < size.walls.size() && size.walls[index].millimetres != size.defaultWall) {
    ++index;
  }
  return index;
}

const PipeTable* PipeTableNamed(std::string_view name) {
  for (const PipeTable& table : PipeTables()) {
    if (Same(table.name, name) || Same(table.caption, name)) return &table;
  }
  return nullptr;
}

const PipeSize* PipeSizeNamed(const PipeTable& table, std::string_view name,
                              char decimalSeparator) {
  const std::optional<double> outside = MillimetresOf(name, decimalSeparator);
  for (const PipeSize& size : table.sizes) {
    if ((outside && *outside == size.outside) ||
        (size.nominal != nullptr && NamesTheNominalSize(size.nominal, name)) ||
        Same(SizeCaption(size, decimalSeparator), name)) {
      return &size;
    }
  }
  return nullptr;
}

const PipeWall* PipeWallNamed(const PipeTable& table, const PipeSize& size, std::string_view name,
                              char decimalSeparator) {
  if (Plain(name).empty() ||
      (table.defaultWallMark != nullptr && Same(table.defaultWallMark, name))) {
    return &size.walls[DefaultWallIndex(size)];
  }
  const std::optional<double> thickness = MillimetresOf(name, decimalSeparator);
  for (const PipeWall& wall : size.walls) {
    if ((thickness && *thickness == wall.millimetres) ||
        (wall.series != nullptr && OneOfTheNames(wall.series, name)) ||
        Same(WallCaption(table, size, wall, decimalSeparator), name)) {
      return &wall;
    }
  }
  return nullptr;
}

}  // namespace rivantix
