#include "cli/year_command.h"

#include <algorithm>

#include "cli/chart_sections.h"
#include "cli/cli_errors.h"
#include "document/mode_chart.h"
#include "document/tavro_doc.h"

namespace {

// The work chart the mode casts, its tables titled after it and its JSON under `key`.
void AddYearChart(CTavroDoc& document, CalcStatus (CTavroDoc::*cast)(), const char* key,
                  const ChartRequest& request, Report& report) {
    if (CalcStatus status = (document.*cast)(); !status.ok()) throw ComputeError(status.error);
    const CChart& chart = document.WorkChart();
    Report part;
    AddChartSections(document, chart, request, part);
    // Its moment, not a birth.
    part.tables.front().title = "Moment";
    Json json = {{"title", chart.m_strTitle}, {"moment", part.json["birth"]}};
    part.json.erase("birth");
    for (ReportTable& table : part.tables) {
        table.title = chart.m_strTitle + (table.title.empty() ? "" : ": " + table.title);
        if (!table.jsonRows.empty()) table.jsonRows = std::string("/") + key + table.jsonRows;
        report.tables.push_back(std::move(table));
    }
    json.update(part.json);
    report.json[key] = std::move(json);
}

} // namespace

Report YearReport(CTavroDoc& document, int age, const ChartRequest& request) {
    if (std::ranges::find(request.sections, "dasa") != request.sections.end())
        throw InputError("--sections", "a year chart has no dasa section; use the dasa command");
    Report report;
    report.json = SchemaHead("kalomithra-year");
    AddBirthSection(document.m_natalChart, report);
    report.json["age"] = age;
    // The forms' annual charts: the year of life's calendar year, no month or part chosen.
    ResetModeSelections(document.m_natalChart.m_dateTime.m_nYear + age);
    AddYearChart(document, &CTavroDoc::CalculateTajaka, "tajaka", request, report);
    AddYearChart(document, &CTavroDoc::CalculateTithiPravesha, "tithi_pravesha", request, report);
    return report;
}
