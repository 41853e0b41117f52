// Places as people type them, on a small atlas built here: names several places share, other names,
// the region after a comma in the forms the program writes, names longer than any in the atlas, and
// the nearest place to a point.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/atlas.h"
#include "tests/core/atlas_builder.h"

namespace {

using ::testing::ElementsAreArray;

std::string PeopleAtlas() {
    return AtlasBuilder()
        .Add("IN", {.name = "Mumbai", .longitude = 72.88, .latitude = 19.07, .population = 12691836,
                    .otherNames = {"Bombay", "Bombaim"}})
        .Add("IN", {.name = "Bengaluru", .longitude = 77.59, .latitude = 12.97, .population = 5104047,
                    .otherNames = {"Bangalore"}})
        .Add("IN", {.name = "Delhi", .longitude = 77.23, .latitude = 28.65, .population = 10927986})
        .Add("IN", {.name = "New Delhi", .longitude = 77.22, .latitude = 28.64, .population = 317797})
        .Add("IN", {.name = "Chennai", .longitude = 80.2833, .latitude = 13.0833, .population = 4328063,
                    .otherNames = {"Madras"}})
        .Add("GM", {.name = "Munich", .longitude = 11.58, .latitude = 48.14, .population = 1260391,
                    .otherNames = {"Munchen", "M\xc3\xbcnchen"}})
        .Add("USOR", {.name = "Madras", .longitude = -121.13, .latitude = 44.63, .population = 6662})
        .Add("USIL", {.name = "Springfield", .longitude = -89.64, .latitude = 39.80, .population = 116565})
        .Add("USMO", {.name = "Springfield", .longitude = -93.30, .latitude = 37.22, .population = 166810})
        .Add("USOH", {.name = "Springfield", .longitude = -83.81, .latitude = 39.92, .population = 58662})
        .Add("USNY", {.name = "New York City", .longitude = -74.01, .latitude = 40.71, .population = 8175133,
                      .otherNames = {"New York"}})
        .Add("USDC", {.name = "Washington, D.C.", .longitude = -77.04, .latitude = 38.90, .population = 601723,
                      .otherNames = {"Washington"}})
        .Add("USUT", {.name = "Washington", .longitude = -113.51, .latitude = 37.13, .population = 24299})
        .Add("UK", {.name = "London", .longitude = -0.13, .latitude = 51.51, .population = 7556900})
        .Add("CA", {.name = "London", .longitude = -81.23, .latitude = 42.98, .population = 346765})
        .Add("CA", {.name = "Londonderry", .longitude = -63.6, .latitude = 45.48, .population = 2400})
        .Add("RS", {.name = "Saint Petersburg", .longitude = 30.32, .latitude = 59.94, .population = 5028000,
                    .otherNames = {"Sankt-Peterburg", "Leningrad"}})
        .Add("USFL", {.name = "St. Petersburg", .longitude = -82.68, .latitude = 27.77, .population = 257083})
        .Add("SW", {.name = "Stockholm", .longitude = 18.07, .latitude = 59.33, .population = 1515017})
        .Add("GM", {.name = "Koln", .longitude = 6.95, .latitude = 50.93, .population = 963395,
                    .otherNames = {"K\xc3\xb6ln", "Cologne"}})
        .Add("EZ", {.name = "Kolin", .longitude = 15.2, .latitude = 50.03, .population = 29665})
        .NameRegion("Russian Federation", "RS")
        .NameRegion("UK", "UK")
        .Build();
}

TEST(PlaceChoice, TypedPlacesFindThePlacePeopleMean) {
    struct Case {
        const char* typed;
        const char* name;   // the place taken
        const char* region; // its region's code
        std::size_t places; // how many the text named
    };
    const Case cases[] = {
        {"Springfield", "Springfield", "USMO", 3},     // the most populous of several
        {"Springfield, Illinois, USA", "Springfield", "USIL", 1},
        {"Springfield, Illinois", "Springfield", "USIL", 1},
        {"SPRINGFIELD , ohio", "Springfield", "USOH", 1},
        {"Springfield, USIL", "Springfield", "USIL", 1}, // the region's code
        {"Springfield, USA", "Springfield", "USMO", 3},
        {"London", "London", "UK", 2},
        {"London, Canada", "London", "CA", 1},
        {"Delhi", "Delhi", "IN", 1},                    // an equal name before those that begin with it
        {"Delhi, India", "Delhi", "IN", 1},
        {"New Del", "New Delhi", "IN", 1},              // a beginning where no name is equal
        {"Bombay", "Mumbai", "IN", 1},                  // other names
        {"bangalore", "Bengaluru", "IN", 1},
        {"M\xc3\xbcnchen", "Munich", "GM", 1},           // as written, in UTF-8
        {"MUNCHEN", "Munich", "GM", 1},
        {"Madras", "Chennai", "IN", 2},                 // another name of a larger place
        {"Madras, Oregon", "Madras", "USOR", 1},
        {"New York", "New York City", "USNY", 1},
        {"Washington, D.C.", "Washington, D.C.", "USDC", 1}, // a name holding a comma
        {"Washington", "Washington, D.C.", "USDC", 2},
        {"Washington, Utah", "Washington", "USUT", 1},
        {"St. Petersburg", "Saint Petersburg", "RS", 2}, // an abbreviation, the most populous of two
        {"saint-petersburg", "Saint Petersburg", "RS", 2},
        {"St. Petersburg, Russian Federation", "Saint Petersburg", "RS", 1}, // the atlas's other names of a region
        {"St. Petersburg, Russia", "Saint Petersburg", "RS", 1},
        {"Saint Petersburg, Florida", "St. Petersburg", "USFL", 1},
        {"St Petersburg, FL", "St. Petersburg", "USFL", 1}, // a US state's postal code
        {"London, UK", "London", "UK", 1},
        {"K\xc3\xb6ln", "Koln", "GM", 1}, // accents folded, whether the name is kept with them or not
        {"KOELN", "Koln", "GM", 0},         // no such name: nothing begins with it
        {"Cologne", "Koln", "GM", 1},
    };
    const std::string atlas = PeopleAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PlaceChoice choice = ChoosePlaceInOpenAtlas(c.typed, AtlasMemoryBytes(atlas));
        ASSERT_EQ(choice.result, AtlasResult::Finished);
        ASSERT_EQ(choice.places.size(), c.places);
        if (c.places == 0) continue;
        EXPECT_STREQ(choice.taken.szName, c.name);
        EXPECT_EQ(g_regionTable[choice.taken.nRegion].code, c.region);
        EXPECT_EQ(choice.taken.nRegion, choice.places[0].region);
    }
}

