// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "gui/app/main_window.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/poster/poster_actions.h"
#include "gui/poster/poster_export.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/test_file_system.h"
#include "tests/widgets/pdf_text.h"
#include "tests/widgets/running_program.h"
#include "tests/widgets/scripted_dialogs.h"

using namespace vexo;
namespace layout = view::poster;
using test::pdfText;

namespace {

const layout::PosterLayout& poster2000() {
    static const layout::PosterLayout kLayout = layout::posterLayout(euro2000());
    return kLayout;
}

layout::Area groupTableArea(StageId group) {
    for (const layout::GroupPanel& panel : poster2000().groups) {
        if (panel.group == group)
            return {panel.x, panel.y + layout::kTableTop, panel.width, 5 * layout::kTableRow};
    }
    return {};
}

layout::Area matchArea(StageId stage, int match) {
    for (const layout::MatchPlace& place : poster2000().matches) {
        if (place.stage == stage && place.match == match)
            return {place.x, place.y, layout::kMatchWidth, layout::kMatchHeight};
    }
    return {};
}

// The words of each line, blanks of any width between them.
QList<QStringList> lines(const QString& text) {
    QList<QStringList> out;
    for (const QString& line : text.split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) out << words;
    }
    return out;
}

const QStringList kAllTeams = {
    QStringLiteral("Германия"), QStringLiteral("Румыния"),   QStringLiteral("Португалия"),
    QStringLiteral("Англия"),   QStringLiteral("Бельгия"),   QStringLiteral("Швеция"),
    QStringLiteral("Турция"),   QStringLiteral("Италия"),    QStringLiteral("Испания"),
    QStringLiteral("Норвегия"), QStringLiteral("Югославия"), QStringLiteral("Словения"),
    QStringLiteral("Франция"),  QStringLiteral("Дания"),     QStringLiteral("Голландия"),
    QStringLiteral("Чехия")};

}  // namespace

class PosterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir out_;
    test::RecordingUi ui_;

    std::unique_ptr<Championship> championship(const std::string& folder,
                                               FileSystem& files = systemFileSystem()) {
        return std::make_unique<Championship>(ui_, folder, systemRegistry(), systemStarter(),
                                              files);
    }
    std::unique_ptr<Championship> finished(FileSystem& files = systemFileSystem()) {
        auto core = championship(VEXO_EURO2000_FIXTURE "/", files);
        core->clickLoadAll();
        return core;
    }
    // The ways a poster reaches a file: the three exports and a printer that prints to a file.
    struct Writer {
        const char* name;  // the file's name
        std::function<std::optional<QString>(const Championship&, const QString&)> write;
        // The failure names the file itself: the print dialog's caller does not know it.
        bool namesTheFile = false;
    };
    static std::vector<Writer> writers() {
        const auto exportTo = [](const Championship& core, const QString& file) {
            return view::exportPoster(core, file);
        };
        const auto printTo = [](const Championship& core, const QString& file) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return view::printPoster(core, printer);
        };
        return {{"poster.pdf", exportTo},
                {"poster.svg", exportTo},
                {"poster.png", exportTo},
                {"printed.pdf", printTo, true}};
    }
    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
    // A file of the format its name asks for: what a finished write leaves.
    static bool looksWritten(const QString& file) {
        const QByteArray bytes = bytesOf(file);
        if (file.endsWith(QLatin1String(".pdf")))
            return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
        if (file.endsWith(QLatin1String(".svg"))) return bytes.trimmed().endsWith("</svg>");
        return QImage::fromData(bytes).size() == QSize(4961, 3508);
    }

    QString exported(const Championship& core, const char* name) {
        const QString file = out_.filePath(QLatin1String(name));
        const std::optional<QString> failure = view::exportPoster(core, file);
        if (failure) qWarning("%s", qUtf8Printable(*failure));
        return failure ? QString() : file;
    }

