// The baselines of the start-up benchmark: the barest Qt Widgets program with one maximised
// window, built with the same compiler, flags and Qt as Rivantix. Built a second time with
// RIVANTIX_BARE_WITH_TEXT, the window shows one line of text, so that the font database is set up
// as in every window that shows text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Rivantix");
#ifdef RIVANTIX_BARE_WITH_TEXT
  QLabel text("Rivantix", &window);
  text.move(20, 20);
#endif
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  return QApplication::exec();
}
