// The atlas search on small atlases built here: matching, region selectors, result codes and
// damaged files.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/atlas.h"
#include "core/atlas_index.h"
#include "tests/core/atlas_builder.h"
#include "tests/core/fifo_file.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// Nine places in seven region codes, three of them in IN and two in USNJ. Only New Delhi carries
// first and second values (513, 216), which the decoding test checks. St. John's and Sydney give a
// west longitude, a south latitude and a negative half-hour zone. The builder is returned unbuilt
// so a test can add more places before calling Build().
AtlasBuilder SmallWorld() {
    AtlasBuilder atlas;
    atlas
        .Add("IN", {.name = "Mumbai",
                    .longitude = 72.8833,
                    .latitude = 19.0833,
                    .standardZone = 5.5,
                    .daylightZone = 5.5,
                    .zone = "Asia/Kolkata"})
        .Add("IN", {.name = "New Delhi",
                    .longitude = 77.2167,
                    .latitude = 28.6333,
                    .standardZone = 5.5,
                    .daylightZone = 5.5,
                    .zone = "Asia/Kolkata",
                    .firstValue = 513,
                    .secondValue = 216})
        .Add("IN", {.name = "Chennai",
                    .longitude = 80.2833,
                    .latitude = 13.0833,
                    .standardZone = 5.5,
                    .daylightZone = 5.5,
                    .zone = "Asia/Kolkata"})
        .Add("UK", {.name = "London",
                    .longitude = -0.1167,
                    .latitude = 51.5,
                    .standardZone = 0,
                    .daylightZone = 1,
                    .zone = "Europe/London"})
        .Add("AS", {.name = "Sydney",
                    .longitude = 151.2,
                    .latitude = -33.8667,
                    .standardZone = 10,
                    .daylightZone = 11,
                    .zone = "Australia/Sydney"})
        .Add("CA", {.name = "St. John's",
                    .longitude = -52.7,
                    .latitude = 47.5667,
                    .standardZone = -3.5,
                    .daylightZone = -2.5,
                    .zone = "America/St_Johns"})
        .Add("USNJ", {.name = "Newark",
                      .longitude = -74.1667,
                      .latitude = 40.7333,
                      .standardZone = -5,
                      .daylightZone = -4,
                      .zone = "America/New_York"})
        .Add("USNJ", {.name = "Trenton",
                      .longitude = -74.75,
                      .latitude = 40.2167,
                      .standardZone = -5,
                      .daylightZone = -4,
                      .zone = "America/New_York"})
        .Add("USAZ", {.name = "Phoenix",
                      .longitude = -112.0667,
                      .latitude = 33.45,
                      .standardZone = -7,
                      .daylightZone = -7,
                      .zone = "America/Phoenix"});
    return atlas;
}

// A search's result code with the matches cut to the count the search reported, so Names() lists
// only filled slots.
struct SearchOutcome {
    AtlasResult result;
    std::vector<AtlasMatch> matches;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AtlasMatch& m : matches) names.emplace_back(m.szName);
        return names;
    }
};

// The capacity sets how many slots the search may fill. In StopsAtTheMaximumCount, 101 places
// against the default 100 give 100 matches and MaximumReached.
SearchOutcome SearchFile(const std::string& path, std::string_view text, std::string_view selector,
                         std::size_t capacity = 100) {
    std::vector<AtlasMatch> matches(capacity);
    int count = -1;
    // count starts at -1 and is set by the search. The vector is then resized to it, so unfilled
    // slots never reach a test.
    const AtlasResult result = FindPlaceInAtlas(text, selector, count, matches, path);
    matches.resize(static_cast<std::size_t>(count));
    return {result, matches};
}

// Searches atlas bytes held in memory through the same reader.
SearchOutcome SearchBytes(const std::string& bytes, std::string_view text, std::string_view selector) {
    std::vector<AtlasMatch> matches(100);
    int count = -1;
    // Same as SearchFile with a fixed 100 slots, but the bytes are read from memory instead of a
    // path. This lets damaged copies be tested without writing files.
    const AtlasResult result = SearchOpenAtlas(text, selector, count, matches, AtlasMemoryBytes(bytes));
    matches.resize(static_cast<std::size_t>(count));
    return {result, matches};
}