private Q_SLOTS:
    void finishedChampionshipAsPdf() {
        auto core = finished();
        QVERIFY(ui_.messages().empty());
        const QString pdf = exported(*core, "finished.pdf");
        QVERIFY(!pdf.isEmpty());
        const QString page = pdfText(pdf);
        for (const QString& team : kAllTeams) QVERIFY2(page.contains(team), qPrintable(team));
        QVERIFY(page.contains(QStringLiteral("ЧЕМПИОНАТ ЕВРОПЫ ПО ФУТБОЛУ")));
        QVERIFY(page.contains(QStringLiteral("Нидерланды")));
        QVERIFY(page.contains(QStringLiteral("Бельгия")));

        // Each group's rows in slot order, the team first and its place last.
        const struct {
            StageId group;
            QStringList teamsAndPlaces;
        } groups[] = {
            {e2000::GroupA, {"Германия 4×", "Румыния 2√", "Португалия 1√", "Англия 3×"}},
            {e2000::GroupB, {"Бельгия 3×", "Швеция 4×", "Турция 2√", "Италия 1√"}},
            {e2000::GroupC, {"Испания 1√", "Норвегия 3×", "Югославия 2√", "Словения 4×"}},
            {e2000::GroupD, {"Франция 2√", "Дания 4×", "Голландия 1√", "Чехия 3×"}},
        };
        for (const auto& g : groups) {
            const layout::Area area = groupTableArea(g.group);
            QStringList rows;
            for (const QStringList& words : lines(pdfText(pdf, &area))) {
                if (words.size() > 2 && words[0].toInt() > 0)
                    rows << words[1] + ' ' + words.constLast();
            }
            QCOMPARE(rows, g.teamsAndPlaces);
        }

        // Every knockout match: both teams with their scores, the shoot-out where level.
        const struct {
            StageId stage;
            int match;
            QStringList slotLines;
        } matches[] = {
            {e2000::Quarter, 0, {"B2 Турция 0", "A1 Португалия 2"}},
            {e2000::Quarter, 1, {"B1 Италия 2", "A2 Румыния 0"}},
            {e2000::Quarter, 2, {"C2 Югославия 1", "D1 Голландия 6"}},
            {e2000::Quarter, 3, {"C1 Испания 1", "D2 Франция 2"}},
            {e2000::Semi, 0, {"II Италия 0 3", "III Голландия 0 1"}},
            {e2000::Semi, 1, {"I Португалия 1", "IV Франция 2"}},
            {e2000::Final, 0, {"A Италия 1", "B Франция 2"}},
        };
        for (const auto& m : matches) {
            const layout::Area area = matchArea(m.stage, m.match);
            QStringList slots;
            for (const QStringList& words : lines(pdfText(pdf, &area))) {
                if (!words[0].contains(QStringLiteral("Июн")) &&
                    !words.contains(QStringLiteral("Июня,")))
                    slots << words.join(' ');
            }
            QCOMPARE(slots.filter(QRegularExpression(QStringLiteral("^(I|V|[A-D])"))), m.slotLines);
        }
        const QString champion = pdfText(pdf, &poster2000().champion).simplified();
        QCOMPARE(champion, QStringLiteral("ЧЕМПИОН ЕВРОПЫ Франция"));
    }

    void emptyChampionshipLeavesEveryResultBlankAndCreatesNoStage() {
        QTemporaryDir nothing;
        auto core = championship((nothing.path() + '/').toStdString());
        const QString pdf = exported(*core, "empty.pdf");
        QVERIFY(!pdf.isEmpty());
        for (StageId stage : euro2000().stageIds()) QVERIFY(!core->windowExists(windowOf(stage)));
        const QString page = pdfText(pdf);
        for (const QString& team : kAllTeams) QVERIFY(page.contains(team));
        const layout::Area table = groupTableArea(e2000::GroupA);
        QVERIFY(!pdfText(pdf, &table).contains(':'));
        const layout::Area quarter = matchArea(e2000::Quarter, 0);
        QCOMPARE(pdfText(pdf, &quarter).simplified(),
                 QStringLiteral("I 24 Июня, 20:00 · Амстердам B2 A1"));
        QCOMPARE(pdfText(pdf, &poster2000().champion).simplified(),
                 QStringLiteral("ЧЕМПИОН ЕВРОПЫ"));
    }

    void pngIsA3At300Dpi() {
        auto core = finished();
        const QString png = exported(*core, "finished.png");
        QVERIFY(!png.isEmpty());
        const QImage image(png);
        QCOMPARE(image.size(), QSize(4961, 3508));
        QCOMPARE(image.dotsPerMeterX(), 11811);
        QCOMPARE(image.dotsPerMeterY(), 11811);
        // The champion's name in the final's dark green, somewhere in its box.
        const QRect box(qRound(poster2000().champion.x / 1440.0 * 300),
                        qRound(poster2000().champion.y / 1440.0 * 300),
                        qRound(poster2000().champion.width / 1440.0 * 300),
                        qRound(poster2000().champion.height / 1440.0 * 300));
        bool green = false;
        for (int y = box.top(); y < box.bottom() && !green; ++y)
            for (int x = box.left(); x < box.right() && !green; ++x)
                green = image.pixel(x, y) == qRgb(0, 64, 0);
        QVERIFY(green);
    }

    void svgIsValidXmlThatQtSvgRenders() {
        auto core = finished();
        const QString svg = exported(*core, "finished.svg");
        QVERIFY(!svg.isEmpty());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        bool italy = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters() && xml.text().contains(QStringLiteral("Италия"))) italy = true;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(italy);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage image(420, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QVERIFY(image.pixel(210, 20) != qRgb(255, 255, 255));  // the banner
    }

    void failedExportKeepsTheOldFile() {
        auto core = finished();
        const QString blocker = out_.filePath(QStringLiteral("plain-file"));
        QFile(blocker).open(QIODevice::WriteOnly);
        QVERIFY(view::exportPoster(*core, blocker + QStringLiteral("/poster.pdf")).has_value());
        QCOMPARE(view::exportPoster(*core, out_.filePath(QStringLiteral("poster.gif"))),
                 std::optional<QString>(view::unknownPosterFormat()));
        QVERIFY(!QFile::exists(out_.filePath(QStringLiteral("poster.gif"))));
    }

    // The PNG holds exactly the picture the poster paints: read back, pixel for pixel.
    void pngHoldsThePaintedPosterPixelForPixel() {
        auto core = finished();
        const QString png = exported(*core, "exact.png");
        QVERIFY(!png.isEmpty());
        QImage painted(4961, 3508, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter painter(&painted);
            view::paintPoster(painter, QRectF(painted.rect()), *core);
        }
        const QImage read(png);
        QCOMPARE(read.format(), QImage::Format_RGB32);
        QVERIFY(read == painted);
    }

    // Every step of the file's replacement failing in turn: each failure is told with its
    // reason, leaves the old file byte for byte and no temporary, until the write goes through;
    // but the folder's sync after the rename, which leaves the new file in its place.
    void everyFailingStepKeepsTheOldFile() {
        for (const Writer& writer : writers()) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QLatin1String(writer.name));
            const QByteArray old("the old poster\n");
            int step = 0;
            for (;; ++step) {
                writeBytes(file, old);
                std::optional<QString> failure;
                bool injected = false;
                std::string failedCall;
                {
                    test::TestFileSystem files;
                    auto core = finished(files);
                    // Counted from the poster's first step: the load took those before.
                    files.failStep(files.steps() + step);
                    failure = writer.write(*core, file);
                    injected = files.injected();
                    failedCall = files.failedCall();
                }
                const QString trace = QStringLiteral("%1, step %2").arg(file).arg(step);
                if (!injected) {
                    QVERIFY2(!failure, qPrintable(trace + ": " + failure.value_or(QString())));
                    QVERIFY2(looksWritten(file), qPrintable(trace));
                    break;
                }
                QVERIFY2(
                    failure && failure->contains(QLatin1String(test::TestFileSystem::kInjected)),
                    qPrintable(trace));
                QVERIFY2(failedCall == "syncFolder" ? looksWritten(file) : bytesOf(file) == old,
                         qPrintable(trace));
                QCOMPARE(entries(dir.path()), QStringList{QLatin1String(writer.name)});
            }
            QVERIFY(step >= 9);  // inspect ... rename, the folder's sync: every step was walked
        }
    }

    // A disk that fills part way, at several sizes of the room left: the write fails for want
    // of space, the old file stays and nothing is left behind.
    void aFullDiskKeepsTheOldFile() {
        if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(mountPoint));
        if (mount("vexo-test", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") !=
            0)
            QSKIP("this system does not let the test mount a tmpfs");
        const auto unmount =
            qScopeGuard([&] { umount(QFile::encodeName(mountPoint).constData()); });
        auto core = finished();
        const QByteArray old("the old poster\n");
        for (const qint64 room : {4 << 10, 40 << 10, 120 << 10}) {
            for (const Writer& writer : writers()) {
                const QString file = mountPoint + '/' + QLatin1String(writer.name);
                const QString filler = mountPoint + QStringLiteral("/filler");
                writeBytes(file, old);
                QFile::remove(filler);
                struct statvfs space {};
                QCOMPARE(statvfs(QFile::encodeName(mountPoint).constData(), &space), 0);
                const qint64 free = qint64(space.f_bavail) * qint64(space.f_bsize);
                writeBytes(filler, QByteArray(free - room, 'f'));
                const QString trace = QStringLiteral("%1 with %2 bytes free").arg(file).arg(room);
                const std::optional<QString> failure = writer.write(*core, file);
                QVERIFY2(failure && failure->contains(QStringLiteral("No space left on device")),
                         qPrintable(trace + ": " + failure.value_or(QStringLiteral("no failure"))));
                QVERIFY2(bytesOf(file) == old, qPrintable(trace));
                if (writer.namesTheFile) {
                    QCOMPARE(*failure, file + QStringLiteral(": No space left on device; the "
                                                             "previous file was left unchanged"));
                }
                QCOMPARE(entries(mountPoint),
                         (QStringList{QStringLiteral("filler"), QLatin1String(writer.name)}));
                QFile::remove(file);
            }
        }
    }

    // What stands at the name: only a regular file or a new one is written, a link through to
    // the file it leads to; anything else is refused at once and stays as it is.
    void onlyARegularOrNewFileIsWritten() {
        auto core = finished();
        for (const Writer& writer : writers()) {
            QTemporaryDir dir;
            const QString folder = dir.filePath(QStringLiteral("folder"));
            const QString regular = dir.filePath(QStringLiteral("regular.") +
                                                 QFileInfo(QLatin1String(writer.name)).suffix());
            QVERIFY(QDir().mkdir(folder));
            writeBytes(regular, "old");
            // As root, a device of the test's own: a fault would replace it, not /dev/null.
            QString device = QStringLiteral("/dev/null");
            const QString ownDevice = dir.filePath(QStringLiteral("null-device"));
            if (geteuid() == 0 &&
                mknod(QFile::encodeName(ownDevice).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                device = ownDevice;
            const struct {
                const char* what;
                std::function<void(const QString&)> make;
                bool written;
            } cases[] = {
                {"a pipe",
                 [](const QString& at) {
                     QCOMPARE(mkfifo(QFile::encodeName(at).constData(), 0644), 0);
                 },
                 false},
                {"a link to a folder", [&](const QString& at) { QVERIFY(QFile::link(folder, at)); },
                 false},
                {"a link to a device", [&](const QString& at) { QVERIFY(QFile::link(device, at)); },
                 false},
                {"a folder", [](const QString& at) { QVERIFY(QDir().mkdir(at)); }, false},
                {"a link to a regular file",
                 [&](const QString& at) { QVERIFY(QFile::link(regular, at)); }, true},
                {"nothing", [](const QString&) {}, true},
            };
            for (const auto& c : cases) {
                const QString name =
                    dir.filePath(QString::fromUtf8(c.what).replace(' ', '-') + '.' +
                                 QFileInfo(QLatin1String(writer.name)).suffix());
                c.make(name);
                const QString trace = name + QStringLiteral(" by ") + QLatin1String(writer.name);
                struct stat before {};
                lstat(QFile::encodeName(name).constData(), &before);
                const std::optional<QString> failure = writer.write(*core, name);
                struct stat after {};
                lstat(QFile::encodeName(name).constData(), &after);
                if (c.written) {
                    QVERIFY2(!failure, qPrintable(trace + ": " + failure.value_or(QString())));
                    QVERIFY2(looksWritten(name), qPrintable(trace));
                    QCOMPARE(S_ISLNK(after.st_mode), S_ISLNK(before.st_mode));
                } else {
                    QVERIFY2(
                        failure && failure->contains(QStringLiteral("Not a regular file")),
                        qPrintable(trace + ": " + failure.value_or(QStringLiteral("written"))));
                    QCOMPARE(after.st_mode, before.st_mode);
                    QCOMPARE(after.st_ino, before.st_ino);
                }
            }
            // Written through the link: the file it leads to holds the poster, the link stays.
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a-link-to-a-regular-file.") +
                                           QFileInfo(QLatin1String(writer.name)).suffix()))
                        .isSymLink());
            QVERIFY(looksWritten(regular));
            QVERIFY(entries(folder).isEmpty());
        }
    }

    void printerGetsThePoster() {
        auto core = finished();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out_.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(!view::printPoster(*core, printer).has_value());
        QVERIFY(pdfText(printer.outputFileName()).contains(QStringLiteral("ЧЕМПИОН ЕВРОПЫ")));
    }

    // Ctrl+E on the main window saves what the windows show, typed but unsaved results too;
    // Ctrl+P opens the print dialog.
    void shortcutsOfTheMainWindow() {
        test::RunningProgram app;
        QVERIFY(app.waitUntilActive());
        QTest::mouseClick(app.ui.mainWindow()->tab(e2000::GroupC), Qt::LeftButton);
        view::StageWindow* group = app.ui.stageWindow(e2000::GroupC);
        QVERIFY(group);
        QTest::keyClicks(group->widgetFor({e2000::GroupC, FieldRef::Kind::ScoreBox, 0}), "7");
        QTest::keyClicks(group->widgetFor({e2000::GroupC, FieldRef::Kind::ScoreBox, 1}), "5");
        app.ui.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.ui.mainWindow()));

        const QString file = out_.filePath(QStringLiteral("saved.pdf"));
        QString dialogName;
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialogName = dialog->objectName();
            // The name as typed into the dialog's own box.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return;
            name->setText(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(app.ui.mainWindow(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(dialogName, QStringLiteral("posterSaveDialog"));
        const layout::Area table = groupTableArea(e2000::GroupC);
        const QString text = pdfText(file, &table);
        QVERIFY2(text.contains(QStringLiteral("7:5")) && text.contains(QStringLiteral("5:7")),
                 qPrintable(text));
        QVERIFY(!QFile::exists(QString::fromStdString(app.core.resultsPath(e2000::GroupC))));

        QVERIFY(QTest::qWaitForWindowActive(app.ui.mainWindow()));
        bool printDialog = false;
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            printDialog = dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
            dialog->reject();
        });
        QTest::keyClick(app.ui.mainWindow(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(printDialog);
    }

    // Ctrl+P and Ctrl+E work from every window, as Ctrl+1 to Ctrl+7 do, also in a score box;
    // their dialogs belong to that window.
    void shortcutsFromEveryWindow() {
        test::ScriptedDialogs dialogs;
        test::RunningProgram app(dialogs);
        QVERIFY(app.waitUntilActive());
        dialogs.fileToSave = out_.filePath(QStringLiteral("from-a-stage.svg"));
        QTest::mouseClick(app.ui.mainWindow()->tab(e2000::Quarter), Qt::LeftButton);
        view::StageWindow* quarter = app.ui.stageWindow(e2000::Quarter);
        QVERIFY(quarter);
        QVERIFY(QTest::qWaitForWindowActive(quarter));
        QWidget* first = quarter->widgetFor({e2000::Quarter, FieldRef::Kind::ScoreBox, 0});
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(first, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(first, Qt::Key_F1);
        QWidget* help = app.ui.dialog(WindowId::Help);
        QVERIFY(help);
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QTest::keyClick(help, Qt::Key_E, Qt::ControlModifier);
        using Kind = test::ScriptedDialogs::Asked::Kind;
        QCOMPARE(dialogs.asked.size(), 3);
        QCOMPARE(dialogs.asked[0].kind, Kind::SaveFile);
        QCOMPARE(dialogs.asked[0].owner.data(), quarter);
        QCOMPARE(dialogs.asked[0].buttons, QStringList{QStringLiteral("poster.pdf")});
        QCOMPARE(dialogs.asked[1].kind, Kind::Print);
        QCOMPARE(dialogs.asked[1].owner.data(), quarter);
        QCOMPARE(dialogs.asked[2].owner.data(), help);
        QVERIFY(QFile::exists(*dialogs.fileToSave));
        QCOMPARE(QApplication::focusWidget(), help->focusWidget());
    }

    // Another championship's poster is offered under its own name.
    void aChampionshipsPosterIsOfferedUnderItsName() {
        test::ScriptedDialogs dialogs;
        test::RecordingUi ui;
        const Tournament worldCup = test::shippedTournament("wc2014");
        Championship core(ui, out_.path().toStdString() + '/', systemRegistry(), systemStarter(),
                          systemFileSystem(), worldCup);
        view::savePosterWithDialog(core, dialogs, nullptr);
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].buttons, QStringList{QStringLiteral("ЧМ 2014.pdf")});
    }
};

QTEST_MAIN(PosterTest)
#include "poster_test.moc"
