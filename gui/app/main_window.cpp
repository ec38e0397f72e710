// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "core/data/tournament.h"
#include "gui/app/banner.h"
#include "gui/app/championship_chooser.h"
#include "gui/app/mascot.h"
#include "gui/app/stage_tab.h"
#include "gui/common/app_icon.h"
#include "gui/common/screen_fit.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"
#include "gui/poster/poster_actions.h"

namespace vexo::view {

MainWindow::MainWindow(Championship& core, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      core_(core) {
    setObjectName(QStringLiteral("frmFirst"));
    setWindowTitle(qs(core_.tournament().mainCaption()));
    setAccessibleRole(this, QAccessible::Window);
    setWindowIcon(appIcon());
    const std::vector<TabPlace> strip = tabStrip(core_.tournament());
    // The strip's last row ends at the window's bottom edge (for one row: one pixel taller
    // than 7680 twips, so that the strip at 7440 + 255 shows whole).
    setFixedSize(px(kWindowWidth), px(stripBottom(strip)));

    // 2000's names; the tabs of stages beyond its seven are named past them (StageFacts).
    auto* banner = new Banner(core_.tournament(), this);
    banner->setObjectName(QStringLiteral("Image8"));
    banner->setGeometry(twipsRect(600, 240, 7215, 2550));
    auto* mascot = new Mascot(this, mascotPennant(core_.tournament()));
    mascot->setObjectName(QStringLiteral("Image9"));
    mascot->setGeometry(twipsRect(2640, 3240, 3000, 2190));
    mascot->setAccessibleName(QStringLiteral("Талисман чемпионата"));
    auto* logo = new SvgPicture(this, QStringLiteral(":/logo.svg"), SvgPicture::Fit::Stretch);
    logo->setObjectName(QStringLiteral("Image10"));
    logo->setGeometry(twipsRect(3600, 6600, 1200, 660));
    logo->setAccessibleName(QStringLiteral("VEXO 2000"));  // the program's name, as it spells it

    const QFont buttonFont = makeFont(Face::Serif, 12);
    const auto addButton = [&](const char* name, const char* text, int x, int y,
                               void (Championship::*click)()) {
        QPushButton* b =
            button(this, QString::fromLatin1(text), twipsRect(x, y, 1215, 375), buttonFont);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(true);  // Enter presses the focused button, as Space does
        connect(b, &QPushButton::clicked, this, [this, click] { (core_.*click)(); });
        return b;
    };
    addButton("butAbout", "About", 840, 5520, &Championship::clickAbout);
    addButton("butHelp", "Help", 6360, 5520, &Championship::clickHelp);
    addButton("butExit", "Exit", 3600, 6000, &Championship::clickExit);
    addButton("butLoad", "Load All", 120, 6840, &Championship::clickLoadAll);
    QPushButton* saveAll =
        addButton("butSave", "Save All", 7080, 6840, &Championship::clickSaveAll);
    // Ctrl+S presses Save All here, as it presses Save in a stage window.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, saveAll, &QPushButton::click);
    // The best thirds the results leave level, where a fixed order would rank them: Ctrl+L.
    if (core_.ranksLevelTeams(LevelSet::ofThirds())) {
        const auto open = [this] { core_.clickLevelTeams(LevelSet::ofThirds()); };
        QPushButton* level = button(this, QStringLiteral("Level teams"),
                                    twipsRect(6120, 6000, 1695, 375), buttonFont);
        level->setObjectName(QStringLiteral("butLevel"));
        level->setAutoDefault(true);
        connect(level, &QPushButton::clicked, this, open);
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, open);
    }

    // The stages' shortcuts click their tabs (and put the focus in the stage's first box even
    // when its window already shows) and F1 the Help button, from every window of the program;
    // the tab pictures themselves take no keyboard focus.
    const auto addShortcut = [&](const QKeySequence& keys, auto action) {
        new QShortcut(keys, this, action, Qt::ApplicationShortcut);
    };
    for (const StageFacts& facts : core_.tournament().stages()) {
        const StageId stage = facts.id;
        const int i = indexOf(stage);
        const QKeySequence keys = stageShortcut(i);
        auto* tab = new StageTab(qs(facts.tabText), keys, this);
        tab->setObjectName(qs(facts.tabName));
        const TabPlace& place = strip[static_cast<std::size_t>(i)];
        tab->setGeometry(twipsRect(place.x, place.y, place.width, kTabHeight));
        connect(tab, &StageTab::clicked, this, [this, stage] { core_.clickTab(stage); });
        if (!keys.isEmpty()) addShortcut(keys, [this, stage] { core_.tabShortcut(stage); });
        tabs_.push_back(tab);
        refreshTab(stage);
    }
    addShortcut(QKeySequence(Qt::Key_F1), [this] { core_.clickHelp(); });
    // The Championships dialog, over the window it was asked from.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this, &dialogs] {
        QWidget* active = QApplication::activeWindow();
        chooseChampionship(active ? active : this, core_, dialogs);
    });
    // The poster of the whole championship: Ctrl+P prints it, Ctrl+E saves it.
    addPosterShortcuts(*this, core_, dialogs);
    placeOnScreen();
}

void MainWindow::placeOnScreen() {
    // The rows after the first hang below where one row would end: the stage windows, centred
    // over the main window, then leave the first row in view, as they leave 2000's.
    centreOnScreen(this, static_cast<int>(std::lround(px(kFirstRowY + kTabHeight) * scale_)),
                   core_.windowColumn());
}

// Sized for its screen once, as built, before it first maps; its size is fixed from then on.
void MainWindow::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fitted_ = true;
        if (const double factor = fitFactor(this); factor < 1) {
            scale_ = factor;
            scaleWindow(this, factor);
        }
    }
    QWidget::showEvent(event);
}

void MainWindow::refreshTab(StageId stage) {
    tab(stage)->setPressed(core_.tabPressed(stage));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOnScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closes every other window first (a second call does nothing); with the last window gone
    // the program ends.
    core_.closeMainWindow();
    event->accept();
}

}  // namespace vexo::view
