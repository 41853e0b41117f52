// The panchanga page's context menu: the monthly copies, the monthly ephemeris and movements, and
// printing the page.
#include <QMenu>
#include <algorithm>

#include "core/place_zone.h"
#include "document/monthly_ephemeris.h"
#include "document/panchanga_text.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/panchanga_period_dlg.h"
#include "views/chakras/panchanga_view.h"
#include "views/info/work_progress.h"

// Blocks in exec until an action is picked or the menu is dismissed; the chosen action's lambda
// then runs on this view.
void CPanchangaView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(screenPos);
}

void CPanchangaView::FillContextMenu(QMenu& menu) {
    menu.addAction("Copy monthly ephemeris in JD format (5:30 am)", [this] { OnCopyMonthlyEphemerisJD(); });
    menu.addAction("Copy monthly planetary movements (in JD format)",
                   [this] { OnCopyPlanetaryMovementsJD(); });
    menu.addAction("Copy monthly panchanga (DP format)", [this] { OnCopyMonthlyPanchangaDP(); });
    menu.addAction("Copy monthly panchanga", [this] { OnCopyMonthlyPanchanga(); });
    menu.addSeparator();
    menu.addAction("Print window", [this] { OnPrintWindow(); });
}

// Shared end of every copy command: an error status is shown and nothing reaches the clipboard,
// and the success notice appears only after the clipboard accepts the text.
void CPanchangaView::CopyResult(const CalcStatus& status, const std::string& text) {
    if (!status.ok()) {
        MessageBox(this, status.error, "Error", MessageIcon::kError);
        return;
    }
    if (!CopyTextToClipboard(*this, text)) return;
    MessageBox(this,
               "Successfully copied the required text to the clipboard\nin plain text format.\n\nYou can "
               "\"paste\" it to any program that accepts plain text.",
               "Copied in plain text format!");
}

void CPanchangaView::OnCopyMonthlyPanchanga() {
    const PanchangaRun& month = ComputeMonth(kMonthDays);
    // The table is formatted only when the month computed without error; otherwise the empty text
    // is never used, because CopyResult stops at the error.
    CopyResult(CalcStatus{month.error}, month.error.empty() ? FormatMonthlyPanchanga(month.days) : "");
}

void CPanchangaView::OnCopyMonthlyPanchangaDP() {
    const CChart* chart = CurrentChart();
    if (!chart) return;
    CPanchangaPeriodDlg dialog(this);
    dialog.m_nDay = chart->m_dateTime.m_nDay;
    // The dialog counts months from 0 and the chart from 1, so March (3) is shown as 2, and the +1
    // in the formatter call turns it back.
    dialog.m_nMonth = chart->m_dateTime.m_nMonth - 1;
    dialog.m_nYear = chart->m_dateTime.m_nYear;
    dialog.m_nDays = 20;
    if (!dialog.DoModal()) return;
    ShowWaitNotice(true);
    std::string text;
    bool cancelled = false;
    CalcStatus status;
    {
        // The braces end the progress object's life before the wait notice is cleared. Its step
        // count is kept to 0..kMaxTableDays.
        CWorkProgress progress(this, "Panchanga", "Making the panchanga table...",
                               std::clamp(dialog.m_nDays, 0, kMaxTableDays));
        status = FormatPanchangaTableDP(*chart, dialog.m_nYear, dialog.m_nMonth + 1, dialog.m_nDay,
                                        dialog.m_nDays, text,
                                        [&progress, &cancelled](int done, int) {
                                            // The formatter stops as soon as this returns false;
                                            // `cancelled` records it so the outcome below is
                                            // skipped.
                                            cancelled = !progress.Step(done);
                                            return !cancelled;
                                        },
                                        FollowedChartZone(*chart));
    }
    ShowWaitNotice(false);
    // Cancelled: nothing is copied, and nothing needs saying.
    if (!cancelled) CopyResult(status, text);
}

void CPanchangaView::OnCopyMonthlyEphemerisJD() {
    const CChart* chart = CurrentChart();
    if (!chart) return;
    const PanchangaRun& month = ComputeMonth(kMonthDays);
    // A month error is reported through CopyResult with empty text, and the ephemeris is not
    // formatted.
    if (!month.error.empty()) return CopyResult(CalcStatus{month.error}, "");
    std::string text;
    const CalcStatus status = FormatMonthlyEphemeris(*chart, month.days, text, FollowedChartZone(*chart));
    CopyResult(status, text);
}

void CPanchangaView::OnCopyPlanetaryMovementsJD() {
    const CChart* chart = CurrentChart();
    if (!chart) return;
    // The wait notice is shown only while the movements are computed; they are formatted only when
    // the status is ok, else the error is shown.
    ShowWaitNotice(true);
    CPlanetaryMovements movements;
    const CalcStatus status = ComputePlanetaryMovements(*chart, movements);
    ShowWaitNotice(false);
    CopyResult(status, status.ok() ? FormatPlanetaryMovements(movements) : "");
}

void CPanchangaView::OnPrintWindow() {
    PrintViewContent(*this);
}
