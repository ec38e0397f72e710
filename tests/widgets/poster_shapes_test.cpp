// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImageReader>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/championship.h"
#include "core/app/poster_facts.h"
#include "gui/common/view_support.h"
#include "gui/poster/poster_actions.h"
#include "gui/poster/poster_export.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"
#include "gui/poster/poster_text.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/widgets/pdf_text.h"
#include "tests/widgets/scripted_dialogs.h"

using namespace vexo;
namespace layout = view::poster;
using test::pdfText;

namespace {

struct Drawn {
    QString what;
    layout::Area area;
};

// Everything the layout puts on the page, by name.
std::vector<Drawn> drawnAreas(const Tournament& t, const layout::PosterLayout& poster) {
    std::vector<Drawn> drawn{{QStringLiteral("banner"), poster.banner},
                             {QStringLiteral("emblem"), poster.emblem},
                             {QStringLiteral("champion"), poster.champion},
                             {QStringLiteral("footnote"), poster.footnote}};
    for (const layout::GroupPanel& g : poster.groups) {
        drawn.push_back({QString::fromStdString(t.stage(g.group).title),
                         {g.x, g.y, g.width, layout::kGroupHeight}});
    }
    for (const layout::StageHead& h : poster.heads) {
        drawn.push_back({QStringLiteral("title ") + QString::fromStdString(t.stage(h.stage).title),
                         {h.x, h.y, layout::kMatchWidth, layout::kStageHeadHeight}});
    }
    for (const layout::MatchPlace& m : poster.matches) {
        drawn.push_back(
            {QString::fromStdString(t.stage(m.stage).title) + ' ' + QString::number(m.match + 1),
             {m.x, m.y, layout::kMatchWidth, layout::kMatchHeight}});
    }
    return drawn;
}

bool overlap(const layout::Area& a, const layout::Area& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The match for third place, the one match of the round that plays for places.
std::optional<layout::MatchPlace> thirdPlaceMatch(const Tournament& t,
                                                  const layout::PosterLayout& poster) {
    for (const layout::MatchPlace& m : poster.matches) {
        if (m.stage != t.finalStage() && t.round(m.stage).forPlaces) return m;
    }
    return std::nullopt;
}

// pdfinfo's page size, in points, as "1684 x 1191".
QString pageSizeOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(20000)) return {};
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith(QLatin1String("Page size:"))) continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        return QString::number(qRound(words[2].toDouble())) + QStringLiteral(" x ") +
               QString::number(qRound(words[4].toDouble()));
    }
    return {};
}

// Takes the page the print dialog is offered, and prints nothing.
class PageTakingDialogs : public test::ScriptedDialogs {
public:
    bool print(QWidget*, const QString&, const QString&, QPrinter& printer) override {
        page = printer.pageLayout();
        return false;
    }
    QPageLayout page;
};

// Everything inside the field the poster is drawn in, within its margins, and nothing over
// anything else.
void expectEverythingInsideAndApart(const Tournament& t, const layout::PosterLayout& poster) {
    const std::vector<Drawn> drawn = drawnAreas(t, poster);
    for (const Drawn& d : drawn) {
        const layout::Area& a = d.area;
        QVERIFY2(a.x >= layout::kMargin && a.y >= layout::kMargin &&
                     a.x + a.width <= poster.width - layout::kMargin &&
                     a.y + a.height <= poster.height - layout::kMargin,
                 qPrintable(d.what));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            QVERIFY2(!overlap(drawn[i].area, drawn[j].area),
                     qPrintable(drawn[i].what + QStringLiteral(" and ") + drawn[j].what));
        }
    }
}

