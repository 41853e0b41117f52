#pragma once
// Place search in the atlas file "tvworld.adb" (data folder, "atlas" folder).
//
// File layout, all integers big-endian:
//   0    15 bytes  magic "Kalomithra Hora"
//   15   4         format version, 3
//   19   4         file position of the zone-name table
//   23   4         file position of the name index
//   27   73        free (not read)
//   100  4 x 308   per region-table row: file position of a node chain holding that region's node
// Node: size (4; top two bits are flags, low 30 bits the node's length with its header; 0 = last of
// the chain), key length (1), key (the region code), then for the region's node its letter groups.
// Letter group: size (4; first byte has bit 7 set, low 30 bits the group's length with its header;
// 0 = last group), letter length (1, always 1), letter, then place records. Place record: name length
// (1, 0..127), name, 14 data bytes (see DecodeAtlasRecord; the last two the number of the place's zone
// in the zone-name table). A byte with bit 7 set where a record would start ends the list; with bit 6
// also set it ends the region's block.
// Zone-name table: the number of names (2), then each name as its length (1) and its ASCII text.
// Name index: place count (4), key count (4), the longest key in bytes (1); for each place, in the
// order of the file's records, its record's position (4), population (4) and region row (2); for each
// key, in the order of CompareAtlasKeys, the offset of its text in the text pool (4) and its place's
// number (4; the top bit set for one of the place's other names); the text pool, each text as its
// length (1) and its bytes (the place's name as its record writes it, other names in UTF-8).
// The search reads the records through the index alone, a few bytes at a time.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/atlas_index.h"
#include "core/atlas_match.h"
#include "core/region_table.h"

enum class AtlasResult {
    Finished = 0,       // the search ran through; the count says how many places matched
    MaximumReached = 1, // the matches are full: more places may match
    Shortened = 2,      // places were found only after the search text was shortened
    Corrupted = 3,      // not an atlas file (magic or version wrong) or a damaged one
    Missing = 4,        // the file cannot be opened
};

// Finds the places whose names or other names begin with `searchText` (ASCII letters in any case) in
// the regions of `regionSelector`: "ALL" every row, "WORLD" the countries, "US" or "USA" the US states,
// any other text the one row with that code. The text may name the place's region after a comma, as
// PlaceReadings reads it. Fills `matches` from the start, in the order of the file (by region row, then
// name); at most matches.size() places. When nothing matches, the text is shortened by one character
// at a time until something does.
AtlasResult FindPlaceInAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                             std::span<AtlasMatch> matches, const std::string& atlasPath);

// The search of FindPlaceInAtlas on an open atlas file.
AtlasResult SearchOpenAtlas(std::string_view searchText, std::string_view regionSelector, int& matchCount,
                            std::span<AtlasMatch> matches, const AtlasBytes& atlasFile);

// Whether the atlas file at `atlasPath` can serve searches: Missing when it cannot be opened (or is
// no regular file), Corrupted when its header or its index is damaged, else Finished.
AtlasResult CheckAtlasFile(const std::string& atlasPath);

// One way to read a typed place: a name, and the text after a comma that names the place's region
// ("Springfield, Illinois"), empty for any region.
struct PlaceReading {
    std::string_view name;
    std::string_view region;
};

// Whether `typed` names region row `row`, in any case: the row's name or code, a US state's name
// without ", USA", or "USA" or "US" for every US state.
bool RegionNamedBy(int row, std::string_view typed);

// Every reading of `text` (spaces round each part dropped): the whole text as a name, and the text
// before a comma as a name where all after it names a region ("Springfield, Illinois, USA" is also
// read as "Springfield" in "Illinois, USA"). A region name is short: only the last commas are tried.
std::vector<PlaceReading> PlaceReadings(std::string_view text);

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
    // The places whose name or other name equals a reading's name, else those whose names begin
    // with it (in the reading's region); the most populous first, equals in file order.
    std::vector<AtlasPlace> places;
    std::string_view name; // the name of the reading that found the first place
    AtlasMatch taken;      // the first place, when there is one
    std::optional<AtlasMatch> another; // the first place in another region than the first's
};

PlaceChoice ChooseAtlasPlace(std::string_view text, const std::string& atlasPath);
// The same on an open atlas file.
PlaceChoice ChoosePlaceInOpenAtlas(std::string_view text, const AtlasBytes& atlasFile);

// The atlas place nearest to a point (degrees, east and north positive) along the Earth's surface,
// and how far it lies, in kilometres.
struct NearestPlace {
    AtlasResult result = AtlasResult::Finished; // Missing or Corrupted: no place
    std::optional<AtlasMatch> place;            // none in an atlas without places
    double kilometres = 0;
};
NearestPlace NearestAtlasPlace(double longitudeEast, double latitudeNorth, const std::string& atlasPath);
