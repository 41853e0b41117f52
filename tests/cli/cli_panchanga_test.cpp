// `kalomithra panchanga`: a day, or every day of its month, in the panchanga view's texts, its
// spreadsheet table as CSV and its entries as JSON.
#include "cli/csv_reader.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliPanchangaTest : public CliTest {};

TEST_F(CliPanchangaTest, ADayOrAMonthListsEachDayOnceInEveryFormat) {
    struct Case {
        std::vector<std::string> arguments;
        std::size_t days;
        const char* zoneLine;  // naming the zone of the times
        const char* firstLine; // the panchanga view's
        const char* firstDate;
    };
    const Case cases[] = {
        {{"--date", "1962-02-04", "--place", "New Delhi"}, 1, "Times in the civil time of Asia/Kolkata of each day",
         "February 4, 1962:", "1962-02-04"},
        {{"--date", "2027-02-14", "--place", "New Delhi", "--month"}, 28,
         "Times in the civil time of Asia/Kolkata of each day", "February 1, 2027:", "2027-02-01"},
        // Coordinates in a zone of their own (New York's clocks kept -5:00 then), and in the zone that holds
        // them.
        {{"--date", "2024-03-05", "--time", "23:00", "--zone", "-4", "--lon", "-74", "--lat", "40.7", "--month"}, 31,
         "Times in -4:00", "March 1, 2024:", "2024-03-01"},
        {{"--date", "2024-03-05", "--time", "23:00", "--zone", "auto", "--lon", "-74", "--lat", "40.7", "--month"}, 31,
         "Times in the civil time of America/New_York of each day", "March 1, 2024:", "2024-03-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstDate);
        const ProgramRun text = Run(With({"panchanga"}, c.arguments));
        ASSERT_EQ(text.status, 0) << text.err;
        const std::vector<std::string> lines = Lines(text.out);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.zoneLine);
        EXPECT_EQ(lines[1].empty() ? lines[2] : lines[1], c.firstLine);
        const ProgramRun json = Run(With({"panchanga"}, c.arguments, {"--format", "json"}));
        ASSERT_EQ(json.status, 0) << json.err;
        const Json days = Json::parse(json.out).at("days");
        ASSERT_EQ(days.size(), c.days);
        EXPECT_EQ(days[0].at("date"), c.firstDate);
        for (std::size_t d = 1; d < days.size(); ++d)
            EXPECT_EQ(days[d].at("start_julian_day"), days[d - 1].at("end_julian_day")) << d;
        const ProgramRun csv = Run(With({"panchanga"}, c.arguments, {"--format", "csv"}));
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<CsvRecord> records = ReadCsvRecords(csv.out, "output");
        ASSERT_EQ(records.size(), c.days + 1);
        EXPECT_EQ(records[1].fields.at(0), c.firstDate);
    }
}

TEST_F(CliPanchangaTest, EachLimbEndsWithinTheDayAndTheNextBeginsThere) {
    // Each limb's ends lie within its day, in turn, and the last of the day runs on past it.
    const ProgramRun run = Run({"panchanga", "--date", "2026-12-01", "--place", "New Delhi", "--month", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json answer = Json::parse(run.out); // kept: a loop over a member of a temporary reads freed days
    for (const Json& day : answer.at("days")) {
        SCOPED_TRACE(day.at("date").get<std::string>());
        const double start = day.at("start_julian_day"), end = day.at("end_julian_day");
        for (const char* limb : {"tithi", "nakshatra", "yoga", "karana"}) {
            const Json& entries = day.at(limb);
            ASSERT_FALSE(entries.empty()) << limb;
            EXPECT_TRUE(entries.back().at("end").is_null()) << limb;
            double previous = start;
            for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
                const Json& moment = entries[i].at("end");
                const double jd = moment.at("julian_day");
                EXPECT_GE(jd, previous) << limb;
                EXPECT_LT(jd, end) << limb;
                EXPECT_EQ(moment.at("zone"), 5.5);
                previous = jd;
            }
        }
        // The sunrise opens the day, as the weekday is counted from it.
        EXPECT_EQ(day.at("sunrise").at("date"), day.at("date"));
        EXPECT_LT(day.at("sunrise").at("julian_day").get<double>(), day.at("sunset").at("julian_day").get<double>());
    }
}

} // namespace
