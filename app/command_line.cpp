#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdlib>

namespace rivantix {

namespace {

const char* const kBatch = "batch";
const char* const kOutput = "output";
const char* const kDelimiter = "delimiter";
const char* const kDecimal = "decimal";
const char* const kFormat = "format";

QString Description() {
  return QString::fromStdString(
      "Gas flow calculator for insertion flow sensors. Opens one window (in German), with the "
      "measuring point file FILE (.rivantix) if one is given.\n"
      "\n"
      "Batch mode, without a display: rivantix --batch INPUT.csv [--output OUTPUT.csv]\n"
      "computes one measuring point per row of a CSV table, as the window computes it, and "
      "writes the table again with every result added: the six flow quantities and the profile "
      "factor used (\"Ergebnis ...\"), the Reynolds number and regime, the gas state's values "
      "where the table sets a gas state, and \"Meldungen\", the messages of the run in order. A "
      "row the run refuses gets its messages and no results. The header row names the columns, "
      "in any order; a column left out, or an empty cell, takes the window's start value:\n" +
      BatchColumnsHelp() +
      "Numbers are written as in the window, with the table's decimal separator; options by "
      "their captions (m3/h, l/min, Nm3/h, Nl/min, Berechnung, Eingabe, PW16 ... HD20, Luft ... "
      "Wasserstoff, absolut, Überdruck, Messwert, Höhe, ja, nein); \"Ausgangswert\" names the "
      "flow column that leads (empty: the first that holds a text). Without --delimiter and "
      "--decimal the table has semicolons and a decimal comma where the regional settings write "
      "a decimal comma (German), else commas and a decimal point. Quoting as in RFC 4180.\n"
      "Exit status: 0 every row ran without a message, 1 some rows got messages, 2 the command "
      "line or the input or output file could not be used (one line on standard error).");
}

void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(Description());
  // "-reverse" is Qt's option, not the short options -r -e -v ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(
      {kBatch, "Computes every row of the CSV table INPUT; needs no display.", "INPUT"});
  parser.addOption({kOutput,
                    "Writes the batch's table into OUTPUT, whole or not at all, instead "
                    "of standard output.",
                    "OUTPUT"});
  parser.addOption(
      {kDelimiter, "The batch table's delimiter: one character such as ; , or tab.", "C"});
  parser.addOption({kDecimal, "The batch table's decimal separator: , or .", "C"});
  parser.addOption(
      {kFormat, "csv (the default) or json: one JSON object per row and line.", "FORMAT"});
  parser.addPositionalArgument("FILE", "A measuring point file (.rivantix) to open.", "[FILE]");
}

// Qt's own options, which the application object takes from the command line (QGuiApplication,
// QApplication and the X11 platform): known here, so that they are no unknown options, and hidden
// from the help.
void AcceptQtOptions(QCommandLineParser& parser) {
  const auto add = [&parser](const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) option.setValueName("value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title",
        "name", "style", "stylesheet"}) {
    add(name, true);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) add(name, false);
}

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// The parser with the command line parsed; false where it could not be.
bool Parse(QCommandLineParser& parser, int argc, char* argv[]) {
  DescribeOptions(parser);
  AcceptQtOptions(parser);
  return parser.parse(Arguments(argc, argv));
}

// A delimiter the table can have: one character, no quote and no line break; "tab" for a tab.
std::optional<char> DelimiterOf(const QString& text) {
  if (text == "tab" || text == "\\t") return '\t';
  if (text.size() != 1 || text[0].unicode() >= 0x80) return std::nullopt;
  const char c = text[0].toLatin1();
  if (c == '"' || c == '\r' || c == '\n') return std::nullopt;
  return c;
}

std::string Line(const QString& text) {
  return (QCoreApplication::applicationName() + ": " + text + '\n').toStdString();
}

}  // namespace

bool AsksForHelpOrVersion(int argc, char* argv[]) {
  QCommandLineParser parser;
  Parse(parser, argc, argv);
  return parser.isSet("help") || parser.isSet("help-all") || parser.isSet("version");
}

void ShowHelpOrVersion(const QCoreApplication& application) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  AcceptQtOptions(parser);
  parser.process(application);  // ends the program after the help or the version
}

std::string CommandLineError(int argc, char* argv[]) {
  QCommandLineParser parser;
  if (!Parse(parser, argc, argv)) return Line(parser.errorText());
  const QStringList positional = parser.positionalArguments();
  if (!parser.isSet(kBatch)) {
    for (const char* option : {kOutput, kDelimiter, kDecimal, kFormat}) {
      if (parser.isSet(option)) {
        return Line(QStringLiteral("--%1 goes with --batch.").arg(option));
      }
    }
    if (positional.size() > 1) {
      return Line("unexpected argument '" + positional[1] +
                  "'; the calculator opens one measuring point file at most.");
    }
    return {};
  }
  if (!positional.isEmpty()) {
    return Line("unexpected argument '" + positional.first() +
                "'; the batch reads its table from --batch INPUT.");
  }
  if (parser.isSet(kDelimiter) && !DelimiterOf(parser.value(kDelimiter))) {
    return Line("--delimiter takes one character (such as ; , or tab), not '" +
                parser.value(kDelimiter) + "'.");
  }
  if (parser.isSet(kDecimal) && parser.value(kDecimal) != "," && parser.value(kDecimal) != ".") {
    return Line("--decimal takes , or ., not '" + parser.value(kDecimal) + "'.");
  }
  if (parser.isSet(kFormat) && parser.value(kFormat) != "csv" && parser.value(kFormat) != "json") {
    return Line("--format takes csv or json, not '" + parser.value(kFormat) + "'.");
  }
  return {};
}

int CommandLineErrorStatus(int argc, char* argv[]) {
  for (const QString& argument : Arguments(argc, argv)) {
    if (argument == "--batch" || argument.startsWith("--batch=") || argument == "-batch") {
      return kBatchUsageError;
    }
  }
  return 1;
}

std::optional<BatchRequest> BatchRequestOf(int argc, char* argv[]) {
  QCommandLineParser parser;
  if (!Parse(parser, argc, argv) || !parser.isSet(kBatch)) return std::nullopt;
  BatchRequest request;
  request.input = parser.value(kBatch);
  request.output = parser.value(kOutput);
  const bool decimalComma = QLocale::system().decimalPoint() == QStringLiteral(",");
  request.options.decimalSeparator = decimalComma ? ',' : '.';
  request.options.delimiter = decimalComma ? ';' : ',';
  if (parser.isSet(kDecimal))
    request.options.decimalSeparator = parser.value(kDecimal)[0].toLatin1();
  if (parser.isSet(kDelimiter)) {
    request.options.delimiter = DelimiterOf(parser.value(kDelimiter)).value_or(';');
  }
  request.options.format = parser.value(kFormat) == "json" ? BatchFormat::Json : BatchFormat::Csv;
  return request;
}

QString FileToOpen(int argc, char* argv[]) {
  QCommandLineParser parser;
  if (!Parse(parser, argc, argv) || parser.isSet(kBatch)) return {};
  return parser.positionalArguments().value(0);
}

}  // namespace rivantix
