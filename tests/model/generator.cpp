// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/generator.h"

#include <algorithm>
#include <random>

#include "tests/model/model.h"

namespace vexo::model {

namespace {

class Generator {
public:
    Generator(std::uint64_t seed, const ChampionshipRules& rules)
        : rng_(seed),
          rules_(rules),
          levelScores_(rules.ranksHeadToHead),
          playsThrough_(!rules.shapeOf2000) {}

    std::vector<Step> sequence() {
        std::vector<Step> steps;
        const int length = 1 + below(61);
        if (levelScores_) mainGroup_ = stageAtIndex(below(rules_.groupCount()));
        if (playsThrough_ && chance(20)) playCampaign(steps);
        while (static_cast<int>(steps.size()) < length) addStep(steps);
        return steps;
    }

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    StageId anyStage() { return stageAtIndex(below(rules_.stageCount())); }
    StageId knockoutStage() { return rules_.roundStage(below(rules_.roundCount())); }

    // Two to four of the group's teams in a random order, names one a line: the fan's order of
    // the teams level, or of others.
    std::string someOrder(StageId group) {
        std::vector<std::string> names;
        for (const TeamSlot& team : rules_.groups[static_cast<std::size_t>(indexOf(group))].teams)
            names.push_back(team.name);
        std::shuffle(names.begin(), names.end(), rng_);
        names.resize(static_cast<std::size_t>(2 + below(3)));
        std::string text;
        for (const std::string& name : names) text += (text.empty() ? "" : "\n") + name;
        return text;
    }

    bool ranksByFixedOrder() const {
        return std::find(rules_.tieBreak.begin(), rules_.tieBreak.end(), Criterion::FixedOrder) !=
               rules_.tieBreak.end();
    }

    // Edits go mostly to the stage on show, as a user's would.
    StageId editedStage() {
        // Ties that head to head decides need a group with most of its matches played.
        if (levelScores_ && chance(50)) return mainGroup_;
        if (showing_ >= 0 && chance(60)) return stageAtIndex(showing_);
        return anyStage();
    }

    std::string digit(StageId stage) {
        // Few goals in the knockout stages, so that level scores and penalties are common.
        const int top = !rules_.isGroup(stage) || levelScores_ || playsThrough_ ? 4 : 10;
        return std::string(1, static_cast<char>('0' + below(top)));
    }

    std::string digits(int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += static_cast<char>('0' + below(10));
        return out;
    }

    std::string oddText() {
        static const char* const kTexts[] = {
            "10",  "x",      " 3", "3 ", "03", "-1", "+2",  "- 4", "1a",  "a1",  "\t2", " ",
            "3\n", "1\r\n2", "00", "+",  "-",  "-0", "0 0", "+-1", "2.5", "1e3", "\r",  "9 9"};
        return kTexts[below(static_cast<int>(std::size(kTexts)))];
    }

    std::string longText() {
        // Around the capacity of a box, so that the cut is met on both sides.
        const std::size_t length = 32760 + static_cast<std::size_t>(below(20));
        static const char kFill[] = {'x', ' ', '7'};
        std::string out(length, kFill[below(static_cast<int>(std::size(kFill)))]);
        if (chance(50)) out.front() = '1';
        return out;
    }

    // Numbers too long for a double to tell apart, which differ in their last digit only.
    static constexpr std::string_view kLongNumber = "9007199254740993";
    std::string longNumber(StageId stage) {
        std::string out(kLongNumber);
        out += digits(below(3));
        out += digit(stage);
        return out;
    }

    std::string text(StageId stage) {
        const int roll = below(100);
        if (roll < 72) return digit(stage);
        if (roll < 79) return "";
        if (roll < 91) return oddText();
        if (roll < 95) {
            std::string run = digits(2 + below(24));
            if (chance(20)) run = std::string(chance(50) ? "-" : " ") + run;
            return run;
        }
        if (roll < 98) return longNumber(stage);
        return longText();
    }

