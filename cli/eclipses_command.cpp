#include "cli/eclipses_command.h"

#include <algorithm>
#include <cmath>

#include "cli/chart_sections.h"
#include "cli/chart_zone.h"
#include "cli/cli_errors.h"
#include "core/rise_set.h"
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

// The eclipse's name whole, by its kind and type bits.
std::string EclipseName(EclipseKind kind, int type) {
    const char* body = kind == EclipseKind::kLunar ? "lunar" : "solar";
    const char* how = (type & kEclipseTotal)           ? "Total"
                      : (type & kEclipseAnnularTotal)  ? "Hybrid (annular-total)"
                      : (type & kEclipseAnnular)       ? "Annular"
                      : (type & kEclipsePartial)       ? "Partial"
                      : (type & kEclipsePenumbral)     ? "Penumbral"
                                                       : "Unclassified";
    return std::string(how) + " " + body + " eclipse";
}

// The type alone, for scripts: "total", "annular" ...
std::string EclipseType(int type) {
    if (type & kEclipseTotal) return "total";
    if (type & kEclipseAnnularTotal) return "hybrid";
    if (type & kEclipseAnnular) return "annular";
    if (type & kEclipsePartial) return "partial";
    if (type & kEclipsePenumbral) return "penumbral";
    return "unclassified";
}

// A moment as the table writes it: "2026-03-03 18:33:41".
std::string MomentText(const Json& moment) {
    return moment.at("date").get<std::string>() + " " + moment.at("time").get<std::string>();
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
    report.json["start"] = report.json["birth"];
    report.json.erase("birth");
    report.tables.clear(); // the place and zone go into the JSON
    ReportTable table;
    table.title = "Eclipses";
    table.columns = {"Maximum", "Eclipse", "Seen here"};
    table.jsonRows = "/eclipses";
    Json list = Json::array();
    // Each eclipse is told in the civil time of its own date where the zone is the place's.
    const auto civil = ChartCivilZoneOf(place);
    for (const Eclipse& eclipse : eclipses) {
        const std::string name = EclipseName(eclipse.kind, eclipse.found.type);
        const double maximumJd = eclipse.found.contacts[kContactMaximum];
        const double zoneEast = -EventZoneWest(place, civil, maximumJd);
        const Json maximum = Moment(maximumJd, zoneEast);
        table.rows.push_back({MomentText(maximum), name, eclipse.seenHere ? "yes" : "no"});
        Json contacts = Json::array();
        for (const auto& [index, label] : EclipseContacts(eclipse.kind)) {
            if (!HasEclipseContact(eclipse.found, index)) continue;
            std::string contact = label;
            contact.erase(contact.find_last_not_of(": ") + 1);
            contacts.push_back(JsonObject({{"contact", contact},
                                           {"moment", Moment(eclipse.found.contacts[static_cast<std::size_t>(index)], zoneEast)}}));
        }
        list.push_back(JsonObject({{"kind", eclipse.kind == EclipseKind::kLunar ? "lunar" : "solar"},
                                   {"type", EclipseType(eclipse.found.type)},
                                   {"name", name},
                                   {"maximum", maximum},
                                   {"seen_here", eclipse.seenHere},
                                   {"contacts", std::move(contacts)}}));
    }
    report.tables.push_back(std::move(table));
    report.json["eclipses"] = std::move(list);
    return report;
}
