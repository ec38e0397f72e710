// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/stage_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

#include "core/app/window_texts.h"
#include "core/data/tournament.h"
#include "gui/common/app_icon.h"
#include "gui/common/screen_fit.h"
#include "gui/common/taskbar.h"
#include "gui/common/view_support.h"

namespace vexo::view {

// A plain window owned by the main window, not a dialog: window managers minimise a dialog
// together with the window it belongs to (openbox takes the main window down with it).
StageWindow::StageWindow(Championship& core, StageId stage, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      core_(core),
      stage_(stage),
      boxes_(static_cast<std::size_t>(core.boxCount(stage)), nullptr) {
    const StageFacts& facts = core.tournament().stage(stage);
    setObjectName(qs(facts.windowName));
    setWindowTitle(qs(stageCaption(core.tournament(), stage)));
    setFixedSize(px(kStageWidth), px(kStageHeight));
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowIcon(appIcon());
    centreOnScreen(this, -1, core_.windowColumn());
}

QLineEdit* StageWindow::addScoreBox(int box, const QString& objectName, QRect geometry,
                                    const QFont& f) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    edit->setGeometry(geometry);
    edit->setFont(f);
    edit->setAlignment(Qt::AlignCenter);
    boxes_.at(box) = edit;
    edit->installEventFilter(selectionKeeper_);
    refreshBox(box);
    // Every change goes to the core, however it came: typing, paste, undo, an input method, a
    // screen reader or the core itself. The core ignores a text it already holds, so its own
    // changes, set here by refresh, echo nothing.
    connect(edit, &QLineEdit::textChanged, this,
            [this, box](const QString& text) { core_.setBox(stage_, box, text.toStdString()); });
    // A key that leaves the text as it was (a digit typed over itself) is no change, but the
    // user typed it: textEdited comes before textChanged, while the core still holds the text.
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        if (text.toStdString() == core_.boxText(stage_, box)) core_.retypeBox(stage_, box);
    });
    return edit;
}

void StageWindow::setSize(int width, int height) {
    buttonY_ = height - (kStageHeight - kStageButtonY);
    setFixedSize(px(width), px(height));
}

void StageWindow::addButtons(int loadX, int exitX, int saveX, const QFont& f) {
    const auto add = [&](const char* name, const char* text, int x,
                         void (Championship::*click)(StageId)) {
        QPushButton* b = button(this, QLatin1String(text), twipsRect(x, buttonY_, 1215, 375), f);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);  // Enter presses the focused button, as Space does
        connect(b, &QPushButton::clicked, this, [this, click] { (core_.*click)(stage_); });
        return b;
    };
    add("butLoad", "Load", loadX, &Championship::clickStageLoad);
    add("butExit", "Exit", exitX, &Championship::clickStageExit);
    save_ = add("butSave", "Save", saveX, &Championship::clickStageSave);
    // Ctrl+S presses Save, wherever the focus is in the window.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, save_, &QPushButton::click);
}

// A rule is kept as the rectangle of pixels from its first end to its last, both included.
void StageWindow::addRule(int x1, int y1, int x2, int y2) {
    rules_.emplace_back(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)));
}

QWidget* StageWindow::widgetFor(const FieldRef& target) const {
    if (target.kind == FieldRef::Kind::SaveButton) return save_;
    return boxes_.at(target.index);
}

void StageWindow::refresh(const FieldRef& field) {
    if (field.kind == FieldRef::Kind::ScoreBox) refreshBox(field.index);
}

void StageWindow::refreshBox(int box) {
    QLineEdit* edit = boxes_.at(box);
    if (!edit) return;
    const QString text = qs(core_.boxText(stage_, box));
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(boxEnabled(box));
}

void StageWindow::closeForGood() {
    closing_ = true;
    close();
}

QFont StageWindow::shownFont(const QFont& f) const {
    return scaledFont(f, scale_);
}

// Sized for its screen once, as built, before it first maps; its size is fixed from then on.
void StageWindow::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fitted_ = true;
        if (const double factor = fitFactor(this); factor < 1) {
            scale_ = factor;
            // A rule's first and last pixels go where the scaled window has them.
            const auto at = [factor](QPoint p) {
                return scaledRect({p, QSize()}, factor).topLeft();
            };
            for (QRect& rule : rules_) rule = QRect(at(rule.topLeft()), at(rule.bottomRight()));
            scaleWindow(this, factor);
        }
    }
    keepOffTaskbar(this);
    QWidget::showEvent(event);
}

// A typed score repaints a few small parts of the window, and a line drawn into such a region
// costs for every pixel of its whole length: only the pieces of the rules that cross a part
// are drawn, each running a little past it so that its ends stay outside. Unscaled, a rule is
// the pixels from end to end, which fill as a rectangle faster still.
void StageWindow::paintEvent(QPaintEvent* event) {
    if (rules_.empty()) return;
    constexpr int kMargin = 2;
    std::vector<QRect> pieces;
    for (const QRect& part : event->region()) {
        const QRect reach = part.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        for (const QRect& rule : rules_) {
            const QRect piece = rule & reach;
            if (piece.isValid()) pieces.push_back(piece);
        }
    }
    if (pieces.empty()) return;
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    if (devicePixelRatio() == 1) {
        for (const QRect& piece : pieces) painter.fillRect(piece, colour);
        return;
    }
    painter.setPen(QPen(colour, 1));
    for (const QRect& piece : pieces) painter.drawLine(piece.topLeft(), piece.bottomRight());
}

// Its size is fixed: in practice it centres itself once, at its first show, and stays where the
// user moves it from then on.
void StageWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centreOnScreen(this, -1, core_.windowColumn());
}

// The stage windows have no close box; their Exit button and the stage tabs leave them.
void StageWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace vexo::view
