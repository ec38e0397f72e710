// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/group/group_window.h"

#include <QPushButton>
#include <QShortcut>

#include "core/data/tournament.h"
#include "gui/common/look.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// Column edges of the cross table and standings, in twips.
constexpr int kGridLeft = 120, kGridRight = 8520, kGridTop = 480, kRowHeight = 480;
constexpr int kColumnEdges[] = {120,  480,  2160, 2880, 3600, 4320, 5040,
                                5520, 6000, 6480, 7320, 7920, 8520};
constexpr int kFirstTeamColumn = 2;       // index into kColumnEdges of the column of slot 0
constexpr int kStandingsFirstColumn = 6;  // index into kColumnEdges of "В"
constexpr int kFixtureTop = 3480;
constexpr int kDateX = 240, kTimeX = 1560, kCityX = 2520, kMatchX = 4320;
constexpr int kText0X = 7440, kText1X = 8040, kScoreSize = 375;

// The standings labels of one row, left to right.
constexpr const char* kFigureNames[] = {"lebV", "lebN", "lebP", "lebG", "lebO"};

QRect columnBox(int column, int rowTop) {
    return twipsRect(kColumnEdges[column], rowTop, kColumnEdges[column + 1] - kColumnEdges[column],
                     kRowHeight);
}

int rowTop(int slot) {
    return kGridTop + kRowHeight * (slot + 1);
}

// Fits as fittedFont does, and shrinks once more the few texts still too long at its smallest
// size: "Аргентина–Босния и Герцеговина", "Санкт-Петербург".
QFont fittedFurther(const QFont& f, const QString& text, int width) {
    const QFont fitted = fittedFont(f, text, width);
    if (QFontMetrics(fitted).horizontalAdvance(text) <= width - px(90))
        return fitted;  // its margin
    return fittedFont(fitted, text, width);
}

