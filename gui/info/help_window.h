// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "core/app/championship.h"

namespace vexo::view {

// The help window: one read-only, scrollable text box with the fixed help text. Escape closes it,
// as its close box does.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(Championship& core, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Championship& core_;
};

}  // namespace vexo::view
