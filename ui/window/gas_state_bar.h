#pragma once

#include <QWidget>

#include "core/gas/gas_state_line.h"

class QLabel;

namespace rivantix {

// The line under the form that names every correction of the gas state in force and, after a
// run, the mass flow and the densities (with every correction off those of the ideal gas). Hidden
// while it has nothing to say: every correction off and no run's values.
class GasStateBar : public QWidget {
 public:
  explicit GasStateBar(QWidget* parent);

  void ShowLine(const GasStateLine& line);
  QString Corrections() const;
  QString Flow() const;

 private:
  QLabel* corrections_;
  QLabel* flow_;
};

}  // namespace rivantix
