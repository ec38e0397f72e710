// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/app/championship.h"
#include "core/data/tournament.h"

// Every fact that differs from one stage to the next, in one table.
namespace vexo {

enum class StageKind : std::uint8_t { Group, Knockout };

struct StageFacts {
    StageId id;
    StageKind kind;
    std::string_view windowName;  // frmG_A ... frmG_1
    std::string_view tabName;     // Image1 ... Image7 on the main window
    std::string_view caption;     // window caption
    std::string_view title;       // title label (and the group's name in its cross table)
    std::string_view tabText;     // drawn on the stage tab
    std::string_view fileName;    // results file in the data folder
    int lineCount;                // lines of the results file: one per score box
    std::int16_t Championship::*showFlag;
    void (Championship::*seed)();  // run when the window is created; none for a group
    void (Championship::*load)();  // the stage's Load, also one step of Load All
    void (Championship::*save)();  // the stage's Save, with its own failure message
};

// A knockout results file holds the four boxes of each match.
constexpr int knockoutLines(int matches) {
    return KnockoutStage::kBoxesPerMatch * matches;
}

inline constexpr std::array<StageFacts, kStageCount> kStageTable = {{
    {StageId::GroupA, StageKind::Group, "frmG_A", "Image1", "Группа A", "Группа A", "ГРУППА A",
     "VexoRezA.txt", GroupStage::kBoxCount, &Championship::ShowA, nullptr, &Championship::LoadA,
     &Championship::SaveA},
    {StageId::GroupB, StageKind::Group, "frmG_B", "Image2", "Групп B", "Группа B", "ГРУППА B",
     "VexoRezB.txt", GroupStage::kBoxCount, &Championship::ShowB, nullptr, &Championship::LoadB,
     &Championship::SaveB},
    {StageId::GroupC, StageKind::Group, "frmG_C", "Image3", "Групп C", "Группа C", "ГРУППА C",
     "VexoRezC.txt", GroupStage::kBoxCount, &Championship::ShowC, nullptr, &Championship::LoadC,
     &Championship::SaveC},
    {StageId::GroupD, StageKind::Group, "frmG_D", "Image4", "Групп D", "Группа D", "ГРУППА D",
     "VexoRezD.txt", GroupStage::kBoxCount, &Championship::ShowD, nullptr, &Championship::LoadD,
     &Championship::SaveD},
    {StageId::Quarter, StageKind::Knockout, "frmG_14", "Image5", "1/4 Финала", "1/4 Финала", "1/4",
     "VexoRe14.txt", knockoutLines(kQuarterMatches), &Championship::Show14, &Championship::Open14,
     &Championship::Load14, &Championship::Save14},
    {StageId::Semi, StageKind::Knockout, "frmG_12", "Image6", "1/2 Финала", "1/2 Финала", "1/2",
     "VexoRe12.txt", knockoutLines(kSemiMatches), &Championship::Show12, &Championship::Open12,
     &Championship::Load12, &Championship::Save12},
    {StageId::Final, StageKind::Knockout, "frmG_1", "Image7", "Финал", "Финал", "ФИНАЛ",
     "VexoRe1.txt", knockoutLines(kFinalMatches), &Championship::Show1, &Championship::Open1,
     &Championship::Load1, &Championship::Save1},
}};

constexpr const StageFacts& stageFacts(StageId stage) {
    return kStageTable[static_cast<std::size_t>(indexOf(stage))];
}
constexpr bool isGroup(StageId stage) {
    return stageFacts(stage).kind == StageKind::Group;
}

static_assert(
    [] {
        for (int i = 0; i < kStageCount; ++i) {
            if (indexOf(kStageTable[static_cast<std::size_t>(i)].id) != i) return false;
        }
        return true;
    }(),
    "the stage table follows the order of the stages");

}  // namespace vexo
