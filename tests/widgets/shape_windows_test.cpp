// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of championships of six and eight groups with a round of 16, and of twelve with a
// round of 32: their fields by object name, typing and the focus walk through eight and sixteen
// matches, the colour of a third place that goes through.
#include <QAccessible>
#include <QtTest>
#include <memory>

#include "gui/app/program.h"
#include "gui/common/look.h"
#include "tests/support/shipped_tournament.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;
using test::boxText;
using test::labelText;
using test::named;

namespace {

// The program over a championship's real results, without a journal; nothing is saved.
struct ShapeProgram {
    explicit ShapeProgram(const std::string& id)
        : tournament(test::shippedTournament(id)),
          program(std::string(VEXO_EXAMPLES_ROOT) + id + "/", std::nullopt, systemRegistry(),
                  systemStarter(), systemFileSystem(), view::qtDialogs(), tournament) {
        program.mainWindow().show();
    }
    // Shows the stage's window as its tab does; the window once it is the active one.
    view::StageWindow* open(StageId stage) {
        core().clickTab(stage);
        view::StageWindow* window = program.ui().stageWindow(stage);
        for (int i = 0; window && i < 100 && QApplication::activeWindow() != window; ++i)
            QTest::qWait(10);
        return window && QApplication::activeWindow() == window ? window : nullptr;
    }
    Championship& core() { return program.core(); }
    StageId stageOfWindow(const char* name) const {
        for (const StageFacts& facts : tournament.stages())
            if (facts.windowName == name) return facts.id;
        qFatal("no window %s", name);
    }

    Tournament tournament;
    view::Program program;
};

QString matchBox(int box) {
    const QByteArray array = "txt" + QByteArray::number(box / 4 + 1);
    return named(array.constData(), box % 4);
}

// The fixture row where the two teams meet, and whether the first of them is named first.
std::pair<int, bool> fixtureOf(const GroupTable& table, const std::string& one,
                               const std::string& other) {
    for (int row = 0; row < kGroupRows; ++row) {
        const std::string& first = table.teams[table.fixtures[row].first].name;
        const std::string& second = table.teams[table.fixtures[row].second].name;
        if (first == one && second == other) return {row, true};
        if (first == other && second == one) return {row, false};
    }
    qFatal("no match %s - %s", one.c_str(), other.c_str());
}

QString seedLabel(int slot) {
    return named("Label1", slot == 0 ? 0 : slot + 1);
}

}  // namespace

class ShapeWindowsTest : public QObject {
    Q_OBJECT

    // Every field of a group window shows its group.
    static void compareGroupWindow(ShapeProgram& app, StageId stage) {
        QWidget* window = app.open(stage);
        QVERIFY(window);
        const StageFacts& facts = app.tournament.stage(stage);
        QCOMPARE(window->objectName(), view::qs(facts.windowName));
        QCOMPARE(labelText(window, QStringLiteral("LabelTitle")), view::qs(facts.title));
        const GroupTable& table = app.tournament.group(stage);
        for (int k = 0; k < kGroupTeams; ++k) {
            QCOMPARE(labelText(window, named("nameA", k)), view::qs(table.teams[k].name));
            QCOMPARE(test::pictureSource(window, named("imgA", k)),
                     QStringLiteral(":/flags/%1.svg").arg(view::qs(table.teams[k].flag)));
            QVERIFY(!labelText(window, named("LebM", k)).isEmpty());
        }
        for (int row = 0; row < kGroupRows; ++row) {
            QCOMPARE(labelText(window, named("Label10", row)),
                     view::qs(table.fixtures[row].caption));
            QCOMPARE(boxText(window, named("Text0", row)),
                     view::qs(app.core().boxText(stage, 2 * row)));
            QCOMPARE(boxText(window, named("Text1", row)),
                     view::qs(app.core().boxText(stage, 2 * row + 1)));
        }
        QVERIFY(test::hasStageButtons(window));
    }

