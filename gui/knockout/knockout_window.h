// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <vector>

#include "gui/common/stage_window.h"

namespace vexo::view {

class SvgPicture;
struct KnockoutLayout;

// The window of every knockout round, the final and the match for third place: one class, fed
// by the round's table and laid out by its number of matches.
class KnockoutWindow : public StageWindow {
    Q_OBJECT

public:
    KnockoutWindow(Championship& core, StageId stage, QWidget* owner);

    void refresh(const FieldRef& field) override;

protected:
    bool boxEnabled(int box) const override;

private:
    void buildMatch(const KnockoutLayout& layout, int match);
    void addChampionLine(const KnockoutLayout& layout);
    void refreshChampion();
    void paintCaption(QLabel* label) const;
    void refreshSlot(int slot);
    void nameBoxes(int slot);

    KnockoutStage& stage_;
    std::vector<QLabel*> names_;
    std::vector<SvgPicture*> flags_;
    bool final_;  // the championship's last round: its emblem, its title in dark green
    QLabel* champion_ = nullptr;  // the final's line below the match
};

}  // namespace vexo::view
