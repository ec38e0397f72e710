// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/app/championship.h"
#include "tests/model/model.h"
#include "tests/model/step.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"

namespace vexo::model {

// Runs every step on a fresh core (its results files in a temporary folder) and on the model,
// and after each step compares all they show: every field of every window, flags, tabs and
// windows, the step's focus moves and messages in their order, that every changed field and
// window was reported to the views, and after a save the bytes of the files.
class ModelRun {
public:
    // A championship the program ships, by its id.
    explicit ModelRun(const std::string& championship = "euro2000");

    void apply(const Step& step);

    void setBox(StageId stage, int box, const std::string& text) {
        apply({Step::Kind::SetBox, stage, box, text});
    }
    void clickTab(StageId stage) { apply({Step::Kind::ClickTab, stage}); }
    void clickStageExit(StageId stage) { apply({Step::Kind::StageExit, stage}); }
    void open(StageId stage) { apply({Step::Kind::Open, stage}); }
    void load(StageId stage) { apply({Step::Kind::Load, stage}); }
    void clickStageLoad(StageId stage) { apply({Step::Kind::LoadButton, stage}); }
    void save(StageId stage) { apply({Step::Kind::Save, stage}); }
    void clickStageSave(StageId stage) { apply({Step::Kind::SaveButton, stage}); }
    void clickLoadAll() { apply({Step::Kind::LoadAll}); }
    void clickSaveAll() { apply({Step::Kind::SaveAll}); }
    void writeFile(StageId stage, const std::string& bytes) {
        apply({Step::Kind::WriteFile, stage, 0, bytes});
    }
    void removeFile(StageId stage) { apply({Step::Kind::RemoveFile, stage}); }
    void killAndRestore() { apply({Step::Kind::KillAndRestore}); }
    void settleLevel(StageId stage, const std::string& names) {
        apply({Step::Kind::SettleLevel, stage, 0, names});
    }

    // The first difference between core and model, with the number of its step; empty while
    // they agree. Steps after it are not run.
    const std::string& difference() const { return difference_; }
    int steps() const { return steps_; }

    const Model& model() const { return model_; }

private:
    void runOnCore(const Step& step);
    void runOnModel(const Step& step);
    std::vector<std::string> compare(const Step& step, const ProgramState& before,
                                     const ProgramState& after);

    // The program as it starts: its journal is kept and restored at once.
    void start();

    Tournament tournament_;
    test::TempFolder dir_, stateDir_;
    test::RecordingUi ui_;
    test::FixedClock clock_;
    std::optional<Journal> journal_;
    std::optional<Championship> app_;
    Model model_;
    ProgramState coreState_;
    std::string difference_;
    int steps_ = 0;
};

}  // namespace vexo::model
