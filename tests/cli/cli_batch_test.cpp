// `kalomithra batch` with several processes: one line a birth in input order, each parseable and equal
// to the chart of a single run; a bad row in the middle gives its error and the others go on.
#include <cstdio>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

constexpr int kBirths = 10000;
constexpr int kBadRow = 5000; // 0-based among the births: input line kBadRow + 2

struct GeneratedBirth {
    std::string name, date, time, zone, lon, lat;
};

// Births spread over two centuries, the hours of the day and the globe.
GeneratedBirth Generated(int i) {
    char date[16], time[16], zone[8], lon[16], lat[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1850 + i % 200, 1 + i % 12, 1 + i % 28);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", i % 24, (i * 7) % 60, (i * 13) % 60);
    std::snprintf(zone, sizeof zone, "%+d", i % 25 - 12);
    std::snprintf(lon, sizeof lon, "%.4f", (i * 37) % 360 - 180 + 0.25);
    std::snprintf(lat, sizeof lat, "%.4f", (i * 11) % 120 - 60 + 0.5);
    return {"b" + std::to_string(i), date, time, zone, lon, lat};
}

class CliBatchTest : public CliTest {};

TEST_F(CliBatchTest, TenThousandBirthsInFourProcessesComeBackInOrderAsSingleRunsWouldGiveThem) {
    std::string csv = "name,date,time,zone,lon,lat\n";
    for (int i = 0; i < kBirths; ++i) {
        const GeneratedBirth b = Generated(i);
        csv += b.name + "," + (i == kBadRow ? "1962-02-30" : b.date) + "," + b.time + "," + b.zone + "," + b.lon + "," +
               b.lat + "\n";
    }
    const std::filesystem::path input = m_scratch.Write("births.csv", csv);
    const ProgramRun run = Run({"batch", "--input", input.string(), "--jobs", "4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kBirths));
    for (int i = 0; i < kBirths; ++i) {
        const Json line = Json::parse(lines[static_cast<std::size_t>(i)]);
        ASSERT_EQ(line.at("line"), i + 2);
        ASSERT_EQ(line.at("name"), "b" + std::to_string(i));
        EXPECT_EQ(line.at("version"), 1);
        if (i == kBadRow) {
            EXPECT_EQ(line.at("error").at("field"), "date");
            EXPECT_FALSE(line.contains("bodies"));
        } else {
            ASSERT_FALSE(line.contains("error")) << lines[static_cast<std::size_t>(i)];
            EXPECT_GT(line.at("bodies").size(), 10u);
        }
    }
    // A sample across the chunks of the four processes, each against a run of its own.
    for (int i = 250; i < kBirths; i += 500) {
        SCOPED_TRACE(i);
        const GeneratedBirth b = Generated(i);
        const ProgramRun single = Run({"chart", "--date", b.date, "--time", b.time, "--zone", b.zone, "--lon", b.lon,
                                       "--lat", b.lat, "--format", "json", "--sections", "bodies"});
        ASSERT_EQ(single.status, 0) << single.err;
        Json expected = Json::parse(single.out), batched = Json::parse(lines[static_cast<std::size_t>(i)]);
        expected.erase("units");
        batched.erase("line");
        batched.erase("name");
        EXPECT_EQ(batched, expected);
    }
}

TEST_F(CliBatchTest, BirthsComeFromStandardInputWithPlacesByName) {
    const std::filesystem::path input = m_scratch.Write(
        "places.csv", "name,date,time,zone,place\r\nA,1962-02-04,05:00:07.123,+5:30,New Delhi\r\n\"B, second\",1962-02-04,05:00:07.123,,New Delhi\r\n");
    const ProgramRun run = Run({"batch", "--jobs", "2"}, input.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const Json first = Json::parse(lines[0]), second = Json::parse(lines[1]);
    EXPECT_EQ(second.at("name"), "B, second");
    // An empty zone with a place is the place's zone, as --zone auto: the same chart.
    EXPECT_EQ(first.at("bodies"), second.at("bodies"));
}

} // namespace
