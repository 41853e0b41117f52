/*
 * Puts the calculation options into one of two presets. First, every key in kKeysToDefault and
 * every chart-switch key goes back to its built-in default through ApplyPreferenceDefaults. Then
 * each preset's own numbers from kPresetValues are written over them. Last, the globals those
 * options feed are brought in line: the wide-display flag, ayanamsa, pane vargas, dasa year
 * definitions, custom star and the node and pushkara tables. The order matters: defaults come
 * first so the preset's values win, and derived settings follow once every number is written.
 */
#include "settings/calculation_presets.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/ayanamsa.h"
#include "core/bodies_to_show.h"
#include "core/calc_options.h"
#include "core/fixed_stars.h"
#include "core/option_appliers.h"
#include "settings/display_options.h"
#include "settings/preference_keys.h"
#include "settings/window_sizes.h"

namespace {

// Keys both presets return to their built-in defaults, besides the chart switches of [BodiesToShow].
constexpr std::string_view kKeysToDefault[] = {
    "HoraPreference", "ParyaayaDasaChart", "LifeCycleYearLength", "LifeCycleYears", "D9Preference",
    "D4Preference", "D5Preference", "D8Preference", "D11Preference", "D12Preference", "D20Preference",
    "D27Preference", "D30Preference", "D108Preference", "D150Preference", "D150NamePreference",
    "SunriseDefinition", "WeekdayDefinition", "WeekdayDefinitionKaala", "UpagrahaDayDefinition",
    "MBTablePreference", "MBLocationPreference", "NarayanaDasaChart", "SCDasaVarga", "SudarsanaChakraDasaAD",
    "BuddhiGatiDasaVarga", "KCDRohini4NavamsaInLeo", "NodesInArudhas", "ExceptionsInBhavaArudhas",
    "ExceptionsInGrahaArudhas", "ArudhaBasePlanet", "DivLongsInBhavaArudhas", "ArdhaNadiRulerDefinition",
    "DrigdasaOfParasara", "SiderealNaksharasInTropical", "Siddhanta", "VyatipataMethod",
    "MandiInSaturnPortion", "GulikaInSaturnPortion", "TopocentricPositions", "TruePositions", "NoNutation",
    "NoAberration", "NoGravDeflection", "ApparentRefraction", "LagnaUsedInMoolaDasa", "MoonUsedInMoolaDasa",
    "SunUsedInMoolaDasa", "MoolaDasaNoCorrectionInMoolaTrikona", "MaskedPrintPageMap", "BlackPrintingWanted",
    "HouseTypeWanted", "HouseCuspsInMiddle", "BhavaChartVarga", "HousesFromNodesReversed", "DasaSearchLevel",
    "SpecialYearForTajaka", "SpecialYearForTP", "DasaSeshamInMundaneCharts",
    "UseCompundRelationshipInAvasthas", "CompoundRelationshipsFromRasi", "ReplaceLagnaInPrasna",
    "TimeDisplayWithAmPm", "TrueTajaka", "MunthaPreference", "ShoolaDasaAntardasaStart",
    "SanskritPlanetNames", "SanskritRasiNames", "NaisargikaDasaNoADForMDLord", "NaisargikaDasa3rd10thNoAD",
    "NaisargikaDasaOthersNoAD", "SwarudhaInAmsaBala", "CombustionBadInAmsaBala",
    "DispositorCombustionBadInAmsaBala", "DefeatBadInAmsaBala", "DispositorDefeatBadInAmsaBala",
    "NeechaBadInAmsaBala", "DispositorNeechaBadInAmsaBala", "DispositorNeechaRasiBadInAmsaBala",
    "PoorVimsopakaBadInAmsaBala", "DispositorPoorVimsopakaBadInAmsaBala", "SayanadiBadInAmsaBala",
    "DispositorSayanadiBadInAmsaBala", "SudasaADOption", "AshtakaVargaDefinition",
    "BhavaDrivenSarvaAshtakaVarga", "AspectEvalAsPerParasara", "FixedPlaneInCustomStarAyanamsa",
    "Use1DegInD30ForDivLong", "PushkaraBhagaJP", "AutoUpdateOn", "AutoUpdateOnTest",
    "KaalaInDayNightSeparate", "DivLongFromEndToo",
    // The per-dasa and per-nakshatra-dasa arrays (the recommended preset then sets its own year
    // definitions and Tajaka seeds).
    "YearLength", "YearDefinition", "UseDasaSeedFromNatalInTajaka", "ProgressDasaSeedInTajaka",
    "NakshatraDasaStartPoint", "NaksDasaADMethodPreference", "NakshatraDasaShift", "AntiZodiacalDasa",
    "UpagrahaRiseMethod", "AshtakaVargaCalculation"};

// Keys the presets set to values of their own; no value means the recommended preset leaves it.
struct PresetValue {
    // Preference key name; its FindPreferenceKey result is dereferenced directly, so each name
    // here has to be a known preference key.
    std::string_view key;
    // Value the restore preset writes.
    double restore;
    // Value the recommended preset writes; when empty, the recommended preset keeps whatever value
    // the key already has.
    std::optional<double> recommended;
};
// Every value is a double, whatever the key's kind. Example: UserSelectedAyanamsa becomes 17 on
// restore and 21 when recommended, while AspTblPosRight becomes 752 on restore and stays untouched
// when recommended.
constexpr PresetValue kPresetValues[] = {
    {"LifeCycleYearDefinition", 3, 7},
    {"D3Preference", 0, 4},
    {"D7Preference", 0, 1},
    {"D10Preference", 0, 4},
    {"D16Preference", 0, 1},
    {"D24Preference", 1, 0},
    {"D60Preference", 0, 2},
    {"KalachakraDasaCalculation", 4, 5},
    {"LongitudeBasedBhavaArudhas", 0, 1},
    {"CustDivSettings.nCustDivN", 57, {}},
    {"CustDivSettings.bCyclical", 0, {}},
    {"CustDivSettings.bHouseAsSeed", 1, {}},
    {"sCustDivSettings.bReverseDivsInEvenSigns", 0, {}},
    {"sCustDivSettings.tStart", 0, {}},
    {"TrueNodes", 0, 1},
    {"UserSelectedAyanamsa", 17, 21},
    {"BhavaChartRef", 0, 0},
    {"LunarYrDef", 2, 3},
    {"SolarMonthUsedInTP", 1, 0},
    {"SolarYrTrop", 0, 1},
    {"LunarYrSign", 11, 3},
    {"SolarYrSign", 0, 3},
    {"TropicalTajaka", 0, 1},
    {"VimsottariStrenfthHelpHouses", 0, 1},
    {"CharaKarakaDefinition", 0, 3},
    {"CombustionSpecialRuleVenusMercury", 1, 0},
    {"AspectValueMax", 100.0, 100.0},
    {"CustomStarLongitude", 180.0, 106.0},
    {"AspTblPosLeft", 0, {}},
    {"AspTblPosRight", 752, {}},
    {"AspTblPosTop", 0, {}},
    {"AspTblPosBottom", 448, {}},
    {"TaraDasaParasara", 0, 1},
    {"TaraDasaDirectionFromStar", 0, {}},
    {"TaraDasaUseSesham", 1, {}},
    {"TaraDasaSeshamRevApasavya", 0, {}},
    {"NodalExaltationParasara", 0, 1},
    {"ContinuousSpecialLagnas", 0, 1},
    {"CharaDasaExaltationException", 1, 0},
    {"FontSizeSelection", 3, {}},
    {"ChartFontSizeSelection", 3, {}},
};

// The restore preset's chart panes: D-1, D-9, D-10, D-20, D-7, D-60, D-2, D-12, D-30, D-3, D-16, D-24, D-1...
constexpr std::array<int, kChartPaneCount> kRestoredPaneVargas = {0,  1, 9,  13, 7, 19, 2, 11,
                                                                  16, 3, 12, 14, 0, 0,  0};
constexpr int kRecommendedYearDefinition = 7; // true tropical solar return

// Predicate handed to ApplyPreferenceDefaults: true for a key named in kKeysToDefault or among the
// chart-switch keys. Both arrays are searched linearly for each key asked about.
bool IsDefaultedByPresets(const PreferenceKey& key) {
    const bool listed =
        std::find(std::begin(kKeysToDefault), std::end(kKeysToDefault), key.key) != std::end(kKeysToDefault);
    const bool chartSwitch = std::find(std::begin(g_showInChartsKeys), std::end(g_showInChartsKeys),
                                       key.key) != std::end(g_showInChartsKeys);
    return listed || chartSwitch;
}

} // namespace

