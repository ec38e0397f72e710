// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/app/tournament_choice.h"
#include "core/data/data_folder.h"
#include "core/info/version.h"

namespace vexo::view {

namespace {

// The options QApplication and its X11 platform take out of the command line, as Qt reads
// them: one dash or two, a value as the next argument or after '='.
struct QtOption {
    const char* name;
    const char* value;  // nullptr: the option takes none
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "NAME", "Qt's platform plugin (xcb, wayland, offscreen...)"},
    {"platformpluginpath", "PATH", "The folder of the platform plugins"},
    {"platformtheme", "THEME", "The platform theme"},
    {"plugin", "PLUGIN", "An additional plugin to load"},
    {"display", "DISPLAY", "The X server to use, in place of $DISPLAY"},
    {"geometry", "GEOMETRY", "The main window's size and place, as WIDTHxHEIGHT+X+Y"},
    {"qwindowgeometry", "GEOMETRY", "The same as -geometry"},
    {"title", "TITLE", "The main window's title"},
    {"qwindowtitle", "TITLE", "The same as -title"},
    {"icon", "FILE", "The windows' icon"},
    {"qwindowicon", "FILE", "The same as -icon"},
    {"name", "NAME", "The instance name of the windows' class (WM_CLASS)"},
    {"visual", "ID", "The X visual to use"},
    {"session", "SESSION", "Restore the session the session manager names"},
    {"style", "STYLE", "The widget style (Fusion, Windows...)"},
    {"stylesheet", "FILE", "A Qt style sheet for all the windows"},
    {"reverse", nullptr, "Lay the windows out from right to left"},
    {"widgetcount", nullptr, "Print how many widgets were left when the program ends"},
    {"nograb", nullptr, "Never grab the mouse or the keyboard"},
    {"dograb", nullptr, "Grab the mouse and the keyboard even under a debugger"},
};

// Qt's options and their values leave the list as Qt itself would take them.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-')) {
            left.append(argument);
            continue;
        }
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool valueAttached = equals >= 0;
        if (valueAttached) name.truncate(equals);
        const auto option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                         [&name](const QtOption& o) { return name == o.name; });
        if (option == std::end(kQtOptions)) {
            left.append(argument);
        } else if (option->value && !valueAttached) {
            if (i + 1 < arguments.size()) {
                ++i;  // the value goes with its option
            } else {
                left.append(argument);  // Qt leaves an option without its value alone
            }
        } else if (!option->value && valueAttached) {
            left.append(argument);
        }
    }
    return left;
}

// The session bus starts the program with this option for a call to its name; nobody types it,
// so --help leaves it out and --help-all shows it.
constexpr char kBusActivated[] = "bus-activated";
constexpr char kBusActivatedHelp[] =
    "For the session bus only: wait for its call, without a window";

QString optionHelp(const QString& usage, const QString& description) {
    return usage.leftJustified(30) + u' ' + description + u'\n';
}

QString busOptionsHelp() {
    return QStringLiteral("\nOptions for the session bus:\n") +
           optionHelp(QStringLiteral("  --") + QLatin1String(kBusActivated),
                      QLatin1String(kBusActivatedHelp));
}

QString qtOptionsHelp() {
    QString text = QStringLiteral("\nQt's options:\n");
    for (const QtOption& option : kQtOptions) {
        QString usage = QStringLiteral("  -") + QLatin1String(option.name);
        if (option.value) usage += QStringLiteral(" <") + QLatin1String(option.value) + u'>';
        text += optionHelp(usage, QLatin1String(option.description));
    }
    return text;
}