// The 2014 World Cup with four more groups, copies of its last four under new names: twelve
// groups stand in three rows, too high for A2 with the round of 16 under them.
Tournament twelveGroups() {
    const ShippedDescription& shipped = test::shippedDescription("wc2014");
    Description d =
        std::get<Description>(parseDescription(shipped.text, shipped.fileName, isShippedFlag));
    for (std::size_t g = 4; g < 8; ++g) {
        GroupEntry group = d.groups[g];
        group.letter = std::string(1, char('I' + g - 4));
        group.texts.title = "Группа " + group.letter;
        group.texts.resultsFile = "VexoRez" + group.letter + ".txt";
        for (int& team : group.teams) {
            TeamEntry copy = d.teams[static_cast<std::size_t>(team)];
            copy.name += " II";
            copy.group = group.letter;
            team = static_cast<int>(d.teams.size());
            d.fixedOrder.push_back(team);
            d.teams.push_back(copy);
        }
        d.groups.push_back(group);
    }
    auto built = Tournament::build(d, "twelve.json");
    if (auto* error = std::get_if<DescriptionError>(&built)) qFatal("%s", error->line.c_str());
    return std::get<Tournament>(std::move(built));
}

// A sheet in twips that keeps only the texts drawn on it, each with the size it is printed at.
class PrintedTexts : public QPaintDevice, QPaintEngine {
public:
    explicit PrintedTexts(layout::Paper paper)
        : QPaintEngine(AllFeatures), size_(layout::paperWidth(paper), layout::paperHeight(paper)) {}

    struct Text {
        QString text;
        double points;
    };
    std::vector<Text> texts;
    QSize size() const { return size_; }

    QPaintEngine* paintEngine() const override { return const_cast<PrintedTexts*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        // A twip of the sheet is a twentieth of a point.
        const double scale = painter()->deviceTransform().m22();
        texts.push_back({item.text(), item.font().pixelSize() * scale / 20});
    }
    Type type() const override { return User; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return qRound(size_.width() * 25.4 / 1440);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / 1440);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 1440;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
};

// Every text of the poster as its sheet prints it, the championship loaded from its folder.
std::vector<PrintedTexts::Text> printedTexts(const Tournament& t, const std::string& folder) {
    test::RecordingUi ui;
    Championship core(ui, folder, systemRegistry(), systemStarter(), systemFileSystem(), t);
    core.clickLoadAll();
    for (const StageId stage : t.stageIds()) core.clickTab(stage);
    PrintedTexts sheet(layout::posterLayout(t).paper);
    QPainter painter(&sheet);
    view::paintPoster(painter, QRectF(QPointF(), sheet.size()), core);
    painter.end();
    return sheet.texts;
}

}  // namespace

