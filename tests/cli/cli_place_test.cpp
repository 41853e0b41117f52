// Places typed as people type them, through the built program and the generated atlas: names several
// places share, the forms the program writes read back, other names, names of any length, and the zone
// of the nearest place for typed coordinates.
#include <string>
#include <vector>

#include "tests/cli/cli_test_support.h"
#include "tests/core/typed_places.h"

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
        {"Berlin", "Berlin", "State of Berlin, Germany", true},
        {"Rome", "Rome", "Lazio, Italy", true},
        {"Buenos Aires", "Buenos Aires", "Buenos Aires F.D., Argentina", true},
        {"London", "London", "England, United Kingdom", true},
        {"Springfield", "Springfield", "Missouri, USA", true},
        {"Springfield, Illinois, USA", "Springfield", "Illinois, USA", false},
        {"Springfield, Illinois", "Springfield", "Illinois, USA", false},
        {"springfield, ohio", "Springfield", "Ohio, USA", false},
        {"Springfield, IL, USA", "Springfield", "Illinois, USA", false}, // the state's postal code, the country
        {"Springfield, Ohio, United States", "Springfield", "Ohio, USA", false},
        {"London, Canada", "London", "Ontario, Canada", false},
        {"Delhi, India", "Delhi", "Delhi, India", false},
        {"New Delhi", "New Delhi", "Delhi, India", false},
        {"Bombay", "Mumbai", "Maharashtra, India", false},
        {"Bangalore", "Bengaluru", "Karnataka, India", false},
        {"Bengaluru", "Bengaluru", "Karnataka, India", false},
        {"München", "Munich", "Bavaria, Germany", false},
        {"Munich", "Munich", "Bavaria, Germany", false},
        {"Madras", "Chennai", "Tamil Nadu, India", true},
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

// The table of places as people type them that the window's and Python's tests read too: each is the
// place `--place` takes and the first that `places` lists.
TEST_F(CliPlaceTest, TheSharedTableOfTypedPlacesFindsThePlaceMeant) {
    const std::vector<TypedPlace> table = ReadTypedPlaces(KH_TYPED_PLACES);
    ASSERT_GE(table.size(), 40u);
    const std::vector<ProgramRun> charts =
        RunSideBySide(table.size(), [&](std::size_t i) { return ChartAt(table[i].typed); });
    const std::vector<ProgramRun> listings = RunSideBySide(table.size(), [&](std::size_t i) {
        return Run({"places", table[i].typed, "--limit", "1", "--format", "json"});
    });
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TypedPlace& row = table[i];
        SCOPED_TRACE(row.typed);
        ASSERT_EQ(charts[i].status, 0) << charts[i].err;
        const Json birth = Json::parse(charts[i].out).at("birth");
        EXPECT_EQ(birth.at("place").get<std::string>() + ", " + birth.at("region").get<std::string>(), row.place);
        EXPECT_EQ(birth.at("zone_name"), row.zone);
        ASSERT_EQ(listings[i].status, 0) << listings[i].err;
        const Json first = Json::parse(listings[i].out).at("places").at(0);
        EXPECT_EQ(first.at("name").get<std::string>() + ", " + first.at("region").get<std::string>(), row.place);
        EXPECT_EQ(first.at("zone_name"), row.zone);
    }
}

