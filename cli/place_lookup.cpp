#include "cli/place_lookup.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_errors.h"
#include "core/data_folder.h"
#include "core/region_table.h"

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The region as typed: its code, its name, or a part of a name "New York, USA" before or after the comma.
bool InRegion(const AtlasMatch& place, const std::string& region) {
    const RegionRow& row = g_regionTable[place.nRegion];
    const std::string name = Lowered(row.name);
    return name == region || Lowered(row.code) == region || name.starts_with(region + ",") ||
           name.ends_with(", " + region);
}

std::string PlaceText(const AtlasMatch& place) {
    return std::string(place.szName) + ", " + RegionName(place);
}

} // namespace

std::vector<AtlasMatch> SearchPlaces(const std::string& text, const std::string& argument) {
    std::vector<AtlasMatch> matches(kMaxPlaces);
    int count = 0;
    const AtlasResult result = FindPlaceInAtlas(text, "ALL", count, matches, AtlasFilePath());
    if (result == AtlasResult::Missing || result == AtlasResult::Corrupted)
        throw InputError(argument, "the atlas \"" + AtlasFilePath() + "\" is " +
                                       (result == AtlasResult::Missing ? "missing" : "damaged") +
                                       "; give --lon and --lat instead");
    // A search that only matched once the text was shortened found other names.
    if (result == AtlasResult::Shortened) count = 0;
    matches.resize(static_cast<std::size_t>(count));
    return matches;
}

AtlasMatch FindOnePlace(const std::string& text, const std::string& argument) {
    const auto comma = text.rfind(',');
    const std::string name = Trimmed(comma == std::string::npos ? text : text.substr(0, comma));
    const std::string region = comma == std::string::npos ? "" : Lowered(Trimmed(text.substr(comma + 1)));
    if (name.empty()) throw InputError(argument, "expected a place name, as \"New Delhi\" or \"Delhi, India\"");
    std::vector<AtlasMatch> found = SearchPlaces(name, argument);
    if (!region.empty())
        std::erase_if(found, [&](const AtlasMatch& place) { return !InRegion(place, region); });
    std::vector<AtlasMatch> equal;
    std::copy_if(found.begin(), found.end(), std::back_inserter(equal),
                 [&](const AtlasMatch& place) { return Lowered(place.szName) == Lowered(name); });
    const std::vector<AtlasMatch>& candidates = equal.empty() ? found : equal;
    if (candidates.size() == 1) return candidates.front();
    if (candidates.empty())
        throw InputError(argument, "no place in the atlas is called \"" + text +
                                       "\"; expected a name the command \"kalomithra places\" finds");
    constexpr std::size_t kListed = 8;
    std::string listed;
    for (std::size_t i = 0; i < std::min(candidates.size(), kListed); ++i)
        listed += (i ? "; " : "") + PlaceText(candidates[i]);
    if (candidates.size() > kListed) listed += "; and " + std::to_string(candidates.size() - kListed) + " more";
    throw InputError(argument, "\"" + text + "\" names " + std::to_string(candidates.size()) +
                                   " places (" + listed +
                                   "); expected one: the whole name, and its country or state after a comma");
}

std::string RegionName(const AtlasMatch& place) {
    return std::string(g_regionTable[place.nRegion].name);
}

double LongitudeEast(const AtlasMatch& place) {
    const double degrees =
        place.nLongitudeDegrees + place.nLongitudeMinutes / 60.0 + place.nLongitudeSeconds / 3600.0;
    return place.bEast ? degrees : -degrees;
}

double LatitudeNorth(const AtlasMatch& place) {
    const double degrees =
        place.nLatitudeDegrees + place.nLatitudeMinutes / 60.0 + place.nLatitudeSeconds / 3600.0;
    return place.bNorth ? degrees : -degrees;
}
