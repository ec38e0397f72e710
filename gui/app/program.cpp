// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/program.h"

#include "gui/app/main_window.h"

namespace vexo::view {

Program::Program(std::string dataFolder, Registry& registry, ProgramStarter& starter,
                 FileSystem& files, Dialogs& dialogs)
    : ui_(dialogs),
      core_(ui_, std::move(dataFolder), registry, starter, files),
      main_(std::make_unique<MainWindow>(core_, dialogs)) {
    ui_.attach(core_, *main_);
}

Program::~Program() = default;

}  // namespace vexo::view
