#pragma once

#include <QDateTime>
#include <QString>

#include "core/version.h"
#include "physics/gas.h"
#include "ui/record/last_run.h"

namespace rivantix {

// Everything the calculation record shows besides the last run itself.
struct RecordNotes {
  QString measuringPoint;  // "Messstelle"
  QString remark;          // "Bemerkung"
};

struct RecordInput {
  const LastRun& run;
  Gas gas;
  char decimalSeparator;
  RecordNotes notes;
  bool changedSinceRun;
  QDateTime written;
};

inline constexpr const char* kRecordTitle = "Rivantix " RIVANTIX_VERSION " – Berechnungsprotokoll";
inline constexpr const char* kChangedSinceRun = "Eingaben nach der letzten Rechnung geändert";

// The record of the last run as a German HTML page: notes, inputs and results with their units,
// the pipe and the reference state, the profile factor's source, the sensor's limits, gas, Reynolds
// number and regime, and the messages of the run in order.
QString RecordHtml(const RecordInput& input);

}  // namespace rivantix
