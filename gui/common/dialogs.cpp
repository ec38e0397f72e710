// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>

#include "core/data/tournament.h"
#include "core/info/texts.h"
#include "gui/common/app_icon.h"
#include "gui/common/championships_dialog.h"
#include "gui/common/focus.h"
#include "gui/common/level_teams_dialog.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// Gives the keyboard back, when the dialog is gone, to where it was before the dialog opened: to
// the window then active, which is not always the owner (a message of the whole program belongs
// to the main window while the user types in a stage window), else to the owner's window.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner)
        : window_(QApplication::activeWindow() ? QApplication::activeWindow()
                  : owner                      ? owner->window()
                                               : nullptr),
          focus_(window_ ? window_->focusWidget() : nullptr) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn() {
        if (!window_) return;
        if (!window_->isVisible()) {
            // Hidden while the dialog was open: the window it belongs to takes the keyboard.
            QWidget* parent = window_->parentWidget();
            if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
            return;
        }
        window_->activateWindow();
        if (focus_ && focus_->window() == window_) giveFocus(focus_);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// A dialog of an owner window, deleted when it is done unless its owner has taken it along
// first: a screen reader's "press" reaches the buttons of other windows while a dialog is
// modal, and so can close the About dialog under the box its "System Info..." raised. The
// dialog then ends as cancelled.
template <typename Dialog>
class Owned {
public:
    explicit Owned(Dialog* dialog) : dialog_(dialog) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { delete dialog_.data(); }
    Dialog* operator->() const { return dialog_; }
    Dialog* get() const { return dialog_; }
    // Runs it; whether the user accepted it, its owner still there.
    bool exec() const { return dialog_->exec() == QDialog::Accepted && dialog_; }

private:
    QPointer<Dialog> dialog_;
};

// A window manager cuts a caption short where the title bar leaves it less room than it needs
// beside the window's icon and its buttons (openbox: "Vex…00" in a box of 162 pixels): the
// box's text takes at least the caption's width in a bold title font and five title-bar
// squares (the icon, minimise, maximise, close and the gaps between them).
void widenForCaption(QMessageBox& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int square = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int needed = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * square;
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setMinimumWidth(qMax(text->minimumWidth(), needed));
}

class QtDialogs : public Dialogs {
public:
    void message(QWidget* owner, const QString& text) override {
        const FocusReturn back(owner);
        const Owned box(
            new QMessageBox(QMessageBox::NoIcon, qs(kAppTitle), text, QMessageBox::Ok, owner));
        box->setWindowIcon(appIcon());
        box->button(QMessageBox::Ok)->setIcon(QIcon());
        widenForCaption(*box.get());
        box.exec();
    }

    bool question(QWidget* owner, const QString& text, const QString& first,
                  const QString& second) override {
        const FocusReturn back(owner);
        const Owned box(new QMessageBox(QMessageBox::NoIcon, qs(kAppTitle), text,
                                        QMessageBox::NoButton, owner));
        box->setWindowIcon(appIcon());
        QPushButton* yes = box->addButton(first, QMessageBox::AcceptRole);
        QPushButton* no = box->addButton(second, QMessageBox::RejectRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(no);
        widenForCaption(*box.get());
        box.exec();
        return box.get() && box->clickedButton() == yes;
    }

    std::optional<QString> saveFileName(QWidget* owner, const QString& objectName,
                                        const QString& caption, const QStringList& filters,
                                        const QString& suggested) override {
        const FocusReturn back(owner);
        const Owned dialog(new QFileDialog(owner, caption));
        QFileDialog* files = dialog.get();
        files->setObjectName(objectName);
        files->setAcceptMode(QFileDialog::AcceptSave);
        files->setNameFilters(filters);
        const auto suffixOf = [](const QString& filter) {
            return filter.section(QLatin1String("*."), 1).chopped(1);
        };
        files->setDefaultSuffix(suffixOf(filters.value(0)));
        QObject::connect(
            files, &QFileDialog::filterSelected, files,
            [files, suffixOf](const QString& f) { files->setDefaultSuffix(suffixOf(f)); });
        files->setDirectory(QDir::home());
        files->selectFile(suggested);
        if (!dialog.exec() || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }

    std::optional<ChampionshipsAnswer> chooseChampionship(
        QWidget* owner, const std::vector<ChampionshipListing>& list) override {
        const FocusReturn back(owner);
        const Owned dialog(new ChampionshipsDialog(list, owner));
        if (!dialog.exec()) return std::nullopt;
        return dialog->answer();
    }

    std::optional<QString> openFileName(QWidget* owner, const QString& objectName,
                                        const QString& caption,
                                        const QStringList& filters) override {
        const FocusReturn back(owner);
        const Owned dialog(new QFileDialog(owner, caption));
        QFileDialog* files = dialog.get();
        files->setObjectName(objectName);
        files->setAcceptMode(QFileDialog::AcceptOpen);
        files->setFileMode(QFileDialog::ExistingFile);
        files->setNameFilters(filters);
        files->setDirectory(QDir::home());
        if (!dialog.exec() || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }

    bool print(QWidget* owner, const QString& objectName, const QString& caption,
               QPrinter& printer) override {
        const FocusReturn back(owner);
        const Owned dialog(new QPrintDialog(&printer, owner));
        dialog->setObjectName(objectName);
        dialog->setWindowTitle(caption);
        return dialog.exec();
    }

    // The dialog works on a copy: an order left as it was, or a dialog its owner took along,
    // changes nothing.
    bool levelTeams(QWidget* owner, LevelOrderDraft& draft) override {
        const FocusReturn back(owner);
        LevelOrderDraft arranged = draft;
        const Owned dialog(new LevelTeamsDialog(arranged, owner));
        if (!dialog.exec()) return false;
        draft = arranged;
        return true;
    }
};

}  // namespace

Dialogs& qtDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

}  // namespace vexo::view
