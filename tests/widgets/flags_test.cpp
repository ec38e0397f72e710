// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <vector>

#include "gui/common/banner_drawing.h"

namespace {

QStringList svgNames(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
}

// Drawn into a box of its own proportions, a flag leaves no pixel of the box unpainted.
bool coversItsBox(QSvgRenderer& picture) {
    const QSizeF box = picture.viewBoxF().size();
    const int height = 60;
    QImage image(qRound(box.width() * height / box.height()), height,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter, QRectF(image.rect()));
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) return false;
    return true;
}

}  // namespace

// The team flags and championship emblems the program carries: the drawings in resources/flags
// and resources/emblems, and the names the bundled championships give them.
class FlagsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A drawing added to the folder but not to the build's resource list never shows.
    void everyDrawingIsInTheResources() {
        QCOMPARE(svgNames(QStringLiteral(":/flags")), svgNames(QStringLiteral(VEXO_FLAGS_DIR)));
    }

    void everyFlagRendersFillingItsOwnProportions() {
        const QStringList names = svgNames(QStringLiteral(":/flags"));
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            QSvgRenderer picture(QStringLiteral(":/flags/") + name);
            QVERIFY2(picture.isValid(), qPrintable(name));
            const QSizeF box = picture.viewBoxF().size();
            const double aspect = box.height() > 0 ? box.width() / box.height() : 0;
            // From the square of Switzerland to the 11:28 of Qatar.
            QVERIFY2(aspect >= 1.0 && aspect <= 28.0 / 11.0 + 1e-9, qPrintable(name));
            QVERIFY2(coversItsBox(picture), qPrintable(name));
        }
    }

    // The final's window and the poster give an emblem a place of the first emblem's shape.
    void everyEmblemIsInTheResourcesAtTheEmblemsShape() {
        const QStringList names = svgNames(QStringLiteral(":/emblems"));
        QCOMPARE(names, svgNames(QStringLiteral(VEXO_EMBLEMS_DIR)));
        QVERIFY(names.contains(QStringLiteral("euro2000.svg")));
        for (const QString& name : names) {
            QSvgRenderer picture(QStringLiteral(":/emblems/") + name);
            QVERIFY2(picture.isValid(), qPrintable(name));
            QCOMPARE(picture.viewBoxF(), QRectF(0, 0, 900, 1605));
        }
    }

    // Only the teams' flag names are read here, so that a championship needing rules the reader
    // does not know yet still has its pictures checked.
    void everyTeamOfEveryBundledChampionshipHasItsFlag() {
        const QDir folder(QStringLiteral(VEXO_TOURNAMENTS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            QFile in(folder.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QJsonArray teams = QJsonDocument::fromJson(in.readAll())[u"teams"].toArray();
            QVERIFY2(!teams.isEmpty(), qPrintable(file));
            for (const QJsonValue team : teams) {
                const QString flag = team[u"flag"].toString();
                QVERIFY2(QFile::exists(QStringLiteral(":/flags/%1.svg").arg(flag)),
                         qPrintable(file + QStringLiteral(": \"") + flag + u'"'));
            }
        }
    }
    // The banner's flags: sixteen in one row, as 2000 has them; 24 and 32 in two rows of whole
    // groups, each flag half as high again as one row would leave it at least, none outside the
    // band or over another.
    void bannerFlagsStandInRowsOfWholeGroups() {
        const QRectF area(0, 0, 481, 170);
        const auto placesFor = [&](int groups) {
            return vexo::view::flagPlaces(
                area, std::vector<std::vector<double>>(static_cast<std::size_t>(groups),
                                                       {1.5, 1.5, 1.5, 1.5}));
        };
        const std::vector<QRectF> sixteen = placesFor(4);
        QCOMPARE(sixteen.size(), std::size_t{16});
        for (const QRectF& r : sixteen) QCOMPARE(r.top(), sixteen.front().top());
        for (int groups : {6, 8}) {
            const std::vector<QRectF> places = placesFor(groups);
            QCOMPARE(places.size(), static_cast<std::size_t>(4 * groups));
            const std::size_t half = places.size() / 2;
            QVERIFY(places[half].top() > places[half - 1].bottom());  // a group starts the row
            QCOMPARE(places[half - 1].top(), places.front().top());
            const double oneRow =
                (area.width() - area.width() * 0.008 * (4 * groups + 1)) / (1.5 * 4 * groups);
            for (std::size_t i = 0; i < places.size(); ++i) {
                QVERIFY(vexo::view::flagBand(area).contains(places[i]));
                QCOMPARE(places[i].height(), places.front().height());
                QVERIFY(places[i].height() >= 1.5 * oneRow);
                for (std::size_t j = 0; j < i; ++j) QVERIFY(!places[i].intersects(places[j]));
            }
        }
    }
    // Forty-eight flags, twelve groups: in rows of whole groups, as many rows as make the flags
    // tallest, the same height each, within the band and none over another: two rows of six
    // groups in the main window's banner; one row across the poster's, more than twice as high as
    // three rows of four groups would leave them.
    void fortyEightFlagsStandInTheRowsThatMakeThemTallest_data() {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("rows");
        QTest::newRow("main window") << QRectF(0, 0, 481, 170) << 2;
        QTest::newRow("poster on A1") << QRectF(567, 567, 46545, 2400) << 1;
    }
    void fortyEightFlagsStandInTheRowsThatMakeThemTallest() {
        QFETCH(QRectF, area);
        QFETCH(int, rows);
        const std::vector<QRectF> places = vexo::view::flagPlaces(
            area, std::vector<std::vector<double>>(12, {1.5, 1.5, 1.5, 1.5}));
        QCOMPARE(places.size(), std::size_t{48});
        QSet<double> tops;
        for (std::size_t i = 0; i < places.size(); ++i) {
            QVERIFY(vexo::view::flagBand(area).contains(places[i]));
            QCOMPARE(places[i].height(), places.front().height());
            if (i > 0 && places[i].top() != places[i - 1].top()) QCOMPARE(i % 4, std::size_t{0});
            tops.insert(places[i].top());
            for (std::size_t j = 0; j < i; ++j) QVERIFY(!places[i].intersects(places[j]));
        }
        QCOMPARE(tops.size(), rows);
        const double threeRows = (area.height() * 0.22 - area.height() * 0.02 * 2) / 3;
        if (rows == 1) QVERIFY(places.front().height() >= 2 * threeRows);
    }
};

QTEST_MAIN(FlagsTest)
#include "flags_test.moc"
