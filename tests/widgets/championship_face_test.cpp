// SPDX-License-Identifier: GPL-3.0-or-later
// Which championship a window belongs to: the captions of another championship than 2000 name
// it, its final names the champion, its help is its own, its knockout matches show the numbers
// that later seed labels name, and a copy running beside another stands in a column of its own.
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "core/app/euro2000_names.h"
#include "core/info/help_text.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/common/stage_window.h"
#include "gui/common/view_support.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;

namespace {

// The program over temporary folders for a championship, its main window on show.
struct Shown {
    test::TempFolder dir;
    view::Program program;

    explicit Shown(const Tournament& tournament, int column = 0)
        : program(dir.prefix(), dir.file("state") + '/', systemRegistry(), systemStarter(),
                  systemFileSystem(), view::qtDialogs(), tournament, column) {
        program.mainWindow().show();
    }
    view::StageWindow* open(StageId stage) {
        QTest::mouseClick(program.mainWindow().tab(stage), Qt::LeftButton);
        return program.ui().stageWindow(stage);
    }
    QWidget* help() {
        program.core().clickHelp();
        return program.ui().dialog(WindowId::Help);
    }
};

QLabel* championLabel(const QWidget* final) {
    return final->findChild<QLabel*>(QStringLiteral("lblChampion"));
}

}  // namespace

class ChampionshipFaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Tournament> wc2014_;

