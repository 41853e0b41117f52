// `kalomithra` options as a process: the calculation choices by name stand for the preference keys they
// name and are said in the answer; the lists of choices and of dasas; a moment of the day for --at;
// `year --sections all`; --version and the bare program.
#include <set>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliOptionsTest : public CliTest {};

// Each case runs the same chart twice, once with the choice given by name and once with the raw
// preference written through --set, and expects identical JSON answers.
TEST_F(CliOptionsTest, AChoiceByNameIsTheSettingItStandsForAndIsNamedInTheAnswer) {
    struct Case {
        std::vector<std::string> named;
        std::string setting;
        const char* member; // of the answer, where the choice is named
        const char* name;
    };
    // The named value and the reported name may differ, as "KP" is answered "krishnamoorthy" and
    // "porphyry" "sripathi": the answer gives the program's own name for the choice, not the
    // spelling typed.
    const Case cases[] = {
        {{"--ayanamsa", "Raman"}, "UserSelectedAyanamsa=2", "/birth/ayanamsa_name", "raman"},
        {{"--ayanamsa", "KP"}, "UserSelectedAyanamsa=4", "/birth/ayanamsa_name", "krishnamoorthy"},
        {{"--ayanamsa", "true lahiri"}, "UserSelectedAyanamsa=17", "/birth/ayanamsa_name", "true-lahiri"},
        {{"--houses", "Placidus"}, "HouseTypeWanted=4", "/birth/houses", "placidus"},
        {{"--houses", "porphyry"}, "HouseTypeWanted=3", "/birth/houses", "sripathi"},
        {{"--nodes", "true"}, "TrueNodes=1", "/birth/nodes", "true"},
        {{"--year", "savana"}, "YearDefinition=0 1", "/dasa/year", "savana"},
        {{"--year", "mean-tropical", "--dasa", "ashtottari"}, "YearDefinition=1 0", "/dasa/year", "mean-tropical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const std::vector<std::string> chart =
            With({"chart"}, kCrowdedBirth, {"--sections", "bodies,houses,dasa", "--levels", "1", "--format", "json"});
        std::vector<std::string> bySetting = chart;
        bySetting.insert(bySetting.end(), {"--set", c.setting});
        // Named arguments past the option and its value are copied over. For the ashtottari case,
        // elements 2 and 3 ("--dasa", "ashtottari") follow the --set, so both runs differ only in
        // how the year is chosen.
        if (c.named.size() > 2) bySetting.insert(bySetting.end(), c.named.begin() + 2, c.named.end());
        const Json named = JsonOf(With(chart, c.named));
        // Comparing whole documents, not just the named member, shows that naming a choice changes
        // nothing beyond the one setting.
        EXPECT_EQ(named, JsonOf(bySetting));
        EXPECT_EQ(named.at(Json::json_pointer(c.member)), c.name);
    }
}

TEST_F(CliOptionsTest, TheAyanamsaByNameIsTheSwissEphemerissOwn) {
    // Reference: swetest -bj2437699.4792491086 -ut -ay1 (and -ay3, -ay5, -ay0), Debian swetest 2.10.
    struct Case {
        const char* name;
        double degrees, minutes, seconds;
    };
    // The names are given in mixed case and hyphenation ("RAMAN", "Fagan-Bradley"), and each must
    // still be taken.
    const Case cases[] = {{"lahiri", 23, 19, 29.3234},
                          {"RAMAN", 21, 52, 42.6385},
                          {"krishnamoorthy", 23, 13, 40.6549},
                          {"Fagan-Bradley", 24, 12, 28.8709}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json json = JsonOf(With({"chart"}, kCrowdedBirth, {"--ayanamsa", c.name, "--sections", "bodies", "--format", "json"}));
        // Degrees, minutes and seconds become decimal degrees: lahiri gives 23 + 19/60 +
        // 29.3234/3600 ≈ 23.324812. The tolerance is a thousandth of an arcsecond, written in
        // degrees.
        EXPECT_NEAR(json.at("birth").at("ayanamsa").get<double>(), c.degrees + c.minutes / 60 + c.seconds / 3600,
                    0.001 / 3600);
    }
}

TEST_F(CliOptionsTest, TheDefaultChoicesAreNamedInTheText) {
    const ProgramRun chart = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    // The four default lines must appear together and in this order, each opened by a newline, so
    // a reordering or a renamed default fails here.
    EXPECT_NE(chart.out.find("\nAyanamsa name  true-lahiri\nNodes          mean\nHouses         equal\nPositions      true\n"), std::string::npos)
        << chart.out;
    const ProgramRun dasa = Run(With({"dasa"}, kCrowdedBirth, {"--levels", "1"}));
    ASSERT_EQ(dasa.status, 0) << dasa.err;
    EXPECT_EQ(Lines(dasa.out).at(1), "Ayanamsa true-lahiri, mean nodes, true positions, true-sidereal years");
}

TEST_F(CliOptionsTest, EveryListedAyanamsaIsTakenByItsNameInCapitals) {
    const Json list = JsonOf({"chart", "--ayanamsa", "list", "--format", "json"}).at("choices");
    ASSERT_EQ(list.size(), 22u);
    // The 22 runs are independent, so they are run side by side; runs[i] answers list[i].
    const std::vector<ProgramRun> runs = RunSideBySide(list.size(), [&](std::size_t i) {
        std::string name = list[i].at("name");
        // The cast to unsigned char keeps std::toupper defined for bytes above 127.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return Run(With({"chart"}, kCrowdedBirth, {"--ayanamsa", name, "--sections", "bodies", "--format", "json"}));
    });
    std::set<int> values;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].dump());
        values.insert(list[i].at("value").get<int>());
        ASSERT_EQ(runs[i].status, 0) << runs[i].err;
        EXPECT_EQ(Json::parse(runs[i].out).at("birth").at("ayanamsa_name"), list[i].at("name"));
    }
    // With 22 distinct values and the lowest 0 and the highest 21, the values are exactly 0 to 21,
    // each once.
    EXPECT_EQ(values.size(), 22u);
    EXPECT_EQ(*values.begin(), 0);
    EXPECT_EQ(*values.rbegin(), 21);
}

