// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/knockout/knockout_window.h"

#include <algorithm>

#include "core/app/window_texts.h"
#include "core/data/tournament.h"
#include "core/knockout/bracket.h"
#include "gui/common/look.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

constexpr int kRow = 480;

}  // namespace

// Positions in twips, within a column of the window; a round of more than four matches stands
// in two columns side by side, one of more than eight in four narrower ones. Match m's upper row
// has its top at rowY(m), its lower row is 480 below; its date and kick-off time stand on one
// line, its city on the next, or in the narrow columns all three on one line above the match.
struct KnockoutLayout {
    int firstRowY, rowPitch;    // from one match's upper row to the next one's
    int firstDateY, datePitch;  // from one match's date line to the next one's
    int cityDrop;               // from a match's date line down to its city
    int seedX, nameX, flagX, scoreX, penaltyX;
    int dateX, timeX, cityX;
    int matches;
    int columnWidth = kStageWidth;
    int dateWidth = 1200, timeWidth = 1200, cityWidth = 1800;
    int footGap = 600;  // from the last match's lower row down to the buttons
    // A match's number stands at the left of its lower row, which holds no more than the city
    // from x 1800 on, or in the narrow columns at the end of the line above the match.
    int numberX = 360, numberWidth = 1380;
    bool numberOnDateLine = false;

    int columns() const { return matches > 8 ? 4 : matches > 4 ? 2 : 1; }
    int perColumn() const { return (matches + columns() - 1) / columns(); }
    int width() const { return columnWidth * columns(); }
    int columnX(int m) const { return columnWidth * (m / perColumn()); }
    int rowY(int m) const { return firstRowY + rowPitch * (m % perColumn()); }
    int dateY(int m) const { return firstDateY + datePitch * (m % perColumn()); }
    int cityY(int m) const { return dateY(m) + cityDrop; }
    // The buttons stay at the foot of the window, which grows for a column too long for it.
    int buttonY() const {
        return std::max(kStageButtonY, rowY(perColumn() - 1) + 2 * kRow + footGap);
    }
};

namespace {

// Four columns of up to four matches, a window as high as the others and narrower than 1280
// pixels: each match with its date, time and city on a line above it.
KnockoutLayout inFourColumns(int matches) {
    constexpr int pitch = 1420, firstRow = 1160, above = 440;
    KnockoutLayout layout{
        firstRow, pitch, firstRow - above, pitch, 0, 240, 1300, 2700, 3466, 4140, 240,
        1240,     2000,  matches};
    layout.columnWidth = 4740;
    layout.dateWidth = 1000;
    layout.timeWidth = 760;
    layout.cityWidth = 1800;
    layout.numberX = 3880;
    layout.numberWidth = 780;
    layout.numberOnDateLine = true;
    layout.footGap = 220;
    return layout;
}

// A single match stands in the middle, its date, time and city spread over the lines above it;
// two matches each have their date, time and city above them; more follow one another, each
// with its date and time on its first row and its city on its second.
KnockoutLayout layoutFor(int matches) {
    if (matches == 1)
        return {3720, 0, 1920, 0, 840, 2295, 3000, 4920, 5685, 6360, 2400, 5400, 3600, 1};
    if (matches == 2)
        return {1680, 2520, 840, 2400, kRow, 3700, 4440, 6360, 7125, 7800, 360, 1560, 1800, 2};
    if (matches > 8) return inFourColumns(matches);
    constexpr int pitch = 3 * kRow;
    return {720, pitch, 720, pitch, kRow, 3480, 4320, 6240, 7006, 7680, 360, 1560, 1800, matches};
}

// A team's name, made smaller where it is too long for its place.
QFont teamFont() {
    return makeFont(Face::Sans, 12);
}

// Label1(1) is the title; the seed labels are Label1(0) for slot 0 and Label1(k+1) for slot k.
int seedLabelIndex(int slot) {
    return slot == 0 ? 0 : slot + 1;
}

}  // namespace