    // Every field of a knockout window shows its round: the teams the core seeded, the loaded
    // scores, the dates and places.
    static void compareKnockoutWindow(ShapeProgram& app, StageId stage) {
        QWidget* window = app.open(stage);
        QVERIFY(window);
        const StageFacts& facts = app.tournament.stage(stage);
        QCOMPARE(window->objectName(), view::qs(facts.windowName));
        QCOMPARE(labelText(window, QStringLiteral("Label1_1")), view::qs(facts.title));
        const KnockoutTable& table = app.tournament.round(stage);
        const KnockoutStage& round = app.core().knockout(stage);
        for (int m = 0; m < table.matchCount; ++m) {
            QCOMPARE(labelText(window, named("Label7", m)), view::qs(table.matches[m].date));
            QCOMPARE(labelText(window, named("Label8", m)), view::qs(table.matches[m].time));
            QCOMPARE(labelText(window, named("Label9", m)), view::qs(table.matches[m].city));
        }
        for (int slot = 0; slot < round.slotCount(); ++slot) {
            QVERIFY(!round.slot(slot).name.empty());
            QCOMPARE(labelText(window, named("nameA14", slot)), view::qs(round.slot(slot).name));
            QCOMPARE(test::pictureSource(window, named("imgA", slot)),
                     QStringLiteral(":/flags/%1.svg").arg(view::qs(round.slot(slot).flag)));
            QCOMPARE(labelText(window, seedLabel(slot)),
                     view::qs(app.tournament.seedLabel(stage, slot)));
        }
        for (int b = 0; b < round.boxCount(); ++b)
            QCOMPARE(boxText(window, matchBox(b)), view::qs(round.box(b).text));
        QVERIFY(!test::box(window, matchBox(round.boxCount())));
        // Only the final has the emblem and the dark green; the match for third place has neither.
        const bool final = stage == app.tournament.finalStage();
        QCOMPARE(window->findChild<view::SvgPicture*>(QStringLiteral("Image1")) != nullptr,
                 final && !app.tournament.emblem().empty());
        QCOMPARE(test::labelColour(window, QStringLiteral("Label1_1")) == view::finalGreen(),
                 final);
        QCOMPARE(test::labelColour(window, named("Label7", 0)) == view::finalGreen(), final);
        QVERIFY(test::hasStageButtons(window));
    }

private Q_SLOTS:
    void everyWindowShowsItsFields_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("knockoutWindows");
        QTest::newRow("euro2016") << "euro2016"
                                  << QStringList{"frmG_18", "frmG_14", "frmG_12", "frmG_1"};
        QTest::newRow("wc2014") << "wc2014"
                                << QStringList{"frmG_18", "frmG_14", "frmG_12", "frmG_3", "frmG_1"};
        QTest::newRow("wc2026") << "wc2026" << QStringList{"frmG_116", "frmG_18", "frmG_14",
                                                           "frmG_12",  "frmG_3",  "frmG_1"};
    }
    void everyWindowShowsItsFields() {
        QFETCH(QString, id);
        QFETCH(QStringList, knockoutWindows);
        ShapeProgram app(id.toStdString());
        test::MessageCatcher catcher;
        app.core().clickLoadAll();
        for (int g = 0; g < app.tournament.groupCount(); ++g)
            compareGroupWindow(app, app.tournament.groupStage(g));
        QCOMPARE(app.tournament.roundCount(), knockoutWindows.size());
        for (const QString& name : knockoutWindows)
            compareKnockoutWindow(app, app.stageOfWindow(name.toLatin1().constData()));
        QVERIFY(catcher.seen.isEmpty());
    }

    // A first round's boxes take what is typed, and the focus walks from match to match, by the
    // penalty boxes of a level one, to Save after the last: the round of 16's eight matches, and
    // the round of 32's sixteen with a shoot-out in every fourth, in a window as high as the
    // quarter-finals', on a 1280 x 1024 screen.
    void typingWalksTheFocusThroughTheFirstRound_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("matches");
        QTest::newRow("round of 16") << "wc2014"
                                     << "frmG_18" << 8;
        QTest::newRow("round of 32") << "wc2026"
                                     << "frmG_116" << 16;
    }
    void typingWalksTheFocusThroughTheFirstRound() {
        QFETCH(QString, id);
        QFETCH(QString, window);
        QFETCH(int, matches);
        ShapeProgram app(id.toStdString());
        const StageId stage = app.stageOfWindow(window.toLatin1().constData());
        view::StageWindow* round = app.open(stage);
        QVERIFY(round);
        const int boxes = 4 * matches;
        QCOMPARE(round->findChildren<QLineEdit*>().size(), boxes);
        QVERIFY(round->width() <= 1280);
        QCOMPARE(round->height(), view::px(view::kStageHeight));
        QCOMPARE(QApplication::focusWidget(), test::box(round, matchBox(0)));
        struct Step {
            const char* text;
            int box;   // the box typed into
            int next;  // where the focus goes; the box count: Save
        };
        std::vector<Step> steps;
        const auto levelOne = [&](int m) { return matches == 8 ? m == 5 : m % 4 == 1; };
        for (int m = 0; m < matches; ++m) {
            const int b = 4 * m;
            if (levelOne(m)) {
                steps.insert(steps.end(), {{"1", b, b + 1},
                                           {"1", b + 1, b + 2},
                                           {"4", b + 2, b + 3},
                                           {"3", b + 3, b + 4}});
            } else {
                steps.insert(steps.end(), {{"2", b, b + 1}, {"1", b + 1, b + 4}});
            }
        }
        for (const Step& step : steps) {
            QCOMPARE(QApplication::focusWidget(), test::box(round, matchBox(step.box)));
            QTest::keyClicks(nullptr, QString::fromLatin1(step.text));
            QCOMPARE(app.core().boxText(stage, step.box), std::string(step.text));
            QWidget* next = step.next == boxes
                                ? static_cast<QWidget*>(round->findChild<QPushButton*>("butSave"))
                                : test::box(round, matchBox(step.next));
            QCOMPARE(QApplication::focusWidget(), next);
        }
        for (int m = 0; m < matches; ++m) {
            QCOMPARE(test::box(round, matchBox(4 * m + 2))->isEnabled(), levelOne(m));
            QCOMPARE(test::box(round, matchBox(4 * m + 3))->isEnabled(), levelOne(m));
        }
    }

    // The 2026 World Cup's real results: the eight best of the twelve third-placed teams show
    // their place in the colour of a third that goes through, the four others in blue.
    void theEightBestThirdsOfTwelveGroupsShowTheirColour() {
        ShapeProgram app("wc2026");
        app.core().clickLoadAll();
        const QColor green = view::placeColour(PlaceColour::Third, Qt::black);
        const QColor blue = view::placeColour(PlaceColour::Blue, Qt::black);
        int through = 0;
        for (int g = 0; g < app.tournament.groupCount(); ++g) {
            const StageId stage = app.tournament.groupStage(g);
            QWidget* window = app.open(stage);
            QVERIFY(window);
            const GroupStage& group = app.core().group(stage);
            int third = 0;
            while (group.standing(third).place != 3) ++third;
            const QColor shown = test::labelColour(window, named("LebM", third));
            const bool goesOn = group.standing(third).placeColour == PlaceColour::Third;
            QCOMPARE(shown, goesOn ? green : blue);
            through += goesOn ? 1 : 0;
        }
        QCOMPARE(through, 8);
    }

    // Northern Ireland's third place goes through until Albania's, bettered in group A, takes
    // its place: the colour and the words of its place label follow.
    void aThirdPlaceShowsWhetherItGoesThrough() {
        ShapeProgram app("euro2016");
        app.core().clickLoadAll();
        const StageId groupC = app.tournament.groupStage(2);
        QWidget* c = app.open(groupC);
        QVERIFY(c);
        const GroupStage& group = app.core().group(groupC);
        int third = 0;
        while (group.standing(third).place != 3) ++third;
        QCOMPARE(labelText(c, named("nameA", third)), QStringLiteral("Северная Ирландия"));
        const auto* place = c->findChild<QLabel*>(named("LebM", third));
        QVERIFY(place);
        const QColor green = view::placeColour(PlaceColour::Third, Qt::black);
        QVERIFY(green != view::placeColour(PlaceColour::Red, Qt::black) &&
                green != view::placeColour(PlaceColour::Blue, Qt::black));
        QCOMPARE(test::labelColour(c, named("LebM", third)), green);
        QCOMPARE(place->accessibleDescription(),
                 QStringLiteral("третье место, выходит в 1/8 финала"));
        int winner = 0;
        while (group.standing(winner).texts().place != "1") ++winner;
        QCOMPARE(c->findChild<QLabel*>(named("LebM", winner))->accessibleDescription(),
                 QStringLiteral("выходит в 1/8 финала"));

        // Albania beats Romania 4:0, not 1:0.
        const StageId groupA = app.tournament.groupStage(0);
        QWidget* a = app.open(groupA);
        QVERIFY(a);
        const auto [row, albaniaFirst] =
            fixtureOf(app.tournament.group(groupA), "Албания", "Румыния");
        QLineEdit* albania = test::box(a, named(albaniaFirst ? "Text0" : "Text1", row));
        QVERIFY(albania);
        albania->selectAll();
        QTest::keyClicks(albania, QStringLiteral("4"));
        QCOMPARE(test::labelColour(c, named("LebM", third)),
                 view::placeColour(PlaceColour::Blue, Qt::black));
        QCOMPARE(place->accessibleDescription(), QString());
    }

    // Whatever finds a widget by its name (a screen reader's script, a test) finds one only:
    // the windows have names of their own, and in every window, the main window's tab strip of
    // up to eighteen stages among its pictures too, no two widgets share a name.
    void objectNamesAreUniqueInEveryWindow_data() {
        QTest::addColumn<QString>("id");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString file =
                QString::fromUtf8(shipped.fileName.data(), qsizetype(shipped.fileName.size()));
            QTest::newRow(file.toUtf8().constData()) << file.chopped(5);
        }
    }
    void objectNamesAreUniqueInEveryWindow() {
        QFETCH(QString, id);
        ShapeProgram app(id.toStdString());
        std::vector<QWidget*> windows{&app.program.mainWindow()};
        for (const StageId stage : app.tournament.stageIds()) {
            app.core().clickTab(stage);
            windows.push_back(app.program.ui().stageWindow(stage));
        }
        app.core().clickHelp();
        app.core().clickAbout();
        windows.push_back(app.program.ui().dialog(WindowId::Help));
        windows.push_back(app.program.ui().dialog(WindowId::About));
        QStringList windowNames;
        for (QWidget* window : windows) {
            QVERIFY(window);
            windowNames << window->objectName();
            QStringList names;
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                if (child->window() != window) continue;  // a window the main window owns
                const QString name = child->objectName();
                if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names << name;
            }
            const QStringList once(QSet<QString>(names.begin(), names.end()).values());
            for (const QString& name : once) names.removeOne(name);
            QVERIFY2(names.isEmpty(), qPrintable(window->objectName() + QLatin1String(": ") +
                                                 names.join(QLatin1String(", "))));
        }
        QCOMPARE(QSet<QString>(windowNames.begin(), windowNames.end()).size(), windowNames.size());
    }
};

QTEST_MAIN(ShapeWindowsTest)
#include "shape_windows_test.moc"
