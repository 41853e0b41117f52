/*
 * Builds the display text for a chart's almanac and time fields. Each function reads one field of
 * a CChart, or an index passed in, and looks up its name in the global name tables. It then
 * formats the result into a std::string through a shared snprintf helper. Tithi, nakshatra and
 * yoga lords come from the constant tables below and print as short planet names. Sun times follow
 * the AM/PM display option and show a date when they fall on another day.
 */
#include "display/chart_info_values.h"

#include <cstdio>

#include "chart/chart.h"
#include "core/body_names.h"
#include "core/calendar_names.h"
#include "core/chart_labels.h"
#include "core/printed_angle.h"
#include "settings/display_options.h"

namespace {

// Lords of the tithis (full moon Saturn, new moon Rahu), of the nakshatras and yogas by index mod 9.
constexpr int kTithiLords[30] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7,
                                 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 8};
// Nine lords repeat around the 27 nakshatras. NakshatraLord reaches them by index mod 9, so
// nakshatras 1, 10 and 19 all give kNakshatraLords[1], which is 6.
constexpr int kNakshatraLords[9] = {9, 6, 1, 2, 3, 8, 5, 7, 4};
constexpr int kYogaLords[9] = {7, 4, 9, 6, 1, 2, 3, 8, 5};
// Indexed by the lunar month's intercalary state mod 3. The modulo keeps any state within these
// three prefixes.
constexpr const char* kMonthKinds[3] = {"", "Nija ", "Adhika "};
// Index into CChart::m_frameDay that HoraLordText and KaalaLordText read the Mahakala lords from.
constexpr int kMahakalaFrame = 2; // the zone-time day frame gives the Mahakala lords

// Output longer than 255 characters is cut short by snprintf, which always ends the buffer with a
// terminator before it becomes a std::string.
std::string Format(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

const char* ShortName(int body) {
    return g_pszPlanetNamesAlt[body];
}

// The chart's own name table wins whenever it is set; otherwise the general planet names are used.
const char* ChartBodyName(int body) {
    return g_pszChartPlanetNames ? g_pszChartPlanetNames[body] : g_pszPlanetNames[body];
}

std::string TimeOfDay(const CHmsTime& time) {
    return g_bTimeDisplayWithAmPm ? time.FormatHmsAmPm() : time.FormatHms();
}

} // namespace

// Indexes all 30 entries directly with no modulo, so `tithi` must lie in 0-29.
int TithiLord(int tithi) {
    return kTithiLords[tithi];
}

int NakshatraLord(int nakshatra) {
    return kNakshatraLords[nakshatra % 9];
}

int YogaLord(int yoga) {
    return kYogaLords[yoga % 9];
}

// Takes a 1-based month: month 1 gives g_monthNames[0] and month 12 gives g_monthNames[11].
std::string MonthName(int month) {
    return g_monthNames[(month + 11) % 12];
}

std::string LunarMonthText(const CChart& chart) {
    const CLunarMonth& month = chart.LunarMonth();
    return std::string(kMonthKinds[month.m_nIntercalaryState % 3]) + g_lunarMonthNames[month.m_nLunarMonth];
}

std::string LunarYearMonthText(const CChart& chart) {
    return std::string(g_samvatsaraNames[chart.LunarMonth().m_nCycleYear]) + " - " + LunarMonthText(chart);
}

std::string TithiText(const CChart&, int tithi, bool deity) {
    std::string text = Format("%s (%s)", g_tithiNames[tithi], ShortName(TithiLord(tithi)));
    if (deity) text += Format(" [%s]", g_tithiDeityNames[tithi]);
    return text;
}

std::string WeekdayText(const CChart& chart) {
    const int weekday = chart.m_currentDay.m_nWeekday;
    // The lord's body index is the weekday index plus one.
    return Format("%s (%s)", g_weekdayNames[weekday], ShortName(weekday + 1));
}

std::string NakshatraText(const CChart& chart) {
    const int nakshatra = chart.m_panchanga.m_nMoonNakshatra;
    return Format("%s (%s)", g_nakshatraNames[nakshatra], ShortName(NakshatraLord(nakshatra)));
}