// The poster of every shape: the sheet its shape takes, everything on it in a place of its own,
// and the real results of a championship of 24 and one of 32 teams on it.
class PosterShapesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyShapeFitsItsSheetWithNothingOverlapping_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("paper");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString id = QString::fromUtf8(shipped.fileName).chopped(5);
            // Sixteen teams end in quarter-finals: A3; a round of 16 takes A2, one of 32 A1.
            const int groups = test::shippedTournament(id.toStdString()).groupCount();
            const layout::Paper paper = groups == 4    ? layout::Paper::A3
                                        : groups == 12 ? layout::Paper::A1
                                                       : layout::Paper::A2;
            QTest::newRow(qPrintable(id)) << id << int(paper);
        }
    }
    void everyShapeFitsItsSheetWithNothingOverlapping() {
        QFETCH(QString, id);
        QFETCH(int, paper);
        const Tournament t = test::shippedTournament(id.toStdString());
        const layout::PosterLayout poster = layout::posterLayout(t);
        QCOMPARE(int(poster.paper), paper);
        QCOMPARE(poster.width, layout::paperWidth(poster.paper));
        QCOMPARE(poster.height, layout::paperHeight(poster.paper));
        QCOMPARE(int(poster.groups.size()), t.groupCount());

        expectEverythingInsideAndApart(t, poster);
    }

    // A shape too large for A2 at the sizes of the others: drawn larger, scaled down to A2.
    void aShapeTooLargeForA2IsDrawnSmallerOnIt() {
        const Tournament t = twelveGroups();
        const layout::PosterLayout poster = layout::posterLayout(t);
        QCOMPARE(poster.paper, layout::Paper::A2);
        QVERIFY(poster.width > layout::kA2Width);
        QCOMPARE(qRound(double(poster.width) / poster.height * 1000),
                 qRound(double(layout::kA2Width) / layout::kA2Height * 1000));
        expectEverythingInsideAndApart(t, poster);
        // Its longest names ("Босния и Герцеговина II") whole, and no text below 6 points.
        for (const PrintedTexts::Text& text : printedTexts(t, "/nonexistent/")) {
            QVERIFY2(!text.text.contains(QChar(0x2026)), qPrintable(text.text));
            QVERIFY2(text.points >= 6 - 1e-9,
                     qPrintable(text.text + QStringLiteral(": %1 pt").arg(text.points)));
        }
    }

    // With its real results in, every text of the poster stands whole on its sheet and none is
    // printed smaller than 6 points: a fan reads it from a step away.
    void everyTextIsPrintedWholeAndReadable_data() {
        QTest::addColumn<QString>("id");
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            const QString id = QString::fromUtf8(shipped.fileName).chopped(5);
            QTest::newRow(qPrintable(id)) << id;
        }
    }
    void everyTextIsPrintedWholeAndReadable() {
        QFETCH(QString, id);
        const Tournament t = test::shippedTournament(id.toStdString());
        const std::vector<PrintedTexts::Text> texts =
            printedTexts(t, VEXO_EXAMPLES_ROOT + id.toStdString() + '/');
        QVERIFY(texts.size() > 100);
        for (const PrintedTexts::Text& text : texts) {
            QVERIFY2(!text.text.contains(QChar(0x2026)), qPrintable(text.text));
            QVERIFY2(text.points >= 6 - 1e-9,
                     qPrintable(text.text + QStringLiteral(": %1 pt").arg(text.points)));
        }
    }

    // A name set smaller to fit its place stands whole at every width it can fit in, down to
    // seven tenths of its own.
    void aNameSetSmallerToFitStandsWhole() {
        const QString name = QStringLiteral("Северная Македония");
        QFont font = view::makeFont(view::Face::Serif, 9.5, true);
        font.setPixelSize(190);  // twips, as the poster sets it
        const double natural = QFontMetricsF(font).horizontalAdvance(name);
        for (int hundredths = 71; hundredths < 100; ++hundredths) {
            PrintedTexts sheet(layout::Paper::A3);
            QPainter painter(&sheet);
            const QRectF place(0, 0, natural * hundredths / 100, 330);
            view::drawFittedText(painter, place, name, font, Qt::AlignLeft | Qt::AlignVCenter);
            painter.end();
            QCOMPARE(sheet.texts.size(), std::size_t{1});
            QVERIFY2(sheet.texts[0].text == name,
                     qPrintable(QStringLiteral("%1/100: ").arg(hundredths) + sheet.texts[0].text));
        }
    }

    void realResultsOnThePoster_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("champion");
        QTest::addColumn<QStringList>("thirdPlace");
        QTest::newRow("euro2016") << QStringLiteral("euro2016")
                                  << QStringLiteral("ЧЕМПИОН ЕВРОПЫ Португалия") << QStringList();
        QTest::newRow("wc2014") << QStringLiteral("wc2014")
                                << QStringLiteral("ЧЕМПИОН МИРА Германия")
                                << QStringList{QStringLiteral("Бразилия"),
                                               QStringLiteral("Голландия")};
    }
    void realResultsOnThePoster() {
        QFETCH(QString, id);
        QFETCH(QString, champion);
        QFETCH(QStringList, thirdPlace);
        const Tournament t = test::shippedTournament(id.toStdString());
        test::RecordingUi ui;
        Championship core(ui, VEXO_EXAMPLES_ROOT + id.toStdString() + '/', systemRegistry(),
                          systemStarter(), systemFileSystem(), t);
        core.clickLoadAll();
        QVERIFY(ui.messages().empty());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("poster.pdf"));
        const std::optional<QString> failure = view::exportPoster(core, pdf);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));

        const QString page = pdfText(pdf);
        for (int g = 0; g < t.groupCount(); ++g) {
            for (const Team& team : t.group(t.groupStage(g)).teams) {
                const QString name = QString::fromStdString(team.name);
                QVERIFY2(page.contains(name), qPrintable(name));
            }
        }
        QVERIFY(!page.contains(QChar(0x2026)));  // nothing cut short
        const layout::PosterLayout poster = layout::posterLayout(t);
        QCOMPARE(pdfText(pdf, &poster.champion).simplified(), champion);

        const std::optional<layout::MatchPlace> third = thirdPlaceMatch(t, poster);
        QCOMPARE(third.has_value(), !thirdPlace.isEmpty());
        if (third) {
            const layout::Area area{third->x, third->y, layout::kMatchWidth, layout::kMatchHeight};
            const QString match = pdfText(pdf, &area);
            for (const QString& team : thirdPlace)
                QVERIFY2(match.contains(team), qPrintable(match));
        }
    }

    // The sheet the shape takes is the sheet of every way out: PDF, PNG, SVG and the print
    // dialog's page.
    void everyOutputTakesTheSheetOfTheShape_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pdfPoints");
        QTest::addColumn<QSize>("pngDots");
        QTest::addColumn<int>("printPage");
        QTest::newRow("euro2000 on A3")
            << QStringLiteral("euro2000") << QStringLiteral("1191 x 842") << QSize(4961, 3508)
            << int(QPageSize::A3);
        QTest::newRow("wc2014 on A2") << QStringLiteral("wc2014") << QStringLiteral("1684 x 1191")
                                      << QSize(7016, 4961) << int(QPageSize::A2);
        QTest::newRow("wc2026 on A1") << QStringLiteral("wc2026") << QStringLiteral("2384 x 1684")
                                      << QSize(9933, 7016) << int(QPageSize::A1);
    }
    void everyOutputTakesTheSheetOfTheShape() {
        QFETCH(QString, id);
        QFETCH(QString, pdfPoints);
        QFETCH(QSize, pngDots);
        QFETCH(int, printPage);
        const Tournament t = test::shippedTournament(id.toStdString());
        QTemporaryDir folder;
        test::RecordingUi ui;
        Championship core(ui, folder.path().toStdString() + '/', systemRegistry(), systemStarter(),
                          systemFileSystem(), t);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("poster.pdf"));
        const QString png = out.filePath(QStringLiteral("poster.png"));
        const QString svg = out.filePath(QStringLiteral("poster.svg"));
        for (const QString& file : {pdf, png, svg}) QVERIFY(!view::exportPoster(core, file));
        QCOMPARE(pageSizeOf(pdf), pdfPoints);
        QCOMPARE(QImageReader(png).size(), pngDots);  // the header: A2 is beyond its read limit
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray head = svgFile.read(2000);
        const layout::Paper paper = layout::posterLayout(t).paper;
        const QString viewBox = QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                    .arg(layout::paperWidth(paper))
                                    .arg(layout::paperHeight(paper));
        QVERIFY2(head.contains(viewBox.toUtf8()), head.constData());
        QCOMPARE(paper == layout::Paper::A3, printPage == QPageSize::A3);

        PageTakingDialogs dialogs;
        view::printPosterWithDialog(core, dialogs, nullptr);
        QCOMPARE(int(dialogs.page.pageSize().id()), printPage);
        QCOMPARE(dialogs.page.orientation(), QPageLayout::Landscape);
    }
};

QTEST_MAIN(PosterShapesTest)
#include "poster_shapes_test.moc"
