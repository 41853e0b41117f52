// `kalomithra match`: the koota score of two births is the table's entry for the bride's and the
// bridegroom's birth stars, whichever birth is given first.
#include "analysis/koota_matching.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliMatchTest : public CliTest {};

TEST_F(CliMatchTest, TheScoreIsTheTablesEntryForTheBrideAndTheBridegroom) {
    const std::vector<std::string> partner = {"--partner-date", "1962-02-04", "--partner-time", "05:00:07",
                                              "--partner-place", "New Delhi"};
    for (const char* first : {"bridegroom", "bride"}) {
        SCOPED_TRACE(first);
        const ProgramRun run = Run(With({"match", "--date", "1990-05-15", "--time", "10:15", "--place", "Chennai"},
                                        partner, {"--first-is", first, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        const Json& partners = json.at("partners");
        ASSERT_EQ(partners.size(), 2u);
        EXPECT_EQ(partners[0].at("role"), first);
        const Json& bride = partners[0].at("role") == "bride" ? partners[0] : partners[1];
        const Json& bridegroom = partners[0].at("role") == "bride" ? partners[1] : partners[0];
        const int brideGroup = NakshatraPadaGroup(bride.at("nakshatra").at("index"), bride.at("pada").get<int>() - 1);
        const int groomGroup =
            NakshatraPadaGroup(bridegroom.at("nakshatra").at("index"), bridegroom.at("pada").get<int>() - 1);
        EXPECT_EQ(json.at("score"), g_kootaScores[brideGroup][groomGroup]);
        EXPECT_EQ(json.at("level"), g_kootaMatchLevelNames[KootaMatchLevel(json.at("score"))]);
    }
}

} // namespace
