/*
 * Binds the main frame's option commands: calculation forms, ayanamsa, siddhanta, Tithi Pravesha,
 * font size, life-cycle length, print pages, astrologer address and Muntha reference. Most
 * handlers run a dialog over the globals and return a CalcStatus. Cancel returns an empty status,
 * and OK is followed by what the option needs: a recalculation with a view update, a preference
 * save, or both. bind wraps every CalcStatus command so that a failed status shows its error in a
 * message box. The ayanamsa path can chain a second dialog for the fixed-star ayanamsa when that
 * ayanamsa is chosen.
 */
#include "shell/dialogs/option_commands.h"

#include "core/angle_math.h"
#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/chart_core.h"
#include "core/fixed_stars.h"
#include "core/option_appliers.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/ayanamsa_dlg.h"
#include "shell/dialogs/bhava_chalit_ref_dlg.h"
#include "shell/dialogs/calculation_option_dlgs.h"
#include "shell/dialogs/calendar_dlgs.h"
#include "shell/dialogs/entry_dialogs.h"
#include "shell/dialogs/fixed_star_ayanamsa_dlg.h"
#include "shell/dialogs/font_size_dlg.h"
#include "shell/display_fonts.h"
#include "settings/display_options.h"
#include "shell/main_frame.h"
#include "settings/preferences.h"

