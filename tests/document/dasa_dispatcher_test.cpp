// The dispatcher: fallback to Vimsottari, per-code cycle offsets, the Tribhagi variation, the year kind
// a mode imposes and compression into a mode chart's span.
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dasa_test_support.h"
#include "document/dasa_codes.h"
#include "document/dasa_dispatcher.h"
#include "document/dasa_years.h"

namespace {

// Fixture with one chart whose Moon seed sits at 0 degrees and one tree that every Calculate call
// writes into, so each test also checks that a reused tree is recalculated correctly.
class DasaDispatcherTest : public DasaTest {
protected:
    CChart chart = ChartWithMoonSeed(0.0);
    CDasaTree tree;

    // Selects the dasa through the global g_nSelectedDasa, because CalculateDasa reads it rather
    // than taking the code in the request. The chart serves as both charts of the request.
    // EXPECT_TRUE lets a failed calculation be reported while the test still inspects the tree.
    CDasaTree& Calculate(int code, int mode = kModeNatal) {
        g_nSelectedDasa = code;
        const DasaRequest request{chart, chart, mode, 0};
        EXPECT_TRUE(CalculateDasa(request, tree).ok());
        return tree;
    }
};

// Code 50 has no calculator, so Vimsottari runs: the seed at 0 degrees gives Ketu with its full 7
// years. g_nRasiDasaToBeDisplayed still records the requested 50.
TEST_F(DasaDispatcherTest, CodesWithoutACalculatorComputeVimsottari) {
    Calculate(50);
    EXPECT_EQ(tree.strName, "Vimsottari Dasa");
    EXPECT_EQ(tree.nLord[0][0], kKetu);
    EXPECT_EQ(tree.dYears[0], 7.0);
    EXPECT_EQ(g_nRasiDasaToBeDisplayed, 50);
}

// Both an index past the table and a negative one fall back, in natal and in Tajaka mode.
TEST_F(DasaDispatcherTest, CodesBeyondTheTableComputeVimsottari) {
    for (int mode : {kModeNatal, kModeTajaka}) {
        Calculate(99, mode);
        EXPECT_EQ(tree.nLord[0][0], kKetu);
        Calculate(-1, mode);
        EXPECT_EQ(tree.nLord[0][0], kKetu);
    }
}

// The document calculates its one tree anew after every chart calculation, for whichever dasa is
// chosen. A tree used for one dasa after another must list what a fresh tree lists: nothing of the dasa
// before may stay (more periods, other lords, label tables, second lords, searched years), at any level.
TEST_F(DasaDispatcherTest, ATreeCalculatedAgainListsWhatAFreshTreeLists) {
    CChart computed = ChartAt<CChart>(2451545.0, 77.2, 28.6);
    ASSERT_TRUE(computed.Compute().ok());
    // True sidereal solar years put year lengths into the calculation, one of the things a reused
    // tree must not carry over.
    g_nDasaYearDefinition[0] = kYearTrueSiderealSolar;
    // Every period listed along the chain of middle periods, three levels deep, as text.
    const auto listing = [&](CDasaTree& listed, int code) {
        g_nSelectedDasa = code;
        // Level and selection are reset on both trees so that only the calculation itself can make
        // the listings differ.
        listed.nLevel = 0;
        listed.nSelected.fill(0);
        // A failure becomes part of the text, so it shows up as a mismatch instead of ending the
        // loop.
        std::string text = CalculateDasa({computed, computed, kModeNatal, 0}, listed).ok() ? "ok" : "failed";
        for (int level = 0; level < 3; ++level) {
            listed.nLevel = level;
            if (!listed.ExpandPeriod().ok()) text += " failed";
            text += "\n" + std::to_string(listed.nListedLevel) + ":";
            for (int m = 0; m < listed.nListedLevel; ++m) text += " " + listed.running[m].Name();
            for (int j = 0; j < listed.nCount; ++j) {
                const CDasaPeriod& p = listed.period[j];
                text += " " + p.Name() + "/" + std::to_string(p.nLord) + "/" + std::to_string(p.bPlanet) + "/" +
                        std::to_string(p.dStartJd) + "-" + std::to_string(p.dEndJd);
            }
            // Descends through the middle period, e.g. index 4 of 9, so the deeper levels list
            // sub-periods of a period that is neither first nor last.
            listed.nSelected[level] = listed.nCount / 2;
        }
        return text;
    };
    std::vector<int> codes(kDasaCodeCount);
    std::iota(codes.begin(), codes.end(), 0);
    codes.insert(codes.end(), codes.rbegin(), codes.rend()); // and back: each dasa after the one above it
    // The reused tree lives across the whole loop, while a fresh tree is made for each code.
    CDasaTree reused;
    for (int code : codes) {
        SCOPED_TRACE(code);
        CDasaTree fresh;
        EXPECT_EQ(listing(reused, code), listing(fresh, code));
    }
}

TEST_F(DasaDispatcherTest, FortyNineSystemsHaveTheirOwnEntries) {
    int systems = 0;
    for (int code = 0; code < kDasaCodeCount; ++code) {
        const DasaSystem& system = DasaSystemFor(code);
        // A code without its own entry must resolve to Vimsottari's entry, never to another
        // system's.
        if (system.code != code) {
            EXPECT_EQ(system.code, kVimsottariCode) << code;
            continue;
        }
        ++systems;
        EXPECT_NE(system.description[0], '\0') << code;
    }
    EXPECT_EQ(systems, 49);
    EXPECT_EQ(DasaSystemFor(2).options, DasaOptionSet::kKalachakra);
    EXPECT_STREQ(DasaSystemFor(73).title, "Karaka Dasa");
}

// The active offset belongs to the selected dasa. Trace: 2 is set while code 0 is selected.
// Selecting 33 stores that 2 for code 0 and loads 33's -1. Selecting 0 again restores 2 and leaves
// 33's stored -1 untouched.
TEST_F(DasaDispatcherTest, EveryDasaKeepsItsCycleOffset) {
    Calculate(0);
    g_nDasaCycleOffset = 2;
    g_nDasaCycleOffsetByCode[33] = -1;
    Calculate(33);
    EXPECT_EQ(g_nDasaCycleOffset, -1);
    Calculate(0);
    EXPECT_EQ(g_nDasaCycleOffset, 2);
    EXPECT_EQ(g_nDasaCycleOffsetByCode[33], -1);
}

// Yogini already runs three rounds of 8 periods and stays unchanged. Ashtottari's 8 periods become
// 24 thirds whose years sum to one 108-year cycle. The lords are therefore compared 16 places
// apart and the years 8 apart.
TEST_F(DasaDispatcherTest, TribhagiThirdsThePeriodsOfMostNakshatraDasas) {
    g_bTribhagiVariation = true;
    Calculate(3); // Yogini: unchanged
    EXPECT_EQ(tree.nPeriods, 24);
    EXPECT_EQ(tree.strName, "Yogini Dasa");

    Calculate(1); // Ashtottari: three times as many, a third as long
    ASSERT_EQ(tree.nPeriods, 24);
    EXPECT_EQ(tree.strName, "Ashtottari Dasa - Tribhagi variation");
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(tree.dYears[i + 8], tree.dYears[i]);
        EXPECT_EQ(tree.nLord[0][i + 16], tree.nLord[0][i]);
    }
    EXPECT_DOUBLE_EQ(std::accumulate(tree.dYears.begin(), tree.dYears.begin() + 24, 0.0), 108.0);

