// The chart view's commands that act beyond its panes: moving the birth time until the lagna reaches
// the previous or next sign of the pane's varga (with undo), the research vargas defined in their
// dialogs, the ashtakavarga and aspect table of the pane's chart, and packed chart mode.
#include <string>

#include "chart/chart.h"
#include "core/custom_varga_names.h"
#include "core/varga_columns.h"
#include "core/varga_options.h"
#include "display/chart_commands.h"
#include "display/chart_source.h"
#include "display/chart_view.h"
#include "display/menu_commands.h"
#include "display/sign_change_search.h"
#include "display/view_handoffs.h"
#include "platform/message_box.h"
#include "shell/dialogs/custom_varga_dlg.h"
#include "shell/dialogs/sub_varga_dlg.h"
#include "settings/display_options.h"
#include "shell/extra_frames.h"
#include "shell/layout_table.h"
#include "shell/restart_exit.h"
#include "shell/visual_framework.h"

namespace {

// Past the sign's edge by 0.000005 days (0.432 s), so that the lagna lies just inside the new sign.
constexpr double kInsideNewSign = 0.000005;

} // namespace

void CChartView::AddBirthTimeEntries(QMenu& menu) {
    QMenu* move = menu.addMenu("Change the birthtime so that lagna goes to");
    AddCommand(*move, "The &previous sign", kCmdBirthTimePreviousSign);
    AddCommand(*move, "The &next sign", kCmdBirthTimeNextSign);
    move->addSeparator();
    // The undo-latest entry is enabled only while BirthTimeUndoCount() is above one, the same test
    // RunChartCommand makes. Undo-all is always enabled.
    AddCommand(*move, "&Undo the latest change", kCmdUndoLatestBirthTimeChange, BirthTimeUndoCount() > 1);
    AddCommand(*move, "&Undo all changes", kCmdUndoAllBirthTimeChanges);
}

void CChartView::AddResearchVargaEntries(QMenu& higher) {
    higher.addSeparator();
    // Each research entry is checked when the pane already shows its column, kCustomColumn or
    // kCompositeColumn. ShowResearchVarga sets that column after a dialog is accepted.
    Check(AddCommand(higher, "&Custom divisional chart for research (cyclical or non-cyclical D-n)",
                     kCmdCustomVarga),
          g_nPaneVarga[m_nCurPane] == kCustomColumn);
    Check(AddCommand(higher, "&Sub-divisional chart for research (D-mxn, i.e. D-n of D-m)", kCmdSubVarga),
          g_nPaneVarga[m_nCurPane] == kCompositeColumn);
}

void CChartView::AddChartEntries(QMenu& menu) {
    AddCommand(menu, "Show &ashtakavarga of this chart", kCmdShowAshtakavarga);
    AddCommand(menu, "&Aspect table with relationships", kCmdAspectTableOfPane);
    menu.addSeparator();
    // The entry's text follows the current state, and the entry is enabled only when
    // g_bWideDisplay is set.
    AddCommand(menu,
               g_bMoreChartsOnBigDisplay ? "Turn OFF packed chart mode"
                                         : "Turn ON packed chart mode (available on big displays)",
               kCmdPackedChartMode, g_bWideDisplay);
}

// Returns true when the command belongs to this group and was handled. False sends RunCommand on
// to its remaining handlers.
bool CChartView::RunChartCommand(int command) {
    switch (command) {
    case kCmdBirthTimePreviousSign:
    case kCmdBirthTimeNextSign:
        MoveBirthTimeToSign(command == kCmdBirthTimeNextSign);
        return true;
    case kCmdUndoLatestBirthTimeChange:
        // Repeats the menu's enabling test, so this command, arriving while the entry would be
        // disabled, does nothing and reports false.
        if (BirthTimeUndoCount() <= 1) return false;
        UndoBirthTime(false);
        return true;
    case kCmdUndoAllBirthTimeChanges:
        UndoBirthTime(true);
        return true;
    case kCmdShowAshtakavarga:
        ShowAshtakavarga();
        return true;
    case kCmdAspectTableOfPane:
        OpenAspectTable();
        return true;
    case kCmdCustomVarga:
        ChooseCustomVarga();
        return true;
    case kCmdSubVarga:
        ChooseSubVarga();
        return true;
    case kCmdPackedChartMode:
        TogglePackedChartMode();
        return true;
    default:
        return false;
    }
}