namespace {

constexpr int kSuryaSiddhantaModel = 1;   // Siddhanta: 1 Surya Siddhanta, 0 the ephemeris
constexpr int kSuryaSiddhantaHouses = 11; // HouseTypeWanted of the Surya Siddhanta houses
// The house type put in place of the Surya Siddhanta houses when a drik siddhanta is chosen.
constexpr int kPorphyryHouses = 3;

// The written preference file, as a status for the caller's message.
CalcStatus SaveNow() {
    // A write failure carries the writer's message, which bind then shows in the error box.
    const FileWriteResult saved = SavePreferences();
    return saved.ok ? CalcStatus{} : CalcStatus::Failure(saved.message);
}

// After a calculation option changed: the natal chart and the mode's chart recalculated (Tajaka and
// Tithi Pravesha charts cast again, since their moments follow the options), every view updated, the
// preferences written so that the choice outlives a crash.
CalcStatus RecalculateAndSave(CTavroDoc& document) {
    // Views are updated even when the recalculation fails. A failed recalculation is returned as
    // it is, and the preferences are not written.
    CalcStatus status = document.RecalculateAll();
    document.UpdateAllViews(nullptr);
    if (!status.ok()) return status;
    return SaveNow();
}

// Wrapped because the lunar calendar runs through RunOnOptions rather than RunForm, and the table
// needs a plain function of this signature.
bool RunLunarCalendar(QWidget* parent) {
    CLunarCalendarDlg dialog(parent);
    return dialog.RunOnOptions();
}

// A calculation option form, and what must follow its OK before the recalculation (options that act
// by rewriting shared tables).
struct CalculationForm {
    CommandId command;
    // True on OK; false means Cancel, and nothing after it runs.
    bool (*run)(QWidget* parent);
    // May be nullptr. When set, it runs after OK and before the recalculation, so the rewritten
    // tables are already in place.
    void (*apply)();
};

// Each entry becomes one command in BindOptionCommands. Only the nodal exaltation and Pushkara
// bhaga entries have an apply step, which feeds the flag their dialog set into the table rewrite.
const CalculationForm kCalculationForms[] = {
    {kCmdSunriseDefinition, RunForm<CSunriseDlg>, nullptr},
    {kCmdWeekdayOptions, RunForm<CHoraOptionsDlg>, nullptr},
    {kCmdMrityuBhaga, RunForm<CMrityuBhagaDlg>, nullptr},
    {kCmdTajakaOptions, RunForm<CTajakaOptionsDlg>, nullptr},
    {kCmdAshtakavargaOptions, RunForm<CAshtakavargaPrefDlg>, nullptr},
    {kCmdCharaKarakaScheme, RunForm<CCharaKarakaDlg>, nullptr},
    {kCmdVaiseshikamsa, RunForm<CVaiseshikamsaPrefDlg>, nullptr},
    {kCmdArudhaOptions, RunForm<CArudhaPadaDlg>, nullptr},
    {kCmdBhavaChakraReference, RunForm<CBhavaChalitRefDlg>, nullptr},
    {kCmdSolarCalendarOptions, RunForm<CSolarCalendarDlg>, nullptr},
    {kCmdLunarCalendarOptions, RunLunarCalendar, nullptr},
    {kCmdNodalExaltation, RunForm<CNodeExaltationDlg>,
     [] { ApplyRahuKetuExaltationOption(g_bNodalExaltationParasara); }},
    {kCmdPushkaraBhaga, RunForm<CPushkaraBhagaDlg>, [] { ApplyTableOption(g_bPushkaraBhagaJP); }},
};

// The fixed-star ayanamsa's star and the sidereal longitude it is held at; true on OK.
bool RunFixedStarAyanamsa(QWidget* parent) {
    // The held longitude is split into a sign and a DMS angle within it. For 95.25: sign 3,
    // remainder 5.25, shown as 5 deg 15 min 0 sec.
    CFixedStarAyanamsaDlg dialog(parent);
    const double heldAt = Reduce360(g_dCustomStarLongitude); // 360 is Aries 0, not a thirteenth sign
    dialog.m_nStar = g_nCustomStarIndex;
    dialog.m_nSign = static_cast<int>(heldAt / 30.0);
    CDmsAngle inSign;
    inSign.m_dValue = heldAt - dialog.m_nSign * 30.0;
    inSign.SplitDegrees();
    dialog.m_nDegrees = inSign.m_nDegrees;
    dialog.m_nMinutes = inSign.m_nMinutes;
    dialog.m_dSeconds = inSign.m_dSeconds;
    dialog.m_bFixedPlane = g_bFixedPlaneInCustomStarAyanamsa;
    if (!dialog.DoModal()) return false;
    // A star index outside the fixed-star list keeps the previous star and its code, but the
    // longitude below is still written.
    if (dialog.m_nStar >= 0 && dialog.m_nStar < g_fixedStarList.Count()) {
        g_nCustomStarIndex = dialog.m_nStar;
        g_strCustomStarCode = g_fixedStarList.entries[size_t(dialog.m_nStar)].searchKey;
    }
    // The reverse of the split above: sign 3, 5 deg 15 min 0 sec gives 90 + 5 + 0.25 = 95.25.
    g_dCustomStarLongitude =
        dialog.m_nSign * 30.0 + dialog.m_nDegrees + dialog.m_nMinutes / 60.0 + dialog.m_dSeconds / 3600.0;
    g_bFixedPlaneInCustomStarAyanamsa = dialog.m_bFixedPlane != 0;
    return true;
}

// The ayanamsa dialogs over g_ayanamsaSettings; the choice applied on OK. False on Cancel of the first.
bool RunAyanamsaDialogs(QWidget* parent) {
    // The dialog shows the ayanamsas by list position, not by id, and a nonzero correction turns
    // its check on. m_nAddSubtract is 0 for add and 1 for subtract.
    CAyanamsaDlg dialog(parent);
    CDmsAngle correction;
    CopyAyanamsaPrefs(g_ayanamsaSettings, correction);
    dialog.m_nAyanamsa = g_ayanamsaTable[g_ayanamsaSettings.m_nAyanamsaId].listPosition;
    dialog.m_bCorrection = correction.m_dValue != 0.0;
    dialog.m_nAddSubtract = correction.m_bPositive ? 0 : 1;
    dialog.m_nDegrees = correction.m_nDegrees;
    dialog.m_nMinutes = correction.m_nMinutes;
    dialog.m_dSeconds = correction.m_dSeconds;
    dialog.m_bSiderealNakshatras = g_bSiderealNaksharasInTropical;
    if (!dialog.DoModal()) return false;

    // The id is found again by searching for the chosen list position. If none matches, the
    // current id stays; if several match, the last one wins.
    int id = g_ayanamsaSettings.m_nAyanamsaId;
    for (int candidate = 0; candidate < kAyanamsaCount; ++candidate)
        if (g_ayanamsaTable[candidate].listPosition == dialog.m_nAyanamsa) id = candidate;
    g_bSiderealNaksharasInTropical = dialog.m_bSiderealNakshatras != 0;
    CDmsAngle entered;
    // Without the check, the default-constructed CDmsAngle goes to ChooseAyanamsa.
    if (dialog.m_bCorrection) {
        entered.m_bPositive = dialog.m_nAddSubtract == 1 ? 0 : 1;
        entered.m_nDegrees = dialog.m_nDegrees;
        entered.m_nMinutes = dialog.m_nMinutes;
        entered.m_dSeconds = dialog.m_dSeconds;
        entered.JoinDegrees();
    }
    ChooseAyanamsa(id, entered);
    // The custom-star ayanamsa opens its own dialog. Only that dialog's OK applies the settings
    // again; its Cancel still returns true, so the caller recalculates with the choice made above.
    if (id == kAyanamsaCustomStar && RunFixedStarAyanamsa(parent)) ApplyAyanamsaSettings(g_ayanamsaSettings);
    return true;
}

// Fonts are adjusted before the document syncs and recalculates. The font size is not saved here.
CalcStatus OnFontSize(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CFontSizeDlg>(parent)) return {};
    AdjustDisplayFontSizes();
    CalcStatus status = document.SyncAndCalculate();
    document.UpdateAllViews(nullptr);
    return status;
}

