#include "cli/ephemeris_command.h"

#include <algorithm>
#include <functional>

#include "cli/chart_sections.h"
#include "cli/chart_zone.h"
#include "cli/cli_errors.h"
#include "cli/report.h"
#include "core/body_names.h"
#include "core/calendar_names.h"
#include "core/chart_helpers.h"
#include "core/gregorian_calendar.h"
#include "core/civil_time.h"
#include "core/place_zone.h"
#include "core/zodiac_names.h"
#include "core/text_format.h"
#include "document/monthly_ephemeris.h"
#include "document/tavro_doc.h"

namespace {

void Check(const CalcStatus& status) {
    if (!status.ok()) throw ComputeError(status.error);
}

// The fields of an event's line, without its tabs.
std::vector<std::string> Fields(const CMovementEvent& event) {
    std::vector<std::string> fields;
    for (const std::string& field : Split(Trimmed(event.text), '\t'))
        if (!Trimmed(field).empty()) fields.push_back(Trimmed(field));
    return fields;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : " ") + field;
    return text;
}

Json Body(int body) {
    return Named(body, g_pszPlanetNames[body]);
}

// What an event is: a body entering a sign or a nakshatra (`divisions` names them), or an aspect.
using EventJson = std::function<Json(const CMovementEvent&)>;

// An event's text with its last two fields, the day of the month and the time of day, told in the zone
// `zoneWest` (hours, positive west).
std::string InZone(const std::string& text, double zoneWest, double jdUt) {
    const auto timeField = text.rfind('\t');
    const auto dayField = timeField == std::string::npos || timeField == 0 ? std::string::npos
                                                                           : text.rfind('\t', timeField - 1);
    if (dayField == std::string::npos) return text;
    CHmsTime zone;
    zone.m_dHours = zoneWest;
    zone.SplitHours();
    const CLocalDateTime shown = LocalMomentOf(jdUt, zone).RoundedToSecond();
    return text.substr(0, dayField) + FormatText("\t%d\t", shown.m_nDay) + shown.m_time.FormatHms();
}

// The events as a table and as the JSON member `key`, each with its moment in the civil time of its own
// date where the chart's zone is its place's, else in the chart's zone.
void AddEvents(const char* key, const char* title, std::vector<CMovementEvent> events, const CChart& chart,
               const std::optional<ChartCivilZone>& civil, const EventJson& describe, Report& report) {
    ReportTable table;
    table.title = title;
    table.columns = {"Event", "Julian day (UT)"};
    table.jsonRows = std::string("/") + key;
    Json list = Json::array();
    for (CMovementEvent& event : events) {
        const double zoneWest = EventZoneWest(chart, civil, event.jdUt);
        if (civil) event.text = InZone(event.text, zoneWest, event.jdUt);
        table.rows.push_back({Joined(Fields(event)), FormatText("%.6f", event.jdUt)});
        Json json = describe(event);
        json["moment"] = Moment(event.jdUt, -zoneWest);
        list.push_back(std::move(json));
    }
    report.tables.push_back(std::move(table));
    report.json[key] = std::move(list);
}

EventJson Entry(const char* const* divisions) {
    return [divisions](const CMovementEvent& event) {
        return JsonObject({{"body", Body(event.body)}, {"enters", Named(event.division, divisions[event.division])}});
    };
}

// Two bodies a whole number of signs apart: the second `house` signs on from the first, counted from 1.
Json Aspect(const CMovementEvent& event) {
    const char* name = event.house == 1 ? "conjunction" : event.house == 7 ? "opposition" : "distance";
    return JsonObject({{"body", Body(event.body)},
                       {"other", Body(event.other)},
                       {"aspect", JsonObject({{"name", name}, {"house", event.house}, {"degrees", (event.house - 1) * 30}})}});
}

