/*
 * Builds the match report for two births from three readings of the charts: each partner's Moon
 * nakshatra and pada give the program's table score and its level, the two Moons' longitudes give
 * the eight kootas scored one by one, and each chart's D1 signs give its Kuja dosha. The first and
 * partner documents are mapped to bride and bridegroom once by `firstIsBridegroom`, and later
 * steps read those roles. Three tables come out in order: the partners with the table score, the
 * kootas (aside), and a text-only note on Kuja dosha with the caution. The JSON gathers all of it
 * under "match", with the settings the Moons and Mars depend on.
 */
#include "cli/match_command.h"

#include "analysis/koota_matching.h"
#include "analysis/koota_points.h"
#include "analysis/kuja_dosha.h"
#include "chart/chart.h"
#include "cli/choice_names.h"
#include "core/body_names.h"
#include "core/text_format.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"

namespace {

constexpr int kKootaMaximum = 36; // the eight kootas' points together: 1+2+3+4+5+6+7+8

// The sign a nakshatra pada lies in: four padas to a nakshatra, nine to a sign.
int PadaSign(int nakshatra, int pada) {
    // Padas count from 0 to 3 within a nakshatra, so the pada's place along the zodiac, divided by
    // nine, gives the sign. For example, nakshatra 2, pada 3 is place 11, and 11 / 9 is sign 1.
    // Integer division keeps a sign's last pada in it: place 8 still gives 0.
    return (nakshatra * 4 + pada) / 9;
}

// "3", "1.5": a koota's points as a person writes them.
std::string PointsText(double points) {
    // %g drops trailing zeros, so 3.0 prints as "3" and 1.5 as "1.5".
    return FormatText("%g", points);
}

// The signs are read from the D1 column. They are listed as lagna, Moon, Venus, Mars, Jupiter,
// which must match the order of KujaSigns's fields, since it is built by braced initialisation.
KujaSigns KujaSignsOf(const CChart& chart) {
    const auto sign = [&](int body) { return chart.m_vargaSign.Sign(body, kD1Column); };
    return {sign(kLagna), sign(kMoon), sign(kVenus), sign(kMars), sign(kJupiter)};
}

// A house with no exception writes null, otherwise its text. The houses and cancellations keep the
// order FindKujaDosha gave them.
Json KujaJson(const KujaDosha& dosha) {
    Json houses = Json::array();
    for (const KujaHouse& house : dosha.houses)
        houses.push_back(JsonObject({{"from", g_kujaReferenceNames[static_cast<int>(house.reference)]},
                                     {"house", house.house},
                                     {"afflicted", house.afflicted},
                                     {"excepted", house.excepted ? Json(house.excepted) : Json()}}));
    Json cancellations = Json::array();
    for (const char* cancellation : dosha.cancellations) cancellations.push_back(cancellation);
    return JsonObject({{"houses", std::move(houses)}, {"cancellations", std::move(cancellations)}, {"present", dosha.present}});
}

// One line a partner: Mars's house from each reference, what cancels, and the verdict.
std::string KujaLine(const std::string& role, const KujaDosha& dosha) {
    std::string line = role + ": Mars in house";
    // The lagna's entry is joined by a space and every other entry by a comma, so the line reads
    // as one list when the lagna's entry comes first. An exception follows its house in brackets.
    for (const KujaHouse& house : dosha.houses)
        line += std::string(house.reference == KujaReference::kLagna ? " " : ", ") + std::to_string(house.house) +
                " from " + g_kujaReferenceNames[static_cast<int>(house.reference)] +
                (house.excepted ? std::string(" (") + house.excepted + ")" : "");
    if (!dosha.cancellations.empty()) {
        line += "; cancelled:";
        // A comma goes before every cancellation but the first.
        for (std::size_t c = 0; c < dosha.cancellations.size(); ++c)
            line += std::string(c ? "," : "") + " " + dosha.cancellations[c];
    }
    return line + (dosha.present ? "; Kuja dosha" : "; no Kuja dosha");
}

} // namespace

