/*
 * Builds the `transits` report from ListTransits over the document's natal chart. Each event
 * becomes one JSON row and one text table row. The text columns read date, time and zone back from
 * the JSON row's moment, so the two forms show the same civil time. The fields of the JSON row
 * depend on the event's kind. The judgement fields from the event's CalendarCell are merged into
 * every row.
 */
#include "cli/transits_command.h"

#include "cli/chart_sections.h"
#include "cli/chart_zone.h"
#include "cli/cli_errors.h"
#include "core/body_names.h"
#include "core/civil_time.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "document/transit_period.h"

namespace {

// Gives the JSON "kind" string. The empty string is returned only for a value outside the listed
// kinds.
const char* KindName(TransitKind kind) {
    switch (kind) {
    case TransitKind::kSignEntry:
        return "sign_entry";
    case TransitKind::kNakshatraEntry:
        return "nakshatra_entry";
    case TransitKind::kPassage:
        return "passage";
    case TransitKind::kStation:
        return "station";
    case TransitKind::kSadeSati:
        return "sade_sati";
    case TransitKind::kKantaka:
        return "kantaka";
    case TransitKind::kAshtama:
        return "ashtama";
    }
    return "";
}

// The event as the text's "Event" column says it.
std::string EventText(const TransitEvent& event) {
    switch (event.kind) {
    case TransitKind::kSignEntry:
        return std::string("enters ") + g_signNames[event.division];
    case TransitKind::kNakshatraEntry:
        return std::string("enters ") + g_nakshatraNames[event.division];
    case TransitKind::kPassage:
        // A natalBody of 0 or more names a natal body; otherwise the passage is over a house cusp.
        // For example, a retrograde passage over cusp 7 reads "over cusp 7, retrograde".
        return (event.natalBody >= 0 ? std::string("over natal ") + g_pszPlanetNames[event.natalBody]
                                     : "over cusp " + std::to_string(event.natalHouse)) +
               (event.retrograde ? ", retrograde" : "");
    case TransitKind::kStation:
        return event.retrograde ? "turns retrograde" : "turns direct";
    case TransitKind::kSadeSati:
        return "Sade Sati";
    case TransitKind::kKantaka:
        return "Kantaka (4th from the Moon)";
    case TransitKind::kAshtama:
        return "Ashtama (8th from the Moon)";
    }
    return "";
}

// A house from the natal Moon or lagna: "6 bad", "11 good, vedha".
std::string HouseText(int house, bool good, bool vedha) {
    return std::to_string(house) + (good ? " good" : " bad") + (vedha ? ", vedha" : "");
}

// "Swarna - golden": its name and what the name means.
Json MurthiOf(int murthi) {
    const std::string text = g_murthiNames[murthi];
    const auto dash = text.find(" - ");
    // For "Swarna - golden", dash is 6, so the name is substr(0, 6) = "Swarna" and the meaning is
    // substr(9) = "golden", past the three characters " - ".
    return JsonObject({{"index", murthi}, {"name", text.substr(0, dash)}, {"meaning", text.substr(dash + 3)}});
}

// Negative goodKakshya and bindus values become JSON null. goodKakshya is three-valued: negative
// gives null, 1 gives true, any other value gives false.
Json Judgement(const CalendarCell& cell) {
    const auto fromReference = [](int house, bool good, bool vedha) {
        return JsonObject({{"house", house}, {"good", good}, {"vedha", vedha}});
    };
    return JsonObject(
        {{"from_moon", fromReference(cell.houseFromMoon, cell.goodFromMoon, cell.vedhaFromMoon)},
         {"from_lagna", fromReference(cell.houseFromLagna, cell.goodFromLagna, cell.vedhaFromLagna)},
         {"tara", JsonObject({{"index", cell.tara}, {"name", g_taraNames[cell.tara]}, {"good", cell.goodTara}})},
         {"kakshya", JsonObject({{"lord", Named(cell.kakshyaLord, g_pszPlanetNames[cell.kakshyaLord])},
                                 {"good", cell.goodKakshya < 0 ? Json() : Json(cell.goodKakshya == 1)}})},
         {"bindus", cell.bindus < 0 ? Json() : Json(cell.bindus)}});
}

} // namespace

