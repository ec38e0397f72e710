// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/command_line_ui.h"

#include <cstdio>

namespace vexo::view {

void CommandLineUi::showMessage(WindowId, const std::string& text) {
    std::string where = "vexo2000";
    if (core_) {
        if (const auto& at = core_->loadPosition()) {
            where = core_->resultsPath(at->stage) + ':' + std::to_string(at->line);
        }
    }
    std::fprintf(stderr, "%s: %s\n", where.c_str(), text.c_str());
}

}  // namespace vexo::view
