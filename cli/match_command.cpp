#include "cli/match_command.h"

#include "analysis/koota_matching.h"
#include "chart/chart.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"

Report MatchReport(const CTavroDoc& first, const CTavroDoc& partner, bool firstIsBridegroom) {
    const CChart& one = first.m_natalChart;
    const CChart& two = partner.m_natalChart;
    const int score = ComputeKootaScore(firstIsBridegroom, one.m_nakshatra[kMoon], one.m_pada[kMoon],
                                        two.m_nakshatra[kMoon], two.m_pada[kMoon]);
    const char* level = g_kootaMatchLevelNames[KootaMatchLevel(score)];

    Report report;
    report.json = SchemaHead("kalomithra-match");
    ReportTable table;
    table.title = "Ashta koota matching";
    table.columns = {"Partner", "Birth", "Birth star", "Pada"};
    Json partners = Json::array();
    const auto add = [&](const CChart& chart, bool bridegroom) {
        const int nakshatra = chart.m_nakshatra[kMoon], pada = chart.m_pada[kMoon] + 1;
        const std::string role = bridegroom ? "Bridegroom" : "Bride";
        const std::string birth = chart.m_dateTime.FormatDate() + " " + chart.m_strCity;
        table.rows.push_back({role, birth, g_nakshatraNames[nakshatra], std::to_string(pada)});
        partners.push_back({{"role", bridegroom ? "bridegroom" : "bride"},
                            {"date", chart.m_dateTime.FormatDate()},
                            {"place", chart.m_strCity},
                            {"nakshatra", {{"index", nakshatra}, {"name", g_nakshatraNames[nakshatra]}}},
                            {"pada", pada}});
    };
    add(one, firstIsBridegroom);
    add(two, !firstIsBridegroom);
    table.rows.push_back({"Score", std::to_string(score) + " of 36", level, ""});
    report.tables.push_back(std::move(table));
    report.json["partners"] = std::move(partners);
    report.json["score"] = score;
    report.json["out_of"] = 36;
    report.json["level"] = level;
    return report;
}
