// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/euro2000_names.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/poster/poster_export.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"
#include "tests/widgets/alpine_cup.h"
#include "tests/widgets/message_catcher.h"
#include "tests/widgets/pdf_text.h"
#include "tests/widgets/window_fields.h"

using namespace vexo;
using test::labelText;
using test::named;
namespace layout = view::poster;
using test::pdfText;

namespace {

// The groups' results, box by box: Austria, Ukraine, Slovenia and Italy win their groups, Croatia,
// Ireland, Bulgaria and France come second.
const std::array<const char*, 12> kWinnerTakesAll = {"1", "0", "0", "0", "2", "0",
                                                     "0", "3", "0", "1", "0", "1"};
const std::array<const char*, 12> kLastSlotTakesAll = {"0", "0", "0", "1", "0", "2",
                                                       "2", "0", "1", "0", "3", "0"};

QString pdfTitle(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return QString();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
    }
    return QString();
}

// The poster painted at a `divisor`-th of the page's twips.
QImage posterPage(const Championship& core, int divisor) {
    const layout::PosterLayout poster = layout::posterLayout(core.tournament());
    QImage page(poster.width / divisor, poster.height / divisor, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        view::paintPoster(painter, QRectF(page.rect()), core);
    }
    return page;
}

// The emblem's place on the poster, painted at a tenth of the page's twips, less a rim for the
// smoothing of its edges.
QImage posterEmblemArea(const Championship& core) {
    const layout::PosterLayout poster = layout::posterLayout(core.tournament());
    const QImage page = posterPage(core, 10);
    const layout::Area& a = poster.emblem;
    return page.copy(QRect(a.x / 10, a.y / 10, a.width / 10, a.height / 10).adjusted(2, 2, -2, -2));
}

// The bounds of the pure red of Switzerland's flag in its diagonal cell of group B's cross table
// on the poster, painted at a fifth of the page's twips.
QRect posterSwissRed(const Championship& core) {
    const layout::PosterLayout poster = layout::posterLayout(core.tournament());
    const QImage page = posterPage(core, 5);
    const layout::GroupPanel& b = poster.groups[1];
    const int x = b.x + b.tableColumns[0] + b.tableColumns[1];
    const int y = b.y + layout::kTableTop + layout::kTableRow;
    const QRect cell(x / 5, y / 5, layout::kTableColumns[2] / 5, layout::kTableRow / 5);
    QRect red;
    for (int py = cell.top(); py <= cell.bottom(); ++py)
        for (int px = cell.left(); px <= cell.right(); ++px)
            if (page.pixel(px, py) == qRgb(255, 0, 0)) red |= QRect(px, py, 1, 1);
    return red;
}

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

// The part of a flag's frame its picture covers: where the frame differs from itself empty.
QRect paintedPart(view::SvgPicture* flag) {
    const QImage drawn = flag->grab().toImage();
    const QString source = flag->source();
    flag->setSource(QString());
    const QImage empty = flag->grab().toImage();
    flag->setSource(source);
    QRect part;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != empty.pixel(x, y)) part |= QRect(x, y, 1, 1);
    return part;
}

}  // namespace

// Every window and the poster show the championship the description gives, not 2000's.
class AlpineCupTest : public QObject {
    Q_OBJECT

private:
    std::optional<Tournament> cup_;
    std::unique_ptr<test::ShownChampionship> app_;

