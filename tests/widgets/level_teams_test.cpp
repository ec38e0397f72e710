// SPDX-License-Identifier: GPL-3.0-or-later
// Places the results cannot decide in the windows: the mark beside the place, the screen
// reader's words, and the "Level teams" dialog driven by its keys and buttons.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>

#include "core/app/tournament_choice.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/common/level_teams_dialog.h"
#include "gui/common/stage_window.h"
#include "gui/common/view_support.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"

using namespace vexo;

namespace {

const QString kJapan = QStringLiteral("Япония"), kSenegal = QStringLiteral("Сенегал");

// A program of a shipped championship with its real group results typed in.
struct Played {
    explicit Played(const std::string& id)
        : tournament(test::shippedTournament(id)),
          program(dir.prefix(), dir.file("state") + '/', systemRegistry(), systemStarter(),
                  systemFileSystem(), view::qtDialogs(), tournament) {
        program.mainWindow().show();
        for (int g = 0; g < tournament.groupCount(); ++g) {
            const StageId stage = tournament.groupStage(g);
            std::ifstream in(
                std::string(VEXO_EXAMPLES_ROOT) + id + "/" + tournament.stage(stage).fileName,
                std::ios::binary);
            int box = 0;
            for (std::string line; std::getline(in, line); ++box) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                program.core().setBox(stage, box, line);
            }
        }
    }
    view::StageWindow* open(int group) {
        program.core().clickTab(tournament.groupStage(group));
        view::StageWindow* window = program.ui().stageWindow(tournament.groupStage(group));
        if (window && !QTest::qWaitForWindowActive(window)) return nullptr;
        return window;
    }
    QLabel* place(QWidget* window, const QString& team) {
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            auto* name = window->findChild<QLabel*>(QStringLiteral("nameA_%1").arg(slot));
            if (name && name->text() == team)
                return window->findChild<QLabel*>(QStringLiteral("LebM_%1").arg(slot));
        }
        return nullptr;
    }

    test::TempFolder dir;
    Tournament tournament;
    view::Program program;
};

// Runs what the dialog's user does once it is open, then what opens it, and says whether it was
// seen at all.
bool withDialog(const std::function<void(view::LevelTeamsDialog*)>& user,
                const std::function<void()>& opener) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<view::LevelTeamsDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        user(dialog);
    });
    timer.start();
    opener();
    return seen;
}

QString helpText(view::Program& program) {
    program.core().clickHelp();
    auto* text = program.ui().dialog(WindowId::Help)->findChild<QPlainTextEdit*>();
    return text ? text->toPlainText() : QString();
}

QStringList shown(view::LevelTeamsDialog* dialog) {
    QStringList names;
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstLevel"));
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

}  // namespace

class LevelTeamsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // World Cup 2018 group H: Japan and Senegal carry the mark and the words; Colombia not.
    void levelPlacesAreMarked() {
        Played app("wc2018");
        view::StageWindow* h = app.open(7);
        QVERIFY(h);
        QCOMPARE(app.place(h, kJapan)->text(), QStringLiteral("2*"));
        QCOMPARE(app.place(h, kSenegal)->text(), QStringLiteral("3*"));
        QCOMPARE(app.place(h, QStringLiteral("Колумбия"))->text(), QStringLiteral("1√"));
        QVERIFY(app.place(h, kJapan)->accessibleName().endsWith(
            QStringLiteral(", место 2, место не определено результатами матчей")));
        QVERIFY(app.place(h, QStringLiteral("Колумбия"))
                    ->accessibleName()
                    .endsWith(QStringLiteral(", место 1, уже вышла в плей-офф")));
        QVERIFY(h->findChild<QPushButton*>(QStringLiteral("butLevel")));
        QVERIFY(helpText(app.program).contains(QStringLiteral("Звёздочка \"*\" рядом с местом")));
    }

    // Ctrl+L opens it over the group; Down chooses Senegal, Ctrl+Up moves it up, where Move up
    // is then disabled; Enter accepts, and the places follow, unmarked.
    void keysSettleTheOrder() {
        Played app("wc2018");
        view::StageWindow* h = app.open(7);
        QStringList before, after;
        bool upAtTop = true;
        QVERIFY(withDialog(
            [&](view::LevelTeamsDialog* dialog) {
                before = shown(dialog);
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Up, Qt::ControlModifier);
                after = shown(dialog);
                upAtTop = dialog->findChild<QPushButton*>(QStringLiteral("butUp"))->isEnabled();
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
            },
            [&] { QTest::keyClick(h, Qt::Key_L, Qt::ControlModifier); }));
        QCOMPARE(before, (QStringList{kJapan, kSenegal}));
        QCOMPARE(after, (QStringList{kSenegal, kJapan}));
        QVERIFY(!upAtTop);
        QCOMPARE(app.place(h, kSenegal)->text(), QStringLiteral("2√"));
        QCOMPARE(app.place(h, kJapan)->text(), QStringLiteral("3×"));
    }

    // The buttons move the team; Escape leaves the order as it was, and so does Cancel.
    void escapeLeavesItAsItWas() {
        Played app("wc2018");
        view::StageWindow* h = app.open(7);
        auto* level = h->findChild<QPushButton*>(QStringLiteral("butLevel"));
        QStringList moved;
        QVERIFY(withDialog(
            [&](view::LevelTeamsDialog* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("butDown")),
                                  Qt::LeftButton);
                moved = shown(dialog);
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
            },
            [&] { QTest::mouseClick(level, Qt::LeftButton); }));
        QCOMPARE(moved, (QStringList{kSenegal, kJapan}));
        QCOMPARE(app.place(h, kJapan)->text(), QStringLiteral("2*"));
        QVERIFY(withDialog(
            [&](view::LevelTeamsDialog* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("butDown")),
                                  Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("butCancel")),
                                  Qt::LeftButton);
            },
            [&] { QTest::mouseClick(level, Qt::LeftButton); }));
        QCOMPARE(app.place(h, kJapan)->text(), QStringLiteral("2*"));
        QVERIFY(
            app.program.core().levelOrder(LevelSet::ofGroup(app.tournament.groupStage(7))).empty());
    }

    // The best thirds from the main window: Euro 2024's Netherlands and Georgia.
    void thirdsFromTheMainWindow() {
        Played app("euro2024");
        auto* level = app.program.mainWindow().findChild<QPushButton*>(QStringLiteral("butLevel"));
        QVERIFY(level);
        QStringList before;
        QVERIFY(withDialog(
            [&](view::LevelTeamsDialog* dialog) {
                before = shown(dialog);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("butDown")),
                                  Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("butOK")),
                                  Qt::LeftButton);
            },
            [&] { QTest::mouseClick(level, Qt::LeftButton); }));
        QCOMPARE(before, (QStringList{QStringLiteral("Голландия"), QStringLiteral("Грузия")}));
        view::StageWindow* d = app.open(3);
        QCOMPARE(app.place(d, QStringLiteral("Голландия"))->text(), QStringLiteral("3√"));
    }

    // 2000's windows have no such button.
    void the2000WindowsHaveNone() {
        test::TempFolder dir;
        view::Program program(dir.prefix(), dir.file("state") + '/', systemRegistry(),
                              systemStarter(), systemFileSystem(), view::qtDialogs());
        program.mainWindow().show();
        QVERIFY(!program.mainWindow().findChild<QPushButton*>(QStringLiteral("butLevel")));
        program.core().clickTab(program.core().tournament().groupStage(0));
        QVERIFY(!program.ui()
                     .stageWindow(program.core().tournament().groupStage(0))
                     ->findChild<QPushButton*>(QStringLiteral("butLevel")));
        QVERIFY(!helpText(program).contains(QStringLiteral("Звёздочка")));
    }
};

QTEST_MAIN(LevelTeamsTest)
#include "level_teams_test.moc"
