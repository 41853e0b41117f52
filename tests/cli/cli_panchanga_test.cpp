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
        const char* firstDate;
    };
    const Case cases[] = {
        {{"--date", "1962-02-04", "--place", "New Delhi"}, 1, "February 4, 1962:"},
        {{"--date", "2027-02-14", "--place", "New Delhi", "--month"}, 28, "February 1, 2027:"},
        {{"--date", "2024-03-05", "--time", "23:00", "--zone", "-5", "--lon", "-74", "--lat", "40.7", "--month"}, 31,
         "March 1, 2024:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstDate);
        const ProgramRun text = Run(With({"panchanga"}, c.arguments));
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(Lines(text.out).front(), c.firstDate);
        const ProgramRun json = Run(With({"panchanga"}, c.arguments, {"--format", "json"}));
        ASSERT_EQ(json.status, 0) << json.err;
        const Json days = Json::parse(json.out).at("days");
        ASSERT_EQ(days.size(), c.days);
        EXPECT_EQ(days[0].at("date"), c.firstDate);
        for (std::size_t d = 1; d < days.size(); ++d)
            EXPECT_EQ(days[d].at("start_julian_day"), days[d - 1].at("end_julian_day")) << d;
        const ProgramRun csv = Run(With({"panchanga"}, c.arguments, {"--format", "csv"}));
        ASSERT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(ReadCsvRecords(csv.out, "output").size(), c.days + 1);
    }
}

} // namespace
