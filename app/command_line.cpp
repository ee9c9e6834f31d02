#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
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

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

bool AsksForHelpOrVersion(int argc, char* argv[]) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  // Qt's own options are unknown here; ProcessCommandLine reports what is left once Qt took them.
  parser.parse(Arguments(argc, argv));
  return parser.isSet("help") || parser.isSet("help-all") || parser.isSet("version");
}

void ProcessCommandLine(const QCoreApplication& application) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  parser.process(application);
  const QStringList arguments = parser.positionalArguments();
  if (!arguments.isEmpty()) {
    std::fprintf(stderr, "%s: unexpected argument '%s'; the calculator takes none.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(arguments.first()));
    std::exit(EXIT_FAILURE);
  }
}

bool DisplayConfigured(int argc, char* argv[]) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  }
  const QStringList arguments = Arguments(argc, argv);
  return arguments.contains("-platform") || arguments.contains("--platform");
}

}  // namespace rivantix
