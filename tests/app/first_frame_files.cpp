// Linked beside the program's unchanged main(): once the window has put its first frame on the
// screen, looks through the files mapped into the process and ends it, with status 1 when one of
// them is a file that the start must not load. Each was loaded at start once and cost time
// and memory there; the program loads them on first use instead:
//   Qt PrintSupport   printing the record (the record's module)
//   Qt Charts         the profile factor curves (the chart's module)
//   image format and icon engine plugins, and Qt SVG with them: reading a picture whose format
//                     Qt must guess, or an icon from a file (the menu bar's hidden button did)
//   Qt's German translation, read when Qt first asks for one of its texts
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame_hook.h"

namespace {

constexpr const char* kNotAtStart[] = {"libQt6PrintSupport.so", "libQt6Charts.so", "libQt6Svg.so",
                                       "/imageformats/",        "/iconengines/",   "qtbase_de.qm"};

[[noreturn]] void CheckLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) {
    std::fputs("cannot read /proc/self/maps\n", stderr);
    std::_Exit(2);
  }
  const QByteArray mapped = maps.readAll();
  int found = 0;
  for (const char* file : kNotAtStart) {
    if (mapped.contains(file)) {
      std::fprintf(stderr, "loaded before the first frame: %s\n", file);
      ++found;
    }
  }
  std::fflush(stderr);
  std::_Exit(found == 0 ? 0 : 1);
}

void InstallCheck() {
  InstallFirstFrameHook(&CheckLibraries);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallCheck)
