// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a championship description: the reader answers with a description whose indexes
// all point inside it, or with one line naming the file, without a control character and at most
// kMaxDescriptionErrorBytes after the name; never a crash, a hang or an exception.
// A championship built from it is then played: every group's scores typed, every round seeded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "core/app/championship.h"
#include "core/data/description.h"
#include "core/data/shipped_data.h"
#include "core/data/tournament.h"
#include "tests/fuzz/memory_files.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool oneShortLine(const std::string& line, std::string_view file) {
    return line.rfind(file, 0) == 0 && line.size() > file.size() && line[file.size()] == ':' &&
           line.size() <= file.size() + vexo::kMaxDescriptionErrorBytes &&
           std::none_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool inside(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

void checkSlot(const vexo::Description& d, const vexo::SlotEntry& slot, std::size_t round) {
    if (const auto* place = std::get_if<vexo::GroupPlace>(&slot.source)) {
        check(inside(place->group, d.groups.size()) && place->place >= 1 && place->place <= 4);
    } else if (const auto* third = std::get_if<vexo::BestThird>(&slot.source)) {
        check(d.thirds && !d.thirds->combinations.empty() && third->rank >= 1 &&
              static_cast<std::size_t>(third->rank) <=
                  d.thirds->combinations.front().thirds.size());
    } else if (const auto* winner = std::get_if<vexo::MatchWinner>(&slot.source)) {
        check(inside(winner->round, round) &&
              inside(winner->match,
                     d.rounds[static_cast<std::size_t>(winner->round)].matches.size()));
    } else if (const auto* loser = std::get_if<vexo::MatchLoser>(&slot.source)) {
        check(
            inside(loser->round, round) &&
            inside(loser->match, d.rounds[static_cast<std::size_t>(loser->round)].matches.size()));
    }
}

void checkDescription(const vexo::Description& d) {
    for (const vexo::GroupEntry& group : d.groups) {
        check(group.teams.size() == 4 && group.fixtures.size() == 6);
        for (int team : group.teams) check(inside(team, d.teams.size()));
        for (const vexo::GroupFixture& f : group.fixtures) {
            check(inside(f.first, 4) && inside(f.second, 4) && f.first != f.second);
        }
    }
    for (std::size_t r = 0; r < d.rounds.size(); ++r) {
        for (const vexo::MatchEntry& m : d.rounds[r].matches) {
            checkSlot(d, m.first, r);
            checkSlot(d, m.second, r);
        }
    }
    for (int team : d.fixedOrder) check(inside(team, d.teams.size()));
    if (!d.thirds) return;
    for (int team : d.thirds->fixedOrder) check(inside(team, d.teams.size()));
    for (const vexo::ThirdsCombination& row : d.thirds->combinations) {
        check(row.groups.size() == row.thirds.size());
        for (int g : row.groups) check(inside(g, d.groups.size()));
        for (int g : row.thirds) check(inside(g, d.groups.size()));
    }
}

class SilentUi : public vexo::UiPort {
public:
    void moveFocus(const vexo::FieldRef&) override {}
    void showMessage(vexo::WindowId, const std::string&) override {}
    void fieldChanged(const vexo::FieldRef&) override {}
    void showWindow(vexo::WindowId) override {}
    void hideWindow(vexo::WindowId) override {}
    void closeWindow(vexo::WindowId) override {}
};

// Scores from the input's bytes into every group; each knockout slot then holds one of the
// championship's teams or nobody.
void play(const vexo::Tournament& tournament, std::string_view bytes) {
    SilentUi ui;
    vexo::fuzz::MemoryFiles files;
    vexo::Championship app(ui, "/", vexo::systemRegistry(), vexo::systemStarter(), files,
                           tournament);
    std::size_t next = 0;
    for (int g = 0; g < tournament.groupCount(); ++g) {
        for (int box = 0; box < vexo::GroupStage::kBoxCount; ++box) {
            const char digit =
                bytes.empty()
                    ? '0'
                    : char('0' + static_cast<unsigned char>(bytes[next++ % bytes.size()]) % 4);
            app.setBox(tournament.groupStage(g), box, std::string(1, digit));
        }
    }
    app.seedThrough(tournament.finalStage());
    for (int r = 0; r < tournament.roundCount(); ++r) {
        const vexo::KnockoutStage& round = app.knockout(tournament.roundStage(r));
        for (int slot = 0; slot < round.slotCount(); ++slot) {
            const std::string& name = round.slot(slot).name;
            bool known = name.empty();
            for (int g = 0; g < tournament.groupCount(); ++g) {
                for (const vexo::Team& team : tournament.group(tournament.groupStage(g)).teams)
                    known = known || team.name == name;
            }
            check(known);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = vexo::parseDescription(text, "fuzz.json", vexo::isShippedFlag);
    if (const auto* d = std::get_if<vexo::Description>(&parsed)) {
        checkDescription(*d);
        const auto built = vexo::Tournament::build(*d, "fuzz.json");
        if (const auto* tournament = std::get_if<vexo::Tournament>(&built)) {
            play(*tournament, text);
        } else {
            const std::string& line = std::get<vexo::DescriptionError>(built).line;
            check(line.rfind("fuzz.json: ", 0) == 0 && line.find('\n') == std::string::npos);
        }
    } else {
        check(oneShortLine(std::get<vexo::DescriptionError>(parsed).line, "fuzz.json"));
    }
    return 0;
}