    // In the Tribhagi variation Vimsottari lists one period per nakshatra. The lord is the
    // nakshatra index, e.g. 9 for the tenth, which is labelled with its planet "Ket" and its star
    // "Magha". Each period is a third, so the first is 7/3 years.
    Calculate(0); // Vimsottari: named through its 27 labels
    ASSERT_EQ(tree.nPeriods, 27);
    EXPECT_EQ(tree.nLord[0][9], 9);
    EXPECT_EQ(tree.nLord[0][26], 26);
    EXPECT_DOUBLE_EQ(tree.dYears[0], 7.0 / 3.0);
    EXPECT_EQ(tree.strLabel[9], "Ket");
    EXPECT_EQ(tree.strLabel2[9], "Magha");

    Calculate(25); // a rasi dasa: nothing changes
    EXPECT_EQ(tree.strName.find("Tribhagi"), std::string::npos);
}

// The natal Moon at 20 degrees is in Bharani (Venus), while the Tajaka chart's own seed at 0
// degrees gives Ketu. The request's last field is 1, and with progression on the seed moves one
// nakshatra to Krittika (Sun).
TEST_F(DasaDispatcherTest, TajakaChartsTakeTheNatalSeed) {
    CChart natal = ChartWithMoonSeed(20.0); // Bharani: Venus
    g_nSelectedDasa = 0;
    g_bUseDasaSeedFromNatalInTajaka[0] = true;
    g_bProgressDasaSeedInTajaka[0] = false;
    ASSERT_TRUE(CalculateDasa({chart, natal, kModeTajaka, 1}, tree).ok());
    EXPECT_EQ(tree.strName, "Mudda/Vimsottari Dasa");
    EXPECT_EQ(tree.nLord[0][0], kVenus);
    EXPECT_EQ(tree.birth.GetJulianDay(), chart.GetJulianDay()); // dated from the Tajaka chart

    g_bProgressDasaSeedInTajaka[0] = true; // a year on: one nakshatra on
    ASSERT_TRUE(CalculateDasa({chart, natal, kModeTajaka, 1}, tree).ok());
    EXPECT_EQ(tree.nLord[0][0], kSun);

    g_bUseDasaSeedFromNatalInTajaka[0] = false;
    ASSERT_TRUE(CalculateDasa({chart, natal, kModeTajaka, 1}, tree).ok());
    EXPECT_EQ(tree.strName, "Vimsottari Dasa");
    EXPECT_EQ(tree.nLord[0][0], kKetu);
}

