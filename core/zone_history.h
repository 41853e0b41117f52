#pragma once
// A zone's history of offsets from the system's zone database: the transitions its compiled file lists
// (tzdata lists them to 2037), continued after the last one by the rule the file ends with, as the C
// library and `zdump` continue them. Howard Hinnant's date library reads only the listed transitions,
// so on its own it keeps the last listed offset for ever (London's summers after 2037 in GMT).
#include <date/tz.h>

#include <memory>
#include <optional>
#include <string_view>

// The rule a compiled zone file ends with, a POSIX TZ string (RFC 8536, section 3.3).
class ZoneFooterRule;

class ZoneHistory {
public:
    // The history of the IANA zone `zone`; nothing when the database lacks it (or there is none).
    static std::shared_ptr<const ZoneHistory> Find(std::string_view zone);

    ZoneHistory(const date::time_zone& zone, std::shared_ptr<const ZoneFooterRule> footer);

    // The period of the zone's history that holds the universal moment `moment`.
    date::sys_info PeriodAt(date::sys_seconds moment) const;
    // The periods before and after one, where the history has them.
    std::optional<date::sys_info> Previous(const date::sys_info& period) const;
    std::optional<date::sys_info> Next(const date::sys_info& period) const;

private:
    const date::time_zone& zone_;
    std::shared_ptr<const ZoneFooterRule> footer_; // null where the file has no rule we can follow
    date::sys_seconds lastListed_;                 // the zone's last listed transition
};
