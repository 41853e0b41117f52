/*
 * Puts one section's table and JSON into the report, each only when the report wants it, and
 * points the table at its JSON rows.
 */
#include "cli/chart_section_parts.h"

void PutSection(Report& report, const char* key, ReportTable table, Json json, const char* rows) {
    // The table's rows are found at "/key", or at "/key/rows" when rows is given: key "vargas"
    // with rows "bodies" gives "/vargas/bodies".
    table.jsonRows = std::string("/") + key + (rows ? std::string("/") + rows : std::string());
    if (report.tablesWanted) report.tables.push_back(std::move(table));
    if (report.jsonWanted) report.json[key] = std::move(json);
}
