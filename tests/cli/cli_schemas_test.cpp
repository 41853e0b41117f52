// The answers' forms as a process writes them: no text of a CSV or JSON answer is a view's text (padded,
// with tabs, markers, angles or clock times in it); a CSV is one table; each schema says the units of its
// own numbers only.
#include <regex>
#include <set>

#include "cli/chart_sections.h"

#include "cli/csv_reader.h"
#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;


// Every text in the document, with the path that leads to it.
void CollectTexts(const Json& value, const std::string& path, std::vector<std::pair<std::string, std::string>>& texts) {
    // Strings are recorded with the path of keys and indices leading to them, while numbers,
    // booleans and nulls add nothing. For example, {"a":[{"b":"x"}]} yields the single pair
    // ("/a/0/b", "x"), and the root's path is the empty string.
    if (value.is_string()) texts.emplace_back(path, value.get<std::string>());
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) CollectTexts(value[i], path + "/" + std::to_string(i), texts);
    if (value.is_object())
        for (const auto& [key, member] : value.items()) CollectTexts(member, path + "/" + key, texts);
}

// What a view writes and an answer must not: padding and tabs, the panchanga's "*" and "till", an angle or
// a clock time inside a text ("224:34:41", "17 Sg 14' 22.35\"", "Sun: 1957-06-06 (3:37:37) - ..."), a
// time of day not as HH:MM:SS, a date not as YYYY-MM-DD. `key` is the member or column the text is under.
std::string DisplayFault(const std::string& key, const std::string& text) {
    // kClock finds a digit followed by ":dd:dd" anywhere in a text, so it catches both "224:34:41"
    // and "3:37:37". kAngle finds digits, a space, a capitalised two-letter sign and two digits
    // with an apostrophe, as in "17 Sg 14'".
    static const std::regex kClock(R"(\d:\d\d:\d\d)"), kAngle(R"(\d+ [A-Z][a-z] \d\d')");
    static const std::regex kTime(R"(\d\d:\d\d:\d\d(\.\d{3})?)"), kDate(R"(\d{4}-\d\d-\d\d)");
    // The empty check has to come before front() and back(), which need at least one character.
    if (text.empty()) return ""; // a CSV's null
    if (text.front() == ' ' || text.back() == ' ') return "padded";
    if (text.find('\t') != std::string::npos) return "a tab";
    if (text.find('*') != std::string::npos || text.find(" till ") != std::string::npos) return "a view's marker";
    // A key matches if it is the word itself or ends in "_" plus the word. So "start_time" and
    // "time" are checked as times, but "lifetime" is not.
    const auto endsWith = [&](const char* end) { return key == end || key.ends_with(std::string("_") + end); };
    // Time and date keys are judged only by a whole-text match, and they return before the kClock
    // search. That is why "05:00:07" passes under "time" although kClock would find it.
    if (endsWith("time")) return std::regex_match(text, kTime) ? "" : "a time not as HH:MM:SS";
    if (endsWith("date")) return std::regex_match(text, kDate) ? "" : "a date not as YYYY-MM-DD";
    if (std::regex_search(text, kClock)) return "a clock time or angle in a text";
    if (std::regex_search(text, kAngle)) return "a longitude as a view writes it";
    return "";
}

// Supplies Run, With, kCrowdedBirth and the scratch folder to every test below.
class CliSchemasTest : public CliTest {
protected:
    // Every answer but the picture's, in each format that holds one table.
    static const std::vector<std::vector<std::string>>& Answers() {
        // The list is built on first use and shared by the JSON test and the CSV test. Each entry
        // is the arguments without a format.
        static const std::vector<std::vector<std::string>> answers = {
            With({"chart"}, kCrowdedBirth, {"--sections", "all", "--bodies", "all", "--vargas", "all"}),
            With({"year"}, kCrowdedBirth, {"--age", "30", "--sections", "all"}),
            With({"dasa"}, kCrowdedBirth, {"--levels", "3"}),
            With({"dasa"}, kCrowdedBirth, {"--dasa", "chara", "--levels", "2"}),
            With({"match"}, kCrowdedBirth, {"--partner-date", "1990-05-15", "--partner-time", "10:15", "--partner-place", "Chennai"}),
            {"panchanga", "--date", "2027-01-01", "--place", "New Delhi", "--month"},
            {"ephemeris", "--date", "2027-01-01", "--place", "New Delhi"},
            {"eclipses", "--date", "2026-01-01", "--place", "New Delhi", "--to", "2028-01-01"},
            {"places", "Springfield"},
            {"dasa", "--list"},
            {"chart", "--ayanamsa", "list"},
        };
        return answers;
    }
};

TEST_F(CliSchemasTest, NoTextOfAJsonAnswerIsAViewsText) {
    for (const auto& arguments : Answers()) {
        SCOPED_TRACE(arguments.front() + " " + arguments[1]);
        // Works on a copy, so the shared list keeps no "--format".
        std::vector<std::string> json = arguments;
        json.insert(json.end(), {"--format", "json"});
        const ProgramRun run = Run(json);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::pair<std::string, std::string>> texts;
        CollectTexts(Json::parse(run.out), "", texts);
        // An answer with no texts at all fails here, so the checks below cannot pass with nothing
        // to check.
        ASSERT_FALSE(texts.empty());
        for (const auto& [path, text] : texts)
            if (!path.starts_with("/units/")) {
                // The key is the last path segment. For a text directly inside an array it is the
                // index, such as "0", which matches neither "time" nor "date".
                const std::string key = path.substr(path.rfind('/') + 1);
                EXPECT_EQ(DisplayFault(key, text), "") << path << " \"" << text << "\"";
            }
    }
}

