// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/banner_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/data/tournament.h"
#include "gui/common/look.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

void drawBanner(QPainter& painter, const QRectF& area, const Tournament& tournament) {
    drawBannerGround(painter, area, tournament);
    drawBannerFlags(painter, area, tournament);
}

void drawBannerGround(QPainter& painter, const QRectF& r, const Tournament& tournament) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double h = r.height();

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, kBannerNavy);
    sky.setColorAt(0.62, kBannerBlue);
    sky.setColorAt(1.0, kBannerOrange);
    painter.fillRect(r, sky);

    QFont title = makeFont(Face::Serif, 10, true);
    title.setPixelSize(qRound(h * 0.30));
    painter.setFont(title);
    painter.setPen(kBannerGold);
    painter.drawText(QRectF(r.left(), r.top() + h * 0.02, r.width(), h * 0.36), Qt::AlignCenter,
                     qs(tournament.bannerTitle()));

    QFont line = makeFont(Face::Sans, 10, true);
    line.setPixelSize(qRound(h * 0.105));
    painter.setFont(line);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(r.left(), r.top() + h * 0.38, r.width(), h * 0.14), Qt::AlignCenter,
                     qs(tournament.competition()));
    line.setBold(false);
    line.setItalic(true);
    line.setPixelSize(qRound(h * 0.095));
    painter.setFont(line);
    QStringList hosts;
    for (const std::string& host : tournament.hosts()) hosts << qs(host);
    painter.drawText(QRectF(r.left(), r.top() + h * 0.52, r.width(), h * 0.13), Qt::AlignCenter,
                     hosts.join(QStringLiteral("  •  ")));
    painter.restore();
}

QRectF flagBand(const QRectF& r) {
    return {r.left(), r.top() + r.height() * 0.70, r.width(), r.height() * 0.24};
}

namespace {

double aspectSum(const std::vector<double>& line) {
    double aspects = 0;
    for (double aspect : line) aspects += aspect;
    return aspects;
}

// The groups' flags in the rows of whole groups a count of rows gives, as even as they can be.
std::vector<std::vector<double>> flagRows(const std::vector<std::vector<double>>& groups,
                                          std::size_t rows) {
    const std::size_t groupsPerRow = (groups.size() + rows - 1) / rows;
    std::vector<std::vector<double>> lines(rows);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto& line = lines[g / groupsPerRow];
        line.insert(line.end(), groups[g].begin(), groups[g].end());
    }
    return lines;
}

// The flags' height in those rows: one row a band of 0.14 of the banner's height, more share
// 0.22 with gaps between them; no row wider than the banner with its gaps.
double flagHeight(const QRectF& r, const std::vector<std::vector<double>>& lines) {
    const double h = r.height(), minGap = r.width() * 0.008, rowGap = h * 0.02;
    const auto rowCount = static_cast<double>(lines.size());
    double height = lines.size() == 1 ? h * 0.14 : (h * 0.22 - rowGap * (rowCount - 1)) / rowCount;
    for (const auto& line : lines) {
        const auto count = static_cast<double>(line.size());
        if (!line.empty())
            height = qMin(height, (r.width() - minGap * (count + 1)) / aspectSum(line));
    }
    return height;
}

}  // namespace

// The flags in rows of whole groups, as many rows as make them tallest (the fewer where two
// counts tie): sixteen in one row, as 2000 has them, 24 and 32 in two in the main window, the
// 2026 World Cup's 48 in three there and in one across the poster. All are of one height, each
// row centred with even gaps.
std::vector<QRectF> flagPlaces(const QRectF& r, const std::vector<std::vector<double>>& groups) {
    const double h = r.height();
    std::vector<std::vector<double>> lines = flagRows(groups, 1);
    double height = flagHeight(r, lines);
    for (std::size_t rows = 2; rows <= groups.size(); ++rows) {
        std::vector<std::vector<double>> other = flagRows(groups, rows);
        if (other.back().empty()) continue;  // fewer rows of whole groups than asked for
        const double taller = flagHeight(r, other);
        if (taller > height) {
            height = taller;
            lines = std::move(other);
        }
    }
    const double rowGap = h * 0.02;
    const auto rowCount = static_cast<double>(lines.size());
    const double rowsHeight = height * rowCount + rowGap * (rowCount - 1);
    double y = r.top() + h * 0.71 + (h * 0.22 - rowsHeight) / 2;
    std::vector<QRectF> places;
    for (const auto& line : lines) {
        const auto count = static_cast<double>(line.size());
        const double gap = (r.width() - aspectSum(line) * height) / (count + 1);
        double x = r.left() + gap;
        for (double aspect : line) {
            places.emplace_back(x, y, aspect * height, height);
            x += places.back().width() + gap;
        }
        y += height + rowGap;
    }
    return places;
}

// Every team's flag, group by group, at their own proportions; each picture read once.
void drawBannerFlags(QPainter& painter, const QRectF& r, const Tournament& tournament) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<std::unique_ptr<QSvgRenderer>> flags;
    std::vector<std::vector<double>> aspects;
    for (int group = 0; group < tournament.groupCount(); ++group) {
        aspects.emplace_back();
        for (const Team& team : tournament.group(tournament.groupStage(group)).teams) {
            flags.push_back(std::make_unique<QSvgRenderer>(flagSource(team.flag)));
            aspects.back().push_back(svgAspect(*flags.back()));
        }
    }
    const std::vector<QRectF> places = flagPlaces(r, aspects);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i]->render(&painter, places[i]);
        painter.drawRect(places[i]);
    }
    painter.restore();
}

}  // namespace vexo::view
