// The document's calculation road: a new chart, a chart file, birth-time changes and their undo, the
// modes' refreshes, and what every calculation resets.
#include "document/tavro_doc.h"

#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

#include "core/angle_time.h"
#include "core/calc_options.h"
#include "core/option_snapshot.h"
#include "core/varga_options.h"
#include "core/zodiac_names.h"
#include "document/birth_time_undo.h"
#include "document/dasa_tree.h"
#include "document/document_options.h"
#include "document/document_state.h"
#include "document_test_support.h"
#include "tests/core/core_test_helpers.h"

namespace {

constexpr double kUnixEpochJd = 2440587.5; // 1970-01-01 00:00 UT

// Tropical Moon of the Chennai chart file's moment, 1990-05-15 04:55 UT, and one hour later.
// Reference: swetest -b15.5.1990 -ut4:55 -p1 -true -fPl -head (and -ut5:55)  (Debian swetest 2.10)
constexpr double kChennaiMoonTropical = 293.5257449;
// The two references differ by about 0.512 degrees, the Moon's motion in that hour, far beyond the
// one-arcsecond tolerance (1/3600 degree) the tests use, so a test can tell which birth moment a
// chart was computed for.
constexpr double kChennaiMoonTropicalHourLater = 294.0379739;

// Adds the chart's ayanamsa back to the Moon's stored longitude so it can be compared with the
// tropical swetest values; Reduce360 is applied to the sum, which can pass 360 (for example 350 +
// 24).
double TropicalMoon(const CChart& chart) {
    return Reduce360(chart.m_bodies[kMoon].m_dLongitude + chart.m_dAyanamsa);
}

// The work chart of `document` at the natal place one day after birth, current in `mode`.
void CastWorkChart(CTavroDoc& document, int mode) {
    // WorkChart is the same object before and after the cast, so callers may hold the reference it
    // returns.
    CChart& work = document.WorkChart();
    document.m_natalChart.ShiftByPeriod(1.0, work, 1.0);
    // An ASSERT inside a void helper returns only from the helper, so a failed cast here does not
    // stop the calling test by itself.
    ASSERT_TRUE(work.CalcPlanets().ok());
    // The current chart and the mode are set by hand, then SyncAndCalculate runs the refresh for
    // that mode, as the document would after choosing a mode itself.
    document.m_pCurrentChart = &work;
    document.m_nMode = mode;
    ASSERT_TRUE(document.SyncAndCalculate().ok());
}

// Each test gets a fresh document, a temporary folder for chart files and a view that records the
// document's updates.
class DocumentTest : public testing::Test {
protected:
    // Loads the Chennai chart file into the document, with a recording view registered.
    void OpenChennai() {
        // The view is registered before the file is read, so the open reaches it; the updates are
        // then cleared so each test counts only the updates of its own steps.
        m_document.AddView(m_view);
        const DocumentStatus status =
            m_document.OnOpenDocument(m_folder.Write("chennai.tvd", kChennaiChartText));
        ASSERT_TRUE(status.ok()) << status.error;
        m_view.updates.clear();
    }
    // Moves the natal birth time by `hours` and tells the document.
    CalcStatus MoveBirthTime(double hours) {
        CHmsTime& time = m_document.m_natalChart.m_dateTime.m_time;
        // Only the hour total is changed; SplitHours then derives the remaining time fields from
        // it, and OnBirthDataChanged records the new moment in the birth-time undo and
        // recalculates.
        time.m_dHours += hours;
        time.SplitHours();
        return m_document.OnBirthDataChanged();
    }

