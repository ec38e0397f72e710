// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/focus.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace vexo::view {

namespace {

// Set while the text of a box the program put the focus in is to stay selected.
constexpr const char* kKeepSelected = "vexoKeepSelected";

}  // namespace

void giveFocus(QWidget* widget) {
    // Qt deselects the box the focus leaves only while their window is active.
    auto* left = qobject_cast<QLineEdit*>(widget->window()->focusWidget());
    if (left && left != widget) {
        left->deselect();
        left->setProperty(kKeepSelected, false);
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->selectAll();
        box->setProperty(kKeepSelected, true);
    }
}

bool SelectionKeeper::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !box->property(kKeepSelected).toBool()) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            box->selectAll();
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                box->setProperty(kKeepSelected, false);
            }
            break;
        }
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            box->setProperty(kKeepSelected, false);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vexo::view