    // Clicks the stage's tab; the stage's window once it is the active one.
    view::StageWindow* openStage(StageId stage) {
        QTest::mouseClick(app_->main->tab(stage), Qt::LeftButton);
        view::StageWindow* window = app_->ui.stageWindow(stage);
        if (!window) return nullptr;
        for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
        return QApplication::activeWindow() == window ? window : nullptr;
    }
    // Types the texts into the boxes of one match, a blank where a box stays empty.
    static void typeInto(QWidget* window, const char* array, const QStringList& texts) {
        for (int k = 0; k < texts.size(); ++k) {
            QLineEdit* edit = test::box(window, named(array, k));
            QVERIFY2(edit && edit->isEnabled(), array);
            if (!texts[k].isEmpty()) QTest::keyClicks(edit, texts[k]);
        }
    }
    // A flag fills its frame within the border, or stands in it centred at its own shape.
    static void compareShape(view::SvgPicture* flag, bool keepsItsShape) {
        const QRect inside = flag->rect().adjusted(1, 1, -1, -1);
        const QRect part = paintedPart(flag);
        if (!keepsItsShape) {
            QCOMPARE(part, inside);
            return;
        }
        QCOMPARE(part.top(), inside.top());
        QCOMPARE(part.bottom(), inside.bottom());
        QVERIFY2(qAbs(part.width() - part.height()) <= 1, qPrintable(flag->source()));
        QVERIFY2(qAbs(part.center().x() - inside.center().x()) <= 1, qPrintable(flag->source()));
    }
    void playGroups() {
        for (StageId group : {e2000::GroupA, e2000::GroupC, e2000::GroupD}) {
            for (int i = 0; i < 12; ++i) app_->core.setBox(group, i, kWinnerTakesAll[i]);
        }
        for (int i = 0; i < 12; ++i) app_->core.setBox(e2000::GroupB, i, kLastSlotTakesAll[i]);
    }

private Q_SLOTS:
    void initTestCase() { cup_.emplace(test::built(test::alpineCupDescription())); }
    void init() {
        app_ = std::make_unique<test::ShownChampionship>(*cup_);
        QVERIFY(QTest::qWaitForWindowActive(app_->main.get()));
    }
    void cleanup() { app_.reset(); }

    void mainWindowNamesTheChampionship() {
        QCOMPARE(app_->main->windowTitle(), QStringLiteral("VEXO 2000 · КУБОК АЛЬП"));
        const char* tabs[] = {"ГР. A", "ГР. B", "ГР. C", "ГР. D", "1/4", "1/2", "ФИНАЛ"};
        for (std::size_t i = 0; i < std::size(tabs); ++i) {
            auto* tab = app_->main->findChild<view::StageTab*>(QStringLiteral("Image%1").arg(i + 1),
                                                               Qt::FindDirectChildrenOnly);
            QVERIFY(tab);
            QCOMPARE(tab->text(), QString::fromUtf8(tabs[i]));
        }
        auto* banner = app_->main->findChild<QWidget*>(QStringLiteral("Image8"));
        QVERIFY(banner);
        QCOMPARE(banner->accessibleName(),
                 QStringLiteral("Кубок Альп 2026. Австрия, Швейцария и Словения"));
        // The logo is the program's own and says its name.
        auto* logo = app_->main->findChild<QWidget*>(QStringLiteral("Image10"));
        QVERIFY(logo);
        QCOMPARE(logo->accessibleName(), QStringLiteral("VEXO 2000"));
    }

