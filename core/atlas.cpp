#include "core/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <numbers>
#include <unordered_set>

#include "core/place_folding.h"
#include "core/whole_file.h"
#include "core/zone_map.h"

namespace {

constexpr double kEarthRadiusKm = 6371.0088; // mean radius (IUGG)
// Far above any atlas (the generated one holds some 12 MB).
constexpr FileSizeLimit kAtlasSizeLimit{std::uint64_t{1} << 30, "an atlas file"};

using RegionOtherNames = std::vector<std::pair<std::string, int>>;

// The regions' names are short: a text after a comma longer than the longest of them names no region,
// so a reading is looked for only after the last commas of a text.
std::size_t LongestRegionText(const RegionOtherNames& otherNames, const AtlasIndex* index) {
    static const std::size_t longestInTable = [] {
        std::size_t most = 0;
        for (const RegionRow& row : g_regionTable) most = std::max(most, row.name.size());
        return most;
    }();
    std::size_t longest = longestInTable;
    for (const auto& [name, row] : otherNames) longest = std::max(longest, name.size());
    // A division may be followed by its country: "Tamil Nadu, India".
    std::size_t longestDivision = 0;
    if (index)
        for (const AtlasIndex::Division& division : index->Divisions())
            longestDivision = std::max(longestDivision, division.name.size());
    return longestDivision == 0 ? longest : longestDivision + 2 + longest;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The region rows a selector of SearchAtlas chooses; none for an unknown code.
RegionRows SelectedRows(std::string_view selector) {
    RegionRows rows;
    const auto take = [&](int first, int last) {
        for (int row = first; row < last; ++row) rows.set(static_cast<std::size_t>(row));
    };
    if (selector == "ALL")
        rows.set();
    else if (selector == "WORLD")
        take(0, kCountryCount);
    else if (selector == "US" || selector == "USA")
        take(kFirstUsStateRow, kRegionCount);
    else if (const auto row = FindRegionRow(selector))
        take(*row, *row + 1);
    return rows;
}

// A reading's name as the index keys it, and the keys it is looked for by: its key, and where its last
// word may be begun rather than abbreviated ("St" of "Stockholm"), that word as typed too.
struct ReadingKeys {
    std::string key;
    std::string asBegun;
    const PlaceReading* reading;
};

std::vector<ReadingKeys> KeysOf(std::span<const PlaceReading> readings) {
    std::vector<ReadingKeys> keys;
    for (const PlaceReading& reading : readings) {
        std::string key = FoldPlaceName(reading.name);
        // A text of no Latin letter names no place; an empty one begins every name.
        if (key.empty() && !reading.name.empty()) continue;
        keys.push_back({std::move(key), FoldedAsBegun(reading.name), &reading});
    }
    return keys;
}

// A place found, ranked: a name equal to the text first, then the most populous, then file order.
struct Ranked {
    AtlasIndex::PlaceFacts facts;
    bool nameEqual = false;
    std::string_view readingName;
};

bool RankedBefore(const Ranked& a, const Ranked& b) {
    if (a.nameEqual != b.nameEqual) return a.nameEqual;
    if (a.facts.population != b.facts.population) return a.facts.population > b.facts.population;
    return a.facts.place < b.facts.place;
}

// The distinct places whose keys equal or begin with a reading's keys, in the reading's regions and in
// `rows`, best first.
std::vector<Ranked> RankedPlaces(const AtlasIndex& index, std::span<const ReadingKeys> keys, const RegionRows& rows) {
    std::vector<Ranked> places;
    const auto add = [&](const ReadingKeys& k, AtlasIndex::KeyRange range, bool nameEqual) {
        for (const auto& f : index.Facts(index.PlacesOf(range)))
            if (rows.test(static_cast<std::size_t>(f.region)) && k.reading->Holds(f.region, f.division))
                places.push_back({f, nameEqual, k.reading->name});
    };
    for (const ReadingKeys& k : keys) {
        if (k.key.size() > index.LongestKey()) continue;
        add(k, index.Equal(k.key), true);
        add(k, index.Beginning(k.key), false);
        if (!k.asBegun.empty()) add(k, index.Beginning(k.asBegun), false);
    }
    std::sort(places.begin(), places.end(), RankedBefore);
    // Each place's best finding comes first among its own. The places seen are kept by number, not as a
    // mark for every place of the atlas, which a look-up of a few places would clear whole.
    std::unordered_set<std::uint32_t> seen;
    seen.reserve(places.size());
    std::erase_if(places, [&](const Ranked& r) { return !seen.insert(r.facts.place).second; });
    return places;
}

// RankedPlaces, where `shorten` allows it of the keys shortened one character at a time until some place
// begins with them; `shortened` tells whether they were.
std::vector<Ranked> RankedOrShortened(const AtlasIndex& index, std::vector<ReadingKeys> keys, const RegionRows& rows,
                                      bool shorten, bool& shortened) {
    shortened = false;
    std::vector<Ranked> places = RankedPlaces(index, keys, rows);
    // A name longer than any in the atlas finds nothing until it is cut to the longest: the search goes
    // on from there rather than one character at a time.
    while (places.empty() && shorten) {
        bool anyLeft = false;
        for (ReadingKeys& k : keys) {
            k.asBegun.clear();
            if (k.key.empty()) continue;
            k.key.resize(std::min(k.key.size() - 1, index.LongestKey()));
            while (!k.key.empty() && k.key.back() == ' ') k.key.pop_back();
            anyLeft = anyLeft || !k.key.empty();
        }
        // A key shortened to nothing would begin every name.
        std::erase_if(keys, [](const ReadingKeys& k) { return k.key.empty(); });
        if (!anyLeft) break;
        shortened = true;
        places = RankedPlaces(index, keys, rows);
        // What begins with a shortened text is not equal to the text typed.
        for (Ranked& r : places) r.nameEqual = false;
    }
    return places;
}

// The first `limit` places of `ranked` as a search gives them.
PlaceSearch Listed(const std::vector<Ranked>& ranked, std::size_t limit, const AtlasIndex& index,
                   bool shortened) {
    PlaceSearch search;
    search.total = ranked.size();
    for (std::size_t i = 0; i < std::min(limit, ranked.size()); ++i)
        search.places.push_back(
            {index.Place(ranked[i].facts.place), ranked[i].facts.population, ranked[i].nameEqual});
    search.result = shortened               ? AtlasResult::Shortened
                    : ranked.size() > limit ? AtlasResult::MaximumReached
                                            : AtlasResult::Finished;
    return search;
}

// PlaceReadings with the index's other names of regions, which only a text with a comma reads.
std::vector<PlaceReading> ReadingsOf(std::string_view text, const AtlasIndex& index) {
    static const RegionOtherNames none;
    return PlaceReadings(text, text.find(',') == std::string_view::npos ? none : index.RegionNames(), &index);
}

PlaceSearch Search(std::string_view text, std::string_view regionSelector, std::size_t limit, bool shorten,
                   const AtlasIndex& index) {
    const std::vector<PlaceReading> readings = ReadingsOf(text, index);
    bool shortened = false;
    const std::vector<Ranked> ranked =
        RankedOrShortened(index, KeysOf(readings), SelectedRows(regionSelector), shorten, shortened);
    return Listed(ranked, limit, index, shortened || (shorten && ranked.empty()));
}

// The outcome of a look-up that could not read the atlas.
template <typename Outcome>
Outcome Unread(AtlasResult result) {
    Outcome outcome;
    outcome.result = result;
    return outcome;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The central angle between two points (haversine), radians.
double CentralAngle(double lon1, double lat1, double lon2, double lat2) {
    const double dLat = Radians(lat2 - lat1), dLon = Radians(lon2 - lon1);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * std::asin(std::min(1.0, std::sqrt(h)));
}

// A folded key's state part where it ends with the country ("IL USA" IL, "OHIO UNITED STATES" OHIO), as
// people write "Springfield, IL, USA"; the key itself otherwise.
std::string_view WithoutUsa(std::string_view key) {
    for (const std::string_view country : {" UNITED STATES OF AMERICA", " UNITED STATES", " USA", " US"})
        if (key.size() > country.size() && key.ends_with(country)) return key.substr(0, key.size() - country.size());
    return key;
}

// A place spelled near a typed name, with how near.
struct Near {
    AtlasIndex::PlaceFacts facts;
    std::size_t distance = 0;
};

// The edits a name may be from a typed one to be offered: a slip of a letter or two, more in a long name.
constexpr std::size_t kMostEdits = 3;
std::size_t EditsAllowed(std::string_view key) {
    return key.size() <= 3 ? 1 : key.size() <= 7 ? 2 : kMostEdits;
}

// The divisions of `index` a text after a comma names: by a name or short form ("Tamil Nadu", "TN"), or
// so followed by its country after another comma ("TN, India").
std::vector<int> DivisionsNamedBy(std::string_view typed, const RegionOtherNames& otherNames, const AtlasIndex& index) {
    std::vector<int> divisions;
    if (index.DivisionNames().empty()) return divisions;
    const std::size_t comma = typed.rfind(',');
    const std::string key = FoldPlaceName(comma == std::string_view::npos ? typed : Trimmed(typed.substr(0, comma)));
    const RegionRows countries =
        comma == std::string_view::npos ? RegionRows().set() : RegionsNamedBy(Trimmed(typed.substr(comma + 1)), otherNames);
    if (key.empty() || countries.none()) return divisions;
    for (const auto& [name, division] : index.DivisionNames())
        if (name == key && countries.test(static_cast<std::size_t>(index.Divisions()[static_cast<std::size_t>(division)].region)))
            divisions.push_back(division);
    return divisions;
}

// The keys a region row is written by: its name and code, and a US state's name without ", USA" and code
// without "US" (empty for a country), folded once for every search that reads a region.
struct RegionKeys {
    std::string name, code, stateName, stateCode;
};

const std::array<RegionKeys, kRegionCount>& FoldedRegionKeys() {
    static const std::array<RegionKeys, kRegionCount> keys = [] {
        constexpr std::string_view kUsa = ", USA";
        std::array<RegionKeys, kRegionCount> folded;
        for (int row = 0; row < kRegionCount; ++row) {
            const RegionRow& region = g_regionTable[static_cast<std::size_t>(row)];
            RegionKeys& k = folded[static_cast<std::size_t>(row)];
            k.name = FoldPlaceName(region.name);
            k.code = FoldPlaceName(region.code);
            if (row >= kFirstUsStateRow) {
                k.stateName = FoldPlaceName(region.name.substr(0, region.name.find(kUsa)));
                k.stateCode = FoldPlaceName(region.code.substr(2));
            }
        }
        return folded;
    }();
    return keys;
}

} // namespace

RegionRows RegionsNamedBy(std::string_view typed, const RegionOtherNames& otherNames) {
    RegionRows rows;
    const std::string key = FoldPlaceName(typed);
    if (key.empty()) return rows;
    const bool allStates = key == "USA" || key == "US";
    const std::string_view state = WithoutUsa(key);
    const std::array<RegionKeys, kRegionCount>& regions = FoldedRegionKeys();
    for (int row = 0; row < kRegionCount; ++row) {
        const RegionKeys& region = regions[static_cast<std::size_t>(row)];
        bool named = key == region.name || key == region.code;
        if (row >= kFirstUsStateRow)
            named = named || allStates || state == region.stateName || state == region.stateCode;
        rows.set(static_cast<std::size_t>(row), named);
    }
    for (const auto& [name, row] : otherNames)
        if (name == key) rows.set(static_cast<std::size_t>(row));
    return rows;
}

bool PlaceReading::Holds(int region, int division) const {
    return regions.test(static_cast<std::size_t>(region)) ||
           (division != AtlasIndex::kNoDivision && std::find(divisions.begin(), divisions.end(), division) != divisions.end());
}

std::vector<PlaceReading> PlaceReadings(std::string_view text, const RegionOtherNames& otherNames, const AtlasIndex* index) {
    std::vector<PlaceReading> readings{{Trimmed(text), RegionRows().set(), {}}};
    const std::size_t longestRegion = LongestRegionText(otherNames, index);
    for (std::size_t comma = text.rfind(','); comma != std::string_view::npos && comma > 0;
         comma = text.rfind(',', comma - 1)) {
        const std::string_view region = Trimmed(text.substr(comma + 1));
        if (region.size() > longestRegion) break;
        const std::string_view name = Trimmed(text.substr(0, comma));
        PlaceReading reading{name, RegionsNamedBy(region, otherNames), index ? DivisionsNamedBy(region, otherNames, *index) : std::vector<int>{}};
        if ((reading.regions.any() || !reading.divisions.empty()) && !name.empty()) readings.push_back(std::move(reading));
    }
    return readings;
}

PlaceSearch SearchAtlas(std::string_view text, std::string_view regionSelector, std::size_t limit, bool shorten,
                        const AtlasBytes& atlasFile) {
    const std::shared_ptr<const AtlasIndex> index = atlasFile.Index();
    if (!index) return Unread<PlaceSearch>(AtlasResult::Corrupted);
    try {
        return Search(text, regionSelector, limit, shorten, *index);
    } catch (const AtlasDamage&) {
        return Unread<PlaceSearch>(AtlasResult::Corrupted);
    }
}

PlaceSearch SearchAtlasFile(std::string_view text, std::string_view regionSelector, std::size_t limit,
                            bool shorten, const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return Unread<PlaceSearch>(AtlasResult::Missing);
    return SearchAtlas(text, regionSelector, limit, shorten, atlas);
}

AtlasResult SearchOpenAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                            std::span<AtlasMatch> matches, const AtlasBytes& atlasFile) {
    const PlaceSearch search = SearchAtlas(searchText, regionSelector, matches.size(), true, atlasFile);
    matchCount = static_cast<int>(search.places.size());
    for (std::size_t i = 0; i < search.places.size(); ++i) matches[i] = search.places[i].place;
    return search.result;
}

AtlasResult FindPlaceInAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                             std::span<AtlasMatch> matches, const std::string& atlasPath) {
    matchCount = 0;
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return AtlasResult::Missing;
    return SearchOpenAtlas(searchText, regionSelector, matchCount, matches, atlas);
}

