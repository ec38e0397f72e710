// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/info/about_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/info/texts.h"
#include "gui/common/app_icon.h"
#include "gui/common/taskbar.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, QRect box,
                    const QFont& f) {
    QLabel* l = topLeftLabel(parent, text, box, f);
    if (name) l->setObjectName(QLatin1String(name));
    setTextColour(l, Qt::black);
    return l;
}

}  // namespace

AboutDialog::AboutDialog(Championship& core, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(px(5730), px(3555));
    centreOnScreen(this, -1, core.windowColumn());
    setWindowTitle(qs(aboutCaption()));
    setWindowIcon(appIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(appIcon().pixmap(32, 32));
    icon->setGeometry(px(240), px(240), 32, 32);
    icon->setAccessibleName(qs(kAppTitle));

    placedLabel(this, "lblVersion", qs(versionText()), twipsRect(1080, 600, 1725, 225),
                makeFont(Face::Sans, 9.75, false));
    placedLabel(this, "lblTitle", qs(kAppTitle), twipsRect(1080, 240, 1125, 360),
                makeFont(Face::Sans, 9.75));
    QLabel* description =
        placedLabel(this, "lblDescription", qs(kAboutDescription),
                    twipsRect(1080, 1005, 3885, 1410), makeFont(Face::Sans, 8.25, false));
    description->setWordWrap(true);
    placedLabel(this, "lblDisclaimer", qs(kAboutCredit), twipsRect(240, 2640, 3870, 225),
                makeFont(Face::Sans, 8.25));
    placedLabel(this, nullptr, qs(kAboutContact1), twipsRect(600, 2880, 3600, 240),
                makeFont(Face::Trebuchet, 8.25));
    placedLabel(this, nullptr, qs(kAboutContact2), twipsRect(2400, 3120, 1800, 240),
                makeFont(Face::Trebuchet, 9, false));

    // Default and cancel button at once: Enter and Escape both press it.
    const QFont buttonFont = makeFont(Face::Sans, 8.25, false);
    QPushButton* ok =
        button(this, QStringLiteral("OK"), twipsRect(4245, 2625, 1260, 345), buttonFont);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* sysInfo = button(this, QStringLiteral("&System Info..."),
                                  twipsRect(4260, 3075, 1245, 345), buttonFont);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, [&core] { core.clickSysInfo(); });

    // However it ends (OK, Escape, close box, the end of the program) the dialog is gone.
    connect(this, &QDialog::finished, this, [this, &core] {
        core.dialogClosed(WindowId::About);
        deleteLater();
    });
    ok->setFocus();
}

void AboutDialog::showEvent(QShowEvent* event) {
    keepOffTaskbar(this);
    QDialog::showEvent(event);
}

// The etched rule: a grey line with a white one just below it.
void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(px(90), px(2445), px(5654), px(2445));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(px(105), px(2460) + 1, px(5654), px(2460) + 1);
}

}  // namespace vexo::view
