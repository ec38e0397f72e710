// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <functional>

#include "core/app/euro2000_names.h"
#include "core/app/poster_facts.h"
#include "gui/poster/poster_bracket.h"
#include "tests/support/shipped_tournament.h"
#include "tests/widgets/alpine_cup.h"

using namespace vexo;
namespace layout = view::poster;

namespace {

// The match each of the seven places of a bracket of quarter-finals holds: the left half's
// quarter-finals top to bottom, its semi-final, the final, the right half's semi-final and
// quarter-finals.
using Held = std::array<int, 7>;

Held held(const std::vector<layout::MatchPlace>& places) {
    Held matches{};
    for (std::size_t k = 0; k < places.size() && k < matches.size(); ++k)
        matches[k] = places[k].match;
    return matches;
}

// The lines are all level or upright: two meet exactly where their boxes do.
bool touches(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2) {
    const QRectF a = QRectF(a1, a2).normalized(), b = QRectF(b1, b2).normalized();
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

std::vector<layout::Connector> allConnectors(const Tournament& t,
                                             const std::vector<layout::MatchPlace>& places) {
    std::vector<layout::Connector> lines;
    for (const layout::MatchPlace& place : places) {
        for (const layout::Connector& c : layout::connectorsFrom(t, places, place))
            lines.push_back(c);
    }
    return lines;
}

// No two lines of the bracket meet, and each match of the bracket stands in one place: every
// winner that goes on has its line.
void expectLinesThatNeverCross(const Tournament& t, const std::vector<layout::MatchPlace>& places) {
    std::size_t winnersGoingOn = 0, bracketMatches = 0;
    for (int r = 0; r < t.roundCount(); ++r) {
        const StageId round = t.roundStage(r);
        if (round != t.finalStage() && t.round(round).forPlaces) continue;
        for (int m = 0; m < t.round(round).matchCount; ++m) {
            ++bracketMatches;
            winnersGoingOn += t.winnerTargets(round, m).size();
            QCOMPARE(std::count_if(places.begin(), places.end(),
                                   [&](const layout::MatchPlace& p) {
                                       return p.stage == round && p.match == m;
                                   }),
                     1);
        }
    }
    QVERIFY(places.size() >= bracketMatches);
    const std::vector<layout::Connector> lines = allConnectors(t, places);
    QCOMPARE(lines.size(), winnersGoingOn);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            for (std::size_t a = 0; a + 1 < 4; ++a) {
                for (std::size_t b = 0; b + 1 < 4; ++b) {
                    QVERIFY2(!touches(lines[i][a], lines[i][a + 1], lines[j][b], lines[j][b + 1]),
                             qPrintable(QStringLiteral("lines %1 and %2").arg(i).arg(j)));
                }
            }
        }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Held)

// Where the poster puts each knockout match, and the lines that carry the winners on.
class PosterBracketTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The places of 2000 are those its poster always had.
    void the2000BracketKeepsItsPlaces() {
        const layout::MatchPlace expected[] = {
            {e2000::Quarter, 1, 567, 9100},    {e2000::Quarter, 2, 567, 13500},
            {e2000::Semi, 0, 5286, 11300},     {e2000::Final, 0, 10005, 11300},
            {e2000::Semi, 1, 14724, 11300},    {e2000::Quarter, 0, 19443, 9100},
            {e2000::Quarter, 3, 19443, 13500},
        };
        const std::vector<layout::MatchPlace> places = layout::posterLayout(euro2000()).matches;
        QCOMPARE(places.size(), std::size(expected));
        for (std::size_t k = 0; k < places.size(); ++k) {
            QCOMPARE(places[k].stage, expected[k].stage);
            QCOMPARE(places[k].match, expected[k].match);
            QCOMPARE(places[k].x, expected[k].x);
            QCOMPARE(places[k].y, expected[k].y);
        }
    }

