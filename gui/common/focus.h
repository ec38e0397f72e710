// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

namespace vexo::view {

// Puts the focus where the program itself sends it: the walk from box to box, a stage tab, a
// shortcut, a dialog closing. A score box's text is then selected, so that the next digit typed
// replaces it.
void giveFocus(QWidget* widget);

// Keeps such a selection until the user types or clicks in the box: under a window manager the
// selection can be gone by the time a window that was behind another comes to the front again.
// A window installs one on each of its boxes.
class SelectionKeeper : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vexo::view