    std::string fileBytes(StageId stage) {
        static const char* const kEnds[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
        const int lines = below(rules_.lineCount(stage) + 4);
        std::string out;
        for (int i = 0; i < lines; ++i) {
            const int roll = below(100);
            if (roll < 70) {
                out += digit(stage);
            } else if (roll < 82) {
                // an empty line
            } else if (roll < 97) {
                out += oddText();
            } else {
                out += std::string(32760 + static_cast<std::size_t>(below(40)), 'x');
            }
            if (i + 1 < lines || chance(75))
                out += kEnds[below(static_cast<int>(std::size(kEnds)))];
        }
        return out;
    }

    // The rows of the main group typed one after the other, each a small score, often a draw.
    void typeGroupResults(std::vector<Step>& steps) {
        for (int row = 0; row < 6; ++row) {
            const std::string first = digit(mainGroup_);
            const std::string second = chance(40) ? first : digit(mainGroup_);
            steps.push_back({Step::Kind::SetBox, mainGroup_, 2 * row, first});
            steps.push_back({Step::Kind::SetBox, mainGroup_, 2 * row + 1, second});
        }
    }

    // Results in every group, a few rows each, small and often drawn: every group gets its places,
    // and the third-placed teams are often level on points.
    void typeAllGroups(std::vector<Step>& steps) {
        for (int g = 0; g < rules_.groupCount(); ++g) {
            const StageId group = stageAtIndex(g);
            for (int row = 0, rows = 1 + below(6); row < rows; ++row) {
                const std::string first = digit(group);
                const std::string second = chance(35) ? first : digit(group);
                steps.push_back({Step::Kind::SetBox, group, 2 * row, first});
                steps.push_back({Step::Kind::SetBox, group, 2 * row + 1, second});
            }
        }
    }

    // A round shown by its tab and its matches played, penalties where the score is level, so
    // that later rounds and the match for third place get teams.
    void playRound(std::vector<Step>& steps, int index) {
        const StageId round = rules_.roundStage(index);
        showing_ = indexOf(round);
        steps.push_back({Step::Kind::ClickTab, round});
        for (int m = 0; m < rules_.matchesOf(rules_.roundOf(round)); ++m) {
            const std::string first = digit(round);
            const std::string second = chance(30) ? first : digit(round);
            steps.push_back({Step::Kind::SetBox, round, 4 * m, first});
            steps.push_back({Step::Kind::SetBox, round, 4 * m + 1, second});
            if (first != second) continue;
            steps.push_back({Step::Kind::SetBox, round, 4 * m + 2, digit(round)});
            steps.push_back({Step::Kind::SetBox, round, 4 * m + 3, digit(round)});
        }
    }

    // Every group, then every round in its order, with a few other steps between: the match for
    // third place and the final get their teams.
    void playCampaign(std::vector<Step>& steps) {
        typeAllGroups(steps);
        for (int r = 0; r < rules_.roundCount(); ++r) {
            for (int other = below(3); other > 0; --other) addStep(steps);
            playRound(steps, r);
        }
    }

    void addStep(std::vector<Step>& steps) {
        if (levelScores_ && chance(4)) return typeGroupResults(steps);
        if (playsThrough_ && chance(3)) return typeAllGroups(steps);
        if (playsThrough_ && chance(5)) {
            playRound(steps, nextRound_);
            nextRound_ = (nextRound_ + 1) % rules_.roundCount();
            return;
        }
        const int roll = below(100);
        if (roll < 58) {
            const StageId stage = editedStage();
            const int boxes = rules_.lineCount(stage);
            const int box = below(boxes);
            const std::string first = text(stage);
            steps.push_back({Step::Kind::SetBox, stage, box, first});
            // Often the partner box follows, as when a score is typed; a long number meets one
            // like it.
            const bool inGroup = rules_.isGroup(stage);
            if (chance(levelScores_ && inGroup ? 90 : 50)) {
                std::string second =
                    first.starts_with(kLongNumber) && chance(60) ? longNumber(stage) : text(stage);
                if (levelScores_ && inGroup && chance(40)) second = first;
                steps.push_back({Step::Kind::SetBox, stage, box ^ 1, second});
            }
        } else if (roll < 67) {
            const StageId stage = anyStage();
            showing_ = indexOf(stage);
            steps.push_back({Step::Kind::ClickTab, stage});
        } else if (roll < 70) {
            const StageId stage = showing_ >= 0 && chance(80) ? stageAtIndex(showing_) : anyStage();
            if (indexOf(stage) == showing_) showing_ = -1;
            steps.push_back({Step::Kind::StageExit, stage});
        } else if (roll < 73) {
            steps.push_back({Step::Kind::Open, knockoutStage()});
        } else if (roll < 79) {
            steps.push_back({chance(50) ? Step::Kind::Load : Step::Kind::LoadButton, anyStage()});
        } else if (roll < 84) {
            steps.push_back({chance(50) ? Step::Kind::Save : Step::Kind::SaveButton, anyStage()});
        } else if (roll < 87) {
            steps.push_back({Step::Kind::LoadAll});
        } else if (roll < 90) {
            steps.push_back({Step::Kind::SaveAll});
        } else if (roll < 95) {
            const StageId stage = anyStage();
            steps.push_back({Step::Kind::WriteFile, stage, 0, fileBytes(stage)});
        } else if (roll < 97 && ranksByFixedOrder()) {
            steps.push_back({Step::Kind::SettleLevel, mainGroup_, 0, someOrder(mainGroup_)});
        } else if (roll < 99) {
            steps.push_back({Step::Kind::RemoveFile, anyStage()});
        } else {
            steps.push_back({Step::Kind::KillAndRestore});
            showing_ = -1;
        }
    }

    std::mt19937_64 rng_;
    const ChampionshipRules& rules_;
    bool levelScores_;
    bool playsThrough_;
    int nextRound_ = 0;
    StageId mainGroup_{};
    int showing_ = -1;
};

}  // namespace

std::vector<Step> randomSequence(std::uint64_t seed, const ChampionshipRules& rules) {
    return Generator(seed, rules).sequence();
}

}  // namespace vexo::model
