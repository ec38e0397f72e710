// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/app/tournament_choice.h"
#include "core/app/window_place.h"
#include "core/data/data_folder.h"
#include "gui/app/backup_command.h"
#include "gui/app/championship_chooser.h"
#include "gui/app/command_line.h"
#include "gui/app/main_window.h"
#include "gui/app/poster_command.h"
#include "gui/app/program.h"
#include "gui/app/single_instance.h"

namespace {

// Qt itself decides which platform to use and how to reach its display (an abstract socket, a
// socket in another folder, a remote server...). Only when it cannot reach one does it end with
// a long report: that becomes one line.
QtMessageHandler qtMessageHandler = nullptr;
bool displayRefused = false;

void sayMissingDisplayInOneLine(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
    const bool platformNote =
        context.category && QByteArrayView(context.category).startsWith("qt.qpa");
    if (platformNote && (text.contains(QLatin1String("could not connect to display")) ||
                         text.contains(QLatin1String("wl_display")))) {
        displayRefused = true;
        return;
    }
    if (displayRefused && platformNote) return;  // the plugin that could not start, told again
    if (displayRefused && type == QtFatalMsg) {
        std::fputs("vexo2000: no display available (set DISPLAY to an X server)\n", stderr);
        std::_Exit(1);
    }
    qtMessageHandler(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
    vexo::view::describeApplication();
    const auto information =
        vexo::view::parseInformationOptions(vexo::view::argumentList(argc, argv));
    if (information.exitCode) return vexo::view::finish(information);
    if (information.listTournaments) return vexo::view::listTournaments();
    if (information.check) return vexo::view::checkTournament(*information.check);
    auto chosen = vexo::view::chosenTournament(information);
    if (const int* exitCode = std::get_if<int>(&chosen)) return *exitCode;
    const vexo::Tournament& tournament = std::get<vexo::Tournament>(chosen);
    // A description file is kept once the program works with it: a command without a window
    // tells on standard error why it could not be, the window in a box over it.
    if (information.exportFile || information.listBackups || information.restoreBackup) {
        if (const auto unkept = vexo::view::keepChosenFile(information))
            std::fprintf(stderr, "vexo2000: %s\n", unkept->c_str());
    }
    if (information.exportFile)
        return vexo::view::runPosterExport(argc, argv, *information.exportFile, tournament);
    if (information.listBackups) return vexo::view::runBackupListing(tournament);
    if (information.restoreBackup)
        return vexo::view::runBackupRestore(*information.restoreBackup, tournament);
    qtMessageHandler = qInstallMessageHandler(sayMissingDisplayInOneLine);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessageHandler);
    const auto commandLine = vexo::view::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.exitCode) return vexo::view::finish(commandLine);
    using vexo::view::SingleInstance;
    const std::string stateFolder =
        vexo::championshipFolder(vexo::defaultStateFolder(), tournament);
    SingleInstance instance(
        tournament, stateFolder,
        commandLine.busActivated ? SingleInstance::Start::ByTheBus : SingleInstance::Start::Plain);
    if (commandLine.realResults) instance.askForRealResults();
    const auto claim = instance.claim();
    if (claim != SingleInstance::Claim::Taken) return vexo::view::reportOtherCopy(claim);
    const std::optional<std::string> unkept =
        commandLine.busActivated ? std::nullopt : vexo::view::keepChosenFile(commandLine);

    // Made only when its window opens: a copy the bus started may end without one, and then
    // touches neither the journal nor the results files. Its windows stand beside those of the
    // copies running already.
    std::optional<vexo::WindowPlace> place;
    std::optional<vexo::view::Program> program;
    const auto realResults = [&program] {
        vexo::view::loadRealResults(&program->mainWindow(), program->core(),
                                    vexo::view::qtDialogs());
    };
    const auto open = [&place, &program, &tournament, &stateFolder, &unkept, &commandLine,
                       &realResults] {
        place.emplace(vexo::defaultStateFolder());
        program.emplace(vexo::championshipFolder(vexo::defaultDataFolder(), tournament),
                        stateFolder, vexo::systemRegistry(), vexo::systemStarter(),
                        vexo::systemFileSystem(), vexo::view::qtDialogs(), tournament,
                        place->column());
        // Into the hidden windows, before the start-up box over the journal's texts.
        if (commandLine.realResults) realResults();
        program->show();
        if (unkept) {
            QTimer::singleShot(0, &program->mainWindow(), [&program, &unkept] {
                vexo::view::qtDialogs().message(&program->mainWindow(),
                                                QString::fromStdString(*unkept));
            });
        }
    };
    QObject::connect(&instance, &SingleInstance::realResultsRequested, [&program, &realResults] {
        if (program) realResults();
    });
    QObject::connect(&instance, &SingleInstance::activationRequested, [&program, &open] {
        if (program) {
            vexo::view::bringToFront(&program->mainWindow());
        } else {
            open();
        }
    });
    if (!commandLine.busActivated) open();
    return app.exec();
}