AtlasResult CheckAtlasFile(const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return AtlasResult::Missing;
    return atlas.Index() ? AtlasResult::Finished : AtlasResult::Corrupted;
}

PlaceChoice ChoosePlaceInOpenAtlas(std::string_view text, const AtlasBytes& atlasFile) {
    PlaceChoice choice;
    const std::shared_ptr<const AtlasIndex> index = atlasFile.Index();
    if (!index) return Unread<PlaceChoice>(AtlasResult::Corrupted);
    choice.longestName = index->LongestKey();
    const std::vector<PlaceReading> readings = ReadingsOf(text, *index);
    const std::vector<ReadingKeys> keys = KeysOf(readings);
    choice.tooLong = !keys.empty() && std::all_of(keys.begin(), keys.end(), [&](const ReadingKeys& k) {
        return k.key.size() > choice.longestName;
    });
    if (choice.tooLong) return choice;
    try {
        std::vector<Ranked> ranked = RankedPlaces(*index, keys, RegionRows().set());
        if (ranked.empty()) return choice;
        // The first rank alone: the places named so, else those whose names begin so.
        std::erase_if(ranked, [&](const Ranked& r) { return r.nameEqual != ranked.front().nameEqual; });
        choice.name = ranked.front().readingName;
        for (const Ranked& r : ranked) choice.places.push_back({r.facts.place, r.facts.population, r.facts.region});
        choice.taken = index->Place(choice.places.front().number);
        // Another region or division: the form that picks it is the name with it.
        const int firstDivision = ranked.front().facts.division;
        const auto other = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) {
            return r.facts.region != choice.places.front().region || r.facts.division != firstDivision;
        });
        if (other != ranked.end()) choice.another = index->Place(other->facts.place);
    } catch (const AtlasDamage&) {
        return Unread<PlaceChoice>(AtlasResult::Corrupted);
    }
    return choice;
}

