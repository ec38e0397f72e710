#include "gui/knockout/knockout_window.h"

#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

// Positions in twips. rowY holds the top of each match's upper row; the lower row is 480 below.
struct KnockoutLayout {
    int rowY[kMaxKnockoutMatches];
    int seedX, nameX, flagX, scoreX, penaltyX;
    int dateY[kMaxKnockoutMatches], cityY[kMaxKnockoutMatches];
    int dateX, timeX, cityX;
    bool emblem;
};

namespace {

constexpr int kRow = 480;

constexpr KnockoutLayout kQuarterLayout = {
    {720, 2160, 3600, 5040},  3480, 4320, 6240, 7006, 7680, {720, 2160, 3600, 5040},
    {1200, 2640, 4080, 5520}, 360,  1560, 1800, false};
constexpr KnockoutLayout kSemiLayout = {{1680, 4200}, 3700,         4440, 6360, 7125, 7800,
                                        {840, 3240},  {1320, 3720}, 360,  1560, 1800, false};
constexpr KnockoutLayout kFinalLayout = {{3720}, 2295,   3000, 4920, 5685, 6360,
                                         {1920}, {2760}, 2400, 5400, 3600, true};

const KnockoutLayout& layoutOf(StageId stage) {
    if (stage == StageId::Semi) return kSemiLayout;
    if (stage == StageId::Final) return kFinalLayout;
    return kQuarterLayout;
}

const QColor kDarkGreen(0, 64, 0);

}  // namespace

KnockoutWindow::KnockoutWindow(Championship& core, StageId stage, QWidget* owner)
    : StageWindow(core, stage, owner, {8685, 7050}),
      stage_(core.knockout(stage)),
      names_(static_cast<std::size_t>(stage_.slotCount()), nullptr),
      flags_(static_cast<std::size_t>(stage_.slotCount()), nullptr) {
    const KnockoutTable& table = stage_.table();
    const KnockoutLayout& layout = layoutOf(stage);
    const bool final = layout.emblem;
    setWindowTitle(qs(table.caption));
    setFont(makeFont(Face::Serif, 15.75));
    const QFont titleFont =
        final ? makeFont(Face::Serif, 24, true, true) : makeFont(Face::Serif, 18);
    paintCaption(centredLabel(this, qs(table.caption), twipsRect(0, final ? 60 : 120, 8685, 600),
                              titleFont));
    if (final) {
        auto* emblem =
            new SvgPicture(this, QStringLiteral(":/emblem.svg"), SvgPicture::Fit::Stretch);
        emblem->setGeometry(twipsRect(3960, 840, 900, 1605));
        emblem->setAccessibleName(QStringLiteral("Эмблема чемпионата"));
    }
    for (int m = 0; m < stage_.matchCount(); ++m) buildMatch(layout, m);
    addButtons(120, 3840, 7320, makeFont(Face::Serif, 12));
}

void KnockoutWindow::buildMatch(const KnockoutLayout& layout, int m) {
    const KnockoutMatchInfo& info = stage_.table().matches[m];
    const QFont textFont = makeFont(Face::Serif, 12);
    const QFont nameFont = makeFont(Face::Sans, 12);
    const QFont scoreFont = makeFont(Face::Serif, 15.75);
    const QFont penaltyFont = makeFont(Face::Serif, 14.25);
    const int top = layout.rowY[m];

    const auto textAt = [&](std::string_view text, int x, int y, int width) {
        paintCaption(leftLabel(this, qs(text), twipsRect(x, y, width, kRow), textFont));
    };
    textAt(info.date, layout.dateX, layout.dateY[m], 1200);
    textAt(info.time, layout.timeX, layout.dateY[m], 1200);
    textAt(info.city, layout.cityX, layout.cityY[m], 1800);

    const int left = layout.seedX - 120;
    const int right = layout.penaltyX + 375 + 120;
    for (int line = 0; line <= 2; ++line)
        addRule(left, top + kRow * line, right, top + kRow * line);
    addRule(left, top, left, top + 2 * kRow);
    addRule(right, top, right, top + 2 * kRow);

    for (int side = 0; side < 2; ++side) {
        const int slot = 2 * m + side;
        const int y = top + kRow * side;
        leftLabel(this, qs(info.seeds[side]),
                  twipsRect(layout.seedX, y, layout.nameX - layout.seedX, kRow), textFont);
        names_[slot] =
            leftLabel(this, QString(),
                      twipsRect(layout.nameX, y, layout.flagX - layout.nameX, kRow), nameFont);
        flags_[slot] = new SvgPicture(this, QString(), SvgPicture::Fit::Stretch, true);
        flags_[slot]->setGeometry(twipsRect(layout.flagX, y + 7, 735, 465));

        const int score = KnockoutStage::boxIndex(m, side);
        addScoreBox(score, twipsRect(layout.scoreX, y, 495, kRow), scoreFont, QString());
        addScoreBox(score + 2, twipsRect(layout.penaltyX, y + 45, 375, 390), penaltyFont,
                    QString());
        refreshSlot(slot);
    }
}

// The final's title, date, time and city are dark green.
void KnockoutWindow::paintCaption(QLabel* label) const {
    if (stage() != StageId::Final) return;
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, kDarkGreen);
    label->setPalette(green);
}

void KnockoutWindow::refresh(const FieldRef& field) {
    if (field.kind == FieldRef::Kind::Slot) {
        refreshSlot(field.index);
    } else {
        StageWindow::refresh(field);
    }
}

bool KnockoutWindow::boxEnabled(int box) const {
    return stage_.box(box).enabled;
}

void KnockoutWindow::refreshSlot(int slot) {
    const KnockoutSlot& team = stage_.slot(slot);
    names_.at(slot)->setText(qs(team.name));
    flags_.at(slot)->setSource(flagSource(static_cast<int>(team.flag)));
    flags_.at(slot)->setAccessibleName(
        team.name.empty() ? QString() : QStringLiteral("Флаг: %1").arg(qs(team.name)));
    nameBoxes(slot);
}

// Screen readers hear which match, team and kind of score a box holds.
void KnockoutWindow::nameBoxes(int slot) {
    const int m = slot / 2, side = slot % 2;
    const KnockoutMatchInfo& info = stage_.table().matches[m];
    QString team = qs(info.seeds[side]);
    if (!stage_.nameA14(slot).empty())
        team = qs(stage_.nameA14(slot)) + QStringLiteral(" (") + team + ')';
    const QString match = qs(stage_.table().caption) + QStringLiteral(", матч %1, ").arg(m + 1);
    const int score = KnockoutStage::boxIndex(m, side);
    if (QWidget* w =
            widgetFor({stage(), FocusTarget::Kind::ScoreBox, static_cast<std::int16_t>(score)}))
        w->setAccessibleName(match + team + QStringLiteral(", счёт"));
    if (QWidget* w =
            widgetFor({stage(), FocusTarget::Kind::ScoreBox, static_cast<std::int16_t>(score + 2)}))
        w->setAccessibleName(match + team + QStringLiteral(", пенальти"));
}

}  // namespace vexo::view