private Q_SLOTS:
    void initTestCase() {
        wc2014_ = std::make_unique<Tournament>(test::shippedTournament("wc2014"));
    }

    // Every stage window of 2014 adds the championship's short name to its stage's caption, and
    // the help window too; 2000's keep theirs.
    void captionsNameAChampionshipOtherThan2000() {
        Shown wc(*wc2014_);
        QCOMPARE(wc.open(stageAtIndex(0))->windowTitle(), QStringLiteral("Группа A · ЧМ 2014"));
        QCOMPARE(wc.open(stageAtIndex(11))->windowTitle(),
                 QStringLiteral("Матч за 3-е место · ЧМ 2014"));
        QCOMPARE(wc.open(stageAtIndex(12))->windowTitle(), QStringLiteral("Финал · ЧМ 2014"));
        QCOMPARE(wc.help()->windowTitle(), QStringLiteral("Help · ЧМ 2014"));

        Shown own(euro2000());
        QCOMPARE(own.open(e2000::GroupA)->windowTitle(), QStringLiteral("Группа A"));
        QCOMPARE(own.open(e2000::GroupB)->windowTitle(), QStringLiteral("Групп B"));
        QCOMPARE(own.open(e2000::Final)->windowTitle(), QStringLiteral("Финал"));
        QCOMPARE(own.help()->windowTitle(), QStringLiteral("Help"));
    }

    // Below the final's match, in the final's green, only once the final is decided.
    void theFinalNamesTheChampionOnceDecided() {
        Shown wc(*wc2014_);
        const StageId final = wc2014_->finalStage();
        QWidget* window = wc.open(final);
        QLabel* line = championLabel(window);
        QVERIFY(line);
        QVERIFY(line->isHidden());
        Championship& core = wc.program.core();
        core.knockout(final).setSlot(0, {"Германия", "de"});
        core.knockout(final).setSlot(1, {"Аргентина", "ar"});
        QVERIFY(line->isHidden());
        core.setBox(final, 0, "1");
        core.setBox(final, 1, "0");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("Чемпион: Германия"));
        QCOMPARE(test::labelColour(window, QStringLiteral("lblChampion")), QColor(0, 64, 0));
        QVERIFY(line->geometry().top() >=
                window->findChild<QWidget*>("nameA14_1")->geometry().bottom());
        // Level, then settled on penalties the other way.
        core.setBox(final, 1, "1");
        QVERIFY(line->isHidden());
        core.setBox(final, 2, "3");
        core.setBox(final, 3, "4");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("Чемпион: Аргентина"));
    }

    void the2000FinalHasNoChampionLine() {
        Shown own(euro2000());
        Championship& core = own.program.core();
        QWidget* window = own.open(e2000::Final);
        core.knockout(e2000::Final).setSlot(0, {"Франция", "fr"});
        core.knockout(e2000::Final).setSlot(1, {"Италия", "it"});
        core.setBox(e2000::Final, 0, "2");
        core.setBox(e2000::Final, 1, "1");
        QVERIFY(!championLabel(window));
    }

    // The help window shows the championship's own text, in a window large enough for it.
    void helpIsTheChampionshipsOwn() {
        Shown wc(*wc2014_);
        QWidget* help = wc.help();
        auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("txtHepl"));
        QVERIFY(text);
        QCOMPARE(
            text->toPlainText(),
            view::qs(helpText(*wc2014_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Финал (Alt+3)")));
        QCOMPARE(help->size(), QSize(view::px(7200), view::px(4500)));

        Shown own(euro2000());
        QCOMPARE(own.help()->size(), QSize(view::px(4680), view::px(2055)));
    }

    // Each match of a round whose winners later labels name by number shows that number at the
    // left of its lower row; the rounds no label names so, and all of 2000's, show none.
    void knockoutMatchesShowTheNumbersLabelsName() {
        Shown wc(*wc2014_);
        struct Round {
            int stage, first;  // the number of its first match; 0 for none
        };
        for (const Round round :
             {Round{8, 49}, Round{9, 57}, Round{10, 61}, Round{11, 0}, Round{12, 0}}) {
            const StageId stage = stageAtIndex(round.stage);
            QWidget* window = wc.open(stage);
            const QList<QLabel*> numbers =
                window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblNumber")));
            if (round.first == 0) {
                QVERIFY2(numbers.isEmpty(), qPrintable(window->windowTitle()));
                continue;
            }
            QCOMPARE(numbers.size(), wc2014_->round(stage).matchCount);
            for (int m = 0; m < wc2014_->round(stage).matchCount; ++m) {
                const QString name = test::named("lblNumber", m);
                QCOMPARE(test::labelText(window, name),
                         QStringLiteral("Матч %1").arg(round.first + m));
                // Beside its match: on the row of the match's lower team, left of the table.
                const QRect number = window->findChild<QLabel*>(name)->geometry();
                const QRect lower =
                    window->findChild<QWidget*>(test::named("nameA14", 2 * m + 1))->geometry();
                QCOMPARE(number.center().y(), lower.center().y());
                QVERIFY(number.right() < lower.left());
            }
        }
        Shown own(euro2000());
        for (const StageId stage : {e2000::Quarter, e2000::Semi, e2000::Final}) {
            QWidget* window = own.open(stage);
            QVERIFY(window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblNumber")))
                        .isEmpty());
        }
    }

    // A copy in column 1 stands kColumnStep to the right of one in the middle, as far as the
    // screen allows (its frame inside the screen); so do its stage windows.
    void aCopyBesideAnotherStandsInItsOwnColumn() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto verifyColumn = [&](const QWidget& window, int column) {
            const int centred = screen.x() + (screen.width() - window.width()) / 2;
            const int shifted = centred + column * view::px(view::kColumnStep);
            const QRect frame = window.frameGeometry();
            if (shifted - screen.x() >= 50 && shifted + window.width() + 50 <= screen.right()) {
                QCOMPARE(window.x(), shifted);
                return;
            }
            QVERIFY(column > 0 ? window.x() > centred : window.x() < centred);
            QVERIFY(screen.contains(frame));
        };
        for (const int column : {0, 1, -1}) {
            Shown copy(*wc2014_, column);
            verifyColumn(copy.program.mainWindow(), column);
            if (QTest::currentTestFailed()) return;
            verifyColumn(*copy.open(stageAtIndex(0)), column);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(ChampionshipFaceTest)
#include "championship_face_test.moc"