TEST(AtlasSearch, FindsPlacesByCaseInsensitivePrefixAndDecodesThem) {
    const TestFile atlasFile("atlas_prefix.adb", SmallWorld().Build());
    const std::string& path = atlasFile.Path();
    // The lower-case "new" matches both "New Delhi" and "Newark", and nothing else in SmallWorld.
    const SearchOutcome found = SearchFile(path, "new", "ALL");
    EXPECT_EQ(found.result, AtlasResult::Finished);
    ASSERT_THAT(found.Names(), ElementsAreArray({"New Delhi", "Newark"})); // table order: IN before USNJ

    const AtlasMatch& delhi = found.matches[0];
    EXPECT_EQ(delhi.nRegion, *FindRegionRow("IN"));
    EXPECT_EQ(delhi.nFirstValue, 513);
    EXPECT_EQ(delhi.nSecondValue, 216);
    // Decimal degrees become degrees, minutes and seconds: 77.2167 gives 77°, 0.2167 × 60 = 13.0′,
    // 0″.
    EXPECT_EQ((std::array{delhi.nLongitudeDegrees, delhi.nLongitudeMinutes, delhi.nLongitudeSeconds}),
              (std::array{77, 13, 0}));
    // 28.6333 gives 28°, 0.6333 × 60 = 38.0′, 0″.
    EXPECT_EQ((std::array{delhi.nLatitudeDegrees, delhi.nLatitudeMinutes, delhi.nLatitudeSeconds}),
              (std::array{28, 38, 0}));
    // Both coordinates are positive, so both hemisphere flags are 1. The signs move into these
    // flags and the degree fields stay unsigned.
    EXPECT_EQ(delhi.bEast, 1);
    EXPECT_EQ(delhi.bNorth, 1);
    EXPECT_EQ(delhi.dStandardZone, 5.5);
    EXPECT_EQ(delhi.dDaylightZone, 5.5);
    EXPECT_EQ(delhi.strZone, "Asia/Kolkata");
    EXPECT_EQ(found.matches[1].strZone, "America/New_York");
}

// A zone-name table and a table of the regions' other names of many kilobytes, read from a file: each
// place keeps its own zone, and the last of the other names still names its region.
TEST(AtlasSearch, ReadsLongZoneAndRegionNameTablesWhole) {
    // Each zone name is 45 characters plus up to three digits. 400 of them make a table of about
    // 19 KB, and the 700 region names add a similar table.
    constexpr int kPlaces = 400, kOtherNames = 700;
    const auto zoneOf = [](int i) { return "Test/A_zone_name_long_enough_to_fill_a_table_" + std::to_string(i); };
    const auto nameOf = [](int i) { return "Place " + std::to_string(1000 + i); };
    AtlasBuilder atlas;
    for (int i = 0; i < kPlaces; ++i) atlas.Add("IN", {.name = nameOf(i), .longitude = 77, .latitude = 28, .zone = zoneOf(i)});
    for (int i = 0; i < kOtherNames; ++i) atlas.NameRegion("Other name of India " + std::to_string(i), "IN");
    const TestFile atlasFile("atlas_long_tables.adb", atlas.Build());

    // An empty text with ALL lists every place. The capacity is exactly kPlaces, so all 400 fit.
    const SearchOutcome all = SearchFile(atlasFile.Path(), "", "ALL", kPlaces);
    ASSERT_EQ(all.matches.size(), std::size_t{kPlaces});
    for (int i = 0; i < kPlaces; ++i) {
        // Places are looked up by name because the order of the matches is not part of what this
        // test checks.
        const auto place = std::ranges::find(all.matches, nameOf(i), [](const AtlasMatch& m) { return std::string(m.szName); });
        ASSERT_NE(place, all.matches.end()) << nameOf(i);
        EXPECT_EQ(place->strZone, zoneOf(i));
    }
    const std::string last = "Other name of India " + std::to_string(kOtherNames - 1);
    // The text is "Place 1123, Other name of India 699". Its region after the comma only resolves
    // if the region-name table was read to its last entry.
    const SearchOutcome named = SearchFile(atlasFile.Path(), nameOf(123) + ", " + last, "ALL");
    EXPECT_EQ(named.result, AtlasResult::Finished);
    EXPECT_THAT(named.Names(), ElementsAreArray({nameOf(123)}));
    // A region the table does not name: found only by cutting the text short.
    EXPECT_EQ(SearchFile(atlasFile.Path(), nameOf(123) + ", Other name of Nowhere", "ALL").result, AtlasResult::Shortened);
}

