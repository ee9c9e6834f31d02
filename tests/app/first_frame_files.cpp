// Linked beside the program's unchanged main(): once the window has put its first frame on the
// screen, looks through the files mapped into the process and ends it, with status 1 when one of
// them is a file that the start must not load. Each was loaded at start once and cost time
// and memory there; the program loads them on first use instead:
//   Qt PrintSupport   printing the record (the record's module)
//   Qt Charts         the profile factor curves (the chart's module)
//   image format and icon engine plugins, and Qt SVG with them: reading a picture whose format
//                     Qt must guess, or an icon from a file (the menu bar's hidden button did)
//   Qt's German translation, read when Qt first asks for one of its texts
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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

class FirstFrame : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<const QWidget*>(object);
      if (widget != nullptr && widget->isWindow()) {
        painted_ = true;
        // After the repaint that this paint belongs to has been flushed to the screen.
        QTimer::singleShot(0, [] { CheckLibraries(); });
      }
    }
    return false;
  }

 private:
  bool painted_ = false;
};

void InstallCheck() {
  QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallCheck)
