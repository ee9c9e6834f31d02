// Resident memory over many pastes, each followed by a run: the longest text a field takes, a
// text that is no number, pasted over itself into the leading flow field, so that every run
// refuses it with a notice and rewrites nothing. Not a test: it reports the figures.
//
//   paste_memory_bench [pastes] [text length]
//
// The text length defaults to the field's own limit; a longer one shows what a field without
// that limit would keep.
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "ui/widgets/text_box.h"
#include "ui/window/frm_rivantix.h"

namespace {

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int pastes = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int length = argc > 2 ? std::atoi(argv[2]) : rivantix::TextBox::kMaxLength;

  rivantix::FrmRivantix window;
  window.show();
  auto* box = window.findChild<QLineEdit*>("txtvbp");
  auto* run = window.findChild<QPushButton*>("cmdBerechnen");
  if (length > box->maxLength()) box->setMaxLength(length);
  QGuiApplication::clipboard()->setText(QString(length, 'x'));

  // Answers every notice of the runs.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      notice->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(0);

  const auto pasteAndRun = [&] {
    box->setFocus();
    box->selectAll();
    box->paste();
    run->click();
  };
  // The first runs load what every later one shares: the notice's fonts, styles and layouts.
  for (int i = 0; i < 10; ++i) pasteAndRun();
  const double start = ResidentMiB();
  for (int i = 1; i <= pastes; ++i) {
    pasteAndRun();
    if (i % (pastes / 5 > 0 ? pastes / 5 : 1) == 0) {
      std::printf("%5d pastes of %d characters: %7.2f MiB resident, %+6.2f MiB\n", i, length,
                  ResidentMiB(), ResidentMiB() - start);
    }
  }
  const double growth = ResidentMiB() - start;
  std::printf("growth after %d pastes: %.2f MiB (goal: within 2 MiB)\n", pastes, growth);
  return 0;
}
