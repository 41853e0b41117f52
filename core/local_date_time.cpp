// The members of CLocalDateTime that move its date, through the Julian days of the process-wide calendar
// (julian_day.h): above the values, which include neither the options nor the Julian days.
#include "core/angle_time.h"

#include "core/julian_day.h"
#include "core/printed_angle.h"

namespace {

// The moment with its time of day rounded as a whole to `field`; a time that reaches midnight moves the
// date on (by the process-wide calendar, as every date of the program).
CLocalDateTime RoundedMoment(const CLocalDateTime& moment, DmsField field, FieldRounding rounding) {
    const CHmsTime& time = moment.m_time;
    const PrintedDms rounded =
        SplitPrintedFields(time.m_nHours, time.m_nMinutes, time.m_dSeconds, field, rounding);
    CLocalDateTime shown = moment;
    if (const int days = rounded.degrees / 24; days > 0) {
        double hours = 0.0;
        CivilDateOf(JulianDay(moment.m_nYear, moment.m_nMonth, moment.m_nDay, 12.0) + days, shown.m_nYear,
                    shown.m_nMonth, shown.m_nDay, hours);
    }
    shown.m_time.m_nHours = rounded.degrees % 24;
    shown.m_time.m_nMinutes = rounded.minutes;
    shown.m_time.m_dSeconds = rounded.seconds;
    shown.m_time.JoinHours();
    return shown;
}

} // namespace

CLocalDateTime CLocalDateTime::RoundedToMinute(int roundingMode) const {
    return RoundedMoment(*this, DmsField::kMinutes, MinuteRounding(roundingMode));
}

CLocalDateTime CLocalDateTime::RoundedToSecond() const {
    return RoundedMoment(*this, DmsField::kSeconds, FieldRounding::kNearest);
}

std::string CLocalDateTime::FormatTime(int roundingMode, int dayNumber) const {
    const CLocalDateTime shown = RoundedToMinute(roundingMode);
    std::string text = shown.m_time.FormatHmMode(roundingMode);
    if (dayNumber != shown.m_nDay) text += "*";
    return text;
}

void CLocalDateTime::ChangeZone(double newZone) {
    // The new local time may leave [0, 24): the Julian day carries the date across.
    const double localHours = m_time.m_dHours + m_zone.m_dHours - newZone;
    m_zone.m_dHours = newZone;
    m_zone.SplitHours();
    CivilDateOf(JulianDay(m_nYear, m_nMonth, m_nDay, localHours), m_nYear, m_nMonth, m_nDay, m_time.m_dHours);
    m_time.SplitHours();
}
