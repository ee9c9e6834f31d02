#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "core/point/measuring_point.h"

class QMenu;
class QWidget;

namespace rivantix {

// What the file commands need of the window.
struct PointWindow {
  QWidget* widget = nullptr;  // the parent of the dialogs and messages
  char decimalSeparator = ',';
  // The point as the window shows it now, with the results of the last run where the window
  // still shows them unchanged.
  std::function<MeasuringPoint()> current;
  // Puts a point's inputs, gas, gas state and notes on the window, without a run.
  std::function<void(const MeasuringPoint&)> put;
  // The window's start state, with no run.
  std::function<void()> startState;
  // One run, as "Rechnen" does.
  std::function<void()> calculate;
  // Adds a message to the last run's, for its record.
  std::function<void(const std::string&)> noteInRecord;
  // The file's name in the line under the form; empty for none.
  std::function<void(const QString&)> showFileName;
};

// "Neu", "Öffnen…", "Speichern", "Speichern unter…" and "Zuletzt geöffnet": the measuring point
// file the window shows, and the question about unsaved changes. "Zuletzt geöffnet" names each file
// (with its folder where two share a name; the full path is the entry's status and tool tip) and
// forgets one that is gone once it has said so. Until a file is opened or saved,
// nothing asks about one, as before there were files.
class PointFileCommands {
 public:
  // The list of the last files opened or saved lies in Qt's settings under `settingsName`.
  PointFileCommands(PointWindow window, QMenu& recentMenu, QString settingsName);

  // The start state; asks about unsaved changes first.
  void New();
  // Asks for a file, then opens it; asks about unsaved changes first.
  void Open();
  // Opens a file: restores the point and runs it once, then tells where the results came out
  // differently from those saved. A file it cannot use changes nothing and gets one message that
  // names the file and the fault. False where nothing was opened.
  bool OpenFile(const QString& path);
  // Saves to the file shown, or asks for one where there is none; false where nothing was saved.
  bool Save();
  bool SaveAs();

  // Whether the window may leave the point it shows: where a file was opened or saved in this
  // session and the point differs from it, asks "Änderungen an <Name> speichern?" and saves on
  // "Speichern"; false on "Abbrechen" or where saving failed.
  bool MayLeave();
  // A file was opened or saved in this session and the point now differs from it.
  bool HasUnsavedChanges() const;
  // The file shown; empty for none.
  const QString& Path() const { return path_; }
  QStringList RecentFiles() const;

  // The questions for a path; empty for "Abbrechen". The window asks with file dialogs; tests set
  // their own.
  std::function<QString(const QString& folder)> askOpenPath;
  std::function<QString(const QString& suggested)> askSavePath;

 private:
  bool WriteTo(const QString& path);
  void Remember(const QString& path);
  void Forget(const QString& path);
  void FillRecentMenu();
  QString ShownName() const;
  QString SuggestedPath() const;

  PointWindow window_;
  QMenu& recentMenu_;
  QString settingsName_;
  QString path_;
  // The point as opened or saved (after opening: as the run left it); none before either.
  std::optional<MeasuringPoint> saved_;
};

}  // namespace rivantix
