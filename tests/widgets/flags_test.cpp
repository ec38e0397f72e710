// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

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
};

QTEST_MAIN(FlagsTest)
#include "flags_test.moc"
