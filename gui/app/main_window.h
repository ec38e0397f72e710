// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "core/app/championship.h"
#include "gui/common/dialogs.h"

namespace vexo::view {

class StageTab;

// The start window: banner, mascot, logo, the five buttons and the strip of the stage tabs.
// Built larger than its screen, it is shown scaled down, whole (gui/common/screen_fit.h).
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(Championship& core, Dialogs& dialogs);

    void refreshTab(StageId stage);
    StageTab* tab(StageId stage) const { return tabs_.at(indexOf(stage)); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeOnScreen();

    Championship& core_;
    std::vector<StageTab*> tabs_;  // by stage
    double scale_ = 1;             // below 1 once scaled down to fit its screen
    bool fitted_ = false;
};

}  // namespace vexo::view
