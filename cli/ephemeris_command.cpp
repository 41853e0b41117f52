#include "cli/ephemeris_command.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "cli/chart_sections.h"
#include "cli/chart_zone.h"
#include "cli/cli_errors.h"
#include "cli/report.h"
#include "core/body_names.h"
#include "core/chart_helpers.h"
#include "core/gregorian_calendar.h"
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

std::string Joined(const std::vector<std::string>& fields, std::size_t count) {
    std::string text;
    for (std::size_t f = 0; f < std::min(count, fields.size()); ++f) text += (f ? " " : "") + fields[f];
    return text;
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

// The events as a table and as JSON, each with its moment in the civil time of its own date where the
// chart's zone is its place's, else in the chart's zone.
Json AddEvents(const char* title, std::vector<CMovementEvent> events, const CChart& chart,
               const std::optional<ChartCivilZone>& civil, const EventJson& describe, Report& report) {
    ReportTable table;
    table.title = title;
    table.columns = {"Event", "Julian day (UT)"};
    Json list = Json::array();
    for (CMovementEvent& event : events) {
        const double zoneWest = EventZoneWest(chart, civil, event.jdUt);
        if (civil) event.text = InZone(event.text, zoneWest, event.jdUt);
        table.rows.push_back({Joined(Fields(event), std::string::npos), FormatText("%.6f", event.jdUt)});
        Json json = describe(event);
        json["moment"] = Moment(event.jdUt, -zoneWest);
        list.push_back(std::move(json));
    }
    report.tables.push_back(std::move(table));
    return list;
}

EventJson Entry(const char* const* divisions) {
    return [divisions](const CMovementEvent& event) {
        return JsonObject({{"body", JsonObject({{"index", event.body}, {"name", g_pszPlanetNames[event.body]}})},
                           {"enters", JsonObject({{"index", event.division}, {"name", divisions[event.division]}})}});
    };
}

// An aspect's line: the two bodies and the angle between them ("Mo [5] Ra"), before its day and time.
Json Aspect(const CMovementEvent& event) {
    return JsonObject({{"aspect", Joined(Fields(event), 3)}});
}

} // namespace

Report EphemerisReport(const CTavroDoc& document) {
    const CChart& chart = document.m_natalChart;
    const CLocalDateTime& date = chart.m_dateTime;
    std::vector<CPanchangaDay> days;
    Check(ComputePanchangaDays(chart, DaysInMonth(date.m_nMonth, date.m_nYear), true, days));
    std::string ephemeris;
    Check(FormatMonthlyEphemeris(chart, days, ephemeris));
    CPlanetaryMovements movements;
    Check(ComputePlanetaryMovements(chart, movements));

    Report report;
    report.json = SchemaHead("kalomithra-ephemeris");
    AddBirthSection(chart, report);
    report.tables.clear(); // the place and zone go into the JSON

    // The table's title line, then its heading row and a row a day.
    ReportTable table;
    const std::vector<std::string> lines = Split(ephemeris, '\n');
    std::size_t heading = 0;
    while (heading < lines.size() && lines[heading].find('\t') == std::string::npos) {
        if (!lines[heading].empty()) table.title += (table.title.empty() ? "" : " ") + lines[heading];
        ++heading;
    }
    if (heading < lines.size())
        for (const std::string& column : Split(lines[heading], '\t')) table.columns.push_back(Trimmed(column));
    Json rows = Json::array();
    for (std::size_t r = heading + 1; r < lines.size(); ++r) {
        if (lines[r].empty()) continue;
        std::vector<std::string> cells = Split(lines[r], '\t');
        for (std::string& cell : cells) cell = Trimmed(cell);
        // The day of the month as the date it is; the other columns under their headings.
        Json row = Json::object();
        for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            if (c == 0) {
                row["date"] = IsoDate(date.m_nYear, date.m_nMonth, std::atoi(cells[c].c_str()));
                continue;
            }
            row[table.columns[c]] = cells[c];
        }
        rows.push_back(std::move(row));
        table.rows.push_back(std::move(cells));
    }
    report.tables.push_back(std::move(table));
    report.json["days"] = std::move(rows);
    const auto civil = ChartCivilZoneOf(chart);
    report.json["sign_entries"] =
        AddEvents("Sign entries", movements.signEntries, chart, civil, Entry(g_signNames), report);
    report.json["nakshatra_entries"] =
        AddEvents("Nakshatra entries", movements.nakshatraEntries, chart, civil, Entry(g_nakshatraNames), report);
    report.json["aspects"] =
        AddEvents("Conjunctions, oppositions and distances", movements.aspects, chart, civil, Aspect, report);
    return report;
}