// The second value is unsigned: a damaged or foreign atlas may hold any altitude up to 65535 m, which
// the charts would refuse; such a place is taken at sea level.
TEST(AtlasSearch, APlacesAltitudeIsTakenOnlyWithinTheProgramsRange) {
    const struct {
        int stored;
        double taken;
    } cases[] = {{0, 0.0}, {216, 216.0}, {20000, 20000.0}, {20001, 0.0}, {65535, 0.0}};
    for (const auto& c : cases) {
        AtlasMatch match;
        match.nSecondValue = c.stored;
        EXPECT_EQ(AtlasAltitude(match), c.taken) << c.stored;
    }
}

TEST(AtlasSearch, DecodesWestSouthAndNegativeQuarterHourZones) {
    const TestFile atlasFile("atlas_signs.adb", SmallWorld().Build());
    const std::string& path = atlasFile.Path();
    // "st. j" is matched case-insensitively with its dot. The CA selector leaves St. John's as the
    // only candidate.
    const SearchOutcome stJohns = SearchFile(path, "st. j", "CA");
    ASSERT_EQ(stJohns.matches.size(), 1u);
    EXPECT_EQ(stJohns.matches[0].bEast, 0);
    // -52.7 is stored as 52 degrees with bEast 0.
    EXPECT_EQ(stJohns.matches[0].nLongitudeDegrees, 52);
    EXPECT_EQ(stJohns.matches[0].dStandardZone, -3.5);
    EXPECT_EQ(stJohns.matches[0].dDaylightZone, -2.5);

    const SearchOutcome sydney = SearchFile(path, "SYD", "AS");
    ASSERT_EQ(sydney.matches.size(), 1u);
    EXPECT_EQ(sydney.matches[0].bNorth, 0);
    EXPECT_EQ(sydney.matches[0].nLatitudeDegrees, 33);
    // -33.8667 gives 33° and 0.8667 × 60 = 52.0′, with bNorth 0.
    EXPECT_EQ(sydney.matches[0].nLatitudeMinutes, 52);
}

TEST(AtlasSearch, RegionSelectorsAndShortenedTexts) {
    struct Case {
        const char* selector;
        const char* text;
        AtlasResult result;
        std::vector<std::string> names;
    };
    // In these cases WORLD leaves out US places, while US and USA take every US state code.
    // Shortened comes back even when cutting the text finds nothing, as with "Tr", "Paris" and
    // "XX".
    const Case cases[] = {
        {"WORLD", "new", AtlasResult::Finished, {"New Delhi"}},
        {"US", "new", AtlasResult::Finished, {"Newark"}},
        {"USA", "NEW", AtlasResult::Finished, {"Newark"}},
        {"USNJ", "t", AtlasResult::Finished, {"Trenton"}},
        {"IN", "", AtlasResult::Finished, {"Chennai", "Mumbai", "New Delhi"}}, // every letter group
        {"ALL", "Newarks", AtlasResult::Shortened, {"Newark"}},                // a name shorter than the text
        {"US", "Newxyz", AtlasResult::Shortened, {"Newark"}},                  // shortened three times
        {"WORLD", "Tr", AtlasResult::Shortened, {}}, // Trenton is a US place; nothing starts with "T"
        {"FR", "Paris", AtlasResult::Shortened, {}}, // a region without places in the file
        {"XX", "new", AtlasResult::Shortened, {}},   // a code that is not in the table
    };
    const TestFile atlasFile("atlas_selectors.adb", SmallWorld().Build());
    const std::string& path = atlasFile.Path();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " / " + c.text);
        const SearchOutcome found = SearchFile(path, c.text, c.selector);
        EXPECT_EQ(found.result, c.result);
        EXPECT_THAT(found.Names(), ElementsAreArray(c.names));
    }
}

