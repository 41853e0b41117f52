#include "cli/panchanga_command.h"


#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "cli/report.h"
#include "core/gregorian_calendar.h"
#include "document/panchanga_day.h"
#include "document/panchanga_text.h"
#include "document/tavro_doc.h"

namespace {

// An entry without the ", " that joins it to the next in the view's lines.
std::string Entry(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    return text;
}

} // namespace

Report PanchangaReport(const CTavroDoc& document, bool wholeMonth) {
    const CChart& chart = document.m_natalChart;
    const CLocalDateTime& date = chart.m_dateTime;
    const int count = wholeMonth ? DaysInMonth(date.m_nMonth, date.m_nYear) : 1;
    std::vector<CPanchangaDay> days;
    if (const CalcStatus status = ComputePanchangaDays(chart, count, wholeMonth, days); !status.ok())
        throw ComputeError(status.error);

    Report report;
    report.json = SchemaHead("kalomithra-panchanga");
    AddBirthSection(chart, report);
    report.tables.clear(); // the place and zone go into the JSON; the text and CSV hold the days

    ReportTable table;
    for (const std::string& line : Split(FormatMonthlyPanchanga(days), '\n'))
        if (!line.empty() || !table.lines.empty()) table.lines.push_back(line);
    std::string spreadsheet;
    const CalcStatus status = FormatPanchangaTableDP(chart, date.m_nYear, date.m_nMonth, wholeMonth ? 1 : date.m_nDay,
                                                     count, spreadsheet);
    if (!status.ok()) throw ComputeError(status.error);
    const std::vector<std::string> rows = Split(spreadsheet, '\n');
    if (!rows.empty()) table.columns = Split(rows.front(), '\t');
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (!rows[r].empty()) table.rows.push_back(Split(rows[r], '\t'));
    report.tables.push_back(std::move(table));

    Json list = Json::array();
    for (const CPanchangaDay& day : days)
        list.push_back({{"date", Entry(PanchangaDateLine(day))},
                        {"weekday", Entry(WeekdayEntry(day))},
                        {"tithi", Entry(TithiEntries(day))},
                        {"nakshatra", Entry(NakshatraEntries(day))},
                        {"yoga", Entry(YogaEntries(day))},
                        {"karana", Entry(KaranaEntries(day))},
                        {"kalas", Entry(KalaEntries(day))},
                        {"varjya_durmuhurta", Entry(VarjyaEntries(day))},
                        {"rise_set", Entry(RiseSetEntries(day, " "))},
                        {"moon", Entry(MoonSignEntry(day))},
                        {"start_julian_day", day.m_dStartJd},
                        {"end_julian_day", day.m_dEndJd}});
    report.json["days"] = std::move(list);
    return report;
}
