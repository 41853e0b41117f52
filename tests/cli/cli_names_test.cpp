// Names as users write them: each choice in its common spellings, a misspelling answered with the
// nearest names, a dasa year in days, true or apparent positions named in the answer, the lords of a
// dasa named whole and every varga column labelled, in the JSON and a CSV's heading.
#include <algorithm>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliNamesTest : public CliTest {
protected:
    Json ChartWith(const std::vector<std::string>& options) const {
        return JsonOf(With({"chart"}, kCrowdedBirth, With(options, {}, {"--sections", "bodies", "--format", "json"})));
    }
};

TEST_F(CliNamesTest, EveryCommonSpellingOfAChoiceIsTaken) {
    const struct {
        const char* option;
        const char* spelling;
        const char* member;
        const char* name;
    } cases[] = {
        {"--ayanamsa", "krishnamurti", "ayanamsa_name", "krishnamoorthy"},
        {"--ayanamsa", "kp", "ayanamsa_name", "krishnamoorthy"},
        {"--ayanamsa", "true-chitra", "ayanamsa_name", "true-lahiri"},
        {"--ayanamsa", "true-chitrapaksha", "ayanamsa_name", "true-lahiri"},
        {"--ayanamsa", "Yukteswar", "ayanamsa_name", "yukteshwar"},
        {"--houses", "sripati", "houses", "sripathi"},
        {"--houses", "sripathi", "houses", "sripathi"},
        {"--houses", "whole", "houses", "signs"},
        {"--houses", "whole-sign", "houses", "signs"},
        {"--nodes", "true node", "nodes", "true"},
        {"--positions", "apparent", "positions", "apparent"},
        {"--positions", "geometric", "positions", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.spelling);
        EXPECT_EQ(ChartWith({c.option, c.spelling}).at("birth").at(c.member), c.name);
    }
}

TEST_F(CliNamesTest, AMisspellingIsAnsweredWithTheNearestNames) {
    const struct {
        const char* option;
        const char* typed;
        const char* nearest;
    } cases[] = {{"--ayanamsa", "krisnamurti", "did you mean krishnamurti"},
                 {"--ayanamsa", "lahri", "did you mean lahiri"},
                 {"--houses", "placidas", "did you mean placidus"},
                 {"--nodes", "meen", "did you mean mean"},
                 {"--positions", "aparent", "did you mean apparent"},
                 {"--year", "savanna", "did you mean savana"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {c.option, c.typed}));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with(std::string("kalomithra: ") + c.option + ": \"" + c.typed + "\"")) << run.err;
        EXPECT_NE(run.err.find(c.nearest), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::string(c.option) + " list"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(CliNamesTest, AYearTypedInDaysIsAYearOfThatManyDays) {
    const auto dasa = [&](const char* year) {
        return JsonOf(With({"dasa"}, kCrowdedBirth, {"--year", year, "--levels", "1", "--format", "json"})).at("dasa");
    };
    EXPECT_EQ(dasa("360"), dasa("savana"));
    EXPECT_EQ(dasa("365.24219"), dasa("mean-tropical"));
    for (const double days : {365.25, 365.0, 354.36707}) {
        SCOPED_TRACE(days);
        const Json json = dasa(std::to_string(days).c_str());
        EXPECT_EQ(json.at("year"), "user-defined");
        EXPECT_NEAR(json.at("year_days").get<double>(), days, 1e-9);
        // Vimsottari's second maha dasa after the Sun's is the Moon's, ten years.
        const Json& moon = json.at("periods").at(1);
        EXPECT_EQ(moon.at("name"), "Moon");
        EXPECT_NEAR(moon.at("end").at("julian_day").get<double>() - moon.at("start").at("julian_day").get<double>(),
                    10 * days, 1e-6);
    }
    const ProgramRun text = Run(With({"dasa"}, kCrowdedBirth, {"--year", "365.25", "--levels", "1"}));
    EXPECT_EQ(Lines(text.out).at(1), "Ayanamsa true-lahiri, mean nodes, true positions, 365.25-day years");
}

TEST_F(CliNamesTest, PositionsAreTrueOrApparentAsAskedAndNamedInTheAnswer) {
    // Reference: swetest -bj2437699.4792491086 -ut -p0 -sid1 -fPl (apparent, swetest's default) and the
    // same with -true (Debian swetest 2.10).
    const struct {
        const char* positions;
        double sun;
    } cases[] = {{"apparent", 291.3460282}, {"true", 291.3518043}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positions);
        const Json json = ChartWith({"--ayanamsa", "lahiri", "--positions", c.positions});
        EXPECT_EQ(json.at("birth").at("positions"), c.positions);
        EXPECT_NEAR(json.at("bodies").at(1).at("longitude").get<double>(), c.sun, 2e-7);
    }
    EXPECT_EQ(ChartWith({}).at("birth").at("positions"), "true");
    EXPECT_EQ(ChartWith({"--positions", "apparent"}), ChartWith({"--set", "TruePositions=0"}));
    const ProgramRun text = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}));
    EXPECT_NE(text.out.find("\nPositions      true\n"), std::string::npos) << text.out;
    const Json list = JsonOf({"chart", "--positions", "list", "--format", "json"});
    EXPECT_EQ(list.at("choices").size(), 2u);
}

TEST_F(CliNamesTest, ADasasLordsAreNamedWhole) {
    // Saturn's maha dasa, Rahu's antardasa and Venus's pratyantardasa run on 1 January 2030.
    const Json periods =
        JsonOf(With({"dasa"}, kCrowdedBirth, {"--at", "2030-01-01", "--levels", "3", "--format", "json"})).at("dasa").at("periods");
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0].at("name"), "Saturn");
    EXPECT_EQ(periods[1].at("name"), "Rahu");
    EXPECT_EQ(periods[2].at("name"), "Venus");
    const Json listing =
        JsonOf(With({"dasa"}, kCrowdedBirth, {"--levels", "2", "--format", "json"})).at("dasa").at("periods");
    const std::vector<std::string> lords = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    for (const Json& period : listing)
        EXPECT_NE(std::ranges::find(lords, period.at("name").get<std::string>()), lords.end()) << period.dump();
}

TEST_F(CliNamesTest, EveryVargaColumnIsLabelledInTheJsonAndTheCsvHeading) {
    const Json all = JsonOf(With({"chart"}, kCrowdedBirth, {"--sections", "vargas", "--vargas", "all", "--format", "json"}));
    const Json& columns = all.at("vargas").at("columns");
    ASSERT_EQ(columns.size(), 29u);
    for (const Json& column : columns) EXPECT_FALSE(column.at("label").get<std::string>().empty()) << column.dump();
    EXPECT_EQ(columns.at(23).at("label"), "D-N (not set)");
    // The composite of the built-in preferences: D-9 of the D-10, in the variant in force.
    EXPECT_EQ(columns.at(24).at("label"), "D-10 (Trd) x D-9");
    // The user's own division, as the preference file sets it.
    const Json custom = JsonOf(With({"chart"}, kCrowdedBirth,
                                    {"--sections", "vargas", "--vargas", "all", "--set", "CustDivSettings.nCustDivN=7",
                                     "--format", "json"}));
    EXPECT_EQ(custom.at("vargas").at("columns").at(23).at("label"), "D-7");
    const ProgramRun csv = Run(With({"chart"}, kCrowdedBirth, {"--sections", "vargas", "--vargas", "D-1,D-9,D-10", "--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(Lines(csv.out).at(0), "body,name,D-1,D-9,D-10 (Trd)");
}

} // namespace
