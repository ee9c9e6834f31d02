// The measuring point file's reader on any bytes. No input may crash it
// or let an exception escape, and each is either read completely or refused with a message:
// - refused: no point and a fault to show; read: a point and no fault;
// - a point read is written again and reads back the same (inputs, separator, version, results
//   and messages), and writing that gives the same text: the file keeps what it was given;
// - its texts moved to the other decimal separator and back are the same texts;
// - it computes on an in-memory form as the window would without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/point_file.h"
#include "core/point_run.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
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
