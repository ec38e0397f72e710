// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    QString shortcut_;
    bool pressed_ = false;
};

}  // namespace vexo::view