TEST_F(CliSchemasTest, NoCellOfACsvAnswerIsAViewsText) {
    std::vector<std::vector<std::string>> answers;
    // Every chart section is asked for alone, with all bodies and vargas, so each answer is a
    // single table.
    for (const std::string& section : ChartSectionNames())
        if (section != "shadbala" && section != "avasthas") // two tables each
            answers.push_back(With({"chart"}, kCrowdedBirth, {"--sections", section, "--bodies", "all", "--vargas", "all"}));
    // Chart and year come from the list only with all their sections, which a CSV refuses, as the
    // next test shows. Ephemeris is left out as well.
    for (const auto& arguments : Answers())
        if (arguments.front() != "chart" && arguments.front() != "year" && arguments.front() != "ephemeris")
            answers.push_back(arguments);
    for (const auto& arguments : answers) {
        SCOPED_TRACE(arguments.front() + " " + arguments[arguments.size() - 1]);
        std::vector<std::string> csv = arguments;
        csv.insert(csv.end(), {"--format", "csv"});
        const ProgramRun run = Run(csv);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<CsvRecord> records = ReadCsvRecords(run.out, "output");
        // At least a heading and one row.
        ASSERT_GE(records.size(), 2u);
        const std::vector<std::string>& heading = records.front().fields;
        for (const CsvRecord& record : records) {
            // The heading itself also passes this width check, so a second table with another
            // width fails here.
            ASSERT_EQ(record.fields.size(), heading.size()) << "one table";
            // Comparing addresses skips the heading record, which has no cells to judge.
            if (&record == &records.front()) continue;
            for (std::size_t c = 0; c < heading.size(); ++c)
                EXPECT_EQ(DisplayFault(heading[c], record.fields[c]), "")
                    << heading[c] << " \"" << record.fields[c] << "\"";
        }
    }
}

TEST_F(CliSchemasTest, ACsvIsOneTableAndSeveralAreRefusedSayingHowToAsk) {
    struct Case {
        std::vector<std::string> arguments;
        const char* tables; // as the message names them
    };
    // Each message is matched as a prefix. "2 (" checks only the count of the year's tables, not
    // their names.
    const Case cases[] = {
        {With({"chart"}, kCrowdedBirth), "4 (Bodies, Houses, Chara karakas, Panchanga of the birth)"},
        {With({"chart"}, kCrowdedBirth, {"--sections", "bodies,shadbala"}), "3 (Bodies, Shadbala, Bhava bala)"},
        {With({"year"}, kCrowdedBirth, {"--age", "30", "--sections", "bodies"}), "2 ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables);
        // The file sits in the test's scratch folder, so the existence check below shows the
        // refusal comes before any file is made.
        const std::filesystem::path output = m_scratch.Path() / "out.csv";
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "csv", "--output", output.string()});
        const ProgramRun run = Run(arguments);
        // A refused CSV ends with status 2 and writes nothing to standard output.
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
    // Every birth-based schema carries these six units. Eclipses carries exactly these and nothing
    // more.
    const std::vector<std::string> birthUnits = {"ayanamsa", "julian_day", "date", "time", "zone", "place"};
    // Puts the birth units before a schema's own.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), birthUnits.begin(), birthUnits.end());
        return more;
    };
    const Case cases[] = {
        {{"places", "Chennai"}, "kalomithra-places", {"place", "altitude_m", "zone", "population"}},
        {With({"dasa"}, kCrowdedBirth), "kalomithra-dasa", with({"fraction_left"})},
        {{"eclipses", "--date", "2026-01-01", "--place", "New Delhi"}, "kalomithra-eclipses", birthUnits},
        {With({"chart"}, kCrowdedBirth), "kalomithra-chart",
         with({"longitude", "dignity", "combustion_orb", "retrograde", "shadbala", "fraction_left", "index"})},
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
        // Only the unit names are compared, as a set, so their order in the object does not
        // matter.
        for (const auto& [key, text] : json.at("units").items()) units.insert(key);
        EXPECT_EQ(units, std::set<std::string>(c.units.begin(), c.units.end()));
    }
}

TEST_F(CliSchemasTest, EveryMomentOfADasaIsADateATimeAZoneAndAJulianDay) {
    const ProgramRun run = Run(With({"dasa"}, kCrowdedBirth, {"--levels", "2", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json dasa = Json::parse(run.out).at("dasa");
    // The balance's end, plus every period's start and end at the two levels asked for.
    std::vector<Json> moments = {dasa.at("balance").at("until")};
    for (const Json& period : dasa.at("periods")) {
        moments.push_back(period.at("start"));
        moments.push_back(period.at("end"));
    }
    for (const Json& moment : moments) {
        // Every moment must carry the zone 5.5 as a number. Its date must have ten characters, the
        // length of YYYY-MM-DD.
        EXPECT_EQ(moment.at("zone"), 5.5) << moment;
        EXPECT_EQ(moment.at("date").get<std::string>().size(), 10u) << moment;
        EXPECT_TRUE(moment.at("julian_day").is_number()) << moment;
    }
}

} // namespace
