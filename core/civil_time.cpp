#include "core/civil_time.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/borrowed_mean_times.h"
#include "core/julian_day.h"
#include "core/zone_history.h"

namespace {

using Seconds = std::chrono::seconds;

constexpr double kJulianDayUnixEpoch = 2440587.5; // 1970-01-01 0h UT
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDegreesPerHour = 15.0; // the Earth turns 360 degrees in 24 hours

// The database marks the time before a zone's first standard time "LMT".
bool IsLocalMeanTime(const ZonePeriod& period) {
    return period.abbrev == kLocalMeanTime;
}

bool IsDaylight(const ZonePeriod& info) {
    return info.daylight;
}

// Whether a period is, for a place at `longitudeEast` (degrees, east positive), the place's own mean time:
// the time before the zone's first standard time, and the database's entries that are another city's
// clock which the place did not keep (core/borrowed_mean_times.h). A country's legal mean time (Paris's
// for France from 1891) stays as the database has it.
bool IsPlacesMeanTime(const ZonePeriod& info, double longitudeEast) {
    return IsLocalMeanTime(info) ||
           (!IsDaylight(info) && IsAnotherCitysClock(info.abbrev, info.offset, longitudeEast));
}

// One period of a zone's history with the offset the place keeps in it.
struct Period {
    ZonePeriod info;
    bool meanTime;           // the place's own mean time (IsPlacesMeanTime)
    double zoneEast;         // hours
    double standardZoneEast; // hours: of the standard time nearest to it, for a daylight-saving time
    long long OffsetSeconds() const { return std::llround(zoneEast * 3600.0); }
    long long Begin() const { return info.begin.time_since_epoch().count(); }
    long long End() const { return info.end.time_since_epoch().count(); }
    // Whether the local reading `local` (seconds since 1970-01-01 0h of the local clock) falls in it.
    bool Holds(long long local) const {
        const long long universal = local - OffsetSeconds();
        return Begin() <= universal && universal < End();
    }
};

double ZoneEastOf(const ZonePeriod& info, double longitudeEast) {
    return IsPlacesMeanTime(info, longitudeEast) ? longitudeEast / kDegreesPerHour
                                        : static_cast<double>(info.offset.count()) / 3600.0;
}

// Daylight-saving times follow one another for years at a time (Britain's war), but no zone has gone
// without a standard time for longer than this many changes of its clocks.
constexpr int kMostChangesToStandardTime = 32;
constexpr double kUsualDaylightSaving = 1.0; // hours ahead of standard time

// The standard time a daylight-saving period is reckoned from: the one before it, else the one after.
double StandardZoneEast(const ZoneHistory& zone, const ZonePeriod& daylight, double longitudeEast) {
    for (auto step : {&ZoneHistory::Previous, &ZoneHistory::Next}) {
        std::optional<ZonePeriod> info = daylight;
        for (int i = 0; i < kMostChangesToStandardTime && info && IsDaylight(*info); ++i)
            info = (zone.*step)(*info);
        if (info && !IsDaylight(*info)) return ZoneEastOf(*info, longitudeEast);
    }
    return ZoneEastOf(daylight, longitudeEast) - kUsualDaylightSaving;
}

Period PeriodOf(const ZoneHistory& zone, const ZonePeriod& info, double longitudeEast) {
    const double zoneEast = ZoneEastOf(info, longitudeEast);
    return {info, IsPlacesMeanTime(info, longitudeEast), zoneEast,
            IsDaylight(info) ? StandardZoneEast(zone, info, longitudeEast) : zoneEast};
}

// The Second World War, 1 September 1939 to 2 September 1945: the clocks put forward then were war times.
constexpr std::chrono::sys_days kWarBegins = std::chrono::year{1939} / 9 / 1;
constexpr std::chrono::sys_days kWarEnds = std::chrono::year{1945} / 9 / 2;

CivilOffset OffsetOf(const Period& period) {
    const bool daylight = IsDaylight(period.info);
    return {period.zoneEast, period.meanTime ? kLocalMeanTime : period.info.abbrev, daylight,
            period.standardZoneEast,
            daylight && period.info.begin >= kWarBegins && period.info.begin < kWarEnds};
}

// The widest offset from universal time in the zone database: Manila's mean time before 1845, -15:56.
constexpr long long kWidestOffsetSeconds = 16 * 3600;

// The periods a local reading may fall in: those that hold a universal moment within the widest
// offset of it, as the place's own mean time may reach past its reference city's. In the order of time.
std::vector<Period> PeriodsNear(const ZoneHistory& zone, long long local, double longitudeEast) {
    std::vector<Period> periods;
    std::optional<ZonePeriod> info = zone.PeriodAt(std::chrono::sys_seconds(Seconds(local - kWidestOffsetSeconds)));
    for (; info && info->begin <= std::chrono::sys_seconds(Seconds(local + kWidestOffsetSeconds)); info = zone.Next(*info))
        periods.push_back(PeriodOf(zone, *info, longitudeEast));
    return periods;
}

CivilTime Resolve(const std::vector<Period>& periods, long long local) {
    std::vector<const Period*> holding;
    for (const Period& p : periods)
        if (p.Holds(local)) holding.push_back(&p);
    if (holding.size() == 1) return {CivilTimeFound::kUnique, OffsetOf(*holding.front()), {}};
    if (holding.size() > 1)
        return {CivilTimeFound::kDoubled, OffsetOf(*holding.front()), OffsetOf(*holding.back())};
    // In no period: the reading lies in the gap the clocks jumped between two that meet.
    for (std::size_t i = 0; i + 1 < periods.size(); ++i) {
        const Period& before = periods[i];
        const Period& after = periods[i + 1];
        if (before.End() == after.Begin() && local - before.OffsetSeconds() >= before.End() &&
            local - after.OffsetSeconds() < after.Begin())
            return {CivilTimeFound::kSkipped, OffsetOf(before), OffsetOf(after)};
    }
    return {CivilTimeFound::kUnknownZone, {}, {}};
}

bool IsNumeric(std::string_view abbreviation) {
    return !abbreviation.empty() && std::none_of(abbreviation.begin(), abbreviation.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

CivilTime CivilTimeAt(std::string_view zone, double longitudeEast, const LocalClock& clock) {
    const std::shared_ptr<const ZoneHistory> found = ZoneHistory::Find(zone);
    if (!found) return {};
    const std::chrono::sys_days day = std::chrono::year{clock.year} / clock.month / clock.day;
    const long long local = static_cast<long long>(day.time_since_epoch().count()) * 86400 +
                            static_cast<long long>(std::floor(clock.seconds));
    return Resolve(PeriodsNear(*found, local, longitudeEast), local);
}

std::optional<CivilOffset> CivilOffsetAt(std::string_view zone, double longitudeEast, double jdUt) {
    const std::shared_ptr<const ZoneHistory> found = ZoneHistory::Find(zone);
    if (!found) return std::nullopt;
    const auto universal = static_cast<long long>(std::floor((jdUt - kJulianDayUnixEpoch) * kSecondsPerDay));
    return OffsetOf(PeriodOf(*found, found->PeriodAt(std::chrono::sys_seconds(Seconds(universal))), longitudeEast));
}

bool IsKnownZone(std::string_view zone) {
    return ZoneHistory::Find(zone) != nullptr;
}

LocalClock LocalClockOf(int year, int month, int day, double hours, int calendar) {
    LocalClock clock;
    double midnight = 0;
    CivilDateOf(JulianDay(year, month, day, 0.0, calendar), clock.year, clock.month, clock.day, midnight,
                kGregorianCalendar);
    clock.seconds = hours * 3600.0;
    return clock;
}

std::string LocalMeanTimeName(std::string_view place) {
    return place.empty() ? "local mean time" : "local mean time of " + std::string(place);
}

std::string CivilOffsetName(std::string_view zone, const CivilOffset& offset, std::string_view place) {
    if (offset.abbreviation == kLocalMeanTime) return LocalMeanTimeName(place);
    const std::string kind = !IsNumeric(offset.abbreviation) ? offset.abbreviation
                             : offset.warTime                  ? "war time"
                             : offset.daylight                 ? "daylight saving"
                                                               : "standard time";
    return std::string(zone) + ", " + kind;
}

std::string OffsetText(double zoneEast) {
    const long long seconds = std::llround(std::fabs(zoneEast) * 3600.0);
    char text[32];
    if (seconds % 60 == 0)
        std::snprintf(text, sizeof text, "%c%lld:%02lld", zoneEast < 0 ? '-' : '+', seconds / 3600,
                      seconds / 60 % 60);
    else
        std::snprintf(text, sizeof text, "%c%lld:%02lld:%02lld", zoneEast < 0 ? '-' : '+', seconds / 3600,
                      seconds / 60 % 60, seconds % 60);
    return text;
}

namespace {

// A whole text read as a finite number: digits with a decimal point or not, no sign.
std::optional<double> UnsignedNumber(std::string_view text) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Minutes or seconds of an offset: two digits at most, below 60, whole unless `fraction`.
std::optional<double> Sixtieths(std::string_view text, bool fraction) {
    const std::size_t digits = text.substr(0, text.find('.')).size();
    const auto value = UnsignedNumber(text);
    if (!value || digits > 2 || *value >= 60 || (!fraction && *value != std::floor(*value))) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ReadOffsetText(std::string_view text) {
    const bool west = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    std::vector<std::string_view> fields;
    for (std::size_t colon; (colon = text.find(':')) != std::string_view::npos; text.remove_prefix(colon + 1))
        fields.push_back(text.substr(0, colon));
    fields.push_back(text);
    if (fields.size() > 3) return std::nullopt;
    const auto hours = UnsignedNumber(fields[0]);
    if (!hours || (fields.size() > 1 && *hours != std::floor(*hours))) return std::nullopt;
    double value = *hours;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // Only the last field may have a fraction: "+5:30.5" is half a minute, "+5:30.5:10" nothing.
        const auto part = Sixtieths(fields[i], i + 1 == fields.size());
        if (!part) return std::nullopt;
        value += *part / (i == 1 ? 60.0 : 3600.0);
    }
    return west ? -value : value;
}
