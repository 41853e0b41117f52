// The Tajaka mode: the span of the selection, its return moments, the Muntha and the chart.
#include "document/mode_tajaka.h"

#include "chart/chart.h"
#include "core/angle_math.h"
#include "core/calc_options.h"
#include "core/planet_tables.h"
#include "core/return_charts.h"
#include "core/varga_columns.h"
#include "document/document_options.h"
#include "document/document_state.h"
#include "document/mode_chart.h"
#include "document/tavro_doc.h"

// Turns the Tajaka selection held in the g_nTajaka globals into a span of years from birth, finds
// the returns that open and close it, and casts the chart with the Muntha as extra point 0.
// SelectedTajakaSpan descends the levels while each selected part is nonzero. FindTajakaReturn
// casts annual charts at the span's start and end with the year kind chosen by the tropical and
// true options. CastTajakaChart can move both moments to their day's sunrise and passes the span's
// length as the compression period. TajakaMuntha derives the Muntha longitude and its sign in each
// varga column from the same span.
int g_nTajakaYear = 0;
int g_nTajakaMonth = 0;
int g_nTajaka2DayPart = 0;
int g_nTajaka5HourPart = 0;
int g_nTajaka25MinPart = 0;
int g_nTajaka2MinPart = 0;
// Chooses the sunrise titles in SelectedTajakaSpan and the sunrise cast in CalculateTajaka.
bool g_bTajakaAtSunrise = false;

namespace {

// Each level is a twelfth of the one above: a month, 2.5 days, 5 hours, 25 minutes, 2 minutes.
constexpr std::array<double, kTajakaLevelCount> kLevelYears = {1.0 / 12, 1.0 / 144, 1.0 / 1728, 1.0 / 20736,
                                                               1.0 / 248832};
constexpr std::array<const char*, kTajakaLevelCount + 1> kTitles = {
    "Tajaka annual", "Tajaka monthly", "Tajaka 2.5-day", "Tajaka 5-hr", "Tajaka 25-min", "Tajaka 2-min"};
constexpr std::array<const char*, kTajakaLevelCount + 1> kSunriseTitles = {
    "Taj ann sunrise", "Taj mon sunrise",   "Taj 2.5d sunrise",
    "Taj 5hr sunrise", "Taj 25min sunrise", "Taj 2min sunrise"};

// Keeps the remainder in 0 to 11 for negative n as well: -1 gives 11.
int Mod12(int n) {
    return ((n % 12) + 12) % 12;
}

} // namespace

// A zero part ends the descent, so the parts below it are ignored; with month 0 the span is the
// whole year and the title is the annual one. The month counts from the birth month, the lower
// parts from 1. Example: year = birth year + 30, birth month 5, month 3: count −2, start 30 − 2/12
// = 29.833, end 29.917, yearIndex 29, counts[0] 10, title "Tajaka monthly".
TajakaSpan SelectedTajakaSpan(int birthYear, int birthMonth) {
    TajakaSpan span;
    span.yearIndex = g_nTajakaYear - birthYear;
    span.startYears = span.yearIndex;
    span.endYears = span.startYears + 1.0;
    const std::array<int, kTajakaLevelCount> parts = {g_nTajakaMonth, g_nTajaka2DayPart, g_nTajaka5HourPart,
                                                      g_nTajaka25MinPart, g_nTajaka2MinPart};
    for (int level = 0; level < kTajakaLevelCount && parts[level] != 0; ++level) {
        int count = level == 0 ? parts[0] - birthMonth : parts[level] - 1;
        span.startYears += count * kLevelYears[level];
        span.endYears = span.startYears + kLevelYears[level];
        // A month before the birth month belongs to the Tajaka year before.
        if (count < 0) {
            --span.yearIndex;
            count += 12;
        }
        span.counts[level] = count;
        span.levels = level + 1;
    }
    span.title = (g_bTajakaAtSunrise ? kSunriseTitles : kTitles)[span.levels];
    return span;
}

// Two switches give four year kinds: tropical or sidereal, each with a true solar or a mean year.
int TajakaYearKind() {
    if (g_bTropicalTajaka) return g_bTrueTajaka ? kYearTrueTropicalSolar : kYearMeanTropical;
    return g_bTrueTajaka ? kYearTrueSiderealSolar : kYearMeanSidereal;
}

