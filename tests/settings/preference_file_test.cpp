/*
 * Tests the whole preference file as PreferenceKeys() reads and writes it. The tests cover the
 * section order and key counts of a default file, byte-identical save/read/save round trips and
 * the range check on every numeric key. They also cover the ayanamsa correction, window sizes,
 * missing, non-regular and damaged files, import and export, start-up through InitPreferences and
 * the two calculation presets. The StartValues environment captures the formatted globals once,
 * before any test runs. The PreferenceFile fixture gives each test a per-process temporary folder
 * and resets every key to its default, the window-size flag and the ayanamsa settings. The tests
 * share global state, so those that change shared tables restore them before returning.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ayanamsa.h"
#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/data_folder.h"
#include "core/fixed_stars.h"
#include "core/option_appliers.h"
#include "core/varga_options.h"
#include "settings/calculation_presets.h"
#include "settings/display_options.h"
#include "settings/preference_keys.h"
#include "settings/preferences.h"
#include "settings/window_sizes.h"
#include "settings_test_helpers.h"
#include "tests/core/fifo_file.h"

namespace fs = std::filesystem;

namespace {

// No sections are passed as omitted, so the text holds every section the current globals produce.
std::string FormatCurrent() {
    return FormatPreferences(PreferenceKeys());
}

// The option state as the program starts, before any test changes it.
class StartValues : public testing::Environment {
public:
    // gtest runs an environment's SetUp once, before the first test. The text therefore holds the
    // globals as static initialisation left them, before any fixture applied the defaults.
    void SetUp() override { text = FormatCurrent(); }
    static inline std::string text;
};
// The environment is registered during static initialisation. The pointer itself is never read.
[[maybe_unused]] testing::Environment* const kStartValues =
    testing::AddGlobalTestEnvironment(new StartValues);

// getline drops each '\n', and a trailing line break does not add an empty last entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PreferenceFile : public testing::Test {
protected:
    PreferenceFile() {
        // The process id keeps concurrent runs of the test binary from sharing a folder.
        folder = fs::temp_directory_path() / ("kh-pref-file-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ApplyPreferenceDefaults(PreferenceKeys());
        // This flag is cleared here so that each test starts with a file that has no [WindowSizes]
        // section.
        g_bWindowSizesSaved = false;
        // Reapplies the just-defaulted ayanamsa settings so that state driven by them matches
        // before each test starts.
        ApplyAyanamsaSettings(g_ayanamsaSettings);
    }
    ~PreferenceFile() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // The write must succeed, and the bytes on disk are returned so that tests can compare whole
    // files.
    std::string Save(const std::string& name = "tavro.ini") {
        EXPECT_TRUE(WritePreferencesFile(Path(name)).ok);
        return Slurp(Path(name));
    }
    // The text is written in binary so it reaches the reader byte for byte. The assertion stops
    // the test unless the file is read as kRead.
    void ReadText(const std::string& text) {
        std::ofstream(Path("in.ini"), std::ios::binary) << text;
        ASSERT_EQ(ReadPreferencesFile(Path("in.ini")).state, PreferenceFileState::kRead);
    }

    fs::path folder;
};

TEST_F(PreferenceFile, DefaultFileHoldsEverySectionInOrderWithEveryKey) {
    const std::string file = Save();
    std::vector<std::string> sections;
    std::map<std::string, std::set<std::string>> keys;
    // A line starting with "[" opens a section; any other non-empty line adds its key, the text
    // before "=", to the current section. A set counts an indexed key once, even when it is
    // written over several lines such as "DisplayVarga=2 16" and "DisplayVarga=14 0".
    for (const auto& line : Lines(file)) {
        if (line.starts_with("["))
            sections.push_back(line);
        else if (!line.empty())
            keys[sections.back()].insert(line.substr(0, line.find('=')));
    }
    // [WindowSizes] is absent because the fixture cleared g_bWindowSizesSaved.
    EXPECT_EQ(sections,
              (std::vector<std::string>{"[Directory]", "[CalculationPreferences]", "[DisplayPreferences]",
                                        "[CurrentState]", "[Address]", "[BodiesToShow]", "[Colors]"}));
    // The counts are distinct key names, not lines.
    EXPECT_EQ(keys["[Directory]"].size(), 2u);
    EXPECT_EQ(keys["[CalculationPreferences]"].size(), 141u);
    EXPECT_EQ(keys["[DisplayPreferences]"].size(), 11u);
    EXPECT_EQ(keys["[CurrentState]"].size(), 43u);
    EXPECT_EQ(keys["[Address]"].size(), 1u);
    EXPECT_EQ(keys["[BodiesToShow]"].size(), 30u);
    EXPECT_EQ(keys["[Colors]"].size(), 125u);
    // Each header is followed by a blank line, and a blank line separates sections, as the find
    // below shows.
    EXPECT_TRUE(file.starts_with("[Directory]\n\nTavroDirectory="));
    EXPECT_NE(file.find("\n\n[CalculationPreferences]\n\nDefaultLongitude="), std::string::npos);

    // Defaults the program writes into a new preference file.
    for (const char* line : {"TavroVersion=8.0.0.0",
                             "DefaultLongitude=-75.768333",
                             "DefaultLatitude=23.180000",
                             "DefaultAltitude=491.000000",
                             "DefaultTimeZone=-5.500000",
                             "DefaultSummerTimeZone=-5.500000",
                             "DefaultLocationCountryCode=105",
                             "DefaultLocationCityName=Ujjain",
                             "HoraPreference=6",
                             "UpagrahaRiseMethod=5 0",
                             "UserSelectedAyanamsa=17",
                             "DeltaFromUserSelectedAyanamsa=0.000000",
                             "UseDasaSeedFromNatalInTajaka=44 1",
                             "UseDasaSeedFromNatalInTajaka=45 0",
                             "ProgressDasaSeedInTajaka=45 1",
                             "YearDefinition=74 3",
                             "YearLength=0 365.242190",
                             "LifeCycleYears=144.000000",
                             "KalachakraDasaCalculation=5",
                             "AspectValueMax=60.000000",
                             "CustomStarCode=,alVir",
                             "PushkaraBhagaJP=1",
                             "ChartLanguage=2",
                             "MaskedPrintPageMap=2047",
                             "FontSizeSelection=3",
                             "RasiDasaToBeDisplayed=25",
                             "DisplayVarga=2 16",
                             "DisplayVarga=14 0",
                             "SpecialLagnaName=Su5",
                             "SpecialPointName=Special Point",
                             "SpecialPointSymbol=SP",
                             "AmsaRulerVarga=25",
                             "NakshatraDasaStartPoint=12 4",
                             "NakshatraDasaStartPoint=11 0",
                             "TranTimeAdjBase=4",
                             "DmDnChartDm=9",
                             "BodyTypeOuterPlanet=0",
                             "BodyTypeYoga=1",
                             "ShowNodesInCharts=1",
                             "ShowOuterPlanetsInCharts=0",
                             "ShowMandiInCharts=1",
                             "ColorListViewTitle=4066421",
                             "ColorSelectedTab=210"}) {
        // The surrounding "\n" forces a whole-line match, so "HoraPreference=6" cannot match a
        // line "HoraPreference=60". Indexed keys appear as "index value", for example entry 44 of
        // UseDasaSeedFromNatalInTajaka set to 1.
        EXPECT_NE(file.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    }
}

TEST_F(PreferenceFile, ReadingTheSavedFileAndSavingAgainGivesTheSameBytes) {
    const std::string first = Save("first.ini");
    // These values are changed after saving, so the read must overwrite each of them. If the
    // reader skipped a key, its change would survive and second.ini would differ from first.ini.
    g_nHoraPreference = 2;
    g_dDasaYearLength[7] = 360;
    g_colors[5] = g_savedColors[5] = 1;
    ASSERT_EQ(ReadPreferencesFile(Path("first.ini")).state, PreferenceFileState::kRead);
    EXPECT_EQ(Save("second.ini"), first);

    // And with every value away from its default.
    g_strDefaultLocationCityName = "Rio de Janeiro";
    // The address's line breaks are stored as "^~^" and the city's blanks as "^", as the finds at
    // the end check.
    g_strJyotishiAddress = "Name\nStreet 1\nTown";
    g_dDefaultLongitude = 43.2;
    g_nPaneVarga[14] = 28;
    // With the flag set, [WindowSizes] is written, and reading it back must give the same lines.
    g_bWindowSizesSaved = true;
    g_windowSizes[1] = {"WndSzClient", 1280, 1024};
    const std::string changed = Save("third.ini");
    // Defaults are applied first, so every value in fourth.ini must come from the file and not
    // from what the globals still held.
    ApplyPreferenceDefaults(PreferenceKeys());
    ASSERT_EQ(ReadPreferencesFile(Path("third.ini")).state, PreferenceFileState::kRead);
    EXPECT_EQ(Save("fourth.ini"), changed);
    EXPECT_EQ(g_strDefaultLocationCityName, "Rio de Janeiro");
    EXPECT_NE(changed.find("\nDefaultLocationCityName=Rio^de^Janeiro\n"), std::string::npos);
    EXPECT_NE(changed.find("\nJyotishiAddress=Name^~^Street 1^~^Town\n"), std::string::npos);
}

TEST_F(PreferenceFile, StartValuesOfTheGlobalsAreTheirDefaults) {
    // Objects that start empty and take their defaults at start-up.
    const std::set<std::string> startEmpty = {"DefaultLongitude",        "DefaultLatitude",
                                              "DefaultAltitude",         "DefaultTimeZone",
                                              "DefaultSummerTimeZone",   "DefaultLocationCountryCode",
                                              "DefaultLocationCityName", "DefaultLocationCountryName",
                                              "TavroDirectory"};
    const auto start = Lines(StartValues::text);
    const auto defaults = Lines(FormatCurrent());
    // The same line count lets the loop compare the two texts line by line.
    ASSERT_EQ(start.size(), defaults.size());
    for (size_t i = 0; i < start.size(); ++i) {
        const std::string key = start[i].substr(0, start[i].find('='));
        // Keys that start empty and take their value at start-up are skipped, as are Show* and
        // WndSz* lines. Headers and blank lines give keys such as "[Colors]" and "", so they are
        // still compared.
        if (startEmpty.count(key) || key.starts_with("Show") || key.starts_with("WndSz")) continue;
        EXPECT_EQ(start[i], defaults[i]);
    }
}

TEST_F(PreferenceFile, ReadingRulesOnTheRealKeys) {
    ReadText(
        "[Colors]\nTrueNodes=5\nAmsaRulerVarga=22\ncolorselectedtab=1\nFontSizeSelection=9\nYearLength=3 0\n"
        "YearLength=4 354.36708\nDisplayVarga=15 3\nDisplayVarga=1 29\nMoreChartsOnBigDisplay=0\n");
    // TrueNodes is read although its line sits under [Colors]; the section a line is in does not
    // limit which keys it can set.
    EXPECT_TRUE(g_bTrueNodes);
    EXPECT_EQ(g_nAmsaRulerVarga, 1);
    // "colorselectedtab" does not match the case-sensitive key, so entry 124 keeps its default.
    EXPECT_EQ(g_savedColors[124], g_defaultColors[124]);
    // The default file holds FontSizeSelection=3, so the out-of-range 9 falls back to 3.
    EXPECT_EQ(g_nFontSizeSelection, 3);
    // A year length of 0 is rejected, and entry 3 takes its default, the mean tropical year.
    EXPECT_DOUBLE_EQ(g_dDasaYearLength[3], kMeanTropicalYearDays);
    EXPECT_DOUBLE_EQ(g_dDasaYearLength[4], 354.36708);
    // The value 29 is out of range for entry 1, so that entry takes its default. "DisplayVarga=15
    // 3" names an index past the 15 pane entries and changes nothing.
    EXPECT_EQ(g_nPaneVarga[1], 1);
    EXPECT_FALSE(g_bMoreChartsOnBigDisplay);
    EXPECT_FALSE(g_bMoreChartsOnWideDisplay);

    ReadText("TrueNodes=\nAmsaRulerVarga=25\nColorSelectedTab=255\nDefaultLongitude=-77.208889\n");
    // An empty value clears a flag.
    EXPECT_FALSE(g_bTrueNodes);
    EXPECT_EQ(g_nAmsaRulerVarga, 25);
    // A colour read from the file sets both the working and the saved entry.
    EXPECT_EQ(g_colors[124], 255u);
    EXPECT_EQ(g_savedColors[124], 255u);
    // Split on reading: 77 deg 12' 32" east.
    EXPECT_EQ(g_defaultLongitude.m_bPositive, 0);
    // From -77.208889: 0.208889 * 60 = 12.533 minutes, so 12', and 0.533 * 60 = 32.0 seconds. The
    // negative sign is stored as m_bPositive 0.
    EXPECT_EQ(g_defaultLongitude.m_nDegrees, 77);
    EXPECT_EQ(g_defaultLongitude.m_nMinutes, 12);
    EXPECT_NEAR(g_defaultLongitude.m_dSeconds, 32.0, 0.01);
}

// Every number the file holds has its range: a value far outside it takes the default, so that the
// saved file is the file of defaults again (a correction of 1e300 once put every body at -0.0 degrees
// and was saved back).
TEST_F(PreferenceFile, EveryNumberOutsideItsRangeTakesTheDefault) {
    // The defaults are formatted once. After each out-of-range line the whole text must still
    // match, so the rejected value leaves its global at the default and changes no other key.
    const std::string defaults = FormatCurrent();
    for (const auto& key : PreferenceKeys()) {
        const auto& b = key.binding;
        // Indexed keys get "0 " before the value so that the line addresses entry 0.
        const bool indexed =
            std::holds_alternative<IntListBinding>(b) || std::holds_alternative<DoubleListBinding>(b);
        std::vector<std::string> values;
        // Integer and colour keys get INT_MIN, and double keys get ±1e300. A size gets an extreme
        // width or height. Other binding kinds get no values, so the loop below skips them.
        if (std::holds_alternative<IntBinding>(b) || std::holds_alternative<IntListBinding>(b) ||
            std::holds_alternative<ColorBinding>(b))
            values = {"-2147483648"};
        else if (std::holds_alternative<DoubleBinding>(b) ||
                 std::holds_alternative<DoubleAccessorBinding>(b) ||
                 std::holds_alternative<DoubleListBinding>(b))
            values = {"1e300", "-1e300"};
        else if (std::holds_alternative<SizeBinding>(b))
            values = {"-2147483648 0", "0 2147483647"};
        for (const auto& value : values) {
            SCOPED_TRACE(key.key + "=" + value);
            std::istringstream line(key.key + "=" + (indexed ? "0 " : "") + value + "\n");
            ReadPreferenceLines(line, PreferenceKeys());
            EXPECT_EQ(FormatCurrent(), defaults);
        }
    }
    // The split degrees of the correction must also stay 0, not only its formatted line.
    EXPECT_EQ(g_ayanamsaSettings.m_correction.m_nDegrees, 0);
}

TEST_F(PreferenceFile, DevaDattaCorrectionIsSavedAsEntered) {
    ReadText("UserSelectedAyanamsa=3\nDeltaFromUserSelectedAyanamsa=0.5\n");
    // For ayanamsa 3 the correction is held in memory less kDevaDattaShift: 0.5 - kDevaDattaShift.
    // The file still gets the 0.5 that was entered.
    EXPECT_NEAR(g_ayanamsaSettings.m_correction.m_dValue, 0.5 - kDevaDattaShift, 1e-12);
    EXPECT_NE(Save().find("\nDeltaFromUserSelectedAyanamsa=0.500000\n"), std::string::npos);
}

TEST_F(PreferenceFile, ReadingAFileWithoutTheCorrectionShiftsDevaDattaOnlyOnce) {
    ReadText("UserSelectedAyanamsa=3\nDeltaFromUserSelectedAyanamsa=0.5\n");
    // This file has neither ayanamsa key, so the correction already shifted by the first read must
    // not be shifted again.
    ReadText("HoraPreference=2\n"); // an imported file that says nothing of the ayanamsa
    EXPECT_NEAR(g_ayanamsaSettings.m_correction.m_dValue, 0.5 - kDevaDattaShift, 1e-12);
    EXPECT_NE(Save().find("\nDeltaFromUserSelectedAyanamsa=0.500000\n"), std::string::npos);
}

TEST_F(PreferenceFile, WindowSizesAreWrittenOnlyOnceSaved) {
    // The fixture cleared g_bWindowSizesSaved, so a fresh save has no [WindowSizes] section.
    EXPECT_EQ(Save().find("[WindowSizes]"), std::string::npos);
    ReadText("WndSzClient=1280 1024\n");
    // Reading a WndSz key sets the flag, and entry 1 is WndSzClient.
    EXPECT_TRUE(g_bWindowSizesSaved);
    EXPECT_EQ(g_windowSizes[1].cx, 1280);
    const std::string file = Save();
    const auto at = file.find("\n\n[WindowSizes]\n\n");
    ASSERT_NE(at, std::string::npos);
    // 17 is the length of "\n\n[WindowSizes]\n\n", so the substring starts at the first size key.
    // All 52 lines after the header are counted.
    EXPECT_EQ(Lines(file.substr(at + 17)).size(), 52u);
    EXPECT_NE(file.find("\nWndSzClient=1280 1024\n"), std::string::npos);
}

TEST_F(PreferenceFile, AMissingFileChangesNothing) {
    g_nHoraPreference = 2;
    // A missing file is reported as kMissing, and the value set just before survives.
    EXPECT_EQ(ReadPreferencesFile(Path("missing.ini")).state, PreferenceFileState::kMissing);
    EXPECT_EQ(g_nHoraPreference, 2);
}

TEST_F(PreferenceFile, AFifoInThePlaceOfTheFileIsUnreadableAndNamed) {
    // A FIFO takes the file's place. Read through ReadAside, it must come back kUnreadable, with a
    // message that quotes the path ending in pipe.ini.
    FifoFile fifo(Path("pipe.ini"));
    ASSERT_TRUE(fifo.made());
    const PreferenceFileRead read = fifo.ReadAside([&] { return ReadPreferencesFile(fifo.path()); });
    EXPECT_EQ(read.state, PreferenceFileState::kUnreadable);
    EXPECT_NE(read.message.find("pipe.ini\": it is not a regular file"), std::string::npos) << read.message;
}

TEST_F(PreferenceFile, DamagedFilesNeverCrashAndAFailedSaveKeepsTheGoodFile) {
    const std::string good = Save();
    // Every 97 bytes the cut inserts a NUL, 0xff, a bare "=", a line break and a "[", then repeats
    // 40 bytes of the good file. The length-5 constructor is needed because of the embedded NUL.
    for (size_t cut = 0; cut < good.size(); cut += 97) {
        std::string damaged = good.substr(0, cut);
        damaged += std::string("\0\xff=\n[", 5) + good.substr(cut, 40);
        std::ofstream(Path("in.ini"), std::ios::binary) << damaged;
        const PreferenceFileState state = ReadPreferencesFile(Path("in.ini")).state;
        EXPECT_TRUE(state == PreferenceFileState::kRead || state == PreferenceFileState::kHoldsNoKey);
    }
    // The damaged reads changed globals, so the defaults are restored before the failing save.
    ApplyPreferenceDefaults(PreferenceKeys());
    // A directory at the target path makes the write fail. The earlier tavro.ini must still hold
    // the same bytes.
    fs::create_directory(Path("blocked.ini"));
    EXPECT_FALSE(WritePreferencesFile(Path("blocked.ini")).ok);
    EXPECT_EQ(Slurp(Path("tavro.ini")), good);
}

TEST_F(PreferenceFile, ImportAndExportThroughTheChosenFile) {
    g_nChartStyle = 4;
    // The callback is told the choice is for export (false) and returns a name without an
    // extension. The file then appears as mine.ini.
    const auto exported = ExportPreferences([&](bool forImport) {
        EXPECT_FALSE(forImport);
        return std::optional<std::string>(Path("mine"));
    });
    ASSERT_TRUE(exported && exported->ok);
    EXPECT_TRUE(fs::exists(Path("mine.ini")));
    g_nChartStyle = 0;
    // On a good import the state is kRead, the message is empty and the exported chart style is
    // back.
    const auto imported =
        ImportPreferences([&](bool) { return std::optional<std::string>(Path("mine.ini")); });
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->state, PreferenceFileState::kRead);
    EXPECT_EQ(imported->message, "");
    EXPECT_EQ(g_nChartStyle, 4);
    // A callback that returns no path yields an empty optional for both import and export.
    EXPECT_FALSE(ImportPreferences([](bool) { return std::optional<std::string>(); }));
    EXPECT_FALSE(ExportPreferences([](bool) { return std::optional<std::string>(); }));
}

TEST(InitPreferences, StartsFromDefaultsThenTheUsersFileThenTheSideEffects) {
    // XDG_CONFIG_HOME points InitPreferences at kalomithra-hora/tavro.ini in this folder. The
    // variable stays set for the rest of the process.
    const fs::path config = fs::temp_directory_path() / ("kh-init-" + std::to_string(::getpid()));
    fs::create_directories(config / "kalomithra-hora");
    std::ofstream(config / "kalomithra-hora/tavro.ini")
        << "SanskritPlanetNames=1\nNodalExaltationParasara=1\nPushkaraBhagaJP=0\nYearDefinition=2 7\n";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    InitPreferences();
    fs::remove_all(config);

    EXPECT_TRUE(g_bPreferencesInitialised);
    EXPECT_EQ(g_strDataDirectory, DataFolder());
    // Keys absent from the user's file keep their defaults. The latitude 23.18 gives 0.18 * 60 =
    // 10.8 minutes, stored as 10'.
    EXPECT_EQ(g_strDefaultLocationCityName, "Ujjain");
    EXPECT_EQ(g_defaultLatitude.m_nDegrees, 23);
    EXPECT_EQ(g_defaultLatitude.m_nMinutes, 10);
    EXPECT_DOUBLE_EQ(g_dDefaultPressure, 1013.25);
    // "YearDefinition=2 7" changes entry 2 only; entry 3 keeps its default 3.
    EXPECT_EQ(g_nDasaYearDefinition[2], 7);
    EXPECT_EQ(g_nDasaYearDefinition[3], 3);
    for (int code = 0; code < kDasaCodeCount; ++code) {
        EXPECT_DOUBLE_EQ(g_dDasaYearLength[code], 365.24219);
        // By default every dasa code except 45 takes its seed from the natal chart.
        EXPECT_EQ(g_bUseDasaSeedFromNatalInTajaka[code], code != 45) << code;
    }
    // These three come from the side effects of the keys read from the file: Parasara nodal
    // exaltation, the element table for pushkara bhaga and the Sanskrit planet names.
    EXPECT_EQ(g_exaltationSigns[8], 1);
    EXPECT_EQ(g_pPushkaraBhagaDegrees, &g_pushkaraBhagaByElement);
    EXPECT_EQ(g_pszPlanetNames, g_planetNamesSanskrit);
    // The build tree's Debian ephemeris files: 5400 BC to AD 5400.
    EXPECT_EQ(g_nMinYear, -5300);
    EXPECT_EQ(g_nMaxYear, 5200);
}

TEST_F(PreferenceFile, RestoreDefaultPreset) {
    g_nHoraPreference = 2;
    g_nKalachakraDasaCalculation = 5;
    g_bWindowSizesSaved = true;
    g_nFontSizeSelection = 6;
    g_nChartStyle = 3; // not a calculation option
    // The restore preset resets calculation options, aspect-table positions, the custom division
    // and the font size. It also clears the window-size flag, as the save at the end shows, but it
    // leaves the chart style.
    ApplyCalculationPreset(CalculationPreset::kRestoreDefault);
    EXPECT_EQ(g_nHoraPreference, 6);
    EXPECT_EQ(g_nKalachakraDasaCalculation, 4);
    EXPECT_DOUBLE_EQ(g_dAspectValueMax, 100.0);
    EXPECT_EQ(g_nBhavaChartRef, 0);
    EXPECT_EQ(g_nCustDivSettings.nCustDivN, 57);
    EXPECT_TRUE(g_nCustDivSettings.bHouseAsSeed);
    EXPECT_EQ(g_nAspTblPosRight, 752);
    EXPECT_EQ(g_nAspTblPosBottom, 448);
    EXPECT_EQ(g_nFontSizeSelection, 3);
    EXPECT_EQ(g_nChartStyle, 3);
    EXPECT_EQ(g_ayanamsaSettings.m_nAyanamsaId, 17);
    EXPECT_EQ(g_nPaneVarga, (std::array<int, 15>{0, 1, 9, 13, 7, 19, 2, 11, 16, 3, 12, 14, 0, 0, 0}));
    EXPECT_EQ(g_nDasaYearDefinition[10], 3);
    EXPECT_FALSE(g_bUseDasaSeedFromNatalInTajaka[45]);
    EXPECT_TRUE(g_bProgressDasaSeedInTajaka[45]);
    EXPECT_EQ(g_strCustomStarCode, ",alVir");
    EXPECT_FALSE(g_bShowInCharts[1]);
    EXPECT_TRUE(g_bShowInCharts[10]);
    // With the flag cleared by the preset, the saved file has no [WindowSizes] section.
    EXPECT_EQ(Save().find("[WindowSizes]"), std::string::npos);
}

TEST_F(PreferenceFile, RecommendedPreset) {
    g_nHoraPreference = 2;
    g_nFontSizeSelection = 6;
    g_nAspTblPosRight = 10;
    g_nCustDivSettings.nCustDivN = 12;
    g_nPaneVarga[0] = 5;
    g_bWindowSizesSaved = true;
    // The recommended preset changes only the options it names. The font size, aspect table,
    // custom division and pane vargas keep their values, but the window-size flag is still
    // cleared.
    ApplyCalculationPreset(CalculationPreset::kRecommended);
    EXPECT_EQ(g_nHoraPreference, 6);
    EXPECT_EQ(g_nD3Preference, 4);
    EXPECT_EQ(g_nD60Preference, 2);
    EXPECT_EQ(g_nD24Preference, 0);
    EXPECT_TRUE(g_bTrueNodes);
    EXPECT_EQ(g_ayanamsaSettings.m_nAyanamsaId, 21);
    EXPECT_EQ(g_nLifeCycleYearDefinition, 7);
    EXPECT_EQ(g_nLunarYrSign, 3);
    EXPECT_EQ(g_nCharaKarakaDefinition, 3);
    EXPECT_DOUBLE_EQ(g_dCustomStarLongitude, 106.0);
    EXPECT_TRUE(g_bNodalExaltationParasara);
    EXPECT_EQ(g_exaltationSigns[8], 1); // the applier ran
    EXPECT_EQ(g_strCustomStarCode, ",deCnc");
    for (int code = 0; code < kDasaCodeCount; ++code) {
        EXPECT_EQ(g_nDasaYearDefinition[code], 7);
        EXPECT_FALSE(g_bUseDasaSeedFromNatalInTajaka[code]);
        EXPECT_FALSE(g_bProgressDasaSeedInTajaka[code]);
    }
    // Left as they were.
    EXPECT_EQ(g_nFontSizeSelection, 6);
    EXPECT_EQ(g_nAspTblPosRight, 10);
    EXPECT_EQ(g_nCustDivSettings.nCustDivN, 12);
    EXPECT_EQ(g_nPaneVarga[0], 5);
    EXPECT_FALSE(g_bWindowSizesSaved);
    // The preset turned on Parasara nodal exaltation in the shared exaltation table, so it is
    // turned off for the tests that follow.
    ApplyRahuKetuExaltationOption(false);
}

} // namespace

TEST_F(PreferenceFile, PresetsPointTheCustomStarIndexAtTheirStar) {
    // The custom star index points into g_fixedStarList, so the list must be loaded first.
    ASSERT_TRUE(LoadFixedStarList());
    for (const auto& [preset, code] : {std::pair{CalculationPreset::kRestoreDefault, ",alVir"},
                                       std::pair{CalculationPreset::kRecommended, ",deCnc"}}) {
        // Starting from -1 shows that the preset itself sets the index.
        g_nCustomStarIndex = -1;
        ApplyCalculationPreset(preset);
        ASSERT_GE(g_nCustomStarIndex, 0) << code;
        EXPECT_EQ(g_fixedStarList.entries[g_nCustomStarIndex].searchKey, code);
    }
    // The preset changed the shared exaltation table, so the option is turned off again.
    ApplyRahuKetuExaltationOption(false);
}

TEST_F(PreferenceFile, AStarMissingFromTheListNamesNoStar) {
    ASSERT_TRUE(LoadFixedStarList());
    g_strCustomStarCode = ",noSuchStar";
    FindCustomStarIndex();
    // A code that matches no list entry leaves the index at -1.
    EXPECT_EQ(g_nCustomStarIndex, -1);
}

TEST(InitPreferences, AFirstStartWithoutAFileStillFollowsTheEphemerisFolder) {
    // A tavro.ini in the data folder would make this run something other than a first start, so
    // the test is skipped.
    if (fs::exists(fs::path(DataFolder()) / "tavro.ini")) GTEST_SKIP() << "the build tree holds a saved file";
    const fs::path config = fs::temp_directory_path() / ("kh-first-" + std::to_string(::getpid()));
    fs::create_directories(config);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // Years outside the folder's range must be replaced by InitPreferences even when no user file
    // exists.
    g_nMinYear = -12900;
    g_nMaxYear = 16600;
    g_nCustomStarIndex = -1;
    InitPreferences();
    fs::remove_all(config);

    EXPECT_EQ(g_nMinYear, -5300);
    EXPECT_EQ(g_nMaxYear, 5200);
    // The custom star index must also be set from the default star code on a first start.
    ASSERT_GE(g_nCustomStarIndex, 0);
    EXPECT_EQ(g_fixedStarList.entries[g_nCustomStarIndex].searchKey, g_strCustomStarCode);
}
