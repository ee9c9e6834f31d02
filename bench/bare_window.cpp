// The baseline of the start-up benchmark: the barest Qt Widgets program with one maximised
// window, built with the same compiler, flags and Qt as Rivantix.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Rivantix");
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  return QApplication::exec();
}
