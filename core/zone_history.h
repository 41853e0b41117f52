#pragma once
// A zone's history of offsets from the system's zone database: the transitions its compiled file lists
// (tzdata lists them to 2037), continued after the last one by the rule the file ends with, as the C
// library and `zdump` continue them. Read through Abseil's time zone, which opens the one file asked
// for (the date library listed and examined the whole database to find it).
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <absl/time/time.h>

// One period of a zone's history: from `begin` (inclusive) to `end` (exclusive), universal time.
struct ZonePeriod {
    std::chrono::sys_seconds begin; // sys_seconds::min() for the first period of all
    std::chrono::sys_seconds end;   // sys_seconds::max() for the last
    std::chrono::seconds offset;    // east of Greenwich
    bool daylight = false;          // a daylight-saving (non-standard) time
    std::string abbrev;             // "IST", "LMT", or "+0530" where the database has no letters
};

class ZoneHistory {
public:
    // The history of the IANA zone `zone`; nothing when the database lacks it (or there is none).
    static std::shared_ptr<const ZoneHistory> Find(std::string_view zone);

    explicit ZoneHistory(absl::TimeZone zone);

    // The period of the zone's history that holds the universal moment `moment`.
    ZonePeriod PeriodAt(std::chrono::sys_seconds moment) const;
    // The periods before and after one, where the history has them.
    std::optional<ZonePeriod> Previous(const ZonePeriod& period) const;
    std::optional<ZonePeriod> Next(const ZonePeriod& period) const;

private:
    absl::TimeZone zone_;
};