KnockoutWindow::KnockoutWindow(Championship& core, StageId stage, QWidget* owner)
    : StageWindow(core, stage, owner),
      stage_(core.knockout(stage)),
      names_(static_cast<std::size_t>(stage_.slotCount()), nullptr),
      flags_(static_cast<std::size_t>(stage_.slotCount()), nullptr),
      final_(stage == core.tournament().finalStage()) {
    const KnockoutLayout layout = layoutFor(stage_.matchCount());
    setFont(makeFont(Face::Serif, 15.75));
    const QFont titleFont =
        final_ ? makeFont(Face::Serif, 24, true, true) : makeFont(Face::Serif, 18);
    QLabel* title = centredLabel(this, qs(core.tournament().stage(stage).title),
                                 twipsRect(0, final_ ? 60 : 120, layout.width(), 600), titleFont);
    title->setObjectName(indexedName("Label1", 1));
    paintCaption(title);
    // Without an emblem the final's date, time and city keep their places around the gap.
    if (const QString source = emblemSource(core.tournament().emblem());
        final_ && !source.isEmpty()) {
        auto* emblem = new SvgPicture(this, source, SvgPicture::Fit::Stretch);
        emblem->setObjectName(QStringLiteral("Image1"));
        emblem->setGeometry(twipsRect(3960, 840, 900, 1605));
        emblem->setAccessibleName(QStringLiteral("Эмблема чемпионата"));
    }
    for (int m = 0; m < stage_.matchCount(); ++m) buildMatch(layout, m);
    if (final_ && namesChampion(core.tournament())) addChampionLine(layout);
    setSize(layout.width(), layout.buttonY() + kStageHeight - kStageButtonY);
    const int wider = layout.width() - kStageWidth;
    addButtons(120, 3840 + wider / 2, 7320 + wider, makeFont(Face::Serif, 12));
}

void KnockoutWindow::buildMatch(const KnockoutLayout& layout, int m) {
    const KnockoutMatchInfo& info = stage_.table().matches[m];
    const QFont textFont = makeFont(Face::Serif, 12);
    const QFont scoreFont = makeFont(Face::Serif, 15.75);
    const QFont penaltyFont = makeFont(Face::Serif, 14.25);
    const int top = layout.rowY(m);
    const int dx = layout.columnX(m);

    const int left = dx + layout.seedX - 120;
    // A text left of the table fits in front of its rule.
    const auto textAt = [&](const char* array, std::string_view text, int x, int y, int width) {
        const int room = x < left ? std::min(width, left - x) : width;
        QLabel* l = leftLabel(this, qs(text), twipsRect(x, y, width, kRow),
                              fittedFont(textFont, qs(text), px(room)));
        l->setObjectName(indexedName(array, m));
        paintCaption(l);
    };
    textAt("Label7", info.date, dx + layout.dateX, layout.dateY(m), layout.dateWidth);
    textAt("Label8", info.time, dx + layout.timeX, layout.dateY(m), layout.timeWidth);
    textAt("Label9", info.city, dx + layout.cityX, layout.cityY(m), layout.cityWidth);
    // The match's number, where a later slot's label names it.
    if (const std::string number = matchNumberText(core_.tournament(), stage(), m);
        !number.empty()) {
        const int y = layout.numberOnDateLine ? layout.dateY(m) : top + kRow;
        leftLabel(this, qs(number), twipsRect(dx + layout.numberX, y, layout.numberWidth, kRow),
                  fittedFont(textFont, qs(number), px(layout.numberWidth)))
            ->setObjectName(indexedName("lblNumber", m));
    }

    const int right = dx + layout.penaltyX + 375 + 120;
    for (int line = 0; line <= 2; ++line)
        addRule(left, top + kRow * line, right, top + kRow * line);
    addRule(left, top, left, top + 2 * kRow);
    addRule(right, top, right, top + 2 * kRow);

    // The boxes of match m are the control array txt1 ... txt4 named after it.
    const QByteArray boxes = "txt" + QByteArray::number(m + 1);
    for (int side = 0; side < 2; ++side) {
        const int slot = 2 * m + side;
        const int y = top + kRow * side;
        const QString seed = qs(core_.tournament().seedLabel(stage(), slot));
        leftLabel(this, seed, twipsRect(dx + layout.seedX, y, layout.nameX - layout.seedX, kRow),
                  fittedFont(textFont, seed, px(layout.nameX - layout.seedX)))
            ->setObjectName(indexedName("Label1", seedLabelIndex(slot)));
        names_[slot] = leftLabel(this, QString(),
                                 twipsRect(dx + layout.nameX, y, layout.flagX - layout.nameX, kRow),
                                 teamFont());
        names_[slot]->setObjectName(indexedName("nameA14", slot));
        flags_[slot] = new SvgPicture(this, QString(), SvgPicture::Fit::Flag, true);
        flags_[slot]->setObjectName(indexedName("imgA", slot));
        flags_[slot]->setGeometry(twipsRect(dx + layout.flagX, y + 7, 735, 465));

        const int score = KnockoutStage::scoreBox(m, side);
        const int penalty = KnockoutStage::penaltyBox(m, side);
        addScoreBox(score, indexedName(boxes.constData(), score % KnockoutStage::kBoxesPerMatch),
                    twipsRect(dx + layout.scoreX, y, 495, kRow), scoreFont);
        addScoreBox(penalty,
                    indexedName(boxes.constData(), penalty % KnockoutStage::kBoxesPerMatch),
                    twipsRect(dx + layout.penaltyX, y + 45, 375, 390), penaltyFont);
        refreshSlot(slot);
    }
}

