#include "cli/match_command.h"

#include "analysis/koota_matching.h"
#include "chart/chart.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"

namespace {

constexpr int kKootaMaximum = 36; // the eight kootas' points together: 1+2+3+4+5+6+7+8

// The sign a nakshatra pada lies in: four padas to a nakshatra, nine to a sign.
int PadaSign(int nakshatra, int pada) {
    return (nakshatra * 4 + pada) / 9;
}

} // namespace

Report MatchReport(const CTavroDoc& first, const CTavroDoc& partner, bool firstIsBridegroom) {
    const CChart& one = first.m_natalChart;
    const CChart& two = partner.m_natalChart;
    const int score = ComputeKootaScore(firstIsBridegroom, one.m_nakshatra[kMoon], one.m_pada[kMoon],
                                        two.m_nakshatra[kMoon], two.m_pada[kMoon]);
    const int level = KootaMatchLevel(score);

    Report report;
    report.json = SchemaHead("kalomithra-match");
    ReportTable table;
    table.title = "Ashta koota matching";
    table.columns = {"Partner", "Birth", "Birth star", "Pada", "Group"};
    table.jsonRows = "/match";
    Json match = Json::object();
    const auto add = [&](const CChart& chart, bool bridegroom) {
        const int nakshatra = chart.m_nakshatra[kMoon], pada = chart.m_pada[kMoon];
        const int sign = PadaSign(nakshatra, pada), group = NakshatraPadaGroup(nakshatra, pada);
        const std::string role = bridegroom ? "Bridegroom" : "Bride";
        table.rows.push_back({role, chart.m_dateTime.FormatDate() + " " + chart.m_strCity, g_nakshatraNames[nakshatra],
                              g_houseOrdinals[pada],
                              std::to_string(group) + " (" + g_nakshatraNames[nakshatra] + " in " + g_signNames[sign] + ")"});
        match[bridegroom ? "bridegroom" : "bride"] =
            JsonObject({{"birth", Moment(chart.GetJulianDay(), -chart.m_dateTime.m_zone.m_dHours)},
                        {"place", chart.m_strCity},
                        {"nakshatra", Named(nakshatra, g_nakshatraNames[nakshatra])},
                        {"pada", JsonObject({{"number", pada + 1}, {"name", g_houseOrdinals[pada]}})},
                        {"group", JsonObject({{"index", group}, {"sign", Named(sign, g_signNames[sign])}})}});
    };
    add(one, firstIsBridegroom);
    add(two, !firstIsBridegroom);
    table.rows.push_back({"Score", std::to_string(score) + " of " + std::to_string(kKootaMaximum),
                          g_kootaMatchLevelNames[level], "", ""});
    report.tables.push_back(std::move(table));
    match["score"] = score;
    match["maximum"] = kKootaMaximum;
    match["level"] = Named(level, g_kootaMatchLevelNames[level]);
    report.json["match"] = std::move(match);
    // Text only: what the score is, under the table, and the window's caution.
    ReportTable note;
    note.aside = true;
    note.lines = {"The score is the ashta koota total (the gunanka) that the program's table of totals gives for",
                  "the bride's and the bridegroom's nakshatra-sign groups: the eight kootas are not scored one",
                  "by one, so no score of a single koota is given.",
                  "Please note that this thumbrule is a coarse indicator. You may want to",
                  "consult a good astrologer to verify subjective factors manually."};
    report.tables.push_back(std::move(note));
    return report;
}