TEST(AtlasSearch, StopsAtTheMaximumCount) {
    struct Case {
        int places;
        AtlasResult result;
        std::size_t count;
    };
    // The three counts bracket the capacity of 100. Exactly filling the slots is still Finished;
    // only a 101st place gives MaximumReached, with 100 kept.
    for (const Case& c : {Case{99, AtlasResult::Finished, 99}, Case{100, AtlasResult::Finished, 100},
                          Case{101, AtlasResult::MaximumReached, 100}}) {
        SCOPED_TRACE(c.places);
        AtlasBuilder atlas;
        // Names run "Dorf 0" to "Dorf 100", all under "dorf". The file is rebuilt under the same
        // name on each pass.
        for (int i = 0; i < c.places; ++i) atlas.Add("GM", {.name = "Dorf " + std::to_string(i)});
        const TestFile atlasFile("atlas_maximum.adb", atlas.Build());
        const std::string& path = atlasFile.Path();
        const SearchOutcome found = SearchFile(path, "dorf", "WORLD");
        EXPECT_EQ(found.result, c.result);
        EXPECT_EQ(found.matches.size(), c.count);
    }
}

// Every name that begins with a text is found, however many follow it in the index and wherever they
// stand: at its start, within, at its end, or a run past the next power of two.
TEST(AtlasSearch, FindsEveryNameThatBeginsWithTheText) {
    AtlasBuilder atlas;
    // Names run from "Dorf a1000" to "Dorf c1129", 130 per letter and 390 in all, listed in order.
    const auto name = [](char group, int n) { return std::string("Dorf ") + group + std::to_string(1000 + n); };
    constexpr int kPerGroup = 130;
    for (const char group : {'a', 'b', 'c'})
        for (int n = 0; n < kPerGroup; ++n) atlas.Add("GM", {.name = name(group, n)});
    const TestFile atlasFile("atlas_beginnings.adb", atlas.Build());
    struct Case {
        const char* text;
        std::size_t count;
    };
    // "dorf b11" matches b1100–b1129 (30) and "dorf c10" matches c1000–c1099 (100). "dorf a1000"
    // and "dorf c1129" are the first and last names. "dorf" takes all 390, which fits the 400
    // slots.
    for (const Case& c : {Case{"dorf a", 130}, Case{"dorf b", 130}, Case{"dorf c", 130}, Case{"dorf b11", 30},
                          Case{"dorf c1129", 1}, Case{"dorf a1000", 1}, Case{"dorf c10", 100}, Case{"dorf", 390}}) {
        SCOPED_TRACE(c.text);
        const SearchOutcome found = SearchFile(atlasFile.Path(), c.text, "WORLD", 400);
        EXPECT_EQ(found.result, AtlasResult::Finished);
        std::vector<std::string> names = found.Names();
        EXPECT_EQ(names.size(), c.count);
        EXPECT_TRUE(std::all_of(names.begin(), names.end(), [&](const std::string& found) {
            // Each name's beginning, cut to the text's length, is compared with the atlas's own
            // key comparison, so case is folded as the search folds it.
            return CompareAtlasKeys(std::string_view(found).substr(0, std::strlen(c.text)), c.text) == 0;
        }));
    }
}

TEST(AtlasSearch, CutsLongNamesToTheMatchField) {
    const std::string longName =
        "Llanfair" + std::string(119, 'g'); // 127 characters, the longest a file holds
    AtlasBuilder atlas;
    atlas.Add("UK", {.name = longName, .longitude = -4.2, .latitude = 53.2});
    const SearchOutcome found = SearchBytes(atlas.Build(), "llanfairg", "UK");
    ASSERT_EQ(found.matches.size(), 1u);
    // The name is cut to one fewer byte than kAtlasNameCapacity. szName is read as a
    // zero-terminated string.
    EXPECT_EQ(std::string(found.matches[0].szName), longName.substr(0, kAtlasNameCapacity - 1));
    // The coordinates after the long name must still decode: -4.2 gives 4 degrees, and 53.2 gives
    // 53.
    EXPECT_EQ(found.matches[0].nLongitudeDegrees, 4);
    EXPECT_EQ(found.matches[0].nLatitudeDegrees, 53);
}

