// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <vector>

#include "core/data/tournament.h"

namespace vexo::view {

// A stage tab of the main window: a trapezoid with the stage's name, grey while released and
// white while pressed. It is a button to screen readers, described with its keyboard shortcut,
// and takes no keyboard focus.
class StageTab : public QAbstractButton {
    Q_OBJECT

public:
    StageTab(const QString& text, const QKeySequence& shortcut, QWidget* parent);
    void setPressed(bool pressed);
    bool isPressedPicture() const { return pressed_; }
    // The font of the stage's name, which grows with the tab's height.
    QFont textFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    QString shortcut_;
    bool pressed_ = false;
};

// The main window's width, the top of the strip's first row and the tabs' height, in twips.
inline constexpr int kWindowWidth = 8385;
inline constexpr int kFirstRowY = 7440;
inline constexpr int kTabHeight = 255;

// A tab's place on the main window, in twips.
struct TabPlace {
    int x, y, width;
};

// Where each stage's tab goes, by stage. Seven tabs or fewer make one row at the window's
// foot; more make rows of the groups, then rows of the rounds, each row as even as the count
// allows and centred, and rows of eight narrower tabs where that saves a row.
std::vector<TabPlace> tabStrip(const Tournament& tournament);
// The bottom edge of the strip's last row: the window's height.
int stripBottom(const std::vector<TabPlace>& strip);

// The key that clicks the tab of the stage at index (stageKey).
QKeySequence stageShortcut(int index);

}  // namespace vexo::view
