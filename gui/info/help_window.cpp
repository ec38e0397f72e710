// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/info/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "core/info/texts.h"
#include "gui/common/app_icon.h"
#include "gui/common/taskbar.h"
#include "gui/common/view_support.h"

namespace vexo::view {

HelpWindow::HelpWindow(Championship& core, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      core_(core) {
    setObjectName(QStringLiteral("frmHlp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(kHelpCaption));
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowIcon(appIcon());
    setFixedSize(px(4680), px(2055));
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtHepl"));
    text->setGeometry(twipsRect(0, 0, 4695, 2055));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFont(makeFont(Face::Sans, 8.25, false));
    QString help = qs(kHelpText) + qs(kFateHelpText);
    text->setPlainText(help.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text->setAccessibleName(qs(kHelpCaption));
    centreOnScreen(this);  // once, when created
}

void HelpWindow::showEvent(QShowEvent* event) {
    keepOffTaskbar(this);
    QWidget::showEvent(event);
}

// The read-only text box passes Escape on to its window.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    core_.dialogClosed(WindowId::Help);
    event->accept();
}

}  // namespace vexo::view