void ApplyCalculationPreset(CalculationPreset preset) {
    const bool restore = preset == CalculationPreset::kRestoreDefault;
    // Resetting first leaves each listed key in a known state even where the preset names no value
    // for it. The loop below then overrides the keys the preset does name.
    ApplyPreferenceDefaults(PreferenceKeys(), IsDefaultedByPresets);
    for (const auto& value : kPresetValues) {
        // The restore value always exists; for the recommended preset an empty value skips the
        // key.
        const std::optional<double> chosen = restore ? value.restore : value.recommended;
        if (chosen) SetPreferenceNumber(*FindPreferenceKey(value.key), *chosen);
    }
    // The wide-display flag depends on options just written, so it is recomputed only after all of
    // them.
    UpdateMoreChartsOnWideDisplay();

    // The ayanamsa is re-chosen from the id now in the ayanamsa settings, with a zero correction.
    ChooseAyanamsa(g_ayanamsaSettings.m_nAyanamsaId, CDmsAngle{}); // the chosen ayanamsa, no correction

    if (restore) {
        // Restore sets all fifteen chart panes to the vargas listed above.
        g_nPaneVarga = kRestoredPaneVargas;
    } else {
        // Recommended sets every dasa's year definition to 7 and turns both Tajaka seed options
        // off for every dasa. This overrides the defaults just restored for those arrays.
        g_nDasaYearDefinition.fill(kRecommendedYearDefinition);
        g_bUseDasaSeedFromNatalInTajaka.fill(false);
        g_bProgressDasaSeedInTajaka.fill(false);
    }
    // Clears the flag, so the window sizes count as not saved.
    g_bWindowSizesSaved = false;

    g_strCustomStarCode = restore ? kDefaultCustomStarCode : ",deCnc"; // Delta Cancri, the Pushya star
    // The custom star code has just changed, so its index in the star table is looked up again.
    FindCustomStarIndex();

    // The node exaltation and pushkara options may have changed above, so the options that depend
    // on them are applied again.
    ApplyRahuKetuExaltationOption(g_bNodalExaltationParasara);
    ApplyTableOption(g_bPushkaraBhagaJP);
}