TEST(PlaceChoice, SeveralPlacesComeMostPopulousFirstWithTheNameThatFoundThem) {
    const PlaceChoice choice = ChoosePlaceInOpenAtlas("springfield", AtlasMemoryBytes(PeopleAtlas()));
    std::vector<std::uint32_t> populations;
    for (const AtlasPlace& place : choice.places) populations.push_back(place.population);
    EXPECT_THAT(populations, ElementsAreArray({166810u, 116565u, 58662u}));
    EXPECT_EQ(choice.name, "springfield");
    ASSERT_TRUE(choice.another);
    EXPECT_EQ(g_regionTable[choice.another->nRegion].code, "USIL");
}

TEST(PlaceChoice, UnknownNamesAndRegionsFindNothing) {
    const std::string atlas = PeopleAtlas();
    for (const char* typed : {"Xqzzyville", "Springfield, Texas", "Mumbai, Mars", "Mumbai, Germany"}) {
        SCOPED_TRACE(typed);
        const PlaceChoice choice = ChoosePlaceInOpenAtlas(typed, AtlasMemoryBytes(atlas));
        EXPECT_EQ(choice.result, AtlasResult::Finished);
        EXPECT_FALSE(choice.tooLong);
        EXPECT_TRUE(choice.places.empty());
    }
}

// The longest key of this atlas is SAINT PETERSBURG (16 bytes): a longer text is refused whatever its
// length, without a search; a region after a comma may make the text longer.
TEST(PlaceChoice, ATextLongerThanEveryNameIsRefusedWithoutASearch) {
    const std::string atlas = PeopleAtlas();
    for (const std::size_t length : {17u, 1000u, 10'000'000u}) {
        const PlaceChoice choice = ChoosePlaceInOpenAtlas(std::string(length, 'q'), AtlasMemoryBytes(atlas));
        EXPECT_TRUE(choice.tooLong) << length;
        EXPECT_EQ(choice.longestName, 16u);
    }
    const PlaceChoice withRegion = ChoosePlaceInOpenAtlas("Springfield, Illinois, USA", AtlasMemoryBytes(atlas));
    EXPECT_FALSE(withRegion.tooLong);
    EXPECT_EQ(withRegion.places.size(), 1u);
}

