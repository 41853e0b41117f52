// `kalomithra dasa` as a process: every dasa system lists two levels for three births, each
// sub-period within its period; the periods running at a date; the balance at birth; six levels of
// searched years tiling each other in bounded memory.
#include <array>
#include <cmath>
#include <fstream>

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
    const ProgramRun shallow = RunMeasuredWithIni(With({"dasa"}, kCrowdedBirth, {"--year", "savana", "--levels", "3"}));
    ASSERT_EQ(shallow.status, 0) << shallow.err;
    const std::filesystem::path file = m_scratch.Path() / "deep.json";
    std::vector<std::string> toFile = deep;
    toFile.insert(toFile.end(), {"--format", "json", "--output", file.string()});
    const ProgramRun json = RunMeasuredWithIni(toFile);
    std::vector<std::string> csv = deep;
    csv.insert(csv.end(), {"--format", "csv"});
    const ProgramRun table = RunMeasuredWithIni(csv);
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(table.status, 0) << table.err;
    const Json periods = Json::parse(ReadWholeFile(file)).at("dasa").at("periods");
    EXPECT_EQ(periods.size(), 66429u);
    EXPECT_EQ(Lines(table.out).size(), periods.size() + 1);
    for (const ProgramRun* run : {&json, &table}) EXPECT_LT(run->peakKilobytes, 2 * shallow.peakKilobytes);
}

// Six levels of Vimsottari in true sidereal years, whose every bound is searched: 9 + 81 + ... + 9^6 =
// 597,870 periods, written as they are found. Every period is split into nine in order, the first
// starting with it, each where the one before ends, the last ending with it; the lords run in
// Vimsottari's order from the parent's own (Ketu 7, Venus 20, Sun 6, Moon 10, Mars 7, Rahu 18, Jupiter
// 16, Saturn 19, Mercury 17 of 120 years); a sixth-level period lasts its lord's share of its parent. The
// process takes less than twice the memory of three levels (its searches' moments once grew with every
// row, to ten times it).
TEST_F(CliDasaTest, SixSearchedLevelsSplitEveryPeriodInOrderInBoundedMemory) {
    struct Lord {
        const char* name;
        double years;
    };
    constexpr std::array<Lord, 9> kOrder = {{{"Ketu", 7},
                                             {"Venus", 20},
                                             {"Sun", 6},
                                             {"Moon", 10},
                                             {"Mars", 7},
                                             {"Rahu", 18},
                                             {"Jupiter", 16},
                                             {"Saturn", 19},
                                             {"Mercury", 17}}};
    const auto orderOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < kOrder.size(); ++i)
            if (name == kOrder[i].name) return static_cast<int>(i);
        ADD_FAILURE() << "no Vimsottari lord: " << name;
        return 0;
    };
    // A sixth-level period is minutes long and its parent at most days, over which the Sun's speed, which
    // the searched years follow, changes by well under half a percent.
    constexpr double kShareTolerance = 0.005;
    const std::filesystem::path file = m_scratch.Path() / "six.csv";
    const ProgramRun six =
        RunMeasuredWithIni(With({"dasa"}, kCrowdedBirth, {"--levels", "6", "--format", "csv", "--output", file.string()}));
    const ProgramRun three = RunMeasuredWithIni(With({"dasa"}, kCrowdedBirth, {"--levels", "3", "--format", "csv"}));
    ASSERT_EQ(six.status, 0) << six.err;
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_LT(six.peakKilobytes, 2 * three.peakKilobytes);

    struct Open {
        std::string lord, start, end; // the Julian days as written
        int children = 0;
    };
    std::array<Open, 7> open; // by level, 1-6: the period last listed there
    std::array<int, 7> periods{};
    // A period of a level above the sixth that another of its level follows has had its nine.
    const auto closed = [&](int level) {
        if (level < 6 && !open[level].lord.empty()) {
            EXPECT_EQ(open[level].children, 9) << "level " << level;
        }
    };
    std::ifstream table(file);
    std::string line;
    // A CSV row ends with CR LF.
    const auto nextRow = [&] {
        if (!std::getline(table, line)) return false;
        EXPECT_TRUE(line.ends_with('\r')) << line;
        if (line.ends_with('\r')) line.pop_back();
        return true;
    };
    ASSERT_TRUE(nextRow());
    ASSERT_EQ(line, "level,name,lord,lord_is_body,start_date,start_time,start_zone,start_julian_day,end_date,"
                    "end_time,end_zone,end_julian_day");
    while (nextRow()) {
        const std::vector<std::string> cells = Split(line, ',');
        ASSERT_EQ(cells.size(), 12u) << line;
        const int level = std::stoi(cells[0]);
        ASSERT_TRUE(level >= 1 && level <= 6) << line;
        ++periods[level];
        const Open row{cells[1], cells[7], cells[11]};
        if (level > 1) {
            Open& parent = open[level - 1];
            SCOPED_TRACE(line);
            ASSERT_LT(parent.children, 9);
            EXPECT_EQ(row.start, parent.children == 0 ? parent.start : open[level].end);
            const Lord& lord = kOrder[static_cast<std::size_t>((orderOf(parent.lord) + parent.children) % 9)];
            EXPECT_EQ(row.lord, lord.name);
            if (++parent.children == 9) {
                EXPECT_EQ(row.end, parent.end);
            }
            if (level == 6) {
                const double share = (std::stod(row.end) - std::stod(row.start)) /
                                     (std::stod(parent.end) - std::stod(parent.start));
                EXPECT_NEAR(share, lord.years / 120.0, kShareTolerance * lord.years / 120.0);
            }
        }
        closed(level);
        open[level] = row;
    }
    for (int level = 1; level <= 6; ++level) closed(level);
    EXPECT_EQ(periods, (std::array<int, 7>{0, 9, 81, 729, 6561, 59049, 531441}));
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
