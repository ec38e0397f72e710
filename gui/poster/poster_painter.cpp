// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "core/app/poster_facts.h"
#include "core/data/tournament.h"
#include "core/knockout/bracket.h"
#include "gui/common/banner_drawing.h"
#include "gui/common/look.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"
#include "gui/poster/poster_bracket.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_text.h"

namespace vexo::view {

namespace {

using namespace poster;

// The poster's own colours; the banner's (look.h) head its titles and frame its final.
const QColor kRule(0x40, 0x40, 0x40), kHeading(0xE6, 0xEC, 0xF7), kWinner(0xFF, 0xF1, 0xC4),
    kMuted(0x60, 0x60, 0x60);
constexpr double kThin = 12, kFrame = 18;  // line widths in twips
// The seed labels' column grows for a round whose labels are long, up to this width.
constexpr double kWidestSeedColumn = 760;

// The page is measured in twips, so a font's size is given in twips too: 20 to a point.
QFont posterFont(Face face, double points, bool bold = true, bool italic = false) {
    QFont f = makeFont(face, points, bold, italic);
    f.setPixelSize(qRound(points * 20));
    return f;
}

QRectF rectOf(const Area& a) {
    return QRectF(a.x, a.y, a.width, a.height);
}

class PosterPainter {
public:
    PosterPainter(QPainter& painter, const Championship& core, const PosterLayout& layout)
        : p_(painter), core_(core), layout_(layout) {}

    void paint() {
        drawBanner(p_, rectOf(layout_.banner), core_.tournament());
        for (const GroupPanel& panel : layout_.groups) group(panel);
        for (const StageHead& head : layout_.heads) stageHead(head);
        drawSvg(p_, emblemSource(core_.tournament().emblem()), rectOf(layout_.emblem));
        for (const MatchPlace& place : layout_.matches) {
            connectors(place);
            match(place);
        }
        champion();
        QString footnote = QStringLiteral("Время начала матчей — московское.");
        if (posterHasUndecidedPlaces(core_)) {
            footnote += QStringLiteral(" %1 — %2.").arg(qs(kUndecidedMark), qs(kUndecidedWords));
        }
        text(rectOf(layout_.footnote), footnote, posterFont(Face::Sans, 8, false, true),
             Qt::AlignLeft | Qt::AlignVCenter, kMuted);
    }

private:
    void text(const QRectF& r, const QString& s, const QFont& f, Qt::Alignment align,
              const QColor& colour = Qt::black) {
        if (s.isEmpty()) return;
        p_.setPen(colour);
        drawFittedText(p_, r, s, f, align);
    }
    void frame(const QRectF& r, double width = kThin, const QColor& colour = kRule) {
        p_.setPen(QPen(colour, width));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }
    void line(QPointF a, QPointF b, double width = kThin, const QColor& colour = kRule) {
        p_.setPen(QPen(colour, width));
        p_.drawLine(a, b);
    }
    void flag(const QRectF& r, FlagCode code) { frame(drawFlag(p_, code, r)); }

    void group(const GroupPanel& panel);
    void fixtures(const GroupPanel& panel, const PosterGroup& facts);
    void stageHead(const StageHead& head);
    void match(const MatchPlace& place);
    void slotLine(const QRectF& r, const PosterMatch& facts, const MatchPlace& place, int side);
    double seedColumn(StageId round) const;
    void connectors(const MatchPlace& place);
    void champion();

