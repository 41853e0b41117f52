#include "core/atlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "core/whole_file.h"

namespace {

constexpr double kEarthRadiusKm = 6371.0088; // mean radius (IUGG)
// Far above any atlas (the generated one holds some 12 MB).
constexpr FileSizeLimit kAtlasSizeLimit{std::uint64_t{1} << 30, "an atlas file"};

// The regions' names and codes are short: a text after a comma longer than the longest of them names
// no region, so a reading is looked for only after the last commas of a text.
std::size_t LongestRegionText() {
    static const std::size_t longest = [] {
        std::size_t most = 0;
        for (const RegionRow& row : g_regionTable) most = std::max(most, row.name.size());
        return most;
    }();
    return longest;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The region rows [first, last) a selector of FindPlaceInAtlas chooses; empty for an unknown code.
struct RowSpan {
    int first = 0, last = kRegionCount;
    bool Holds(int row) const { return row >= first && row < last; }
};

RowSpan SelectedRows(std::string_view selector) {
    if (selector == "ALL") return {};
    if (selector == "WORLD") return {0, kCountryCount};
    if (selector == "US" || selector == "USA") return {kFirstUsStateRow, kRegionCount};
    const auto row = FindRegionRow(selector);
    return row ? RowSpan{*row, *row + 1} : RowSpan{0, 0};
}

bool InReadingsRegion(const PlaceReading& reading, int row) {
    return reading.region.empty() || RegionNamedBy(row, reading.region);
}

// The places of `keys` of the index, with their facts, that lie in the reading's region and in `rows`.
std::vector<AtlasIndex::PlaceFacts> PlacesIn(const AtlasIndex& index, AtlasIndex::KeyRange keys,
                                             const PlaceReading& reading, const RowSpan& rows) {
    std::vector<AtlasIndex::PlaceFacts> facts = index.Facts(index.PlacesOf(keys));
    std::erase_if(facts, [&](const AtlasIndex::PlaceFacts& f) {
        return !rows.Holds(f.region) || !InReadingsRegion(reading, f.region);
    });
    return facts;
}

// The distinct places whose names begin with a reading's name, in file order.
std::vector<std::uint32_t> PlacesBeginningWith(const AtlasIndex& index, std::span<const PlaceReading> readings,
                                               const RowSpan& rows) {
    std::vector<std::uint32_t> places;
    for (const PlaceReading& reading : readings) {
        if (reading.name.size() > index.LongestKey()) continue;
        for (const auto& f : PlacesIn(index, index.Beginning(reading.name), reading, rows)) places.push_back(f.place);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

AtlasResult Search(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                   std::span<AtlasMatch> matches, const AtlasIndex& index) {
    const RowSpan rows = SelectedRows(regionSelector);
    std::vector<PlaceReading> readings = PlaceReadings(searchText);
    std::vector<std::uint32_t> places = PlacesBeginningWith(index, readings, rows);
    bool shortened = false;
    // A name longer than any in the atlas finds nothing until it is cut to the longest: the search
    // goes on from there rather than one character at a time.
    while (places.empty()) {
        bool anyLeft = false;
        for (PlaceReading& reading : readings) {
            if (reading.name.empty()) continue;
            reading.name = reading.name.substr(0, std::min(reading.name.size() - 1, index.LongestKey()));
            anyLeft = anyLeft || !reading.name.empty();
        }
        if (!anyLeft) return AtlasResult::Shortened;
        shortened = true;
        places = PlacesBeginningWith(index, readings, rows);
    }
    const std::size_t count = std::min(places.size(), matches.size());
    for (std::size_t i = 0; i < count; ++i) matches[i] = index.Place(places[i]);
    matchCount = static_cast<int>(count);
    if (shortened) return AtlasResult::Shortened;
    return count == matches.size() ? AtlasResult::MaximumReached : AtlasResult::Finished;
}

// The distinct places whose keys in each reading's range lie in the reading's region, the most
// populous first (equals in file order), each with the name of the reading that found it.
std::vector<std::pair<AtlasIndex::PlaceFacts, std::string_view>> Named(
    const AtlasIndex& index, std::span<const PlaceReading> readings,
    AtlasIndex::KeyRange (AtlasIndex::*range)(std::string_view) const) {
    std::vector<std::pair<AtlasIndex::PlaceFacts, std::string_view>> places;
    for (const PlaceReading& reading : readings) {
        if (reading.name.empty() || reading.name.size() > index.LongestKey()) continue;
        for (const auto& f : PlacesIn(index, (index.*range)(reading.name), reading, RowSpan{}))
            places.emplace_back(f, reading.name);
    }
    const auto before = [](const auto& a, const auto& b) {
        return a.first.population != b.first.population ? a.first.population > b.first.population
                                                        : a.first.place < b.first.place;
    };
    std::sort(places.begin(), places.end(), before);
    places.erase(std::unique(places.begin(), places.end(),
                             [](const auto& a, const auto& b) { return a.first.place == b.first.place; }),
                 places.end());
    return places;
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

} // namespace

bool RegionNamedBy(int row, std::string_view typed) {
    const RegionRow& region = g_regionTable[row];
    if (EqualIgnoringCase(region.name, typed) || EqualIgnoringCase(region.code, typed)) return true;
    if (row < kFirstUsStateRow) return false;
    constexpr std::string_view kUsa = ", USA";
    const std::string_view state = region.name.substr(0, region.name.find(kUsa));
    return EqualIgnoringCase(state, typed) || EqualIgnoringCase(typed, "USA") || EqualIgnoringCase(typed, "US");
}

std::vector<PlaceReading> PlaceReadings(std::string_view text) {
    std::vector<PlaceReading> readings{{Trimmed(text), {}}};
    const std::size_t longestRegion = LongestRegionText();
    for (std::size_t comma = text.rfind(','); comma != std::string_view::npos && comma > 0;
         comma = text.rfind(',', comma - 1)) {
        const std::string_view region = Trimmed(text.substr(comma + 1));
        if (region.size() > longestRegion) break;
        const std::string_view name = Trimmed(text.substr(0, comma));
        bool named = false;
        for (int row = 0; row < kRegionCount && !named; ++row) named = RegionNamedBy(row, region);
        if (named && !name.empty()) readings.push_back({name, region});
    }
    return readings;
}

AtlasResult SearchOpenAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                            std::span<AtlasMatch> matches, const AtlasBytes& atlasFile) {
    matchCount = 0;
    const std::optional<AtlasIndex> index = AtlasIndex::Read(atlasFile);
    if (!index) return AtlasResult::Corrupted;
    try {
        return Search(searchText, regionSelector, matchCount, matches, *index);
    } catch (const AtlasDamage&) {
        matchCount = 0;
        return AtlasResult::Corrupted;
    }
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
    return AtlasIndex::Read(atlas) ? AtlasResult::Finished : AtlasResult::Corrupted;
}

PlaceChoice ChoosePlaceInOpenAtlas(std::string_view text, const AtlasBytes& atlasFile) {
    PlaceChoice choice;
    const std::optional<AtlasIndex> index = AtlasIndex::Read(atlasFile);
    if (!index) return Unread<PlaceChoice>(AtlasResult::Corrupted);
    choice.longestName = index->LongestKey();
    const std::vector<PlaceReading> readings = PlaceReadings(text);
    choice.tooLong = std::all_of(readings.begin(), readings.end(),
                                 [&](const PlaceReading& r) { return r.name.size() > choice.longestName; });
    if (choice.tooLong) return choice;
    try {
        auto named = Named(*index, readings, &AtlasIndex::Equal);
        if (named.empty()) named = Named(*index, readings, &AtlasIndex::Beginning);
        if (named.empty()) return choice;
        choice.name = named.front().second;
        for (const auto& [facts, name] : named) choice.places.push_back({facts.place, facts.population, facts.region});
        choice.taken = index->Place(choice.places.front().number);
        const auto other = std::find_if(choice.places.begin(), choice.places.end(),
                                        [&](const AtlasPlace& p) { return p.region != choice.places.front().region; });
        if (other != choice.places.end()) choice.another = index->Place(other->number);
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
