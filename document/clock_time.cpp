/*
 * Reads the system clock and turns it into the default place's civil time. SetToUtcMoment first
 * fills the date and time of day in UT, with a zero zone, and then ChangeZone moves it to a zone.
 * That zone is the zone database's offset at that instant where the atlas knows the place;
 * otherwise the region's rules pick the summer or standard zone.
 */
#include "document/clock_time.h"

#include "core/calc_options.h"
#include "core/chart_core.h"
#include "core/civil_time.h"
#include "core/dst_rules.h"
#include "core/julian_day.h"
#include "core/place_zone.h"

namespace {

constexpr double kJulianDayUnixEpoch = 2440587.5; // 1970-01-01 0h UT
constexpr double kSecondsPerDay = 86400.0;

} // namespace

void SetToClockTime(CLocalDateTime& moment) {
    SetToUtcMoment(std::time(nullptr), moment);
}

void SetToUtcMoment(std::time_t utc, CLocalDateTime& moment) {
    std::tm fields{};
    gmtime_r(&utc, &fields);
    moment.m_nYear = fields.tm_year + 1900;
    moment.m_nMonth = fields.tm_mon + 1;
    moment.m_nDay = fields.tm_mday;
    moment.m_time.m_dHours = fields.tm_hour + fields.tm_min / 60.0 + fields.tm_sec / 3600.0;
    moment.m_time.SplitHours();
    moment.m_zone = CHmsTime();

    // The default place's civil time now from the zone database, where the atlas knows the place.
    const double longitudeEast = -g_defaultLongitude.m_dValue;
    if (const auto place = AtlasPlaceZone(g_strDefaultLocationCityName, g_nDefaultLocationCountryCode,
                                          longitudeEast, g_defaultLatitude.m_dValue)) {
        // Days since the epoch added to its Julian day: a utc of 43200 gives 2440588.0.
        const double jdUt = kJulianDayUnixEpoch + static_cast<double>(utc) / kSecondsPerDay;
        if (const auto offset = CivilOffsetAt(place->zone, place->longitudeEast, jdUt)) {
            // The database's offset counts east, while the moment's zones count west, so its sign
            // is flipped.
            moment.ChangeZone(-offset->zoneEast);
            return;
        }
    }
    // Else the region's rules read the moment at the default place.
    CChartCore probe;
    probe.m_dateTime = moment;
    probe.m_longitude = g_defaultLongitude;
    probe.m_latitude = g_defaultLatitude;
    const bool summer = GetDstCorrection(probe, g_nDefaultLocationCountryCode);
    moment.ChangeZone(summer ? g_dDefaultSummerTimeZone : g_dDefaultTimeZone);
}
