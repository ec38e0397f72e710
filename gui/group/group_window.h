// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <array>

#include "gui/common/stage_window.h"

namespace vexo::view {

// One group window: the cross table, the standings, the fixture list and its score boxes.
// Every group is this class, fed by its table.
class GroupWindow : public StageWindow {
    Q_OBJECT

public:
    GroupWindow(Championship& core, StageId group, QWidget* owner);

    void refresh(const FieldRef& field) override;

private:
    void buildTable();
    void buildStandings();
    void buildFixtures();
    void addLevelTeams();
    void refreshCell(int index);
    void refreshStanding(int slot);

    GroupStage& group_;
    std::array<QLabel*, GroupStage::kBoxCount> cells_{};
    struct StandingLabels {
        std::array<QLabel*, 5> figures{};  // lebV, lebN, lebP, lebG, lebO
        QLabel* place = nullptr;           // LebM
    };
    std::array<StandingLabels, kGroupTeams> standings_{};
};

}  // namespace vexo::view
