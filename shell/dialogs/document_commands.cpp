/*
 * Implements chart-editing commands: each opens a dialog filled from the document or from globals,
 * writes the results back, recomputes, and returns a CalcStatus that stays empty on cancel.
 * BindDocumentCommands registers them with the main frame so that any failed status is shown as an
 * error box. The natal chart is displayed in g_dOverrideZone when g_bZoneOverride is set and in
 * the birth zone g_dBirthZone otherwise, and g_transitMoment is kept in the same zone.
 */
#include "shell/dialogs/document_commands.h"

#include <string>

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/name_selection.h"
#include "document/document_state.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/birth_data_dlg.h"
#include "shell/dialogs/matching_dlg.h"
#include "shell/dialogs/option_commands.h"
#include "shell/dialogs/option_dialogs.h"
#include "shell/dialogs/special_lagna_dlg.h"
#include "shell/dialogs/special_point_dlg.h"
#include "shell/dialogs/time_zone_dlg.h"
#include "shell/display_fonts.h"
#include "settings/display_options.h"
#include "shell/layout_table.h"
#include "shell/main_frame.h"

namespace {

constexpr int kUserPointSlot = 1; // extra point slot of the user's special point (body 103)

// The zone that g_transitMoment follows (hours, positive west): the moment keeps its instant, told in it.
void SetTransitZone(double zoneWest) {
    g_transitMoment.ChangeZone(zoneWest);
}

// After a calculation option changed: the natal chart recomputed (the refresh of natal and event
// modes recomputes it anyway), then the mode refreshed.
CalcStatus RecomputeNatalAndRefresh(CTavroDoc& document) {
    // The chart is computed here only in modes other than natal and mundane; a failure returns
    // before the refresh.
    if (document.m_nMode != kModeNatal && document.m_nMode != kModeMundane) {
        if (CalcStatus status = document.m_natalChart.Compute(); !status.ok()) return status;
    }
    return document.RefreshMode();
}

} // namespace

CalcStatus OnEditBirthdata(CTavroDoc& document, QWidget* parent) {
    CChart& natal = document.m_natalChart;
    // The dialog shows and takes the birth in its own zone.
    if (g_bZoneOverride) {
        // The chart is moved to the birth zone before the dialog so the fields show the birth's
        // own clock time.
        if (CalcStatus status = natal.ChangeTimeZone(g_dBirthZone); !status.ok()) return status;
    }
    CBirthDataDlg dialog(parent);
    const std::optional<CHmsTime> knownTime = document.KnownBirthTime();
    // Only the BirthDataMembers part of the dialog is assigned, filled from the chart, the am/pm
    // preference and the known birth time.
    static_cast<BirthDataMembers&>(dialog) = BirthDataFromChart(natal, g_bTimeDisplayWithAmPm, knownTime);
    if (!dialog.DoModal()) {
        // Cancel: the chart is shown in the zone it was shown in before.
        if (g_bZoneOverride) return natal.ChangeTimeZone(g_dOverrideZone);
        return {};
    }
    // Clock hours are compared before and after applying the data, so the document hears of a
    // typed birth time only when the hours actually changed and not when other fields were edited.
    const double shownTime = natal.m_dateTime.m_time.m_dHours;
    g_bTimeDisplayWithAmPm = ApplyBirthData(dialog, natal, knownTime);
    if (natal.m_dateTime.m_time.m_dHours != shownTime) document.OnBirthTimeTyped(natal.m_dateTime.m_time);
    // The birth zone is taken from the edited chart and the transit moment follows it. With an
    // override active, the chart is then moved back to the override zone.
    g_dBirthZone = natal.m_dateTime.m_zone.m_dHours;
    SetTransitZone(g_dBirthZone);
    if (g_bZoneOverride) {
        if (CalcStatus status = natal.ChangeTimeZone(g_dOverrideZone); !status.ok()) return status;
    }
    return document.OnBirthDataChanged();
}

CalcStatus OnChangeTimezone(CTavroDoc& document, QWidget* parent) {
    CHmsTime shown;
    // Zones are hours positive west. The dialog receives the shown zone split into side, whole
    // hours and minutes, with seconds folded into the minutes.
    shown.m_dHours = g_bZoneOverride ? g_dOverrideZone : g_dBirthZone;
    shown.SplitHours();
    CTimeZoneDlg dialog(parent);
    // Choice 1 means an explicit zone (see the override assignment below), so the dialog opens on
    // it.
    dialog.m_nChoice = 1;
    dialog.m_nSide = shown.m_bPositive ? 1 : 0; // positive west
    dialog.m_dHours = shown.m_nHours;
    dialog.m_dMinutes = shown.m_nMinutes + shown.m_dSeconds / 60.0;
    if (!dialog.DoModal()) return {};

    // For example, side 0, 5 hours and 30 minutes gives a magnitude of 5.5 and zoneWest = -5.5,
    // five and a half hours east.
    const double magnitude = dialog.m_dHours + dialog.m_dMinutes / 60.0;
    const double zoneWest = dialog.m_nSide == 0 ? -magnitude : magnitude;
    // Any other choice turns the override off and sets g_dOverrideZone to the birth zone, so the
    // chart returns to its own zone.
    g_bZoneOverride = dialog.m_nChoice == 1;
    g_dOverrideZone = g_bZoneOverride ? zoneWest : g_dBirthZone;
    if (CalcStatus status = document.m_natalChart.ChangeTimeZone(g_dOverrideZone); !status.ok())
        return status;
    SetTransitZone(g_dOverrideZone);
    // Views are updated even when the calculation fails; its status is still returned.
    CalcStatus status = document.SyncAndCalculate();
    document.UpdateAllViews(nullptr);
    return status;
}