// The life-cycle values are only saved; no chart is recalculated.
CalcStatus OnLifeCycleLength(QWidget* parent) {
    CLifecycleDlg dialog(parent);
    dialog.m_nYearKind = g_nLifeCycleYearDefinition;
    dialog.m_dYears = g_dLifeCycleYears;
    dialog.m_dUserYearDays = g_dLifeCycleYearLength;
    if (!dialog.DoModal()) return {};
    g_nLifeCycleYearDefinition = dialog.m_nYearKind;
    g_dLifeCycleYears = dialog.m_dYears;
    g_dLifeCycleYearLength = dialog.m_dUserYearDays;
    return SaveNow();
}

// RunAndStore runs the dialog here. The print choices are neither saved nor followed by a
// recalculation.
void OnPrintPages(QWidget* parent) {
    CPrintPagesDlg dialog(parent);
    dialog.m_nPageMask = g_nMaskedPrintPageMap;
    dialog.m_bBlackAndWhite = g_bBlackPrintingWanted;
    if (!dialog.RunAndStore()) return;
    g_nMaskedPrintPageMap = dialog.m_nPageMask;
    g_bBlackPrintingWanted = dialog.m_bBlackAndWhite != 0;
}

// The address is kept in its global only; it is not saved here.
void OnAstrologerAddress(QWidget* parent) {
    CUserAddressDlg dialog(parent);
    dialog.m_strText = g_strJyotishiAddress;
    if (!dialog.DoModal()) return;
    g_strJyotishiAddress = dialog.m_strText;
}

// The Muntha is placed when the Tajaka chart is cast: the mode's refresh casts it again, so that the
// new reference shows at once.
CalcStatus SetMunthaReference(CTavroDoc& document, int body) {
    g_nMunthaReference = body;
    CalcStatus status = document.RefreshMode();
    document.UpdateAllViews(nullptr);
    return status;
}

} // namespace

// Cancel of the ayanamsa dialog returns an empty status and skips the recalculation.
CalcStatus OnAyanamsa(CTavroDoc& document, QWidget* parent) {
    if (!RunAyanamsaDialogs(parent)) return {};
    return RecalculateAndSave(document);
}

