// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/results_2000.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;
using test::boxText;
using test::labelText;
using test::named;

Q_DECLARE_METATYPE(const test::GroupPlayed*)

// A group window shows, label by label, what the typed scores give.
class GroupWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::RunningProgram> app_;

    static const QColor kRed, kBlue;
    static const char* const kStandingArrays[6];

    static QString scoreBox(int index) {
        return named(index % 2 == 0 ? "Text0" : "Text1", index / 2);
    }

    static void typeScores(QWidget* window, const std::array<const char*, 12>& scores) {
        for (int i = 0; i < 12; ++i) {
            QLineEdit* edit = test::box(window, scoreBox(i));
            QVERIFY2(edit, qPrintable(scoreBox(i)));
            QTest::keyClicks(edit, QString::fromUtf8(scores[i]));
        }
    }

    // Every cell, standings label and place colour against what the scores give.
    static void compareTable(QWidget* window, const std::array<const char*, 12>& scores,
                             const std::array<test::StandingShown, 4>& standings) {
        for (int row = 0; row < kGroupRows; ++row) {
            const QString g = QString::fromUtf8(scores[2 * row]);
            const QString h = QString::fromUtf8(scores[2 * row + 1]);
            QCOMPARE(labelText(window, named("lebA", row)), g + ':' + h);
            QCOMPARE(labelText(window, named("lebB", row)), h + ':' + g);
        }
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            const test::StandingShown& s = standings[slot];
            const char* texts[] = {s.won, s.drawn, s.lost, s.goals, s.points, s.place};
            for (int c = 0; c < 6; ++c) {
                QCOMPARE(labelText(window, named(kStandingArrays[c], slot)),
                         QString::fromUtf8(texts[c]));
            }
            const bool qualifies =
                QByteArray(s.place).startsWith('1') || QByteArray(s.place).startsWith('2');
            QCOMPARE(test::labelColour(window, named("LebM", slot)), qualifies ? kRed : kBlue);
        }
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<test::RunningProgram>();
        QVERIFY(app_->waitUntilActive());
    }
    void cleanup() { app_.reset(); }

    void showsTheTeamsFixturesAndTypedResults_data() {
        QTest::addColumn<const test::GroupPlayed*>("played");
        for (const test::GroupPlayed& g : test::kGroupsPlayed) QTest::newRow(g.title) << &g;
    }
    void showsTheTeamsFixturesAndTypedResults() {
        QFETCH(const test::GroupPlayed*, played);
        test::MessageCatcher catcher;
        QWidget* window = test::openStage(*app_, played->group);
        QVERIFY(window);
        QCOMPARE(window->objectName(),
                 QString::fromUtf8(euro2000().stage(played->group).windowName));
        QCOMPARE(labelText(window, QStringLiteral("LabelTitle")), QString::fromUtf8(played->title));
        QVERIFY(test::hasStageButtons(window));
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            QCOMPARE(labelText(window, named("nameA", slot)),
                     QString::fromUtf8(played->teams[slot].name));
            QCOMPARE(test::pictureSource(window, named("imgA", slot)),
                     test::flagOf(played->teams[slot].flag));
            // Before the first score: the start texts and no place.
            const char* start[] = {"0", "0", "0", "0 : 0", "0", ""};
            for (int c = 0; c < 6; ++c) {
                QCOMPARE(labelText(window, named(kStandingArrays[c], slot)),
                         QString::fromUtf8(start[c]));
            }
        }
        const GroupTable& table = euro2000().group(played->group);
        for (int row = 0; row < kGroupRows; ++row) {
            const Fixture& f = table.fixtures[row];
            QCOMPARE(labelText(window, named("Label7", row)), view::qs(f.date));
            QCOMPARE(labelText(window, named("Label8", row)), view::qs(f.time));
            QCOMPARE(labelText(window, named("Label9", row)), view::qs(f.city));
            QCOMPARE(labelText(window, named("Label10", row)), view::qs(f.caption));
            QCOMPARE(labelText(window, named("lebA", row)), QString());
            QCOMPARE(labelText(window, named("lebB", row)), QString());
        }

        typeScores(window, played->scores);
        if (QTest::currentTestFailed()) return;
        for (int i = 0; i < 12; ++i)
            QCOMPARE(boxText(window, scoreBox(i)), QString::fromUtf8(played->scores[i]));
        compareTable(window, played->scores, played->standings);
        if (QTest::currentTestFailed()) return;
        QVERIFY(catcher.seen.isEmpty());
    }

    // The place cell shows whether the team is already through or out, the row's sentence says
    // it, and every typed score, a correction too, decides it again; the colours stay.
    void marksFollowEveryTypedScore() {
        QWidget* window = test::openStage(*app_, e2000::GroupA);
        QVERIFY(window);
        const auto type = [&](int row, const char* first, const char* second) {
            for (int side = 0; side < 2; ++side) {
                QLineEdit* edit = test::box(window, scoreBox(2 * row + side));
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromUtf8(side == 0 ? first : second));
            }
        };
        const auto place = [&](int slot) { return labelText(window, named("LebM", slot)); };
        const auto sentence = [&](int slot) {
            return window->findChild<QLabel*>(named("LebM", slot))->accessibleName();
        };
        // The 2000 championship's first two matchdays: Portugal wins both of its matches.
        type(0, "1", "1");  // Германия–Румыния
        type(1, "3", "2");  // Португалия–Англия
        QCOMPARE(place(2), QStringLiteral("1"));
        type(2, "0", "1");  // Румыния–Португалия
        QCOMPARE(place(2), QStringLiteral("1√"));
        type(3, "1", "0");  // Англия–Германия
        QVERIFY2(sentence(2).endsWith(QStringLiteral(", место 1, уже вышла в плей-офф")),
                 qPrintable(sentence(2)));
        QCOMPARE(test::labelColour(window, named("LebM", 2)), kRed);
        for (int slot : {0, 1, 3}) {
            QCOMPARE(place(slot).size(), 1);
            QVERIFY2(sentence(slot).endsWith(QStringLiteral(", место ") + place(slot)),
                     qPrintable(sentence(slot)));
        }
        // Germany loses to Portugal: 1 point, and two teams already have 3 or more.
        type(4, "3", "0");
        QCOMPARE(place(0), QStringLiteral("4×"));
        QVERIFY2(sentence(0).endsWith(QStringLiteral(", место 4, уже выбыла")),
                 qPrintable(sentence(0)));
        QCOMPARE(test::labelColour(window, named("LebM", 0)), kBlue);
        // Corrected: Germany beat England 1:0, and has 4 points that Romania can still reach.
        type(3, "0", "1");
        QCOMPARE(place(0), QStringLiteral("2"));
        QVERIFY2(sentence(0).endsWith(QStringLiteral(", место 2")), qPrintable(sentence(0)));
        QCOMPARE(place(3), QStringLiteral("4×"));
    }

    void saveWritesTheBoxesAndLoadPutsThemBack() {
        const test::GroupPlayed& a = test::kGroupsPlayed[0];
        const std::string file(euro2000().stage(e2000::GroupA).fileName);
        QWidget* window = test::openStage(*app_, e2000::GroupA);
        QVERIFY(window);
        typeScores(window, a.scores);
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::clickButton(window, "butSave"));
        QCOMPARE(QByteArray::fromStdString(app_->dir.read(file)),
                 QByteArray::fromStdString(test::resultsFile(a.scores)));

        // Germany beats Romania 2:1 in the file: England overtakes Romania on goals scored.
        std::array<const char*, 12> edited = a.scores;
        edited[0] = "2";
        edited[1] = "1";
        app_->dir.write(file, test::resultsFile(edited));
        test::MessageCatcher catcher;
        QVERIFY(test::clickButton(window, "butLoad"));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(boxText(window, scoreBox(i)), QString::fromUtf8(edited[i]));
        compareTable(window, edited,
                     {{{"1", "0", "2", "2 : 5", "3", "4×"},
                       {"1", "0", "2", "4 : 5", "3", "3×"},
                       a.standings[2],
                       {"1", "0", "2", "5 : 6", "3", "2√"}}});
        if (QTest::currentTestFailed()) return;
        QVERIFY(catcher.seen.isEmpty());
    }
};

const QColor GroupWindowTest::kRed(255, 0, 0);
const QColor GroupWindowTest::kBlue(0, 0, 255);
const char* const GroupWindowTest::kStandingArrays[6] = {"lebV", "lebN", "lebP",
                                                         "lebG", "lebO", "LebM"};

QTEST_MAIN(GroupWindowTest)
#include "group_window_test.moc"