CalcStatus OnUserDefinedSpecialPoint(CTavroDoc& document, QWidget* parent) {
    CSpecialPointDlg dialog(parent);
    // Globals are copied into the dialog and back only on OK. m_bRemove starts at 0 each time, and
    // OK with removal chosen switches the point off.
    dialog.m_bUsePlanet = g_nSpecialPointUsePlanet;
    dialog.m_nBehindAfter = g_nSpecialPointBehindAfter;
    dialog.m_bUseSaham = g_nSpecialPointUseSaham;
    dialog.m_bUseRasi = g_nSpecialPointUseRasi;
    dialog.m_bUseMidPoint = g_nSpecialPointUseMidPoint;
    dialog.m_nPlanet = g_nSpecialPointPlanetIndex;
    dialog.m_nSaham = g_nSpecialPointSahamIndex;
    dialog.m_nSign = g_nSpecialPointSignIndex;
    dialog.m_nPlanet1 = g_nSpecialPointPlanetIndex1;
    dialog.m_nPlanet2 = g_nSpecialPointPlanetIndex2;
    dialog.m_strName = g_strSpecialPointName;
    dialog.m_strSymbol = g_strSpecialPointSymbol;
    dialog.m_dDeg = g_dSpecialPointDeg;
    dialog.m_dMin = g_dSpecialPointMin;
    dialog.m_dSec = g_dSpecialPointSec;
    dialog.m_bRemove = 0;
    if (!dialog.DoModal()) return {};
    g_nSpecialPointUsePlanet = dialog.m_bUsePlanet;
    g_nSpecialPointBehindAfter = dialog.m_nBehindAfter;
    g_nSpecialPointUseSaham = dialog.m_bUseSaham;
    g_nSpecialPointUseRasi = dialog.m_bUseRasi;
    g_nSpecialPointUseMidPoint = dialog.m_bUseMidPoint;
    g_nSpecialPointPlanetIndex = dialog.m_nPlanet;
    g_nSpecialPointSahamIndex = dialog.m_nSaham;
    g_nSpecialPointSignIndex = dialog.m_nSign;
    g_nSpecialPointPlanetIndex1 = dialog.m_nPlanet1;
    g_nSpecialPointPlanetIndex2 = dialog.m_nPlanet2;
    g_strSpecialPointName = dialog.m_strName;
    g_strSpecialPointSymbol = dialog.m_strSymbol;
    g_dSpecialPointDeg = dialog.m_dDeg;
    g_dSpecialPointMin = dialog.m_dMin;
    g_dSpecialPointSec = dialog.m_dSec;
    g_bSpecialPointOn = !dialog.m_bRemove;
    // The name and symbol go into the current chart's extra slot, which need not be the natal
    // chart.
    document.m_pCurrentChart->m_extraName[kUserPointSlot] = g_strSpecialPointName;
    document.m_pCurrentChart->m_extraShortName[kUserPointSlot] = g_strSpecialPointSymbol;
    CalcStatus status = document.SyncAndCalculate();
    document.UpdateAllViews(nullptr);
    return status;
}

CalcStatus OnPlanetarySpecialLagnas(CTavroDoc& document, QWidget* parent) {
    CSpecialLagnaDlg dialog(parent);
    // The globals count from 1 and the dialog indices from 0: planet 1 is shown as index 0, and
    // the values are converted back below.
    dialog.m_nPlanet = g_nSpecialLagnaPlanet - 1;
    dialog.m_nSignsPerUnit = g_nSpecialLagnaSpeedFactor - 1;
    dialog.m_bReverseNodes = g_bSpecialLagnaNodesReverse;
    dialog.m_bRemove = false;
    if (!dialog.RunAndStore()) return {}; // the members into the form, and back on OK
    g_bSpecialLagnaOn = !dialog.m_bRemove;
    g_nSpecialLagnaPlanet = dialog.m_nPlanet + 1;
    g_nSpecialLagnaSpeedFactor = dialog.m_nSignsPerUnit + 1;
    g_bSpecialLagnaNodesReverse = dialog.m_bReverseNodes;
    const char* const* abbreviations = ChosenPlanetAbbrevs();
    // The label is the planet's abbreviation followed by the speed factor; for planet 2 with
    // factor 3, it is that planet's abbreviation and then "3".
    g_strSpecialLagnaName = abbreviations[g_nSpecialLagnaPlanet] + std::to_string(g_nSpecialLagnaSpeedFactor);
    CalcStatus status = document.SyncAndCalculate();
    document.UpdateAllViews(nullptr);
    return status;
}

