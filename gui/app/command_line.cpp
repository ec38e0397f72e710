#include "gui/app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

namespace vexo::view {

// Parsed before any Qt application exists: the poster needs no display, and neither does
// the help text.
CommandLine parseCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Follows the 2000 European football championship."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption exportPoster(
        QStringLiteral("export"),
        QStringLiteral("Load the results files as Load All does and write the poster of the whole "
                       "championship to FILE (.pdf, .svg or .png), without a display."),
        QStringLiteral("FILE"));
    parser.addOption(exportPoster);

    const bool parsed = parser.parse(arguments);
    CommandLine command;
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        command.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("vexo2000"));
    } else if (!parsed && parser.unknownOptionNames().isEmpty()) {
        command.action = CommandLine::Action::Error;  // an option without its value
        command.text = parser.errorText();
    } else if (parser.isSet(exportPoster)) {
        if (!parsed || !parser.positionalArguments().isEmpty()) {
            command.action = CommandLine::Action::Error;
            command.text = parsed ? QStringLiteral("unexpected argument: %1")
                                        .arg(parser.positionalArguments().join(' '))
                                  : parser.errorText();
        } else {
            command.action = CommandLine::Action::ExportPoster;
            command.exportFile = parser.value(exportPoster);
        }
    }
    return command;
}

}  // namespace vexo::view