// Preference 0 moves the reference's natal longitude 30 degrees per year of startYears and puts
// that one sign in every column. Preference 1 moves it 30 degrees per step and adds the steps to
// the natal sign in each column. Any other value counts by sign lords, and the longitude keeps the
// reference's natal degrees moved by the column-0 sign difference. Example: natal 45 degrees (sign
// 1) reaching sign 4 gives 3 × 30 + 45 = 135.
Muntha TajakaMuntha(const CChart& natal, const TajakaSpan& span) {
    const int reference = g_nMunthaReference;
    const double natalLongitude = natal.m_bodies[reference].m_dLongitude;
    const auto natalSign = [&](int body, int column) { return natal.m_vargaSign.Sign(body, column); };
    int steps = span.yearIndex; // N: the year and the counts of the levels below it
    for (int level = 0; level < span.levels; ++level) steps += span.counts[level];

    Muntha muntha;
    switch (g_nMunthaPreference) {
    case 0: {
        const double longitude = span.startYears * 30.0 + natalLongitude;
        muntha.longitude = longitude;
        muntha.signs.fill(static_cast<int>(Reduce360(longitude) / 30.0));
        break;
    }
    case 1:
        muntha.longitude = steps * 30.0 + natalLongitude;
        for (int column = 0; column < kVargaColumnCount; ++column) {
            muntha.signs[column] = Mod12(natalSign(reference, column) + steps);
        }
        break;
    default:
        // Each level counts on from the natal place of the lord of the sign the level above reached.
        for (int column = 0; column < kVargaColumnCount; ++column) {
            int sign = Mod12(natalSign(reference, column) + span.yearIndex);
            for (int level = 0; level < span.levels; ++level) {
                sign = Mod12(natalSign(kPlainSignLords[sign], column) + span.counts[level]);
            }
            muntha.signs[column] = sign;
        }
        muntha.longitude = (muntha.signs[0] - natalSign(reference, 0)) * 30.0 + natalLongitude;
        break;
    }
    muntha.longitude = Reduce360(muntha.longitude);
    return muntha;
}

namespace {

// The sunrise of the moment's day (its place and zone), with its bodies 0-12.
CalcStatus MoveToSunrise(CChartCore& moment) {
    // `moment` is overwritten only by the last step, so a failure in either earlier step leaves it
    // as it was.
    CChart day;
    if (CalcStatus status = day.CopyDataAndCalc(moment); !status.ok()) return status;
    if (CalcStatus status = day.ComputeSunriseSunset(); !status.ok()) return status;
    return day.m_sunSnapshot[0].CalcInto(moment);
}

} // namespace

// Stores the year index on the document, then casts the start return. The end return is cast only
// when the start was found, and the result returned is that of the last search made.
SearchResult CTavroDoc::FindTajakaReturn(CChartCore& start, CChartCore& end) {
    const TajakaSpan span =
        SelectedTajakaSpan(m_natalChart.m_dateTime.m_nYear, m_natalChart.m_dateTime.m_nMonth);
    m_nTajakaYearIndex = span.yearIndex;
    const int kind = TajakaYearKind();
    const SearchResult found = m_natalChart.CastAnnualChart(span.startYears, start, kind);
    if (!found.found()) return found;
    return m_natalChart.CastAnnualChart(span.endYears, end, kind);
}

CalcStatus CTavroDoc::CalculateTajaka() {
    return g_bTajakaAtSunrise ? CalcTajakaAtSunrise() : CalcTajakaChart();
}

CalcStatus CTavroDoc::CalcTajakaChart() {
    return CastTajakaChart(false);
}

CalcStatus CTavroDoc::CalcTajakaAtSunrise() {
    return CastTajakaChart(true);
}

// The span is computed again after the search, for its title and the Muntha. The period is
// measured after any move to sunrise, so a sunrise chart runs from sunrise to sunrise. The Muntha
// and its varga signs are set after PrepareModeChart, which clears extra point 0's name, and
// before FinishModeChart calculates.
CalcStatus CTavroDoc::CastTajakaChart(bool atSunrise) {
    CChartCore start;
    CChartCore end;
    const SearchResult found = FindTajakaReturn(start, end);
    if (!found.found()) return SearchFailure(found, "No Tajaka return was found for the chosen year.");
    if (atSunrise) {
        if (CalcStatus status = MoveToSunrise(start); !status.ok()) return status;
        if (CalcStatus status = MoveToSunrise(end); !status.ok()) return status;
    }
    const TajakaSpan span =
        SelectedTajakaSpan(m_natalChart.m_dateTime.m_nYear, m_natalChart.m_dateTime.m_nMonth);
    if (CalcStatus status =
            PrepareModeChart(start, span.title, kModeTajaka, end.GetJulianDay() - start.GetJulianDay());
        !status.ok())
        return status;
    const Muntha muntha = TajakaMuntha(m_natalChart, span);
    WorkChart().m_extraName[0] = "Muntha";
    WorkChart().m_extraShortName[0] = "Mun";
    WorkChart().m_extraPoint[0].m_dLongitude = muntha.longitude;
    WorkChart().m_extraPoint[0].SplitLongitude();
    for (int column = 0; column < kVargaColumnCount; ++column) {
        WorkChart().m_extraVargaSign[0][column] = static_cast<std::uint8_t>(muntha.signs[column]);
    }
    return FinishModeChart();
}