CommandLine parse(const QStringList& givenArguments, bool complete) {
    const QStringList arguments = withoutQtOptions(givenArguments);
    QCommandLineParser parser;
    // "-reverse" is one option, never -r -e -v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Vexo 2000 follows the football Euros (the European Championships from "
                       "1996) and World Cups (from 1998): type the scores, and the group tables "
                       "and the knockout bracket fill themselves.\nWithout options it opens the "
                       "2000 Euro's main window; --list-tournaments names the others."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportPoster(
        QStringLiteral("export"),
        QStringLiteral("Load the results files as Load All does and write the poster of the whole "
                       "championship to FILE (.pdf, .svg or .png), without a display."),
        QStringLiteral("FILE"));
    parser.addOption(exportPoster);
    const QCommandLineOption listBackups(
        QStringLiteral("backups"),
        QStringLiteral("List the backups of the results files that saves replaced (and the "
                       "discarded journals), newest first, each with its time and how many boxes "
                       "of it hold a score, without a display."));
    parser.addOption(listBackups);
    const QCommandLineOption restoreBackup(
        QStringLiteral("restore-backup"),
        QStringLiteral("Put the backup NAME, as --backups lists it, back as its results file, "
                       "keeping the file it replaces as a backup in turn, without a display."),
        QStringLiteral("NAME"));
    parser.addOption(restoreBackup);
    const QCommandLineOption tournament(
        QStringLiteral("tournament"),
        QStringLiteral("Follow the championship ID, as --list-tournaments lists it, or the one "
                       "the description FILE gives (a path, or a name ending in .json), in place "
                       "of the 2000 one; with --export, --backups and --restore-backup, work on "
                       "that championship's files. Its results files, journal and backups lie "
                       "in folders named by its id inside the 2000 championship's. A "
                       "description that cannot be followed ends the program with one line "
                       "and exit status 2."),
        QStringLiteral("ID|FILE"));
    parser.addOption(tournament);
    const QCommandLineOption listTournaments(
        QStringLiteral("list-tournaments"),
        QStringLiteral("List the championships the program carries, one a line: its id, a tab "
                       "and its name, without a display."));
    parser.addOption(listTournaments);
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Read and build the description FILE as --tournament would, without a "
                       "display, and say in one line whether the championship can be followed: "
                       "its id, name, teams, groups and rounds, and exit status 0; or the line "
                       "that tells why not, and exit status 2."),
        QStringLiteral("FILE"));
    parser.addOption(check);
    const QCommandLineOption realResults(
        QStringLiteral("real-results"),
        QStringLiteral("Open the window with the real results of a shipped championship in its "
                       "boxes, from the copy installed with the program, as Load All puts in "
                       "saved ones; nothing is saved until Save."));
    parser.addOption(realResults);
    QCommandLineOption busActivated{QLatin1String(kBusActivated), QLatin1String(kBusActivatedHelp)};
    busActivated.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(busActivated);
    const bool parsed = parser.parse(arguments);
    // Unknown options do not hide the ones that were recognised.
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(help) || helpAll) {
        QString text = parser.helpText();
        if (helpAll) text += busOptionsHelp() + qtOptionsHelp();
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
    // An export or a backups command needs no display, so its command line is judged whole
    // before anything starts; an option that lacks its value (--export alone) is no option of
    // Qt's either.
    const int withoutDisplay = int(parser.isSet(exportPoster)) + int(parser.isSet(listBackups)) +
                               int(parser.isSet(restoreBackup)) +
                               int(parser.isSet(listTournaments)) + int(parser.isSet(check));
    CommandLine asked;
    if (parser.isSet(tournament)) asked.tournament = parser.value(tournament);
    asked.busActivated = parser.isSet(busActivated);
    asked.realResults = parser.isSet(realResults);
    if (withoutDisplay > 0 || (!parsed && parser.unknownOptionNames().isEmpty())) {
        if (!parsed) return {2, parser.errorText() + tryHelp, {}};
        if (!parser.positionalArguments().isEmpty()) {
            return {
                2,
                QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]) +
                    tryHelp,
                {}};
        }
        const bool namesItsOwn = parser.isSet(listTournaments) || parser.isSet(check);
        if (withoutDisplay > 1 || (namesItsOwn && asked.tournament)) {
            return {2,
                    QStringLiteral("--export, --backups, --restore-backup, --list-tournaments "
                                   "and --check cannot be combined, nor --list-tournaments or "
                                   "--check with --tournament.") +
                        tryHelp,
                    {}};
        }
        asked.listBackups = parser.isSet(listBackups);
        asked.listTournaments = parser.isSet(listTournaments);
        if (parser.isSet(check)) asked.check = parser.value(check);
        if (parser.isSet(restoreBackup)) asked.restoreBackup = parser.value(restoreBackup);
        if (parser.isSet(exportPoster)) asked.exportFile = parser.value(exportPoster);
        return asked;
    }
    if (!complete) return asked;
    if (!parsed) return {1, parser.errorText() + tryHelp, {}};
    if (!parser.positionalArguments().isEmpty()) {
        return {1,
                QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]) +
                    tryHelp,
                {}};
    }
    return asked;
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

int listTournaments() {
    for (const ChampionshipListing& listing :
         listChampionships(systemFileSystem(), defaultDataFolder(), {})) {
        if (listing.fault.empty()) {
            std::printf("%s\t%s\n", listing.id.c_str(), listing.name.c_str());
        } else {
            std::fprintf(stderr, "vexo2000: %s\n", listing.fault.c_str());
        }
    }
    return 0;
}

int checkTournament(const QString& value) {
    const auto checked = checkTournament(systemFileSystem(), value.toLocal8Bit().toStdString());
    if (const auto* error = std::get_if<DescriptionError>(&checked)) {
        std::fprintf(stderr, "vexo2000: %s\n", error->line.c_str());
        return 2;
    }
    std::printf("%s\n", std::get<std::string>(checked).c_str());
    return 0;
}

std::variant<Tournament, int> chosenTournament(const CommandLine& commandLine) {
    if (!commandLine.tournament) return euro2000();
    auto chosen =
        chooseTournament(systemFileSystem(), commandLine.tournament->toLocal8Bit().toStdString(),
                         defaultDataFolder());
    if (auto* tournament = std::get_if<Tournament>(&chosen)) return std::move(*tournament);
    std::fprintf(stderr, "vexo2000: %s\n", std::get<DescriptionError>(chosen).line.c_str());
    return 2;
}

std::optional<std::string> keepChosenFile(const CommandLine& commandLine) {
    if (!commandLine.tournament) return std::nullopt;
    const std::string value = commandLine.tournament->toLocal8Bit().toStdString();
    if (!namesDescriptionFile(value)) return std::nullopt;
    return keepDescription(systemFileSystem(), value, defaultDataFolder(), defaultStateFolder(),
                           systemClock());
}

}  // namespace vexo::view
