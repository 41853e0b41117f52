#include "cli/place_lookup.h"

#include <optional>

#include "cli/cli_errors.h"
#include "cli/notices.h"
#include "core/data_folder.h"
#include "core/place_folding.h"
#include "core/region_table.h"

namespace {

InputError UnreadableAtlas(AtlasResult result, const std::string& argument) {
    return InputError(argument, "the atlas \"" + AtlasFilePath() + "\" is " +
                                    (result == AtlasResult::Missing ? "missing" : "damaged") +
                                    "; give --lon and --lat instead");
}

// The shortest form that picks the place's region: its division, a US state without ", USA", a country
// by its name.
std::string RegionShortText(const AtlasMatch& place) {
    if (!place.division.empty()) return place.division;
    const std::string_view name = g_regionTable[static_cast<std::size_t>(place.nRegion)].name;
    return std::string(place.nRegion >= kFirstUsStateRow ? name.substr(0, name.find(", USA")) : name);
}

bool SamePlace(const AtlasMatch& a, const AtlasMatch& b) {
    return std::string_view(a.szName) == b.szName && a.nRegion == b.nRegion &&
           AtlasLongitudeEast(a) == AtlasLongitudeEast(b) && AtlasLatitudeNorth(a) == AtlasLatitudeNorth(b);
}

// A form that takes `place` back by its own name (not the other name typed), the shortest first: with its
// division or region, or its whole region; none where only its coordinates tell it from a more populous
// place of the name.
std::optional<std::string> FormTakingBack(const AtlasMatch& place) {
    const std::string name(place.szName);
    for (const std::string& form : {name + ", " + RegionShortText(place), PlaceForm(place)}) {
        const PlaceChoice back = ChooseAtlasPlace(form, AtlasFilePath());
        if (!back.places.empty() && SamePlace(back.taken, place)) return form;
    }
    return std::nullopt;
}

// Tells which of several places was taken, and how to write the most populous one in another region.
void TellChoice(const PlaceChoice& choice, const std::string& text, const std::string& argument) {
    // Where the others lie in the same region, only their coordinates tell them apart.
    const std::optional<std::string> form = choice.another ? FormTakingBack(*choice.another) : std::nullopt;
    TellNotice("kalomithra: " + argument + ": \"" + text + "\" names several places; took the most populous, " +
               PlaceText(choice.taken) +
               (form ? "; write \"" + *form + "\" for another" : std::string("; give --lon and --lat for another")));
}

// A text that folds to no key would begin every name in the atlas.
void RefuseNoName(const std::string& text, const std::string& argument) {
    if (FoldPlaceName(text).empty())
        throw InputError(argument, "expected a place name, as \"New Delhi\" or \"Delhi, India\"");
}

constexpr std::string_view kDidYouMean = "; did you mean \"";
constexpr std::string_view kBetweenSuggestions = "\", \"";

} // namespace

std::string DidYouMeanPlaces(const std::string& text) {
    std::string offer;
    const std::vector<PlaceSuggestion> near = SuggestAtlasPlaces(text, kSuggestedPlaces, AtlasFilePath());
    for (std::size_t i = 0; i < near.size(); ++i)
        offer += std::string(i == 0 ? kDidYouMean : kBetweenSuggestions) + near[i].form;
    return near.empty() ? offer : offer + "\"?";
}

PlaceSearch SearchPlaces(const std::string& text, std::size_t limit, const std::string& argument) {
    RefuseNoName(text, argument);
    const PlaceSearch search = SearchAtlasFile(text, "ALL", limit, false, AtlasFilePath());
    if (search.result == AtlasResult::Missing || search.result == AtlasResult::Corrupted)
        throw UnreadableAtlas(search.result, argument);
    return search;
}

AtlasMatch FindOnePlace(const std::string& text, const std::string& argument) {
    RefuseNoName(text, argument);
    const PlaceChoice choice = ChooseAtlasPlace(text, AtlasFilePath());
    if (choice.result == AtlasResult::Missing || choice.result == AtlasResult::Corrupted)
        throw UnreadableAtlas(choice.result, argument);
    if (choice.tooLong)
        throw InputError(argument, "a place name of " + std::to_string(text.size()) +
                                       " characters is longer than any in the atlas (" +
                                       std::to_string(choice.longestName) + "); expected a name the command \"kalomithra places\" finds");
    if (choice.places.empty())
        throw InputError(argument, "no place in the atlas is called \"" + text + "\"" + DidYouMeanPlaces(text) +
                                       "; expected a name the command \"kalomithra places\" finds");
    if (choice.places.size() > 1) TellChoice(choice, text, argument);
    return choice.taken;
}

std::vector<std::string> SuggestedPlacesOf(std::string_view message) {
    std::vector<std::string> forms;
    const std::size_t begin = message.find(kDidYouMean);
    if (begin == std::string_view::npos) return forms;
    std::string_view rest = message.substr(begin + kDidYouMean.size());
    for (std::size_t end; (end = rest.find('"')) != std::string_view::npos; rest.remove_prefix(end + kBetweenSuggestions.size())) {
        forms.emplace_back(rest.substr(0, end));
        if (!rest.substr(end).starts_with(kBetweenSuggestions)) break;
    }
    return forms;
}

std::string RegionName(const AtlasMatch& place) {
    return PlaceStateName(place);
}

std::string PlaceText(const AtlasMatch& place) {
    return PlaceForm(place);
}
