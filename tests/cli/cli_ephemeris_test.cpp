// `kalomithra ephemeris`: a row a day of the month, and the month's movements within it.
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliEphemerisTest : public CliTest {};

TEST_F(CliEphemerisTest, TheMonthHasARowADayAndItsMovementsFallWithinIt) {
    const ProgramRun run = Run({"ephemeris", "--date", "2027-01-15", "--place", "New Delhi", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    const Json& days = json.at("days");
    ASSERT_EQ(days.size(), 31u);
    for (std::size_t d = 0; d < days.size(); ++d) EXPECT_EQ(days[d].at("Date"), std::to_string(d + 1));
    // January 2027 at New Delhi: from midnight of the 1st to midnight of February 1st, zone +5:30.
    const double first = 2461406.5 - 5.5 / 24.0, end = first + 31.0;
    for (const char* kind : {"sign_entries", "nakshatra_entries", "aspects"})
        for (const Json& event : json.at(kind)) {
            EXPECT_GE(event.at("julian_day").get<double>(), first) << event.at("text");
            EXPECT_LT(event.at("julian_day").get<double>(), end) << event.at("text");
        }
    // Makara Sankranti: the Sun enters sidereal Capricorn on the 14th of January in 2027.
    const Json& entries = json.at("sign_entries");
    const auto sun = std::ranges::find_if(entries, [](const Json& e) { return e.at("body") == 1; });
    ASSERT_NE(sun, entries.end());
    EXPECT_EQ(sun->at("division"), 9);
    EXPECT_NE(sun->at("text").get<std::string>().find("Capricorn\t14\t"), std::string::npos) << sun->at("text");
}

} // namespace
