#pragma once

#include <QWidget>

#include "core/gas/reynolds_line.h"

class QLabel;
class QTimer;

namespace rivantix {

// The line under the form that shows the Reynolds number and the flow regime of the last run. A
// warning shows an icon and dark red text on a light amber band; both colour pairs keep a contrast
// of at least 4.5:1 whatever the desktop's colours. A note, such as the pipe just taken over,
// stands there for a few seconds and then gives way to the line again.
class StatusLine : public QWidget {
 public:
  static constexpr int kNoteMilliseconds = 6000;

  explicit StatusLine(QWidget* parent);

  void ShowLine(const ReynoldsLine& line);
  // No line: the form holds no run to describe.
  void Clear();
  void ShowNote(const QString& note);
  QString Text() const;
  // The name of the measuring point file shown, at the line's right end; empty for none.
  void ShowFileName(const QString& name);
  QString FileName() const;

 private:
  void Display(const ReynoldsLine& line);

  QLabel* icon_;
  QLabel* text_;
  QTimer* noteTime_;
  ReynoldsLine line_{"", false};
  QLabel* file_;
};

}  // namespace rivantix
