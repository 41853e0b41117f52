#include "core/zone_history.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

using std::chrono::sys_seconds;
using Seconds = std::chrono::seconds;

// An IANA zone name: "Asia/Kolkata", "America/Argentina/Buenos_Aires", "Etc/GMT+5". Abseil would also
// open an absolute path, a name leading out of the database with "..", the system's own "localtime"
// and fixed offsets of its own ("Fixed/UTC+05:30:00"): none of them is a zone of the database.
bool IsZoneName(std::string_view zone) {
    // The database's longest name has 32 letters ("America/Argentina/ComodRivadavia").
    constexpr std::size_t kLongestName = 64;
    if (zone.empty() || zone.size() > kLongestName || zone.front() == '/' || zone.back() == '/' || zone == "localtime" ||
        zone.substr(0, 6) == "Fixed/")
        return false;
    if (!std::all_of(zone.begin(), zone.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                   c == '_' || c == '-' || c == '+' || c == '.';
        }))
        return false;
    for (std::size_t start = 0; start <= zone.size();) {
        const std::size_t end = std::min(zone.find('/', start), zone.size());
        const std::string_view part = zone.substr(start, end - start);
        if (part.empty() || part.front() == '.') return false; // "..", ".", hidden files
        start = end + 1;
    }
    return true;
}

// Whether the zone database holds a file of that name, where Abseil reads it: Abseil keeps every name it
// is asked to load, found or not, for the life of the process.
bool HasZoneFile(std::string_view zone) {
    const char* folder = std::getenv("TZDIR");
    std::error_code error;
    return std::filesystem::is_regular_file(
        std::filesystem::path(folder && *folder ? folder : "/usr/share/zoneinfo") / zone, error);
}

sys_seconds SecondsOf(absl::Time moment) {
    if (moment == absl::InfinitePast()) return sys_seconds::min();
    if (moment == absl::InfiniteFuture()) return sys_seconds::max();
    return sys_seconds(Seconds(absl::ToUnixSeconds(moment)));
}

absl::Time TimeOf(sys_seconds moment) {
    if (moment == sys_seconds::min()) return absl::InfinitePast();
    if (moment == sys_seconds::max()) return absl::InfiniteFuture();
    return absl::FromUnixSeconds(moment.time_since_epoch().count());
}

} // namespace

ZoneHistory::ZoneHistory(absl::TimeZone zone) : zone_(zone) {}

std::shared_ptr<const ZoneHistory> ZoneHistory::Find(std::string_view zone) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const ZoneHistory>, std::less<>> found;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto known = found.find(zone); known != found.end()) return known->second;
    absl::TimeZone loaded;
    if (!IsZoneName(zone) || !HasZoneFile(zone) || !absl::LoadTimeZone(std::string(zone), &loaded)) return nullptr;
    // Only the zones found are kept: the names asked for are the users', the zones the database's.
    return found.emplace(std::string(zone), std::make_shared<const ZoneHistory>(loaded)).first->second;
}

ZonePeriod ZoneHistory::PeriodAt(sys_seconds moment) const {
    const absl::Time at = TimeOf(moment);
    const absl::TimeZone::CivilInfo civil = zone_.At(at);
    ZonePeriod period{sys_seconds::min(), sys_seconds::max(), Seconds(civil.offset), civil.is_dst, civil.zone_abbr};
    absl::TimeZone::CivilTransition change;
    // The transition at `moment` itself begins the period that holds it.
    if (zone_.PrevTransition(at + absl::Seconds(1), &change)) period.begin = SecondsOf(zone_.At(change.to).trans);
    if (zone_.NextTransition(at, &change)) period.end = SecondsOf(zone_.At(change.to).trans);
    return period;
}

std::optional<ZonePeriod> ZoneHistory::Previous(const ZonePeriod& period) const {
    if (period.begin == sys_seconds::min()) return std::nullopt;
    return PeriodAt(period.begin - Seconds(1));
}

std::optional<ZonePeriod> ZoneHistory::Next(const ZonePeriod& period) const {
    if (period.end == sys_seconds::max()) return std::nullopt;
    return PeriodAt(period.end);
}
