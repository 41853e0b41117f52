// The dasa page's commands that run a dialog or open a window: the Tajaka seed settings, locating an
// event, shifting the dasa dates, the entry chart of a period, the dasa-transit correlation and the
// Vimsottari seed help.
#include <algorithm>
#include <memory>

#include "chart/chart.h"
#include "core/calc_options.h"
#include "document/dasa_tree.h"
#include "document/document_state.h"
#include "document/tavro_doc.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "shell/dialogs/dasa_seed_year_dlgs.h"
#include "shell/dialogs/dasa_shift_dlg.h"
#include "shell/dialogs/locate_event_dlg.h"
#include "settings/display_options.h"
#include "shell/extra_frames.h"
#include "views/info/pane_support.h"
#include "views/periods/dasa_transit_input.h"
#include "views/periods/dasa_view.h"

namespace {
// Only these three resource numbers are passed to OpenChildWindow below; the two chart-window ones
// pick the frame that the named view is opened in.
constexpr int kChildFrameResource = 128; // the program's document template
constexpr int kSudarsanaChakraDasaCode = 66;
constexpr int kEntryWindowResource = 137;

// Clamps the selected dasa into 0..kDasaCodeCount-1 so that it can index the per-code settings
// arrays; for example, -1 gives 0.
int CurrentCode() {
    return std::clamp(g_nSelectedDasa, 0, kDasaCodeCount - 1);
}

void ReportNoWindow(QWidget* owner) {
    MessageBox(owner, "Unable to create window.", "Oops", MessageIcon::kWarning);
}
} // namespace

// The dialog starts with the current code's two Tajaka seed flags as 0/1 and the scope set to the
// current dasa. Cancel changes nothing. The wider scope writes both flags to every dasa code, and
// the other scope writes them only to the selected code. Recompute runs after either.
void CDasaView::OnTajakaSeedSettings() {
    const int code = CurrentCode();
    CTajakaDasaSeedDlg dialog(this);
    dialog.m_bFirst = g_bUseDasaSeedFromNatalInTajaka[code] ? 1 : 0;
    dialog.m_bSecond = g_bProgressDasaSeedInTajaka[code] ? 1 : 0;
    dialog.m_nScope = CDasaScopeDlg::kCurrentDasa;
    if (!dialog.DoModal()) return;
    const bool all = dialog.m_nScope == CDasaScopeDlg::kWiderScope;
    // With the wider scope c runs from 0 to the last code; otherwise the bounds are equal and the
    // loop runs once, for the current code.
    for (int c = all ? 0 : code; c <= (all ? kDasaCodeCount - 1 : code); ++c) {
        g_bUseDasaSeedFromNatalInTajaka[c] = dialog.m_bFirst == 1;
        g_bProgressDasaSeedInTajaka[c] = dialog.m_bSecond == 1;
    }
    Recompute();
}

// The dialog opens at the last moment and search level used, and both are stored back before
// searching, so the next call starts from them. Only the lower bound of the level is enforced
// here; LocateEvent clamps the upper one.
void CDasaView::OnLocateEvent() {
    CLocateEventDlg dialog(this);
    dialog.SetMoment(g_transitMoment);
    dialog.m_nLevel = std::clamp(g_nDasaSearchLevel, 0, kDasaLevels - 1);
    if (!dialog.DoModal()) return;
    const CLocalDateTime when = dialog.Moment(g_transitMoment);
    g_transitMoment = when;
    g_nDasaSearchLevel = std::max(dialog.m_nLevel, 0);
    LocateEvent(when, g_nDasaSearchLevel);
}

// This does nothing without both a tree and a document. A failed search still refreshes every view
// and repaints, so whatever the tree then holds is shown after the message.
void CDasaView::LocateEvent(const CLocalDateTime& when, int level) {
    CDasaTree* tree = Tree();
    CTavroDoc* document = GetDasaDocument();
    if (!tree || !document) return;
    const CalcStatus status = tree->FindRunningPeriods(when, std::clamp(level, 0, kDasaLevels - 1));
    if (!status.ok()) MessageBox(this, status.error, "Error", MessageIcon::kWarning);
    document->UpdateAllViews(nullptr);
    Invalidate();
}