    void groupWindowShowsItsTeamsFlagsAndFixtures() {
        QWidget* window = openStage(e2000::GroupB);
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("frmG_B"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Альпы · группа B · КУБОК АЛЬП"));
        QCOMPARE(labelText(window, QStringLiteral("LabelTitle")), QStringLiteral("Группа B"));
        const std::pair<const char*, const char*> teams[] = {
            {"Швейцария", "ch"}, {"Латвия", "lv"}, {"Ирландия", "ie"}, {"Украина", "ua"}};
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            QCOMPARE(labelText(window, named("nameA", slot)), QString::fromUtf8(teams[slot].first));
            QCOMPARE(test::pictureSource(window, named("imgA", slot)),
                     test::flagOf(teams[slot].second));
        }
        // Moscow is three hours ahead of UTC since 2014: a kick-off at 18:00+02:00 is 19:00.
        const struct {
            const char *date, *time, *city, *match;
        } fixtures[] = {
            {"12 Июня", "19:00", "Базель", "Швейцария–Латвия"},
            {"12 Июня", "21:45", "Берн", "Ирландия–Украина"},
            {"16 Июня", "19:00", "Цюрих", "Латвия–Ирландия"},
            {"16 Июня", "21:45", "Базель", "Украина–Швейцария"},
            {"20 Июня", "21:45", "Берн", "Ирландия–Швейцария"},
            {"20 Июня", "21:45", "Цюрих", "Украина–Латвия"},
        };
        for (int row = 0; row < kGroupRows; ++row) {
            QCOMPARE(labelText(window, named("Label7", row)),
                     QString::fromUtf8(fixtures[row].date));
            QCOMPARE(labelText(window, named("Label8", row)),
                     QString::fromUtf8(fixtures[row].time));
            QCOMPARE(labelText(window, named("Label9", row)),
                     QString::fromUtf8(fixtures[row].city));
            QCOMPARE(labelText(window, named("Label10", row)),
                     QString::fromUtf8(fixtures[row].match));
        }
        QCOMPARE(test::box(window, named("Text1", 3))->accessibleName(),
                 QStringLiteral("Украина–Швейцария, Швейцария"));
        for (int i = 0; i < 12; ++i) {
            QTest::keyClicks(test::box(window, named(i % 2 == 0 ? "Text0" : "Text1", i / 2)),
                             QString::fromUtf8(kLastSlotTakesAll[i]));
        }
        const char* places[] = {"3×", "4×", "2√", "1√"};
        for (int slot = 0; slot < kGroupTeams; ++slot)
            QCOMPARE(labelText(window, named("LebM", slot)), QString::fromUtf8(places[slot]));
    }

