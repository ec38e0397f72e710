// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

#include "core/data/tournament.h"
#include "gui/common/app_icon.h"
#include "gui/common/focus.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// Gives the keyboard back, when the dialog is gone, to where it was before the dialog opened.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner)
        : owner_(owner ? owner->window() : nullptr),
          focus_(owner_ ? owner_->focusWidget() : nullptr) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn() {
        if (!owner_) return;
        if (!owner_->isVisible()) {
            // Hidden while the dialog was open: the window it belongs to takes the keyboard.
            QWidget* parent = owner_->parentWidget();
            if (parent && parent->window()->isVisible()) parent->window()->activateWindow();
            return;
        }
        owner_->activateWindow();
        if (focus_ && focus_->window() == owner_) giveFocus(focus_);
    }

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> focus_;
};

class QtDialogs : public Dialogs {
public:
    void message(QWidget* owner, const QString& text) override {
        const FocusReturn back(owner);
        QMessageBox box(QMessageBox::NoIcon, qs(kAppTitle), text, QMessageBox::Ok, owner);
        box.setWindowIcon(appIcon());
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }

    std::optional<QString> saveFileName(QWidget* owner, const QString& objectName,
                                        const QString& caption, const QStringList& filters,
                                        const QString& suggested) override {
        const FocusReturn back(owner);
        QFileDialog dialog(owner, caption);
        dialog.setObjectName(objectName);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        const auto suffixOf = [](const QString& filter) {
            return filter.section(QLatin1String("*."), 1).chopped(1);
        };
        dialog.setDefaultSuffix(suffixOf(filters.value(0)));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString& f) { dialog.setDefaultSuffix(suffixOf(f)); });
        dialog.setDirectory(QDir::home());
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().constFirst();
    }

    bool print(QWidget* owner, const QString& objectName, const QString& caption,
               QPrinter& printer) override {
        const FocusReturn back(owner);
        QPrintDialog dialog(&printer, owner);
        dialog.setObjectName(objectName);
        dialog.setWindowTitle(caption);
        return dialog.exec() == QDialog::Accepted;
    }
};

}  // namespace

Dialogs& qtDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

}  // namespace vexo::view
