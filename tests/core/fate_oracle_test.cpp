// SPDX-License-Identifier: GPL-3.0-or-later
// The fates the core gives, held against a count of its own: every result of the matches still
// to play (win, draw or loss, in every group at once), with every tie on points settled against
// the team for "through" and for it for "out".
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/group/thirds.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

// One championship as the count sees it: the points of the played matches and the matches left.
struct Scenario {
    struct Match {
        int group, first, second;
    };
    std::vector<std::array<int, kGroupTeams>> points;
    std::vector<Match> left;
    std::vector<bool> finished;                              // by group: nothing left to play
    std::vector<ThirdPlaced> actualThird;                    // by group, of a finished group
    std::vector<std::array<int, kGroupTeams>> actualPlaces;  // by group, of a finished group
    // By group and slot, of a finished group: the best and worst place a team the results leave
    // level with others may hold; none for a team whose place the results decide.
    std::vector<std::array<std::optional<std::pair<int, int>>, kGroupTeams>> levelRange;
};

// Whether a ranks ahead of b by the rule's criteria, the first that tells them apart deciding.
bool thirdRanksAhead(const ThirdsRule& rule, const ThirdPlaced& a, const ThirdPlaced& b) {
    for (Criterion c : rule.tieBreak) {
        const int ka = thirdKey(rule, c, a), kb = thirdKey(rule, c, b);
        if (ka != kb) return ka > kb;
    }
    return false;
}

struct Verdict {
    bool alwaysOn = true, everOn = false;
};

class FateOracle {
public:
    FateOracle(const Tournament& tournament, const Championship& app) : t_(tournament), app_(app) {
        const int groups = t_.groupCount();
        s_.points.resize(static_cast<std::size_t>(groups));
        s_.finished.resize(static_cast<std::size_t>(groups));
        s_.actualThird.resize(static_cast<std::size_t>(groups));
        s_.actualPlaces.resize(static_cast<std::size_t>(groups));
        s_.levelRange.resize(static_cast<std::size_t>(groups));
        for (int g = 0; g < groups; ++g) {
            const GroupStage* stage = app_.findGroup(t_.groupStage(g));
            const GroupTable& table = t_.group(t_.groupStage(g));
            bool finished = true;
            for (int row = 0; row < kGroupRows; ++row) {
                const Fixture& f = table.fixtures[static_cast<std::size_t>(row)];
                const std::optional<CellGoals> goals =
                    stage ? stage->cellGoals(2 * row) : std::nullopt;
                if (!goals) {
                    s_.left.push_back({g, f.first, f.second});
                    finished = false;
                } else {
                    addResult(g, f.first, f.second,
                              goals->own > goals->against    ? 0
                              : goals->own == goals->against ? 1
                                                             : 2);
                }
            }
            s_.finished[static_cast<std::size_t>(g)] = finished;
            if (finished) {
                // Teams the results leave level, unsettled, may hold any place of their run.
                auto& range = s_.levelRange[static_cast<std::size_t>(g)];
                for (const std::vector<int>& run : stage->levelTeams()) {
                    if (!stage->standing(run.front()).undecided) continue;
                    int best = kGroupTeams, worst = 1;
                    for (int slot : run) {
                        best = std::min(best, stage->standing(slot).place);
                        worst = std::max(worst, stage->standing(slot).place);
                    }
                    for (int slot : run) range[slot] = {best, worst};
                }
                for (int slot = 0; slot < kGroupTeams; ++slot) {
                    s_.actualPlaces[static_cast<std::size_t>(g)][slot] =
                        stage->standing(slot).place;
                    if (stage->standing(slot).place == 3)
                        s_.actualThird[static_cast<std::size_t>(g)] = {g, slot,
                                                                       stage->figures(slot)};
                }
            }
        }
        verdicts_.assign(static_cast<std::size_t>(groups), {});
        walk(0);
    }

    std::size_t matchesLeft() const { return s_.left.size(); }

