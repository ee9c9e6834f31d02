#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "core/memory_form.h"
#include "core/messages.h"
#include "tests/ui/support/menu_fixture.h"
#include "ui/record/output_module/record_output.h"
#include "ui/record/record_commands.h"
#include "ui/record/record_content.h"

namespace rivantix::test {
namespace {

// The record's text as a PDF viewer would copy it, each run of white space made one blank.
QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  EXPECT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

class RecordTest : public MenuTest {
 protected:
  QString Record() {
    const QString path = folder.filePath("record.pdf");
    EXPECT_TRUE(window->WriteRecordPdf(path));
    return PdfText(path);
  }

  QTemporaryDir folder;
};

TEST_F(RecordTest, CommandsWaitForTheFirstRun) {
  EXPECT_FALSE(Command("Protokoll drucken…")->isEnabled());
  EXPECT_FALSE(Command("Protokoll als PDF speichern…")->isEnabled());
  TypicalRun();
  EXPECT_TRUE(Command("Protokoll drucken…")->isEnabled());
  EXPECT_TRUE(Command("Protokoll als PDF speichern…")->isEnabled());
}

TEST_F(RecordTest, ShowsEveryInputResultAndUnitOfTheLastRun) {
  TypicalRun();
  const QString text = Record();
  for (const char* expected : {
           "Rivantix 2.2 – Berechnungsprotokoll",
           "punktuelle Betriebsgeschwindigkeit 5 m/s Eingabe",
           "mittlere Betriebsgeschwindigkeit 4,245 m/s berechnet",
           "Betriebsvolumenstrom 120,02455 m3/h",
           "punktuelle Normgeschwindigkeit 13,797269 Nm/s",
           "mittlere Normgeschwindigkeit 11,713881 m/s",
           "Normvolumenstrom 331,20218 Nm3/h",
           "Rohrinnendurchmesser Di 100 mm",
           "Profilfaktor 0,849 - aus Tabelle",
           "Profilfaktor aus PW25 Einstellung",
           "Betriebsdruck 3 bar abs. Eingabe",
           "Betriebstemperatur 20 °C",
           "Normdruck 1,013 bar abs.",
           "Normtemperatur 0 °C",
           "Signifikante Stellen 8",
           "Profilfaktor: Sensor PW25, aus Tabelle",
           "Grenzen des Sensors: -40 bis 550 °C, höchstens 11 bar",
           "Betriebswerte: Temperatur innerhalb, Druck innerhalb der Grenzen",
           "Gas: Luft",
           "(Luft, 3 bar, 20 °C): turbulent",
           "Meldungen der Rechnung Keine.",
           "Rivantix 2.2 – Seite 1 von 1",
       }) {
    EXPECT_TRUE(text.contains(expected)) << expected << "\nin: " << text.toStdString();
  }
  EXPECT_FALSE(text.contains("Eingaben nach der letzten Rechnung geändert"));
}

TEST_F(RecordTest, ListsTheMessagesOfTheRunInOrder) {
  Type("txtvbp", "5");
  Type("txtDurchmesser", "100");
  Type("txtBetriebsdruck", "12");
  Type("txtBetriebstemperatur", "600");
  watchdog.Expect(QMessageBox::Ok);
  watchdog.Expect(QMessageBox::Ok);
  Click(Find("cmdBerechnen"));
  const QString text = Record();
  EXPECT_TRUE(
      text.contains(QString("1. %1 2. %2").arg(messages::kM3Temperature, messages::kM4Pressure)))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Temperatur außerhalb, Druck außerhalb der Grenzen"));
}

TEST_F(RecordTest, NamesATypedProfileFactorAndOnlyTheLastRunsMessages) {
  Click(Option("optPfEingabe"));
  Type("txtvbm", "2");
  watchdog.Expect(QMessageBox::Ok);
  Click(Find("cmdBerechnen"));  // no profile factor
  Type("txtProfilfaktor", "0,8");
  Click(Find("cmdBerechnen"));
  const QString text = Record();
  EXPECT_TRUE(text.contains("Profilfaktor 0,8 - Eingabe Profilfaktor aus Eingabe Einstellung"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("Profilfaktor: eingegeben"));
  EXPECT_TRUE(text.contains("mittlere Betriebsgeschwindigkeit 2 m/s Eingabe"));
  EXPECT_TRUE(text.contains("Reynolds-Zahl: Rohrinnendurchmesser fehlt"));
  EXPECT_TRUE(text.contains("Meldungen der Rechnung Keine."));
}

TEST_F(RecordTest, SaysWhenAFieldOrOptionChangedAfterTheRun) {
  TypicalRun();
  EXPECT_FALSE(Record().contains("Eingaben nach der letzten Rechnung geändert"));
  Type("txtBetriebsdruck", "5");
  const QString changed = Record();
  EXPECT_TRUE(changed.contains("Eingaben nach der letzten Rechnung geändert"));
  // The record still describes the run, not the fields as they are now.
  EXPECT_TRUE(changed.contains("Betriebsdruck 3 bar abs. Eingabe")) << changed.toStdString();
  Box("txtBetriebsdruck")->backspace();
  EXPECT_FALSE(Record().contains("Eingaben nach der letzten Rechnung geändert"));

  Click(Option("optEinheitlmin2"));
  EXPECT_TRUE(Record().contains("Eingaben nach der letzten Rechnung geändert"));
  Click(Option("optEinheitm3h2"));
  QTest::keyClick(Find("hscrollStellen"), Qt::Key_Left);
  EXPECT_TRUE(Record().contains("Eingaben nach der letzten Rechnung geändert"));
}

TEST(RecordPage, ShowsTheNotesAsTheUserTypedThem) {
  MemoryForm form(',');
  LastRun run(',');
  run.Begin(form);
  run.End(form);
  const QString html = RecordHtml({run,
                                   Gas::Luft,
                                   ',',
                                   {"Halle 3 <DN 100>", "nach Umbau & Reinigung"},
                                   false,
                                   QDateTime(QDate(2026, 12, 13), QTime(9, 30))});
  EXPECT_TRUE(html.contains("Messstelle:</td><td>Halle 3 &lt;DN 100&gt;")) << html.toStdString();
  EXPECT_TRUE(html.contains("Bemerkung:</td><td>nach Umbau &amp; Reinigung"));
  EXPECT_TRUE(html.contains("Datum:</td><td>13.12.2026 09:30"));
}

// A printer lays the page out at its own resolution: still one A4 page with its footer.
TEST(RecordPage, FillsOneA4PageOnAPrinterAsInThePdf) {
  QTemporaryDir folder;
  MemoryForm form(',');
  for (int i = 0; i < 4; ++i) form.Notice(messages::kM2NoDiameter);  // the longest messages
  LastRun run(',');
  run.Begin(form);
  for (const std::string& message : form.messages) run.Noticed(message);
  run.End(form);
  const QString html = RecordHtml({run, Gas::Luft, ',', {"Messstelle", "Bemerkung"}, true, {}});

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("printed.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  PaintRecord(printer, html);
  // Written as the program writes it, through the record's module.
  QWidget window;
  RecordCommands commands(window, [&html](const RecordNotes&) { return html; });
  ASSERT_TRUE(commands.WritePdf(folder.filePath("written.pdf")));

  for (const char* name : {"printed.pdf", "written.pdf"}) {
    QProcess info;
    info.start("pdfinfo", {folder.filePath(name)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString details = QString::fromUtf8(info.readAllStandardOutput()).simplified();
    EXPECT_TRUE(details.contains("Pages: 1 ")) << details.toStdString();
    EXPECT_TRUE(details.contains("(A4)")) << details.toStdString();
    const QString text = PdfText(folder.filePath(name));
    EXPECT_TRUE(text.contains(QString("4. ") + messages::kM2NoDiameter)) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Rivantix 2.2 – Seite 1 von 1")) << text.toStdString();
  }
}

// Without a fit module the record can be neither printed nor saved: each command tells the user
// why, one line per path tried, asks nothing and writes nothing.
TEST(RecordModule, WithoutItEachCommandTellsWhyAndAsksNothing) {
  ModalWatchdog watchdog;
  QTemporaryDir folder;
  QWidget window;
  const QString missing = "no-such-folder/rivantix_record_output.so";
  const QString chartModule = RIVANTIX_TEST_CHART_MODULE;  // a module, but not the record's
  RecordCommands commands(window, [](const RecordNotes&) { return QString("<p>Protokoll</p>"); },
                          {missing, chartModule});
  for (int i = 0; i < 3; ++i) watchdog.Expect(QMessageBox::Ok);
  commands.Print();
  commands.SavePdf();
  EXPECT_FALSE(commands.WritePdf(folder.filePath("record.pdf")));
  EXPECT_FALSE(QFile::exists(folder.filePath("record.pdf")));

  ASSERT_EQ(watchdog.SeenTexts().size(), 3);
  for (const QString& text : watchdog.SeenTexts()) {
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 4) << text.toStdString();
    EXPECT_EQ(lines[0], "Das Protokoll kann nicht ausgegeben werden.");
    EXPECT_TRUE(lines[2].startsWith(missing + ": ")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], chartModule +
                            ": Das Modul passt nicht zu diesem Programm (Schnittstelle "
                            "example.vestrano.Rivantix.PfChart/1 statt "
                            "example.vestrano.Rivantix.RecordOutput/1).");
  }
}

}  // namespace
}  // namespace rivantix::test