TEST(PlaceReadings, ReadTheWholeTextAndTheNameBeforeARegion) {
    struct Case {
        const char* typed;
        std::vector<std::pair<std::string, std::size_t>> readings; // each name and how many regions
    };
    const std::size_t states = kRegionCount - kFirstUsStateRow;
    const Case cases[] = {
        {" New Delhi ", {{"New Delhi", kRegionCount}}},
        {"Springfield, Illinois, USA",
         {{"Springfield, Illinois, USA", kRegionCount}, {"Springfield, Illinois", states}, {"Springfield", 1}}},
        {"Springfield, IL", {{"Springfield, IL", kRegionCount}, {"Springfield", 1}}},
        {"Moscow, Russian Federation", {{"Moscow, Russian Federation", kRegionCount}, {"Moscow", 1}}},
        {"Washington, D.C.", {{"Washington, D.C.", kRegionCount}}},
        {", India", {{", India", kRegionCount}}},
    };
    const std::vector<std::pair<std::string, int>> otherNames = {{"RUSSIAN FEDERATION", *FindRegionRow("RS")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::pair<std::string, std::size_t>> readings;
        for (const PlaceReading& r : PlaceReadings(c.typed, otherNames)) readings.emplace_back(r.name, r.regions.count());
        EXPECT_EQ(readings, c.readings);
    }
}

// The dialog's and the listing's order: a name equal to the text before names that begin with it, and
// among equals the most populous first; the count of all that matched beside those listed.
TEST(PlaceSearchRank, EqualNamesFirstThenTheMostPopulous) {
    struct Case {
        const char* typed;
        std::size_t limit;
        AtlasResult result;
        std::vector<std::string> names;
        std::size_t total;
    };
    const Case cases[] = {
        {"London", 10, AtlasResult::Finished, {"London", "London", "Londonderry"}, 3},
        {"London", 2, AtlasResult::MaximumReached, {"London", "London"}, 3},
        {"Lon", 10, AtlasResult::Finished, {"London", "London", "Londonderry"}, 3},
        {"St. Petersburg", 10, AtlasResult::Finished, {"Saint Petersburg", "St. Petersburg"}, 2},
        {"St", 10, AtlasResult::Finished, {"Saint Petersburg", "Stockholm", "St. Petersburg"}, 3}, // Stockholm too
        {"St.", 10, AtlasResult::Finished, {"Saint Petersburg", "St. Petersburg"}, 2},
        {"Madras", 10, AtlasResult::Finished, {"Chennai", "Madras"}, 2},
        {"New", 10, AtlasResult::Finished, {"New York City", "New Delhi"}, 2},
        {"K\xc3\xb6l", 10, AtlasResult::Finished, {"Koln", "Kolin"}, 2},
    };
    const std::string atlas = PeopleAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PlaceSearch search = SearchAtlas(c.typed, "ALL", c.limit, false, AtlasMemoryBytes(atlas));
        EXPECT_EQ(search.result, c.result);
        std::vector<std::string> names;
        for (const FoundPlace& found : search.places) names.emplace_back(found.place.szName);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(search.total, c.total);
    }
    const PlaceSearch london = SearchAtlas("london", "ALL", 10, false, AtlasMemoryBytes(atlas));
    ASSERT_EQ(london.places.size(), 3u);
    EXPECT_EQ(london.places[0].population, 7556900u);
    EXPECT_TRUE(london.places[1].nameEqual);
    EXPECT_FALSE(london.places[2].nameEqual);
}

// The birth data dialog's search finds places by their other names and in the forms the program writes.
TEST(AtlasSearchForms, OtherNamesAndRegionsAfterACommaFindThePlace) {
    struct Case {
        const char* typed;
        const char* selector;
        AtlasResult result;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Bomb", "IN", AtlasResult::Finished, {"Mumbai"}},
        {"Madras", "ALL", AtlasResult::Finished, {"Chennai", "Madras"}}, // the most populous first
        {"Madras", "US", AtlasResult::Finished, {"Madras"}},
        {"Springfield, Ohio", "US", AtlasResult::Finished, {"Springfield"}},
        {"Springfield, Ohio", "WORLD", AtlasResult::Shortened, {"Saint Petersburg", "Stockholm"}}, // S alone
        {"Springfielx, Ohio", "USOH", AtlasResult::Shortened, {"Springfield"}},
        {"Londonderryshire", "ALL", AtlasResult::Shortened, {"Londonderry"}},
        {"Londres", "ALL", AtlasResult::Shortened, {"London", "London", "Londonderry"}},
    };
    const std::string atlas = PeopleAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.selector);
        std::vector<AtlasMatch> matches(100);
        int count = -1;
        EXPECT_EQ(SearchOpenAtlas(c.typed, c.selector, count, matches, AtlasMemoryBytes(atlas)), c.result);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.emplace_back(matches[static_cast<std::size_t>(i)].szName);
        EXPECT_EQ(names, c.names);
    }
}

// Distances along the surface from the haversine formula with the mean Earth radius 6371.0088 km:
// 0.0833 degrees of latitude are 9.27 km.
TEST(NearestAtlasPlace, TakesThePlaceNearestAlongTheSurface) {
    const TestFile atlasFile("atlas_nearest.adb", PeopleAtlas());
    const NearestPlace nearest = NearestAtlasPlace(80.2833, 13.0, atlasFile.Path());
    ASSERT_TRUE(nearest.place);
    EXPECT_STREQ(nearest.place->szName, "Chennai");
    EXPECT_NEAR(nearest.kilometres, 9.27, 0.02);
    const NearestPlace london = NearestAtlasPlace(-0.5, 51.6, atlasFile.Path()); // west of Greenwich
    ASSERT_TRUE(london.place);
    EXPECT_EQ(g_regionTable[london.place->nRegion].code, "UK");
    EXPECT_EQ(NearestAtlasPlace(0, 0, "/nonexistent/tvworld.adb").result, AtlasResult::Missing);
}

} // namespace
