#include "gui/group/group_window.h"

#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

// Column edges of the cross table and standings, in twips.
constexpr int kGridLeft = 120, kGridRight = 8520, kGridTop = 480, kRowHeight = 480;
constexpr int kColumnEdges[] = {120,  480,  2160, 2880, 3600, 4320, 5040,
                                5520, 6000, 6480, 7320, 7920, 8520};
constexpr int kStandingsFirstColumn = 6;  // index into kColumnEdges of "В"
constexpr int kFixtureTop = 3480;
constexpr int kDateX = 240, kTimeX = 1560, kCityX = 2520, kMatchX = 4320;
constexpr int kText0X = 7440, kText1X = 8040, kScoreSize = 375;

QRect columnBox(int column, int rowTop) {
    return twipsRect(kColumnEdges[column], rowTop, kColumnEdges[column + 1] - kColumnEdges[column],
                     kRowHeight);
}

}  // namespace

GroupWindow::GroupWindow(Championship& core, StageId group, QWidget* owner)
    : StageWindow(core, group, owner, {8685, 7050}), group_(core.group(group)) {
    const GroupTable& table = group_.table();
    setWindowTitle(qs(table.caption));
    setFont(makeFont(Face::Serif, 15.75));
    centredLabel(this, qs(table.title), twipsRect(2160, 0, 4335, kGridTop), font());
    buildTable(table);
    buildStandings();
    buildFixtures(table);
    addButtons(120, 3720, 7320, makeFont(Face::Serif, 12));
}

void GroupWindow::buildTable(const GroupTable& table) {
    for (int line = 0; line <= 5; ++line) {
        const int y = kGridTop + kRowHeight * line;
        addRule(kGridLeft, y, kGridRight, y);
    }
    for (int x : kColumnEdges) addRule(x, kGridTop, x, kGridTop + 5 * kRowHeight);

    centredLabel(this, QStringLiteral("N"), columnBox(0, kGridTop), font());
    centredLabel(this, qs(table.title), columnBox(1, kGridTop), font());
    const QFont cellFont = makeFont(Face::Mono, 15);
    const QFont textFont = makeFont(Face::Serif, 13.5);
    for (int k = 0; k < kGroupTeams; ++k) {
        const QString number = QString::number(k + 1);
        const int rowTop = kGridTop + kRowHeight * (k + 1);
        centredLabel(this, number, columnBox(2 + k, kGridTop), font());
        centredLabel(this, number, columnBox(0, rowTop), font());
        auto* name = leftLabel(this, qs(table.teams[k].name), columnBox(1, rowTop), textFont);
        name->setIndent(px(60));
        auto* flag = new SvgPicture(this, flagSource(static_cast<int>(table.teams[k].flag)),
                                    SvgPicture::Fit::Stretch, true);
        flag->setGeometry(twipsRect(2160 + 720 * k, 980 + 480 * k, 735, 465));
        flag->setAccessibleName(QStringLiteral("Флаг: %1").arg(qs(table.teams[k].name)));
    }
    for (int index = 0; index < GroupStage::kBoxCount; ++index) {
        const Fixture& f = table.fixtures[index / 2];
        const int row = index % 2 == 0 ? f.first : f.second;
        const int column = index % 2 == 0 ? f.second : f.first;
        cells_[index] =
            centredLabel(this, QString(), columnBox(2 + column, 960 + 480 * row), cellFont);
        refreshCell(index);
    }
}

void GroupWindow::buildStandings() {
    static const char* const kHeads[] = {"В", "Н", "П", "Мячи", "О", "М"};
    for (int c = 0; c < 6; ++c) {
        centredLabel(this, QString::fromUtf8(kHeads[c]),
                     columnBox(kStandingsFirstColumn + c, kGridTop), font());
    }
    const QFont figureFont = makeFont(Face::Sans, 12);
    const QFont placeFont = makeFont(Face::Serif, 18);
    for (int s = 0; s < kGroupTeams; ++s) {
        const int rowTop = kGridTop + kRowHeight * (s + 1);
        for (int c = 0; c < 5; ++c) {
            standings_[s].figures[c] = centredLabel(
                this, QString(), columnBox(kStandingsFirstColumn + c, rowTop), figureFont);
        }
        standings_[s].place =
            centredLabel(this, QString(), columnBox(kStandingsFirstColumn + 5, rowTop), placeFont);
        refreshStanding(s);
    }
}

void GroupWindow::buildFixtures(const GroupTable& table) {
    const int headTop = 3120;
    const QFont textFont = makeFont(Face::Serif, 12);
    const QFont headFont = makeFont(Face::Serif, 13.5);
    label(this, QStringLiteral("Дата"), px(kDateX), px(headTop), headFont);
    label(this, QStringLiteral("Время"), px(kTimeX), px(headTop), headFont);
    label(this, QStringLiteral("Город"), px(kCityX), px(headTop), headFont);
    label(this, QStringLiteral("Матч"), px(kMatchX), px(headTop), headFont);
    centredLabel(this, QStringLiteral("Счёт"), twipsRect(kText0X, headTop, 975, 360), headFont);
    const QFont scoreFont = makeFont(Face::Sans, 12);
    for (int row = 0; row < kGroupRows; ++row) {
        const Fixture& f = table.fixtures[row];
        const int top = kFixtureTop + 480 * row;
        const auto rowLabel = [&](std::string_view text, int x, int width) {
            leftLabel(this, qs(text), twipsRect(x, top, width, kScoreSize), textFont);
        };
        rowLabel(f.date, kDateX, kTimeX - kDateX);
        rowLabel(f.time, kTimeX, kCityX - kTimeX);
        rowLabel(f.city, kCityX, kMatchX - kCityX);
        rowLabel(f.caption, kMatchX, kText0X - kMatchX);
        const QString first = qs(table.teams[f.first].name);
        const QString second = qs(table.teams[f.second].name);
        const QString match = qs(f.caption);
        addScoreBox(2 * row, twipsRect(kText0X, top, kScoreSize, kScoreSize), scoreFont,
                    match + QStringLiteral(", ") + first);
        addScoreBox(2 * row + 1, twipsRect(kText1X, top, kScoreSize, kScoreSize), scoreFont,
                    match + QStringLiteral(", ") + second);
    }
}

void GroupWindow::refresh(const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Kind::Cell:
            refreshCell(field.index);
            break;
        case FieldRef::Kind::Standing:
            refreshStanding(field.index);
            break;
        default:
            StageWindow::refresh(field);
            break;
    }
}

void GroupWindow::refreshCell(int index) {
    cells_.at(index)->setText(qs(group_.cell(index)));
}

void GroupWindow::refreshStanding(int slot) {
    const StandingRow& row = group_.standing(slot);
    const std::string* figures[] = {&row.lebV, &row.lebN, &row.lebP, &row.lebG, &row.lebO};
    StandingLabels& labels = standings_.at(slot);
    for (int c = 0; c < 5; ++c) labels.figures[c]->setText(qs(*figures[c]));
    labels.place->setText(qs(row.LebM));
    QPalette palette = labels.place->palette();
    const QColor colour = row.placeColour == PlaceColour::Red ? QColor(255, 0, 0)
                          : row.placeColour == PlaceColour::Blue
                              ? QColor(0, 0, 255)
                              : this->palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    labels.place->setPalette(palette);
}

}  // namespace vexo::view
