// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of every window of the program as the X server shows it, with scores typed in
// every stage so that standings colours, seeded teams and flags all show: one PNG per window,
// and the poster. Run under Xvfb at each QT_SCALE_FACTOR to compare the looks of two builds pixel
// for pixel; given a description file, of that championship instead of 2000, and given a folder
// of its results files too, with those loaded instead of the typed scores.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "core/app/euro2000_names.h"
#include "core/data/shipped_data.h"
#include "core/data/tournament.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/common/stage_window.h"
#include "gui/poster/poster_export.h"

namespace {

using namespace vexo;

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void typeScores(Championship& core, StageId stage, std::initializer_list<const char*> texts) {
    int box = 0;
    for (const char* text : texts) core.setBox(stage, box++, text);
}

bool shoot(QWidget* window, const QString& path) {
    if (!window) return false;
    window->raise();
    settle(300);
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    return shot.save(path);
}

// The championship a description file gives, or why not, on standard error.
std::optional<Tournament> readTournament(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "vexo_window_shots: cannot read %s\n", file);
        return std::nullopt;
    }
    auto description = parseDescription(text.str(), file, isShippedFlag);
    if (auto* error = std::get_if<DescriptionError>(&description)) {
        std::fprintf(stderr, "vexo_window_shots: %s\n", error->line.c_str());
        return std::nullopt;
    }
    auto built = Tournament::build(std::get<Description>(description), file);
    if (auto* error = std::get_if<DescriptionError>(&built)) {
        std::fprintf(stderr, "vexo_window_shots: %s\n", error->line.c_str());
        return std::nullopt;
    }
    return std::get<Tournament>(std::move(built));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: vexo_window_shots FOLDER [DESCRIPTION.json [RESULTS/]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // a steady caret, the same in every shot
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::optional<Tournament> described = argc >= 3 ? readTournament(argv[2]) : euro2000();
    if (!described) return 2;
    // The program's windows over no data folder (or the results given, only read), without a
    // journal or backups.
    const std::string results = argc == 4 ? std::string(argv[3]) + "/" : "/nonexistent/";
    view::QtUi ui(view::qtDialogs());
    Championship core(ui, results, systemRegistry(), systemStarter(), systemFileSystem(),
                      *described);
    view::MainWindow main(core, view::qtDialogs());
    ui.attach(core, main);
    main.show();
    bool ok = shoot(&main, out.filePath(QStringLiteral("main.png")));

    if (argc == 4) {
        core.clickLoadAll();
        core.seedThrough(core.tournament().finalStage());
    } else {
        for (StageId group : {e2000::GroupA, e2000::GroupB, e2000::GroupC, e2000::GroupD}) {
            core.clickTab(group);
            typeScores(core, group, {"1", "0", "2", "1", "0", "0", "1", "1", "3", "0", "0", "2"});
        }
        core.clickTab(e2000::Quarter);
        typeScores(core, e2000::Quarter,
                   {"2", "1", "", "", "1", "1", "5", "4", "0", "3", "", "", "1", "0", "", ""});
        core.clickTab(e2000::Semi);
        typeScores(core, e2000::Semi, {"1", "0", "", "", "0", "2", "", ""});
        core.clickTab(e2000::Final);
        typeScores(core, e2000::Final, {"3", "2"});
    }

    for (const StageFacts& facts : core.tournament().stages()) {
        core.clickTab(facts.id);
        ok &= shoot(ui.stageWindow(facts.id),
                    out.filePath(QString::fromStdString(std::string(facts.windowName)) + ".png"));
    }
    core.clickHelp();
    ok &= shoot(ui.dialog(WindowId::Help), out.filePath(QStringLiteral("help.png")));
    core.clickAbout();
    ok &= shoot(ui.dialog(WindowId::About), out.filePath(QStringLiteral("about.png")));
    const std::optional<QString> poster =
        view::exportPoster(core, out.filePath(QStringLiteral("poster.png")));
    if (poster) std::fprintf(stderr, "vexo_window_shots: %s\n", qUtf8Printable(*poster));
    return ok && !poster ? 0 : 1;
}
