/*
 * Steps a local date and time one unit forward or back. Seconds through days are added as
 * fractions of a day by a chart core's day shift. Months and years change the calendar fields
 * directly, and the day is pulled back to the new month's last day when needed.
 */
#include "shell/time_steps.h"

#include <algorithm>

#include "core/chart_core.h"
#include "core/gregorian_calendar.h"

namespace {

// The clock steps in days, by unit 0-4.
constexpr double kStepDays[] = {1.0 / 86400.0, 1.0 / 5760.0, 1.0 / 1440.0, 1.0 / 24.0, 1.0};

} // namespace

void ShiftLocalDateTimeByDays(CLocalDateTime& moment, double days) {
    // A CChartCore is used only for its day arithmetic: the moment is copied in, shifted, and
    // copied back.
    CChartCore probe;
    probe.m_dateTime = moment;
    probe.ShiftByDays(days);
    moment = probe.m_dateTime;
}

void ShiftLocalDateTimeByMonths(CLocalDateTime& moment, int months) {
    const int monthIndex = moment.m_nYear * 12 + (moment.m_nMonth - 1) + months;
    // Floor division, so that months before year 0 carry the right way.
    const int year = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    moment.m_nYear = year;
    moment.m_nMonth = monthIndex - year * 12 + 1;
    // January 31 plus one month becomes the last day of February.
    moment.m_nDay = std::min(moment.m_nDay, DaysInMonth(moment.m_nMonth, moment.m_nYear));
}

void StepLocalDateTime(CLocalDateTime& moment, int unit, bool forward) {
    const int sign = forward ? 1 : -1;
    if (unit >= kStepSecond && unit <= kStepDay) {
        ShiftLocalDateTimeByDays(moment, sign * kStepDays[unit]);
    } else if (unit == kStepMonth) {
        ShiftLocalDateTimeByMonths(moment, sign);
    } else if (unit == kStepYear) {
        moment.m_nYear += sign;
        // February 29 stepped by one year lands on February 28.
        moment.m_nDay = std::min(moment.m_nDay, DaysInMonth(moment.m_nMonth, moment.m_nYear));
    }
}