    // Each is built from the global's own current value; the tests below set g_bZoneOverride and
    // g_dBirthZone directly.
    CScopedOption<bool> m_zoneOverride{g_bZoneOverride, g_bZoneOverride};
    CScopedOption<double> m_birthZone{g_dBirthZone, g_dBirthZone};
    TempFolder m_folder;
    CTavroDoc m_document;
    RecordingView m_view;
};

TEST_F(DocumentTest, ANewChartIsThePresentMomentAtTheDefaultPlace) {
    m_document.AddView(m_view);
    // Set beforehand so the test can see NewDocument clear it.
    g_bDasaShift[3] = true;
    // The present moment is read before NewDocument; the chart must then fall within one minute
    // (60/86400 of a day) of it.
    const double now = kUnixEpochJd + std::time(nullptr) / 86400.0;
    ASSERT_TRUE(m_document.NewDocument());
    EXPECT_FALSE(g_bDasaShift[3]);

    const CChart& natal = m_document.m_natalChart;
    EXPECT_NEAR(natal.GetJulianDay(), now, 60.0 / 86400);
    EXPECT_EQ(natal.m_strCity, "Ujjain");
    EXPECT_EQ(natal.m_nPlaceCode, g_nDefaultLocationCountryCode);
    EXPECT_DOUBLE_EQ(natal.m_longitude.m_dValue, g_dDefaultLongitude);
    EXPECT_DOUBLE_EQ(natal.m_latitude.m_dValue, g_dDefaultLatitude);
    EXPECT_DOUBLE_EQ(natal.m_dAltitude, g_dDefaultAltitude);
    EXPECT_DOUBLE_EQ(natal.m_dateTime.m_zone.m_dHours, -5.5); // India keeps no summer time
    EXPECT_EQ(natal.m_bDst, 0);
    EXPECT_EQ(natal.m_strTitle, "Natal Chart");
    EXPECT_EQ(m_document.m_pCurrentChart, &natal);
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    EXPECT_EQ(m_document.GetTitle(), "Untitled");
    EXPECT_FALSE(m_document.IsModified());
    // A new chart leaves one undo entry: the moment as entered, which undo never removes.
    EXPECT_EQ(g_birthTimeUndo.Count(), 1);
    EXPECT_DOUBLE_EQ(g_dBirthZone, -5.5);
    EXPECT_NE(natal.m_bodies[kSun].m_dLongitude, 0.0);
    EXPECT_EQ(m_view.updates.size(), 1u);
}

TEST_F(DocumentTest, OpeningAFileRunsTheWholeRoadAndTellsTheViewsOnce) {
    OpenChennai();
    ASSERT_TRUE(MoveBirthTime(2.0).ok());
    CastWorkChart(m_document, kModeTransit);
    // Stale state from the previous chart, which a reopen must reset.
    g_nLifecycle = 3;
    g_bChartPane2Natal = 1;
    g_bKotaChakraBaseOverride = true;
    g_bZoneOverride = true;
    m_view.updates.clear();
    // The file OpenChennai wrote stays in the folder, so it can be read a second time.
    ASSERT_TRUE(m_document.OnOpenDocument(m_folder / "chennai.tvd").ok());

    EXPECT_EQ(m_view.updates.size(), 1u);
    // A null sender means the document itself sent the update rather than one of its views.
    EXPECT_EQ(m_view.updates[0].sender, nullptr);
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    EXPECT_FALSE(g_bZoneOverride);
    EXPECT_EQ(g_birthTimeUndo.Count(), 1);
    const CChart& natal = m_document.m_natalChart;
    EXPECT_NEAR(TropicalMoon(natal), kChennaiMoonTropical, 1.0 / 3600);
    const CDasaTree& dasa = m_document.m_dasaTree;
    EXPECT_EQ(dasa.nDasaCode, g_nSelectedDasa);
    EXPECT_GT(dasa.nPeriods, 0);
    EXPECT_DOUBLE_EQ(dasa.birth.GetJulianDay(), natal.GetJulianDay());
    EXPECT_EQ(dasa.nLevel, 0);
    EXPECT_EQ(m_document.m_pCurrentChart, &natal);
    EXPECT_EQ(g_pReferenceChart, &natal);
    // The work chart takes its place from the file just read, not from the default place.
    EXPECT_EQ(m_document.WorkChart().m_strCity, "Chennai");
    EXPECT_EQ(m_document.WorkChart().m_strState, "Tamil Nadu");
    EXPECT_EQ(g_nLifecycle, 0);
    EXPECT_EQ(g_bChartPane2Natal, 0);
    EXPECT_FALSE(g_bKotaChakraBaseOverride);
    EXPECT_DOUBLE_EQ(g_dBirthZone, -5.5);
    EXPECT_DOUBLE_EQ(g_transitMoment.m_zone.m_dHours, -5.5);
    EXPECT_TRUE(m_document.m_bCalculated);
}

TEST_F(DocumentTest, UndoWalksBackThroughBirthTimeChanges) {
    OpenChennai();
    const double opened = m_document.m_natalChart.GetJulianDay();
    ASSERT_TRUE(MoveBirthTime(1.0).ok());
    EXPECT_NEAR(TropicalMoon(m_document.m_natalChart), kChennaiMoonTropicalHourLater, 1.0 / 3600);
    ASSERT_TRUE(MoveBirthTime(1.0).ok());
    ASSERT_TRUE(MoveBirthTime(1.0).ok());
    // Four entries: the moment as opened plus one for each of the three moves.
    EXPECT_EQ(g_birthTimeUndo.Count(), 4);
    EXPECT_TRUE(m_document.IsModified());
    // Each birth-time change in natal mode updates the views once.
    EXPECT_EQ(m_view.updates.size(), 3u);

    ASSERT_TRUE(m_document.OnUndoBirthTimeChange().ok());
    EXPECT_EQ(g_birthTimeUndo.Count(), 3);
    // One undo goes back one move, to two hours after the opened moment (2/24 of a day); 1e-8 day
    // is under a millisecond.
    EXPECT_NEAR(m_document.m_natalChart.GetJulianDay(), opened + 2.0 / 24, 1e-8);
    EXPECT_TRUE(m_document.IsModified());
    ASSERT_TRUE(m_document.OnUndoBirthTimeChange().ok());
    ASSERT_TRUE(m_document.OnUndoBirthTimeChange().ok());
    EXPECT_NEAR(m_document.m_natalChart.GetJulianDay(), opened, 1e-8);
    EXPECT_NEAR(TropicalMoon(m_document.m_natalChart), kChennaiMoonTropical, 1.0 / 3600);
    // Back at the opened moment the document counts as unmodified, though it was changed and
    // undone.
    EXPECT_FALSE(m_document.IsModified());
    // Three moves plus three undos give six updates.
    EXPECT_EQ(m_view.updates.size(), 6u);

    // With one entry left there is nothing to undo.
    ASSERT_TRUE(m_document.OnUndoBirthTimeChange().ok());
    EXPECT_EQ(g_birthTimeUndo.Count(), 1);
    EXPECT_EQ(m_view.updates.size(), 6u);

    ASSERT_TRUE(MoveBirthTime(5.0).ok());
    ASSERT_TRUE(MoveBirthTime(-2.0).ok());
    // Undo all skips the intermediate entries: +5 hours and then -2 hours go straight back to the
    // opened moment.
    ASSERT_TRUE(m_document.OnUndoAllBirthTimeChanges().ok());
    EXPECT_EQ(g_birthTimeUndo.Count(), 1);
    EXPECT_NEAR(m_document.m_natalChart.GetJulianDay(), opened, 1e-8);
    EXPECT_FALSE(m_document.IsModified());
}

// More changes than the stack holds: the moment as entered stays first, so that undo all still returns
// to it, and undo still steps back to the moment before the latest change.
TEST(BirthTimeUndo, KeepsTheEnteredMomentAndTheNewestChanges) {
    CBirthTimeUndo undo;
    // 600 pushes leave 500 entries, with the first pushed value still first and the last pushed
    // value latest.
    for (int n = 1; n <= 600; ++n) undo.Push(n);
    EXPECT_EQ(undo.Count(), 500);
    EXPECT_EQ(undo.First(), 1);
    EXPECT_EQ(undo.Latest(), 600);
    undo.DropLatest();
    EXPECT_EQ(undo.Latest(), 599);
    // KeepFirst leaves only the entered moment, which is what undo all goes back to.
    undo.KeepFirst();
    EXPECT_EQ(undo.Count(), 1);
    EXPECT_EQ(undo.Latest(), 1);
}

TEST_F(DocumentTest, ABirthChangeInTransitModeLeavesTheShownChart) {
    OpenChennai();
    CastWorkChart(m_document, kModeTransit);
    // Sidereal values read straight from the charts, compared exactly because the transit chart is
    // not recomputed.
    const double transitMoon = m_document.WorkChart().m_bodies[kMoon].m_dLongitude;
    const double natalMoon = m_document.m_natalChart.m_bodies[kMoon].m_dLongitude;
    m_view.updates.clear();

    ASSERT_TRUE(MoveBirthTime(1.0).ok());
    EXPECT_EQ(m_document.m_nMode, kModeTransit);
    EXPECT_EQ(m_document.m_pCurrentChart, &m_document.WorkChart());
    EXPECT_EQ(m_document.WorkChart().m_bodies[kMoon].m_dLongitude, transitMoon);
    EXPECT_NE(m_document.m_natalChart.m_bodies[kMoon].m_dLongitude, natalMoon);
    // The shown chart is unchanged, so no view is told, even though the natal chart moved.
    EXPECT_TRUE(m_view.updates.empty());
}

TEST_F(DocumentTest, ABirthChangeInEventModeReturnsToTheNatalChart) {
    OpenChennai();
    CastWorkChart(m_document, kModeMundane);
    // Set so the test can see the return to natal mode clear it.
    g_bDasaCompression = true;
    m_view.updates.clear();

    ASSERT_TRUE(MoveBirthTime(1.0).ok());
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    EXPECT_EQ(m_document.m_pCurrentChart, &m_document.m_natalChart);
    EXPECT_FALSE(g_bDasaCompression);
    EXPECT_NEAR(TropicalMoon(m_document.m_natalChart), kChennaiMoonTropicalHourLater, 1.0 / 3600);
    EXPECT_EQ(m_view.updates.size(), 1u);
}

TEST_F(DocumentTest, ResetToNatalModeShowsTheNatalChartAgain) {
    OpenChennai();
    CastWorkChart(m_document, kModePrasna);
    // A named extra point that the reset must clear from the work chart.
    m_document.WorkChart().m_extraName[0] = "Prasna Lagna";
    g_bDasaCompression = true;
    g_bChartPane1Natal = 0;
    g_nChartPane2Varga = 5;
    m_view.updates.clear();

    ASSERT_TRUE(m_document.OnResetToNatalMode().ok());
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    EXPECT_EQ(m_document.m_pCurrentChart, &m_document.m_natalChart);
    // After the reset the work chart's first extra-point name reads "NULL" again.
    EXPECT_EQ(m_document.WorkChart().m_extraName[0], "NULL");
    EXPECT_FALSE(g_bDasaCompression);
    // The reset puts pane 1 back on the natal chart and pane 2 back to varga 1.
    EXPECT_EQ(g_bChartPane1Natal, 1);
    EXPECT_EQ(g_nChartPane2Varga, 1);
    EXPECT_EQ(g_pReferenceChart, &m_document.m_natalChart);
    EXPECT_EQ(m_view.updates.size(), 1u);
}

TEST_F(DocumentTest, TransitChartsAreReadAgainstTheNatalChart) {
    OpenChennai();
    CastWorkChart(m_document, kModeTransit);
    EXPECT_EQ(g_pReferenceChart, &m_document.m_natalChart);
    // In transit mode the work chart is read against the natal chart; in progressions mode below
    // it is read against itself.
    EXPECT_EQ(m_document.WorkChart().m_pAnalysisChart, &m_document.m_natalChart);
    // Transits run the natal dasa.
    EXPECT_DOUBLE_EQ(m_document.m_dasaTree.birth.GetJulianDay(), m_document.m_natalChart.GetJulianDay());
    m_document.m_nMode = kModeProgressions;
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    EXPECT_EQ(g_pReferenceChart, &m_document.WorkChart());
    EXPECT_EQ(m_document.WorkChart().m_pAnalysisChart, &m_document.WorkChart());
}

TEST_F(DocumentTest, AnOptionChangeRecomputesBothChartsWhereTheyStand) {
    // Holds the options for this test, which sets g_nD9Preference below.
    CScopedOptions options;
    OpenChennai();
    CastWorkChart(m_document, kModeTransit);
    const double transitMoon = m_document.WorkChart().m_bodies[kMoon].m_dLongitude;
    m_view.updates.clear();

    g_nD9Preference = 1;
    ASSERT_TRUE(m_document.RecalculateAll().ok());
    // The option change also renames the D-9 varga label.
    EXPECT_EQ(g_strVargaLabels[1], "D-9 (K)");
    EXPECT_EQ(m_document.m_nMode, kModeTransit);
    // The transit chart keeps its moment, so its Moon is unchanged.
    EXPECT_EQ(m_document.WorkChart().m_bodies[kMoon].m_dLongitude, transitMoon);
    EXPECT_NEAR(TropicalMoon(m_document.m_natalChart), kChennaiMoonTropical, 1.0 / 3600);
    // The shown chart stays the same, so no view update is sent.
    EXPECT_TRUE(m_view.updates.empty());

    m_document.m_nMode = kModeMundane; // event charts do not outlive an option change
    ASSERT_TRUE(m_document.RecalculateAll().ok());
    // Event modes fall back to the natal chart and update the views once.
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    EXPECT_EQ(m_document.m_pCurrentChart, &m_document.m_natalChart);
    EXPECT_EQ(m_view.updates.size(), 1u);
}

TEST(Document, TheChartOfReferenceDoesNotOutliveTheDocument) {
    {
        CTavroDoc document;
        ASSERT_TRUE(document.ReadChartText(kChennaiChartText, "chennai.tvd").ok());
        EXPECT_EQ(g_pReferenceChart, &document.m_natalChart);
    }
    // The document's destructor clears the global reference pointer, so it does not keep the
    // address of a destroyed chart.
    EXPECT_EQ(g_pReferenceChart, nullptr);
}

// The work chart is made when first asked for; made after a chart file was read, it stands at the file's
// place, bound to the natal chart, with no extra point, as the one made with the document did.
TEST_F(DocumentTest, AWorkChartFirstAskedForAfterAFileStandsAtItsPlace) {
    OpenChennai();
    const CChart& work = m_document.WorkChart();
    EXPECT_EQ(work.m_strCity, "Chennai");
    EXPECT_EQ(work.m_strState, "Tamil Nadu");
    EXPECT_EQ(work.m_nPlaceCode, m_document.m_natalChart.m_nPlaceCode);
    EXPECT_EQ(work.m_pNatalChart, &m_document.m_natalChart);
    EXPECT_EQ(work.m_pAnalysisChart, &work);
    // The work chart starts with no extra point, the same as one made with the document.
    EXPECT_EQ(work.m_extraName[0], kNoExtraPoint);
}

TEST_F(DocumentTest, AWorkChartOfReferenceDoesNotOutliveTheDocument) {
    {
        CTavroDoc document;
        ASSERT_TRUE(document.ReadChartText(kChennaiChartText, "chennai.tvd").ok());
        CastWorkChart(document, kModeMundane);
        EXPECT_EQ(g_pReferenceChart, &document.WorkChart());
    }
    EXPECT_EQ(g_pReferenceChart, nullptr);
}

TEST_F(DocumentTest, AChangeOfModeStartsTheDasaPagesAgainAndClearsTheShift) {
    OpenChennai();
    CChart& work = m_document.WorkChart();
    CastWorkChart(m_document, kModeProgressions);
    // Per-chart state that a change of mode must clear.
    work.m_flags[1] = 1;
    work.m_dShift = 5.0;
    g_dasaNavStates[2][6] = 4;
    // Seven entries, one for each dasa navigation slot of the first state.
    g_dasaNavStates[0] = {1, 2, 0, 0, 0, 0, 2};
    m_document.m_dasaTree.nLevel = 2;
    // A recalculation in the same mode keeps the navigation state and the chart flags.
    ASSERT_TRUE(m_document.SyncAndCalculate().ok()); // the same mode keeps both
    EXPECT_EQ(g_dasaNavStates[2][6], 4);
    EXPECT_EQ(work.m_flags[1], 1);

    m_document.m_nMode = kModeTransit;
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    // Leaving progressions resets the dasa pages, the selections, flag 1 and the shift.
    EXPECT_EQ(g_dasaNavStates[2][6], 0);
    EXPECT_EQ(m_document.m_dasaTree.nLevel, 0); // the dasa pages start at the top level
    EXPECT_EQ(m_document.m_dasaTree.nSelected[1], 0);
    EXPECT_EQ(work.m_flags[1], 0);
    EXPECT_EQ(work.m_dShift, 0.0);

    work.m_flags[1] = 1;
    // Coming back into progressions does not clear flag 1, which was set again just above.
    m_document.m_nMode = kModeProgressions; // progressions keep their shift
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    EXPECT_EQ(work.m_flags[1], 1);
}

TEST_F(DocumentTest, TheSubModeIsKeptInPrasnaModeOnly) {
    OpenChennai();
    CastWorkChart(m_document, kModePrasna);
    m_document.m_nSubMode = 1;
    // 0x100 is 256, whose low byte is 0, so this is an ordinary calculation; even in Prasna mode
    // it clears the sub mode.
    ASSERT_TRUE(m_document.Calculate(0x100).ok()); // only the low byte counts
    EXPECT_EQ(m_document.m_nSubMode, 0);
    m_document.m_nMode = kModeTransit;
    m_document.m_nSubMode = 1;
    // Outside Prasna mode the sub mode is cleared on a refresh.
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    EXPECT_EQ(m_document.m_nSubMode, 0);
}

TEST_F(DocumentTest, AChartAskingForTheNatalMomentIsComputedThereAndShowsItsOwn) {
    OpenChennai();
    CastWorkChart(m_document, kModeProgressions);
    CChart& work = m_document.WorkChart();
    const CLocalDateTime own = work.m_dateTime;
    // Flag 0 makes the chart compute its positions at the natal moment while keeping its own date.
    work.m_flags[0] = 1;
    ASSERT_TRUE(m_document.SyncAndCalculate().ok());
    EXPECT_EQ(work.m_dateTime.m_nDay, own.m_nDay);
    // The Moon matches the natal reference even though the chart's date is a day later.
    EXPECT_NEAR(TropicalMoon(work), kChennaiMoonTropical, 1.0 / 3600);
}

TEST_F(DocumentTest, AZoneThatIsNeitherStoredZoneBecomesBoth) {
    OpenChennai();
    CChart& natal = m_document.m_natalChart;
    // Each case gives the chart's zone (or the birth zone when the override is on), the two stored
    // zones and the summer-time flag, followed by what Calculate should leave. A zone equal to the
    // standard or summer zone keeps both zones and sets the flag to match. Any other zone, say
    // -6.0 against -5.5 and -6.5, becomes both stored zones with the flag cleared.
    struct Case {
        bool override;
        double birthZone, chartZone, standardZone, dstZone;
        int dst;
        double expectedStandard, expectedDst;
        int expectedDstFlag;
    };
    const Case kCases[] = {
        {false, 0, -5.5, -5.5, -6.5, 0, -5.5, -6.5, 0},  // the standard zone
        {false, 0, -6.5, -5.5, -6.5, 1, -5.5, -6.5, 1},  // the summer zone
        {false, 0, -6.0, -5.5, -6.5, 1, -6.0, -6.0, 0},  // typed in by hand
        {true, -5.5, 0.0, -5.5, -6.5, 0, -5.5, -6.5, 0}, // another zone shown: the birth zone counts
        {true, -6.0, 0.0, -5.5, -6.5, 1, -6.0, -6.0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.chartZone);
        g_bZoneOverride = c.override;
        g_dBirthZone = c.birthZone;
        natal.m_dateTime.m_zone.m_dHours = c.chartZone;
        natal.m_dateTime.m_zone.SplitHours();
        natal.m_dStandardZone = c.standardZone;
        natal.m_dDstZone = c.dstZone;
        // The flag is stored as an 8-bit value, so the int from the table is narrowed explicitly.
        natal.m_bDst = static_cast<std::uint8_t>(c.dst);
        // Calculate(0) rechecks the zones on each pass, so the cases run one after another on the
        // same natal chart.
        ASSERT_TRUE(m_document.Calculate(0).ok());
        EXPECT_DOUBLE_EQ(natal.m_dStandardZone, c.expectedStandard);
        EXPECT_DOUBLE_EQ(natal.m_dDstZone, c.expectedDst);
        EXPECT_EQ(natal.m_bDst, c.expectedDstFlag);
    }
}

} // namespace

