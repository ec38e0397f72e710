#pragma once

#include <QWidget>

#include "core/app/championship.h"

namespace vexo::view {

// The help window: one read-only, scrollable text box with the fixed help text.
class HelpWindow : public QWidget {
public:
    HelpWindow(Championship& core, QWidget* owner);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Championship& core_;
};

}  // namespace vexo::view
