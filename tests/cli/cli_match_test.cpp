// `kalomithra match`: the koota score of two births is the table's entry for the bride's and the
// bridegroom's nakshatra-sign groups, whichever birth is given first; the answer says it is the table's
// total, not a sum of koota scores.
#include "analysis/koota_matching.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliMatchTest : public CliTest {};

const std::vector<std::string> kPartner = {"--partner-date", "1962-02-04", "--partner-time", "05:00:07",
                                           "--partner-place", "New Delhi"};
const std::vector<std::string> kFirst = {"match", "--date", "1990-05-15", "--time", "10:15", "--place", "Chennai"};

TEST_F(CliMatchTest, TheScoreIsTheTablesEntryForTheBrideAndTheBridegroom) {
    // Chennai 1990-05-15 10:15: Moon in Uttarashadha pada 1, Sagittarius (group 26); New Delhi
    // 1962-02-04 05:00: Moon in Uttarashadha pada 4, Capricorn (group 27) (swetest -sid1: 269.71 and 277.02 degrees).
    const struct {
        const char* first;
        int score; // the table's row of the bride, column of the bridegroom
    } cases[] = {{"bridegroom", 19 /* [27][26] */}, {"bride", 18 /* [26][27] */}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const ProgramRun run = Run(With(kFirst, kPartner, {"--first-is", c.first, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json.at("version"), 2);
        const Json& match = json.at("match");
        const bool firstIsBride = std::string(c.first) == "bride";
        const Json& chennai = match.at(firstIsBride ? "bride" : "bridegroom");
        const Json& delhi = match.at(firstIsBride ? "bridegroom" : "bride");
        for (const auto& [partner, pada, group, sign] :
             {std::tuple{&chennai, 1, 26, "Sagittarius"}, std::tuple{&delhi, 4, 27, "Capricorn"}}) {
            EXPECT_EQ(partner->at("nakshatra"), Json({{"index", 20}, {"name", "Uttarashadha"}}));
            EXPECT_EQ(partner->at("pada").at("number"), pada);
            EXPECT_EQ(partner->at("pada").at("name"), std::to_string(pada) + (pada == 1 ? "st" : "th"));
            EXPECT_EQ(partner->at("group").at("index"), group);
            EXPECT_EQ(partner->at("group").at("sign").at("name"), sign);
        }
        const Json& birth = delhi.at("birth");
        EXPECT_EQ(birth.at("date"), "1962-02-04");
        EXPECT_EQ(birth.at("time"), "05:00:07");
        EXPECT_EQ(birth.at("zone"), 5.5);
        EXPECT_NEAR(birth.at("julian_day").get<double>(), 2437699.479247685, 1e-8); // 1962-02-03 23:30:07 UT
        EXPECT_EQ(match.at("score"), c.score);
        EXPECT_EQ(match.at("score"), g_kootaScores[firstIsBride ? 26 : 27][firstIsBride ? 27 : 26]);
        EXPECT_EQ(match.at("maximum"), 36);
        EXPECT_EQ(match.at("level").at("name"), "Average"); // 18 to 21
        EXPECT_FALSE(match.contains("kootas"));
        EXPECT_TRUE(json.at("units").at("score").get<std::string>().find("table of totals") != std::string::npos);
    }
}

TEST_F(CliMatchTest, TheTextAndTheHelpSayTheScoreIsTheTablesTotal) {
    const ProgramRun text = Run(With(kFirst, kPartner, {}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Score       19 of 36"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("ashta koota total (the gunanka) that the program's table of totals"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("no score of a single koota is given"), std::string::npos) << text.out;
    const ProgramRun help = Run({"match", "--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("so no per-koota scores are given"), std::string::npos) << help.out;
}

TEST_F(CliMatchTest, TheCsvIsOneRowOfBothPartnersAndTheScore) {
    const ProgramRun run = Run(With(kFirst, kPartner, {"--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("bridegroom_birth_date,bridegroom_birth_time,bridegroom_birth_zone,bridegroom_birth_julian_day,bridegroom_place")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(",score,maximum,level_index,level_name")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(",19,36,1,Average")) << lines[1];
}

} // namespace