    Fate fate(int group, int slot) const {
        const Verdict& v = verdicts_[static_cast<std::size_t>(group)][slot];
        if (v.alwaysOn) return Fate::Through;
        return v.everOn ? Fate::Open : Fate::Out;
    }

private:
    // 0: the first-named team wins, 1: a draw, 2: the second-named team wins.
    void addResult(int g, int first, int second, int result, int sign = 1) {
        auto& points = s_.points[static_cast<std::size_t>(g)];
        points[first] += sign * (result == 0 ? 3 : result == 1 ? 1 : 0);
        points[second] += sign * (result == 2 ? 3 : result == 1 ? 1 : 0);
    }

    void walk(std::size_t next) {
        if (next == s_.left.size()) {
            judge();
            return;
        }
        const Scenario::Match& m = s_.left[next];
        for (int result = 0; result < 3; ++result) {
            addResult(m.group, m.first, m.second, result);
            walk(next + 1);
            addResult(m.group, m.first, m.second, result, -1);
        }
    }

    // Where the team of a slot ends in its group: lowest (ties against it) or highest.
    int place(int g, int slot, bool lowest) const {
        if (s_.finished[static_cast<std::size_t>(g)]) {
            if (const auto& range = s_.levelRange[static_cast<std::size_t>(g)][slot])
                return lowest ? range->second : range->first;
            return s_.actualPlaces[static_cast<std::size_t>(g)][slot];
        }
        const auto& points = s_.points[static_cast<std::size_t>(g)];
        int place = 1;
        for (int other = 0; other < kGroupTeams; ++other) {
            if (other == slot) continue;
            if (points[other] > points[slot] || (lowest && points[other] == points[slot])) ++place;
        }
        return place;
    }

    int thirdPoints(int g) const { return thirdPoints_[static_cast<std::size_t>(g)]; }

    // The points of each group's third in the result being judged.
    void countThirds() {
        thirdPoints_.resize(s_.points.size());
        for (std::size_t g = 0; g < s_.points.size(); ++g) {
            std::array<int, kGroupTeams> sorted = s_.points[g];
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            thirdPoints_[g] = s_.finished[g] ? s_.actualThird[g].figures.points : sorted[2];
        }
    }

    // Whether the third of group g goes on among the best thirds, ties against it or for it.
    bool thirdGoesOn(int g, bool tiesAgainst) const {
        const int own = thirdPoints(g);
        int ahead = 0;
        for (int other = 0; other < t_.groupCount(); ++other) {
            if (other == g) continue;
            const int theirs = thirdPoints(other);
            const bool known = s_.finished[static_cast<std::size_t>(g)] &&
                               s_.finished[static_cast<std::size_t>(other)];
            const ThirdPlaced& a = s_.actualThird[static_cast<std::size_t>(g)];
            const ThirdPlaced& b = s_.actualThird[static_cast<std::size_t>(other)];
            if (theirs > own) {
                ++ahead;
            } else if (theirs == own) {
                if (known && !levelBeyondResults(a, b)) {
                    ahead += thirdRanksAhead(t_.thirds(), b, a);
                } else {
                    ahead += tiesAgainst;
                }
            }
        }
        return ahead < t_.thirds().count;
    }

    // Whether two thirds are level by every criterion before the fixed order, where one is.
    bool levelBeyondResults(const ThirdPlaced& a, const ThirdPlaced& b) const {
        const std::vector<Criterion>& criteria = t_.thirds().tieBreak;
        const auto fixed = std::find(criteria.begin(), criteria.end(), Criterion::FixedOrder);
        return fixed != criteria.end() && std::all_of(criteria.begin(), fixed, [&](Criterion c) {
                   return thirdKey(t_.thirds(), c, a) == thirdKey(t_.thirds(), c, b);
               });
    }

    bool placeGoesOn(int g, int place, bool tiesAgainst) const {
        const GroupTable& table = t_.group(t_.groupStage(g));
        if (table.placeGoesOn[static_cast<std::size_t>(place - 1)]) return true;
        return place == 3 && t_.thirds().count > 0 &&
               (tiesAgainst ? thirdSure_ : thirdChance_)[static_cast<std::size_t>(g)];
    }

