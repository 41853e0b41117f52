// One time step in the whole program as main() assembles it, offscreen: the birth time moved on by a
// minute through the frame's own command, the chart recalculated with everything the document keeps, and
// every pane the window shows repainted through the event loop, as the user's step would be. (Start-up,
// the chart file and the Qt application object are outside the measure.)
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "bench/bench_charts.h"
#include "bench/run_benchmarks.h"
#include "core/ephemeris_setup.h"
#include "display/chart_view.h"
#include "platform/message_box.h"
#include "shell/command_ids.h"
#include "shell/main_frame.h"
#include "shell/splash_wnd.h"
#include "views/chakras/chakra_view_registration.h"
#include "views/forms/form_view_registration.h"
#include "views/info/info_view_registration.h"
#include "views/periods/period_view_registration.h"

namespace {

constexpr int kMinuteStep = 2; // the birth-time step box's "1 minute"

void BM_WindowTimeStep(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("chennai.tvd");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kChennaiChartFile) < 0) {
        state.SkipWithError("the chart file cannot be written");
        return;
    }
    file.close();
    CTavroApp application;
    if (!application.InitInstance({path})) {
        state.SkipWithError("the program does not start");
        return;
    }
    CSplashWnd::HideSplashScreen();
    while (!application.StartUpFinished()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    CMainFrame& frame = *application.MainFrame();
    frame.BirthTimeCombo()->setCurrentIndex(kMinuteStep);
    QApplication::processEvents();
    for (auto _ : state) {
        frame.RunCommand(kCmdBirthTimeForward);
        QApplication::processEvents(); // the panes marked for redrawing paint here
    }
    application.ExitInstance();
    InitialiseEphemeris(); // closed by the program's shut-down; the next repetition starts it again
}
BENCHMARK(BM_WindowTimeStep)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    // The built-in preferences and an empty recent-file list, whatever the user's folders hold.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    SetMessageBoxHandler([](const MessageBoxRequest&) { return MessageResult::kOk; });
    RegisterChartViews();
    RegisterInfoViews();
    RegisterPeriodViews();
    RegisterChakraViews();
    RegisterFormViews();
    return RunBenchmarks(argc, argv);
}
