// The answers' forms as a process writes them: no text of a CSV or JSON answer carries a view's padding
// or tabs; a CSV is one table; each schema says the units of its own numbers only.
#include <set>

#include "cli/csv_reader.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliSchemasTest : public CliTest {};

// Every text in the document, with the path that leads to it.
void CollectTexts(const Json& value, const std::string& path, std::vector<std::pair<std::string, std::string>>& texts) {
    if (value.is_string()) texts.emplace_back(path, value.get<std::string>());
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) CollectTexts(value[i], path + "/" + std::to_string(i), texts);
    if (value.is_object())
        for (const auto& [key, member] : value.items()) CollectTexts(member, path + "/" + key, texts);
}

bool Padded(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find('\t') != std::string::npos);
}

TEST_F(CliSchemasTest, NoTextOfAnAnswerIsPadded) {
    const std::vector<std::vector<std::string>> answers = {
        With({"chart"}, kCrowdedBirth, {"--sections", "all", "--bodies", "all", "--vargas", "all"}),
        With({"year"}, kCrowdedBirth, {"--age", "30", "--sections", "bodies,houses,karakas"}),
        {"panchanga", "--date", "2027-01-01", "--place", "New Delhi", "--month"},
        {"ephemeris", "--date", "2027-01-01", "--place", "New Delhi"},
        {"eclipses", "--date", "2026-01-01", "--place", "New Delhi", "--to", "2028-01-01"},
        {"places", "Springfield"},
    };
    for (const auto& arguments : answers) {
        SCOPED_TRACE(arguments.front());
        std::vector<std::string> json = arguments;
        json.insert(json.end(), {"--format", "json"});
        const ProgramRun run = Run(json);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::pair<std::string, std::string>> texts;
        CollectTexts(Json::parse(run.out), "", texts);
        for (const auto& [path, text] : texts)
            if (!path.starts_with("/units/")) {
                EXPECT_FALSE(Padded(text)) << path << " \"" << text << "\"";
            }
    }
    const ProgramRun csv = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies", "--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<CsvRecord> records = ReadCsvRecords(csv.out, "output");
    // The bodies' table alone, the birth left to the JSON and the text.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().fields.front(), "Body");
    for (const CsvRecord& record : records)
        for (const std::string& cell : record.fields) EXPECT_FALSE(Padded(cell)) << "\"" << cell << "\"";
    EXPECT_EQ(records[1].fields.front(), "Lagna");
}

TEST_F(CliSchemasTest, ACsvIsOneTableAndSeveralAreRefusedSayingHowToAsk) {
    struct Case {
        std::vector<std::string> arguments;
        const char* tables; // as the message names them
    };
    const Case cases[] = {
        {With({"chart"}, kCrowdedBirth), "4 (Bodies, Houses, Chara karakas, Panchanga of the birth)"},
        {With({"chart"}, kCrowdedBirth, {"--sections", "bodies,shadbala"}), "3 (Bodies, Shadbala, Bhava bala)"},
        {With({"year"}, kCrowdedBirth, {"--age", "30", "--sections", "bodies"}), "2 ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables);
        const std::filesystem::path output = m_scratch.Path() / "out.csv";
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "csv", "--output", output.string()});
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("kalomithra: --format: a CSV holds one table, and this answer has " +
                                        std::string(c.tables)))
            << run.err;
        EXPECT_TRUE(run.err.ends_with("; ask for one section, or for --format json or text\n")) << run.err;
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST_F(CliSchemasTest, EachSchemaSaysTheUnitsOfItsOwnNumbers) {
    struct Case {
        std::vector<std::string> arguments;
        const char* schema;
        std::vector<std::string> units;
    };
    const std::vector<std::string> birthUnits = {"ayanamsa", "julian_day", "date", "time", "zone", "place"};
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), birthUnits.begin(), birthUnits.end());
        return more;
    };
    const Case cases[] = {
        {{"places", "Chennai"}, "kalomithra-places", {"place", "altitude_m", "zone"}},
        {With({"dasa"}, kCrowdedBirth), "kalomithra-dasa", with({"fraction_left"})},
        {{"eclipses", "--date", "2026-01-01", "--place", "New Delhi"}, "kalomithra-eclipses", birthUnits},
        {With({"chart"}, kCrowdedBirth), "kalomithra-chart", with({"longitude", "shadbala", "fraction_left", "index"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "json"});
        const ProgramRun run = Run(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json.at("schema"), c.schema);
        std::set<std::string> units;
        for (const auto& [key, text] : json.at("units").items()) units.insert(key);
        EXPECT_EQ(units, std::set<std::string>(c.units.begin(), c.units.end()));
    }
}

TEST_F(CliSchemasTest, EveryMomentOfADasaIsADateATimeAZoneAndAJulianDay) {
    const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {"--levels", "2", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json dasa = Json::parse(run.out).at("dasa");
    std::vector<Json> moments = {dasa.at("balance").at("until")};
    for (const Json& period : dasa.at("periods")) {
        moments.push_back(period.at("start"));
        moments.push_back(period.at("end"));
    }
    for (const Json& moment : moments) {
        EXPECT_EQ(moment.at("zone"), 5.5) << moment;
        EXPECT_EQ(moment.at("date").get<std::string>().size(), 10u) << moment;
        EXPECT_TRUE(moment.at("julian_day").is_number()) << moment;
    }
}

} // namespace