// Each dasa code keeps its shift as a flag plus a number of days. SplitDasaShift merges the two
// into the dialog's amount, and JoinDasaShift splits it back. When no shift is set, only the flag
// is cleared and the stored days stay as they were.
void CDasaView::OnShiftDasaDates() {
    const int code = CurrentCode();
    CDasaShiftDlg dialog(this);
    dialog.m_amount = SplitDasaShift(g_bDasaShift[code], g_dDasaShiftDays[code]);
    if (!dialog.DoModal()) return;
    bool shifted = false;
    const double days = JoinDasaShift(dialog.m_amount, shifted);
    g_bDasaShift[code] = shifted;
    if (shifted) g_dDasaShiftDays[code] = days;
    Recompute();
}

// This needs a picked period and a current chart. The current chart is copied into the document's
// third chart and moved to the picked start with the picked label as its title, then fully
// computed. A failed computation shows the error and opens no window.
void CDasaView::OnEntryChart() {
    CTavroDoc* document = GetDasaDocument();
    if (!m_bPicked || !document || !document->m_pCurrentChart) return;
    CChart& entry = document->ThirdChart();
    entry = *document->m_pCurrentChart;
    entry.m_dateTime = m_pickedStart;
    entry.m_strTitle = m_strPickedLabel;
    // Its ashtakavarga, strengths and yogas are its own, whatever chart the copied one was read against.
    entry.m_pAnalysisChart = nullptr;
    const CalcStatus status = entry.ComputeAll(false);
    if (!status.ok()) {
        MessageBox(this, status.error, "Error", MessageIcon::kWarning);
        return;
    }
    // The entry varga is the Sudarsana Chakra dasa's varga only while that dasa is selected, and 0
    // otherwise.
    document->m_nEntryVarga = g_nSelectedDasa == kSudarsanaChakraDasaCode ? g_nSCDasaVarga : 0;
    document->m_dEntrySpanDays = m_dPickedSpanDays;
    // The period-entry window shows a document of its own, which goes with the last of its windows.
    auto entryDocument = std::make_shared<CTavroDoc>();
    entryDocument->TakeEntryCharts(document->m_natalChart, entry, m_dPickedSpanDays, document->m_nEntryVarga);
    entryDocument->SetTitle(entry.m_strTitle);
    if (!OpenChildWindow(kEntryWindowResource, "CEntryChartView", entryDocument.get()))
        ReportNoWindow(this);
}

// This needs a picked period, a tree and a current chart. A negative sign from DasaPeriodSign
// means the period has no sign, and nothing opens. The picked period reaches the new pane only
// through g_dasaTransitInput, which is filled before the window is opened.
void CDasaView::OnDasaTransitCorrelation() {
    const CTavroDoc* document = GetDasaDocument();
    const CDasaTree* tree = Tree();
    if (!m_bPicked || !document || !tree || !document->m_pCurrentChart) return;
    const int sign = DasaPeriodSign(m_bPickedIsPlanet, m_nPickedLord, tree->bUseLabelTables, m_strPickedName,
                                    *document->m_pCurrentChart);
    if (sign < 0) return;
    g_dasaTransitInput = CDasaTransitInput{m_pickedStart, m_pickedEnd, m_strPickedLabel, sign, true};
    if (!OpenChildWindow(kChildFrameResource, "CDasaSignTransitView", GetDocument())) ReportNoWindow(this);
}

// The frame comes back through the last argument. The title is set only when a frame was returned,
// and g_pSeedHelpFrame receives whatever came back, nullptr included.
void CDasaView::OnSeedStrengthHelp() {
    CFrameWnd* frame = nullptr;
    if (!OpenChildWindow(kChildFrameResource, "CVimsoStrengthHelpView", GetDocument(), &frame))
        ReportNoWindow(this);
    if (frame) frame->setWindowTitle("Vimsottari Seed Strength Comparison Help");
    g_pSeedHelpFrame = frame;
}
