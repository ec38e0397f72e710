// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/mascot_pennant.h"

namespace vexo {

MascotPennant mascotPennant(const Tournament& tournament) {
    if (tournament.id() == euro2000().id()) return {MascotPennant::Kind::AsDrawn, {}};
    if (!tournament.hosts().empty()) {
        const std::string& host = tournament.hosts().front();
        for (int g = 0; g < tournament.groupCount(); ++g) {
            for (const Team& team : tournament.group(tournament.groupStage(g)).teams) {
                if (team.name == host && !team.flag.empty())
                    return {MascotPennant::Kind::HostFlag, team.flag};
            }
        }
    }
    return {MascotPennant::Kind::Plain, {}};
}

}  // namespace vexo