// Choosing the Surya Siddhanta model forces the SSS ayanamsa with no correction. Choosing the
// ephemeris while SSS houses are set switches to Porphyry houses. Either way the ayanamsa dialogs
// follow.
CalcStatus OnSiddhanta(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CSiddhantaDlg>(parent)) return {};
    if (g_nSiddhanta == kSuryaSiddhantaModel) {
        ChooseAyanamsa(kAyanamsaSuryaSiddhanta, CDmsAngle{});
        MessageBox(
            parent,
            "It is strongly recommended to select SSS (Sri Surya Siddhanta) ayanamsa when using SSS for "
            "planetary model. Other ayanamsas are supported with SSS planetary calculations to "
            "faciliate research, but use SSS ayanamsa with SSS planetary calculations for the best "
            "results.",
            "Choose Ayanamsa");
    } else if (g_nHouseTypeWanted == kSuryaSiddhantaHouses) {
        g_nHouseTypeWanted = kPorphyryHouses;
        MessageBox(
            parent,
            "You are currently using SSS (Sri Surya Siddhanta) house system. Because you selected drik "
            "siddhanta now, SSS house system is not available. We are falling back to Porphyry "
            "houses, which are very close to SSS houses.",
            "SSS house system not available anymore");
    }
    // The result is ignored: Cancel there keeps the ayanamsa set above, and the recalculation
    // still follows.
    RunAyanamsaDialogs(parent);
    // Unlike RecalculateAndSave, this saves before recalculating. A recalculation error is
    // reported in place of a save error.
    const CalcStatus saved = SaveNow();
    CalcStatus status = document.RecalculateAll();
    document.UpdateAllViews(nullptr);
    return status.ok() ? saved : status;
}

CalcStatus OnTithiPraveshaOptions(CTavroDoc& document, QWidget* parent) {
    if (!RunForm<CTithiPraveshaDlg>(parent)) return {};
    // The lunar year follows; its Cancel keeps the month choice already made, which still recalculates.
    RunLunarCalendar(parent);
    return RecalculateAndSave(document);
}

// bind turns a CalcStatus command into a frame handler that shows any error. Handlers hold frame
// and document by reference, so both must outlive the frame's command handlers.
void BindOptionCommands(CMainFrame& frame, CTavroDoc& document) {
    auto bind = [&frame](CommandId id, std::function<CalcStatus()> command) {
        frame.SetCommandHandler(id, [&frame, command] {
            if (CalcStatus status = command(); !status.ok())
                MessageBox(&frame, status.error, "Error", MessageIcon::kError);
        });
    };
    for (const CalculationForm& form : kCalculationForms) {
        // form is captured by value, a copy of the table entry's three fields, so each handler
        // keeps its own run and apply.
        bind(form.command, [&frame, &document, form] {
            if (!form.run(&frame)) return CalcStatus{};
            if (form.apply) form.apply();
            return RecalculateAndSave(document);
        });
    }
    bind(kCmdAyanamsa, [&frame, &document] { return OnAyanamsa(document, &frame); });
    bind(kCmdSiddhanta, [&frame, &document] { return OnSiddhanta(document, &frame); });
    bind(kCmdTithiPraveshaOptions, [&frame, &document] { return OnTithiPraveshaOptions(document, &frame); });
    bind(kCmdAdjustFontSize, [&frame, &document] { return OnFontSize(document, &frame); });
    bind(kCmdLifeCycleLength, [&frame] { return OnLifeCycleLength(&frame); });
    // Print pages and astrologer address return no status, so they bypass bind and never show its
    // error box.
    frame.SetCommandHandler(kCmdPrintPages, [&frame] { OnPrintPages(&frame); });
    frame.SetCommandHandler(kCmdAstrologerAddress, [&frame] { OnAstrologerAddress(&frame); });

    const std::pair<CommandId, int> munthaReferences[] = {
        {kCmdMunthaFromLagna, kLagna}, {kCmdMunthaFromMoon, kMoon}, {kCmdMunthaFromSun, kSun}};
    // body is copied into each handler, so each of the three commands sets its own reference.
    for (const auto& [command, body] : munthaReferences)
        bind(command, [&document, body] { return SetMunthaReference(document, body); });
}
