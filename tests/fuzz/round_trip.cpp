// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/round_trip.h"

#include <unistd.h>

#include <array>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "tests/fuzz/memory_files.h"
#include "tests/fuzz/oracle.h"
#include "tests/model/core_snapshot.h"
#include "tests/model/model.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo::fuzz {

namespace {

// One folder per fuzzing process, in memory where the system offers it, removed at exit.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path p = base / ("vexo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return p;
    }();
    return path;
}

MemoryFiles& memory() {
    static MemoryFiles files;
    return files;
}

Storage storage = Storage::Disk;
Edition edition = Edition::Euro2000;

// The championship of this run, as the program reads it.
const Tournament& tournament() {
    static const std::array<Tournament, 5> read = {test::shippedTournament(idOf(Edition::Euro2000)),
                                                   test::shippedTournament(idOf(Edition::Euro2004)),
                                                   test::shippedTournament(idOf(Edition::Euro2016)),
                                                   test::shippedTournament(idOf(Edition::Wc2014)),
                                                   test::shippedTournament(idOf(Edition::Wc2026))};
    return read[static_cast<std::size_t>(edition)];
}

std::string prefix() {
    return storage == Storage::Memory ? "/memory/" : (folder() / "").string();
}

FileSystem& files() {
    return storage == Storage::Memory ? memory() : systemFileSystem();
}

void writeFile(const std::string& path, const std::string& bytes) {
    if (storage == Storage::Memory) {
        memory().files[path] = bytes;
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
}

std::size_t fileCount() {
    if (storage == Storage::Memory) return memory().files.size();
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        (void)entry;
        ++count;
    }
    return count;
}

[[noreturn]] void fail(const std::string& what, const std::string& got, const std::string& want) {
    std::fprintf(stderr, "MISMATCH %s\n  got:  \"%s\"\n  want: \"%s\"\n", what.c_str(),
                 got.substr(0, 200).c_str(), want.substr(0, 200).c_str());
    std::abort();
}

void expectEqual(const std::string& got, const std::string& want, const std::string& what) {
    if (got != want) fail(what, got, want);
}

std::string name(StageId stage) {
    return std::string(tournament().stage(stage).fileName);
}

// The About dialog is never opened here: nothing is started.
class NoPrograms : public ProgramStarter {
public:
    bool fileExists(const std::string&) override { return false; }
    std::string findOnPath(const std::string&) override { return {}; }
    bool start(const std::string&, const std::vector<std::string>&) override { return false; }
};

// A program of its own, with a user interface that only records.
struct Program {
    test::RecordingUi ui;
    test::MemoryRegistry registry;
    NoPrograms starter;
    Championship app{ui, prefix(), registry, starter, files(), tournament()};
};

// Each stage's file as the model reads it: the lines the oracle expects of the bytes, each
// ended by CR LF. The model knows plain lines only, not how other bytes load.
std::map<std::string, std::string> modelFiles(const std::string& bytes) {
    std::map<std::string, std::string> files;
    const model::ChampionshipRules& rules = model::shippedRules(idOf(edition));
    for (StageId stage : tournament().stageIds()) {
        std::string& file = files[rules.fileName(stage)];
        for (const std::string& line :
             expectedLines(bytes, static_cast<std::size_t>(rules.lineCount(stage))))
            file += line + "\r\n";
    }
    return files;
}

std::string listed(const std::vector<model::Effect>& effects) {
    std::string out;
    const model::ChampionshipRules& rules = model::shippedRules(idOf(edition));
    for (const model::Effect& e : effects) out += model::describe(e, rules) + "; ";
    return out;
}

std::vector<model::Effect> effectsOf(const test::RecordingUi& ui) {
    using Kind = test::RecordingUi::Event::Kind;
    std::vector<model::Effect> out;
    for (const auto& e : ui.events) {
        if (e.kind == Kind::Focus) out.push_back({model::Effect::Kind::Focus, e.focus, {}});
        if (e.kind == Kind::Message) out.push_back({model::Effect::Kind::Message, {}, e.message});
    }
    return out;
}

// A program and the model of tests/model taking the same steps: after each, every field, flag
// and window must agree, and so must the focus moves and messages, in their order.
struct ModelledProgram {
    explicit ModelledProgram(std::map<std::string, std::string> files) {
        model.files = std::move(files);
    }

    template <typename OnCore, typename OnModel>
    void step(const std::string& what, OnCore onCore, OnModel onModel) {
        program.ui.clear();
        model.effects.clear();
        onCore(program.app);
        onModel(model);
        const model::ProgramState core = model::snapshot(program.app);
        if (!(core == model.state())) {  // told apart field by field only when they differ
            const std::vector<std::string> found =
                model::differences(model.state(), core, model.rules().stageNames, 1);
            fail(what + ": " + (found.empty() ? "the states differ" : found.front()), "core",
                 "model");
        }
        expectEqual(listed(effectsOf(program.ui)), listed(model.effects),
                    what + ": focus moves and messages");
    }
    void loadStage(StageId stage, const std::string& when) {
        step(
            when + " " + name(stage), [&](Championship& app) { app.clickStageLoad(stage); },
            [&](model::Model& m) { m.load(stage); });
    }

