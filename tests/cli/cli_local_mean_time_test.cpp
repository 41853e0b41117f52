// Births before a zone's standard time, and where the zone database gives another city's mean time
// (India's Howrah and Madras times before 1906), in the place's own mean time, its longitude / 15;
// `--zone lmt` asks for it at any date; zones typed as the program writes them are read back.
#include <cmath>
#include <regex>

#include "core/civil_time.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliLocalMeanTimeTest : public CliTest {
protected:
    // The birth section of a chart of the typed birth, as JSON.
    Json Birth(const std::vector<std::string>& birth) const {
        const ProgramRun run = Run(With({"chart"}, birth, {"--sections", "bodies", "--format", "json"}));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? Json::parse(run.out).at("birth") : Json();
    }
};

// The value of the birth table's row `item`, as the text output writes it.
std::string RowValue(const std::string& text, const std::string& item) {
    for (const std::string& line : Lines(text))
        if (line.rfind(item + " ", 0) == 0) return line.substr(line.find_first_not_of(' ', item.size()));
    return {};
}

// Each birth with its place's own mean time, as the zone database has no standard time for it: before
// the first (Chennai 1700, London 1840: Greenwich time came in 1847) or where its entries are the mean
// time of Kolkata or Madras (Porbandar 1869, Jaipur 1870, Kolkata 1900).
TEST_F(CliLocalMeanTimeTest, BirthsBeforeStandardTimeTakeTheirPlacesOwnMeanTime) {
    const struct {
        const char* place;
        const char* name; // as the birth section names the place
        const char* date;
        const char* time;
    } births[] = {
        {"Porbandar", "Porbandar", "1869-10-02", "07:11"},
        {"Jaipur", "Jaipur", "1870-06-01", "12:00"},
        {"Chennai", "Chennai", "1700-01-01", "12:00"},
        {"Kolkata", "Kolkata", "1900-01-01", "12:00"},
        {"London, United Kingdom", "London", "1840-06-01", "12:00"},
    };
    for (const auto& b : births) {
        SCOPED_TRACE(b.place);
        const std::vector<std::string> birth = {"--date", b.date, "--time", b.time, "--place", b.place};
        const ProgramRun text = Run(With({"chart"}, birth, {"--sections", "bodies"}));
        ASSERT_EQ(text.status, 0) << text.err;
        const Json json = Birth(birth);
        ASSERT_FALSE(json.is_null());
        const double meanTime = json.at("longitude").get<double>() / 15;
        EXPECT_NEAR(json.at("zone").get<double>(), meanTime, 1e-6);
        EXPECT_EQ(json.at("zone_abbreviation"), "LMT");
        EXPECT_EQ(RowValue(text.out, "Zone"), OffsetText(meanTime) + "  local mean time of " + b.name);
    }
}

