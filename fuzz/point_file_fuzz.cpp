// The measuring point file's reader on any bytes. No input may crash it
// or let an exception escape, and each is either read completely or refused with a message:
// - refused: no point and a fault to show; read: a point and no fault;
// - a point read is written again and reads back the same (inputs, separator, version, results
//   and messages), and writing that gives the same text: the file keeps what it was given;
// - its texts moved to the other decimal separator and back are the same texts;
// - it computes on an in-memory form as the window would without a crash.
// The same bytes also build a point as no file holds it, with any bytes in every text (the
// window's fields, the notes, the results and messages): written, it opens again, as the same point
// where the reader takes every text as it is, and writing what it read gives the same file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/point/point_file.h"
#include "core/point/point_run.h"
#include "core/point/point_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace rivantix;
using rivantix::fuzz::Fail;
using rivantix::fuzz::Shown;

void CheckSame(const MeasuringPoint& read, const MeasuringPoint& again, const std::string& text) {
  if (!again.SameInputsAs(read) || again.decimalSeparator != read.decimalSeparator ||
      again.programVersion != read.programVersion || again.results != read.results ||
      again.messages != read.messages) {
    Fail("the point written does not read back the same: " + Shown(text));
  }
}

// The bytes one after another; 0 once they are used up.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  unsigned Next() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0U; }
  bool Bit() { return (Next() & 1U) != 0; }
  // Up to 1023 bytes, as they come.
  std::string Text() {
    const std::size_t length = Next() | ((Next() & 3U) << 8);
    const std::string_view text = bytes_.substr(std::min(at_, bytes_.size()), length);
    at_ += text.size();
    return std::string(text);
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

template <class Choices>
Option Pick(Bytes& bytes, const Choices& choices) {
  return choices[bytes.Next() % choices.size()].option;
}

MeasuringPoint BuiltPoint(Bytes& bytes) {
  MeasuringPoint point;
  point.decimalSeparator = bytes.Bit() ? ',' : '.';
  point.form = FormSnapshot(point.decimalSeparator);
  for (Field field : kPointFields) point.form.SetText(field, bytes.Text());
  point.form.Select(Pick(bytes, kOperatingUnits));
  point.form.Select(Pick(bytes, kStandardUnits));
  point.form.Select(Pick(bytes, kProfileFactorModes));
  point.form.Select(Pick(bytes, SensorChoices()));
  const int digits = 1 + static_cast<int>(bytes.Next() % 15);
  point.form.SetDigitsPosition(digits);
  point.form.SetText(Field::txtStellen, std::to_string(digits));
  if (const unsigned leading = bytes.Next() % (kFlowFields.size() + 1); leading > 0) {
    point.leading = kFlowFields[leading - 1];
  }
  point.gas = GasTable()[bytes.Next() % GasTable().size()].gas;
  GasState& state = point.gasState;
  state.gauge = bytes.Bit();
  state.airFrom = bytes.Bit() ? AirPressureFrom::Altitude : AirPressureFrom::Reading;
  state.airHectopascal = 300 + 3 * bytes.Next();
  state.altitudeMetres = -500 + 40 * static_cast<double>(bytes.Next());
  state.humidityPercent = bytes.Next() % 101;
  state.realGas = bytes.Bit();
  if (SettingProblem(state)) state = GasState{};
  point.measuringPoint = bytes.Text();
  point.remark = bytes.Text();
  if (bytes.Bit()) point.pipe = OwnPipe(10 + bytes.Next(), 1 + bytes.Next() % 5);
  point.programVersion = bytes.Text();
  if (bytes.Bit()) {
    PointResults results;
    for (Field field : kFlowFields)
      results.values.emplace_back(PointFieldName(field), bytes.Text());
    results.values.emplace_back(PointFieldName(Field::txtProfilfaktor), bytes.Text());
    results.values.emplace_back(point_names::kReynolds, bytes.Text());
    results.values.emplace_back(point_names::kRegime, bytes.Text());
    for (const std::string& name : GasStateResultNames()) {
      if (bytes.Bit()) results.values.emplace_back(name, bytes.Text());
    }
    point.results = results;
  }
  for (unsigned count = bytes.Next() % 4; count > 0; --count)
    point.messages.push_back(bytes.Text());
  return point;
}

// Whether the reader takes every text of the point as it is.
bool TextsAsTheReaderTakesThem(const MeasuringPoint& point) {
  std::vector<std::pair<std::string, std::size_t>> texts{
      {point.measuringPoint, kLongestMeasuringPoint},
      {point.remark, kLongestRemark},
      {point.programVersion, kLongestNote}};
  for (Field field : kPointFields) texts.emplace_back(point.form.Text(field), kLongestFieldText);
  if (point.results) {
    for (const auto& [name, text] : point.results->values) texts.emplace_back(text, kLongestNote);
  }
  for (const std::string& message : point.messages) texts.emplace_back(message, kLongestNote);
  for (const auto& [text, longest] : texts) {
    if (TextProblem(text, longest)) return false;
  }
  return true;
}

void CheckBuiltPoint(std::string_view content) {
  Bytes bytes(content);
  const MeasuringPoint built = BuiltPoint(bytes);
  const std::string written = WritePointFile(built);
  const PointFileReading reading = ReadPointFile(written);
  if (!reading.point) {
    Fail("a point the program wrote is refused (" + reading.fault + "): " + Shown(written));
  }
  if (TextsAsTheReaderTakesThem(built)) CheckSame(built, *reading.point, written);
  if (WritePointFile(*reading.point) != written) Fail("writing what was read changes the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  CheckBuiltPoint(content);
  const PointFileReading reading = ReadPointFile(content);
  if (!reading.point) {
    if (reading.fault.empty()) Fail("refused without a message");
    return 0;
  }
  if (!reading.fault.empty()) Fail("read, and yet a fault: " + reading.fault);
  const MeasuringPoint& point = *reading.point;

  const std::string written = WritePointFile(point);
  const PointFileReading again = ReadPointFile(written);
  if (!again.point) Fail("the point written is refused (" + again.fault + "): " + Shown(written));
  CheckSame(point, *again.point, written);
  if (WritePointFile(*again.point) != written) Fail("writing again changes the file");

  const char other = point.decimalSeparator == ',' ? '.' : ',';
  const MeasuringPoint back = WithSeparator(WithSeparator(point, other), point.decimalSeparator);
  if (!back.SameInputsAs(point) || back.results != point.results) {
    Fail("the texts do not come back from the other separator: " + Shown(written));
  }

  RunPoint(point);
  return 0;
}
