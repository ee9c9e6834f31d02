#include "ui/window/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>
#include "core/version.h"

namespace rivantix {
namespace {

constexpr const char* kHowTo = R"(<h3>Bedienung</h3>
<ol>
<li>Eine bekannte Strömungsgröße eingeben: punktuelle oder mittlere Geschwindigkeit oder
Volumenstrom, im Betriebs- oder im Normzustand.</li>
<li>Den Rohrinnendurchmesser eingeben.</li>
<li>Den Profilfaktor eingeben (ein Klick oder Tab ins Feld schaltet auf „Eingabe“) oder
„Berechnung“ wählen und den Sensor anklicken.</li>
<li>Für die Umrechnung zwischen Betriebs- und Normzustand die vier Druck- und
Temperaturwerte eingeben.</li>
<li>„Rechnen“ drücken (Alt+R). Die Ergebnisse werden auf die eingestellte Zahl
signifikanter Stellen gerundet.</li>
</ol>
<p>Ein Klick in ein Strömungsfeld leert die anderen fünf, damit die nächste Rechnung von
diesem Wert ausgeht. „Löschen“ (Alt+L) leert alle Einträge außer sinnvollen Normwerten.</p>
<p>Die Statuszeile unter dem Formular zeigt nach jeder Rechnung die Reynolds-Zahl und die
Strömungsform für das im Menü „Gas“ gewählte Gas. Die Profilfaktoren der Sensoren gelten für
turbulente Strömung.</p>
<p>„Bearbeiten – Alle Werte kopieren“ (Strg+Umschalt+C, auch im Kontextmenü des Fensters)
legt alle Werte als Tabelle in die Zwischenablage. „Datei – Protokoll drucken“ (Strg+P) und
„Protokoll als PDF speichern“ (Strg+Umschalt+P) geben ein Berechnungsprotokoll der letzten
Rechnung aus.</p>)";

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("helpWindow");
  setWindowTitle("Rivantix – Bedienung");
  auto* text = new QTextBrowser(this);
  text->setObjectName("txtBedienung");
  text->setHtml(kHowTo);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  resize(480, 420);
}

QString AboutText() {
  return QStringLiteral("<p><b>Rivantix " RIVANTIX_VERSION
                        "</b></p><p>Durchflussrechner für Gasströmungen in Rohren, "
                        "gemessen mit einem Einstecksensor.</p><p>Lizenz: MIT</p><p>Qt %1</p>")
      .arg(qVersion());
}

}  // namespace rivantix