// The listing ranks as --place takes: the places named so, most populous first, then those whose
// names begin so; with the population of each, and the count of those past the limit.
TEST_F(CliPlaceTest, PlacesListsByRankWithPopulationAndCountsThoseItLeavesOut) {
    const ProgramRun json = Run({"places", "Springfield", "--limit", "3", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json answer = Json::parse(json.out);
    const Json& places = answer.at("places");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].at("region"), "Missouri, USA"); // what --place "Springfield" takes
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(places[i].at("name_equal").get<bool>());
        if (i > 0) {
            EXPECT_GE(places[i - 1].at("population"), places[i].at("population"));
        }
    }
    EXPECT_GT(answer.at("more").get<int>(), 10); // some twenty more towns of the name
    const int all = answer.at("more").get<int>() + 3;

    const ProgramRun text = Run({"places", "Springfield", "--limit", "3"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 6u); // heading, three places, a blank line, the count
    EXPECT_NE(lines[0].find("Population"), std::string::npos);
    EXPECT_NE(lines[1].find("166810"), std::string::npos) << lines[1]; // Springfield, Missouri
    EXPECT_EQ(lines[5], std::to_string(all - 3) + " more places match past --limit 3; --limit " +
                            std::to_string(all) + " lists them all");

    const ProgramRun csv = Run({"places", "Springfield", "--limit", "3", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(Lines(csv.out).size(), 4u);
    EXPECT_NE(Lines(csv.out)[0].find("population"), std::string::npos);
    EXPECT_EQ(csv.err, "kalomithra: places: " + std::to_string(all - 3) + " more past --limit 3\n");

    const ProgramRun whole = Run({"places", "Springfield", "--limit", std::to_string(all), "--format", "json"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(Json::parse(whole.out).at("more"), 0);
    EXPECT_EQ(Json::parse(whole.out).at("places").size(), static_cast<std::size_t>(all));
}

TEST_F(CliPlaceTest, PlacesRefusesATextThatNamesNoPlaceAndABadLimit) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"places", ""}, {"places", "  "}, {"places", "\xe6\x9d\xb1\xe4\xba\xac"},
          {"places", "Delhi", "--limit", "0"}, {"places", "Delhi", "--limit", "x"}}) {
        SCOPED_TRACE(arguments[1]);
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

// The note names the place taken as the program writes it, and a form that picks another; both are
// read back as the places they name, the other by its own name (not another name it shares).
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

    for (const char* typed : {"Peking", "Frankfurt", "Aurangabad", "Salem", "Hyderabad"}) {
        SCOPED_TRACE(typed);
        const ProgramRun several = ChartAt(typed);
        ASSERT_EQ(several.status, 0) << several.err;
        const std::size_t from = several.err.find("; write \"");
        if (from == std::string::npos) continue; // only coordinates tell the others apart
        const std::string form = several.err.substr(from + 9, several.err.find('"', from + 9) - from - 9);
        const ProgramRun back = ChartAt(form);
        ASSERT_EQ(back.status, 0) << form << ": " << back.err;
        const Json birth = Json::parse(back.out).at("birth");
        EXPECT_EQ(form.substr(0, form.find(',')), birth.at("place")) << form;
        EXPECT_NE(birth, Json::parse(several.out).at("birth")) << form;
    }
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

// --zone auto with coordinates takes the zone whose boundaries hold the point, at sea the nautical zone,
// wherever the nearest atlas place lies (Eucla's nearest town, Ceduna, is 455 km off in another zone), and
// names it as a place's zone is named. Offsets of 15 January 2024, noon, from python3's zoneinfo.
TEST_F(CliPlaceTest, AutoZoneWithCoordinatesTakesTheZoneThatHoldsThePoint) {
    const struct {
        const char* what;
        const char* lon;
        const char* lat;
        const char* zone;
        double zoneEast;
    } points[] = {
        {"Eucla", "128.88", "-31.68", "Australia/Eucla", 8.75},
        {"Lord Howe Island", "159.08", "-31.55", "Australia/Lord_Howe", 11},
        {"London", "-0.10", "51.52", "Europe/London", 0},
        {"the South Pacific", "-130", "-30", "Etc/GMT+9", -9},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.what);
        const ProgramRun run = Run({"chart", "--date", "2024-01-15", "--time", "12:00", "--lon", p.lon, "--lat", p.lat,
                                    "--zone", "auto", "--sections", "bodies", "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json birth = Json::parse(run.out).at("birth");
        EXPECT_NEAR(birth.at("zone").get<double>(), p.zoneEast, 1e-9);
        EXPECT_EQ(birth.at("zone_name"), p.zone);
        EXPECT_NE(run.err.find(std::string("--zone: auto: ") + p.zone + ", the zone that holds the point"), std::string::npos)
            << run.err;
    }
    // A batch row of coordinates with the zone auto takes it so too.
    const std::string csv = "name,date,time,zone,lon,lat\nEucla,2024-01-15,12:00,auto,128.88,-31.68\n";
    const ProgramRun batch = Run({"batch", "--input", m_scratch.Write("eucla.csv", csv).string(), "--sections", "bodies"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const Json row = Json::parse(Lines(batch.out).at(0)).at("birth");
    EXPECT_NEAR(row.at("zone").get<double>(), 8.75, 1e-9) << batch.out;
    EXPECT_EQ(row.at("zone_name"), "Australia/Eucla");
    // A zone typed that is not the point's civil time then names none.
    const ProgramRun typed =
        Run({"chart", "--date", "2024-01-15", "--time", "12:00", "--lon", "128.88", "--lat", "-31.68",
             "--zone", "+5:30", "--sections", "bodies", "--format", "json"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_TRUE(Json::parse(typed.out).at("birth").at("zone_name").is_null()) << typed.out.substr(0, 300);
}

// A name no place has is answered with the places spelled nearest, the most populous of the nearest
// first, each in a form that takes back the place it names; on the command line and in a batch's error.
TEST_F(CliPlaceTest, ANameNotFoundIsAnsweredWithThePlacesSpelledNearest) {
    const struct {
        const char* typed;
        const char* first; // the first place offered, as the program writes it
    } cases[] = {
        {"Chenai", "Chennai, Tamil Nadu, India"},
        {"Kolkatta", "Kolkata, West Bengal, India"},
        {"Banglore", "Bengaluru, Karnataka, India"},
        {"Torontoo, Ontario", "Toronto, Ontario, Canada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramRun run = ChartAt(c.typed);
        ASSERT_EQ(run.status, 2);
        const std::string offered = "; did you mean \"" + std::string(c.first) + "\"";
        EXPECT_NE(run.err.find(offered), std::string::npos) << run.err;
        const std::size_t begin = run.err.find("; did you mean ");
        ASSERT_NE(begin, std::string::npos);
        // Every form offered, between its quotes, names the place it writes.
        const std::string list = run.err.substr(begin, run.err.find('?', begin) - begin);
        std::size_t forms = 0;
        for (std::size_t at = list.find('"'); at != std::string::npos; at = list.find('"', list.find('"', at + 1) + 1)) {
            const std::string form = list.substr(at + 1, list.find('"', at + 1) - at - 1);
            const ProgramRun back = ChartAt(form);
            ASSERT_EQ(back.status, 0) << form << ": " << back.err;
            const Json birth = Json::parse(back.out).at("birth");
            EXPECT_EQ(birth.at("place").get<std::string>() + ", " + birth.at("region").get<std::string>(), form);
            ++forms;
        }
        EXPECT_GE(forms, 1u);
        EXPECT_LE(forms, 3u);
    }
    const std::string csv = "name,date,time,zone,place\nA,1962-02-04,05:00,,Chenai\n";
    const ProgramRun batch = Run({"batch", "--input", m_scratch.Write("typo.csv", csv).string(), "--sections", "bodies"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const Json error = Json::parse(Lines(batch.out).at(0)).at("error");
    EXPECT_EQ(error.at("field"), "place");
    EXPECT_EQ(error.at("suggestions").at(0), "Chennai, Tamil Nadu, India");
}

// A place is written with its country's first-level division, by name or short form, with its country
// or without; the birth keeps the division and country as its state.
TEST_F(CliPlaceTest, APlaceIsWrittenWithItsStateOrProvince) {
    const struct {
        const char* typed;
        const char* place;
        const char* region;
    } cases[] = {
        {"Toronto, Ontario", "Toronto", "Ontario, Canada"},
        {"Vancouver, BC", "Vancouver", "British Columbia, Canada"},
        {"St. John's, Newfoundland", "St. John's", "Newfoundland and Labrador, Canada"},
        {"Perth, WA", "Perth", "Western Australia, Australia"},
        {"Perth, Western Australia", "Perth", "Western Australia, Australia"},
        {"Salem, Tamil Nadu", "Salem", "Tamil Nadu, India"},
        {"Salem, TN, India", "Salem", "Tamil Nadu, India"},
        {"Salem, Oregon", "Salem", "Oregon, USA"},
        {"Aurangabad, Maharashtra", "Aurangabad", "Maharashtra, India"},
        {"Aurangabad, Bihar", "Aurangabad", "Bihar, India"},
        {"Aurangabad, BR, India", "Aurangabad", "Bihar, India"},
        {"Gurugram", "Gurgaon", "Haryana, India"}, // its name since 2016
        {"Fale, Tokelau", "Fale old settlement", "Fakaofo, Tokelau"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramRun run = ChartAt(c.typed);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json birth = Json::parse(run.out).at("birth");
        EXPECT_EQ(birth.at("place"), c.place);
        EXPECT_EQ(birth.at("region"), c.region);
    }
    // Tokelau keeps one zone, whatever the coarse boundaries say at the atoll's edge.
    EXPECT_EQ(Json::parse(ChartAt("Fale, Tokelau").out).at("birth").at("zone_name"), "Pacific/Fakaofo");
}

} // namespace
