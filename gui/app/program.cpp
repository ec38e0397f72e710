// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/program.h"

#include <QTimer>

#include "core/data/file_system.h"
#include "core/ports/clock.h"
#include "gui/app/main_window.h"
#include "gui/app/unsaved_results.h"

namespace vexo::view {

namespace {

// The journal and the backups in the state folder, if there is one.
std::unique_ptr<Journal> journalIn(const std::optional<std::string>& stateFolder,
                                   FileSystem& files) {
    if (!stateFolder) return nullptr;
    return std::make_unique<Journal>(files, *stateFolder, systemClock());
}

std::unique_ptr<Backups> backupsIn(const std::optional<std::string>& stateFolder, FileSystem& files,
                                   const Tournament& tournament) {
    if (!stateFolder) return nullptr;
    return std::make_unique<Backups>(files, *stateFolder, systemClock(), tournament);
}

}  // namespace

Program::Program(std::string dataFolder, std::optional<std::string> stateFolder, Registry& registry,
                 ProgramStarter& starter, FileSystem& files, Dialogs& dialogs,
                 const Tournament& tournament, int windowColumn)
    : dialogs_(dialogs),
      journal_(journalIn(stateFolder, files)),
      backups_(backupsIn(stateFolder, files, tournament)),
      ui_(dialogs),
      core_(ui_, std::move(dataFolder), registry, starter, files, tournament) {
    core_.setWindowColumn(windowColumn);
    main_ = std::make_unique<MainWindow>(core_, dialogs);
    ui_.attach(core_, *main_);
    core_.keepBackups(backups_.get());
    if (journal_) journal_->syncWhenIdle(&idle_);
    core_.keepJournal(journal_.get());
}

Program::~Program() = default;

void Program::show() {
    main_->show();
    // From the event loop, as every other message box: the main window stands behind it.
    QTimer::singleShot(0, main_.get(),
                       [this] { offerUnsavedResults(core_, main_.get(), dialogs_); });
}

}  // namespace vexo::view
