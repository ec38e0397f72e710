// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/championship_chooser.h"

#include <QCoreApplication>
#include <QDir>

#include "core/app/tournament_choice.h"
#include "core/data/data_folder.h"
#include "gui/app/single_instance.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

QString startFailure(const std::string& id) {
    return QStringLiteral("Vexo2000 could not start the championship %1").arg(qs(id));
}

QString notInstalled(const std::string& name) {
    return QStringLiteral("The real results of %1 are not installed").arg(qs(name));
}

// The description file the user picks is checked and kept; the championship then starts from
// the kept copy, or from the file itself where it could not be kept.
void openFile(QWidget* owner, const Championship& core, Dialogs& dialogs, const QString& path) {
    auto opened = openTournament(core.files(), path.toLocal8Bit().toStdString(),
                                 defaultDataFolder(), defaultStateFolder(), systemClock());
    if (const auto* error = std::get_if<DescriptionError>(&opened)) {
        dialogs.message(owner, qs(error->line));
        return;
    }
    const OpenedTournament& tournament = std::get<OpenedTournament>(opened);
    if (tournament.unkept) dialogs.message(owner, qs(*tournament.unkept));
    const std::string& id = tournament.tournament.id();
    if (id == core.tournament().id()) {
        dialogs.message(owner, QStringLiteral("This championship is open already: the file takes "
                                              "its place when the program starts again."));
        return;
    }
    const bool started = tournament.unkept ? startCopy({QStringLiteral("--tournament"), path})
                                           : startChampionship(id, false);
    if (!started) dialogs.message(owner, startFailure(id));
}

}  // namespace

std::vector<std::string> realResultsFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    const auto folder = [&program](const char* under) {
        return QDir::toNativeSeparators(QDir::cleanPath(program + QLatin1String(under)) + u'/')
            .toLocal8Bit()
            .toStdString();
    };
    return {folder("/../share/vexo2000/results"), folder("/results")};
}

void loadRealResults(QWidget* owner, Championship& core, Dialogs& dialogs) {
    const auto folder = realResultsFolder(core.files(), realResultsFolders(), core.tournament());
    if (!folder) {
        dialogs.message(owner, notInstalled(core.tournament().name()));
        return;
    }
    core.loadAllFrom(*folder);
}

void chooseChampionship(QWidget* owner, Championship& core, Dialogs& dialogs) {
    using Action = ChampionshipsAnswer::Action;
    const std::string& openId = core.tournament().id();
    for (;;) {
        const std::vector<ChampionshipListing> list =
            listChampionships(core.files(), defaultDataFolder(), openId, realResultsFolders());
        const std::optional<ChampionshipsAnswer> answer = dialogs.chooseChampionship(owner, list);
        if (!answer) return;
        if (answer->action == Action::OpenFile) {
            const std::optional<QString> path = dialogs.openFileName(
                owner, QStringLiteral("dlgOpenChampionship"), QStringLiteral("Open a championship"),
                {QStringLiteral("Championship descriptions (*.json)"),
                 QStringLiteral("All files (*)")});
            if (!path) continue;  // back to the list
            openFile(owner, core, dialogs, *path);
            return;
        }
        const auto chosen = std::find_if(list.begin(), list.end(),
                                         [&answer](const auto& l) { return l.id == answer->id; });
        if (chosen == list.end()) return;
        if (!chosen->fault.empty()) {
            dialogs.message(owner, qs(chosen->fault));
            continue;
        }
        const bool withResults = answer->action == Action::OpenWithRealResults;
        if (withResults && chosen->realResults.empty()) {
            dialogs.message(owner, notInstalled(chosen->name));
            continue;
        }
        if (chosen->open) {
            if (withResults) {
                core.loadAllFrom(chosen->realResults);
            } else {
                bringToFront(owner->window());
            }
            return;
        }
        if (!startChampionship(chosen->id, withResults))
            dialogs.message(owner, startFailure(chosen->id));
        return;
    }
}

}  // namespace vexo::view