CalcStatus OnChartStyleAndLanguage(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CChartStyleDlg>(parent)) return {};
    // Name tables and fonts are rebuilt before the views repaint so the new language and style
    // show at once.
    SelectNameTables(g_bSanskritPlanetNames, g_bSanskritRasiNames);
    CreateDisplayFonts();
    document.UpdateAllViews(nullptr);
    return {};
}

CalcStatus OnUseTwoChartStyles(CTavroDoc& document, QWidget* parent) {
    if (RunForm<CTwoChartStylesDlg>(parent)) document.UpdateAllViews(nullptr);
    return {};
}

CalcStatus OnDivisionalChartOptions(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CVargaOptionsDlg>(parent)) return {};
    // Divisional chart options trigger a full recalculation, while upagraha and planet options
    // only recompute the natal chart and refresh the mode.
    return document.RecalculateAll();
}

CalcStatus OnUpagrahaOptions(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CUpagrahaOptionsDlg>(parent)) return {};
    return RecomputeNatalAndRefresh(document);
}

CalcStatus OnPlanetOptions(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CPlanetOptionsDlg>(parent)) return {};
    return RecomputeNatalAndRefresh(document);
}

void BindDocumentCommands(CMainFrame& frame, CTavroDoc& document) {
    // bind adapts a plain function pointer; the captureless lambdas below convert to it. The
    // handlers keep references to frame and document, so both must outlive the handlers, and the
    // frame serves as every dialog's parent.
    auto bind = [&frame, &document](CommandId id, CalcStatus (*command)(CTavroDoc&, QWidget*)) {
        frame.SetCommandHandler(id, [&frame, &document, command] {
            if (CalcStatus status = command(document, &frame); !status.ok())
                MessageBox(&frame, status.error, "Error", MessageIcon::kError);
        });
    };
    bind(kCmdEditBirthData, OnEditBirthdata);
    bind(kCmdChangeTimeZone, OnChangeTimezone);
    bind(kCmdUndoLatestBirthTime, [](CTavroDoc& d, QWidget*) { return d.OnUndoBirthTimeChange(); });
    bind(kCmdUndoAllBirthTime, [](CTavroDoc& d, QWidget*) { return d.OnUndoAllBirthTimeChanges(); });
    bind(kCmdGoBackToNatal, [](CTavroDoc& d, QWidget*) { return d.OnResetToNatalMode(); });
    bind(kCmdSpecialPoint, OnUserDefinedSpecialPoint);
    // The matching result is not used, so the wrapper always reports success.
    bind(kCmdMatchingScore, [](CTavroDoc& d, QWidget* parent) {
        OnMatchingScore(d, parent);
        return CalcStatus{};
    });
    bind(kCmdPlanetarySpecialLagnas, OnPlanetarySpecialLagnas);
    // Screens brought to the front; nothing is computed.
    const std::pair<CommandId, unsigned> screens[] = {
        {kCmdViewYogas, kNodeYogas},
        {kCmdGoToTajakaScreen, kNodeTajakaForm},
        {kCmdGoToTithiPraveshaScreen, kNodeTithiPraveshaForm},
        {kCmdGoToTransitScreen, kNodeTransitForm},
        {kCmdGoToProgressionsScreen, kNodeProgressionsForm},
        {kCmdGoToPrasnaScreen, kNodePrasnaForm},
        {kCmdGoToMundaneScreen, kNodeMundaneForm},
    };
    for (const auto& [command, node] : screens) {
        // The node is looked up each time the command runs, and only brought to the front.
        frame.SetCommandHandler(command, [&frame, node] {
            CVisualFramework& framework = frame.Framework();
            framework.ActivateNode(framework.GetNode(node));
        });
    }
    bind(kCmdChartStyleAndLanguage, OnChartStyleAndLanguage);
    bind(kCmdUseTwoChartStyles, OnUseTwoChartStyles);
    bind(kCmdDivisionalChartOptions, OnDivisionalChartOptions);
    bind(kCmdUpagrahaOptions, OnUpagrahaOptions);
    bind(kCmdPlanetOptions, OnPlanetOptions);
    // The remaining option commands are registered separately but use the same frame and document.
    BindOptionCommands(frame, document);
}
