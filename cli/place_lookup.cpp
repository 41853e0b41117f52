#include "cli/place_lookup.h"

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

// The shortest form that picks the place's region: a US state without ", USA", a country by its name.
std::string RegionShortText(const AtlasMatch& place) {
    const std::string name = RegionName(place);
    return place.nRegion >= kFirstUsStateRow ? name.substr(0, name.find(", USA")) : name;
}

// Tells which of several places was taken, and how to write the most populous one in another region.
void TellChoice(const PlaceChoice& choice, const std::string& text, const std::string& argument) {
    // Where the others lie in the same region, only their coordinates tell them apart.
    TellNotice("kalomithra: " + argument + ": \"" + text + "\" names several places; took the most populous, " +
               PlaceText(choice.taken) +
               (choice.another ? "; write \"" + std::string(choice.name) + ", " + RegionShortText(*choice.another) +
                                     "\" for another"
                               : std::string("; give --lon and --lat for another")));
}

// A text that folds to no key would begin every name in the atlas.
void RefuseNoName(const std::string& text, const std::string& argument) {
    if (FoldPlaceName(text).empty())
        throw InputError(argument, "expected a place name, as \"New Delhi\" or \"Delhi, India\"");
}

} // namespace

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
        throw InputError(argument, "no place in the atlas is called \"" + text +
                                       "\"; expected a name the command \"kalomithra places\" finds");
    if (choice.places.size() > 1) TellChoice(choice, text, argument);
    return choice.taken;
}

std::string RegionName(const AtlasMatch& place) {
    return std::string(g_regionTable[place.nRegion].name);
}

std::string PlaceText(const AtlasMatch& place) {
    return std::string(place.szName) + ", " + RegionName(place);
}