// `fractionLeft` is a fraction of 1: 0.1234 prints as "12.34% left".
std::string YogaText(const CChart&, int yoga, double fractionLeft) {
    return Format("%s (%s) (%.2f%% left)", g_yogaNames[yoga], ShortName(YogaLord(yoga)), 100 * fractionLeft);
}

std::string KaranaText(const CChart& chart) {
    const CPanchanga& p = chart.m_panchanga;
    return Format("%s (%s) (%.2f%% left)", g_karanaNames[p.m_nKarana], ShortName(chart.KaranaLord()),
                  100 * p.m_dKaranaFraction);
}

std::string HoraLordText(const CChart& chart, bool mahakala) {
    // With `mahakala` set, the hora lord and five-minute sign come from the zone-time day frame
    // instead of the current day.
    const CDayLords& day = mahakala ? chart.m_frameDay[kMahakalaFrame] : chart.m_currentDay;
    return Format("%s (5 min sign: %s)", ChartBodyName(day.m_nHoraLord),
                  g_pszSignNames[day.m_nFiveMinuteSign]);
}

std::string KaalaLordText(const CChart& chart) {
    return Format("%s (Mahakala: %s)", ChartBodyName(chart.m_currentDay.m_nKaalaLord),
                  ChartBodyName(chart.m_frameDay[kMahakalaFrame].m_nKaalaLord));
}

std::string ChoghadiyaText(const CChart& chart) {
    return Format("%s (Choghadiya)", g_choghadiyaNames[chart.m_nPartPlanet]);
}

std::string SunTimeText(const CChart& chart, bool sunset) {
    constexpr int kSunrise = 0;
    constexpr int kSunset = 2;
    const CDayFrameTimes& frame = chart.m_sunriseFrame;
    // Where the Sun stays down or up, say so and which moment of local mean time the day is counted from.
    if (!sunset && frame.m_bStandInStart) return "Sun does not rise (day from 6:00 LMT)";
    if (sunset && frame.m_bStandInNightStart) return "Sun does not set (night from 18:00 LMT)";
    // Dated where it falls on another day than the one the chart's date shows (both to the second).
    const CLocalDateTime moment =
        chart.m_sunSnapshot[sunset ? kSunset : kSunrise].m_dateTime.RoundedToSecond();
    std::string time = TimeOfDay(moment.m_time);
    // Only the day of the month is compared. When it differs, the time gets the month name and day
    // in parentheses, for example "(May 5)".
    if (moment.m_nDay != chart.m_dateTime.RoundedToSecond().m_nDay)
        time = Format("%s (%s %d)", time.c_str(), MonthName(moment.m_nMonth).c_str(), moment.m_nDay);
    // This note is added after the time and any date.
    if (sunset && frame.m_bStandInNextStart) time += " (next day from 6:00 LMT)";
    return time;
}

std::string JanmaGhatisText(const CChart& chart) {
    // Ghatis counted from the start of the sunrise frame, to four decimals.
    return Format("%.4f", chart.m_sunriseFrame.m_dGhatisSinceStart);
}

std::string AyanamsaText(const CChart& chart) {
    const CDmsAngle& a = chart.m_ayanamsa;
    // Degrees, minutes and seconds are joined into decimal degrees so the angle can be split again
    // at hundredths of a second. When it splits back to 24, 7 and 3.5, it prints "24-07-03.50".
    const PrintedDms v =
        SplitPrintedAngle(a.m_nDegrees + a.m_nMinutes / 60.0 + a.m_dSeconds / 3600.0, DmsField::kHundredths);
    return Format("%d-%02d-%05.2f", v.degrees, v.minutes, v.seconds);
}

std::string SiderealTimeText(const CChart& chart) {
    return chart.m_siderealTime.FormatHms();
}

// Two leading spaces let it follow another value directly: 0.25 gives "  (25.00% left)".
std::string PercentLeftText(double fractionLeft) {
    return Format("  (%.2f%% left)", 100 * fractionLeft);
}
