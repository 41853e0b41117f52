#pragma once
// Place search in the atlas file "tvworld.adb" (data folder, "atlas" folder).
//
// File layout, all integers big-endian:
//   0    15 bytes  magic "Kalomithra Hora"
//   15   4         format version, 4
//   19   4         file position of the zone-name table
//   23   4         file position of the name index
//   27   4         file position of the region-name table
//   31   61        free (not read): the atlas's sources
//   92   4         file position of the division table, 0 for none
//   96   4         file position of the zone map, 0 for none
//   100  4 x 308   per region-table row: file position of a node chain holding that region's node
// Node: size (4; top two bits are flags, low 30 bits the node's length with its header; 0 = last of
// the chain), key length (1), key (the region code), then for the region's node its letter groups.
// Letter group: size (4; first byte has bit 7 set, low 30 bits the group's length with its header;
// 0 = last group), letter length (1, always 1), letter, then place records. Place record: name length
// (1, 0..127), name, 14 data bytes (see DecodeAtlasRecord; the last two the number of the place's zone
// in the zone-name table). A byte with bit 7 set where a record would start ends the list; with bit 6
// also set it ends the region's block.
// Zone-name table: the number of names (2), then each name as its length (1) and its ASCII text.
// Region-name table: the number of names (2), then each other name of a region as its region row (2),
// its length (1) and its text as a FoldPlaceName key.
// Name index: place count (4), key count (4), the longest key in bytes (1); for each place, in the
// order of the file's records, its record's position (4), population (4) and region row (2); for each
// key, in the order of CompareAtlasKeys, the offset of its text in the text pool (4) and its place's
// number (4; the top bit set for one of the place's other names); the text pool, each text as its
// length (1) and its bytes (the FoldPlaceName key of the place's name or other name; a name is keyed
// once, a place's own name before its other names).
// Division table: the number of divisions (2), each as its region row (2), its name's length (1) and its
// name; the number of the names they are written by (2), each as its division's number (2), its length
// (1) and its FoldPlaceName key; then for each place, in the index's order, its division's number (2;
// 0xFFFF for none).
// Zone map: see core/zone_map.h.
// The search reads the records through the index alone, a few bytes at a time.
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/atlas_index.h"
#include "core/atlas_match.h"
#include "core/region_table.h"

enum class AtlasResult {
    Finished = 0,       // the search ran through; the count says how many places matched
    MaximumReached = 1, // more places matched than the search was to give
    Shortened = 2,      // places were found only after the search text was shortened
    Corrupted = 3,      // not an atlas file (magic or version wrong) or a damaged one
    Missing = 4,        // the file cannot be opened
    Suggested = 5,      // no place is called so: the places listed are those spelled nearest
};

// The region rows, one bit each.
using RegionRows = std::bitset<kRegionCount>;

// The rows `typed` names, compared as FoldPlaceName keys: a row's name or code, a US state's name
// without ", USA" or its postal code ("TN"), "USA" or "US" for every US state, and the other names of
// regions the atlas keeps (`otherNames`, AtlasIndex::RegionNames: "Russian Federation", "UK").
RegionRows RegionsNamedBy(std::string_view typed, const std::vector<std::pair<std::string, int>>& otherNames);

// One way to read a typed place: a name, and the regions the text after a comma names ("Springfield,
// Illinois"), every row where the reading names none; or the countries' divisions it names ("Salem,
// Tamil Nadu", "Salem, TN, India").
struct PlaceReading {
    std::string_view name;
    RegionRows regions;
    std::vector<int> divisions; // numbers in the atlas's Divisions()
    // Whether a place of region row `region` and division `division` is one the reading names.
    bool Holds(int region, int division) const;
};

// Every reading of `text` (spaces round each part dropped): the whole text as a name in any region, and
// the text before a comma as a name where all after it names a region or a division of the atlas
// `index` (a division by its name or short form, alone or before its country: "Tamil Nadu", "TN, India";
// none without an index). A region name is short: only the last commas are tried.
std::vector<PlaceReading> PlaceReadings(std::string_view text,
                                        const std::vector<std::pair<std::string, int>>& otherNames,
                                        const AtlasIndex* index = nullptr);

// A place the search found, with what ranks it.
struct FoundPlace {
    AtlasMatch place;
    std::uint32_t population = 0; // as the atlas's source gives it, 0 where unknown
    bool nameEqual = false;        // its name or another name equals the text; else one begins with it
};

// The places a typed text names, best first: a place whose name or other name equals the text (as
// FoldPlaceName keys) before one whose name only begins with it; among equals the most populous first,
// then in file order. The text may name the place's region after a comma, in any common form ("St.
// Petersburg, Russian Federation", "Springfield, IL, USA"), as PlaceReadings reads it.
struct PlaceSearch {
    // Finished, or MaximumReached where more places matched than the search's limit; Shortened where
    // places were found only after the text was shortened (a search asked to shorten it); Suggested where
    // the places are those spelled nearest (LookUpPlaces); Missing or Corrupted: nothing was looked up.
    AtlasResult result = AtlasResult::Finished;
    std::vector<FoundPlace> places; // at most the search's limit
    std::size_t total = 0;          // the places that matched, listed or not
};