    QPainter& p_;
    const Championship& core_;
    const PosterLayout& layout_;
};

// Left edges of a panel's columns, and the right edge of the last.
template <std::size_t N>
std::array<double, N + 1> columnEdges(double left, const std::array<int, N>& widths) {
    std::array<double, N + 1> edges{};
    edges[0] = left;
    for (std::size_t c = 0; c < N; ++c) edges[c + 1] = edges[c] + widths[c];
    return edges;
}

void PosterPainter::group(const GroupPanel& panel) {
    const StageFacts& stage = core_.tournament().stage(panel.group);
    const GroupTable& table = core_.tournament().group(panel.group);
    const PosterGroup facts = posterGroup(core_, panel.group);
    const double x = panel.x, y = panel.y;

    const QRectF title(x, y, panel.width, kGroupTitleHeight);
    QLinearGradient band(title.topLeft(), title.bottomLeft());
    band.setColorAt(0, kBannerNavy);
    band.setColorAt(1, kBannerBlue);
    p_.fillRect(title, band);
    text(title, qs(stage.tabText), posterFont(Face::Serif, 14), Qt::AlignCenter, kBannerGold);

    const std::array<double, 13> edges = columnEdges(x, panel.tableColumns);
    const double top = y + kTableTop;
    const auto cellRect = [&](std::size_t column, int row) {
        return QRectF(edges[column], top + kTableRow * row, panel.tableColumns[column], kTableRow);
    };
    p_.fillRect(QRectF(x, top, panel.width, kTableRow), kHeading);
    for (int row = 0; row <= 5; ++row)
        line({x, top + kTableRow * row}, {x + panel.width, top + kTableRow * row});
    for (double edge : edges) line({edge, top}, {edge, top + 5 * kTableRow});

    const QFont headFont = posterFont(Face::Serif, 9.5);
    text(cellRect(0, 0), QString::fromUtf8(kNumberHead), headFont, Qt::AlignCenter);
    text(cellRect(1, 0), qs(stage.title), headFont, Qt::AlignCenter);
    for (int c = 0; c < 6; ++c) {
        text(cellRect(kFirstStandingColumn + c, 0), QString::fromUtf8(kStandingHeads[c]), headFont,
             Qt::AlignCenter);
    }

    const QFont nameFont = posterFont(Face::Serif, 9.5);
    const QFont cellFont = posterFont(Face::Mono, 9);
    const QFont figureFont = posterFont(Face::Sans, 8.5);
    const QFont placeFont = posterFont(Face::Serif, 12);
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        const QString number = QString::number(slot + 1);
        text(cellRect(kFirstResultColumn + slot, 0), number, headFont, Qt::AlignCenter);
        text(cellRect(0, slot + 1), number, headFont, Qt::AlignCenter);
        text(cellRect(1, slot + 1).adjusted(60, 0, -30, 0), qs(table.teams[slot].name), nameFont,
             Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF diagonal = cellRect(kFirstResultColumn + slot, slot + 1);
        flag(QRectF(diagonal.center().x() - 195, diagonal.center().y() - 125, 390, 250),
             table.teams[slot].flag);

        const PosterTeamLine& line = facts.teams[slot];
        for (std::size_t c = 0; c < line.figures.size(); ++c) {
            text(cellRect(kFirstStandingColumn + c, slot + 1), qs(line.figures[c]), figureFont,
                 Qt::AlignCenter);
        }
        text(cellRect(kFirstStandingColumn + 5, slot + 1), qs(line.place), placeFont,
             Qt::AlignCenter, placeColour(line.placeColour, Qt::black));
    }
    for (int index = 0; index < GroupStage::kBoxCount; ++index) {
        const CellPlace place = cellPlaceOf(table, index);
        text(cellRect(kFirstResultColumn + place.column, place.row + 1), qs(facts.cells[index]),
             cellFont, Qt::AlignCenter);
    }
    fixtures(panel, facts);
}

// The group's six matches with their date, time and city, and the result the table counts.
void PosterPainter::fixtures(const GroupPanel& panel, const PosterGroup& facts) {
    const GroupTable& table = core_.tournament().group(panel.group);
    const double x = panel.x, top = panel.y + kFixtureTop;
    const std::array<double, 7> edges = columnEdges(x, panel.fixtureColumns);
    const auto cellRect = [&](std::size_t column, int row, std::size_t span = 1) {
        return QRectF(edges[column] + 40, top + kFixtureRow * row,
                      edges[column + span] - edges[column] - 40, kFixtureRow);
    };

    const QFont headFont = posterFont(Face::Serif, 8.5);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    text(cellRect(0, 0), QString::fromUtf8(kFixtureHeads.date), headFont, left);
    text(cellRect(1, 0), QString::fromUtf8(kFixtureHeads.time), headFont, left);
    text(cellRect(2, 0), QString::fromUtf8(kFixtureHeads.city), headFont, left);
    text(cellRect(3, 0), QString::fromUtf8(kFixtureHeads.match), headFont, left);
    text(cellRect(4, 0, 2), QString::fromUtf8(kFixtureHeads.score), headFont, Qt::AlignCenter);
    line({x, top + kFixtureRow}, {x + panel.width, top + kFixtureRow});

    const QFont rowFont = posterFont(Face::Serif, 8, false);
    const QFont captionFont = posterFont(Face::Serif, 8);
    const QFont scoreFont = posterFont(Face::Sans, 9);
    for (int row = 0; row < kGroupRows; ++row) {
        const Fixture& f = table.fixtures[row];
        const int r = row + 1;
        text(cellRect(0, r), qs(f.date), rowFont, left);
        text(cellRect(1, r), qs(f.time), rowFont, left);
        text(cellRect(2, r), qs(f.city), rowFont, left);
        text(cellRect(3, r), qs(f.caption), captionFont, left);
        for (int side = 0; side < 2; ++side) {
            // As wide as in the narrowest panel, in the middle of its column.
            const double width = kFixtureColumns[4 + side] - 140;
            const double middle = (edges[4 + side] + edges[5 + side]) / 2;
            const QRectF box(middle - width / 2, top + kFixtureRow * r + 30, width,
                             kFixtureRow - 60);
            frame(box);
            text(box, qs(facts.fixtureGoals[row][side]), scoreFont, Qt::AlignCenter);
        }
    }
}

void PosterPainter::stageHead(const StageHead& head) {
    const QRectF r(head.x, head.y, kMatchWidth, kStageHeadHeight);
    const bool final = head.stage == core_.tournament().finalStage();
    text(r, qs(core_.tournament().stage(head.stage).title),
         final ? posterFont(Face::Serif, 20, true, true) : posterFont(Face::Serif, 15),
         Qt::AlignCenter, final ? finalGreen() : kBannerNavy);
    if (!final) line({r.left(), r.bottom()}, {r.right(), r.bottom()}, kFrame, kBannerOrange);
}

// The number of a match of the first round as the seed label of the slot its winner takes
// names it.
QString matchNumber(const Tournament& tournament, StageId stage, int match) {
    const std::vector<Tournament::SlotPlace> targets = tournament.winnerTargets(stage, match);
    if (targets.empty()) return {};
    return qs(tournament.seedLabel(targets.front().stage, targets.front().slot));
}

void PosterPainter::match(const MatchPlace& place) {
    const PosterMatch facts = posterMatch(core_, place.stage, place.match);
    const KnockoutMatchInfo& info = core_.tournament().round(place.stage).matches[place.match];
    const bool final = place.stage == core_.tournament().finalStage();
    const QColor captionColour = final ? finalGreen() : QColor(Qt::black);

    QRectF caption(place.x, place.y, kMatchWidth, kCaptionHeight);
    if (place.stage == core_.tournament().roundStage(0)) {
        const QRectF number(caption.left(), caption.top(), kSeedWidth, kCaptionHeight);
        text(number, matchNumber(core_.tournament(), place.stage, place.match),
             posterFont(Face::Serif, 11), Qt::AlignCenter, kBannerNavy);
        caption.setLeft(number.right());
    }
    text(caption,
         qs(info.date) + QStringLiteral(", ") + qs(info.time) + QStringLiteral(" · ") +
             qs(info.city),
         posterFont(Face::Serif, 9.5, false), Qt::AlignLeft | Qt::AlignVCenter, captionColour);

    for (int side = 0; side < 2; ++side) {
        slotLine(
            QRectF(place.x, place.y + kCaptionHeight + kSlotLine * side, kMatchWidth, kSlotLine),
            facts, place, side);
    }
    frame(QRectF(place.x, place.y + kCaptionHeight, kMatchWidth, 2 * kSlotLine), kFrame);
}

QFont seedFont() {
    return posterFont(Face::Sans, 9, false);
}

// As wide as the round's longest seed label takes, so that a team's flag stands in line with
// the others of its round.
double PosterPainter::seedColumn(StageId round) const {
    const QFontMetricsF metrics(seedFont());
    double widest = 0;
    for (const KnockoutMatchInfo& match : core_.tournament().round(round).matches) {
        for (const std::string& label : match.seedLabels)
            widest = std::max(widest, metrics.horizontalAdvance(qs(label)) + 80);
    }
    return std::clamp(widest, double(kSeedWidth), kWidestSeedColumn);
}

void PosterPainter::slotLine(const QRectF& r, const PosterMatch& facts, const MatchPlace& place,
                             int side) {
    const KnockoutSlot& team = facts.teams[side];
    if (facts.winnerSide == side) p_.fillRect(r, kWinner);
    frame(r);
    double x = r.left();
    const double seedWidth = seedColumn(place.stage);
    text(QRectF(x, r.top(), seedWidth, r.height()),
         qs(core_.tournament().seedLabel(place.stage, 2 * place.match + side)), seedFont(),
         Qt::AlignCenter, kMuted);
    x += seedWidth;
    flag(QRectF(x, r.center().y() - kFlagHeight / 2.0, kFlagWidth, kFlagHeight), team.flag);
    x += kFlagWidth + 90;
    const double scoreLeft = r.right() - kPenaltyWidth - kScoreWidth;
    text(QRectF(x, r.top(), scoreLeft - x - 40, r.height()), qs(team.name),
         posterFont(Face::Sans, 11), Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF score(scoreLeft, r.top(), kScoreWidth, r.height());
    p_.fillRect(score, Qt::white);
    frame(score);
    text(score, qs(facts.scores[side]), posterFont(Face::Serif, 14), Qt::AlignCenter);
    const QRectF penalty =
        QRectF(score.right(), r.top(), kPenaltyWidth, r.height()).adjusted(60, 60, -60, -60);
    p_.fillRect(penalty, Qt::white);
    frame(penalty);
    text(penalty, qs(facts.penalties[side]), posterFont(Face::Serif, 10.5), Qt::AlignCenter);
}

// Lines from each match to the slot its winner takes in the next stage.
void PosterPainter::connectors(const MatchPlace& place) {
    for (const Connector& c : connectorsFrom(core_.tournament(), layout_.matches, place)) {
        p_.setPen(QPen(kBannerBlue, kFrame));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(QPolygonF{c[0], c[1], c[2], c[3]});
    }
}

// The champion under the final: its flag and name once the final is decided, else a blank.
void PosterPainter::champion() {
    const std::optional<KnockoutSlot> team = posterChampion(core_);
    const QRectF r = rectOf(layout_.champion);
    p_.fillRect(r, team ? kWinner : QColor(Qt::white));
    frame(r, 2 * kFrame, kBannerGold);
    text(QRectF(r.left(), r.top() + 120, r.width(), 420), qs(core_.tournament().championTitle()),
         posterFont(Face::Serif, 14, true, true), Qt::AlignCenter, finalGreen());
    const QRectF flagArea(r.center().x() - 750, r.top() + 690, 1500, 960);
    const QRectF nameArea(r.left() + 120, flagArea.bottom() + 180, r.width() - 240, 600);
    if (!team) {
        frame(flagArea);
        line(nameArea.bottomLeft() + QPointF(300, -100),
             nameArea.bottomRight() - QPointF(300, 100));
        return;
    }
    flag(flagArea, team->flag);
    text(nameArea, qs(team->name), posterFont(Face::Serif, 22), Qt::AlignCenter, finalGreen());
}

}  // namespace

void paintPoster(QPainter& painter, const QRectF& target, const Championship& core) {
    painter.save();
    // All of the target: the page, scaled to fit, leaves slivers at its sides.
    painter.fillRect(target, Qt::white);
    const PosterLayout layout = posterLayout(core.tournament());
    const double scale = std::min(target.width() / layout.width, target.height() / layout.height);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-layout.width / 2.0, -layout.height / 2.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    PosterPainter(painter, core, layout).paint();
    painter.restore();
}

}  // namespace vexo::view
