// Opening the help window to its first paint, offscreen, as Help > Contents opens it: the compiled
// manual opened, the window with its contents, index and search built, the contents page laid out,
// shown and painted once. (Process start and the Qt application object are outside the measure.)
#include <QApplication>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include "bench/run_benchmarks.h"
#include "shell/help_window.h"

namespace {

void BM_HelpWindowToFirstPaint(benchmark::State& state) {
    const QString collection = QString::fromStdString(ManualCollectionPath());
    for (auto _ : state) {
        CHelpWindow window(collection);
        if (!window.IsOpen()) {
            state.SkipWithError("the manual is not built");
            break;
        }
        window.ShowTopic({});
        window.show();
        const QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_HelpWindowToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
