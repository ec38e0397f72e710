// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "core/knockout/knockout_stage.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/results_2000.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;
using test::boxText;
using test::labelText;
using test::named;

// The knockout windows show the teams that the groups and the matches before them send on.
class KnockoutWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    static QString matchBox(int box) {
        const QByteArray array = "txt" + QByteArray::number(box / 4 + 1);
        return named(array.constData(), box % 4);
    }
    // Label1(1) is the title, so the seed label of slot k is Label1(k+1), but slot 0's is
    // Label1(0).
    static QString seedLabel(int slot) { return named("Label1", slot == 0 ? 0 : slot + 1); }
    static int boxCount(StageId stage) {
        return KnockoutStage::kBoxesPerMatch * euro2000().round(stage).matchCount;
    }

    void playGroups() {
        for (const test::GroupPlayed& g : test::kGroupsPlayed) {
            for (int i = 0; i < 12; ++i) app_->core.setBox(g.group, i, g.scores[i]);
        }
    }
    // Types the non-empty texts box by box, as the user would.
    static void typeBoxes(QWidget* window, const test::KnockoutPlayed& played) {
        for (int b = 0; b < boxCount(played.stage); ++b) {
            if (*played.boxes[b] == '\0') continue;
            QLineEdit* edit = test::box(window, matchBox(b));
            QVERIFY2(edit && edit->isEnabled(), qPrintable(matchBox(b)));
            QTest::keyClicks(edit, QString::fromUtf8(played.boxes[b]));
        }
    }
    // A match's penalty boxes open once its score was level while the window showed.
    static void comparePenaltyBoxes(QWidget* window, const std::array<const char*, 16>& boxes,
                                    int count) {
        for (int b = 0; b < count; ++b) {
            const int first = b - b % 4;
            const bool level = b % 4 < 2 || QByteArray(boxes[first]) == boxes[first + 1];
            QLineEdit* edit = test::box(window, matchBox(b));
            QVERIFY2(edit, qPrintable(matchBox(b)));
            QCOMPARE(edit->isEnabled(), level);
        }
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
        playGroups();
    }
    void cleanup() { app_.reset(); }

    void eachRoundShowsItsTeamsAndTakesItsScores() {
        test::MessageCatcher catcher;
        for (const test::KnockoutPlayed& played : test::kKnockoutsPlayed) {
            const QByteArray round = played.title;
            QWidget* window = test::openStage(*app_, played.stage);
            QVERIFY2(window, round);
            QCOMPARE(window->objectName(), view::qs(euro2000().stage(played.stage).windowName));
            QCOMPARE(labelText(window, QStringLiteral("Label1_1")), QString::fromUtf8(round));
            QVERIFY(test::hasStageButtons(window));
            const KnockoutTable& table = euro2000().round(played.stage);
            for (int m = 0; m < table.matchCount; ++m) {
                QCOMPARE(labelText(window, named("Label7", m)), view::qs(table.matches[m].date));
                QCOMPARE(labelText(window, named("Label8", m)), view::qs(table.matches[m].time));
                QCOMPARE(labelText(window, named("Label9", m)), view::qs(table.matches[m].city));
            }
            for (int slot = 0; slot < 2 * table.matchCount; ++slot) {
                QCOMPARE(labelText(window, seedLabel(slot)), QLatin1String(played.seeds[slot]));
                QCOMPARE(labelText(window, named("nameA14", slot)),
                         QString::fromUtf8(played.teams[slot].name));
                QCOMPARE(test::pictureSource(window, named("imgA", slot)),
                         test::flagOf(played.teams[slot].flag));
            }
            for (int b = 0; b < boxCount(played.stage); ++b) {
                QLineEdit* edit = test::box(window, matchBox(b));
                QVERIFY2(edit, qPrintable(matchBox(b)));
                QCOMPARE(edit->isEnabled(), b % 4 < 2);  // the penalty boxes start disabled
            }

            typeBoxes(window, played);
            if (QTest::currentTestFailed()) return;
            for (int b = 0; b < boxCount(played.stage); ++b)
                QCOMPARE(boxText(window, matchBox(b)), QString::fromUtf8(played.boxes[b]));
            comparePenaltyBoxes(window, played.boxes, boxCount(played.stage));
            if (QTest::currentTestFailed()) return;
        }
        QWidget* final = app_->ui.stageWindow(e2000::Final);
        QCOMPARE(test::pictureSource(final, QStringLiteral("Image1")),
                 QStringLiteral(":/emblems/euro2000.svg"));
        const QColor darkGreen(0, 64, 0);
        for (const char* caption : {"Label1_1", "Label7_0", "Label8_0", "Label9_0"})
            QCOMPARE(test::labelColour(final, QLatin1String(caption)), darkGreen);
        QVERIFY(catcher.seen.isEmpty());
    }

    void saveWritesTheBoxesAndLoadPutsThemBack() {
        const test::KnockoutPlayed& quarter = test::kKnockoutsPlayed[0];
        const std::string file(euro2000().stage(e2000::Quarter).fileName);
        QWidget* window = test::openStage(*app_, e2000::Quarter);
        QVERIFY(window);
        typeBoxes(window, quarter);
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::clickButton(window, "butSave"));
        QCOMPARE(QByteArray::fromStdString(app_->dir.read(file)),
                 QByteArray::fromStdString(test::resultsFile(quarter.boxes)));

        // Spain and France level in the file, Spain through on penalties.
        std::array<const char*, 16> edited = quarter.boxes;
        edited[12] = "2";
        edited[14] = "5";
        edited[15] = "4";
        app_->dir.write(file, test::resultsFile(edited));
        QVERIFY(test::clickButton(window, "butLoad"));
        for (int b = 0; b < 16; ++b)
            QCOMPARE(boxText(window, matchBox(b)), QString::fromUtf8(edited[b]));
        comparePenaltyBoxes(window, edited, 16);
        if (QTest::currentTestFailed()) return;

        QWidget* semi = test::openStage(*app_, e2000::Semi);
        QVERIFY(semi);
        QCOMPARE(labelText(semi, named("nameA14", 3)), QStringLiteral("Испания"));
        QCOMPARE(test::pictureSource(semi, named("imgA", 3)), test::flagOf("es"));
    }
};

QTEST_MAIN(KnockoutWindowTest)
#include "knockout_window_test.moc"