    void judge() {
        if (t_.thirds().count > 0) {
            countThirds();
            thirdSure_.resize(s_.points.size());
            thirdChance_.resize(s_.points.size());
            for (int g = 0; g < t_.groupCount(); ++g) {
                thirdSure_[static_cast<std::size_t>(g)] = thirdGoesOn(g, true);
                thirdChance_[static_cast<std::size_t>(g)] = thirdGoesOn(g, false);
            }
        }
        for (int g = 0; g < t_.groupCount(); ++g) {
            for (int slot = 0; slot < kGroupTeams; ++slot) {
                Verdict& v = verdicts_[static_cast<std::size_t>(g)][slot];
                const int low = place(g, slot, true), high = place(g, slot, false);
                bool sure = true, chance = false;
                for (int p = high; p <= low; ++p) {
                    sure = sure && placeGoesOn(g, p, true);
                    chance = chance || placeGoesOn(g, p, false);
                }
                v.alwaysOn = v.alwaysOn && sure;
                v.everOn = v.everOn || chance;
            }
        }
    }

    const Tournament& t_;
    const Championship& app_;
    Scenario s_;
    std::vector<std::array<Verdict, kGroupTeams>> verdicts_;
    std::vector<bool> thirdSure_, thirdChance_;  // by group, in the result being judged
    std::vector<int> thirdPoints_;
};

std::string nameOf(Fate fate) {
    return fate == Fate::Through ? "through" : fate == Fate::Out ? "out" : "open";
}

struct Shape {
    const char* id;
    int matchesLeft;  // at most, across the championship, for the count to stay quick
    int cases;
};

class FateAgainstTheCount : public ::testing::TestWithParam<Shape> {};

// Random championships part played: some groups finished, some under way (a few matches left),
// some not begun where that keeps the count small, the scores 0 to 3 goals a side.
TEST_P(FateAgainstTheCount, EveryFateIsWhatEveryResultLeftGives) {
    const Shape shape = GetParam();
    const Tournament tournament = test::shippedTournament(shape.id);
    std::mt19937 random(20270103);
    int through = 0, out = 0, open = 0;
    for (int c = 0; c < shape.cases; ++c) {
        test::RecordingUi ui;
        Championship app(ui, "/nowhere/", systemRegistry(), systemStarter(), systemFileSystem(),
                         tournament);
        int budget = shape.matchesLeft;
        std::vector<int> order(static_cast<std::size_t>(tournament.groupCount()));
        for (int g = 0; g < tournament.groupCount(); ++g) order[static_cast<std::size_t>(g)] = g;
        std::shuffle(order.begin(), order.end(), random);
        for (int g : order) {
            const StageId stage = tournament.groupStage(g);
            const int left = std::min(budget, static_cast<int>(random() % 7));
            budget -= left;
            std::vector<int> rows = {0, 1, 2, 3, 4, 5};
            std::shuffle(rows.begin(), rows.end(), random);
            for (int i = left; i < kGroupRows; ++i) {
                const int row = rows[static_cast<std::size_t>(i)];
                app.setBox(stage, 2 * row, std::to_string(random() % 4));
                app.setBox(stage, 2 * row + 1, std::to_string(random() % 4));
            }
        }
        const FateOracle oracle(tournament, app);
        ASSERT_LE(oracle.matchesLeft(), static_cast<std::size_t>(shape.matchesLeft));
        for (int g = 0; g < tournament.groupCount(); ++g) {
            const GroupStage* group = app.findGroup(tournament.groupStage(g));
            for (int slot = 0; slot < kGroupTeams; ++slot) {
                const Fate fate = group ? group->standing(slot).fate : Fate::Open;
                ASSERT_EQ(nameOf(fate), nameOf(oracle.fate(g, slot)))
                    << shape.id << " case " << c << " group " << g << " slot " << slot;
                through += fate == Fate::Through;
                out += fate == Fate::Out;
                open += fate == Fate::Open;
            }
        }
    }
    // The cases reach every fate.
    EXPECT_GT(through, 0);
    EXPECT_GT(out, 0);
    EXPECT_GT(open, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FateAgainstTheCount,
                         ::testing::Values(Shape{"euro2000", 8, 200}, Shape{"wc2014", 8, 120},
                                           Shape{"euro2016", 8, 120}, Shape{"wc2026", 7, 80}),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace vexo
