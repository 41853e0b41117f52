// The reports read panes of every page, and a start builds only the pages it shows: the copied
// calculations, the chart the main menu copies and the printed report are the same whether the pages
// were never shown, shown in order or shown last first.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "application_fixture.h"
#include "display/print_pages.h"
#include "document/report_dispatch.h"
#include "platform/clipboard.h"
#include "platform/recording_surface.h"
#include "shell/command_ids.h"

namespace {

// What the reports gave: the two copies, the chart as text, and every call the printed pages drew.
struct ReportReadings {
    std::string basic, complete, chart;
    std::vector<std::string> printed;
    bool operator==(const ReportReadings&) const = default;
};

class ReportsOfUnshownPagesTest : public ApplicationStartTest {
protected:
    ReportsOfUnshownPagesTest() : m_savedAsk(g_askPrintedChartName) {
        g_askPrintedChartName = [](std::string&) { return false; };
    }
    ~ReportsOfUnshownPagesTest() override { g_askPrintedChartName = m_savedAsk; }

    // The reports of the program started on `chart`, after `show` showed what it shows.
    ReportReadings ReadReports(const std::string& chart, const std::function<void(CVisualFramework&)>& show) {
        CTavroApp application;
        EXPECT_TRUE(application.InitInstance({QString::fromStdString(chart)}));
        CMainFrame& frame = *application.MainFrame();
        show(frame.Framework());

        ReportReadings readings;
        std::string copied;
        const ClipboardWriter kept = SetClipboardWriter([&copied](const std::string& text) {
            copied = text;
            return true;
        });
        for (const auto& [command, into] :
             {std::pair{kCmdCopyBasic, &readings.basic}, std::pair{kCmdCopyComplete, &readings.complete},
              std::pair{kCmdCopyChartAsText, &readings.chart}}) {
            copied.clear();
            EXPECT_TRUE(frame.RunCommand(command));
            *into = copied;
        }
        SetClipboardWriter(kept);

        RecordingSurface page;
        page.SetPrinter(true);
        page.SetDotsPerInch(600);
        CPrintInfo info;
        info.pageArea = Size{4800, 6600};
        InitPrintJob(page, info);
        for (info.currentPage = 1; info.currentPage <= info.maxPage; ++info.currentPage)
            PrintChartPage(page, info);
        EndPrintJob(application.Document());
        readings.printed = page.Calls();

        CSplashWnd::HideSplashScreen();
        application.ExitInstance();
        InitialiseEphemeris(); // closed by the program's shut-down
        return readings;
    }

    std::function<bool(std::string&)> m_savedAsk;
};

// Every pane shown, in the layout's order or the last first; then the nakshatra dasa page and the Basics
// again, as the start shows them: a dasa page shown selects its own dasa, which the reports print.
void ShowEveryPane(CVisualFramework& framework, bool lastFirst) {
    std::vector<CVisualNode*> nodes;
    for (const auto& [id, node] : framework.Nodes()) nodes.push_back(node.get());
    if (lastFirst) std::reverse(nodes.begin(), nodes.end());
    nodes.push_back(framework.GetNode(kNodeNakshatraDasas));
    nodes.push_back(framework.GetNode(kNodeBasicInfo));
    for (CVisualNode* node : nodes) framework.ActivateNode(node);
}

// The copies read the same whether the panes were never shown or shown in any order; the printed report,
// which lays its pieces out as the panes are laid out on screen, is the same for the same panes shown in
// another order.
TEST_F(ReportsOfUnshownPagesTest, ReadTheSamePanesWhicheverPagesWereShownAndInWhateverOrder) {
    const std::string chart = WriteChartFile("chennai.tvd", kChennaiChartText);
    const ReportReadings started = ReadReports(chart, [](CVisualFramework&) {});
    for (const std::string& message : m_messages)
        EXPECT_TRUE(message.starts_with("Successfully Copied!")) << message;
    EXPECT_FALSE(started.basic.empty());
    EXPECT_GT(started.complete.size(), started.basic.size());
    EXPECT_FALSE(started.chart.empty());
    EXPECT_FALSE(started.printed.empty());

    const ReportReadings inOrder = ReadReports(chart, [](CVisualFramework& f) { ShowEveryPane(f, false); });
    const ReportReadings lastFirst = ReadReports(chart, [](CVisualFramework& f) { ShowEveryPane(f, true); });
    const ReportReadings some = ReadReports(chart, [](CVisualFramework& f) {
        for (unsigned id : {107u, 171u, unsigned{kNodeNakshatraDasas}, unsigned{kNodeBasicInfo}})
            f.ActivateNode(f.GetNode(id));
    });
    const std::pair<const char*, const ReportReadings*> ways[] = {
        {"every pane shown in order", &inOrder},
        {"every pane shown, the last first", &lastFirst},
        {"Tajaka, then Miscellany, then the nakshatra dasas", &some},
    };
    for (const auto& [how, shown] : ways) {
        SCOPED_TRACE(how);
        EXPECT_EQ(shown->basic, started.basic);
        EXPECT_EQ(shown->complete, started.complete);
        EXPECT_EQ(shown->chart, started.chart);
    }
    EXPECT_TRUE(lastFirst.printed == inOrder.printed);
}

} // namespace