PlaceChoice ChooseAtlasPlace(std::string_view text, const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return Unread<PlaceChoice>(AtlasResult::Missing);
    return ChoosePlaceInOpenAtlas(text, atlas);
}

std::string PlaceStateName(const AtlasMatch& place) {
    const std::string_view region = g_regionTable[static_cast<std::size_t>(place.nRegion)].name;
    return place.division.empty() ? std::string(region) : place.division + ", " + std::string(region);
}

std::string PlaceForm(const AtlasMatch& place) {
    return std::string(place.szName) + ", " + PlaceStateName(place);
}

namespace {

// SuggestPlaces for the readings of a text; throws AtlasDamage.
std::vector<PlaceSuggestion> SuggestedFor(const std::vector<PlaceReading>& readings, std::size_t count,
                                          const AtlasIndex& index, const AtlasBytes& atlasFile) {
    std::vector<Near> near;
    for (const ReadingKeys& k : KeysOf(readings)) {
        if (k.key.empty() || k.key.size() > index.LongestKey() + kMostEdits) continue;
        const std::vector<AtlasIndex::NearPlace> spelled =
            index.PlacesSpelledNear(k.key, EditsAllowed(k.key));
        std::vector<std::uint32_t> places;
        for (const AtlasIndex::NearPlace& p : spelled) places.push_back(p.place);
        const std::vector<AtlasIndex::PlaceFacts> facts = index.Facts(places);
        for (std::size_t i = 0; i < facts.size(); ++i)
            if (k.reading->Holds(facts[i].region, facts[i].division))
                near.push_back({facts[i], spelled[i].distance});
    }
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.facts.population != b.facts.population) return a.facts.population > b.facts.population;
        return a.facts.place < b.facts.place;
    });
    std::vector<PlaceSuggestion> suggestions;
    std::unordered_set<std::uint32_t> seen;
    for (const Near& n : near) {
        if (suggestions.size() == count) break;
        if (!seen.insert(n.facts.place).second) continue;
        const AtlasMatch place = index.Place(n.facts.place);
        std::string form = PlaceForm(place);
        const PlaceChoice back = ChoosePlaceInOpenAtlas(form, atlasFile);
        if (!back.places.empty() && back.places.front().number == n.facts.place)
            suggestions.push_back({place, std::move(form), n.facts.population});
    }
    return suggestions;
}

} // namespace