// fromJd and toJd are UT Julian days. Throws ComputeError before anything is built when the
// listing fails, so no partial report is returned.
Report TransitsReport(const CTavroDoc& document, double fromJd, double toJd) {
    const CChart& natal = document.m_natalChart;
    const TransitListing listing = ListTransits(natal, fromJd, toJd);
    if (!listing.status.ok()) throw ComputeError(listing.status.error);

    // The civil zone is found once, but momentOf asks EventZoneWest for each moment. Its value is
    // negated before Moment takes it, so moments on either side of a zone change carry different
    // offsets.
    const auto civil = ChartCivilZoneOf(natal);
    // A moment in the civil time of its own date.
    const auto momentOf = [&](double jdUt) { return Moment(jdUt, -EventZoneWest(natal, civil, jdUt)); };
    // Joins a moment's date and time with a space. It is used for the title and the Until column.
    const auto momentText = [](const Json& moment) {
        return moment.at("date").get<std::string>() + " " + moment.at("time").get<std::string>();
    };

    Report report;
    report.json = SchemaHead("kalomithra-transits");
    AddBirthSection(natal, report);
    report.json["from"] = momentOf(fromJd);
    report.json["to"] = momentOf(toJd);

    ReportTable table;
    // The title reads the from/to moments back from the JSON, so it matches them exactly.
    table.title = "Transits from " + momentText(report.json["from"]) + " to " + momentText(report.json["to"]);
    table.columns = {"Date", "Time", "Zone", "Graha", "Event", "Until", "From Moon", "From lagna",
                     "Tara", "Kakshya lord", "Bindus", "Murthi"};
    // Points the table at the JSON array stored under "transits" at the end of this function.
    table.jsonRows = "/transits";
    Json rows = Json::array();
    for (const TransitEvent& event : listing.events) {
        const CalendarCell& cell = event.judgement;
        Json row = JsonObject({{"kind", KindName(event.kind)},
                               {"body", Named(event.planet, g_pszPlanetNames[event.planet])},
                               {"moment", momentOf(event.jdUt)}});
        // A zero untilJdUt means the event has no end. "until" is then left out, and the Until
        // column is empty through the contains check.
        if (event.untilJdUt != 0.0) row["until"] = momentOf(event.untilJdUt);
        switch (event.kind) {
        case TransitKind::kSignEntry:
            row["sign"] = Named(event.division, g_signNames[event.division]);
            break;
        case TransitKind::kSadeSati:
        case TransitKind::kKantaka:
        // The spell kinds also list each sign entry within the spell, with its moment.
        case TransitKind::kAshtama: {
            row["sign"] = Named(event.division, g_signNames[event.division]);
            Json entries = Json::array();
            for (const SpellEntry& entry : event.spellEntries)
                entries.push_back(JsonObject({{"moment", momentOf(entry.jdUt)},
                                              {"sign", Named(entry.sign, g_signNames[entry.sign])}}));
            row["entries"] = std::move(entries);
            break;
        }
        case TransitKind::kNakshatraEntry:
            row["nakshatra"] = Named(event.division, g_nakshatraNames[event.division]);
            break;
        case TransitKind::kPassage:
            row["over"] = event.natalBody >= 0
                              ? JsonObject({{"body", Named(event.natalBody, g_pszPlanetNames[event.natalBody])},
                                            {"longitude", event.natalLongitude}})
                              : JsonObject({{"house", event.natalHouse}, {"longitude", event.natalLongitude}});
            row["retrograde"] = event.retrograde;
            break;
        case TransitKind::kStation:
            row["retrograde"] = event.retrograde;
            break;
        }
        // Adds from_moon, from_lagna, tara, kakshya and bindus. None of these keys is set earlier
        // in the row.
        row.update(Judgement(cell));
        if (cell.murthi >= 0) row["murthi"] = MurthiOf(cell.murthi);

        // `moment` is a reference into `row`, so the text row must be built before `row` is moved
        // into `rows`.
        const Json& moment = row.at("moment");
        table.rows.push_back({moment.at("date"), moment.at("time"), OffsetText(moment.at("zone").get<double>()),
                              g_pszPlanetNames[event.planet], EventText(event),
                              row.contains("until") ? momentText(row.at("until")) : "",
                              HouseText(cell.houseFromMoon, cell.goodFromMoon, cell.vedhaFromMoon),
                              HouseText(cell.houseFromLagna, cell.goodFromLagna, cell.vedhaFromLagna),
                              std::string(g_taraNames[cell.tara]) + (cell.goodTara ? " good" : " bad"),
                              std::string(g_pszPlanetNames[cell.kakshyaLord]) +
                                  (cell.goodKakshya < 0 ? "" : cell.goodKakshya ? " good" : " bad"),
                              cell.bindus < 0 ? "" : std::to_string(cell.bindus),
                              cell.murthi < 0 ? "" : MurthiOf(cell.murthi).at("name").get<std::string>()});
        rows.push_back(std::move(row));
    }
    report.tables.push_back(std::move(table));
    report.json["transits"] = std::move(rows);
    return report;
}