// Searches the regions of `regionSelector`: "ALL" every row, "WORLD" the countries, "US" or "USA" the US
// states, any other text the one row with that code. With `shorten`, a text that matches nothing is
// shortened one character at a time until something does.
PlaceSearch SearchAtlas(std::string_view text, std::string_view regionSelector, std::size_t limit, bool shorten,
                        const AtlasBytes& atlasFile);
PlaceSearch SearchAtlasFile(std::string_view text, std::string_view regionSelector, std::size_t limit,
                            bool shorten, const std::string& atlasPath);

// SearchAtlasFile with shortening into `matches` (at most matches.size() places), for the callers that
// keep a fixed array: MaximumReached where more matched.
AtlasResult FindPlaceInAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                             std::span<AtlasMatch> matches, const std::string& atlasPath);

// The search of FindPlaceInAtlas on an open atlas file.
AtlasResult SearchOpenAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                            std::span<AtlasMatch> matches, const AtlasBytes& atlasFile);

// Whether the atlas file at `atlasPath` can serve searches: Missing when it cannot be opened (or is
// no regular file), Corrupted when its header or its index is damaged, else Finished.
AtlasResult CheckAtlasFile(const std::string& atlasPath);

// A place the atlas has: its number in the file, its population and region row.
struct AtlasPlace {
    std::uint32_t number = 0;
    std::uint32_t population = 0;
    int region = 0;
};

// The places a typed text names, for taking one of them.
struct PlaceChoice {
    AtlasResult result = AtlasResult::Finished; // Missing or Corrupted: nothing was looked up
    std::size_t longestName = 0;                // of the atlas, in bytes
    bool tooLong = false;                       // every reading's name is longer: nothing was looked up
    // The places of the search's first rank: those whose name or other name equals a reading's name,
    // else those whose names begin with it; the best first, as PlaceSearch orders them.
    std::vector<AtlasPlace> places;
    std::string_view name; // the name of the reading that found the first place
    AtlasMatch taken;      // the first place, when there is one
    std::optional<AtlasMatch> another; // the first place in another region or division than the first's
};

PlaceChoice ChooseAtlasPlace(std::string_view text, const std::string& atlasPath);
// The same on an open atlas file.
PlaceChoice ChoosePlaceInOpenAtlas(std::string_view text, const AtlasBytes& atlasFile);

// The state of a place as a chart keeps it: its division and country ("Tamil Nadu, India"), a US state
// ("Illinois, USA"), or its country alone where the atlas gives it no division.
std::string PlaceStateName(const AtlasMatch& place);
// The place as the program writes it, a form that the search takes back to it where no more populous
// place of its division has its name: "Chennai, Tamil Nadu, India", "Springfield, Illinois, USA".
std::string PlaceForm(const AtlasMatch& place);

// A place offered for a text that names none, and the form that names it.
struct PlaceSuggestion {
    AtlasMatch place;
    std::string form; // PlaceForm, checked to take back the place
    std::uint32_t population = 0; // as the atlas's source gives it, 0 where unknown
};

// How many places a "did you mean" offers, on every face: the nearest few, which a list shows whole.
constexpr std::size_t kSuggestedPlaces = 3;

// The places whose names or other names are spelled nearest to a text that names no place (the
// SpellingDistance of FoldPlaceName keys: one edit apart for a name of three letters, two up to seven,
// three beyond), within the regions the text names after a comma; the nearest first, among the equally
// near the most populous; each place once, and only where its form takes it back. At most `count`; none
// where the atlas cannot be read.
std::vector<PlaceSuggestion> SuggestPlaces(std::string_view text, std::size_t count, const AtlasBytes& atlasFile);
std::vector<PlaceSuggestion> SuggestAtlasPlaces(std::string_view text, std::size_t count, const std::string& atlasPath);

// The places a typed text names as the command line finds them, for a list to choose from: those PlaceSearch
// ranks, best first (the first is the place the command line takes), at most `limit`; where none is called
// so, the few its "did you mean" offers (SuggestPlaces, kSuggestedPlaces at most), in its order, with the
// result Suggested. `regionSelector` (as SearchAtlas's) narrows the text read as a bare name; a region the
// text names after a comma stands whatever it is.
PlaceSearch LookUpPlaces(std::string_view text, std::string_view regionSelector, std::size_t limit,
                         const AtlasBytes& atlasFile);
PlaceSearch LookUpAtlasPlaces(std::string_view text, std::string_view regionSelector, std::size_t limit,
                              const std::string& atlasPath);

// The IANA zone that holds a point (degrees, east and north positive) by the zone map the atlas keeps
// (core/zone_map.h), at sea the nautical zone ("Etc/GMT-9"); nothing where the atlas has no zone map or
// cannot be read, or at the north pole.
std::optional<std::string> AtlasZoneAt(double longitudeEast, double latitudeNorth, const std::string& atlasPath);

// The atlas place nearest to a point (degrees, east and north positive) along the Earth's surface,
// and how far it lies, in kilometres.
struct NearestPlace {
    AtlasResult result = AtlasResult::Finished; // Missing or Corrupted: no place
    std::optional<AtlasMatch> place;            // none in an atlas without places
    double kilometres = 0;
};
NearestPlace NearestAtlasPlace(double longitudeEast, double latitudeNorth, const std::string& atlasPath);
