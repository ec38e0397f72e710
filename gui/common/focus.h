// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QWidget>

namespace vexo::view {

// Where the program itself puts the focus (the walk from box to box, a stage tab, a shortcut, a
// dialog closing), a box's text is selected, so that the next digit typed replaces it.
inline void giveFocus(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->selectAll();
}

}  // namespace vexo::view
