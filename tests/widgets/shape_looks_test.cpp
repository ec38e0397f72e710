// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of a 24- and a 32-team championship look like the 2000 windows of their kind:
// the same width, rules, boxes and buttons, pixel for pixel at the same offsets, with every text
// left out (names and dates differ, and so would their drawing); and nothing of theirs is cut
// off. Run at QT_SCALE_FACTOR 1 and 2.
#include <QtTest>
#include <memory>

#include "core/app/euro2000_names.h"
#include "gui/app/program.h"
#include "gui/common/svg_picture.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;

namespace {

// The program of a championship over a data folder: an empty one, or its real results.
struct ShapeProgram {
    ShapeProgram(const std::string& id, bool played)
        : tournament(id == "euro2000" ? euro2000() : test::shippedTournament(id)),
          program(played ? std::string(VEXO_EXAMPLES_ROOT) + id + "/" : dir.prefix(), std::nullopt,
                  systemRegistry(), systemStarter(), systemFileSystem(), view::qtDialogs(),
                  tournament) {
        program.mainWindow().show();
        if (played) program.core().clickLoadAll();
    }
    view::StageWindow* open(const char* windowName) {
        for (const StageFacts& facts : tournament.stages()) {
            if (facts.windowName != windowName) continue;
            program.core().clickTab(facts.id);
            return program.ui().stageWindow(facts.id);
        }
        return nullptr;
    }

    test::TempFolder dir;
    Tournament tournament;
    view::Program program;
};

// The window as drawn without its texts and pictures: rules, boxes and buttons only, but for the
// "Level teams" button of a championship that ranks level teams by a fixed order. The first box
// has the focus, as on opening.
QImage withoutTexts(QWidget* window) {
    QList<QWidget*> hidden;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool level = w->objectName() == QLatin1String("butLevel");
        if ((qobject_cast<QLabel*>(w) || qobject_cast<view::SvgPicture*>(w) || level) &&
            w->isVisible()) {
            w->hide();
            hidden << w;
        }
    }
    const QImage image = window->grab().toImage();
    for (QWidget* w : hidden) w->show();
    return image;
}

// A band of the window's rows, in its own pixels, from top to bottom, whole width.
QImage band(const QImage& image, int top, int bottom) {
    const qreal ratio = image.devicePixelRatio();
    return image.copy(0, qRound(top * ratio), image.width(), qRound((bottom - top) * ratio));
}

QString boxName(int match, int box) {
    return QStringLiteral("txt%1_%2").arg(match + 1).arg(box);
}

QRect geometryOf(const QWidget* window, const QString& name) {
    const auto* w = window->findChild<QWidget*>(name);
    return w ? w->geometry() : QRect();
}

// From a match's first score box to just below its lower row, its rules included.
QImage matchBand(const QImage& image, const QWidget* window, int match) {
    const QRect first = geometryOf(window, boxName(match, 0));
    return band(image, first.top() - 1, first.top() + 2 * first.height() + 1);
}

// From just above the buttons to the window's foot.
QImage buttonBand(const QImage& image, const QWidget* window) {
    return band(image, geometryOf(window, QStringLiteral("butLoad")).top() - 2, window->height());
}

}  // namespace

class ShapeLooksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShapeProgram> euro2000_;
    QHash<QString, QImage> looks2000_;  // by window name

    QImage look2000(const char* windowName) {
        if (!looks2000_.contains(windowName)) {
            view::StageWindow* window = euro2000_->open(windowName);
            looks2000_[windowName] = window ? withoutTexts(window) : QImage();
        }
        return looks2000_[windowName];
    }

