#include "ui/record/record_content.h"

#include "core/field_number.h"
#include "core/number_text.h"
#include "core/reference_states.h"
#include "core/reynolds_line.h"
#include "core/sensor_options.h"
#include "ui/record/value_table.h"

namespace rivantix {
namespace {

QString Html(const QString& text) {
  return text.toHtmlEscaped();
}
QString Html(const std::string& text) {
  return Html(QString::fromStdString(text));
}

QString Line(const QString& label, const QString& value) {
  return QStringLiteral("<tr><td>%1:</td><td>%2</td></tr>\n").arg(Html(label), Html(value));
}

QString Heading(const QString& text) {
  return QStringLiteral("<h3>%1</h3>\n").arg(Html(text));
}

// Where a row's value comes from: typed, calculated, from the sensor's table, or a setting.
QString Origin(const ValueRow& row, const RecordInput& input) {
  if (!row.field) return "Einstellung";
  if (row.value.isEmpty()) return {};
  if (row.field == input.run.LeadingField()) return "Eingabe";
  if (IsFlowField(*row.field)) return "berechnet";
  if (row.field == Field::txtProfilfaktor && ProfileFactorSensor(input.run.Fields()) != nullptr) {
    return "aus Tabelle";
  }
  return "Eingabe";
}

QString ValuesTable(const RecordInput& input) {
  QString html =
      "<table cellspacing=\"0\" cellpadding=\"2\">\n<tr><th align=\"left\">Größe</th>"
      "<th align=\"right\">Wert</th><th align=\"left\">Einheit</th>"
      "<th align=\"left\">Herkunft</th></tr>\n";
  for (const ValueRow& row : ValueRows(input.run.Fields())) {
    html +=
        QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td><td>%4</td></tr>\n")
            .arg(Html(row.label), Html(row.value), Html(row.unit), Origin(row, input));
  }
  return html + "</table>\n";
}

// Whether the operating temperature and pressure of the run lie inside the sensor's limits.
QString OperatingValuesAgainst(const SensorRow& sensor, const FormView& form, char separator) {
  const auto temperature = FieldNumber(form, Field::txtBetriebstemperatur, separator);
  const auto pressure = FieldNumber(form, Field::txtBetriebsdruck, separator);
  if (!temperature && !pressure) return "nicht angegeben";
  QStringList verdicts;
  if (temperature) {
    const bool inside = *temperature >= sensor.tbmin && *temperature <= sensor.tbmax;
    verdicts << (inside ? "Temperatur innerhalb" : "Temperatur außerhalb");
  }
  if (pressure) verdicts << (*pressure <= sensor.pbmax ? "Druck innerhalb" : "Druck außerhalb");
  return verdicts.join(", ") + " der Grenzen";
}

QString SensorSection(const RecordInput& input) {
  const FormView& fields = input.run.Fields();
  const SensorRow* sensor = ProfileFactorSensor(fields);
  if (sensor == nullptr) return Line("Profilfaktor", "eingegeben");
  const auto text = [&input](double value) {
    return QString::fromStdString(NumberToText(value, input.decimalSeparator));
  };
  return Line("Profilfaktor", QStringLiteral("Sensor %1, aus Tabelle").arg(sensor->caption)) +
         Line("Grenzen des Sensors",
              QStringLiteral("%1 bis %2 °C, höchstens %3 bar")
                  .arg(text(sensor->tbmin), text(sensor->tbmax), text(sensor->pbmax))) +
         Line("Betriebswerte", OperatingValuesAgainst(*sensor, fields, input.decimalSeparator));
}

QString Messages(const RecordInput& input) {
  if (input.run.Notices().empty()) return "<p>Keine.</p>\n";
  QString html = "<ol>\n";
  for (const std::string& notice : input.run.Notices()) html += "<li>" + Html(notice) + "</li>\n";
  return html + "</ol>\n";
}

}  // namespace

QString RecordHtml(const RecordInput& input) {
  const QString dateTime = "dd.MM.yyyy HH:mm";
  QString html = QStringLiteral(
                     "<html><head><style>h3 { margin-top: 16px; margin-bottom: 4px; } "
                     "th, td { padding-right: 12px; }</style></head><body>\n<h2>%1</h2>\n")
                     .arg(Html(QString(kRecordTitle)));
  if (input.changedSinceRun) html += QStringLiteral("<p><b>%1</b></p>\n").arg(kChangedSinceRun);
  html += "<table>\n" + Line("Datum", input.written.toString(dateTime)) +
          Line("Letzte Rechnung", input.run.Time().toString(dateTime + ":ss")) +
          Line("Messstelle", input.notes.measuringPoint) + Line("Bemerkung", input.notes.remark) +
          "</table>\n";
  html += Heading("Eingaben und Ergebnisse") + ValuesTable(input) + "<table>\n";
  if (!input.run.Pipe().empty()) html += Line("Rohr", QString::fromStdString(input.run.Pipe()));
  html +=
      Line("Normzustand",
           QString::fromStdString(ReferenceStateText(input.run.Fields(), input.decimalSeparator))) +
      "</table>\n";
  html += Heading("Profilfaktor und Sensor") + "<table>\n" + SensorSection(input) + "</table>\n";
  const ReynoldsLine reynolds =
      ReynoldsAfterRun(input.run.Fields(), input.gas, input.decimalSeparator);
  html += Heading("Strömung") + "<table>\n" + Line("Gas", DataOf(input.gas).name) +
          Line("Reynolds-Zahl und Strömungsform", QString::fromStdString(reynolds.text)) +
          "</table>\n";
  html += Heading("Meldungen der Rechnung") + Messages(input);
  return html + "</body></html>\n";
}

}  // namespace rivantix