std::vector<PlaceSuggestion> SuggestPlaces(std::string_view text, std::size_t count, const AtlasBytes& atlasFile) {
    const std::shared_ptr<const AtlasIndex> index = atlasFile.Index();
    if (!index) return {};
    try {
        return SuggestedFor(ReadingsOf(text, *index), count, *index, atlasFile);
    } catch (const AtlasDamage&) {
        return {};
    }
}

PlaceSearch LookUpPlaces(std::string_view text, std::string_view regionSelector, std::size_t limit,
                         const AtlasBytes& atlasFile) {
    const std::optional<AtlasIndex> index = AtlasIndex::Read(atlasFile);
    if (!index) return Unread<PlaceSearch>(AtlasResult::Corrupted);
    try {
        // The regions chosen narrow the text read as a bare name; a region it names after a comma stands.
        std::vector<PlaceReading> readings = ReadingsOf(text, *index);
        readings.front().regions &= SelectedRows(regionSelector);
        const std::vector<Ranked> ranked = RankedPlaces(*index, KeysOf(readings), RegionRows().set());
        if (!ranked.empty()) return Listed(ranked, limit, *index, false);
        PlaceSearch search;
        search.result = AtlasResult::Suggested;
        const std::size_t count = std::min(limit, kSuggestedPlaces);
        for (PlaceSuggestion& suggestion : SuggestedFor(readings, count, *index, atlasFile))
            search.places.push_back({std::move(suggestion.place), suggestion.population, false});
        search.total = search.places.size();
        return search;
    } catch (const AtlasDamage&) {
        return Unread<PlaceSearch>(AtlasResult::Corrupted);
    }
}