// Gandhi's birth as published (Porbandar, 2 October 1869, 7:11 local time) has a Libra lagna; with the
// database's Madras time, 43 minutes ahead of Porbandar's, it would be Virgo.
TEST_F(CliLocalMeanTimeTest, PorbandarsMeanTimeGivesThePublishedLagna) {
    const ProgramRun run = Run({"chart", "--date", "1869-10-02", "--time", "07:11", "--place", "Porbandar",
                                "--sections", "bodies", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json chart = Json::parse(run.out);
    EXPECT_EQ(RowValue(Run({"chart", "--date", "1869-10-02", "--time", "07:11", "--place", "Porbandar"}).out,
                       "Zone"),
              "+4:38:26  local mean time of Porbandar");
    const Json& lagna = chart.at("bodies").at(0);
    ASSERT_EQ(lagna.at("name"), "Lagna");
    EXPECT_EQ(lagna.at("sign").at("name"), "Libra");
}

// `--zone lmt`, a batch's zone `lmt`: the place's own mean time at any date, by a place or coordinates.
TEST_F(CliLocalMeanTimeTest, ZoneLmtTakesThePlacesMeanTimeAtAnyDate) {
    const Json porbandar =
        Birth({"--date", "2000-01-01", "--time", "12:00", "--zone", "lmt", "--place", "Porbandar"});
    ASSERT_FALSE(porbandar.is_null());
    EXPECT_NEAR(porbandar.at("zone").get<double>(), porbandar.at("longitude").get<double>() / 15, 1e-6);
    EXPECT_EQ(porbandar.at("zone_abbreviation"), "LMT");
    const ProgramRun text =
        Run({"chart", "--date", "2000-01-01", "--time", "12:00", "--zone", "LMT", "--place", "Porbandar"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(RowValue(text.out, "Zone"), "+4:38:26  local mean time of Porbandar");

    const Json coordinates =
        Birth({"--date", "2000-01-01", "--time", "12:00", "--zone", "lmt", "--lon", "-75", "--lat", "40"});
    ASSERT_FALSE(coordinates.is_null());
    EXPECT_NEAR(coordinates.at("zone").get<double>(), -5.0, 1e-6);

    const std::string csv = "name,date,time,zone,place\nA,2000-01-01,12:00,lmt,Porbandar\n";
    const ProgramRun batch = Run({"batch", "--input", m_scratch.Write("lmt.csv", csv).string()});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const Json row = Json::parse(batch.out).at("birth");
    EXPECT_NEAR(row.at("zone").get<double>(), porbandar.at("zone").get<double>(), 1e-9);
}

// Zones as the program writes them, and as people do, typed back on the command line and in a batch.
TEST_F(CliLocalMeanTimeTest, ZonesAsTheProgramWritesThemAreTakenBack) {
    const struct {
        const char* zone;
        double hours;
    } zones[] = {{"+0:34:39", 2079 / 3600.0},  {"+5:30:00", 5.5},           {"-4:00", -4}, {"5.5", 5.5},
                 {"+5:21:10", 19270 / 3600.0}, {"-0:25:21", -1521 / 3600.0}};
    std::string csv = "name,date,time,zone,lon,lat\n";
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        const Json birth = Birth(
            {"--date", "1916-06-01", "--time", "12:00", "--zone", z.zone, "--lon", "-6.25", "--lat", "53.3"});
        ASSERT_FALSE(birth.is_null());
        EXPECT_NEAR(birth.at("zone").get<double>(), z.hours, 1e-6);
        csv += std::string(z.zone) + ",1916-06-01,12:00," + z.zone + ",-6.25,53.3\n";
    }
    const ProgramRun batch = Run({"batch", "--input", m_scratch.Write("zones.csv", csv).string()});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> lines = Lines(batch.out);
    ASSERT_EQ(lines.size(), std::size(zones));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const Json line = Json::parse(lines[i]);
        ASSERT_FALSE(line.contains("error"));
        EXPECT_NEAR(line.at("birth").at("zone").get<double>(), zones[i].hours, 1e-6);
    }
    for (const char* bad : {"+5:60", "5:30:00:00", "+15", "east"}) {
        SCOPED_TRACE(bad);
        const ProgramRun refused = Run(
            {"chart", "--date", "2000-01-01", "--time", "12:00", "--zone", bad, "--lon", "0", "--lat", "51"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("is not a time zone"), std::string::npos) << refused.err;
    }
}

// Dublin, 1 October 1916: Irish summer time (+0:34:39, Dublin's mean time and an hour) ended at 3:00,
// the clocks going back to 2:25:21 Greenwich time. The refusal's two zones each cast the chart.
TEST_F(CliLocalMeanTimeTest, TheDoubledHoursSuggestedZonesWork) {
    const std::vector<std::string> at = {"--date", "1916-10-01", "--time",
                                         "02:30",  "--place",    "Dublin, Ireland"};
    const ProgramRun refused = Run(With({"chart"}, at));
    ASSERT_EQ(refused.status, 2);
    const std::regex suggestion("--zone ([-+0-9:]+) or --zone ([-+0-9:]+)");
    std::smatch zones;
    ASSERT_TRUE(std::regex_search(refused.err, zones, suggestion)) << refused.err;
    EXPECT_EQ(zones[1], "+0:34:39");
    EXPECT_EQ(zones[2], "+0:00");
    for (const std::string& zone : {zones[1].str(), zones[2].str()}) {
        SCOPED_TRACE(zone);
        const Json birth = Birth(With({}, at, {"--zone", zone}));
        ASSERT_FALSE(birth.is_null());
        EXPECT_NEAR(birth.at("zone").get<double>(), *ReadOffsetText(zone), 1e-6);
    }
}

} // namespace
