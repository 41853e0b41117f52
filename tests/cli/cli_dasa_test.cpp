// `kalomithra dasa` as a process: every dasa system lists two levels for three births, each
// sub-period within its period; the periods running at a date; the balance at birth.
#include <cmath>

#include "cli/dasa_listing.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

const std::vector<std::string> kSouthernBirth = {"--date", "1918-07-18", "--time", "14:54",
                                                 "--zone", "+2",         "--lon",  "28.5", "--lat", "-31.9"};

class CliDasaTest : public CliTest {};

TEST_F(CliDasaTest, EveryDasaSystemListsTwoLevelsForThreeBirths) {
    ASSERT_EQ(DasaCodes().size(), 49u);
    constexpr double kSecond = 1.0 / 86400.0;
    struct Case {
        std::vector<std::string> birth;
        int code;
    };
    std::vector<Case> cases;
    for (const auto& birth : {kCrowdedBirth, kTypedBirth, kSouthernBirth})
        for (int code : DasaCodes()) cases.push_back({birth, code});
    // The 147 processes run side by side: one after another they take minutes on a loaded machine or an
    // instrumented build.
    const std::vector<ProgramRun> runs = RunSideBySide(cases.size(), [&](std::size_t i) {
        return Run(With({"dasa"}, cases[i].birth,
                        {"--dasa", std::to_string(cases[i].code), "--levels", "2", "--format", "json"}));
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [birth, code] = cases[i];
        const ProgramRun& run = runs[i];
        SCOPED_TRACE(birth[1] + " dasa " + std::to_string(code));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Json dasa = Json::parse(run.out).at("dasa");
        EXPECT_EQ(dasa.at("code"), code);
        EXPECT_FALSE(dasa.at("name").get<std::string>().empty());
        int top = 0, sub = 0;
        double parentStart = 0, parentEnd = 0;
        for (const Json& period : dasa.at("periods")) {
            const double start = period.at("start").at("julian_day"), end = period.at("end").at("julian_day");
            EXPECT_LE(start, end) << period; // a sign of no years has a period of none
            if (period.at("level") == 1) {
                ++top;
                parentStart = start;
                parentEnd = end;
            } else {
                ++sub;
                EXPECT_GE(start, parentStart - kSecond) << period;
                EXPECT_LE(end, parentEnd + kSecond) << period;
            }
        }
        EXPECT_GT(top, 0);
        EXPECT_GE(sub, top);
    }
}

TEST_F(CliDasaTest, PeriodsRunningAtADateHoldIt) {
    const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {"--at", "2030-01-01", "--levels", "3", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json periods = Json::parse(run.out).at("dasa").at("periods");
    ASSERT_EQ(periods.size(), 3u);
    // Midnight at New Delhi, universal time.
    const double at = 2462502.5 - 5.5 / 24.0;
    for (std::size_t level = 0; level < periods.size(); ++level) {
        EXPECT_EQ(periods[level].at("level"), level + 1);
        EXPECT_LE(periods[level].at("start").at("julian_day").get<double>(), at);
        EXPECT_GE(periods[level].at("end").at("julian_day").get<double>(), at);
    }
}

TEST_F(CliDasaTest, TheBalanceAtBirthIsThePartOfTheFirstPeriodStillToRun) {
    const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {"--levels", "1", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    const Json& balance = json.at("dasa").at("balance");
    const Json& first = json.at("dasa").at("periods").at(0);
    const double fraction = balance.at("fraction_left");
    EXPECT_GT(fraction, 0.0);
    EXPECT_LE(fraction, 1.0);
    EXPECT_EQ(balance.at("period"), first.at("name"));
    EXPECT_EQ(balance.at("until").at("julian_day"), first.at("end").at("julian_day"));
    // The first period began before birth and runs on after it.
    const double birth = json.at("birth").at("julian_day");
    EXPECT_LT(first.at("start").at("julian_day").get<double>(), birth);
    EXPECT_GT(first.at("end").at("julian_day").get<double>(), birth);
}

TEST_F(CliDasaTest, TheListingIsWrittenAsItGoesInEveryFormat) {
    // Five levels of Vimsottari are 66,429 periods; savana years are counted, not searched, so the run is
    // quick. Held whole they took 130 MB; written as they come, no more than three levels do.
    const std::vector<std::string> deep = With({"dasa"}, kCrowdedBirth, {"--year", "savana", "--levels", "5"});
    const ProgramRun shallow = Run(With({"dasa"}, kCrowdedBirth, {"--year", "savana", "--levels", "3"}));
    ASSERT_EQ(shallow.status, 0) << shallow.err;
    const std::filesystem::path file = m_scratch.Path() / "deep.json";
    std::vector<std::string> toFile = deep;
    toFile.insert(toFile.end(), {"--format", "json", "--output", file.string()});
    const ProgramRun json = Run(toFile);
    std::vector<std::string> csv = deep;
    csv.insert(csv.end(), {"--format", "csv"});
    const ProgramRun table = Run(csv);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(table.status, 0) << table.err;
    // Read only now: a process started from this one counts the memory this one held when it began.
    const Json periods = Json::parse(ReadWholeFile(file)).at("dasa").at("periods");
    EXPECT_EQ(periods.size(), 66429u);
    EXPECT_EQ(Lines(table.out).size(), periods.size() + 1);
    for (const ProgramRun* run : {&json, &table}) EXPECT_LT(run->peakKilobytes, 2 * shallow.peakKilobytes);
}

TEST_F(CliDasaTest, TheListingIsTheChartsDasaSection) {
    const std::vector<std::string> options = {"--dasa", "chara dasa", "--levels", "3", "--format", "json"};
    const ProgramRun dasa = Run(With({"dasa"}, kCrowdedBirth, options));
    std::vector<std::string> chart = options;
    chart.insert(chart.end(), {"--sections", "dasa"});
    const ProgramRun section = Run(With({"chart"}, kCrowdedBirth, chart));
    ASSERT_EQ(dasa.status, 0) << dasa.err;
    ASSERT_EQ(section.status, 0) << section.err;
    EXPECT_EQ(Json::parse(dasa.out).at("dasa"), Json::parse(section.out).at("dasa"));
    // Text too: the chart's dasa table is the listing under the birth's tables.
    const ProgramRun text = Run(With({"dasa"}, kCrowdedBirth, {"--levels", "2"}));
    const ProgramRun chartText = Run(With({"chart"}, kCrowdedBirth, {"--levels", "2", "--sections", "dasa"}));
    EXPECT_TRUE(chartText.out.ends_with("\n" + text.out)) << text.out;
}

} // namespace
