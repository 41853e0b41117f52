// `kalomithra ephemeris`: a row a day of the month, and the month's movements within it.
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliEphemerisTest : public CliTest {};

std::string FormatDay(std::size_t day) {
    return "2027-01-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
}

TEST_F(CliEphemerisTest, TheMonthHasARowADayAndItsMovementsFallWithinIt) {
    const ProgramRun run = Run({"ephemeris", "--date", "2027-01-15", "--place", "New Delhi", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    const Json& days = json.at("days");
    ASSERT_EQ(days.size(), 31u);
    for (std::size_t d = 0; d < days.size(); ++d) EXPECT_EQ(days[d].at("date"), FormatDay(d + 1));
    // January 2027 at New Delhi: from midnight of the 1st to midnight of February 1st, zone +5:30.
    const double first = 2461406.5 - 5.5 / 24.0, end = first + 31.0;
    for (const char* kind : {"sign_entries", "nakshatra_entries", "aspects"})
        for (const Json& event : json.at(kind)) {
            const Json& moment = event.at("moment");
            EXPECT_GE(moment.at("julian_day").get<double>(), first) << event;
            EXPECT_LT(moment.at("julian_day").get<double>(), end) << event;
            EXPECT_EQ(moment.at("date").get<std::string>().substr(0, 8), "2027-01-") << event;
            EXPECT_EQ(event.dump().find("\\t"), std::string::npos) << event;
        }
    // Makara Sankranti: the Sun enters sidereal Capricorn on the 14th of January in 2027.
    const Json& entries = json.at("sign_entries");
    const auto sun = std::ranges::find_if(entries, [](const Json& e) { return e.at("body").at("index") == 1; });
    ASSERT_NE(sun, entries.end());
    EXPECT_EQ(sun->at("enters"), Json({{"index", 9}, {"name", "Capricorn"}}));
    EXPECT_EQ(sun->at("moment").at("date"), "2027-01-14");
    // A CSV is one table, and the month is several: refused with the way to ask.
    const ProgramRun csv = Run({"ephemeris", "--date", "2027-01-15", "--place", "New Delhi", "--format", "csv"});
    EXPECT_EQ(csv.status, 2);
    EXPECT_NE(csv.err.find("--format: a CSV holds one table"), std::string::npos) << csv.err;
}

// A day's row is numbers and names: the longitudes at 5:30 in the morning (2027-01-01 0:00 UT) as
// swetest -b1.1.2027 -ut0:00 -p0123456m -sid1 -true gives them, the local sidereal time at the place's
// mean noon (6:51:06.133 UT) as swetest's ARMC there (280 42'22.3590"), the weekday by its number and name.
TEST_F(CliEphemerisTest, ADaysRowIsItsLongitudesSiderealTimeAndMomentsAsNumbers) {
    const ProgramRun run = Run({"ephemeris", "--date", "2027-01-15", "--place", "New Delhi", "--ayanamsa", "lahiri",
                                "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json.at("version"), 3);
    const Json& first = json.at("days").at(0);
    EXPECT_EQ(first.at("weekday"), Json({{"index", 5}, {"name", "Friday"}}));
    EXPECT_EQ(first.at("positions_at"),
              Json({{"date", "2027-01-01"}, {"time", "05:30:00"}, {"zone", 5.5}, {"julian_day", 2461406.5}}));
    const struct {
        const char* body;
        double longitude;
    } swetest[] = {{"Sun", 256.0889301},     {"Moon", 180.3768820},   {"Mars", 135.6343999},
                   {"Mercury", 255.6781315}, {"Jupiter", 122.2033905}, {"Venus", 209.2567378},
                   {"Saturn", 344.0969156},  {"Rahu", 298.6068322}};
    ASSERT_EQ(first.at("longitude").size(), std::size(swetest));
    for (const auto& [body, longitude] : swetest)
        EXPECT_NEAR(first.at("longitude").at(body).get<double>(), longitude, 1e-6) << body;
    EXPECT_NEAR(first.at("sidereal_time").get<double>(), (280.0 + 42.0 / 60.0 + 22.3590 / 3600.0) / 15.0, 1e-6);
    for (const char* edge : {"sunrise", "sunset"}) {
        EXPECT_EQ(first.at(edge).at("date"), "2027-01-01") << edge;
        EXPECT_EQ(first.at(edge).at("zone"), 5.5) << edge;
    }
    // An aspect names both bodies and how many signs on the second stands.
    for (const Json& aspect : json.at("aspects")) {
        const int house = aspect.at("aspect").at("house");
        EXPECT_EQ(aspect.at("aspect").at("degrees"), (house - 1) * 30) << aspect;
        EXPECT_EQ(aspect.at("aspect").at("name"), house == 1 ? "conjunction" : house == 7 ? "opposition" : "distance");
        EXPECT_NE(aspect.at("body"), aspect.at("other")) << aspect;
    }
}

} // namespace
