/*
 * Adds two sections from the rasi chart (index 0) to a report. The first holds each graha's aspect
 * values on the other grahas and on the twelve houses. The second holds the natural, temporary and
 * compound relationship of each ordered pair of distinct grahas. Each section builds its text
 * table and JSON list in the same loop and hands both to PutSection.
 */
#include "cli/relation_sections.h"

#include "chart/aspect_table_cells.h"
#include "chart/chart.h"
#include "cli/body_facts.h"
#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/text_format.h"
#include "core/vocabulary_names.h"

namespace {

Json Graha(int body) {
    return Named(body, g_pszPlanetNames[body]);
}

Json Relation(int code) {
    return Named(code, RelationName(code));
}

} // namespace

void AddAspects(const CChart& chart, const ChartRequest&, Report& report) {
    // As the window's aspect table shows the rasi chart: houses from the lagna, a full aspect worth the
    // preferences' AspectValueMax.
    AspectTable aspects;
    FillAspectTable(chart, chart.m_compoundRelation[0], 0, kLagna, g_dAspectValueMax, aspects);
    ReportTable table;
    table.title = "Aspects (full aspect " + FormatText("%g", g_dAspectValueMax) + ")";
    table.columns = {"Graha"};
    for (int q = kSun; q <= kKetu; ++q) table.columns.push_back(g_pszPlanetNamesAlt[q]);
    for (int h = 0; h < 12; ++h) table.columns.push_back(g_houseOrdinals[h]);
    Json rows = Json::array();
    for (int p = kSun; p <= kKetu; ++p) {
        // Rows and cells are indexed by body less one.
        const AspectTableRow& row = aspects.rows[static_cast<std::size_t>(p - 1)];
        std::vector<std::string> cells = {g_pszPlanetNames[p]};
        for (int q = kSun; q <= kKetu; ++q) {
            const int value = row.planetValue[static_cast<std::size_t>(q - 1)];
            // A blank cell shows empty in the table and adds no JSON row. House cells always hold
            // a number, so every graha gets twelve house rows in the JSON.
            cells.push_back(value == kBlankCell ? "" : std::to_string(value));
            if (value == kBlankCell) continue;
            rows.push_back(JsonObject({{"body", Graha(p)},
                                       {"on", JsonObject({{"body", Graha(q)}})},
                                       {"value", value},
                                       {"relation", Relation(row.planetRelation[static_cast<std::size_t>(q - 1)])}}));
        }
        // Houses run 1 to 12 here, while their column titles come from g_houseOrdinals indexed 0
        // to 11.
        for (int h = 1; h <= 12; ++h) {
            const int value = row.houseValue[static_cast<std::size_t>(h - 1)];
            cells.push_back(std::to_string(value));
            rows.push_back(JsonObject({{"body", Graha(p)},
                                       {"on", JsonObject({{"house", h}})},
                                       {"value", value},
                                       {"relation", Relation(row.houseRelation[static_cast<std::size_t>(h - 1)])}}));
        }
        table.rows.push_back(std::move(cells));
    }
    PutSection(report, "aspects", std::move(table),
               JsonObject({{"full_value", g_dAspectValueMax}, {"rows", std::move(rows)}}), "rows");
}

void AddRelationships(const CChart& chart, const ChartRequest&, Report& report) {
    const RelationTable& temporary = chart.m_temporalRelation[0];
    const RelationTable& compound = chart.m_compoundRelation[0];
    ReportTable table;
    table.title = "Relationships";
    table.columns = {"Graha", "Towards", "Natural", "Temporary", "Compound"};
    Json rows = Json::array();
    for (int p = kSun; p <= kKetu; ++p)
        for (int q = kSun; q <= kKetu; ++q) {
            // A graha's relation to itself is left out.
            if (q == p) continue;
            const auto i = static_cast<std::size_t>(p - 1), j = static_cast<std::size_t>(q - 1);
            // The natural relation comes from the fixed table, while the temporary and compound
            // relations come from this chart.
            table.rows.push_back({g_pszPlanetNames[p], g_pszPlanetNames[q], RelationName(g_nNaturalRelation[i][j]),
                                  RelationName(temporary[i][j]), RelationName(compound[i][j])});
            rows.push_back(JsonObject({{"body", Graha(p)},
                                       {"towards", Graha(q)},
                                       {"natural", Relation(g_nNaturalRelation[i][j])},
                                       {"temporary", Relation(temporary[i][j])},
                                       {"compound", Relation(compound[i][j])}}));
        }
    PutSection(report, "relationships", std::move(table), std::move(rows));
}