// Below the match, once the core names a champion.
void KnockoutWindow::addChampionLine(const KnockoutLayout& layout) {
    champion_ = centredLabel(this, QString(),
                             twipsRect(0, layout.rowY(0) + 2 * kRow + 360, layout.width(), 600),
                             makeFont(Face::Serif, 15.75, true, true));
    champion_->setObjectName(QStringLiteral("lblChampion"));
    paintCaption(champion_);
    refreshChampion();
}

void KnockoutWindow::refreshChampion() {
    if (!champion_) return;
    const QString line = qs(championLine(core_));
    champion_->setText(line);
    champion_->setVisible(!line.isEmpty());
}

// The final's title, date, time and city are dark green.
void KnockoutWindow::paintCaption(QLabel* label) const {
    if (final_) setTextColour(label, finalGreen());
}

void KnockoutWindow::refresh(const FieldRef& field) {
    if (field.kind == FieldRef::Kind::Slot) {
        refreshSlot(field.index);
    } else {
        StageWindow::refresh(field);
    }
    refreshChampion();  // a slot or a score of the final may decide it
}

bool KnockoutWindow::boxEnabled(int box) const {
    return stage_.box(box).enabled;
}

void KnockoutWindow::refreshSlot(int slot) {
    const KnockoutSlot& team = stage_.slot(slot);
    QLabel* name = names_.at(slot);
    const QString text = qs(team.name);
    const QFont font = fittedFont(shownFont(teamFont()), text, name->width());
    if (name->font() != font) name->setFont(font);
    // A name of words too long for its place even so goes on two lines, broken at a blank.
    name->setWordWrap(text.contains(u' ') &&
                      QFontMetrics(font).horizontalAdvance(text) > name->width() - px(90));
    name->setText(text);
    flags_.at(slot)->setSource(flagSource(team.flag));
    flags_.at(slot)->setAccessibleName(team.name.empty()
                                           ? QStringLiteral("Флаг: пусто")
                                           : QStringLiteral("Флаг: %1").arg(qs(team.name)));
    nameBoxes(slot);
}

// Screen readers hear which match, team and kind of score a box holds.
void KnockoutWindow::nameBoxes(int slot) {
    const int m = slot / 2, side = slot % 2;
    QString team = qs(core_.tournament().seedLabel(stage(), slot));
    if (!stage_.slot(slot).name.empty())
        team = qs(stage_.slot(slot).name) + QStringLiteral(" (") + team + ')';
    const QString match = qs(core_.tournament().stage(stage()).title) +
                          QStringLiteral(", матч %1, ").arg(m + 1) + team;
    const auto name = [&](int box, const QString& what) {
        if (QWidget* w = widgetFor({stage(), FieldRef::Kind::ScoreBox, box}))
            w->setAccessibleName(match + what);
    };
    name(KnockoutStage::scoreBox(m, side), QStringLiteral(", счёт"));
    name(KnockoutStage::penaltyBox(m, side), QStringLiteral(", пенальти"));
}

}  // namespace vexo::view
