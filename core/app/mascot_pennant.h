// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/data/tournament.h"

namespace vexo {

// What the pennant the main window's mascot holds shows: 2000's as the picture draws it, any
// other championship's the flag of its first host, found among its teams; a plain one where no
// team is that host ("Европа").
struct MascotPennant {
    enum class Kind { AsDrawn, HostFlag, Plain } kind;
    std::string flag;  // for HostFlag
};

MascotPennant mascotPennant(const Tournament& tournament);

}  // namespace vexo