    void eachBracketGetsPlacesWhoseLinesNeverCross_data() {
        QTest::addColumn<std::function<void(Description&)>>("bracket");
        QTest::addColumn<Held>("expected");
        QTest::newRow("1996: QF2 and QF4, QF3 and QF1")
            << std::function<void(Description&)>([](Description&) {}) << Held{1, 3, 0, 0, 1, 2, 0};
        QTest::newRow("2004: QF1 and QF3, QF2 and QF4")
            << std::function<void(Description&)>([](Description& d) {
                   test::takeWinner(d, 1, 0, 0, 0);
                   test::takeWinner(d, 1, 0, 1, 2);
                   test::takeWinner(d, 1, 1, 0, 1);
                   test::takeWinner(d, 1, 1, 1, 3);
               })
            << Held{0, 2, 0, 0, 1, 1, 3};
        QTest::newRow("2000: QF2 and QF3, QF1 and QF4")
            << std::function<void(Description&)>([](Description& d) {
                   test::takeWinner(d, 1, 0, 0, 1);
                   test::takeWinner(d, 1, 0, 1, 2);
                   test::takeWinner(d, 1, 1, 0, 0);
                   test::takeWinner(d, 1, 1, 1, 3);
               })
            << Held{1, 2, 0, 0, 1, 0, 3};
        // The second semi-final named first in the final: it stands on the left.
        QTest::newRow("final of SF2 and SF1")
            << std::function<void(Description&)>([](Description& d) {
                   test::takeWinner(d, 2, 0, 0, 1);
                   test::takeWinner(d, 2, 0, 1, 0);
               })
            << Held{2, 0, 1, 0, 0, 1, 3};
        // Later matches named in the other order within each semi-final.
        QTest::newRow("QF4 and QF2, QF1 and QF3")
            << std::function<void(Description&)>([](Description& d) {
                   test::takeWinner(d, 1, 0, 0, 3);
                   test::takeWinner(d, 1, 0, 1, 1);
                   test::takeWinner(d, 1, 1, 0, 0);
                   test::takeWinner(d, 1, 1, 1, 2);
               })
            << Held{3, 1, 0, 0, 1, 0, 2};
    }
    void eachBracketGetsPlacesWhoseLinesNeverCross() {
        QFETCH(std::function<void(Description&)>, bracket);
        QFETCH(Held, expected);
        Description description = test::alpineCupDescription();
        bracket(description);
        const Tournament t = test::built(description);
        const std::vector<layout::MatchPlace> places = layout::posterLayout(t).matches;
        QCOMPARE(held(places), expected);
        expectLinesThatNeverCross(t, places);
    }

    // Every bracket the program ships: a round of 16 or 32 at both sides, a match for third place.
    void everyShippedBracketHasLinesThatNeverCross_data() {
        QTest::addColumn<QString>("id");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString file = QString::fromUtf8(shipped.fileName);
            QTest::newRow(qPrintable(file)) << file.chopped(5);
        }
    }
    void everyShippedBracketHasLinesThatNeverCross() {
        QFETCH(QString, id);
        const Tournament t = test::shippedTournament(id.toStdString());
        expectLinesThatNeverCross(t, layout::posterLayout(t).matches);
    }

    // Every line ends in the middle of the slot line the winner takes, at the side facing it.
    void eachLineEndsAtTheSlotItsWinnerTakes() {
        const Tournament t = test::built(test::alpineCupDescription());
        const std::vector<layout::MatchPlace> places = layout::posterLayout(t).matches;
        for (const layout::MatchPlace& from : places) {
            const std::vector<Tournament::SlotPlace> targets =
                t.winnerTargets(from.stage, from.match);
            const std::vector<layout::Connector> lines = layout::connectorsFrom(t, places, from);
            QCOMPARE(lines.size(), targets.size());
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const auto target =
                    std::find_if(places.begin(), places.end(), [&](const layout::MatchPlace& p) {
                        return p.stage == targets[k].stage && p.match == targets[k].slot / 2;
                    });
                QVERIFY(target != places.end());
                const double slotMiddle = target->y + layout::kCaptionHeight +
                                          layout::kSlotLine * (targets[k].slot % 2 + 0.5);
                QCOMPARE(lines[k][3].y(), slotMiddle);
                const bool rightward = target->x > from.x;
                QCOMPARE(lines[k][3].x(),
                         double(rightward ? target->x : target->x + layout::kMatchWidth));
                QCOMPARE(lines[k][0].x(),
                         double(rightward ? from.x + layout::kMatchWidth : from.x));
            }
        }
    }
};

QTEST_GUILESS_MAIN(PosterBracketTest)
#include "poster_bracket_test.moc"