// Small enough for the text to stand on two lines in the box.
QFont twoLineFont(QFont f, const QString& text, QRect box) {
    const auto height = [&] {
        return QFontMetrics(f).boundingRect(box, Qt::TextWordWrap, text).height();
    };
    while (height() > box.height() && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

// Screen readers hear a field by its name; set it only when it changes, as each change is
// announced.
void nameFor(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

GroupWindow::GroupWindow(Championship& core, StageId group, QWidget* owner)
    : StageWindow(core, group, owner), group_(core.group(group)) {
    setFont(makeFont(Face::Serif, 15.75));
    centredLabel(this, qs(core.tournament().stage(group).title), twipsRect(2160, 0, 4335, kGridTop),
                 font())
        ->setObjectName(QStringLiteral("LabelTitle"));
    buildTable();
    buildStandings();
    buildFixtures();
    addButtons(120, 3720, 7320, font());
    addLevelTeams();
}

// Where the championship ranks teams the results leave level by a fixed order, the fan may
// give them their real order: Ctrl+L, or the button between Exit and Save.
void GroupWindow::addLevelTeams() {
    const LevelSet set = LevelSet::ofGroup(group_.id());
    if (!core_.ranksLevelTeams(set)) return;
    QPushButton* level = button(this, QStringLiteral("Level teams"),
                                twipsRect(5160, kStageButtonY, 1935, 375), font());
    level->setObjectName(QStringLiteral("butLevel"));
    level->setAutoDefault(true);
    const auto open = [this, set] { core_.clickLevelTeams(set); };
    connect(level, &QPushButton::clicked, this, open);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, open);
}

void GroupWindow::buildTable() {
    const GroupTable& table = group_.table();
    for (int line = 0; line <= 5; ++line) {
        const int y = kGridTop + kRowHeight * line;
        addRule(kGridLeft, y, kGridRight, y);
    }
    for (int x : kColumnEdges) addRule(x, kGridTop, x, kGridTop + 5 * kRowHeight);

    centredLabel(this, QString::fromUtf8(kNumberHead), columnBox(0, kGridTop), font());
    centredLabel(this, qs(core_.tournament().stage(group_.id()).title), columnBox(1, kGridTop),
                 font());
    const QFont cellFont = makeFont(Face::Mono, 15);
    // The longest team name, "Португалия", takes 114 pixels in the window font: more than its
    // column holds.
    const QFont textFont = makeFont(Face::Serif, 13.5);
    for (int k = 0; k < kGroupTeams; ++k) {
        const QString number = QString::number(k + 1);
        centredLabel(this, number, columnBox(kFirstTeamColumn + k, kGridTop), font());
        centredLabel(this, number, columnBox(0, rowTop(k)), font());
        const QString teamName = qs(table.teams[k].name);
        const QRect nameBox = columnBox(1, rowTop(k));
        const QFont nameFont = fittedFont(textFont, teamName, nameBox.width() - px(60));
        auto* name = leftLabel(this, teamName, nameBox, nameFont);
        name->setObjectName(indexedName("nameA", k));
        name->setIndent(px(60));
        // A name too long for its row even in the smallest font, "Босния и Герцеговина", goes
        // on two lines.
        if (QFontMetrics(nameFont).horizontalAdvance(teamName) > nameBox.width() - px(60 + 90)) {
            name->setWordWrap(true);
            name->setFont(twoLineFont(nameFont, teamName, nameBox.adjusted(px(60), 0, 0, 0)));
        }
        auto* flag =
            new SvgPicture(this, flagSource(table.teams[k].flag), SvgPicture::Fit::Flag, true);
        flag->setObjectName(indexedName("imgA", k));
        flag->setGeometry(twipsRect(2160 + 720 * k, 980 + 480 * k, 735, 465));
        flag->setAccessibleName(QStringLiteral("Флаг: %1").arg(qs(table.teams[k].name)));
    }
    for (int index = 0; index < GroupStage::kBoxCount; ++index) {
        const CellPlace place = group_.cellPlace(index);
        QLabel* cell =
            centredLabel(this, QString(),
                         columnBox(kFirstTeamColumn + place.column, rowTop(place.row)), cellFont);
        cell->setObjectName(indexedName(index % 2 == 0 ? "lebA" : "lebB", index / 2));
        cells_[index] = cell;
        refreshCell(index);
    }
}

void GroupWindow::buildStandings() {
    for (int c = 0; c < 6; ++c) {
        centredLabel(this, qs(kStandingHeads[c]), columnBox(kStandingsFirstColumn + c, kGridTop),
                     font());
    }
    const QFont figureFont = makeFont(Face::Sans, 12);
    const QFont placeFont = makeFont(Face::Serif, 18);
    for (int s = 0; s < kGroupTeams; ++s) {
        StandingLabels& labels = standings_[s];
        for (int c = 0; c < 5; ++c) {
            labels.figures[c] = centredLabel(
                this, QString(), columnBox(kStandingsFirstColumn + c, rowTop(s)), figureFont);
            labels.figures[c]->setObjectName(indexedName(kFigureNames[c], s));
        }
        labels.place = centredLabel(this, QString(),
                                    columnBox(kStandingsFirstColumn + 5, rowTop(s)), placeFont);
        labels.place->setObjectName(indexedName("LebM", s));
        refreshStanding(s);
    }
}

void GroupWindow::buildFixtures() {
    const GroupTable& table = group_.table();
    // The headings stand on one line, by their top edge, in the window font; "Счёт" centred
    // over the two score boxes.
    const int headTop = px(3120);
    label(this, QString::fromUtf8(kFixtureHeads.date), px(kDateX), headTop, font());
    label(this, QString::fromUtf8(kFixtureHeads.time), px(kTimeX), headTop, font());
    label(this, QString::fromUtf8(kFixtureHeads.city), px(kCityX), headTop, font());
    label(this, QString::fromUtf8(kFixtureHeads.match), px(kMatchX), headTop, font());
    QLabel* score =
        label(this, QString::fromUtf8(kFixtureHeads.score), px(kText0X), headTop, font());
    score->move(px(kText0X) + (px(kText1X + kScoreSize - kText0X) - score->width()) / 2, headTop);
    // Date, time and city in the window font; the longest match caption,
    // "Португалия–Германия", takes 217 pixels in it, more than the 208 up to the score boxes.
    const QFont captionFont = makeFont(Face::Serif, 13.5);
    const QFont scoreFont = makeFont(Face::Sans, 12);
    for (int row = 0; row < kGroupRows; ++row) {
        const Fixture& f = table.fixtures[row];
        const int top = kFixtureTop + 480 * row;
        const auto rowLabel = [&](const char* array, std::string_view text, int x, int width,
                                  const QFont& textFont) {
            leftLabel(this, qs(text), twipsRect(x, top, width, kScoreSize),
                      fittedFurther(textFont, qs(text), px(width)))
                ->setObjectName(indexedName(array, row));
        };
        rowLabel("Label7", f.date, kDateX, kTimeX - kDateX, font());
        rowLabel("Label8", f.time, kTimeX, kCityX - kTimeX, font());
        rowLabel("Label9", f.city, kCityX, kMatchX - kCityX, font());
        rowLabel("Label10", f.caption, kMatchX, kText0X - kMatchX, captionFont);
        const QString match = qs(f.caption) + QStringLiteral(", ");
        addScoreBox(2 * row, indexedName("Text0", row),
                    twipsRect(kText0X, top, kScoreSize, kScoreSize), scoreFont)
            ->setAccessibleName(match + qs(table.teams[f.first].name));
        addScoreBox(2 * row + 1, indexedName("Text1", row),
                    twipsRect(kText1X, top, kScoreSize, kScoreSize), scoreFont)
            ->setAccessibleName(match + qs(table.teams[f.second].name));
    }
}

void GroupWindow::refresh(const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Kind::Cell:
            refreshCell(field.index);
            return;
        case FieldRef::Kind::Standing:
            refreshStanding(field.index);
            return;
        case FieldRef::Kind::ScoreBox:
        case FieldRef::Kind::SaveButton:
        case FieldRef::Kind::Slot:
        case FieldRef::Kind::Tab:
            break;
    }
    StageWindow::refresh(field);
}

// A cell is named by its two teams, row team first, and the result as it shows it.
void GroupWindow::refreshCell(int index) {
    const QString text = qs(group_.cell(index));
    QLabel* cell = cells_.at(index);
    cell->setText(text);
    const CellPlace place = group_.cellPlace(index);
    const auto& teams = group_.table().teams;
    const QString match =
        qs(teams[place.row].name) + QStringLiteral(" – ") + qs(teams[place.column].name);
    nameFor(cell, text.isEmpty() ? match + QStringLiteral(", не сыгран") : match + ' ' + text);
}

void GroupWindow::refreshStanding(int slot) {
    const StandingRow& row = group_.standing(slot);
    const StandingTexts texts = row.texts();
    const std::string* figures[] = {&texts.wins, &texts.draws, &texts.losses, &texts.goals,
                                    &texts.points};
    StandingLabels& labels = standings_.at(slot);
    for (int c = 0; c < 5; ++c) labels.figures[c]->setText(qs(*figures[c]));
    labels.place->setText(qs(row.placeCell()));
    const QColor colour = placeColour(row.placeColour, palette().color(QPalette::WindowText));
    if (labels.place->palette().color(QPalette::WindowText) != colour) {
        setTextColour(labels.place, colour);
    }

    // Read one at a time, the labels of a row would be bare figures: each carries the whole
    // row, with the team's name.
    const QString sentence =
        QStringLiteral("%1: В %2, Н %3, П %4, мячи %5, очки %6")
            .arg(qs(group_.table().teams[slot].name), qs(texts.wins), qs(texts.draws),
                 qs(texts.losses), qs(texts.goals), qs(texts.points)) +
        qs(texts.placeWords);
    for (QLabel* figure : labels.figures) nameFor(figure, sentence);
    nameFor(labels.place, sentence);
    // The colour says it to the eye.
    const QString note = qs(group_.placeNote(slot));
    if (labels.place->accessibleDescription() != note) labels.place->setAccessibleDescription(note);
}

}  // namespace vexo::view
