// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "core/data/tournament.h"

namespace vexo::view {

// The id of the program's desktop entry, icon and AppStream metadata.
inline constexpr char kDesktopId[] = "org.vexo2000.Vexo2000";

// Tells Qt the program's name, version, desktop entry and organisation. Runs before the
// application object exists, so that --help and --version need no display.
void describeApplication();

// What the command line asks for. exitCode is set when the program is done before its window
// opens (--help, --version, a wrong argument); message is then printed, on standard output
// for exit code 0 and on standard error otherwise. exportFile is set for --export FILE: the
// poster is written instead of opening the window; listBackups for --backups and restoreBackup
// for --restore-backup NAME, which run without windows too, as do --list-tournaments and
// check, for --check FILE.
// tournament is the value of --tournament ID|FILE: the championship everything else is about.
// busActivated is --bus-activated, with which the session bus starts the program for a call to
// its name (SingleInstance::Start::ByTheBus). realResults is --real-results: the window opens
// with the championship's installed real results in its boxes.
struct CommandLine {
    std::optional<int> exitCode;
    QString message;
    std::optional<QString> exportFile;
    bool listBackups = false;
    std::optional<QString> restoreBackup{};
    bool listTournaments = false;
    std::optional<QString> check{};
    std::optional<QString> tournament{};
    bool busActivated = false;
    bool realResults = false;
};

// arguments: the program's name, then its arguments. Options have one dash or two (-version,
// --version); Qt's own options (-style, -reverse...) and their values are left to Qt.
// Before the application object exists: --help, --help-all, --version, --export, --backups,
// --restore-backup, --list-tournaments and --check, which need no display, and --tournament.
// Anything else waits for parseCommandLine, where a wrong argument is told once Qt had its say.
CommandLine parseInformationOptions(const QStringList& arguments);
// After: every argument.
CommandLine parseCommandLine(const QStringList& arguments);

QStringList argumentList(int argc, char* argv[]);

// Prints the message of a command line that ends the program and returns its exit code.
int finish(const CommandLine& commandLine);

// vexo2000 --list-tournaments: prints the shipped championships and those kept from the user's
// files, and returns the exit code.
int listTournaments();

// vexo2000 --check FILE: says whether the championship FILE describes can be followed, and
// returns the exit code.
int checkTournament(const QString& value);

// The championship the command line names, the 2000 one without --tournament; or, once the
// line that tells why it cannot be followed is printed, the exit code.
std::variant<Tournament, int> chosenTournament(const CommandLine& commandLine);

// Keeps the description file --tournament names, once the program goes on to work with it;
// why it could not be kept, if it could not.
std::optional<std::string> keepChosenFile(const CommandLine& commandLine);

}  // namespace vexo::view
