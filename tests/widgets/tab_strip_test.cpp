// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's strip of stage tabs for championships of 7, 10, 13 and 18 stages: where each
// tab stands, what it says to a screen reader, and the shortcut that clicks it.
#include <QAccessible>
#include <QtTest>

#include "core/app/tournament_choice.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/common/view_support.h"
#include "tests/support/temp_folder.h"

using namespace vexo;

namespace {

Tournament chosen(const QString& id) {
    auto choice = chooseTournament(systemFileSystem(), id.toStdString());
    if (auto* error = std::get_if<DescriptionError>(&choice)) qFatal("%s", error->line.c_str());
    return std::get<Tournament>(std::move(choice));
}

// The program following one championship, over folders of its own, with its main window on show.
struct Running {
    Tournament tournament;
    test::TempFolder dir;
    view::Program program;

    explicit Running(const QString& id)
        : tournament(chosen(id)),
          program(championshipFolder(dir.prefix(), tournament),
                  championshipFolder(dir.file("state") + '/', tournament), systemRegistry(),
                  systemStarter(), systemFileSystem(), view::qtDialogs(), tournament) {
        program.mainWindow().show();
    }
    view::MainWindow& main() { return program.mainWindow(); }
    view::StageTab* tab(int index) {
        const StageFacts& facts = tournament.stages().at(static_cast<std::size_t>(index));
        return main().findChild<view::StageTab*>(view::qs(facts.tabName),
                                                 Qt::FindDirectChildrenOnly);
    }
};

QString description(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

const QStringList kWorldCupKeys = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6",
                                   "Ctrl+7", "Ctrl+8", "Ctrl+9", "Ctrl+0", "Alt+1",  "Alt+2",
                                   "Alt+3",  "Alt+4",  "Alt+5",  "Alt+6",  "Alt+7",  "Alt+8"};

}  // namespace

class TabStripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTabStandsWholeInItsRow_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("rows");
        QTest::newRow("seven stages") << "euro2004" << kWorldCupKeys.mid(0, 7) << 1;
        QTest::newRow("ten stages") << "euro2024" << kWorldCupKeys.mid(0, 10) << 2;
        QTest::newRow("thirteen stages") << "wc2014" << kWorldCupKeys.mid(0, 13) << 2;
        QTest::newRow("eighteen stages") << "wc2026" << kWorldCupKeys << 3;
    }
    // Inside the window, none over another, in the stages' order from left to right and row by
    // row, the last row on the window's bottom edge, rows for the groups (twelve in two rows of
    // six) and one for the rounds once they do not fit in one, every name whole within its tab;
    // each tab described by its shortcut.
    void everyTabStandsWholeInItsRow() {
        QFETCH(QString, id);
        QFETCH(QStringList, keys);
        QFETCH(int, rows);
        Running running(id);
        const QRect window = running.main().rect();
        QVERIFY2(window.width() <= 1280 && window.height() <= 1024 - 40, "fits 1280 x 1024");
        QCOMPARE(running.tournament.stageCount(), keys.size());
        QSet<int> rowTops;
        QMap<int, int> perRow;  // tabs by the top of their row
        view::StageTab* previous = nullptr;
        for (int i = 0; i < running.tournament.stageCount(); ++i) {
            view::StageTab* tab = running.tab(i);
            QVERIFY2(tab, qPrintable(QString::number(i)));
            const QRect place = tab->geometry();
            QVERIFY2(window.contains(place), qPrintable(tab->objectName()));
            QCOMPARE(place.height(), view::px(255));
            const qreal slant = place.height() * 0.3;
            QVERIFY2(QFontMetrics(tab->textFont()).horizontalAdvance(tab->text()) <=
                         place.width() - 2 * slant,
                     qPrintable(tab->text()));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!running.tab(j)->geometry().intersects(place), qPrintable(tab->text()));
            if (previous) {
                const QRect before = previous->geometry();
                const bool sameRow = before.y() == place.y();
                QVERIFY(sameRow ? before.right() < place.left() : before.bottom() < place.top());
                // The rounds start a row of their own.
                if (rows > 1 && i == running.tournament.groupCount()) QVERIFY(!sameRow);
            }
            rowTops.insert(place.y());
            ++perRow[place.y()];
            QCOMPARE(description(tab), keys[i]);
            previous = tab;
        }
        QCOMPARE(rowTops.size(), rows);
        QCOMPARE(previous->geometry().bottom(), window.bottom());
        // The groups' rows as even as their count allows.
        const QList<int> lengths = perRow.values();
        const int groupRows = rows > 1 ? rows - 1 : 1;
        const auto [shortest, longest] =
            std::minmax_element(lengths.begin(), lengths.begin() + groupRows);
        QVERIFY(*longest - *shortest <= 1);
    }

    // From whichever window has the keyboard, each stage's key shows that stage's window alone
    // and presses its tab alone, which then says so.
    void everyShortcutOpensItsStage_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("thirteen stages") << "wc2014";
        QTest::newRow("eighteen stages") << "wc2026";
    }
    void everyShortcutOpensItsStage() {
        QFETCH(QString, id);
        Running running(id);
        QVERIFY(QTest::qWaitForWindowActive(&running.main()));
        for (int i = 0; i < running.tournament.stageCount(); ++i) {
            const QKeySequence keys(kWorldCupKeys[i]);
            QWidget* target = QApplication::activeWindow();
            QVERIFY(target);
            QTest::keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
            const StageId stage = running.tournament.stageAt(i);
            view::StageWindow* window = running.program.ui().stageWindow(stage);
            QVERIFY2(window, qPrintable(kWorldCupKeys[i]));
            QTRY_COMPARE(QApplication::activeWindow(), window);
            for (int j = 0; j < running.tournament.stageCount(); ++j) {
                const StageId other = running.tournament.stageAt(j);
                view::StageWindow* shown = running.program.ui().stageWindow(other);
                QCOMPARE(shown && shown->isVisible(), i == j);
                QCOMPARE(running.tab(j)->isPressedPicture(), i == j);
            }
            QCOMPARE(description(running.tab(i)), "открыта, " + kWorldCupKeys[i]);
        }
    }

    // Keys run out after the twentieth stage: Alt+0 is the last, and a tab without a key says
    // only whether it is open.
    void theTwentiethStageIsTheLastWithAKey() {
        QCOMPARE(view::stageShortcut(19), QKeySequence(QStringLiteral("Alt+0")));
        QVERIFY(view::stageShortcut(20).isEmpty());
        view::StageTab tab(QStringLiteral("1/2"), view::stageShortcut(20), nullptr);
        QCOMPARE(description(&tab), QString());
        tab.setPressed(true);
        QCOMPARE(description(&tab), QStringLiteral("открыта"));
    }

    // A main window taller than a small screen (13 stages at a scale of 2 on 1280 x 1024)
    // keeps its title bar on the screen, and so can still be moved and closed.
    void aWindowLargerThanItsScreenKeepsItsTopOnIt() {
        QWidget window;
        const QRect area = window.screen()->geometry();
        window.resize(area.width() + 100, area.height() + 40);
        view::centreOnScreen(&window);
        QCOMPARE(window.pos(), area.topLeft());
        window.resize(area.width() / 2, area.height() / 2);
        view::centreOnScreen(&window);
        QCOMPARE(window.geometry().center(), area.center());
    }

    // The strip's first row stands where 2000's does, the further rows below it, so that a
    // stage window, centred on the screen as 2000's are, leaves that row in view.
    void theFirstRowStandsWhere2000sDoes() {
        Running euro2000(QStringLiteral("euro2000"));
        for (const QString& id : {QStringLiteral("wc2014"), QStringLiteral("wc2026")}) {
            Running worldCup(id);
            QCOMPARE(worldCup.main().pos(), euro2000.main().pos());
            // A row of fewer than seven tabs is centred.
            QCOMPARE(worldCup.tab(0)->mapToGlobal(QPoint()).y(),
                     euro2000.tab(0)->mapToGlobal(QPoint()).y());
        }
    }

    // The mascot holds the first host's pennant: Brazil's green near the pole's top, where 2000's
    // has Belgium's black; Austria's red for Austria and Switzerland.
    void theMascotHoldsTheHostsPennant_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("nearThePole");
        QTest::newRow("2000 as drawn") << "euro2000" << QColor(0, 0, 0);
        QTest::newRow("Brazil") << "wc2014" << QColor(0x00, 0x9C, 0x3B);
        QTest::newRow("the first of two hosts") << "euro2008" << QColor(0xC8, 0x10, 0x2E);
    }
    void theMascotHoldsTheHostsPennant() {
        QFETCH(QString, id);
        QFETCH(QColor, nearThePole);
        Running running(id);
        QWidget* mascot = running.main().findChild<QWidget*>(QStringLiteral("Image9"));
        QVERIFY(mascot);
        const QImage shot = mascot->grab().toImage();
        // A point of the pennant in the picture's own coordinates (300 x 219), placed as the
        // picture is: at its own proportions, centred.
        const double scale = std::min(mascot->width() / 300.0, mascot->height() / 219.0);
        const QPointF origin((mascot->width() - 300 * scale) / 2,
                             (mascot->height() - 219 * scale) / 2);
        const QColor seen = shot.pixelColor((origin + QPointF(230, 28.5) * scale).toPoint() *
                                            shot.devicePixelRatio());
        const auto near = [](int a, int b) { return std::abs(a - b) < 40; };
        QVERIFY2(near(seen.red(), nearThePole.red()) && near(seen.green(), nearThePole.green()) &&
                     near(seen.blue(), nearThePole.blue()),
                 qPrintable(seen.name()));
    }

    // The 2000 window keeps its size and its one row of seven tabs 1185 twips wide.
    void the2000WindowStaysAsItWas() {
        Running running(QStringLiteral("euro2000"));
        QCOMPARE(running.main().size(), QSize(559, 513));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(running.tab(i)->geometry(), view::twipsRect(1200 * i, 7440, 1185, 255));
    }
};

QTEST_MAIN(TabStripTest)
#include "tab_strip_test.moc"