TEST(AtlasFileCheck, MissingFileGivesFour) {
    const SearchOutcome found = SearchFile("/nonexistent/tvcore/atlas/tvworld.adb", "new", "ALL");
    // A missing file gives Missing with a count of 0, so the resized matches are empty.
    EXPECT_EQ(found.result, AtlasResult::Missing);
    EXPECT_TRUE(found.matches.empty());
}

TEST(AtlasFileCheck, AFifoInTheAtlasPlaceGivesFourWithoutWaiting) {
    // The process id in the name keeps parallel test runs from sharing one FIFO. A FIFO standing
    // at the atlas path counts as no atlas.
    FifoFile fifo(testing::TempDir() + "tvworld-fifo-" + std::to_string(::getpid()) + ".adb");
    ASSERT_TRUE(fifo.made());
    const SearchOutcome found = fifo.ReadAside([&] { return SearchFile(fifo.path(), "new", "ALL"); });
    EXPECT_EQ(found.result, AtlasResult::Missing);
    EXPECT_TRUE(found.matches.empty());
}

// A look-up reads the file that stands at the path now, though the last look-up's file is kept mapped
// for the next: another atlas renamed into place (as an atlas is installed), the first written over in
// place, then none.
TEST(AtlasFileCheck, ALookUpReadsTheFileAtThePathNow) {
    // The bytes are kept so the first atlas can be written back over the path later.
    const std::string small = SmallWorld().Build();
    const TestFile atlas("atlas_now.adb", small);
    // Under IN, "N" finds only New Delhi in SmallWorld.
    EXPECT_THAT(SearchFile(atlas.Path(), "N", "IN").Names(), ElementsAreArray({"New Delhi"}));
    {
        AtlasBuilder other;
        other.Add("IN", {.name = "Nagpur", .longitude = 79.1, .latitude = 21.15, .zone = "Asia/Kolkata"})
            .Add("IN", {.name = "Nashik", .longitude = 73.7833, .latitude = 20, .zone = "Asia/Kolkata"});
        const TestFile replacement("atlas_now.adb.new", other.Build());
        // The rename puts a different file at the same path, while the previous look-up's mapping
        // still shows the old contents.
        std::filesystem::rename(replacement.Path(), atlas.Path());
    }
    // Finding Nagpur and Nashik proves the new file was read, not the kept mapping.
    EXPECT_THAT(SearchFile(atlas.Path(), "N", "IN").Names(), ElementsAreArray({"Nagpur", "Nashik"}));
    // This writes the first atlas back over the same file in place rather than renaming a new one
    // in.
    std::ofstream(atlas.Path(), std::ios::binary | std::ios::trunc) << small;
    EXPECT_THAT(SearchFile(atlas.Path(), "N", "IN").Names(), ElementsAreArray({"New Delhi"}));
    std::filesystem::remove(atlas.Path());
    // With no file at the path, the kept mapping must not answer; the result is Missing.
    EXPECT_EQ(SearchFile(atlas.Path(), "N", "IN").result, AtlasResult::Missing);
}

