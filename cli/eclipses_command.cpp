#include "cli/eclipses_command.h"

#include <sstream>

#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "core/julian_day.h"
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
        eclipses.push_back({EclipseKind::kLunar, lunar, false});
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
        const char* seen = lunar ? "" : eclipse.seenHere ? "yes" : "no";
        table.rows.push_back({LocalText(maximum, zone), title, seen});
        std::vector<std::string> contacts;
        std::istringstream lines(EclipseContactText(eclipse.kind, eclipse.found, zone, false));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) contacts.push_back(line);
        list.push_back({{"kind", lunar ? "lunar" : "solar"},
                        {"title", title},
                        {"maximum_julian_day", maximum},
                        {"maximum", LocalText(maximum, zone)},
                        {"seen_here", lunar ? Json(nullptr) : Json(eclipse.seenHere)},
                        {"contacts", contacts}});
    }
    report.tables.push_back(std::move(table));
    report.json["eclipses"] = std::move(list);
    return report;
}
