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

} // namespace
