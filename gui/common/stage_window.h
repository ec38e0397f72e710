// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <vector>

#include "core/app/championship.h"
#include "gui/common/focus.h"

namespace vexo::view {

// Every stage window is this wide and high, in twips, with its buttons at this height, unless a
// long round makes it wider or taller.
inline constexpr int kStageWidth = 8685, kStageHeight = 7050, kStageButtonY = 6600;

// What the group and knockout windows share: a fixed, centred window without a close box, off
// the taskbar, score boxes that forward every change of their text to the core, the Load, Exit
// and Save buttons, and the thin rules of its tables. Built larger than its screen, it is shown
// scaled down, whole (gui/common/screen_fit.h).
class StageWindow : public QWidget {
    Q_OBJECT

public:
    StageWindow(Championship& core, StageId stage, QWidget* owner);

    StageId stage() const { return stage_; }
    // The score box or Save button a focus request names.
    QWidget* widgetFor(const FieldRef& target) const;
    // Repaints one field from the core's state.
    virtual void refresh(const FieldRef& field);
    // Lets the window close: only the end of the program closes a stage window.
    void closeForGood();

protected:
    QLineEdit* addScoreBox(int box, const QString& objectName, QRect geometry, const QFont& f);
    // Makes the window wider or taller, in twips; the buttons then stand as far above its foot.
    void setSize(int width, int height);
    void addButtons(int loadX, int exitX, int saveX, const QFont& f);
    void addRule(int x1, int y1, int x2, int y2);  // in twips, left to right or downwards
    void refreshBox(int box);
    virtual bool boxEnabled(int /*box*/) const { return true; }
    // A font as the window shows it: smaller where the window is shown scaled down to fit its
    // screen (at its first show). A font set after that goes through here.
    QFont shownFont(const QFont& f) const;

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Championship& core_;

private:
    StageId stage_;
    std::vector<QLineEdit*> boxes_;
    QPushButton* save_ = nullptr;
    int buttonY_ = kStageButtonY;
    std::vector<QRect> rules_;
    SelectionKeeper* selectionKeeper_ = new SelectionKeeper(this);
    bool closing_ = false;
    double scale_ = 1;  // below 1 once scaled down to fit its screen
    bool fitted_ = false;
};

}  // namespace vexo::view