// The day rows: the table's texts, and in the JSON each day's date, weekday, sunrise and sunset, the
// sidereal time at the place's mean noon and the longitudes at 5:30 in the morning.
void AddDays(const CChart& chart, const std::vector<CPanchangaDay>& month, const std::optional<PlaceZone>& followed,
             Report& report) {
    std::string ephemeris;
    Check(FormatMonthlyEphemeris(chart, month, ephemeris, followed));
    std::vector<CEphemerisDay> days;
    Check(ComputeMonthlyEphemeris(chart, month.size(), days, followed));

    // The table's title line, then its heading row and a row a day.
    ReportTable table;
    table.jsonRows = "/days";
    const std::vector<std::string> lines = Split(ephemeris, '\n');
    std::size_t heading = 0;
    while (heading < lines.size() && lines[heading].find('\t') == std::string::npos) {
        if (!lines[heading].empty()) table.title += (table.title.empty() ? "" : " ") + lines[heading];
        ++heading;
    }
    if (heading < lines.size())
        for (const std::string& column : Split(lines[heading], '\t')) table.columns.push_back(Trimmed(column));
    for (std::size_t r = heading + 1; r < lines.size(); ++r) {
        if (lines[r].empty()) continue;
        std::vector<std::string> cells = Split(lines[r], '\t');
        for (std::string& cell : cells) cell = Trimmed(cell);
        table.rows.push_back(std::move(cells));
    }
    // The zone the times are told in, and a mark on a day whose offset differs from the day before's.
    const std::string name = ChartZoneName(chart, followed);
    if (!table.title.empty() && table.title.back() == ':') table.title.pop_back();
    table.title += followed ? "; times in the civil time of " + followed->zone + " of each day"
                            : "; times in " + OffsetText(-chart.m_dateTime.m_zone.m_dHours) + (name.empty() ? "" : " " + name);
    bool changed = false;
    for (std::size_t d = 1; d < std::min(days.size(), table.rows.size()); ++d)
        if (days[d].zoneWest != days[d - 1].zoneWest && !table.rows[d].empty()) {
            table.rows[d].front() += "*";
            changed = true;
        }
    if (changed) table.title += "; * the clocks changed since the day before";
    report.tables.push_back(std::move(table));

    const CLocalDateTime& date = chart.m_dateTime;
    Json rows = Json::array();
    for (std::size_t d = 0; d < days.size(); ++d) {
        const CPanchangaDay& day = month[d];
        Json longitudes = Json::object();
        for (int body = kSun; body <= kRahu; ++body)
            longitudes[g_pszPlanetNames[body]] = days[d].longitude[static_cast<std::size_t>(body - kSun)];
        rows.push_back(JsonObject({{"date", IsoDate(date.m_nYear, date.m_nMonth, static_cast<int>(d) + 1)},
                                   {"weekday", Named(day.m_nWeekday, g_weekdayNames[day.m_nWeekday])},
                                   {"sunrise", day.m_bSunrise ? LocalMoment(day.m_sunrise) : Json(nullptr)},
                                   {"sunset", day.m_bSunset ? LocalMoment(day.m_sunset) : Json(nullptr)},
                                   {"sidereal_time", days[d].siderealHours},
                                   {"positions_at", Moment(days[d].morningJdUt, -days[d].zoneWest)},
                                   {"longitude", std::move(longitudes)}}));
    }
    report.json["days"] = std::move(rows);
}

} // namespace

Report EphemerisReport(const CTavroDoc& document) {
    const CChart& chart = document.m_natalChart;
    const CLocalDateTime& date = chart.m_dateTime;
    std::vector<CPanchangaDay> month;
    const std::optional<PlaceZone> followed = FollowedChartZone(chart);
    Check(ComputePanchangaDays(chart, DaysInMonth(date.m_nMonth, date.m_nYear), true, month, {}, followed));
    CPlanetaryMovements movements;
    Check(ComputePlanetaryMovements(chart, movements));

    Report report;
    report.json = SchemaHead("kalomithra-ephemeris");
    AddBirthSection(chart, report);
    report.tables.clear(); // the place and zone go into the JSON
    AddDays(chart, month, followed, report);
    const auto civil = ChartCivilZoneOf(chart);
    AddEvents("sign_entries", "Sign entries", movements.signEntries, chart, civil, Entry(g_signNames), report);
    AddEvents("nakshatra_entries", "Nakshatra entries", movements.nakshatraEntries, chart, civil,
              Entry(g_nakshatraNames), report);
    AddEvents("aspects", "Conjunctions, oppositions and distances", movements.aspects, chart, civil, Aspect, report);
    return report;
}
