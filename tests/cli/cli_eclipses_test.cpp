// `kalomithra eclipses`: the eclipses of 2026 and 2027 as the eclipse catalogues list them, solar ones
// marked as seen from New Delhi or not.
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliEclipsesTest : public CliTest {};

TEST_F(CliEclipsesTest, TwoYearsOfEclipsesAtNewDelhi) {
    const ProgramRun run = Run({"eclipses", "--date", "2026-01-01", "--place", "New Delhi", "--to", "2028-01-01",
                                "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json list = Json::parse(run.out).at("eclipses");
    struct Expected {
        const char* date; // of the maximum, Indian time
        const char* kind;
        Json seenHere;
    };
    // NASA's Five Millennium Canon: 2026 Feb 17 annular (Antarctica), Mar 3 total lunar, Aug 12 total
    // (Greenland, Iceland, Spain), Aug 28 partial lunar; 2027 Feb 6 annular (South America, Africa),
    // Feb 20 penumbral (Feb 21 in India), Jul 18 penumbral, Aug 2 total (North Africa, Arabia; partial
    // over India), Aug 17 penumbral.
    const Expected expected[] = {
        {"2026-02-17", "solar", false}, {"2026-03-03", "lunar", nullptr}, {"2026-08-12", "solar", false},
        {"2026-08-28", "lunar", nullptr}, {"2027-02-06", "solar", false}, {"2027-02-21", "lunar", nullptr},
        {"2027-07-18", "lunar", nullptr}, {"2027-08-02", "solar", true}, {"2027-08-17", "lunar", nullptr},
    };
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].date);
        EXPECT_EQ(list[i].at("maximum").get<std::string>().substr(0, 10), expected[i].date);
        EXPECT_EQ(list[i].at("kind"), expected[i].kind);
        EXPECT_EQ(list[i].at("seen_here"), expected[i].seenHere);
        EXPECT_FALSE(list[i].at("contacts").empty());
    }
}

} // namespace