Report MatchReport(const CTavroDoc& first, const CTavroDoc& partner, bool firstIsBridegroom) {
    const CChart& one = first.m_natalChart;
    const CChart& two = partner.m_natalChart;
    // The roles are fixed once here. The table score takes the charts in document order together
    // with the flag, while the kootas and Kuja dosha take them by role.
    const CChart& bride = firstIsBridegroom ? two : one;
    const CChart& bridegroom = firstIsBridegroom ? one : two;
    const int score = ComputeKootaScore(firstIsBridegroom, one.m_nakshatra[kMoon], one.m_pada[kMoon],
                                        two.m_nakshatra[kMoon], two.m_pada[kMoon]);
    const int level = KootaMatchLevel(score);
    // The kootas use the Moons' longitudes, bride's first, while the score above uses only
    // nakshatra and pada. This is why the two totals can disagree, as the note says.
    const KootaScores kootas = ScoreKootas(bride.m_bodies[kMoon].m_dLongitude, bridegroom.m_bodies[kMoon].m_dLongitude);
    const KujaDosha brideKuja = FindKujaDosha(KujaSignsOf(bride));
    const KujaDosha bridegroomKuja = FindKujaDosha(KujaSignsOf(bridegroom));
    // The mutual cancellation is flagged only when both partners have the dosha. Each partner's
    // own verdict is left as found.
    const bool kujaCancelEachOther = brideKuja.present && bridegroomKuja.present;

    Report report;
    report.json = SchemaHead("kalomithra-match");
    ReportTable table;
    table.title = "Ashta koota matching";
    table.columns = {"Partner", "Birth", "Birth star", "Pada", "Group"};
    table.jsonRows = "/match";
    Json match = Json::object();
    // Adds one partner's table row and JSON member. It is called for the first document first, so
    // the table lists the first birth first, whatever its role.
    const auto add = [&](const CChart& chart, bool isBridegroom) {
        const int nakshatra = chart.m_nakshatra[kMoon], pada = chart.m_pada[kMoon];
        const int sign = PadaSign(nakshatra, pada), group = NakshatraPadaGroup(nakshatra, pada);
        const std::string role = isBridegroom ? "Bridegroom" : "Bride";
        table.rows.push_back({role, chart.m_dateTime.FormatDate() + " " + chart.m_strCity, g_nakshatraNames[nakshatra],
                              g_houseOrdinals[pada],
                              std::to_string(group) + " (" + g_nakshatraNames[nakshatra] + " in " + g_signNames[sign] + ")"});
        // The birth moment takes the chart's zone hours negated, as the other reports pass them to
        // Moment.
        match[isBridegroom ? "bridegroom" : "bride"] =
            JsonObject({{"birth", Moment(chart.GetJulianDay(), -chart.m_dateTime.m_zone.m_dHours)},
                        {"place", chart.m_strCity},
                        {"nakshatra", Named(nakshatra, g_nakshatraNames[nakshatra])},
                        {"pada", JsonObject({{"number", pada + 1}, {"name", g_houseOrdinals[pada]}})},
                        {"group", JsonObject({{"index", group}, {"sign", Named(sign, g_signNames[sign])}})},
                        {"kuja_dosha", KujaJson(isBridegroom ? bridegroomKuja : brideKuja)}});
    };
    add(one, firstIsBridegroom);
    add(two, !firstIsBridegroom);
    // The score row puts "score of 36" in the Birth column and the level's name in the Birth star
    // column; its last two cells are empty.
    table.rows.push_back({"Table score", std::to_string(score) + " of " + std::to_string(kKootaMaximum),
                          g_kootaMatchLevelNames[level], "", ""});
    report.tables.push_back(std::move(table));
    match["score"] = score;
    match["maximum"] = kKootaMaximum;
    match["level"] = Named(level, g_kootaMatchLevelNames[level]);

    ReportTable kootaTable;
    kootaTable.title = "The eight kootas";
    kootaTable.columns = {"Koota", "Bride", "Bridegroom", "Points", "Maximum"};
    kootaTable.aside = true; // a CSV has the kootas in the match's one row
    Json kootaRows = Json::array();
    for (const KootaScore& koota : kootas.kootas) {
        const char* name = g_kootaNames[static_cast<int>(koota.koota)];
        kootaTable.rows.push_back({name, koota.bride, koota.bridegroom, PointsText(koota.points),
                                   std::to_string(koota.maximum)});
        kootaRows.push_back(JsonObject({{"koota", name},
                                        {"bride", koota.bride},
                                        {"bridegroom", koota.bridegroom},
                                        {"points", koota.points},
                                        {"maximum", koota.maximum}}));
    }
    // The total row leaves the partners' cells empty. Because points may be halves, the total is
    // printed through PointsText too.
    kootaTable.rows.push_back({"Koota total", "", "", PointsText(kootas.total), std::to_string(kKootaMaximum)});
    report.tables.push_back(std::move(kootaTable));
    match["kootas"] = std::move(kootaRows);
    match["koota_total"] = kootas.total;
    match["kuja_dosha_cancel_each_other"] = kujaCancelEachOther;
    // The Moons the kootas are read from, and Mars, depend on these.
    match["ayanamsa_name"] = AyanamsaInForce();
    match["nodes"] = NodesInForce();
    match["houses"] = HousesInForce();
    match["positions"] = PositionsInForce();
    report.json["match"] = std::move(match);

    // Text only: which score is which, Kuja dosha, and the window's caution.
    ReportTable note;
    note.aside = true;
    note.title = "Kuja dosha (Mars counted from the lagna, the Moon and Venus)";
    note.lines = {KujaLine("Bride", brideKuja), KujaLine("Bridegroom", bridegroomKuja)};
    // The mutual cancellation line comes only when both have the dosha, after both partners'
    // lines.
    if (kujaCancelEachOther) note.lines.push_back(kKujaMutualCancellation);
    note.lines.insert(note.lines.end(),
                      {"",
                       "Ayanamsa " + AyanamsaInForce() + ", " + NodesInForce() + " nodes, " + PositionsInForce() +
                           " positions.",
                       "The table score is the ashta koota total (the gunanka) that the program's table of totals",
                       "gives for the bride's and the bridegroom's nakshatra-sign groups, as the window's matching",
                       "gives it; the koota total adds the eight kootas scored one by one by the classical rules.",
                       "The two may differ.",
                       "Please note that this thumbrule is a coarse indicator. You may want to",
                       "consult a good astrologer to verify subjective factors manually."});
    report.tables.push_back(std::move(note));
    return report;
}
