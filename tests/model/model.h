// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ports/user_interface.h"
#include "tests/model/championship_rules.h"
#include "tests/model/program_state.h"

// A second, independent account of the program, written from its rules alone: what every
// operation does to the state, which focus moves and messages it causes, and what the results
// files hold. The property check runs the same steps on the core and on this model and compares.
namespace vexo::model {

// A focus move or a message, in the order they happen.
struct Effect {
    enum class Kind : std::uint8_t { Focus, Message } kind;
    FieldRef focus{};
    std::string message;

    friend bool operator==(const Effect&, const Effect&) = default;
};
std::string describe(const Effect& effect, const ChampionshipRules& rules);

class Model {
public:
    explicit Model(const ChampionshipRules& rules = shippedRules("euro2000"));

    const ProgramState& state() const { return state_; }
    const ChampionshipRules& rules() const { return rules_; }
    // What the step so far has asked for; cleared by the caller between steps.
    std::vector<Effect> effects;
    // The results files by name ("VexoRezA.txt"); a name that is missing has no file.
    std::map<std::string, std::string> files;

    void setBox(StageId stage, int box, const std::string& text);
    void clickTab(StageId stage);
    void clickStageExit(StageId stage);
    // Each round up to this one takes its teams, in the order they are played.
    void seedThrough(StageId round);
    void load(StageId stage);
    void save(StageId stage);
    void clickLoadAll();
    void clickSaveAll();
    // The program is killed and started again, and the journal's texts go back into the boxes.
    void killAndRestore();
    // The fan's order of a group's level teams, as its names one a line (the journal keeps it so,
    // in the box past the group's scores).
    void settleLevel(StageId stage, const std::string& names);

    // What the journal keeps: each box's last unsaved text, in the order of those changes.
    struct Kept {
        StageId stage;
        int box;
        std::string text;
        bool typed;  // not loaded

        friend bool operator==(const Kept&, const Kept&) = default;
    };
    const std::vector<Kept>& journal() const { return journal_; }

private:
    bool shown(StageId stage) const;
    void focus(const FieldRef& target);
    void message();
    // First use of a window creates it; a knockout window seeds itself as it is created.
    GroupWindow& group(StageId stage);
    KnockoutWindow& knockout(StageId stage);
    void ensureExists(StageId stage);
    // The texts a load of the stage's file sets, from its first box on.
    std::vector<std::string> loadedLines(StageId stage) const;
    void hide(StageId stage);
    void show(StageId stage);

    void groupScoreCheck(StageId stage, int box);
    void recountTeam(GroupWindow& g, StageId stage, int slot);
    void rank(GroupWindow& g, StageId stage);
    void markBestThirds();
    // The order's file, beside the group's results file.
    std::string orderFileName(StageId stage) const;
    void setOrder(StageId stage, const std::string& names, bool typed);
    void seed(int round);
    void knockoutRule(StageId stage, int box);

    const ChampionshipRules& rules_;
    ProgramState emptyState() const;
    ProgramState state_;
    std::vector<Kept> journal_;
    std::map<int, std::string> orders_;  // by group stage: the fan's order, names one a line
    bool loading_ = false;
    bool restoring_ = false;
};

}  // namespace vexo::model
