#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <utility>

#include "ui/chart/pf_chart_module.h"
#include "ui/chart/pf_chart_state.h"

class QWidget;

namespace rivantix {

// The window "Profilfaktor-Kurven": every sensor's profile factor against the pipe inner
// diameter, beside the calculator, as the calculator's tool window (it stays in front of the
// calculator, not of other programs). It lives in a module of its own (it links Qt Charts), which
// is loaded when the window is first shown, so the calculator's start pays nothing for it.
//
//   PfChartWindow chart(calculator);       // nothing loaded yet
//   chart.Follow(state);                   // after every run, sensor change and mode change
//   chart.Open();                          // opens or raises the window
//   connect(&chart, &PfChartWindow::sensorClicked, ...);
class PfChartWindow : public QObject {
  Q_OBJECT

 public:
  // `calculator` owns this object and the window. The module is looked for at `modulePaths`
  // in this order.
  explicit PfChartWindow(QWidget* calculator, QStringList modulePaths = ChartModulePaths());
  ~PfChartWindow() override;

  // The module beside the program (a build tree) and in the program's library folder.
  static QStringList ChartModulePaths();

  // Opens the window, or raises it when open. Loads the module the first time; when it cannot,
  // tells the user so and returns false. A window that was closed opens where ChartPlace puts
  // it: inside the screen, beside the calculator where there is room.
  bool Open();
  // Shows what the calculator holds now; kept for a window that is not open yet.
  void Follow(const PfChartState& state);
  // The window, null until it was first shown.
  QWidget* Window() const;
  // "Bild speichern…": asks for a PNG or SVG file and writes the picture there, whole or not at
  // all; tells the user when it could not.
  void AskAndSaveImage();
  // Writes the picture (see PfChart::WriteImage): SVG for a path ending in ".svg" (any case),
  // else PNG, whole or not at all. The reason when it could not, empty when it did.
  QString SaveImage(const QString& path) const;
  // The path as chosen, with the chosen type's suffix added where it ends in neither.
  static QString WithImageSuffix(const QString& path, ChartImageFormat chosen);

  // Asks for the picture's file, starting from `suggested`; the path and the type chosen, an empty
  // path when the user cancelled. A file dialog; tests put their own answer here.
  std::function<std::pair<QString, ChartImageFormat>(const QString& suggested)> askImagePath;

 signals:
  // A click on a sensor's curve.
  void sensorClicked(int sensorIndex);

 private:
  bool Load();
  void Place();

  QWidget* calculator_;
  QStringList modulePaths_;
  PfChartState state_;
  PfChart* chart_ = nullptr;
  QPointer<QWidget> window_;
};

}  // namespace rivantix
