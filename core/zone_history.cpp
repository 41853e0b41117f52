#include "core/zone_history.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

// Debian's ptz.h (date 3.0.1) names hh_mm_ss unqualified beside `using namespace std::chrono`, which
// C++20's own hh_mm_ss makes ambiguous; a name of its own namespace is found first.
namespace Posix {
using date::hh_mm_ss;
}
#include <date/ptz.h>

class ZoneFooterRule : public Posix::time_zone {
public:
    using Posix::time_zone::time_zone;
};

namespace {

using Seconds = std::chrono::seconds;

// Where Debian's tzdata keeps the compiled zones, and where the date library reads them from.
constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";

// The rule after the last transition: the line between the last two line ends of a compiled zone file
// of version 2 or later (RFC 8536, section 3.3). Nothing for a file of version 1, a rule without changes
// of the clocks (the last listed offset then holds for ever, as the library has it), or one the date
// library cannot follow (tzdata's three zones of Greenland, whose clocks change at -1:00, an extension
// of POSIX).
std::shared_ptr<const ZoneFooterRule> FooterRuleOf(const std::string& zoneName) {
    std::ifstream file(kZoneFolder + zoneName, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    constexpr std::size_t kVersionByte = 4; // after the magic "TZif"
    if (bytes.size() < 8 || bytes.compare(0, kVersionByte, "TZif") != 0 || bytes[kVersionByte] < '2' ||
        bytes.back() != '\n')
        return nullptr;
    const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string::npos) return nullptr;
    const std::string rule = bytes.substr(start + 1, bytes.size() - start - 2);
    if (rule.find(',') == std::string::npos) return nullptr; // no dates of change
    try {
        return std::make_shared<const ZoneFooterRule>(rule);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

ZoneHistory::ZoneHistory(const date::time_zone& zone, std::shared_ptr<const ZoneFooterRule> footer)
    : zone_(zone), footer_(std::move(footer)) {
    // The library's last period runs to the end of its time; its beginning is the last listed change.
    date::sys_info period = zone_.get_info(date::sys_seconds(Seconds(0)));
    while (period.end < date::sys_seconds::max() && zone_.get_info(period.end).begin > period.begin)
        period = zone_.get_info(period.end);
    lastListed_ = period.begin;
}

std::shared_ptr<const ZoneHistory> ZoneHistory::Find(std::string_view zone) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const ZoneHistory>, std::less<>> found;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto known = found.find(zone); known != found.end()) return known->second;
    std::shared_ptr<const ZoneHistory> history;
    try {
        const date::time_zone* located = date::locate_zone(zone);
        history = std::make_shared<const ZoneHistory>(*located, FooterRuleOf(std::string(zone)));
    } catch (const std::exception&) {
        // An unknown name, or no readable zone database at all.
    }
    found.emplace(std::string(zone), history);
    return history;
}

date::sys_info ZoneHistory::PeriodAt(date::sys_seconds moment) const {
    if (!footer_ || moment < lastListed_) return zone_.get_info(moment);
    date::sys_info period = footer_->get_info(moment);
    period.begin = std::max(period.begin, lastListed_);
    return period;
}

std::optional<date::sys_info> ZoneHistory::Previous(const date::sys_info& period) const {
    if (period.begin <= date::sys_seconds::min() + Seconds(1)) return std::nullopt;
    date::sys_info previous = PeriodAt(period.begin - Seconds(1));
    if (previous.begin >= period.begin) return std::nullopt; // the first period of all
    return previous;
}

std::optional<date::sys_info> ZoneHistory::Next(const date::sys_info& period) const {
    if (period.end >= date::sys_seconds::max()) return std::nullopt;
    date::sys_info next = PeriodAt(period.end);
    if (next.begin <= period.begin) return std::nullopt;
    return next;
}
