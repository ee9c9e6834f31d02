#include "ui/record/paper_html.h"

namespace rivantix {

QString Html(const QString& text) {
  return text.toHtmlEscaped();
}

QString Html(const std::string& text) {
  return Html(QString::fromStdString(text));
}

QString LabelRow(const QString& label, const QString& value) {
  return QStringLiteral("<tr><td>%1:</td><td>%2</td></tr>\n").arg(Html(label), Html(value));
}

QString Heading(const QString& text) {
  return QStringLiteral("<h3>%1</h3>\n").arg(Html(text));
}

QString PageBegin(const QString& title, const QString& heading) {
  return QStringLiteral(
             "<html><head><title>%1</title><style>h3 { margin-top: 16px; margin-bottom: "
             "4px; } th, td { padding-right: 12px; }</style></head><body>\n<h2>%2</h2>\n")
      .arg(Html(title), Html(heading));
}

QString Signatures() {
  // Three columns of fixed shares, each kept on one line.
  return "<table width=\"100%\" style=\"margin-top: 24px;\">\n<tr>"
         "<td width=\"38%\" style=\"white-space: nowrap;\">Berechnet von: ________________</td>"
         "<td width=\"38%\" style=\"white-space: nowrap;\">Geprüft von: ________________</td>"
         "<td width=\"24%\" style=\"white-space: nowrap;\">Datum: ____________</td></tr>\n"
         "</table>\n";
}

}  // namespace rivantix
