// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <vector>

#include "gui/common/stage_window.h"

namespace vexo::view {

class SvgPicture;
struct KnockoutLayout;

// The quarter-final, semi-final and final windows: one class, fed by the stage's table and
// a layout of its own.
class KnockoutWindow : public StageWindow {
    Q_OBJECT

public:
    KnockoutWindow(Championship& core, StageId stage, QWidget* owner);

    void refresh(const FieldRef& field) override;

protected:
    bool boxEnabled(int box) const override;

private:
    void buildMatch(const KnockoutLayout& layout, int match);
    void paintCaption(QLabel* label) const;
    void refreshSlot(int slot);
    void nameBoxes(int slot);

    KnockoutStage& stage_;
    std::vector<QLabel*> names_;
    std::vector<SvgPicture*> flags_;
};

}  // namespace vexo::view
