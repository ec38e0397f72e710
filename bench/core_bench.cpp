// SPDX-License-Identifier: GPL-3.0-or-later
// How long the core takes for what the user does most: a keystroke, a load, a seeding.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <variant>

#include "bench/silent_ui.h"
#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/app/tournament_choice.h"
#include "core/data/tournament.h"
#include "core/group/fate.h"
#include "core/journal/backups.h"

namespace {

using namespace vexo;

using bench::SilentUi;

// A folder of results files for a whole championship, made once.
class ResultsFolder {
public:
    ResultsFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("vexo-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
        const char* group = "1\r\n0\r\n2\r\n1\r\n0\r\n0\r\n1\r\n1\r\n3\r\n0\r\n0\r\n2\r\n";
        const auto write = [&](StageId stage, const char* lines) {
            std::ofstream(path_ / euro2000().stage(stage).fileName, std::ios::binary) << lines;
        };
        for (StageId g : {e2000::GroupA, e2000::GroupB, e2000::GroupC, e2000::GroupD})
            write(g, group);
        write(e2000::Quarter,
              "2\r\n1\r\n\r\n\r\n1\r\n1\r\n5\r\n4\r\n0\r\n3\r\n\r\n\r\n1\r\n0\r\n\r\n\r\n");
        write(e2000::Semi, "1\r\n0\r\n\r\n\r\n0\r\n2\r\n\r\n\r\n");
        write(e2000::Final, "3\r\n2\r\n\r\n\r\n");
        std::filesystem::create_directories(path_ / "huge");
        std::ofstream huge(path_ / "huge" / euro2000().stage(e2000::Quarter).fileName,
                           std::ios::binary);
        std::string block(1 << 20, '\x9F');
        for (int i = 0; i < 64; ++i) huge << block;
    }
    ~ResultsFolder() { std::filesystem::remove_all(path_); }
    std::string prefix() const { return (path_ / "").string(); }
    std::string hugePrefix() const { return (path_ / "huge" / "").string(); }
    // A folder of its own, for a benchmark that writes.
    std::string subfolder(const char* name) const { return (path_ / name / "").string(); }

private:
    std::filesystem::path path_;
};

const ResultsFolder& folder() {
    static const ResultsFolder f;
    return f;
}

void BM_GroupKeystroke(benchmark::State& state) {
    SilentUi ui;
    Championship app(ui, folder().prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    GroupStage& g = app.group(e2000::GroupA);
    g.setBox(0, "1");
    int digit = 0;
    for (auto _ : state) {
        g.setBox(1, std::string(1, static_cast<char>('0' + digit)));  // score check and recount
        digit = (digit + 1) % 10;
    }
}
BENCHMARK(BM_GroupKeystroke);

void BM_LoadAllIntoAFreshRun(benchmark::State& state) {
    for (auto _ : state) {
        SilentUi ui;
        Championship app(ui, folder().prefix(), systemRegistry(), systemStarter(),
                         systemFileSystem());
        app.clickLoadAll();
        benchmark::DoNotOptimize(app.knockout(e2000::Final).box(0).text);
    }
}
BENCHMARK(BM_LoadAllIntoAFreshRun);

void BM_FinalTabSeedsTheWholeBracket(benchmark::State& state) {
    SilentUi ui;
    Championship app(ui, folder().prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    app.clickLoadAll();
    for (auto _ : state) app.clickTab(e2000::Final);
}
BENCHMARK(BM_FinalTabSeedsTheWholeBracket);

void BM_LoadOfA64MiBBinaryFileStaysBounded(benchmark::State& state) {
    for (auto _ : state) {
        SilentUi ui;
        Championship app(ui, folder().hugePrefix(), systemRegistry(), systemStarter(),
                         systemFileSystem());
        e2000::Load14(app);  // reads at most 16 lines' worth of bytes
    }
}
BENCHMARK(BM_LoadOfA64MiBBinaryFileStaysBounded)->Unit(benchmark::kMillisecond);

void BM_SaveAll(benchmark::State& state) {
    SilentUi ui;
    Championship app(ui, folder().prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    app.clickLoadAll();
    for (auto _ : state) app.clickSaveAll();  // seven atomic, flushed writes
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

// The same where every file changed since the last save: each save first keeps the file it
// replaces in the backups (read, written, flushed), and the oldest beyond 30 generations go.
void BM_SaveAllKeepingBackups(benchmark::State& state) {
    SilentUi ui;
    Championship app(ui, folder().subfolder("kept"), systemRegistry(), systemStarter(),
                     systemFileSystem());
    Backups backups(systemFileSystem(), folder().subfolder("state"), systemClock());
    app.keepBackups(&backups);
    app.clickSaveAll();
    int digit = 0;
    for (auto _ : state) {
        digit = (digit + 1) % 10;
        for (StageId stage : euro2000().stageIds()) app.setBox(stage, 0, std::to_string(digit));
        app.clickSaveAll();
    }
}
BENCHMARK(BM_SaveAllKeepingBackups)->Unit(benchmark::kMillisecond);

// The same costs in a championship of another shape beside the 2000 one, each the program's own
// reading of its shipped description and the real results in examples/.
const Tournament& shipped(const std::string& id) {
    static std::map<std::string, Tournament> read;
    if (const auto known = read.find(id); known != read.end()) return known->second;
    auto chosen = chooseTournament(systemFileSystem(), id);
    if (const auto* error = std::get_if<DescriptionError>(&chosen)) {
        std::fprintf(stderr, "%s\n", error->line.c_str());
        std::exit(2);
    }
    return read.emplace(id, std::get<Tournament>(std::move(chosen))).first->second;
}

std::string examples(const std::string& id) {
    return std::string(VEXO_EXAMPLES_ROOT) + id + "/";
}

// A score typed into the last row of group A once every file is loaded: the score check, the
// recount, the places and, where best thirds go on, their ranking across the groups when the
// round after is seeded (as the next tab click does).
void BM_TypedScoreWithItsConsequences(benchmark::State& state, const char* id) {
    SilentUi ui;
    const Tournament& tournament = shipped(id);
    Championship app(ui, examples(id), systemRegistry(), systemStarter(), systemFileSystem(),
                     tournament);
    app.clickLoadAll();
    int digit = 0;
    for (auto _ : state) {
        app.setBox(tournament.groupStage(0), 11, std::string(1, static_cast<char>('0' + digit)));
        app.seedThrough(tournament.roundStage(0));
        digit = (digit + 1) % 10;
    }
}
BENCHMARK_CAPTURE(BM_TypedScoreWithItsConsequences, euro2000, "euro2000");
BENCHMARK_CAPTURE(BM_TypedScoreWithItsConsequences, euro2016, "euro2016");
BENCHMARK_CAPTURE(BM_TypedScoreWithItsConsequences, wc2014, "wc2014");
BENCHMARK_CAPTURE(BM_TypedScoreWithItsConsequences, wc2026, "wc2026");

// The real results of the first two matchdays of every group (a short file sets what it
// covers), in a folder of their own: the groups under way, where every fate counts the results
// still to come.
std::string twoMatchdays(const std::string& id) {
    const std::string path = folder().subfolder(("midway-" + id).c_str());
    std::filesystem::create_directories(path);
    const Tournament& tournament = shipped(id);
    for (int g = 0; g < tournament.groupCount(); ++g) {
        const std::string name = tournament.stage(tournament.groupStage(g)).fileName;
        std::ifstream in(examples(id) + name, std::ios::binary);
        std::ofstream out(path + name, std::ios::binary);
        std::string line;
        for (int i = 0; i < 8 && std::getline(in, line); ++i) out << line << '\n';
    }
    return path;
}

// A score typed into the second matchday of group A after two matchdays everywhere.
void BM_TypedScoreMidway(benchmark::State& state, const char* id) {
    SilentUi ui;
    const Tournament& tournament = shipped(id);
    Championship app(ui, twoMatchdays(id), systemRegistry(), systemStarter(), systemFileSystem(),
                     tournament);
    app.clickLoadAll();
    int digit = 0;
    for (auto _ : state) {
        app.setBox(tournament.groupStage(0), 7, std::string(1, static_cast<char>('0' + digit)));
        app.seedThrough(tournament.roundStage(0));
        digit = (digit + 1) % 10;
    }
}
BENCHMARK_CAPTURE(BM_TypedScoreMidway, euro2000, "euro2000");
BENCHMARK_CAPTURE(BM_TypedScoreMidway, wc2026, "wc2026");

// What the fates add to each typed score above: every group read and every team's fate decided.
void BM_FatesOfATypedScore(benchmark::State& state, const char* id, bool midway) {
    SilentUi ui;
    const Tournament& tournament = shipped(id);
    Championship app(ui, midway ? twoMatchdays(id) : examples(id), systemRegistry(),
                     systemStarter(), systemFileSystem(), tournament);
    app.clickLoadAll();
    for (auto _ : state) {
        std::vector<GroupSoFar> groups(static_cast<std::size_t>(tournament.groupCount()));
        for (int g = 0; g < tournament.groupCount(); ++g)
            groups[static_cast<std::size_t>(g)] = app.group(tournament.groupStage(g)).soFar();
        benchmark::DoNotOptimize(fatesOf(tournament, groups));
    }
}
BENCHMARK_CAPTURE(BM_FatesOfATypedScore, euro2000_played, "euro2000", false);
BENCHMARK_CAPTURE(BM_FatesOfATypedScore, euro2000_midway, "euro2000", true);
BENCHMARK_CAPTURE(BM_FatesOfATypedScore, wc2026_played, "wc2026", false);
BENCHMARK_CAPTURE(BM_FatesOfATypedScore, wc2026_midway, "wc2026", true);

// Load All of the real results: 7 files for 2000, 10 for 2016, 13 for 2014, 18 for 2026, and every
// round seeded as its window is created.
void BM_LoadAllOfTheRealResults(benchmark::State& state, const char* id) {
    const Tournament& tournament = shipped(id);
    for (auto _ : state) {
        SilentUi ui;
        Championship app(ui, examples(id), systemRegistry(), systemStarter(), systemFileSystem(),
                         tournament);
        app.clickLoadAll();
        benchmark::DoNotOptimize(app.knockout(tournament.finalStage()).box(0).text);
    }
}
BENCHMARK_CAPTURE(BM_LoadAllOfTheRealResults, euro2000, "euro2000");
BENCHMARK_CAPTURE(BM_LoadAllOfTheRealResults, euro2016, "euro2016");
BENCHMARK_CAPTURE(BM_LoadAllOfTheRealResults, wc2014, "wc2014");
BENCHMARK_CAPTURE(BM_LoadAllOfTheRealResults, wc2026, "wc2026");

}  // namespace

BENCHMARK_MAIN();