TEST(AtlasFileCheck, WrongMagicVersionOrEmptyFileGivesThree) {
    const std::string good = SmallWorld().Build();
    std::string wrongMagic = good;
    // Changing the first byte of the file breaks its magic.
    wrongMagic[0] = 'k';
    std::string version1 = good; // an atlas from before places kept their zone's name
    WriteBigEndian32(version1, kAtlasVersionOffset, 1);
    std::string version2 = good; // one from before the name index
    WriteBigEndian32(version2, kAtlasVersionOffset, 2);
    std::string version3 = good; // one from before the folded keys and the regions' other names
    WriteBigEndian32(version3, kAtlasVersionOffset, 3);
    for (const auto& [label, bytes] :
         {std::pair{"magic", wrongMagic}, std::pair{"version 1", version1}, std::pair{"version 2", version2},
          std::pair{"version 3", version3},
          std::pair{"empty", std::string()},
          std::pair{"magic only", good.substr(0, 15)}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(SearchFile(TestFile("atlas_header.adb", bytes).Path(), "new", "ALL").result,
                  AtlasResult::Corrupted);
    }
}

// Positions of the name index of an atlas: its head, the first place's entry and the first key's.
struct IndexParts {
    // The word at kAtlasIndexPointer locates the index head. The head's first word counts the
    // places, and their entries start kAtlasIndexHead bytes later. The keys follow after that
    // count of kAtlasPlaceEntry-sized entries.
    explicit IndexParts(const std::string& bytes)
        : head(ReadBigEndian32(bytes, kAtlasIndexPointer)), places(head + kAtlasIndexHead),
          keys(places + kAtlasPlaceEntry * ReadBigEndian32(bytes, head)) {}
    std::size_t head, places, keys;
};

TEST(AtlasFileCheck, DamagedIndexPositionsAndCountsGiveThree) {
    const std::string good = SmallWorld().Build();
    const IndexParts index(good);
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    // Each damage overwrites one big-endian 32-bit word. 0x7FFFFFF0 points far past the file, and
    // 0x10000000 is a count no small file can hold. Writing 0x0000FFFF two bytes before a table
    // puts FF FF into the table's first two bytes, making its count 65535.
    const Damage damages[] = {
        {"index past the end", kAtlasIndexPointer, 0x7FFFFFF0},
        {"more places than the file holds", index.head, 0x10000000},
        {"more keys than the file holds", index.head + 4, 0x10000000},
        {"a record past the end", index.places, 0x7FFFFFF0},
        {"a region row past the table", index.places + 6, 0x0000FFFF},
        {"a key's text past the end", index.keys, 0x7FFFFFF0},
        {"a key's place past the places", index.keys + 4, 0x7FFFFFF0},
        {"zone-name table past the end", kAtlasZoneTablePointer, 0x7FFFFFF0},
        {"more zone names than the file holds", ReadBigEndian32(good, kAtlasZoneTablePointer) - 2, 0x0000FFFF},
        {"region-name table past the end", kAtlasRegionNamesPointer, 0x7FFFFFF0},
        {"more region names than the file holds", ReadBigEndian32(good, kAtlasRegionNamesPointer) - 2, 0x0000FFFF},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::string bytes = good;
        WriteBigEndian32(bytes, d.at, d.value);
        // An empty text with ALL visits every place, so every damaged position is reached.
        EXPECT_EQ(SearchBytes(bytes, "", "ALL").result, AtlasResult::Corrupted);
    }
}

// The first place's zone number, the last two bytes of its record, points past the zone names.
TEST(AtlasFileCheck, AZoneNumberPastTheZoneNamesGivesThree) {
    std::string bytes = SmallWorld().Build();
    // The first place entry's first word is the offset of its record.
    const std::size_t record = ReadBigEndian32(bytes, IndexParts(bytes).places);
    // The record holds a length byte, the name, and 12 more bytes, after which comes the zone
    // number. A six-byte name would put it at record + 19.
    const std::size_t zoneNumber = record + 1 + static_cast<std::uint8_t>(bytes[record]) + 12;
    // Under the file's big-endian order, 0x01 in the high byte makes the zone number at least 256,
    // far beyond SmallWorld's six zone names.
    bytes[zoneNumber] = 0x01;
    EXPECT_EQ(SearchBytes(bytes, "", "ALL").result, AtlasResult::Corrupted);
}

TEST(AtlasFileCheck, EveryCutOfAFileEndsTheSearchCleanly) {
    const std::string good = SmallWorld().Build();
    // Every cut from zero bytes to one short of the whole file must give Corrupted. A cut may
    // still return some places, but never more than SmallWorld's nine.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        const SearchOutcome found = SearchBytes(good.substr(0, length), "", "ALL");
        EXPECT_EQ(found.result, AtlasResult::Corrupted);
        EXPECT_LE(found.matches.size(), 9u);
    }
    // The uncut bytes give all nine places. The order is left open.
    EXPECT_THAT(SearchBytes(good, "", "ALL").Names(),
                UnorderedElementsAreArray({"Chennai", "Mumbai", "New Delhi", "London", "Sydney", "St. John's",
                                           "Newark", "Trenton", "Phoenix"}));
}

} // namespace
