// What the chart finds by searching through time: the traditional model's sunrise, the rise of a body,
// the planetary special lagna and the user's special point, the lunar month with its intercalary state,
// and the murti of the planets' sign entries.
#include <cmath>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "chart/chart.h"
#include "core/angle_math.h"
#include "core/computed_bodies.h"
#include "day_chart_support.h"

namespace {

// Chennai, 2024-01-15 10:00 IST (case 0 of sunrise_swetest.txt).
CChart Chennai() {
    return LocalChart(2024, 1, 15, 10.0, -5.5, 80.27, 13.08);
}

TEST_F(DayChartTest, TraditionalSunriseIsTheLagnaMeetingTheSun) {
    g_nSiddhanta = 1;
    // How far the lagna stands behind the Sun at sunrise by SunriseDefinition.
    const double behind[4] = {0.0, 0.2680986783777464, 0.834765345044413, 0.0};
    for (int definition = 0; definition <= 3; ++definition) {
        SCOPED_TRACE(definition);
        g_nSunriseDefinition = definition;
        CChart chart = Chennai();
        ASSERT_TRUE(chart.ComputeSunriseSunset().ok());
        EXPECT_FALSE(chart.m_sunriseFrame.m_bStandInStart || chart.m_sunriseFrame.m_bStandInNightStart);
        // The lagna and the Sun at the day's moments, as a chart cast there holds them.
        CChartCore rise, set, next;
        ASSERT_TRUE(chart.m_sunSnapshot[0].CalcInto(rise).ok());
        ASSERT_TRUE(chart.m_sunSnapshot[2].CalcInto(set).ok());
        ASSERT_TRUE(chart.m_sunSnapshot[4].CalcInto(next).ok());
        EXPECT_NEAR(AngleDiff(rise.m_bodies[kLagna].m_dLongitude, rise.m_bodies[kSun].m_dLongitude),
                    Reduce360(-behind[definition]), 1e-3);
        EXPECT_NEAR(AngleDiff(set.m_bodies[kLagna].m_dLongitude, set.m_bodies[kSun].m_dLongitude),
                    180.0 + behind[definition], 1e-3);
        EXPECT_NEAR(AngleDiff(next.m_bodies[kLagna].m_dLongitude, next.m_bodies[kSun].m_dLongitude),
                    Reduce360(-behind[definition]), 1e-3);
        const double birth = chart.GetJulianDay();
        EXPECT_LT(rise.GetJulianDay(), birth);
        EXPECT_GT(next.GetJulianDay(), birth);
        EXPECT_NEAR(next.GetJulianDay() - rise.GetJulianDay(), 1.0, 0.01);
        EXPECT_NEAR(chart.m_sunriseFrame.m_dStartJd, rise.GetJulianDay(), kSecond);
    }
}

TEST_F(DayChartTest, RiseOfTheSunAsTheLagnaMeetsItAgreesWithSwetest) {
    // swetest -b14.1.2024 -ut0 -p0 -rise -geopos80.27,13.08,0 -at1013.25,20 -n4 -head -disccenter -norefrac
    //   rise 15.01.2024 01:08:43.6, set 15.01.2024 12:27:30.3
    // swetest -b14.1.2024 -ut0 -p0 -rise -geopos80.27,13.08,0 -at1013.25,20 -n4 -head -norefrac
    //   rise 15.01.2024 01:07:31.7, set 15.01.2024 12:28:42.2
    // The centre of the disc on the horizon is the lagna on the Sun, to a few seconds. The upper edge is
    // taken as the lagna the Sun's radius behind it along the ecliptic, which slants to the horizon: some
    // seconds more.
    struct Case {
        int definition;
        double rise, set; // UT hours of 2024-01-15
        double tolerance; // days
    };
    const Case cases[] = {
        {0, 1 + 8 / 60.0 + 43.6 / 3600.0, 12 + 27 / 60.0 + 30.3 / 3600.0, 5 * kSecond},
        {1, 1 + 7 / 60.0 + 31.7 / 3600.0, 12 + 28 / 60.0 + 42.2 / 3600.0, 15 * kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition);
        g_nSunriseDefinition = c.definition;
        CChart chart = Chennai();
        ASSERT_TRUE(chart.CalcPlanets().ok());
        CChartCore rise, set;
        const SearchResult found = chart.FindRiseTime(kSun, rise, set, true, false);
        ASSERT_TRUE(found.found());
        EXPECT_NEAR(rise.GetJulianDay(), swe_julday(2024, 1, 15, c.rise, SE_GREG_CAL), c.tolerance);
        EXPECT_NEAR(set.GetJulianDay(), swe_julday(2024, 1, 15, c.set, SE_GREG_CAL), c.tolerance);
        EXPECT_NEAR(found.jdUt, set.GetJulianDay(), kSecond);
        CChartCore alone;
        ASSERT_TRUE(chart.FindRiseTimeAt(kSun, alone, true).found());
        EXPECT_NEAR(alone.GetJulianDay(), rise.GetJulianDay(), kSecond);
    }
}

TEST_F(DayChartTest, RiseAndSetAreBothSearchedFromTheChartsMoment) {
    // swetest -b14.1.2024 -ut0 -p0 -rise -geopos80.27,13.08,0 -at1013.25,20 -n4 -head -disccenter -norefrac
    //   rise 15.01.2024 01:08:43.6, set 15.01.2024 12:27:30.3; set 16.01.2024 12:28:03.4
    // swetest -b14.1.2024 -ut0 -p1 -rise -geopos80.27,13.08,0 -at1013.25,20 -n4 -head -disccenter -norefrac
    //   rise 15.01.2024 04:24:41.4, set 15.01.2024 16:28:00.5; rise 16.01.2024 05:07:07.6
    // The Moon's latitude moves its rising off the ecliptic point's by some minutes (here under 10): 15
    // minutes of tolerance.
    g_nSunriseDefinition = 0;
    struct Case {
        int body;
        double utHours; // the chart's moment on 2024-01-15
        bool riseBackward;
        int riseDay;
        double rise;
        int setDay;
        double set;
        double tolerance; // days
        const char* why;
    };
    const Case cases[] = {
        {kSun, 14.5, true, 15, 1 + 8 / 60.0 + 43.6 / 3600.0, 16, 12 + 28 / 60.0 + 3.4 / 3600.0, 5 * kSecond,
         "after sunset: the day's sunrise, and the next day's sunset"},
        {kMoon, 4.5, false, 16, 5 + 7 / 60.0 + 7.6 / 3600.0, 15, 16 + 28 / 60.0 + 0.5 / 3600.0, 15.0 / 1440.0,
         "the Moon up: the next moonrise, and the moonset before it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CChart chart = LocalChart(2024, 1, 15, c.utHours + 5.5, -5.5, 80.27, 13.08);
        ASSERT_TRUE(chart.CalcPlanets().ok());
        CChartCore rise, set;
        ASSERT_TRUE(chart.FindRiseTime(c.body, rise, set, c.riseBackward, false).found());
        EXPECT_NEAR(rise.GetJulianDay(), swe_julday(2024, 1, c.riseDay, c.rise, SE_GREG_CAL), c.tolerance);
        EXPECT_NEAR(set.GetJulianDay(), swe_julday(2024, 1, c.setDay, c.set, SE_GREG_CAL), c.tolerance);
    }
}

TEST_F(DayChartTest, PlanetarySpecialLagnaTurnsFromThePlanetsRise) {
    g_nSunriseDefinition = 0;
    CChart chart = Chennai();
    ASSERT_TRUE(chart.CalcPlanets().ok());
    // The Sun rose at 01:08:43.6 UT (swetest, disc centre without refraction): 3.355 hours before the birth.
    const double rise = swe_julday(2024, 1, 15, 1 + 8 / 60.0 + 43.6 / 3600.0, SE_GREG_CAL);
    CChartCore atRise;
    ASSERT_TRUE(chart.SetFromJulianDay(rise, atRise).ok());
    const double days = chart.GetJulianDay() - rise;
    const CalcValue sun5 = chart.PlanetarySpecialLagna(kSun, 5, true);
    ASSERT_TRUE(sun5.ok());
    // Five circles a day: 3 seconds of the rise are 0.06 degrees.
    EXPECT_NEAR(sun5.value, atRise.m_bodies[kSun].m_dLongitude + days * 5 * 360.0, 0.1);
    // Rahu moves back when the nodes go reverse: the two ways lie either side of Rahu at its rise.
    const CalcValue reverse = chart.PlanetarySpecialLagna(kRahu, 2, true);
    const CalcValue forward = chart.PlanetarySpecialLagna(kRahu, 2, false);
    ASSERT_TRUE(reverse.ok() && forward.ok());
    EXPECT_NEAR((reverse.value + forward.value) / 2.0, chart.m_bodies[kRahu].m_dLongitude, 0.05);
    EXPECT_GT(forward.value - reverse.value, 0.0);
}

TEST_F(DayChartTest, ExtraPointsFromTheUsersSettings) {
    CChart chart = Chennai();
    ASSERT_TRUE(chart.Compute().ok());
    g_bSpecialLagnaOn = false;
    g_bSpecialPointOn = true;
    g_dSpecialPointDeg = 10.0;
    g_dSpecialPointMin = 30.0;
    g_dSpecialPointSec = 36.0;
    const double offset = 10.51;
    g_nSpecialPointPlanetIndex = kSun;
    g_nSpecialPointSahamIndex = 3;
    g_nSpecialPointSignIndex = 4;
    g_nSpecialPointPlanetIndex1 = kJupiter;
    g_nSpecialPointPlanetIndex2 = kSaturn;
    const double sun = chart.m_bodies[kSun].m_dLongitude;
    const double midpoint =
        AngleMidpoint(chart.m_bodies[kSaturn].m_dLongitude, chart.m_bodies[kJupiter].m_dLongitude, 0.0);
    struct Case {
        int behindAfter, usePlanet, useSaham, useRasi, useMidPoint;
        double expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, sun + offset, "the planet comes first"},
        {0, 1, 0, 0, 0, sun - offset, "behind the Sun"},
        {1, 0, 1, 1, 0, chart.m_specialPoint[3].m_dLongitude + offset, "then the saham"},
        {1, 0, 0, 1, 1, 120.0 + offset, "then the sign"},
        {1, 0, 0, 0, 1, midpoint + offset, "then the midpoint from Jupiter forward to Saturn"},
        {1, 0, 0, 0, 0, offset, "no base: counted from 0 Aries, not twice the offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_nSpecialPointBehindAfter = c.behindAfter;
        g_nSpecialPointUsePlanet = c.usePlanet;
        g_nSpecialPointUseSaham = c.useSaham;
        g_nSpecialPointUseRasi = c.useRasi;
        g_nSpecialPointUseMidPoint = c.useMidPoint;
        ASSERT_TRUE(chart.ComputeExtraPoints().ok());
        EXPECT_NEAR(chart.m_extraPoint[1].m_dLongitude, Reduce360(c.expected), 1e-9);
        EXPECT_EQ(chart.m_extraName[1], g_strSpecialPointName);
        EXPECT_EQ(chart.m_extraShortName[1], g_strSpecialPointSymbol);
        EXPECT_EQ(chart.m_extraName[2], "NULL");
    }
    g_bSpecialPointOn = false;
    g_bSpecialLagnaOn = true;
    ASSERT_TRUE(chart.ComputeExtraPoints().ok());
    EXPECT_EQ(chart.m_extraName[1], "NULL");
    EXPECT_DOUBLE_EQ(chart.m_extraPoint[1].m_dLongitude, 0.0);
    EXPECT_EQ(chart.m_extraName[2], g_strSpecialLagnaName);
    EXPECT_EQ(chart.m_extraShortName[2], g_strSpecialLagnaName);
    // The whole pipeline carries the points into bodies 103 and 104.
    g_bSpecialPointOn = true;
    ASSERT_TRUE(chart.Compute().ok());
    EXPECT_DOUBLE_EQ(chart.m_bodies[103].m_dLongitude, chart.m_extraPoint[1].m_dLongitude);
    EXPECT_DOUBLE_EQ(chart.m_bodies[104].m_dLongitude, chart.m_extraPoint[2].m_dLongitude);
}

TEST_F(DayChartTest, LunarMonthAndItsIntercalaryState) {
    // New moons of 2023 (Lahiri): both of July 17 and August 16 have the Sun and Moon in Cancer, so the
    // month between is an added (adhika) Shravana; September 15 has them in Leo, October 14 in Virgo.
    //   swetest -b17.7.2023 -ut18:32 -p01 -sid1 -true -fPl -head   Sun 90.7577138  Moon 90.7535502
    //   swetest -b16.8.2023 -ut9:38 -p01 -sid1 -true -fPl -head    Sun 119.1079442 Moon 119.1010839
    //   swetest -b15.9.2023 -ut1:40 -p01 -sid1 -true -fPl -head    Sun 147.7978306 Moon 147.7937875
    //   swetest -b14.10.2023 -ut17:55 -p01 -sid1 -true -fPl -head  Sun 176.9446431 Moon 176.9379073
    ChooseAyanamsa(kAyanamsaTraditionalLahiri);
    g_nLunarYrDef = 2;
    struct Case {
        int month, day;
        int lunarMonth, state;
        const char* why;
    };
    const Case cases[] = {
        {8, 1, 3, 2, "the added Shravana: the next new moon is in Cancer too"},
        {8, 25, 3, 1, "the true Shravana: the month before was added"},
        {9, 20, 4, 0, "Bhadrapada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CChart chart = LocalChart(2023, c.month, c.day, 12.0, -5.5, 75.77, 23.18);
        ASSERT_TRUE(chart.Compute().ok());
        EXPECT_EQ(chart.LunarMonth().m_nLunarMonth, c.lunarMonth);
        EXPECT_EQ(chart.LunarMonth().m_nIntercalaryState, c.state);
    }
}

TEST_F(DayChartTest, LunarMonthDefinitionsAndTheCycleYear) {
    ChooseAyanamsa(kAyanamsaTraditionalLahiri);
    struct Case {
        int year, month, day, definition;
        int lunarMonth, cycleYear;
        const char* why;
    };
    const Case cases[] = {
        {1987, 7, 15, 2, 2, 0, "Ashadha 1987: Prabhava, the first year of the cycle"},
        {2000, 2, 10, 2, 9, 12, "Magha of the year begun in 1999: Pramathi"},
        {2000, 4, 20, 2, 11, 13, "Chaitra 2000 (new moon of April 4, Sun in Pisces): Vikrama"},
        {2023, 9, 20, 0, 4, 36, "the full moon of August 31 had the Sun in Leo"},
        {2023, 9, 20, 4, 4, 36, "the Sun in Virgo at birth, one sign back"},
        {2023, 9, 20, 5, 4, 36, "the tropical Sun in Virgo, one sign back"},
        // swetest -b17.7.2023 -ut18:32 -p0 -fPl -head   Sun 114.9360574 (tropical; sidereal 90.75, Cancer)
        {2023, 8, 1, 3, 2, 36, "the tropical Sun in Cancer at the new moon of July 17, one sign back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_nLunarYrDef = c.definition;
        CChart chart = LocalChart(c.year, c.month, c.day, 12.0, -5.5, 75.77, 23.18);
        ASSERT_TRUE(chart.Compute().ok());
        EXPECT_EQ(chart.LunarMonth().m_nLunarMonth, c.lunarMonth);
        EXPECT_EQ(chart.LunarMonth().m_nCycleYear, c.cycleYear);
    }
}

TEST_F(DayChartTest, MurtiOfTheSunsEntryIntoItsSign) {
    // The Sun entered Capricorn (Lahiri) about 21:06 UT on 2024-01-14 with the Moon in Aquarius; the
    // natal Moon of 2024-01-20 06:00 UT is in Taurus: Aquarius is the 10th from it, copper.
    //   swetest -b14.1.2024 -ut21 -p01 -sid1 -true -fPl -head   Sun 269.99607034588  Moon 316.57173728405
    //   swetest -b20.1.2024 -ut6 -p1 -sid1 -true -fPl -head     Moon 31.4417753
    ChooseAyanamsa(kAyanamsaTraditionalLahiri);
    CChart chart = LocalChart(2024, 1, 20, 6.0, 0.0, 75.77, 23.18);
    ASSERT_TRUE(chart.Compute().ok());
    EXPECT_EQ(chart.Murti()[kSun], 2);
    EXPECT_EQ(chart.Murti()[kKetu], chart.Murti()[kRahu]);
    for (int p = kSun; p <= kKetu; ++p) {
        EXPECT_GE(chart.Murti()[p], 0);
        EXPECT_LE(chart.Murti()[p], 3);
    }
    // The murti of one body on its own, as the transit calendar asks for it.
    chart.m_nMurti[kSun] = -1;
    ASSERT_TRUE(chart.FindSignEntryTimesFor(kSun).ok());
    EXPECT_EQ(chart.Murti()[kSun], 2);
    chart.m_nMurti[kKetu] = -1;
    ASSERT_TRUE(chart.FindSignEntryTimesFor(kKetu).ok());
    EXPECT_EQ(chart.Murti()[kKetu], chart.Murti()[kRahu]);
    // Counted from the natal Moon's navamsa instead: 1 deg 26' of Taurus is in Capricorn, and Aquarius is
    // the 2nd from it, silver.
    const CScopedOption reference(g_nTransitRefVarga, kD9Column);
    ASSERT_TRUE(chart.FindSignEntryTimesFor(kSun).ok());
    EXPECT_EQ(chart.Murti()[kSun], 1);
}

} // namespace

// While the time steps, a chart takes back the sunrise day, the lunations and the planets' stays in
// their signs that an earlier calculation found. Stepping 90 minutes at a time across a new moon, two
// sunrises and the Moon's change of sign, each chart must come out as a chart calculated afresh, with
// nothing remembered, and a change of the sunrise definition must be noticed. The library places a
// sunrise a few microseconds differently from different starts: times agree to a hundredth of a second.
TEST_F(DayChartTest, RememberedSearchesAgreeWithFreshOnes) {
    constexpr double kHundredthOfASecond = 0.01 * kSecond;
    g_nLunarYrDef = 2;
    CChart stepped = LocalChart(2000, 1, 5, 12.0, -5.5, 77.2, 28.6); // new moon 2000-01-06 18:14 UT
    for (int step = 0; step < 32; ++step) {
        if (step == 20) g_nSunriseDefinition = 2;
        stepped.ShiftByDays(0.0625);
        SCOPED_TRACE(testing::Message() << "step " << step << " JD " << stepped.GetJulianDay());
        ASSERT_TRUE(stepped.ComputeAll(false).ok());
        const CLunarMonth steppedMonth = stepped.LunarMonth(); // found while the earlier steps are remembered
        CChart fresh = stepped;
        ForgetCachedAyanamsas();
        ASSERT_TRUE(fresh.ComputeAll(false).ok());
        EXPECT_EQ(steppedMonth, fresh.LunarMonth());
        EXPECT_EQ(stepped.Murti(), fresh.Murti());
        const CDayFrameTimes& a = stepped.m_sunriseFrame;
        const CDayFrameTimes& b = fresh.m_sunriseFrame;
        EXPECT_NEAR(a.m_dStartJd, b.m_dStartJd, kHundredthOfASecond);
        EXPECT_NEAR(a.m_dNightStartJd, b.m_dNightStartJd, kHundredthOfASecond);
        EXPECT_NEAR(a.m_dNextStartJd, b.m_dNextStartJd, kHundredthOfASecond);
        EXPECT_EQ(a.m_bDayBirth, b.m_bDayBirth);
        for (int b = kKaala; b <= kGulika; ++b) { // the time upagrahas: the lagna at parts of the day
            EXPECT_NEAR(stepped.m_bodies[b].m_dLongitude, fresh.m_bodies[b].m_dLongitude, 0.001 * kArcsecond)
                << b;
        }
        EXPECT_NEAR(stepped.m_sunAtSunrise.m_dLongitude, fresh.m_sunAtSunrise.m_dLongitude,
                    0.001 * kArcsecond);
    }
}
