// The atlas that set-up generates from the GeoNames list of places into the build's data folder.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/atlas.h"
#include "core/data_folder.h"
#include "core/place_zone.h"
#include "core/region_table.h"

namespace {

double Degrees(int d, int m, int s, bool positive) {
    return (positive ? 1 : -1) * (d + m / 60.0 + s / 3600.0);
}

class WorldAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(AtlasFilePath()))
            << AtlasFilePath() << " is missing: scripts/setup.sh generates it";
    }

    std::vector<AtlasMatch> Search(std::string_view text, std::string_view selector, AtlasResult expected,
                                   std::size_t capacity = 100) {
        std::vector<AtlasMatch> matches(capacity);
        int count = 0;
        EXPECT_EQ(FindPlaceInAtlas(text, selector, count, matches, AtlasFilePath()), expected);
        matches.resize(static_cast<std::size_t>(count));
        return matches;
    }

    // The place a search for `name` in the regions of `selector` finds by that very name; none when it
    // finds none.
    std::optional<AtlasMatch> Named(const char* name, std::string_view selector) {
        for (const AtlasMatch& m : Search(name, selector, AtlasResult::Finished))
            if (std::string(m.szName) == name) return m;
        return std::nullopt;
    }
};

// Reference coordinates: the places' usual atlas entries (degrees and minutes, north and east
// positive); zones: the IANA zones of the cities, by name and in hours east (standard / daylight).
struct Place {
    const char* selector;
    const char* name;
    double latitude, longitude;
    double standardZone, daylightZone;
    const char* zone;
};
const Place kPlaces[] = {
    {"IN", "New Delhi", 28 + 38 / 60.0, 77 + 13 / 60.0, 5.5, 5.5, "Asia/Kolkata"},
    {"IN", "Chennai", 13 + 5 / 60.0, 80 + 17 / 60.0, 5.5, 5.5, "Asia/Kolkata"},
    {"UK", "London", 51 + 30 / 60.0, -(7 / 60.0), 0, 1, "Europe/London"},
    {"USAZ", "Phoenix", 33 + 27 / 60.0, -(112 + 4 / 60.0), -7, -7, "America/Phoenix"},
    {"AS", "Sydney", -(33 + 52 / 60.0), 151 + 13 / 60.0, 10, 11, "Australia/Sydney"},
    {"USIN", "Indianapolis", 39 + 46 / 60.0, -(86 + 9 / 60.0), -5, -4, "America/Indiana/Indianapolis"},
};

TEST_F(WorldAtlas, FindsWellKnownPlacesWithTheirCoordinatesAndZones) {
    constexpr double kToleranceDegrees = 3 / 60.0; // atlases differ by a few minutes on a city's centre
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const std::optional<AtlasMatch> it = Named(p.name, p.selector);
        ASSERT_TRUE(it);
        EXPECT_NEAR(Degrees(it->nLatitudeDegrees, it->nLatitudeMinutes, it->nLatitudeSeconds, it->bNorth),
                    p.latitude, kToleranceDegrees);
        EXPECT_NEAR(Degrees(it->nLongitudeDegrees, it->nLongitudeMinutes, it->nLongitudeSeconds, it->bEast),
                    p.longitude, kToleranceDegrees);
        EXPECT_EQ(it->dStandardZone, p.standardZone);
        EXPECT_EQ(it->dDaylightZone, p.daylightZone);
        EXPECT_EQ(it->strZone, p.zone);
    }
}

// A chart keeps no zone name: its place's zone is found again from its name, region and coordinates, which
// an atlas place gives to the second of arc.
TEST_F(WorldAtlas, APlacesZoneIsFoundAgainFromItsNameRegionAndCoordinates) {
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const std::optional<AtlasMatch> it = Named(p.name, p.selector);
        ASSERT_TRUE(it);
        const double longitude = AtlasLongitudeEast(*it), latitude = AtlasLatitudeNorth(*it);
        const auto found = AtlasPlaceZone(p.name, it->nRegion, longitude, latitude);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->zone, p.zone);
        EXPECT_EQ(found->longitudeEast, longitude);
        // Two seconds of arc away, in another region, or by another name it is another place.
        constexpr double kTwoSeconds = 2 / 3600.0;
        EXPECT_FALSE(AtlasPlaceZone(p.name, it->nRegion, longitude + kTwoSeconds, latitude));
        EXPECT_FALSE(AtlasPlaceZone(p.name, it->nRegion, longitude, latitude - kTwoSeconds));
        EXPECT_FALSE(AtlasPlaceZone(p.name, (it->nRegion + 1) % kRegionCount, longitude, latitude));
        EXPECT_FALSE(AtlasPlaceZone("Atlantis", it->nRegion, longitude, latitude));
    }
    EXPECT_FALSE(AtlasPlaceZone("", 0, 0, 0));
    EXPECT_FALSE(AtlasPlaceZone("London", -1, 0, 51.5));
    EXPECT_FALSE(AtlasPlaceZone("London", kRegionCount, 0, 51.5));
}

TEST_F(WorldAtlas, LowerCasePrefixFindsNewDelhiAndNewark) {
    const auto matches = Search("new", "ALL", AtlasResult::Finished, 20000);
    const auto has = [&](std::string_view name, std::string_view region) {
        return std::any_of(matches.begin(), matches.end(), [&](const AtlasMatch& m) {
            return m.szName == name && g_regionTable[m.nRegion].code == region;
        });
    };
    EXPECT_TRUE(has("New Delhi", "IN"));
    EXPECT_TRUE(has("Newark", "USNJ"));
}

TEST_F(WorldAtlas, FindsPlacesByTheirOtherNames) {
    const std::pair<const char*, const char*> names[] = {
        {"Bombay", "Mumbai"}, {"Bangalore", "Bengaluru"}, {"M\xc3\xbcnchen", "Munich"}, {"Madras", "Chennai"}};
    for (const auto& [other, name] : names) {
        SCOPED_TRACE(other);
        const auto matches = Search(other, "ALL", AtlasResult::Finished, 1000);
        EXPECT_TRUE(std::any_of(matches.begin(), matches.end(), [&](const AtlasMatch& m) { return m.szName == std::string_view(name); }));
    }
}

TEST_F(WorldAtlas, ResultCodesOfTheFullAtlas) {
    EXPECT_EQ(Search("new", "US", AtlasResult::MaximumReached).size(), 100u);
    const auto shortened = Search("Phoenixqq", "USAZ", AtlasResult::Shortened);
    ASSERT_FALSE(shortened.empty());
    EXPECT_STREQ(shortened[0].szName, "Phoenix");
}

} // namespace
