#include "cli/ephemeris_command.h"

#include <algorithm>

#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "cli/report.h"
#include "core/gregorian_calendar.h"
#include "core/text_format.h"
#include "document/monthly_ephemeris.h"
#include "document/tavro_doc.h"

namespace {

// Without the blanks and line ends around it.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void Check(const CalcStatus& status) {
    if (!status.ok()) throw ComputeError(status.error);
}

// The events as a table and as JSON.
Json AddEvents(const char* title, const std::vector<CMovementEvent>& events, Report& report) {
    ReportTable table;
    table.title = title;
    table.columns = {"Event", "Julian day (UT)"};
    Json list = Json::array();
    for (const CMovementEvent& event : events) {
        const std::string text = Trimmed(event.text);
        std::string shown = text; // the clipboard's fields, tab-separated, as one cell
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        table.rows.push_back({shown, FormatText("%.6f", event.jdUt)});
        list.push_back({{"text", text}, {"julian_day", event.jdUt}, {"body", event.body}, {"division", event.division}});
    }
    report.tables.push_back(std::move(table));
    return list;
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
        Json row = Json::object();
        for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) row[table.columns[c]] = cells[c];
        rows.push_back(std::move(row));
        table.rows.push_back(std::move(cells));
    }
    report.tables.push_back(std::move(table));
    report.json["days"] = std::move(rows);
    report.json["sign_entries"] = AddEvents("Sign entries", movements.signEntries, report);
    report.json["nakshatra_entries"] = AddEvents("Nakshatra entries", movements.nakshatraEntries, report);
    report.json["aspects"] = AddEvents("Conjunctions, oppositions and distances", movements.aspects, report);
    return report;
}
