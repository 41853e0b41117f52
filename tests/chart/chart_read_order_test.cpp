// A chart leaves some searches (the murti's sign entries, the lunations of the panchanga's lunar month,
// the Sun's noon and midnight) until a reader asks for their values. Whatever a view reads first, and
// whatever happens to the chart between its calculation and the read (copied, calculated again, its
// moment moved, an option changed, its positions shifted after the analysis), the values read are those
// the calculation would have given.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "day_chart_support.h"

namespace {

constexpr double kHundredthOfASecond = 0.01 * kSecond;

// What the readers read: the murti, the panchanga's searched month and its year, and the birth day.
struct ReadValues {
    std::array<int, kPlanetCount + 1> murti{};
    std::array<int, 3> month{}; // lunar month, intercalary state, year of the cycle
    std::array<double, 5> sunrise{}; // start, night start, next start, and the Sun's noon and midnight
};

using Reader = std::function<void(const CChart&, ReadValues&)>;

const Reader kReadMurti = [](const CChart& chart, ReadValues& out) { out.murti = chart.Murti(); };
const Reader kReadPanchanga = [](const CChart& chart, ReadValues& out) {
    const CLunarMonth& month = chart.LunarMonth();
    out.month = {month.m_nLunarMonth, month.m_nIntercalaryState, month.m_nCycleYear};
};
const Reader kReadSunrise = [](const CChart& chart, ReadValues& out) {
    const CDayFrameTimes& frame = chart.m_sunriseFrame;
    out.sunrise = {frame.m_dStartJd, frame.m_dNightStartJd, frame.m_dNextStartJd,
                   chart.SunSnapshots()[1].GetJulianDay(), chart.SunSnapshots()[3].GetJulianDay()};
};

ReadValues ReadInOrder(const CChart& chart, const std::vector<Reader>& order) {
    ReadValues values;
    for (const Reader& read : order) read(chart, values);
    return values;
}

void ExpectSame(const ReadValues& read, const ReadValues& atOnce) {
    EXPECT_EQ(read.murti, atOnce.murti);
    EXPECT_EQ(read.month, atOnce.month);
    for (std::size_t i = 0; i < read.sunrise.size(); ++i)
        EXPECT_NEAR(read.sunrise[i], atOnce.sunrise[i], kHundredthOfASecond) << i;
}

// The chart of a birth calculated with every search done at once, and read.
ReadValues ReadAtOnce(CChart chart) {
    EXPECT_TRUE(chart.ComputeAll(false).ok());
    EXPECT_TRUE(chart.FindSignEntryTimes().ok());
    return ReadInOrder(chart, {kReadMurti, kReadPanchanga, kReadSunrise});
}

// What happens between the calculation and the reads; the chart handed back is the one read.
struct Interlude {
    const char* name;
    std::function<CChart(CChart&)> after;
};

TEST_F(DayChartTest, ValuesReadInAnyOrderAreThoseOfTheCalculation) {
    // Ujjain in January, with the Sun about to change sign, and Tromso under the midnight sun.
    const std::vector<CChart> births = {LocalChart(2024, 1, 14, 20.0, -5.5, 75.77, 23.18),
                                        LocalChart(1990, 6, 21, 14.0, -2.0, 18.96, 69.65)};
    const std::vector<Interlude> interludes = {
        {"read at once", [](CChart& chart) { return chart; }},
        {"read from a copy", [](CChart& chart) { return CChart(chart); }},
        {"the moment moved three days without a calculation",
         [](CChart& chart) {
             chart.ShiftByDays(3.0);
             return chart;
         }},
        {"the murti's reference varga changed without a calculation",
         [](CChart& chart) {
             g_nTransitRefVarga = kD9Column;
             return chart;
         }},
        {"the lunar month's definition changed without a calculation",
         [](CChart& chart) {
             g_nLunarYrDef = 4; // one back from the Sun's sign at the moment
             return chart;
         }},
        {"the positions written over without a calculation",
         [](CChart& chart) {
             for (int b = kSun; b <= kKetu; ++b) {
                 chart.m_bodies[b].m_dLongitude = 0.0;
                 chart.m_bodies[b].SplitLongitude();
             }
             return chart;
         }},
    };
    std::vector<Reader> order = {kReadMurti, kReadPanchanga, kReadSunrise};
    const std::array<const char*, 3> names = {"murti", "panchanga", "sunrise"};
    std::vector<int> indices = {0, 1, 2};
    const int definition = g_nLunarYrDef;
    for (const CChart& birth : births) {
        const ReadValues atOnce = ReadAtOnce(birth);
        for (const Interlude& interlude : interludes) {
            std::sort(indices.begin(), indices.end());
            do {
                std::string orderName;
                for (std::size_t i = 0; i < indices.size(); ++i) {
                    order[i] = std::vector<Reader>{kReadMurti, kReadPanchanga, kReadSunrise}[indices[i]];
                    orderName += std::string(" ") + names[indices[i]];
                }
                SCOPED_TRACE(std::string(interlude.name) + ";" + orderName + "; birth " +
                             std::to_string(birth.m_dateTime.m_nYear));
                const CScopedOption reference(g_nTransitRefVarga, kD1Column);
                const CScopedOption month(g_nLunarYrDef, definition);
                CChart chart = birth;
                ASSERT_TRUE(chart.ComputeAll(false).ok());
                const CChart read = interlude.after(chart);
                ExpectSame(ReadInOrder(read, order), atOnce);
            } while (std::next_permutation(indices.begin(), indices.end()));
        }
    }
}

// A chart calculated again before anything was read gives the values of its last calculation, and a
// chart whose positions shift after the analysis found its murti before the shift.
TEST_F(DayChartTest, ValuesReadAfterLaterCalculationsAreThoseOfTheLast) {
    const CChart birth = LocalChart(2024, 1, 14, 20.0, -5.5, 75.77, 23.18);
    CChart later = birth;
    later.ShiftByDays(40.0);
    const ReadValues atLater = ReadAtOnce(later);
    const ReadValues atBirth = ReadAtOnce(birth);

    CChart stepped = birth;
    ASSERT_TRUE(stepped.ComputeAll(false).ok());
    stepped.ShiftByDays(40.0);
    ASSERT_TRUE(stepped.ComputeAll(false).ok());
    ExpectSame(ReadInOrder(stepped, {kReadSunrise, kReadMurti, kReadPanchanga}), atLater);

    // Every longitude moved on by a sign after the analysis: the murti is the unshifted chart's.
    CChart shifted = birth;
    shifted.m_flags[1] = 1;
    shifted.m_flags[2] = 1;
    shifted.m_dShift = 30.0;
    ASSERT_TRUE(shifted.ComputeAll(false).ok());
    EXPECT_EQ(shifted.Murti(), atBirth.murti);
}

// An explicit search (the transit view's, after the user picks another reference) counts from the
// reference of now, at the chart's own moment, as it always did.
TEST_F(DayChartTest, AnExplicitSearchCountsFromTheReferenceOfNow) {
    const CChart birth = LocalChart(2024, 1, 14, 20.0, -5.5, 75.77, 23.18);
    CChart inNavamsa = birth;
    {
        const CScopedOption reference(g_nTransitRefVarga, kD9Column);
        ASSERT_TRUE(inNavamsa.ComputeAll(false).ok());
        inNavamsa.Murti();
    }
    CChart chart = birth;
    ASSERT_TRUE(chart.ComputeAll(false).ok());
    const CScopedOption reference(g_nTransitRefVarga, kD9Column);
    ASSERT_TRUE(chart.FindSignEntryTimes().ok());
    EXPECT_EQ(chart.Murti(), inNavamsa.Murti());
}

} // namespace
