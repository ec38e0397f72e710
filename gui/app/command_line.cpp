// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "core/info/version.h"

namespace vexo::view {

namespace {

CommandLine parse(const QStringList& arguments, bool complete) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vexo 2000 follows the 2000 European football championship: type the "
                       "scores, and the group tables and the knockout bracket fill "
                       "themselves.\nWithout options it opens its main window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportPoster(
        QStringLiteral("export"),
        QStringLiteral("Load the results files as Load All does and write the poster of the whole "
                       "championship to FILE (.pdf, .svg or .png), without a display."),
        QStringLiteral("FILE"));
    parser.addOption(exportPoster);
    const bool parsed = parser.parse(arguments);
    // Unknown options do not hide the ones that were recognised.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        // Before the application object exists Qt names the program by a placeholder.
        if (!QCoreApplication::instance()) {
            text.replace(QStringLiteral("<executable_name>"),
                         QFileInfo(arguments.value(0)).fileName());
        }
        return {0, text, {}};
    }
    if (parser.isSet(version)) {
        return {0,
                QStringLiteral("Vexo 2000 ") + QCoreApplication::applicationVersion() +
                    QStringLiteral("\n"),
                {}};
    }
    const QString tryHelp =
        QStringLiteral("\nTry '%1 --help' for more information.\n").arg(arguments.value(0));
    // An export needs no display, so its command line is judged whole before anything starts;
    // an option that lacks its value (--export alone) is no option of Qt's either.
    const bool exporting = parser.isSet(exportPoster);
    if (exporting || (!parsed && parser.unknownOptionNames().isEmpty())) {
        if (!parsed) return {2, parser.errorText() + tryHelp, {}};
        if (!parser.positionalArguments().isEmpty()) {
            return {
                2,
                QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]) +
                    tryHelp,
                {}};
        }
        return {{}, {}, parser.value(exportPoster)};
    }
    if (!complete) return {};
    if (!parsed) return {1, parser.errorText() + tryHelp, {}};
    if (!parser.positionalArguments().isEmpty()) {
        return {1,
                QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]) +
                    tryHelp,
                {}};
    }
    return {};
}

}  // namespace

void describeApplication() {
    // The name also makes the window class "vexo2000", which the desktop entry expects.
    QCoreApplication::setApplicationName(QStringLiteral("vexo2000"));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
    QCoreApplication::setOrganizationName(QStringLiteral("Vexo 2000"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vexo2000.org"));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
}

CommandLine parseInformationOptions(const QStringList& arguments) {
    return parse(arguments, false);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    return parse(arguments, true);
}

QStringList argumentList(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i) list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

int finish(const CommandLine& commandLine) {
    const int code = commandLine.exitCode.value_or(0);
    std::fputs(commandLine.message.toLocal8Bit().constData(), code == 0 ? stdout : stderr);
    return code;
}

}  // namespace vexo::view