PlaceSearch LookUpAtlasPlaces(std::string_view text, std::string_view regionSelector, std::size_t limit,
                              const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return Unread<PlaceSearch>(AtlasResult::Missing);
    return LookUpPlaces(text, regionSelector, limit, atlas);
}

std::vector<PlaceSuggestion> SuggestAtlasPlaces(std::string_view text, std::size_t count, const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened()) return {};
    return SuggestPlaces(text, count, atlas);
}

std::optional<std::string> AtlasZoneAt(double longitudeEast, double latitudeNorth, const std::string& atlasPath) {
    const AtlasFileBytes atlas(atlasPath);
    if (!atlas.Opened() || !atlas.Index()) return std::nullopt;
    // The zone map's position, the tree's length, the zone count and each name's length, big-endian.
    std::uint64_t at = 0;
    const auto number = [&](std::size_t bytes) -> std::optional<std::uint32_t> {
        const std::string_view read = atlas.Read(at, bytes);
        if (read.size() != bytes) return std::nullopt;
        at += bytes;
        std::uint32_t value = 0;
        for (const char byte : read) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    constexpr std::uint64_t kZoneMapPointerPosition = 96;
    at = kZoneMapPointerPosition;
    const auto position = number(4);
    if (!position || *position == 0) return std::nullopt;
    at = *position;
    const auto treeLength = number(4);
    if (!treeLength) return std::nullopt;
    const std::string_view tree = atlas.Read(at, *treeLength);
    at += *treeLength;
    const auto zoneCount = number(2);
    if (tree.size() != *treeLength || !zoneCount) return std::nullopt;
    const auto zone = ZoneNumberAt(tree, *zoneCount, longitudeEast, latitudeNorth);
    if (!zone) return std::nullopt;
    for (std::size_t i = 0; i < *zone; ++i) {
        const auto length = number(1);
        if (!length) return std::nullopt;
        at += *length;
    }
    const auto length = number(1);
    if (!length) return std::nullopt;
    const std::string_view name = atlas.Read(at, *length);
    if (name.size() != *length) return std::nullopt;
    return std::string(name);
}

NearestPlace NearestAtlasPlace(double longitudeEast, double latitudeNorth, const std::string& atlasPath) {
    // Every place is looked at: the file is read whole rather than record by record.
    const FileReadResult file = ReadFileWhole(atlasPath, kAtlasSizeLimit);
    if (file.outcome != FileReadResult::Outcome::kRead) return Unread<NearestPlace>(AtlasResult::Missing);
    const AtlasMemoryBytes atlas(file.text);
    const std::optional<AtlasIndex> index = AtlasIndex::Read(atlas);
    if (!index) return Unread<NearestPlace>(AtlasResult::Corrupted);
    NearestPlace nearest;
    double nearestAngle = 0;
    try {
        for (std::uint32_t place = 0; place < index->PlaceCount(); ++place) {
            AtlasMatch match = index->Place(place);
            const double angle = CentralAngle(longitudeEast, latitudeNorth, AtlasLongitudeEast(match),
                                              AtlasLatitudeNorth(match));
            if (nearest.place && angle >= nearestAngle) continue;
            nearestAngle = angle;
            nearest.place = match;
        }
    } catch (const AtlasDamage&) {
        return Unread<NearestPlace>(AtlasResult::Corrupted);
    }
    nearest.kilometres = nearestAngle * kEarthRadiusKm;
    return nearest;
}
