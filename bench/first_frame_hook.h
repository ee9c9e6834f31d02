#pragma once

// Calls a function once the first top-level widget has put its first frame on the screen, for the
// start-up probes and the start-up test that are linked beside the program's unchanged main():
//
//   void Install() { InstallFirstFrameHook(&Report); }
//   Q_COREAPP_STARTUP_FUNCTION(Install)
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class FirstFrameHook : public QObject {
 public:
  FirstFrameHook(QObject* parent, void (*onFirstFrame)())
      : QObject(parent), onFirstFrame_(onFirstFrame) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<const QWidget*>(object);
      if (widget != nullptr && widget->isWindow()) {
        painted_ = true;
        // This paint is part of a repaint that ends by flushing the frame to the screen; the
        // zero timer fires once that is done.
        QTimer::singleShot(0, onFirstFrame_);
      }
    }
    return false;
  }

 private:
  void (*onFirstFrame_)();
  bool painted_ = false;
};

inline void InstallFirstFrameHook(void (*onFirstFrame)()) {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstFrameHook(app, onFirstFrame));
}