    Program program;
    model::Model model{model::shippedRules(idOf(edition))};
};

// The oracle's account of a group: its own tables where it has them, else the figures of the
// rows the model read in the description (places are then the model's part).
ExpectedGroup expectedOf(StageId stage, const std::vector<std::string>& lines) {
    if (ranksAndSeeds(edition)) return expectedGroup(edition, stage, lines);
    const model::GroupRules& group = model::shippedRules(idOf(edition)).groups[indexOf(stage)];
    FixtureRows rows{};
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = {group.first[r], group.second[r]};
    return expectedFigures(rows, lines);
}

void checkGroupAgainstOracle(Championship& app, StageId stage, const std::string& bytes,
                             const std::string& when) {
    const ExpectedGroup want = expectedOf(stage, expectedLines(bytes, 12));
    const GroupStage& g = app.group(stage);
    const std::string where = when + " " + name(stage);
    for (int b = 0; b < 12; ++b) {
        expectEqual(g.box(b), want.boxes[b], where + " box " + std::to_string(b));
        expectEqual(g.cell(b), want.cells[b], where + " cell " + std::to_string(b));
    }
    for (int s = 0; s < 4; ++s) {
        const StandingRow& row = g.standing(s);
        const StandingTexts texts = row.texts();
        const ExpectedRow& w = want.rows[s];
        const std::string at = where + " standing " + std::to_string(s);
        expectEqual(texts.wins, w.wins, at + " wins");
        expectEqual(texts.draws, w.draws, at + " draws");
        expectEqual(texts.losses, w.losses, at + " losses");
        expectEqual(texts.goals, w.goals, at + " goals");
        expectEqual(texts.points, w.points, at + " points");
        if (!ranksAndSeeds(edition)) continue;
        expectEqual(texts.place, w.place, at + " place");
        const PlaceColour colour = w.place.empty() ? PlaceColour::Default
                                   : w.red         ? PlaceColour::Red
                                                   : PlaceColour::Blue;
        if (row.placeColour != colour) fail(at + " colour", "", "");
    }
}

void checkKnockoutBoxes(Championship& app, StageId stage, const std::string& bytes,
                        const std::string& when) {
    KnockoutStage& k = app.knockout(stage);
    const std::vector<std::string> lines =
        expectedLines(bytes, static_cast<std::size_t>(k.boxCount()));
    for (int b = 0; b < k.boxCount(); ++b) {
        const std::string want = b < static_cast<int>(lines.size()) ? lines[b] : "";
        expectEqual(k.box(b).text, want, when + " " + name(stage) + " box " + std::to_string(b));
    }
}

// Quarter-final slots from the groups' places; later slots from the winners before them.
void checkSlotsAgainstOracle(Championship& app, const std::string& when) {
    KnockoutStage& quarter = app.knockout(e2000::Quarter);
    std::array<KnockoutSlot, 8> want{};
    for (StageId group : {e2000::GroupA, e2000::GroupB, e2000::GroupC, e2000::GroupD}) {
        const GroupTable& table = tournament().group(group);
        for (int s = 0; s < 4; ++s) {
            const int place = app.group(group).standing(s).place;
            const KnockoutSlot team{std::string(table.teams[s].name), table.teams[s].flag};
            if (place == 1 || place == 2) want[seededSlot(edition, group, place)] = team;
        }
    }
    for (int k = 0; k < 8; ++k) {
        if (!(quarter.slot(k) == want[k]))
            fail(when + " quarter slot " + std::to_string(k), quarter.slot(k).name, want[k].name);
    }
    const StageId later[] = {e2000::Semi, e2000::Final};
    const KnockoutStage* source = &quarter;
    std::array<KnockoutSlot, 8> sourceSlots = want;
    for (StageId id : later) {
        KnockoutStage& stage = app.knockout(id);
        std::array<KnockoutSlot, 8> next{};
        for (int k = 0; k < stage.slotCount(); ++k) {
            const int m = sourceMatch(edition, id, k);
            const auto text = [&](int i) { return source->box(4 * m + i).text; };
            const int winner = expectedWinner(text(0), text(1), text(2), text(3));
            if (winner >= 0) next[k] = sourceSlots[2 * m + winner];
            if (!(stage.slot(k) == next[k]))
                fail(when + " " + name(id) + " slot " + std::to_string(k), stage.slot(k).name,
                     next[k].name);
        }
        source = &stage;
        sourceSlots = next;
    }
}

