#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

namespace rivantix {

namespace {

void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Gas flow calculator for insertion flow sensors. Opens one window (in German); takes no "
      "arguments.");
  // "-reverse" is Qt's option, not the short options -r -e -v ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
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

}  // namespace

bool AsksForHelpOrVersion(int argc, char* argv[]) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  AcceptQtOptions(parser);
  parser.parse(Arguments(argc, argv));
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
  DescribeOptions(parser);
  AcceptQtOptions(parser);
  const QString program = QCoreApplication::applicationName();
  if (!parser.parse(Arguments(argc, argv))) {
    return (program + ": " + parser.errorText() + '\n').toStdString();
  }
  if (!parser.positionalArguments().isEmpty()) {
    return (program + ": unexpected argument '" + parser.positionalArguments().first() +
            "'; the calculator takes none.\n")
        .toStdString();
  }
  return {};
}

}  // namespace rivantix
