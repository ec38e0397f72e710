// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/group/level_order.h"

class QListWidget;
class QPushButton;

namespace vexo::view {

// "Level teams": the teams the results cannot separate, in their order now, for the fan to put
// in their real order. Up and Down choose a team, Ctrl+Up and Ctrl+Down (or Move up and Move
// down) move it within the teams level with it; Enter accepts the order, Escape leaves it as it
// was. The core's draft says which moves there are.
class LevelTeamsDialog : public QDialog {
    Q_OBJECT

public:
    LevelTeamsDialog(LevelOrderDraft& draft, QWidget* owner);

private:
    void move(bool up);
    void showDraft(int current);
    void enableMoves();

    LevelOrderDraft& draft_;
    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
};

}  // namespace vexo::view
