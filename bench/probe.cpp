// SPDX-License-Identifier: GPL-3.0-or-later
// One start of the program, or of a bare Qt window to compare with, that reports how long the
// user waited for its first painted frame and the peak memory it took:
//   vexo_probe bare | one-label | program | ten-windows    first_paint_ms=… peak_rss_kb=…
//   vexo_probe typed-score                                  views_us=… repaint_us=…
// (2000 typed keys, or as many as VEXO_PROBE_KEYS says, fewer for a run under callgrind).
// The wait counts from the moment the launcher spawned the process, which it passes in
// VEXO_SPAWN_NS (CLOCK_MONOTONIC); without it, from the process's start time in /proc.
#include <time.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/app/stage_table.h"
#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "gui/common/stage_window.h"

namespace {

using namespace vexo;

double nowMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds since the process was spawned.
double sinceSpawnMs() {
    if (const char* spawn = std::getenv("VEXO_SPAWN_NS"))
        return nowMs(CLOCK_MONOTONIC) - std::strtod(spawn, nullptr) / 1e6;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');              // past the command name, which may hold blanks
    for (int i = 0; i < 20; ++i) stat >> field;  // fields 3 … 22: the start time in ticks
    return nowMs(CLOCK_BOOTTIME) -
           std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long peakRssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Processes events until the window has painted once; the frame is done once the event that
// painted it has returned.
void waitForFirstFrame(QWidget* window) {
    class Watch : public QObject {
    public:
        bool painted = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return QObject::eventFilter(watched, event);
        }
    } watch;
    window->installEventFilter(&watch);
    while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window->removeEventFilter(&watch);
    QApplication::processEvents();
}

// Calls `then` from the event loop once `window` has painted.
void paintThen(QWidget* window, std::function<void()> then) {
    class Watch : public QObject {
    public:
        explicit Watch(std::function<void()> then) : then_(std::move(then)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, then_);
                deleteLater();
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> then_;
    };
    window->installEventFilter(new Watch(std::move(then)));
}

[[noreturn]] void report(const char* format, double a, double b) {
    std::printf(format, a, b);
    std::fflush(stdout);
    std::_Exit(0);  // what the user waited for is over; tearing down is not part of it
}

[[noreturn]] void bareWindow(bool withLabel) {
    QWidget window;
    window.resize(559, 513);  // the main window's size
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("Чемпионат Европы по футболу 2000"), &window);
        label->move(20, 20);
    }
    window.show();
    waitForFirstFrame(&window);
    report("first_paint_ms=%.3f peak_rss_kb=%.0f\n", sinceSpawnMs(),
           static_cast<double>(peakRssKb()));
}

// The main window, then (ten) every other window opened in turn: the seven stages, the help
// window and the About dialog, each painted before the next opens. Each opening is one pass of
// the event loop, as a click is, so that what the program leaves for the loop is done between.
[[noreturn]] void program(bool tenWindows) {
    view::Program program("/nonexistent/", systemRegistry(), systemStarter());
    program.mainWindow().show();
    waitForFirstFrame(&program.mainWindow());
    const double firstPaint = sinceSpawnMs();
    if (tenWindows) {
        Championship& core = program.core();
        view::QtUi& ui = program.ui();
        std::vector<std::function<QWidget*()>> openings;
        for (const StageFacts& facts : kStageTable) {
            openings.emplace_back([&core, &ui, stage = facts.id] {
                core.clickTab(stage);
                return ui.stageWindow(stage);
            });
        }
        openings.emplace_back([&] {
            core.clickHelp();
            return ui.dialog(WindowId::Help);
        });
        openings.emplace_back([&] {
            core.clickAbout();
            return ui.dialog(WindowId::About);
        });
        for (const auto& open : openings) {
            QTimer::singleShot(0, [&] {
                QWidget* window = open();
                paintThen(window, [] { QCoreApplication::exit(); });
            });
            QApplication::exec();
        }
    }
    report("first_paint_ms=%.3f peak_rss_kb=%.0f\n", firstPaint, static_cast<double>(peakRssKb()));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One digit typed into the first score box of group A, whose other box holds a score, so that
// every key changes the cross table and the standings: the time until the key has gone through
// the core and back into the views, and until the window has repainted.
[[noreturn]] void typedScore() {
    view::Program program("/nonexistent/", systemRegistry(), systemStarter());
    program.mainWindow().show();
    waitForFirstFrame(&program.mainWindow());
    Championship& core = program.core();
    core.clickTab(StageId::GroupA);
    view::StageWindow* window = program.ui().stageWindow(StageId::GroupA);
    waitForFirstFrame(window);
    core.setBox(StageId::GroupA, 1, "1");
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text0_0"));
    const char* keysFromEnv = std::getenv("VEXO_PROBE_KEYS");
    const int warmUp = 200, keys = keysFromEnv ? std::atoi(keysFromEnv) : 2000;
    std::vector<double> views, repaint;
    QElapsedTimer clock;
    for (int i = 0; i < warmUp + keys; ++i) {
        box->selectAll();
        QApplication::processEvents();
        const int digit = i % 10;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier,
                        QString::number(digit));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier,
                          QString::number(digit));
        clock.start();
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        const qint64 throughViews = clock.nsecsElapsed();
        QApplication::processEvents();
        const qint64 repainted = clock.nsecsElapsed();
        if (i < warmUp) continue;
        views.push_back(static_cast<double>(throughViews) / 1e3);
        repaint.push_back(static_cast<double>(repainted) / 1e3);
    }
    if (views.empty()) report("views_us=%.2f repaint_us=%.2f\n", 0, 0);
    report("views_us=%.2f repaint_us=%.2f\n", median(views), median(repaint));
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    if (mode == "bare") bareWindow(false);
    if (mode == "one-label") bareWindow(true);
    if (mode == "program") program(false);
    if (mode == "ten-windows") program(true);
    if (mode == "typed-score") typedScore();
    std::fprintf(stderr, "usage: vexo_probe bare|one-label|program|ten-windows|typed-score\n");
    return 2;
}