TEST_F(DasaDispatcherTest, YearKindOfAMode) {
    // Both flags are set so that the Tajaka and Tithi Pravesha modes impose their year kinds.
    // Mundane mode chooses by chart title, and natal mode keeps the kind it was given.
    g_bSpecialYearForTajaka = g_bSpecialYearForTP = true;
    struct Case {
        int mode;
        const char* title;
        int expected;
    };
    const Case cases[] = {
        {kModeTajaka, "", kYearTrueSiderealSolar},  {kModeTithiPravesha, "", kYearTithi},
        {kModeMundane, "Sol and Moon", kYearTithi}, {kModeMundane, "Solar return", kYearTrueSiderealSolar},
        {kModeNatal, "Sol", kYearSavana},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(DasaYearKindForMode(kYearSavana, c.mode, c.title), c.expected);
    }
}

TEST_F(DasaDispatcherTest, NominalYearsOfTheTrueSolarKindsFollowTheirZodiac) {
    EXPECT_EQ(NominalYearDays(kYearTrueSiderealSolar, 0.0), 365.256364);
    EXPECT_EQ(NominalYearDays(kYearTrueTropicalSolar, 0.0), 365.24219);
    // The user-defined kind takes its day count from the second argument.
    EXPECT_EQ(NominalYearDays(kYearUserDefined, 400.0), 400.0);
}

TEST_F(DasaDispatcherTest, CompressionFitsTheRealSumIntoTheSpan) {
    g_bDasaCompression = true;
    // Compression into one mean tropical year: each code's cycle becomes 1.0 years, and its
    // first-level periods together span the year to within one dasa second.
    g_dCompressionDays = kMeanTropicalYearDays;
    for (int code : {0, 1, 69}) { // Tithi Ashtottari's nine periods sum to more than its cycle of 108
        SCOPED_TRACE(code);
        Calculate(code);
        EXPECT_NEAR(tree.CycleLengthYears(), 1.0, 1e-9);
        tree.nLevel = 0;
        ASSERT_TRUE(tree.ExpandPeriod().ok());
        EXPECT_NEAR(tree.period[tree.nCount - 1].dEndJd - tree.period[0].dStartJd, kMeanTropicalYearDays,
                    kDasaSecond);
    }
    Calculate(3);
    // Compressed, Yogini keeps only one round instead of three.
    EXPECT_EQ(tree.nPeriods, 8); // Yogini: one round when compressed
}

TEST_F(DasaDispatcherTest, MundaneChartsDropTheBalanceUnlessAsked) {
    g_bDasaCompression = true;
    g_bDasaSeshamInMundaneCharts = false;
    g_bMundaneBackToNatal = false;
    // The seed at 20 degrees is in the middle of Bharani, so a kept balance would be partial.
    // g_bMundaneBackToNatal is off so that the mundane chart's own seed is used.
    chart = ChartWithMoonSeed(20.0);
    Calculate(0, kModeMundane);
    EXPECT_FALSE(tree.bBalance);
    g_bDasaSeshamInMundaneCharts = true;
    Calculate(0, kModeMundane);
    EXPECT_TRUE(tree.bBalance);
}

TEST_F(DasaDispatcherTest, YearsToMomentOfDayCountKinds) {
    const CChartCore ref = ChartAt<CChartCore>(2451545.0, 0.0, 0.0);
    // Day-count kinds divide directly: 720 days at 360 days a year gives 2.0.
    const CalcValue years = DasaYearsToMoment(ref, 720.0, kYearSavana, 360.0);
    ASSERT_TRUE(years.ok());
    EXPECT_NEAR(years.value, 2.0, 1e-9);
}

TEST_F(DasaDispatcherTest, YearsToMomentOfTrueSolarYears) {
    CChart natal = ChartAt<CChart>(2451545.0, 77.2, 28.6);
    ASSERT_TRUE(natal.Compute().ok());
    CChartCore target;
    // The second sidereal solar return is found by search. Converting its distance in days back
    // into years must give 2 within 1e-6.
    const SearchResult twoYears = natal.FindReturnChart(2.0, target, kYearTrueSiderealSolar, 0.0);
    ASSERT_TRUE(twoYears.found());
    const CalcValue years =
        DasaYearsToMoment(natal, twoYears.jdUt - natal.GetJulianDay(), kYearTrueSiderealSolar,
                          NominalYearDays(kYearTrueSiderealSolar, 0.0));
    ASSERT_TRUE(years.ok());
    EXPECT_NEAR(years.value, 2.0, 1e-6);
}

} // namespace
