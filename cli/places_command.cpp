/*
 * Lists the atlas places a text matches, building a text table and a JSON list row by row from the
 * same search result. When the limit leaves matches out, an aside under the table counts them.
 * SearchPlaces refuses an empty name or an unreadable atlas, and an empty result is refused here
 * with nearby spellings offered.
 */
#include "cli/places_command.h"

#include <cmath>

#include "cli/cli_errors.h"
#include "cli/place_lookup.h"
#include "core/region_table.h"
#include "core/text_format.h"

namespace {

// Rounds the absolute hours to whole minutes and keeps the sign apart. For example, -5.5 gives
// "-5:30", 5.75 gives "+5:45" and 0 gives "+0:00".
std::string ZoneText(double hoursEast) {
    const int minutes = static_cast<int>(std::lround(std::fabs(hoursEast) * 60.0));
    return FormatText("%c%d:%02d", hoursEast < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// The side letter stands between degrees and minutes, and the degrees are not padded: 77, 12, 5,
// 'E' gives 77E12'05".
std::string AngleText(int degrees, int minutes, int seconds, char side) {
    return FormatText("%d%c%02d'%02d\"", degrees, side, minutes, seconds);
}

} // namespace

Report PlacesReport(const std::string& text, std::size_t limit) {
    const PlaceSearch search = SearchPlaces(text, limit, "place");
    if (search.places.empty())
        throw InputError("place", "no place in the atlas is called \"" + text + "\" or begins so" + DidYouMeanPlaces(text));
    Report report;
    report.json = SchemaHead("kalomithra-places");
    ReportTable table;
    table.columns = {"Place",     "Region",    "Population", "Longitude",
                     "Latitude",  "Time zone", "Zone",       "Daylight zone"};
    table.jsonRows = "/places";
    Json list = Json::array();
    for (const FoundPlace& found : search.places) {
        const AtlasMatch& place = found.place;
        table.rows.push_back({place.szName, RegionName(place), std::to_string(found.population),
                              AngleText(place.nLongitudeDegrees, place.nLongitudeMinutes, place.nLongitudeSeconds,
                                        place.bEast ? 'E' : 'W'),
                              AngleText(place.nLatitudeDegrees, place.nLatitudeMinutes, place.nLatitudeSeconds,
                                        place.bNorth ? 'N' : 'S'),
                              place.strZone, ZoneText(place.dStandardZone), ZoneText(place.dDaylightZone)});
        // The JSON gives signed decimal degrees east and north where the table shows degrees,
        // minutes and seconds with a side letter.
        list.push_back(JsonObject({{"name", place.szName},
                                   {"region", RegionName(place)},
                                   {"region_code", g_regionTable[place.nRegion].code},
                                   {"population", found.population},
                                   {"name_equal", found.nameEqual},
                                   {"longitude", AtlasLongitudeEast(place)},
                                   {"latitude", AtlasLatitudeNorth(place)},
                                   {"altitude_m", AtlasAltitude(place)},
                                   {"zone_name", place.strZone},
                                   {"zone", place.dStandardZone},
                                   {"daylight_zone", place.dDaylightZone}}));
    }
    report.tables.push_back(std::move(table));
    // The count past the limit. With 40 matches and a limit of 25, the aside reads "15 more places
    // match past --limit 25; --limit 40 lists them all".
    const std::size_t more = search.total - search.places.size();
    if (more > 0) {
        ReportTable note;
        note.aside = true;
        note.lines = {FormatText("%zu more %s past --limit %zu; --limit %zu lists them all", more,
                                 more == 1 ? "place matches" : "places match", limit, search.total)};
        report.tables.push_back(std::move(note));
    }
    report.json["places"] = std::move(list);
    report.json["more"] = more;
    return report;
}