    // Flags are stretched to their frames as they always were, from 13:15 to 1:2; only one that
    // would come out plainly misshapen, Switzerland's square, keeps its shape, centred.
    void aSquareFlagKeepsItsShape() {
        QWidget* window = openStage(e2000::GroupB);
        QVERIFY(window);
        const struct {
            const char* flag;
            bool keepsItsShape;
        } flags[] = {{"ch", true}, {"lv", false}, {"ie", false}, {"ua", false}};
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            auto* flag = window->findChild<view::SvgPicture*>(named("imgA", slot));
            QVERIFY(flag);
            QCOMPARE(flag->source(), test::flagOf(flags[slot].flag));
            compareShape(flag, flags[slot].keepsItsShape);
        }
        // Switzerland wins its group: the quarter-finals draw its flag as the group did.
        for (int i = 0; i < 12; ++i) app_->core.setBox(e2000::GroupB, i, kWinnerTakesAll[i]);
        QWidget* quarter = openStage(e2000::Quarter);
        QVERIFY(quarter);
        auto* swiss = quarter->findChild<view::SvgPicture*>(named("imgA", 2));
        QVERIFY(swiss);
        QCOMPARE(swiss->source(), test::flagOf("ch"));
        compareShape(swiss, true);
        auto* latvian = quarter->findChild<view::SvgPicture*>(named("imgA", 1));
        QVERIFY(latvian);
        QCOMPARE(latvian->source(), test::flagOf("lv"));
        compareShape(latvian, false);
        // and so does the poster.
        const QRect red = posterSwissRed(app_->core);
        QVERIFY(!red.isEmpty());
        QVERIFY2(qAbs(red.width() - red.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
    }

    // The final's window and the poster show the emblem the description names, none where it
    // names none, and the champion's title it gives.
    void finalAndPosterShowTheDescribedEmblemAndTitle() {
        app_.reset();
        const struct {
            const char *emblem, *title;
        } cases[] = {{"", "ЧЕМПИОН ЕВРОПЫ"}, {"euro2008", "ЧЕМПИОН МИРА"}, {"euro2000", "КУБОК"}};
        std::vector<QImage> emblems;
        for (const auto& c : cases) {
            Description description = test::alpineCupDescription();
            description.emblem = c.emblem;
            description.championTitle = c.title;
            const Tournament tournament = test::built(description);
            test::ShownChampionship shown(tournament);
            QVERIFY(QTest::qWaitForWindowActive(shown.main.get()));
            QTest::mouseClick(shown.main->tab(e2000::Final), Qt::LeftButton);
            QWidget* final = shown.ui.stageWindow(e2000::Final);
            QVERIFY(final);
            auto* emblem = final->findChild<view::SvgPicture*>(QStringLiteral("Image1"));
            if (*c.emblem == '\0') {
                QVERIFY2(!emblem, c.emblem);
            } else {
                QVERIFY2(emblem && emblem->isVisible(), c.emblem);
                QCOMPARE(emblem->source(), QStringLiteral(":/emblems/%1.svg").arg(c.emblem));
                QCOMPARE(emblem->accessibleName(), QStringLiteral("Эмблема чемпионата"));
            }

            QTemporaryDir out;
            const QString pdf = out.filePath(QStringLiteral("cup.pdf"));
            QVERIFY(!view::exportPoster(shown.core, pdf));
            const layout::Area champion = layout::posterLayout(shown.core.tournament()).champion;
            QCOMPARE(pdfText(pdf, &champion).simplified(), QString::fromUtf8(c.title));
            emblems.push_back(posterEmblemArea(shown.core));
            QCOMPARE(allWhite(emblems.back()), *c.emblem == '\0');
        }
        QVERIFY(emblems[1] != emblems[2]);
    }

    // A name longer than 2000's longest is drawn smaller, whole, before the next column.
    void aLongCityFitsItsColumn() {
        QWidget* window = openStage(e2000::GroupA);
        QVERIFY(window);
        auto* city = window->findChild<QLabel*>(named("Label9", 2));
        QVERIFY(city);
        QCOMPARE(city->text(), QStringLiteral("Санкт-Пёльтен"));
        QVERIFY(city->font().pointSizeF() < window->font().pointSizeF());
        QVERIFY(QFontMetrics(city->font()).horizontalAdvance(city->text()) < city->width());
    }

    // The quarter-finals seed from the groups, and each round's winners go where this bracket
    // sends them: the first semi-final takes the winners of QF2 and QF4.
    void knockoutWindowsSeedAsTheBracketSays() {
        playGroups();
        test::MessageCatcher catcher;
        const struct {
            StageId stage;
            const char* title;
            QStringList seeds, teams, flags;
            QList<QStringList> scores;
        } rounds[] = {
            {e2000::Quarter,
             "Четвертьфиналы",
             {"A1", "B2", "B1", "A2", "C1", "D2", "D1", "C2"},
             {"Австрия", "Ирландия", "Украина", "Хорватия", "Словения", "Франция", "Италия",
              "Болгария"},
             {"at", "ie", "ua", "hr", "si", "fr", "it", "bg"},
             {{"2", "1"}, {"0", "1"}, {"1", "1", "4", "3"}, {"3", "0"}}},
            {e2000::Semi,
             "Полуфиналы",
             {"П2", "П4", "П3", "П1"},
             {"Хорватия", "Италия", "Словения", "Австрия"},
             {"hr", "it", "si", "at"},
             {{"1", "2"}, {"0", "0", "2", "4"}}},
            {e2000::Final, "Финал", {"ПФ1", "ПФ2"}, {"Италия", "Австрия"}, {"it", "at"}, {}},
        };
        for (const auto& round : rounds) {
            QWidget* window = openStage(round.stage);
            QVERIFY2(window, round.title);
            QCOMPARE(labelText(window, QStringLiteral("Label1_1")), QString::fromUtf8(round.title));
            for (int slot = 0; slot < round.seeds.size(); ++slot) {
                QCOMPARE(labelText(window, named("Label1", slot == 0 ? 0 : slot + 1)),
                         round.seeds[slot]);
                QCOMPARE(labelText(window, named("nameA14", slot)), round.teams[slot]);
                QCOMPARE(test::pictureSource(window, named("imgA", slot)),
                         test::flagOf(qPrintable(round.flags[slot])));
            }
            for (int m = 0; m < round.scores.size(); ++m) {
                const QByteArray array = "txt" + QByteArray::number(m + 1);
                typeInto(window, array.constData(), round.scores[m]);
            }
        }
        QVERIFY(catcher.seen.isEmpty());
    }

    // The poster: the description's banner and names, every quarter-final at the place this
    // bracket gives it, and the PDF titled with the championship's name.
    void posterShowsTheChampionship() {
        playGroups();
        const std::pair<StageId, std::array<const char*, 4>> knockouts[] = {
            {e2000::Quarter, {"2", "1", "", ""}},   {e2000::Quarter, {"0", "1", "", ""}},
            {e2000::Quarter, {"1", "1", "4", "3"}}, {e2000::Quarter, {"3", "0", "", ""}},
            {e2000::Semi, {"1", "2", "", ""}},      {e2000::Semi, {"0", "0", "2", "4"}},
            {e2000::Final, {"1", "0", "", ""}},
        };
        int match = 0;
        StageId last = e2000::Quarter;
        for (const auto& [stage, boxes] : knockouts) {
            if (stage != last) match = 0;
            last = stage;
            for (int b = 0; b < 4; ++b) {
                if (*boxes[b]) app_->core.setBox(stage, 4 * match + b, boxes[b]);
            }
            ++match;
        }
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("cup.pdf"));
        const std::optional<QString> failure = view::exportPoster(app_->core, pdf);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Кубок Альп 2026"));

        const QString page = pdfText(pdf);
        for (const char* text :
             {"КУБОК АЛЬП", "ПРОВЕРОЧНЫЙ ТУРНИР СБОРНЫХ", "Австрия", "Швейцария", "Словения",
              "Латвия", "Греция", "Шотландия", "Четвертьфиналы", "Полуфиналы", "Финал"})
            QVERIFY2(page.contains(QString::fromUtf8(text)), text);
        for (const char* text : {"2000", "Нидерланды", "Голландия", "Амстердам", "1/4 Финала"})
            QVERIFY2(!page.contains(QString::fromUtf8(text)), text);

        // The places left to right and top to bottom, as the 2000 poster has them.
        const QString expected[] = {
            QStringLiteral("П2 25 Июня, 21:45 · Базель B1 Украина 0 A2 Хорватия 1"),
            QStringLiteral("П4 26 Июня, 21:45 · Женева D1 Италия 3 C2 Болгария 0"),
            QStringLiteral("29 Июня, 21:45 · Цюрих П2 Хорватия 1 П4 Италия 2"),
            QStringLiteral("3 Июля, 22:00 · Вена ПФ1 Италия 1 ПФ2 Австрия 0"),
            QStringLiteral("30 Июня, 21:45 · Грац П3 Словения 0 2 П1 Австрия 0 4"),
            QStringLiteral("П3 26 Июня, 19:00 · Любляна C1 Словения 1 4 D2 Франция 1 3"),
            QStringLiteral("П1 25 Июня, 19:00 · Вена A1 Австрия 2 B2 Ирландия 1"),
        };
        const layout::PosterLayout poster = layout::posterLayout(app_->core.tournament());
        for (std::size_t k = 0; k < poster.matches.size(); ++k) {
            const layout::MatchPlace& place = poster.matches[k];
            const layout::Area area{place.x, place.y, layout::kMatchWidth, layout::kMatchHeight};
            QCOMPARE(pdfText(pdf, &area).simplified(), expected[k]);
        }
        QCOMPARE(pdfText(pdf, &poster.champion).simplified(),
                 QStringLiteral("ЧЕМПИОН ЕВРОПЫ Италия"));
    }
};

QTEST_MAIN(AlpineCupTest)
#include "alpine_cup_test.moc"
