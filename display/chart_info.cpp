/*
 * Formats a chart's birth data, namely its date, time, zone, coordinates and city, as value
 * strings, and draws the short block of labels and values from them. Degree and zone fields are
 * summed into one decimal before SplitPrintedAngle splits them again, so rounding applies to the
 * whole value rather than to the seconds field alone. Date and time both come from the moment
 * rounded to the second, so the two always agree. The same format functions feed the full, printed
 * and clipboard forms; DrawChartInfoShort only places them one line step apart.
 */
#include "display/chart_info.h"

#include <cmath>
#include <cstdio>

#include "chart/chart.h"
#include "core/civil_time.h"
#include "core/place_zone.h"
#include "core/printed_angle.h"
#include "display/chart_colors.h"
#include "display/chart_info_values.h"
#include "display/drawing_factors.h"
#include "display/pane_settings.h"
#include "display/styled_text.h"
#include "shell/display_fonts.h"

namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
// The city text that counts as no place given; compared exactly, so any other spelling still
// prints.
constexpr const char* kUnknownCity = "Unknown";
constexpr int kLineStep = 20; // pixels between lines at zoom 1 (and always while printing)

// The magnitude of split degrees (or hours), minutes and seconds, rounded as a whole to the second.
PrintedDms ToWholeSeconds(int whole, int minutes, double seconds) {
    // Sums the fields into one decimal, e.g. 12, 30 and 36.0 give 12.51, and splits it back with
    // seconds as the finest field.
    return SplitPrintedAngle(whole + minutes / 60.0 + seconds / 3600.0, DmsField::kSeconds);
}

std::string Coordinate(const CDmsAngle& angle, char positive, char negative) {
    // The letter chosen by m_bPositive stands in for a sign; the degree field prints as the split
    // gives it.
    const PrintedDms v = ToWholeSeconds(angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds);
    char text[64];
    // Seconds are cast to int after the split has rounded them; minutes and seconds are
    // zero-padded to two digits.
    std::snprintf(text, sizeof text, "%d %c %02d' %02d\"", v.degrees, angle.m_bPositive ? positive : negative,
                  v.minutes, static_cast<int>(v.seconds));
    return text;
}

} // namespace

std::string FormatMonthDate(const CLocalDateTime& moment) {
    char text[64];
    // The moment's fields are used as they stand, without rounding; FormatInfoDate rounds before
    // calling.
    std::snprintf(text, sizeof text, "%s %d, %d", MonthName(moment.m_nMonth).c_str(), moment.m_nDay,
                  moment.m_nYear);
    return text;
}

std::string FormatInfoDate(const CChart& chart) {
    // Rounding before taking the date makes a time that rounds up past midnight show the next day.
    return FormatMonthDate(chart.m_dateTime.RoundedToSecond());
}

std::string FormatInfoTime(const CChart& chart) {
    // The same rounding as the date, so a time of 23:59:59.6 reads 0:00:00 beside the next day's
    // date.
    const CHmsTime time = chart.m_dateTime.RoundedToSecond().m_time;
    return g_bTimeDisplayWithAmPm ? time.FormatHmsAmPm() : time.FormatHms();
}

std::string FormatInfoZone(const CChart& chart) {
    // A zone that is the place's civil time, or its own mean time, is named after its offset.
    if (const std::string name = ChartZoneName(chart, FollowedChartZone(chart)); !name.empty())
        return OffsetText(-chart.m_dateTime.m_zone.m_dHours) + " " + name;
    // No zone name: the raw offset is printed, and m_bPositive set reads as west of GMT.
    const CHmsTime& zone = chart.m_dateTime.m_zone;
    const PrintedDms v = ToWholeSeconds(zone.m_nHours, zone.m_nMinutes, zone.m_dSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%d:%02d:%02d (%s)", v.degrees, v.minutes, static_cast<int>(v.seconds),
                  zone.m_bPositive ? "West of GMT" : "East of GMT");
    return text;
}

std::string FormatInfoCoordinates(const CChart& chart) {
    // Longitude first with positive as W, then latitude with positive as N.
    return Coordinate(chart.m_longitude, 'W', 'E') + ", " + Coordinate(chart.m_latitude, 'N', 'S');
}

std::string FormatInfoCity(const CChart& chart) {
    // A chart never given a place name has no city line, as one named "Unknown".
    if (chart.m_strCity == kUnknownCity || chart.m_strCity.empty()) return "";
    return chart.m_strCity + ", " + chart.m_strState;
}

void DrawChartInfoShort(DrawSurface& surface, const CChart& chart, const Rect& rect, int valueOffset) {
    // Printing keeps the unzoomed step, so printed lines are not spaced by the screen's zoom.
    const int step = g_bPrinting ? kLineStep : static_cast<int>(ZoomFactor() * kLineStep);
    TextStyle style;
    style.format = kTextNoClip;
    style.font = g_displayFonts[3];
    const auto line = [&](int row, int offset, const std::string& text, ChartColor color) {
        // Each call re-aims the one style at its row; the box runs to rect's right and bottom,
        // with kTextNoClip set.
        style.SetBox(Rect{rect.left + offset, rect.top + row * step, rect.right, rect.bottom});
        style.color = ColorOf(color);
        DrawStyledText(surface, text, style);
    };
    const char* labels[] = {"Date:", "Time:", "Time Zone:", "Place:"};
    // Four labels only: the city line below sits under Place: without a label of its own.
    for (int row = 0; row < 4; ++row) line(row, 0, labels[row], kColorCoreViewItemDescription);
    line(0, valueOffset, FormatInfoDate(chart), kColorCoreViewItemValue);
    line(1, valueOffset, FormatInfoTime(chart), kColorCoreViewItemValue);
    line(2, valueOffset, FormatInfoZone(chart), kColorCoreViewItemValue);
    line(3, valueOffset, FormatInfoCoordinates(chart), kColorCoreViewItemValue);
    const std::string city = FormatInfoCity(chart);
    // The city takes row 4, in the value column, only when FormatInfoCity gives text.
    if (!city.empty()) line(4, valueOffset, city, kColorCoreViewItemValue);
}
