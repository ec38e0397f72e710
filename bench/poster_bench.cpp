// SPDX-License-Identifier: GPL-3.0-or-later
// How long the poster of a finished championship takes, drawn and written, as PDF and as PNG
// (2000's on A3, the 2026 World Cup's on A1), and the PNG's encoding alone.
// bench/poster.sh times the whole `vexo2000 --export` beside a bare Qt window's start-up.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "bench/silent_ui.h"
#include "core/app/championship.h"
#include "core/app/tournament_choice.h"
#include "gui/poster/png_writer.h"
#include "gui/poster/poster_export.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"

namespace {

using namespace vexo;

using bench::SilentUi;

// The real results of a championship, loaded as Load All does, each round seeded as its tab
// does: 2000's, and the 2026 World Cup's on its larger sheet.
struct FinishedChampionship {
    explicit FinishedChampionship(const std::string& id)
        : tournament(std::get<Tournament>(chooseTournament(systemFileSystem(), id))),
          core(ui, VEXO_EXAMPLES_ROOT + id + "/", systemRegistry(), systemStarter(),
               systemFileSystem(), tournament) {
        core.clickLoadAll();
        core.seedThrough(tournament.finalStage());
    }
    SilentUi ui;
    Tournament tournament;
    Championship core;
    QTemporaryDir out;
};

FinishedChampionship& finished(const std::string& id = "euro2000") {
    static std::map<std::string, std::unique_ptr<FinishedChampionship>> made;
    std::unique_ptr<FinishedChampionship>& f = made[id];
    if (!f) f = std::make_unique<FinishedChampionship>(id);
    return *f;
}

void exportAs(benchmark::State& state, const char* id, const char* name) {
    FinishedChampionship& f = finished(id);
    const QString file = f.out.filePath(QLatin1String(name));
    for (auto _ : state) {
        if (auto failure = view::exportPoster(f.core, file)) {
            state.SkipWithError(qUtf8Printable(*failure));
            return;
        }
    }
}

void BM_PosterPdf(benchmark::State& state, const char* id) {
    exportAs(state, id, "poster.pdf");
}
BENCHMARK_CAPTURE(BM_PosterPdf, euro2000, "euro2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PosterPdf, wc2026, "wc2026")->Unit(benchmark::kMillisecond);

void BM_PosterPng(benchmark::State& state, const char* id) {
    exportAs(state, id, "poster.png");
}
BENCHMARK_CAPTURE(BM_PosterPng, euro2000, "euro2000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PosterPng, wc2026, "wc2026")->Unit(benchmark::kMillisecond);

// The drawing alone, at 300 dpi, without encoding the picture.
void BM_PosterDrawing(benchmark::State& state) {
    QImage image(4961, 3508, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view::paintPoster(painter, QRectF(image.rect()), finished().core);
    }
}
BENCHMARK(BM_PosterDrawing)->Unit(benchmark::kMillisecond);

// The encoding alone: the painted poster to the bytes of its PNG.
void BM_PosterPngEncoding(benchmark::State& state) {
    QImage image(4961, 3508, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view::paintPoster(painter, QRectF(image.rect()), finished().core);
    }
    for (auto _ : state) {
        QByteArray png;
        if (auto failure = view::encodePng(image, 300, png)) {
            state.SkipWithError(qUtf8Printable(*failure));
            return;
        }
        state.counters["bytes"] = static_cast<double>(png.size());
    }
}
BENCHMARK(BM_PosterPngEncoding)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
