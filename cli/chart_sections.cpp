/*
 * Builds the chart report: the birth section first, always, then each requested section in the
 * order of the Sections() table. Each writer fills a ReportTable and a JSON value from the chart.
 * Most writers hand both to PutSection, which honours the report's tablesWanted and jsonWanted
 * flags. The avasthas, shadbala and panchanga writers push their tables and set their JSON members
 * directly. The option readers turn comma lists into section names and varga column numbers, and
 * SectionsReadAnalysis tells a caller whether any requested section reads the chart's
 * ashtakavarga, shadbala, avasthas or yogas. ChartReport sets the flags and the schema head before
 * any writer runs, then writes the document's natal chart.
 */
#include "cli/chart_sections.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "analysis/yoga_catalogue.h"
#include "chart/chart.h"
#include "cli/body_facts.h"
#include "cli/chart_zone.h"
#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/relation_sections.h"
#include "core/bodies_to_show.h"
#include "core/body_names.h"
#include "core/calendar_names.h"
#include "core/sign_longitude_text.h"
#include "core/text_format.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "settings/body_table_rows.h"

namespace {

// Eight labels indexed by karaka order; AddKarakas indexes it by k below chart.m_nCharaKarakas, so
// that count must not exceed eight.
const char* const kCharaKarakaNames[] = {"Atma karaka",  "Amatya karaka", "Bhratri karaka", "Matri karaka",
                                         "Pitri karaka", "Putra karaka",  "Gnati karaka",   "Dara karaka"};
// Row labels of the ashtakavarga table, indexed by p below kAshtakavargaPoints; p is also written
// as the row's "body" number.
const char* const kAshtakavargaPointNames[] = {"Lagna", "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

// Splits on commas and drops empty items without trimming spaces: "D-9,,D-10," gives {"D-9",
// "D-10"}. Empty text gives no items, which both callers turn into an InputError.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

} // namespace

// Ordinary bodies come first, then the extra-point slots in slot order. With allBodies that is
// every number below kFirstExtraPointBody; otherwise it is the ListedBodies(true) selection.
std::vector<ChartBody> ChartBodies(const CChart& chart, bool allBodies) {
    std::vector<ChartBody> points;
    if (allBodies) {
        for (int body = 0; body < kFirstExtraPointBody; ++body) points.push_back({body, BodyPoint(chart, body)});
    } else {
        for (int body : ListedBodies(true)) points.push_back({body, BodyPoint(chart, body)});
    }
    for (int extra = 0; extra < kExtraPointCount; ++extra) {
        const int body = kFirstExtraPointBody + extra;
        // A filled slot is always listed; an unfilled one only with allBodies, labelled by its
        // body name and flagged empty so writers print a blank row.
        if (chart.m_extraName[extra] != kNoExtraPoint)
            points.push_back({body, ExtraPoint(chart, extra)});
        else if (allBodies) { // every one of the 105, the slots no point fills too
            ListedPoint slot;
            slot.label = FullBodyName(body);
            points.push_back({body, slot, true});
        }
    }
    return points;
}

// Extra points are named by their own label; other bodies are named from g_pszPlanetNames by
// number.
std::string ChartBodyName(const ChartBody& body) {
    return body.body >= kFirstExtraPointBody ? body.point.label : std::string(g_pszPlanetNames[body.body]);
}

namespace {

Json SignOf(int sign) {
    return JsonObject({{"index", sign}, {"name", g_signNames[sign]}});
}

// The sign is the whole number of 30-degree spans, folded by % 12: 95.5 gives 3, and 360.0 folds
// to 0.
Json Position(double longitude) {
    const int sign = static_cast<int>(longitude / 30.0) % 12;
    return JsonObject({{"longitude", longitude}, {"sign", SignOf(sign)}});
}

// A state named "Kumara (adolescent)" in the window: its number, its name and what the name means.
Json StateOf(int index, const char* const* names) {
    // The name is split at " (" only when the text also ends in ')'. For "Kumara (adolescent)" (19
    // characters, open at 6) this gives the name "Kumara" and the meaning substr(8, 10) =
    // "adolescent". Otherwise the whole text is the name and the meaning is null.
    const std::string text = names[index];
    const auto open = text.find(" (");
    if (open == std::string::npos || text.back() != ')')
        return JsonObject({{"index", index}, {"name", text}, {"meaning", nullptr}});
    return JsonObject({{"index", index},
                       {"name", text.substr(0, open)},
                       {"meaning", text.substr(open + 2, text.size() - open - 3)}});
}

} // namespace

// Written for every report, ahead of any requested section, with both a two-column aside table and
// a JSON object.
void AddBirthSection(const CChart& chart, Report& report) {
    const CLocalDateTime& when = chart.m_dateTime;
    // The sign of the stored zone hours is flipped; the flipped value is the one shown in the
    // table and written as "zone".
    const double zoneEast = -when.m_zone.m_dHours;
    // A zone that is the place's civil time is named with its abbreviation then, the place's own mean
    // time as such.
    const auto civil = ChartCivilZoneOf(chart);
    // The place is passed on only when the chart's zone is the place's civil time.
    const std::string zoneName = ChartZoneName(chart, civil ? std::optional(civil->place) : std::nullopt);
    // The offset text is followed by two spaces and the zone name, or stands alone when there is
    // no name.
    const std::string zone = OffsetText(zoneEast) + (zoneName.empty() ? "" : "  " + zoneName);
    // With a civil zone, mean time means that its abbreviation is kLocalMeanTime; without one,
    // IsLocalMeanTimeZone decides.
    const bool meanTime = civil ? civil->offset.abbreviation == kLocalMeanTime : IsLocalMeanTimeZone(chart);
    // The hour is unpadded: 9 h 5 min 7.25 s gives "9:05:07.250", 11 characters.
    const std::string time = FormatText("%d:%02d:%06.3f", when.m_time.m_nHours, when.m_time.m_nMinutes,
                                        when.m_time.m_dSeconds);
    // The stored longitude is negated the same way as the zone; latitude is taken as stored.
    const double longitude = -chart.m_longitude.m_dValue, latitude = chart.m_latitude.m_dValue;
    std::string place = chart.m_strCity;
    // City and state are joined by ", " only when both are present; a state alone stands without a
    // separator.
    if (!chart.m_strState.empty()) place += (place.empty() ? "" : ", ") + chart.m_strState;
    ReportTable table;
    table.title = "Birth";
    table.aside = true;
    table.columns = {"Item", "Value"};
    table.rows = {{"Date", when.FormatDate()},
                  {"Time", time},
                  {"Zone", zone},
                  {"Place", place},
                  {"Longitude", FormatText("%.6f", longitude)},
                  {"Latitude", FormatText("%.6f", latitude)},
                  {"Ayanamsa", FormatText("%.6f", chart.m_ayanamsa.m_dValue)},
                  {"Ayanamsa name", AyanamsaInForce()},
                  {"Nodes", NodesInForce()},
                  {"Houses", HousesInForce()},
                  {"Positions", PositionsInForce()}};
    // The JSON time gets a leading zero when shorter than 12 characters, so "9:05:07.250" becomes
    // "09:05:07.250". The zone abbreviation is the civil one, else kLocalMeanTime for mean time,
    // else null.
    PutSection(report, "birth", std::move(table), {{"date", when.FormatDate()},
                            {"time", time.size() < 12 ? "0" + time : time},
                            {"zone", zoneEast},
                            {"zone_name", civil ? Json(civil->place.zone) : Json()},
                            {"zone_abbreviation", civil      ? Json(civil->offset.abbreviation)
                                                  : meanTime ? Json(kLocalMeanTime)
                                                             : Json()},
                            {"place", chart.m_strCity},
                            {"region", chart.m_strState},
                            {"longitude", longitude},
                            {"latitude", latitude},
                            {"julian_day", chart.GetJulianDay()},
                            {"ayanamsa", chart.m_ayanamsa.m_dValue},
                            {"ayanamsa_name", AyanamsaInForce()},
                            {"nodes", NodesInForce()},
                            {"houses", HousesInForce()},
                            {"positions", PositionsInForce()}});
}

namespace {

// A body named by its number and whole name, as a lord.
Json LordOf(const std::optional<int>& body) {
    // Yields null when there is no lord, else the body's number and name.
    return body ? JsonObject({{"index", *body}, {"name", g_pszPlanetNames[*body]}}) : Json();
}

// The texts of the columns after the body table's: house, lords, and what a graha stands in.
std::vector<std::string> FactTexts(const BodyFacts& facts) {
    // Lords are shown by their g_pszPlanetNamesAlt names; a missing lord is left blank.
    const auto lord = [](const std::optional<int>& body) { return body ? g_pszPlanetNamesAlt[*body] : ""; };
    std::vector<std::string> texts = {std::to_string(facts.house), lord(facts.nakshatraLord), lord(facts.subLord)};
    // A point without graha facts still gets six blank texts, so its row is as wide as a graha's
    // and fills the Dignity to War columns with nothing.
    if (!facts.graha) {
        texts.resize(texts.size() + 6);
        return texts;
    }
    const GrahaFacts& graha = *facts.graha;
    // Combust is "yes" or "no" only when known and blank otherwise; the war column reads "wins"
    // before it considers "loses".
    texts.insert(texts.end(), {kDignityNames[graha.dignity], FormatText("%.4f", graha.speed),
                               FormatText("%.4f", graha.latitude), FormatText("%.4f", graha.declination),
                               graha.combust ? (*graha.combust ? "yes" : "no") : "",
                               graha.warWins ? "wins" : graha.warLoses ? "loses" : ""});
    return texts;
}

// The members of a body's JSON object after its navamsa.
void AddFactMembers(const BodyFacts& facts, Json& body) {
    ReserveMembers(body, facts.graha ? 11 : 3);
    AppendMember(body, "house", facts.house);
    AppendMember(body, "nakshatra_lord", LordOf(facts.nakshatraLord));
    AppendMember(body, "sub_lord", LordOf(facts.subLord));
    // A non-graha's object stops at its three members and has no graha keys at all, unlike its
    // blank table cells.
    if (!facts.graha) return;
    const GrahaFacts& graha = *facts.graha;
    AppendMember(body, "dignity", kDignityNames[graha.dignity]);
    AppendMember(body, "speed", graha.speed);
    AppendMember(body, "latitude", graha.latitude);
    AppendMember(body, "declination", graha.declination);
    // Combustion and its orb are null when the facts leave them unset.
    AppendMember(body, "combust", graha.combust ? Json(*graha.combust) : Json());
    AppendMember(body, "combustion_orb", graha.combustionOrb ? Json(*graha.combustionOrb) : Json());
    AppendMember(body, "planetary_war", JsonObject({{"wins", graha.warWins}, {"loses", graha.warLoses}}));
}

// Points of `chart` as rows of the body table under `title`, and their JSON array under `key`.
void PutPoints(const CChart& chart, const std::vector<ChartBody>& points, const char* key, const char* title,
               Report& report) {
    // Shared by the bodies section and the range sections; the fifteen columns are the longitude
    // texts followed by FactTexts.
    ReportTable table;
    table.title = title;
    table.columns = {"Body",     "Longitude", "Nakshatra", "Pada",        "Rasi",    "Navamsa", "House", "Lord",
                     "Sub lord", "Dignity",   "Speed",     "Latitude",    "Declination", "Combust", "War"};
    const ChartBodyFacts factsOfChart(chart);
    table.rows.reserve(points.size());
    Json bodies = Json::array();
    for (const ChartBody& numbered : points) {
        const ListedPoint& point = numbered.point;
        // An empty slot becomes a blank row carrying only its label, and a JSON object with just
        // its number, label and the empty flag.
        if (numbered.empty) {
            table.rows.push_back(std::vector<std::string>(table.columns.size()));
            table.rows.back().front() = point.label;
            bodies.push_back(JsonObject({{"body", numbered.body}, {"name", point.label}, {"empty", true}}));
            continue;
        }
        // The facts are worked out once per point and feed both the table row and the JSON object.
        const BodyFacts facts = factsOfChart.Of(numbered);
        if (report.tablesWanted) {
            std::vector<std::string> row = LongitudeRowTexts(point);
            std::vector<std::string> factTexts = FactTexts(facts);
            row.insert(row.end(), std::make_move_iterator(factTexts.begin()), std::make_move_iterator(factTexts.end()));
            table.rows.push_back(std::move(row));
        }
        if (!report.jsonWanted) continue;
        // Pada is written one-based: a stored pada of 0 becomes 1.
        Json body = JsonObject({{"body", numbered.body},
                                {"name", ChartBodyName(numbered)},
                                {"longitude", point.position.m_dLongitude},
                                {"retrograde", MovesBack(chart, numbered)},
                                {"sign", SignOf(point.rasi)},
                                {"nakshatra", JsonObject({{"index", point.nakshatra},
                                                          {"name", g_nakshatraNames[point.nakshatra]}})},
                                {"pada", point.pada + 1},
                                {"navamsa", SignOf(point.navamsa)}});
        AddFactMembers(facts, body);
        bodies.push_back(std::move(body));
    }
    PutSection(report, key, std::move(table), std::move(bodies));
}

// Lists the bodies ChartBodies chooses for the request's allBodies flag.
void AddBodies(const CChart& chart, const ChartRequest& request, Report& report) {
    PutPoints(chart, ChartBodies(chart, request.allBodies), "bodies", "Bodies", report);
}

// The bodies of these ranges, whatever groups the user shows.
template <std::size_t N>
void AddBodyRanges(const CChart& chart, const BodyRange (&ranges)[N], const char* key, const char* title, Report& report) {
    // Ranges are inclusive at both ends and listed in order: {13, 21} and {47, 47} give ten
    // bodies, 13 to 21 and then 47.
    std::vector<ChartBody> points;
    for (const BodyRange& range : ranges)
        for (int body = range.first; body <= range.last; ++body) points.push_back({body, BodyPoint(chart, body)});
    PutPoints(chart, points, key, title, report);
}

// The bhava arudhas AL .. UL and the graha arudhas.
constexpr BodyRange kArudhaBodies[] = {{59, 70}, {83, 101}};
// Bhava, hora and ghati lagnas to Kunda, and the Varnada lagna.
constexpr BodyRange kSpecialLagnaBodies[] = {{13, 21}, {47, 47}};
// Dhooma .. Yama Ghantaka, Maandi and Gulika.
constexpr BodyRange kUpagrahaBodies[] = {{22, 32}};
// Prana sphuta .. Avayoga sphuta.
constexpr BodyRange kSphutaBodies[] = {{33, 46}};

// An arudha is a sign, not a degree: its sign alone.
void AddArudhas(const CChart& chart, const ChartRequest&, Report& report) {
    // The section goes through PutSection under "arudhas", with each row holding only the name and
    // the sign.
    ReportTable table;
    table.title = "Arudhas";
    table.columns = {"Arudha", "Rasi"};
    Json arudhas = Json::array();
    for (const BodyRange& range : kArudhaBodies)
        for (int body = range.first; body <= range.last; ++body) {
            const ListedPoint point = BodyPoint(chart, body);
            table.rows.push_back({g_pszPlanetNames[body], g_signAbbrevs[point.rasi]});
            arudhas.push_back(JsonObject({{"body", body}, {"name", g_pszPlanetNames[body]}, {"sign", SignOf(point.rasi)}}));
        }
    PutSection(report, "arudhas", std::move(table), std::move(arudhas));
}
void AddSpecialLagnas(const CChart& chart, const ChartRequest&, Report& report) {
    AddBodyRanges(chart, kSpecialLagnaBodies, "special_lagnas", "Special lagnas", report);
}
void AddUpagrahas(const CChart& chart, const ChartRequest&, Report& report) {
    AddBodyRanges(chart, kUpagrahaBodies, "upagrahas", "Upagrahas", report);
}
void AddSphutas(const CChart& chart, const ChartRequest&, Report& report) {
    AddBodyRanges(chart, kSphutaBodies, "sphutas", "Sphutas", report);
}

// The strengths pane's basic and activity avasthas of the Sun to Ketu.
void AddAvasthas(const CChart& chart, const ChartRequest&, Report& report) {
    const CBaladiAvastha& avasthas = chart.m_avasthas.m_baladi;
    // The stored varga number is clamped into the column range before it picks a label, so an
    // out-of-range value shows the first or last label.
    const std::string varga = g_strVargaLabels[std::clamp(avasthas.m_nVarga, 0, kVargaColumnCount - 1)];
    ReportTable basic;
    basic.title = "Avasthas";
    // The varga's label goes into both the alertness and the mood headings, and is written once as
    // the JSON "varga".
    basic.columns = {"Planet", "Age", "Alertness (" + varga + ")", "Mood (" + varga + ")"};
    ReportTable activity;
    activity.title = "Sayanadi avasthas";
    activity.columns = {"Planet", "Activity"};
    // There is one Intensity column for each entry of m_nCheshta, numbered from 1.
    for (int j = 1; j <= static_cast<int>(avasthas.m_nCheshta.size()); ++j) activity.columns.push_back(FormatText("Intensity %d", j));
    Json planets = Json::array();
    for (int p = kSun; p <= kKetu; ++p) {
        const char* name = ChosenPlanetNames()[p];
        Json moods = Json::array();
        // Every mood flag set for the planet is listed, so a planet may have none or several; the
        // table shows MoodText instead.
        for (int mood = 0; mood < kDeeptadiFlags; ++mood)
            if (avasthas.m_deeptadi[static_cast<std::size_t>(p)][static_cast<std::size_t>(mood)])
                moods.push_back(StateOf(mood, g_moodAvasthaNames));
        Json intensityStates = Json::array();
        for (const PlanetInts& intensity : avasthas.m_nCheshta)
            intensityStates.push_back(StateOf(intensity[p], g_activityIntensityNames));
        const char* age = g_ageAvasthaNames[avasthas.m_nBaladi[p]];
        const char* alertness = g_alertnessAvasthaNames[avasthas.m_nJagradadi[p]];
        const char* doing = g_activityAvasthaNames[avasthas.m_nSayanadi[p]];
        basic.rows.push_back({name, age, alertness, avasthas.MoodText(p)});
        std::vector<std::string> row{name, doing};
        // Each intensity entry supplies this planet's state, in the same order as the columns
        // added above.
        for (const PlanetInts& intensity : avasthas.m_nCheshta) row.push_back(g_activityIntensityNames[intensity[p]]);
        activity.rows.push_back(std::move(row));
        planets.push_back(JsonObject({{"body", p},
                                      {"name", name},
                                      {"age", StateOf(avasthas.m_nBaladi[p], g_ageAvasthaNames)},
                                      {"alertness", StateOf(avasthas.m_nJagradadi[p], g_alertnessAvasthaNames)},
                                      {"moods", std::move(moods)},
                                      {"activity", StateOf(avasthas.m_nSayanadi[p], g_activityAvasthaNames)},
                                      {"intensities", std::move(intensityStates)}}));
    }
    // Both tables point at the same JSON planet rows.
    basic.jsonRows = activity.jsonRows = "/avasthas/planets";
    // Unlike PutSection, both tables and the JSON member are added whatever tablesWanted and
    // jsonWanted say.
    report.tables.push_back(std::move(basic));
    report.tables.push_back(std::move(activity));
    report.json["avasthas"] = {{"varga", varga}, {"planets", std::move(planets)}};
}

// The yogas that hold in the chart's own search (every category, in its varga), as the yogas pane lists them.
void AddYogas(const CChart& chart, const ChartRequest&, Report& report) {
    const CYogaList& yogas = chart.m_yogaList;
    // A single varga label, that of the yoga search, is shown on every row.
    const std::string varga = g_strVargaLabels[yogas.m_nVarga];
    ReportTable table;
    table.title = "Yogas";
    table.columns = {"Yoga", "Varga", "Yoga givers", "Results ascribed to yoga", "Brief definition of yoga"};
    Json list = Json::array();
    for (const CYogaRecord& record : yogas.m_records) {
        table.rows.push_back({record.m_strName, varga, YogaGiversText(record), record.m_strResults, record.m_strDefinition});
        Json givers = Json::array();
        // Only the first m_nGiverCount entries of m_nGivers are givers; they are named with
        // FullBodyName, so extra points can appear among them.
        for (int g = 0; g < record.m_nGiverCount; ++g) {
            const int body = record.m_nGivers[static_cast<std::size_t>(g)];
            givers.push_back(JsonObject({{"body", body}, {"name", FullBodyName(body)}}));
        }
        list.push_back(JsonObject({{"name", record.m_strName},
                                   {"category", g_yogaCategoryNames[record.m_nCategory]},
                                   {"varga", varga},
                                   {"givers", std::move(givers)},
                                   {"results", record.m_strResults},
                                   {"definition", record.m_strDefinition}}));
    }
    PutSection(report, "yogas", std::move(table), std::move(list));
}

// Each house with the KP lords of its cusp (its middle with HouseCuspsInMiddle, else its start).
void AddHouses(const CChart& chart, const ChartRequest&, Report& report) {
    ReportTable table;
    table.title = "Houses";
    table.columns = {"House", "Start", "Middle", "End", "Cusp lord", "Cusp sub lord"};
    Json houses = Json::array();
    for (int h = 0; h < 12; ++h) {
        const CBhava& bhava = chart.m_bhava[static_cast<std::size_t>(h)];
        // Row 0 of m_cuspStarLord holds each cusp's lord and row 1 its sub lord, indexed by house
        // from 0.
        const int lord = chart.m_cuspStarLord[0][h], subLord = chart.m_cuspStarLord[1][h];
        // The table and JSON are each built only when wanted; the JSON numbers houses from 1.
        if (report.tablesWanted)
            table.rows.push_back({g_houseOrdinals[h], FormatSignLongitude(bhava.m_start.m_dLongitude),
                                  FormatSignLongitude(bhava.m_middle.m_dLongitude),
                                  FormatSignLongitude(bhava.m_end.m_dLongitude), g_pszPlanetNamesAlt[lord],
                                  g_pszPlanetNamesAlt[subLord]});
        if (report.jsonWanted)
            houses.push_back(JsonObject({{"house", h + 1},
                                         {"start", Position(bhava.m_start.m_dLongitude)},
                                         {"middle", Position(bhava.m_middle.m_dLongitude)},
                                         {"end", Position(bhava.m_end.m_dLongitude)},
                                         {"nakshatra_lord", LordOf(lord)},
                                         {"sub_lord", LordOf(subLord)}}));
    }
    PutSection(report, "houses", std::move(table), std::move(houses));
}

// A column's label; the user's own vargas, while the preferences define none, say so (their columns
// then hold the rasi signs).
std::string VargaLabel(int column) {
    // A defined label is used as it stands. An undefined one reads "D-N (not set)" for
    // kCustomColumn and "Dm x Dn (not set)" for any other column.
    if (!g_strVargaLabels[column].empty()) return g_strVargaLabels[column];
    return column == kCustomColumn ? "D-N (not set)" : "Dm x Dn (not set)";
}

void AddVargas(const CChart& chart, const ChartRequest& request, Report& report) {
    ReportTable table;
    table.title = "Varga signs";
    table.columns = {"Body"};
    Json columns = Json::array();
    for (int column : request.vargaColumns) {
        const std::string label = VargaLabel(column);
        table.columns.push_back(label);
        // CSV headings count the varga columns after Body: the second requested varga gets
        // "signs_2".
        table.csvHeadings.emplace_back("signs_" + std::to_string(table.columns.size() - 1), label);
        columns.push_back({{"column", column}, {"label", label}, {"name", g_vargaNames[column]}});
    }
    Json bodies = Json::array();
    for (const ChartBody& numbered : ChartBodies(chart, request.allBodies)) {
        const int body = numbered.body;
        // Extra points read their signs from m_extraVargaSign by slot number; other bodies read
        // them from m_vargaSign.
        const bool extra = body >= kFirstExtraPointBody;
        std::vector<std::string> row{numbered.point.label};
        if (numbered.empty) {
            // An empty slot gets its label and one blank cell for each requested varga.
            row.resize(request.vargaColumns.size() + 1);
            table.rows.push_back(std::move(row));
            bodies.push_back(JsonObject({{"body", body}, {"name", numbered.point.label}, {"empty", true}}));
            continue;
        }
        std::vector<int> signs;
        signs.reserve(request.vargaColumns.size());
        for (int column : request.vargaColumns)
            signs.push_back(extra ? chart.m_extraVargaSign[body - kFirstExtraPointBody][column]
                                  : chart.m_vargaSign.Sign(body, column));
        if (report.tablesWanted) {
            for (int sign : signs) row.push_back(g_pszSignNames[sign]);
            table.rows.push_back(std::move(row));
        }
        // The JSON keeps the sign numbers; the table shows their names.
        bodies.push_back(
            JsonObject({{"body", body}, {"name", ChartBodyName(numbered)}, {"signs", std::move(signs)}}));
    }
    // With rows "bodies", the table's CSV rows are at "/vargas/bodies", while "columns" describes
    // the requested vargas.
    PutSection(report, "vargas", std::move(table), {{"columns", std::move(columns)}, {"bodies", std::move(bodies)}},
        "bodies");
}

void AddKarakas(const CChart& chart, const ChartRequest&, Report& report) {
    ReportTable table;
    table.title = "Chara karakas";
    table.columns = {"Chara karaka", "Planet", "Meaning of portfolio"};
    Json karakas = Json::array();
    // There is one row per karaka, in karaka order, and m_charaKaraka[k] is the planet holding
    // karaka k.
    for (int k = 0; k < chart.m_nCharaKarakas; ++k) {
        const int planet = chart.m_charaKaraka[static_cast<std::size_t>(k)];
        table.rows.push_back({kCharaKarakaNames[k], g_pszPlanetNames[planet], g_charaKarakaMeanings[k]});
        karakas.push_back(JsonObject({{"karaka", kCharaKarakaNames[k]},
                                      {"abbreviation", g_charaKarakaAbbrevs[k]},
                                      {"body", planet},
                                      {"name", g_pszPlanetNames[planet]},
                                      {"meaning", g_charaKarakaMeanings[k]}}));
    }
    PutSection(report, "karakas", std::move(table), std::move(karakas));
}

void AddSahams(const CChart& chart, const ChartRequest&, Report& report) {
    ReportTable table;
    table.title = "Sahamas";
    table.columns = {"Sahama name", "Position", "Nakshatra", "Meaning of sahama"};
    Json sahams = Json::array();
    for (int s = 0; s < kSahamaCount; ++s) {
        const double longitude = chart.m_specialPoint[static_cast<std::size_t>(s)].m_dLongitude;
        // Multiplying by 0.075 (27/360) gives the nakshatra span count: 100 degrees gives 7.5, so
        // nakshatra 7. The % 27 folds 360 back to 0.
        const int nakshatra = static_cast<int>(longitude * 0.075) % 27;
        table.rows.push_back({g_sahamaNames[s], FormatSignLongitude(longitude), g_nakshatraNames[nakshatra],
                              g_sahamaMeanings[s]});
        sahams.push_back(JsonObject({{"name", g_sahamaNames[s]},
                                     {"longitude", longitude},
                                     {"sign", SignOf(static_cast<int>(longitude / 30.0) % 12)},
                                     {"nakshatra", JsonObject({{"index", nakshatra}, {"name", g_nakshatraNames[nakshatra]}})},
                                     {"meaning", g_sahamaMeanings[s]}}));
    }
    PutSection(report, "sahams", std::move(table), std::move(sahams));
}

void AddAshtakavarga(const CChart& chart, const ChartRequest&, Report& report) {
    const CAshtakavarga& av = chart.m_ashtakavarga;
    ReportTable table;
    table.title = "Ashtakavarga (rasi chart)";
    table.columns = {"Point"};
    for (int s = 0; s < 12; ++s) table.columns.push_back(g_signAbbrevs[s]);
    // A row a point (its body number; none for the sarva's sum), its bindus from Aries.
    Json rows = Json::array();
    // Each row goes to the table as twelve bindu counts from Aries, and to the JSON with its body
    // number, or null for the sarva.
    const auto addRow = [&](const std::string& name, Json body, const SignBindus& bindus) {
        std::vector<std::string> row{name};
        for (int b : bindus) row.push_back(std::to_string(b));
        table.rows.push_back(std::move(row));
        rows.push_back(JsonObject({{"point", name},
                                   {"body", std::move(body)},
                                   {"bindus", std::vector<int>(bindus.begin(), bindus.end())}}));
    };
    // Only index 0 of the first dimension of m_bhinna and m_sarva is written, the eight point rows
    // then the sarva sum.
    for (int p = 0; p < kAshtakavargaPoints; ++p) addRow(kAshtakavargaPointNames[p], p, av.m_bhinna[0][p]);
    addRow("Sarva", nullptr, av.m_sarva[0]);
    PutSection(report, "ashtakavarga", std::move(table), std::move(rows));
}

void AddShadbala(const CChart& chart, const ChartRequest&, Report& report) {
    struct Column {
        const char* header;
        const char* key;
        CShadbala::Item item;
    };
    // One list drives the CSV headers, the JSON keys and the value looked up, so a column is added
    // here once for all three.
    constexpr Column kColumns[] = {
        {"Shadbala Rupas", "shadbala_rupas", CShadbala::kShadbalaRupas},
        {"Sthana Bala", "sthana", CShadbala::kSthanaBala},
        {"Kala Bala", "kaala", CShadbala::kKaalaBala},
        {"DigBala", "dig", CShadbala::kDigBala},
        {"Cheshta Bala", "cheshta", CShadbala::kCheshtaBala},
        {"DrigBala", "drig", CShadbala::kDrigBala},
        {"Naisargika Bala", "naisargika", CShadbala::kNaisargikaBala},
        {"% Strength", "percent_strength", CShadbala::kPercentStrength},
    };
    ReportTable table;
    table.title = "Shadbala";
    table.columns = {"Planet"};
    for (const Column& column : kColumns) table.columns.push_back(column.header);
    Json planets = Json::array();
    // Row p is body p + 1: the planet numbering skips index 0.
    for (int p = 0; p < kShadbalaPlanets; ++p) {
        const auto& values = chart.m_shadbala.m_planet[static_cast<std::size_t>(p)].m_value;
        std::vector<std::string> row{g_pszPlanetNames[p + 1]};
        Json planet = {{"body", p + 1}, {"name", g_pszPlanetNames[p + 1]}};
        for (const Column& column : kColumns) {
            row.push_back(FormatText("%.2f", values[column.item]));
            // The table rounds to two decimals; the JSON keeps the unrounded value.
            planet[column.key] = values[column.item];
        }
        table.rows.push_back(std::move(row));
        planets.push_back(std::move(planet));
    }
    ReportTable houses;
    houses.title = "Bhava bala";
    houses.columns = {"House", "Lord", "Dig", "Drishti", "Bhava Bala", "In rupas"};
    Json bhavas = Json::array();
    for (int h = 0; h < 12; ++h) {
        const CShadbala::HouseRow& row = chart.m_shadbala.m_house[static_cast<std::size_t>(h)];
        houses.rows.push_back({g_houseOrdinals[h], FormatText("%.2f", row.m_dLordBala), FormatText("%.2f", row.m_dDigBala),
                               FormatText("%.2f", row.m_dDrishtiBala), FormatText("%.2f", row.m_dBhavaBala),
                               FormatText("%.2f", row.m_dBhavaBalaRupas)});
        bhavas.push_back({{"house", h + 1}, {"lord_bala", row.m_dLordBala}, {"dig", row.m_dDigBala},
                          {"drishti", row.m_dDrishtiBala}, {"bhava_bala", row.m_dBhavaBala},
                          {"bhava_bala_rupas", row.m_dBhavaBalaRupas}});
    }
    // Each table points at its own JSON array; like the avasthas, this writer skips PutSection and
    // adds both whatever the report's flags say.
    table.jsonRows = "/shadbala/planets";
    houses.jsonRows = "/shadbala/houses";
    report.tables.push_back(std::move(table));
    report.tables.push_back(std::move(houses));
    report.json["shadbala"] = {{"planets", std::move(planets)}, {"houses", std::move(bhavas)}};
}

void AddPanchanga(const CChart& chart, const ChartRequest&, Report& report) {
    const CPanchanga& p = chart.m_panchanga;
    const int weekday = chart.m_currentDay.m_nWeekday, hora = chart.m_currentDay.m_nHoraLord;
    // Only index 0 of the tithi arrays is used, for both the name and the fraction.
    const int tithi = p.m_nTithi[0];
    // The fraction left is rounded to whole percent: 0.374 gives "37% left". The JSON keeps the
    // raw fraction.
    const auto percent = [](double fraction) { return FormatText("%d%% left", static_cast<int>(std::lround(fraction * 100))); };
    ReportTable table;
    table.title = "Panchanga of the birth";
    table.columns = {"Limb", "Value", "Left"};
    table.rows = {{"Weekday", g_weekdayNames[weekday], ""},
                  {"Tithi", g_tithiNames[tithi], percent(p.m_dTithiFraction[0])},
                  {"Nakshatra", g_nakshatraNames[p.m_nMoonNakshatra], percent(p.m_dMoonNakshatraFraction)},
                  {"Yoga", g_yogaNames[p.m_nYoga], percent(p.m_dYogaFraction)},
                  {"Karana", g_karanaNames[p.m_nKarana], percent(p.m_dKaranaFraction)},
                  {"Hora lord", g_pszPlanetNames[hora], ""}};
    // The rows point at the panchanga object itself, which holds one member per limb.
    table.jsonRows = "/panchanga";
    report.tables.push_back(std::move(table));
    const auto limb = [](int index, const char* name, double fraction) {
        return Json{{"index", index}, {"name", name}, {"fraction_left", fraction}};
    };
    report.json["panchanga"] = {{"weekday", {{"index", weekday}, {"name", g_weekdayNames[weekday]}}},
                                {"tithi", limb(tithi, g_tithiNames[tithi], p.m_dTithiFraction[0])},
                                {"nakshatra", limb(p.m_nMoonNakshatra, g_nakshatraNames[p.m_nMoonNakshatra],
                                                   p.m_dMoonNakshatraFraction)},
                                {"yoga", limb(p.m_nYoga, g_yogaNames[p.m_nYoga], p.m_dYogaFraction)},
                                {"karana", limb(p.m_nKarana, g_karanaNames[p.m_nKarana], p.m_dKaranaFraction)},
                                {"hora_lord", {{"body", hora}, {"name", g_pszPlanetNames[hora]}}}};
}

using SectionWriter = std::function<void(CTavroDoc&, const CChart&, const ChartRequest&, Report&)>;

// Adapts a writer that needs only the chart to SectionWriter, ignoring the document; as a template
// argument the writer needs no capture.
template <void (*Write)(const CChart&, const ChartRequest&, Report&)> SectionWriter OfChart() {
    return [](CTavroDoc&, const CChart& chart, const ChartRequest& request, Report& report) {
        Write(chart, request, report);
    };
}

// readsAnalysis marks the sections that SectionsReadAnalysis reports.
struct Section {
    std::string name;
    SectionWriter write;
    bool readsAnalysis = false; // the chart's ashtakavarga, shadbala, avasthas or yogas
};

// The order here is the order of the output and of ChartSectionNames. The dasa writer alone
// receives the document, and it uses only the request's dasa listing.
const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"bodies", OfChart<AddBodies>()},
        {"houses", OfChart<AddHouses>()},
        {"vargas", OfChart<AddVargas>()},
        {"karakas", OfChart<AddKarakas>()},
        {"arudhas", OfChart<AddArudhas>()},
        {"special_lagnas", OfChart<AddSpecialLagnas>()},
        {"upagrahas", OfChart<AddUpagrahas>()},
        {"sphutas", OfChart<AddSphutas>()},
        {"sahams", OfChart<AddSahams>()},
        {"ashtakavarga", OfChart<AddAshtakavarga>(), true},
        {"shadbala", OfChart<AddShadbala>(), true},
        {"avasthas", OfChart<AddAvasthas>(), true},
        {"yogas", OfChart<AddYogas>(), true},
        {"aspects", OfChart<AddAspects>()},
        {"relationships", OfChart<AddRelationships>()},
        {"panchanga", OfChart<AddPanchanga>()},
        {"dasa", [](CTavroDoc& document, const CChart&, const ChartRequest& request,
                    Report& report) { AddDasaSection(document, request.dasa, report); }},
    };
    return sections;
}

} // namespace