void checkSameFields(Championship& a, Championship& b, const std::string& when) {
    for (StageId stage : tournament().stageIds()) {
        const std::string where = when + " " + name(stage);
        for (int i = 0; i < a.boxCount(stage); ++i)
            expectEqual(b.boxText(stage, i), a.boxText(stage, i),
                        where + " box " + std::to_string(i));
        if (tournament().isGroup(stage)) {
            for (int c = 0; c < 12; ++c)
                expectEqual(b.group(stage).cell(c), a.group(stage).cell(c), where + " cell");
            for (int s = 0; s < 4; ++s) {
                const StandingTexts x = a.group(stage).standing(s).texts(),
                                    y = b.group(stage).standing(s).texts();
                expectEqual(y.wins + "|" + y.draws + "|" + y.losses + "|" + y.goals + "|" +
                                y.points + "|" + y.place,
                            x.wins + "|" + x.draws + "|" + x.losses + "|" + x.goals + "|" +
                                x.points + "|" + x.place,
                            where + " standing");
            }
        } else {
            KnockoutStage &x = a.knockout(stage), &y = b.knockout(stage);
            for (int k = 0; k < x.slotCount(); ++k) {
                if (!(x.slot(k) == y.slot(k)))
                    fail(where + " slot", y.slot(k).name, x.slot(k).name);
            }
        }
    }
}

std::string readFile(const std::string& path) {
    if (storage == Storage::Memory) return memory().files[path];
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Puts the chosen files and championship in place for one run.
void useStorage(Storage chosen, Edition championship) {
    storage = chosen;
    edition = championship;
    if (chosen == Storage::Memory) memory().files.clear();
}

}  // namespace

void checkResultsFile(const std::string& bytes, Storage chosen, Edition championship) {
    useStorage(chosen, championship);
    for (StageId stage : tournament().stageIds()) writeFile(prefix() + name(stage), bytes);

    {  // Each stage's own load, the final first: seeding then finds the groups empty.
        ModelledProgram modelled(modelFiles(bytes));
        for (auto it = tournament().stageIds().rbegin(); it != tournament().stageIds().rend(); ++it)
            modelled.loadStage(*it, "stage load");
        Program& p = modelled.program;
        for (StageId stage : tournament().stageIds()) {
            if (tournament().isGroup(stage)) {
                checkGroupAgainstOracle(p.app, stage, bytes, "stage load");
            } else {
                checkKnockoutBoxes(p.app, stage, bytes, "stage load");
                for (int k = 0; k < p.app.knockout(stage).slotCount(); ++k) {
                    if (!(p.app.knockout(stage).slot(k) == KnockoutSlot{}))
                        fail("stage load " + name(stage) + " slot",
                             p.app.knockout(stage).slot(k).name, "");
                }
            }
        }
    }

    {  // Each stage shown by its tab, then loaded by its own button: the focus walks the boxes.
        ModelledProgram shown(modelFiles(bytes));
        for (StageId stage : tournament().stageIds()) {
            shown.step(
                "tab " + name(stage), [&](Championship& app) { app.clickTab(stage); },
                [&](model::Model& m) { m.clickTab(stage); });
            shown.loadStage(stage, "shown load");
        }
    }

    ModelledProgram modelled(modelFiles(bytes));
    modelled.step(
        "Load All", [](Championship& app) { app.clickLoadAll(); },
        [](model::Model& m) { m.clickLoadAll(); });
    Program& loaded = modelled.program;
    for (StageId stage : tournament().stageIds()) {
        if (tournament().isGroup(stage)) {
            checkGroupAgainstOracle(loaded.app, stage, bytes, "Load All");
        } else {
            checkKnockoutBoxes(loaded.app, stage, bytes, "Load All");
        }
    }
    if (ranksAndSeeds(edition)) checkSlotsAgainstOracle(loaded.app, "Load All");

    modelled.step(
        "Save All", [](Championship& app) { app.clickSaveAll(); },
        [](model::Model& m) { m.clickSaveAll(); });
    if (!loaded.ui.messages().empty() &&
        loaded.ui.messages().back().find("could not be saved") != std::string::npos)
        fail("Save All", loaded.ui.messages().back(), "no failure");
    for (StageId stage : tournament().stageIds()) {
        std::string want;
        for (int b = 0; b < loaded.app.boxCount(stage); ++b)
            want += loaded.app.boxText(stage, b) + "\r\n";
        expectEqual(readFile(prefix() + name(stage)), want, "saved " + name(stage));
        expectEqual(want, modelled.model.files[modelled.model.rules().fileName(stage)],
                    "modelled " + name(stage));
    }
    if (fileCount() != tournament().stageIds().size())
        fail("Save All", std::to_string(fileCount()) + " files", "the results files only");

    ModelledProgram again(modelled.model.files);  // saved lines, which the model reads as they are
    again.step(
        "round trip Load All", [](Championship& app) { app.clickLoadAll(); },
        [](model::Model& m) { m.clickLoadAll(); });
    checkSameFields(loaded.app, again.program.app, "round trip");
}

}  // namespace vexo::fuzz