void CChartView::MoveBirthTimeToSign(bool next) {
    // The sign is searched in the pane's chart (perhaps a mode chart); the shift moves the natal birth.
    const CChart* chart = PaneChart(m_nCurPane);
    // The natal source is a hook that may be unset; without it, or without a pane chart, the birth
    // time is left as it is.
    const CChart* natal = g_chartSource.natal ? g_chartSource.natal() : nullptr;
    if (!chart || !natal) return;
    // The search gives the durations in days back to the previous sign change and forward to the
    // next one. No result leaves the birth time unchanged.
    const std::optional<SignChangeTimes> times =
        FindSignChangeTimes(*chart, kLagna, g_nPaneVarga[m_nCurPane]);
    if (!times) return;
    const double birth = natal->GetJulianDay();
    // Example: a birth at Julian day 2450000.5 with forward 0.04 moves to 2450000.540005. Going
    // back, both the duration and the margin are subtracted, so the margin always lies beyond the
    // edge in the direction of travel.
    MoveBirthTime(next ? birth + times->forward + kInsideNewSign : birth - times->back - kInsideNewSign);
}

void CChartView::ShowAshtakavarga() {
    const int varga = g_nPaneVarga[m_nCurPane];
    AshtakavargaChoice& choice = g_ashtakavargaChoice;
    // The source is natal only when the pane is set to the natal chart alone, and derived in every
    // other display mode.
    choice.source = g_nPaneDisplayMode[m_nCurPane] == kNatalChartOnly ? AshtakavargaSource::kNatal
                                                                      : AshtakavargaSource::kDerived;
    choice.varga = varga;
    choice.highlightVarga = varga;
    // The display mode, the sodhita flag and the calculation are reset on each call, so their
    // earlier values do not carry over.
    choice.displayMode = 0;
    choice.sodhita = false;
    choice.calculation = -1;
    // The mixed view's ashtakavarga stands beside it already.
    const bool mixed = m_nCurPane == kInnerPane || m_nCurPane == kOuterPane;
    if (!mixed && g_pVisualFramework)
        g_pVisualFramework->ActivateNode(g_pVisualFramework->GetNode(kNodeAshtakavarga));
    // Every view of the main document is refreshed once the choice has changed.
    if (g_updateAllViewsOfMainDoc) g_updateAllViewsOfMainDoc();
}

void CChartView::OpenAspectTable() {
    // The global varga is set before the window opens, so it holds the pane's varga by then.
    g_nAspectTableVarga = g_nPaneVarga[m_nCurPane];
    OpenAspectTableWindow(this, GetDocument());
}

void CChartView::ChooseCustomVarga() {
    CCustomVargaDlg dialog(this);
    CustomDivisionSettings& settings = g_nCustDivSettings;
    dialog.m_nDivisions = settings.nCustDivN;
    dialog.m_bCyclical = settings.bCyclical;
    dialog.m_bReverseInEven = settings.bReverseDivsInEvenSigns;
    dialog.m_nBase = settings.bHouseAsSeed;
    dialog.m_nStartRule = settings.tStart;
    // Settings are copied into the dialog first and written back only when DoModal returns true. A
    // cancelled dialog leaves both the settings and the pane's varga untouched.
    if (!dialog.DoModal()) return;
    settings.nCustDivN = dialog.m_nDivisions;
    settings.bCyclical = dialog.m_bCyclical != 0;
    settings.bReverseDivsInEvenSigns = dialog.m_bReverseInEven != 0;
    // The dialog keeps the seed choice as an int, and any non-zero value is stored as true.
    settings.bHouseAsSeed = dialog.m_nBase != 0;
    settings.tStart = dialog.m_nStartRule;
    ShowResearchVarga(kCustomColumn);
}

void CChartView::ChooseSubVarga() {
    CSubVargaDlg dialog(this);
    dialog.m_nOuterVarga = g_nDmDnChartDm;
    dialog.m_nInnerVarga = g_nDmDnChartDn;
    // As with the custom varga, only an accepted dialog changes the outer (Dm) and inner (Dn)
    // divisions and the pane.
    if (!dialog.DoModal()) return;
    g_nDmDnChartDm = dialog.m_nOuterVarga;
    g_nDmDnChartDn = dialog.m_nInnerVarga;
    ShowResearchVarga(kCompositeColumn);
}

void CChartView::ShowResearchVarga(int column) {
    g_nPaneVarga[m_nCurPane] = column;
    // The pane is switched first. The names are then rebuilt from the new settings and the charts
    // recalculated before the repaint.
    BuildCustomVargaNames();
    RecalculateCharts();
    Invalidate();
}

void CChartView::TogglePackedChartMode() {
    g_bMoreChartsOnBigDisplay = !g_bMoreChartsOnBigDisplay;
    UpdateMoreChartsOnWideDisplay();
    MessageBox(this,
               std::string("Packed chart mode is ") + (g_bMoreChartsOnBigDisplay ? "ON" : "OFF") +
                   " now. Kalomithra Hora will now close. Please restart Kalomithra Hora.",
               "Packed chart mode");
    // The program ends here after the message, so the new mode takes effect only on the next
    // start.
    EndForRestart();
}
