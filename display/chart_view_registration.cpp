#include "display/chart_view.h"
#include "display/entry_chart_view.h"
#include "display/mixed_chart_view.h"
#include "platform/message_box.h"
#include "shell/copy_notice.h"
#include "shell/main_frame.h"
#include "shell/view_registry.h"

namespace {

// The manual's page on the chart panes; F1 on one of these panes opens it at the anchor of the
// pane's class.
constexpr const char* kHelpPage = "panes-charts.html";

// The chart view the user sees: the pane in use when it is one, else the first shown; the one the reports
// reach (which may be on a page out of sight) when none is shown.
CChartView* ChartViewInSight(CMainFrame& frame) {
    if (auto* active = dynamic_cast<CChartView*>(frame.GetActiveView()); active && active->isVisible()) return active;
    // Not findChildren<CChartView*>: the view has no meta-object of its own, so that would take any widget.
    for (QWidget* widget : frame.findChildren<QWidget*>())
        if (auto* view = dynamic_cast<CChartView*>(widget); view && view->isVisible()) return view;
    BuildReportViews(); // the one it reaches may be on a page not shown yet
    return g_pChartView;
}

// Runs `command` on the chart view in sight, or says there is none to copy.
void WithChartView(CMainFrame& frame, const std::function<void(CChartView&)>& command) {
    CChartView* view = ChartViewInSight(frame);
    if (view && view->PaneChart(view->CurrentPane())) {
        command(*view);
        return;
    }
    MessageBox(&frame, "No chart is shown to copy.", "Sorry");
}

} // namespace

void RegisterChartViews() {
    RegisterPane<CChartView>("CChartView", kHelpPage);
    RegisterPane<CMixedChartView>("CMixedChartView", kHelpPage);
    RegisterPane<CEntryChartView>("CEntryChartView", kHelpPage);
}

void BindChartCopyCommands(CMainFrame& frame) {
    // Like the calculation copies, each says what it put on the clipboard; a refusal tells its own.
    frame.SetCommandHandler(kCmdCopyChartAsText, [&frame] {
        WithChartView(frame, [&frame](CChartView& view) {
            if (view.CopyChartAsText(false)) TellCopied(&frame, "the chart", CopiedForm::kText);
        });
    });
}
