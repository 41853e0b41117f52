#include "cli/eclipses_command.h"

#include <sstream>

#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "core/julian_day.h"
#include "core/rise_set.h"
#include "core/text_format.h"
#include "document/eclipse_search.h"
#include "document/tavro_doc.h"

namespace {

struct Eclipse {
    EclipseKind kind;
    EclipseFound found;
    bool seenHere;
};

// Every eclipse of a kind whose maximum lies from `fromJd` to `toJd`.
std::vector<EclipseFound> EclipsesOfKind(EclipseKind kind, double fromJd, double toJd, const CChartCore& place) {
    std::vector<EclipseFound> found;
    for (double jd = fromJd;;) {
        EclipseFound next = FindEclipse(kind, jd, place, false);
        if (!next.ok()) throw ComputeError(next.status.error);
        if (next.contacts[kContactMaximum] > toJd) return found;
        jd = next.contacts[kContactMaximum] + 1.0;
        found.push_back(next);
    }
}

// Whether the Moon stands above the place's horizon at `jdUt`: it sets before it rises again.
bool MoonUpAt(const CChartCore& place, double jdUt) {
    const HorizonEventResult set = NextHorizonEvent(place, jdUt, kMoon, HorizonEvent::kSet);
    const HorizonEventResult rise = NextHorizonEvent(place, jdUt, kMoon, HorizonEvent::kRise);
    if (!set.status.ok()) throw ComputeError(set.status.error);
    if (!rise.status.ok()) throw ComputeError(rise.status.error);
    return set.found && (!rise.found || set.jdUt < rise.jdUt);
}

// A lunar eclipse is seen from the place when the Moon is above its horizon at some moment of the
// eclipse, from the start of the penumbral phase to its end: up at the start, or rising before the end.
bool LunarSeenFrom(const CChartCore& place, const EclipseFound& eclipse) {
    const double start = eclipse.contacts[kLunarPenumbralStart], end = eclipse.contacts[kLunarPenumbralEnd];
    if (MoonUpAt(place, start)) return true;
    const HorizonEventResult rise = NextHorizonEvent(place, start, kMoon, HorizonEvent::kRise);
    return rise.found && rise.jdUt < end;
}

// The moment in the zone (hours, positive west) as "YYYY-MM-DD H:MM".
std::string LocalText(double jdUt, double zoneWest) {
    int year = 0, month = 0, day = 0;
    double hours = 0.0;
    CivilDateOf(jdUt - zoneWest / 24.0, year, month, day, hours, kGregorianCalendar);
    const int minutes = static_cast<int>(hours * 60.0);
    return FormatText("%04d-%02d-%02d %d:%02d", year, month, day, minutes / 60, minutes % 60);
}

} // namespace

Report EclipsesReport(const CTavroDoc& document, double toJd) {
    const CChart& place = document.m_natalChart;
    const double fromJd = place.GetJulianDay();
    std::vector<Eclipse> eclipses;
    for (const EclipseFound& lunar : EclipsesOfKind(EclipseKind::kLunar, fromJd, toJd, place))
        eclipses.push_back({EclipseKind::kLunar, lunar, LunarSeenFrom(place, lunar)});
    // A solar eclipse is seen here when the search from the place finds one at the same new moon.
    const std::vector<EclipseFound> local = EclipsesOfKind(EclipseKind::kSolarLocal, fromJd - 1.0, toJd + 1.0, place);
    for (const EclipseFound& solar : EclipsesOfKind(EclipseKind::kSolarGlobal, fromJd, toJd, place)) {
        const double maximum = solar.contacts[kContactMaximum];
        const bool seen = std::ranges::any_of(local, [&](const EclipseFound& here) {
            return std::abs(here.contacts[kContactMaximum] - maximum) < 0.5;
        });
        eclipses.push_back({EclipseKind::kSolarGlobal, solar, seen});
    }
    std::ranges::sort(eclipses, {}, [](const Eclipse& e) { return e.found.contacts[kContactMaximum]; });

    Report report;
    report.json = SchemaHead("kalomithra-eclipses");
    AddBirthSection(place, report);
    report.tables.clear(); // the place and zone go into the JSON
    ReportTable table;
    table.title = "Eclipses";
    table.columns = {"Maximum", "Eclipse", "Seen here"};
    Json list = Json::array();
    const double zone = place.m_dateTime.m_zone.m_dHours;
    for (const Eclipse& eclipse : eclipses) {
        const bool lunar = eclipse.kind == EclipseKind::kLunar;
        const std::string title = EclipseTitle(eclipse.kind, eclipse.found.type);
        const double maximum = eclipse.found.contacts[kContactMaximum];
        const char* seen = eclipse.seenHere ? "yes" : "no";
        table.rows.push_back({LocalText(maximum, zone), title, seen});
        std::vector<std::string> contacts;
        std::istringstream lines(EclipseContactText(eclipse.kind, eclipse.found, zone, false));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) contacts.push_back(line);
        list.push_back({{"kind", lunar ? "lunar" : "solar"},
                        {"title", title},
                        {"maximum_julian_day", maximum},
                        {"maximum", LocalText(maximum, zone)},
                        {"seen_here", eclipse.seenHere},
                        {"contacts", contacts}});
    }
    report.tables.push_back(std::move(table));
    report.json["eclipses"] = std::move(list);
    return report;
}
