// SPDX-License-Identifier: GPL-3.0-or-later
// How long the poster of a finished championship takes, drawn and written, as PDF and as PNG,
// and the PNG's encoding alone.
// bench/poster.sh times the whole `vexo2000 --export` beside a bare Qt window's start-up.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "bench/silent_ui.h"
#include "core/app/championship.h"
#include "gui/poster/png_writer.h"
#include "gui/poster/poster_export.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"

namespace {

using namespace vexo;

using bench::SilentUi;

// The real results of 2000, loaded as Load All does.
struct FinishedChampionship {
    SilentUi ui;
    Championship core{ui, VEXO_EURO2000_FIXTURE "/", systemRegistry(), systemStarter(),
                      systemFileSystem()};
    QTemporaryDir out;
    FinishedChampionship() { core.clickLoadAll(); }
};

FinishedChampionship& finished() {
    static FinishedChampionship f;
    return f;
}

void exportAs(benchmark::State& state, const char* name) {
    FinishedChampionship& f = finished();
    const QString file = f.out.filePath(QLatin1String(name));
    for (auto _ : state) {
        if (auto failure = view::exportPoster(f.core, file)) {
            state.SkipWithError(qUtf8Printable(*failure));
            return;
        }
    }
}

void BM_PosterPdf(benchmark::State& state) {
    exportAs(state, "poster.pdf");
}
BENCHMARK(BM_PosterPdf)->Unit(benchmark::kMillisecond);

void BM_PosterPng(benchmark::State& state) {
    exportAs(state, "poster.png");
}
BENCHMARK(BM_PosterPng)->Unit(benchmark::kMillisecond);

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