TEST_F(CliOptionsTest, TheDasaListNamesEachSystemWhole) {
    const ProgramRun list = Run({"dasa", "--dasa", "list"});
    ASSERT_EQ(list.status, 0) << list.err;
    // `--dasa list` and the bare `--list` must print the same text.
    EXPECT_EQ(list.out, Run({"dasa", "--list"}).out);
    const Json systems = JsonOf({"dasa", "--list", "--format", "json"}).at("dasa_systems");
    ASSERT_EQ(systems.size(), 49u);
    for (const Json& system : systems) {
        const std::string name = system.at("name");
        // A name ending in a space, " of" or " from" would be cut off before the word it needs.
        EXPECT_FALSE(name.ends_with(" ") || name.ends_with(" of") || name.ends_with(" from")) << name;
    }
    // The text listing puts the number first, then the name, padded into columns.
    EXPECT_NE(list.out.find("\n25    Narayana Dasa  "), std::string::npos) << list.out;
    // A rasi dasa's title names the varga it was read in.
    const ProgramRun chara = Run(With({"dasa"}, kCrowdedBirth, {"--dasa", "chara dasa", "--levels", "1"}));
    ASSERT_EQ(chara.status, 0) << chara.err;
    // The first line names the system, the varga it was read in and, in brackets, its description.
    EXPECT_EQ(Lines(chara.out).at(0), "Chara dasa of Rasi (a popular phalita rasi dasa):");
}

TEST_F(CliOptionsTest, PeriodsRunningAtATimeOfDayHoldThatMoment) {
    const ProgramRun run =
        Run(With({"dasa"}, kCrowdedBirth, {"--at", "2030-01-01 14:30", "--levels", "6", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json periods = Json::parse(run.out).at("dasa").at("periods");
    // One period per level asked for: the maha dasa and each sub-period nested in it that is
    // running at the moment.
    ASSERT_EQ(periods.size(), 6u);
    // 14:30 at New Delhi, zone +5:30: 9:00 UT of 1 January 2030.
    const double at = 2462502.5 + 9.0 / 24.0;
    // Named by their lords alone, whole: the text's level marks ("Sat MD") are not part of a name
    // (Saturn's maha dasa, Rahu's antardasa, Venus's pratyantardasa then).
    EXPECT_EQ(periods[0].at("name"), "Saturn");
    EXPECT_EQ(periods[1].at("name"), "Rahu");
    EXPECT_EQ(periods[2].at("name"), "Venus");
    // Each level's period must hold the moment, at = 2462502.5 + 0.375 = 2462502.875, its start at
    // or before it and its end at or after it.
    for (const Json& period : periods) {
        EXPECT_LE(period.at("start").at("julian_day").get<double>(), at) << period.dump();
        EXPECT_GE(period.at("end").at("julian_day").get<double>(), at) << period.dump();
    }
    // The sixth level's periods last hours: the one running at midnight of that day has ended by 14:30.
    const Json midnight = JsonOf(With({"dasa"}, kCrowdedBirth, {"--at", "2030-01-01", "--levels", "6", "--format", "json"}));
    // Only the deepest period, back(), is checked: the periods above it run long enough to hold
    // both midnight and 14:30.
    EXPECT_LT(midnight.at("dasa").at("periods").back().at("end").at("julian_day").get<double>(), at);
}

TEST_F(CliOptionsTest, AYearChartTakesAllItsSections) {
    const Json json = JsonOf(With({"year"}, kCrowdedBirth, {"--age", "30", "--sections", "all", "--format", "json"}));
    for (const char* chart : {"tajaka", "tithi_pravesha"}) {
        SCOPED_TRACE(chart);
        // Both year charts, Tajaka and Tithi Pravesha, must carry every section that "all" names.
        for (const char* section : {"bodies", "vargas", "shadbala", "yogas", "panchanga"})
            EXPECT_TRUE(json.at(chart).contains(section)) << section;
        // "all" does not include the dasa section in a year chart.
        EXPECT_FALSE(json.at(chart).contains("dasa"));
    }
}

TEST_F(CliOptionsTest, TheVersionAndTheBareProgramAnswerOnStandardOutput) {
    const ProgramRun version = RunProgram(KH_CLI_PROGRAM, {"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 tests only whether the text starts with "kalomithra ".
    EXPECT_EQ(version.out.rfind("kalomithra ", 0), 0u) << version.out;
    EXPECT_EQ(Lines(version.out).size(), 1u);
    EXPECT_EQ(version.err, "");
    // Run with no arguments, the program prints its usage to standard output and exits with status
    // 0, not as an error.
    const ProgramRun bare = RunProgram(KH_CLI_PROGRAM, {});
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.err, "");
    for (const char* command : {"Usage: kalomithra", "chart", "dasa", "panchanga", "batch", "--version"})
        EXPECT_NE(bare.out.find(command), std::string::npos) << command;
}

} // namespace
