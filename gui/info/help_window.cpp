// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/info/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "core/app/window_texts.h"
#include "core/info/help_text.h"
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
    setWindowTitle(qs(helpCaption(core.tournament())));
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowIcon(appIcon());
    // 2000's short help has its small window; another championship's longer help gets a larger
    // one, of the same kind.
    const std::string helpText = vexo::helpText(core.tournament());
    const bool own = isEuro2000(core.tournament());
    const int width = own ? 4680 : 7200, height = own ? 2055 : 4500;
    setFixedSize(px(width), px(height));
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtHepl"));
    text->setGeometry(twipsRect(0, 0, width + 15, height));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFont(makeFont(Face::Sans, 8.25, false));
    text->setPlainText(qs(helpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text->setAccessibleName(qs(kHelpCaption));
    centreOnScreen(this, -1, core.windowColumn());  // once, when created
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
