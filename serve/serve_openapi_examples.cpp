/*
 * Builds the request examples once, each a command, a key unique within it, a summary and the
 * members of a JSON body. Six of them start from one shared birth's date, time, zone and place, to
 * which With adds the members that example needs. The rest give their own members. Each example
 * stays one flat JSON object, so it can be sent as a body, or as a query with its lists joined.
 */
#include "serve/serve_openapi_examples.h"

namespace {

// The 1962 New Delhi birth the README and the help cast.
Json DelhiBirth() {
    return JsonObject(
        {{"date", "1962-02-04"}, {"time", "05:00:07.123"}, {"zone", "+5:30"}, {"place", "New Delhi"}});
}

// Takes `options` by value, so each call changes a fresh birth, never one shared with another
// example. A name in `more` that `options` already has takes `more`'s value.
Json With(Json options, const Json& more) {
    for (const auto& [name, value] : more.items()) options[name] = value;
    return options;
}

} // namespace

const std::vector<RequestExample>& RequestExamples() {
    // A function-local static is made on the first call and is safe to reach from several threads.
    // The reference returned stays valid for the rest of the program.
    static const std::vector<RequestExample> examples = {
        {"chart", "birth", "The bodies and houses of a birth",
         With(DelhiBirth(), JsonObject({{"sections", Json::array({"bodies", "houses"})}}))},
        {"chart", "ayanamsas", "The ayanamsas by name, in place of a chart",
         With(DelhiBirth(), JsonObject({{"ayanamsa", "list"}}))},
        {"dasa", "birth", "Two levels of the Vimsottari periods, with the true nodes",
         With(DelhiBirth(), JsonObject({{"levels", 2}, {"settings", JsonObject({{"TrueNodes", 1}})}}))},
        {"dasa", "systems", "The dasa systems with their codes", JsonObject({{"list", true}})},
        {"panchanga", "day", "The panchanga of a day",
         JsonObject({{"date", "2026-12-12"}, {"place", "New Delhi"}})},
        {"ephemeris", "month", "A month's positions",
         JsonObject({{"date", "2027-01-01"}, {"place", "Chennai"}})},
        {"transits", "quarter", "Three months of transits against a birth",
         With(DelhiBirth(), JsonObject({{"from", "2027-01-01"}, {"to", "2027-04-01"}}))},
        {"year", "age", "The year chart of the 64th birthday", With(DelhiBirth(), JsonObject({{"age", 64}}))},
        {"eclipses", "years", "The eclipses of two years, marked as seen from a place or not",
         JsonObject({{"date", "2026-01-01"}, {"place", "New Delhi"}, {"to", "2028-01-01"}})},
        {"match", "couple", "Two births matched, the first the bride's",
         JsonObject({{"date", "1990-05-15"},
                     {"time", "10:15"},
                     {"place", "Chennai"},
                     {"partner-date", "1992-11-02"},
                     {"partner-time", "6:40"},
                     {"partner-place", "New Delhi"},
                     {"first-is", "bride"}})},
        {"places", "name", "The places named Springfield, most populous first",
         JsonObject({{"name", "Springfield"}, {"limit", 5}})},
        {"picture", "navamsa", "A North Indian navamsa chart as SVG",
         With(DelhiBirth(), JsonObject({{"chart", "north"}, {"varga", "D-9"}, {"format", "svg"}}))},
    };
    return examples;
}