// Built once from Sections(), so it always matches the writers and their order.
const std::vector<std::string>& ChartSectionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Section& section : Sections()) all.push_back(section.name);
        return all;
    }();
    return names;
}

const std::vector<std::string>& DefaultChartSections() {
    static const std::vector<std::string> names = {"bodies", "houses", "karakas", "panchanga"};
    return names;
}

// A folded "all" gives every section, minus dasa for a year report. Otherwise each comma item must
// name a section, and duplicates are kept. No items at all throws InputError.
std::vector<std::string> ReadSections(const std::string& text, SectionsOf sectionsOf) {
    if (FoldedChoiceName(text) == SectionChoices().every) {
        std::vector<std::string> all = ChartSectionNames();
        if (sectionsOf == SectionsOf::kYear) std::erase(all, "dasa");
        return all;
    }
    std::vector<std::string> wanted;
    for (const std::string& name : SplitList(text)) wanted.push_back(ReadChoice(SectionChoices(), name).name);
    if (wanted.empty()) throw InputError("--sections", "no section named; expected some of the sections, or all");
    return wanted;
}

// A folded "all" gives every column from 0 to kVargaColumnCount - 1. Otherwise each label is read
// as a varga choice, with errors naming option, and a repeated label gives a repeated column.
std::vector<int> ReadVargaColumns(const std::string& text, const std::string& option) {
    std::vector<int> columns;
    const ChoiceKind vargas = VargaChoices();
    if (FoldedChoiceName(text) == vargas.every) {
        for (int column = 0; column < kVargaColumnCount; ++column) columns.push_back(column);
        return columns;
    }
    for (const std::string& label : SplitList(text))
        columns.push_back(ReadChoice(vargas, label, option).value);
    if (columns.empty()) throw InputError(option, "no varga named; expected labels such as D-9, or all");
    return columns;
}

void AddChartSections(CTavroDoc& document, const CChart& chart, const ChartRequest& request, Report& report) {
    // Reserves room for the birth member plus one member per requested name.
    ReserveMembers(report.json, 1 + request.sections.size());
    AddBirthSection(chart, report);
    // In the order of the table, whatever the order asked.
    for (const Section& section : Sections())
        if (std::ranges::find(request.sections, section.name) != request.sections.end())
            section.write(document, chart, request, report);
}

// Returns true when any requested name belongs to a section flagged readsAnalysis, so a caller can
// tell whether that analysis is needed first.
bool SectionsReadAnalysis(const std::vector<std::string>& sections) {
    return std::ranges::any_of(Sections(), [&](const Section& section) {
        return section.readsAnalysis && std::ranges::find(sections, section.name) != sections.end();
    });
}

Report ChartReport(CTavroDoc& document, const ChartRequest& request, bool jsonWanted, bool tablesWanted) {
    Report report;
    report.jsonWanted = jsonWanted;
    report.tablesWanted = tablesWanted;
    // The schema head is set first so that its members come before the sections; the flags are set
    // before any writer runs because the writers read them.
    report.json = SchemaHead(kChartSchema);
    AddChartSections(document, document.m_natalChart, request, report);
    return report;
}