private Q_SLOTS:
    void initTestCase() {
        QApplication::setCursorFlashTime(0);  // a steady caret
        euro2000_ = std::make_unique<ShapeProgram>("euro2000", false);
    }
    void cleanupTestCase() { euro2000_.reset(); }

    // A window of the same kind and number of matches as a 2000 one is that window, textless.
    void aWindowLikeOneOf2000IsItsTwin_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("twin");
        for (const char* id : {"euro2016", "wc2014"}) {
            QTest::addRow("%s group", id) << id << "frmG_F"
                                          << "frmG_A";
            QTest::addRow("%s quarter-finals", id) << id << "frmG_14"
                                                   << "frmG_14";
            QTest::addRow("%s semi-finals", id) << id << "frmG_12"
                                                << "frmG_12";
            QTest::addRow("%s final", id) << id << "frmG_1"
                                          << "frmG_1";
        }
        QTest::addRow("wc2014 eighth group") << "wc2014"
                                             << "frmG_H"
                                             << "frmG_A";
        QTest::addRow("wc2014 third place") << "wc2014"
                                            << "frmG_3"
                                            << "frmG_1";
    }
    void aWindowLikeOneOf2000IsItsTwin() {
        QFETCH(QString, id);
        QFETCH(QString, window);
        QFETCH(QString, twin);
        ShapeProgram app(id.toStdString(), false);
        view::StageWindow* shown = app.open(window.toLatin1().constData());
        QVERIFY(shown);
        const QImage look = withoutTexts(shown);
        const QImage expected = look2000(twin.toLatin1().constData());
        QVERIFY(!expected.isNull());
        QCOMPARE(look.size(), expected.size());
        QVERIFY(look == expected);
    }

    // The 2000 knockout windows keep every place they had, whatever lays them out.
    void the2000RoundsKeepTheirPlaces() {
        struct Round {
            const char* window;
            std::vector<int> rowY, dateY;  // twips, by match
            int scoreX, penaltyX, dateX, timeX, cityX, cityDrop;
        };
        const Round rounds[] = {
            {"frmG_14",
             {720, 2160, 3600, 5040},
             {720, 2160, 3600, 5040},
             7006,
             7680,
             360,
             1560,
             1800,
             480},
            {"frmG_12", {1680, 4200}, {840, 3240}, 7125, 7800, 360, 1560, 1800, 480},
            {"frmG_1", {3720}, {1920}, 5685, 6360, 2400, 5400, 3600, 840},
        };
        const auto twips = [](int x, int y, int w, int h) {
            return QRect(view::px(x), view::px(y), view::px(w), view::px(h));
        };
        for (const Round& r : rounds) {
            view::StageWindow* window = euro2000_->open(r.window);
            QVERIFY(window);
            QCOMPARE(window->size(), QSize(view::px(8685), view::px(7050)));
            for (std::size_t m = 0; m < r.rowY.size(); ++m) {
                const int match = static_cast<int>(m);
                QCOMPARE(geometryOf(window, boxName(match, 0)),
                         twips(r.scoreX, r.rowY[m], 495, 480));
                QCOMPARE(geometryOf(window, boxName(match, 3)),
                         twips(r.penaltyX, r.rowY[m] + 480 + 45, 375, 390));
                QCOMPARE(geometryOf(window, test::named("Label7", match)),
                         twips(r.dateX, r.dateY[m], 1200, 480));
                QCOMPARE(geometryOf(window, test::named("Label8", match)),
                         twips(r.timeX, r.dateY[m], 1200, 480));
                QCOMPARE(geometryOf(window, test::named("Label9", match)),
                         twips(r.cityX, r.dateY[m] + r.cityDrop, 1800, 480));
            }
            QCOMPARE(geometryOf(window, QStringLiteral("butSave")), twips(7320, 6600, 1215, 375));
        }
    }

    // The round of 16 is two quarter-finals' windows side by side: each of its eight matches is
    // drawn as a quarter-final, the first (with the focus) as the first, four to a column at
    // their pitch, and its buttons stand at its foot as theirs do, Exit in the middle and Save
    // at the right.
    void theRoundOf16IsTwoQuarterFinalWindowsSideBySide_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("euro2016") << "euro2016";
        QTest::newRow("wc2014") << "wc2014";
    }
    void theRoundOf16IsTwoQuarterFinalWindowsSideBySide() {
        QFETCH(QString, id);
        ShapeProgram app(id.toStdString(), false);
        view::StageWindow* round = app.open("frmG_18");
        QVERIFY(round);
        const QImage look = withoutTexts(round);
        const QImage quarter = look2000("frmG_14");
        view::StageWindow* quarterWindow = euro2000_->program.ui().stageWindow(e2000::Quarter);
        const int column = quarterWindow->width();
        const qreal ratio = look.devicePixelRatio();
        const auto half = [&](const QImage& image, int c) {
            return image.copy(qRound(c * column * ratio), 0, qRound(column * ratio),
                              image.height());
        };
        QCOMPARE(round->width(), 2 * column);
        QCOMPARE(round->height(), quarterWindow->height());
        for (int c = 0; c < 2; ++c) {
            QCOMPARE(half(band(look, 0, geometryOf(round, boxName(0, 0)).top() - 1), c),
                     band(quarter, 0, geometryOf(quarterWindow, boxName(0, 0)).top() - 1));
        }
        for (int m = 0; m < 8; ++m) {
            const QImage expected = matchBand(quarter, quarterWindow, m == 0 ? 0 : 1);
            QVERIFY2(half(matchBand(look, round, m), m / 4) == expected,
                     qPrintable(QString::number(m)));
            for (int box = 0; box < 4; ++box) {
                const QRect own = geometryOf(round, boxName(m, box));
                const QRect twin = geometryOf(quarterWindow, boxName(m % 4, box));
                QCOMPARE(own.size(), twin.size());
                QCOMPARE(own.topLeft(), twin.topLeft() + QPoint(column * (m / 4), 0));
            }
        }
        const QImage buttons = buttonBand(look, round);
        QCOMPARE(buttons.height(), buttonBand(quarter, quarterWindow).height());
        const int wider = round->width() - column;
        for (const auto& [name, shift] : {std::pair{"butLoad", 0}, std::pair{"butExit", wider / 2},
                                          std::pair{"butSave", wider}}) {
            QCOMPARE(geometryOf(round, QLatin1String(name)),
                     geometryOf(quarterWindow, QLatin1String(name)).translated(shift, 0));
        }
        // At scale 1 it stands on a 1280 x 1024 screen, above the main window's tab strip.
        QVERIFY(round->width() <= 1280 && round->height() == quarterWindow->height());
    }

    // With the real results in, every window of a championship keeps its widgets inside it and
    // every text inside its label; a date, time or city left of a round's table ends before its
    // rule.
    void nothingIsCutOff_data() {
        QTest::addColumn<QString>("id");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString id = view::qs(shipped.fileName).chopped(5);  // ".json"
            QTest::newRow(qPrintable(id)) << id;
        }
    }
    void nothingIsCutOff() {
        QFETCH(QString, id);
        ShapeProgram app(id.toStdString(), true);
        for (const StageFacts& facts : app.tournament.stages()) {
            view::StageWindow* window = app.open(facts.windowName.c_str());
            QVERIFY(window);
            for (const QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->parentWidget() != window) continue;
                const QString where = view::qs(facts.windowName) + ' ' + w->objectName();
                QVERIFY2(window->rect().contains(w->geometry()), qPrintable(where));
                const auto* label = qobject_cast<const QLabel*>(w);
                if (!label || label->text().isEmpty()) continue;
                const QFontMetrics metrics(label->font());
                const QRect room =
                    label->contentsRect().adjusted(std::max(label->indent(), 0), 0, 0, 0);
                const QRect text = metrics.boundingRect(
                    room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                QVERIFY2(text.width() <= room.width() && text.height() <= room.height(),
                         qPrintable(where + ": " + label->text() +
                                    QStringLiteral(" %1x%2 in %3x%4")
                                        .arg(text.width())
                                        .arg(text.height())
                                        .arg(room.width())
                                        .arg(room.height())));
            }
            if (app.tournament.isGroup(facts.id)) continue;
            const QRect seed = geometryOf(window, QStringLiteral("Label1_0"));
            for (int m = 0; m < app.tournament.round(facts.id).matchCount; ++m) {
                for (const char* array : {"Label7", "Label8", "Label9"}) {
                    const auto* label = window->findChild<QLabel*>(test::named(array, m));
                    QVERIFY(label);
                    if (label->x() >= seed.x()) continue;
                    const int end =
                        label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
                    QVERIFY2(end < seed.x() - 120 / 15,
                             qPrintable(view::qs(facts.windowName) + ' ' + label->text()));
                }
            }
        }
    }
};

QTEST_MAIN(ShapeLooksTest)
#include "shape_looks_test.moc"
