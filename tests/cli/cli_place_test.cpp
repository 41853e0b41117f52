// Places typed as people type them, through the built program and the generated atlas: names several
// places share, the forms the program writes read back, other names, names of any length, and the zone
// of the nearest place for typed coordinates.
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliPlaceTest : public CliTest {
protected:
    // The birth section of a chart of the crowded moment at `place`.
    ProgramRun ChartAt(const std::string& place) const {
        return Run({"chart", "--date", "1962-02-04", "--time", "05:00", "--place", place, "--sections", "bodies",
                    "--format", "json"});
    }
};

TEST_F(CliPlaceTest, TypedPlacesFindThePlacePeopleMean) {
    struct Case {
        const char* typed;
        const char* place;
        const char* region;
        bool several; // told on standard error which of several was taken
    };
    const Case cases[] = {
        {"New York", "New York City", "New York, USA", true}, // another name; small places have it too
        {"Berlin", "Berlin", "Germany", true},
        {"Rome", "Rome", "Italy", true},
        {"Buenos Aires", "Buenos Aires", "Argentina", true},
        {"London", "London", "United Kingdom", true},
        {"Springfield", "Springfield", "Missouri, USA", true},
        {"Springfield, Illinois, USA", "Springfield", "Illinois, USA", false},
        {"Springfield, Illinois", "Springfield", "Illinois, USA", false},
        {"springfield, ohio", "Springfield", "Ohio, USA", false},
        {"London, Canada", "London", "Canada", false},
        {"Delhi, India", "Delhi", "India", false},
        {"New Delhi", "New Delhi", "India", false},
        {"Bombay", "Mumbai", "India", false},
        {"Bangalore", "Bengaluru", "India", false},
        {"Bengaluru", "Bengaluru", "India", false},
        {"München", "Munich", "Germany", false},
        {"Munich", "Munich", "Germany", false},
        {"Madras", "Chennai", "India", true},
    };
    const std::vector<ProgramRun> runs =
        RunSideBySide(std::size(cases), [&](std::size_t i) { return ChartAt(cases[i].typed); });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const ProgramRun& run = runs[i];
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json birth = Json::parse(run.out).at("birth");
        EXPECT_EQ(birth.at("place"), c.place);
        EXPECT_EQ(birth.at("region"), c.region);
        EXPECT_EQ(run.err.find("names several places") != std::string::npos, c.several) << run.err;
    }
}

// The note names the place taken as the program writes it, and a form that picks another; both are
// read back as the places they name.
TEST_F(CliPlaceTest, ANameSeveralPlacesShareTakesTheMostPopulousAndTellsHowToWriteAnother) {
    const ProgramRun run = ChartAt("Springfield");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string told = "kalomithra: --place: \"Springfield\" names several places; took the most populous, "
                             "Springfield, Missouri, USA; write \"";
    ASSERT_EQ(run.err.rfind(told, 0), 0u) << run.err;
    const std::size_t start = told.size(), end = run.err.find('"', start);
    const std::string another = run.err.substr(start, end - start);
    EXPECT_EQ(run.err.substr(end), "\" for another\n");

    const ProgramRun taken = ChartAt("Springfield, Missouri, USA");
    const ProgramRun other = ChartAt(another);
    ASSERT_EQ(taken.status, 0) << taken.err;
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(Json::parse(taken.out).at("birth"), Json::parse(run.out).at("birth"));
    EXPECT_NE(Json::parse(other.out).at("birth").at("region"), "Missouri, USA");
    EXPECT_EQ(Json::parse(other.out).at("birth").at("place"), "Springfield");
}

// Every place of a `places` listing, written as the listing writes it, names that place.
TEST_F(CliPlaceTest, ThePlacesListingIsReadBack) {
    const ProgramRun listed = Run({"places", "Delhi", "--format", "json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const Json places = Json::parse(listed.out).at("places");
    ASSERT_GE(places.size(), 3u);
    for (const Json& place : places) {
        const std::string written = place.at("name").get<std::string>() + ", " + place.at("region").get<std::string>();
        SCOPED_TRACE(written);
        const ProgramRun run = ChartAt(written);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json birth = Json::parse(run.out).at("birth");
        EXPECT_EQ(birth.at("place"), place.at("name"));
        EXPECT_EQ(birth.at("region"), place.at("region"));
    }
}

// A name longer than any in the atlas is refused before any look-up, whatever its length: a typed one
// as long as a command line takes, and a batch row's of a megabyte among good rows.
TEST_F(CliPlaceTest, ANameLongerThanAnyInTheAtlasIsRefusedAtOnce) {
    const std::string typed(128 * 1024 - 1, 'q');
    const ProgramRun run = ChartAt(typed);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--place: a place name of 131071 characters is longer than any in the atlas"),
              std::string::npos)
        << run.err.substr(0, 300);

    const std::string csv = "name,date,time,zone,place\nA,1962-02-04,05:00,,New Delhi\nB,1962-02-04,05:00,," +
                            std::string(1 << 20, 'q') + "\nC,1962-02-04,05:00,,Chennai\n";
    const ProgramRun batch = Run({"batch", "--input", m_scratch.Write("long.csv", csv).string(), "--sections", "bodies"});
    ASSERT_EQ(batch.status, 0) << batch.err.substr(0, 300);
    const std::vector<std::string> lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(Json::parse(lines[0]).contains("error"));
    EXPECT_EQ(Json::parse(lines[1]).at("error").at("field"), "place");
    EXPECT_FALSE(Json::parse(lines[2]).contains("error"));
}

// --zone auto with coordinates takes the zone of the nearest atlas place: the same chart as that zone
// typed, and the place told.
TEST_F(CliPlaceTest, AutoZoneWithCoordinatesTakesTheNearestPlacesZone) {
    const std::vector<std::string> at = {"chart", "--date", "1990-07-01", "--time", "12:00", "--lon", "-0.10",
                                         "--lat", "51.52", "--format", "json"};
    const ProgramRun automatic = Run(With(at, {"--zone", "auto"}));
    const ProgramRun typed = Run(With(at, {"--zone", "+1"})); // London in summer
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(Json::parse(automatic.out).at("birth").at("julian_day"), Json::parse(typed.out).at("birth").at("julian_day"));
    EXPECT_NE(automatic.err.find("--zone: auto: the zone of the nearest place in the atlas, "), std::string::npos)
        << automatic.err;
    EXPECT_NE(automatic.err.find(", United Kingdom, "), std::string::npos) << automatic.err;
}

} // namespace
