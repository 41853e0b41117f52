// Bad input to `kalomithra`: one line on standard error naming the argument and what it expects, exit
// status 2, nothing on standard output and no output file; a closed pipe ends the run quietly.
#include "tests/cli/cli_test_support.h"

namespace {

class CliErrorsTest : public CliTest {};

struct BadInput {
    const char* what;
    std::vector<std::string> arguments;
    const char* argument; // named at the start of the message
    const char* expected; // a piece of the message
};

TEST_F(CliErrorsTest, EachBadInputIsToldOnOneLineWithStatusTwoAndNoOutputFile) {
    const std::string damaged = m_scratch.Write("damaged.tvd", "this is\nnot a chart\n").string();
    const std::string unclosed = m_scratch.Write("unclosed.csv", "date,time,\"zone,lon,lat\n1962-02-04,05:00,+5:30,77,28\n").string();
    const std::string noBirth = m_scratch.Write("nobirth.csv", "name,date\nA,1962-02-04\n").string();
    const std::vector<std::string> at = {"--date", "1962-02-04", "--time", "05:00", "--zone", "+5:30"};
    const std::vector<std::string> delhi = {"--date", "1962-02-04", "--time", "05:00", "--place", "New Delhi"};
    const BadInput cases[] = {
        {"unknown place", With({"chart"}, at, {"--place", "Xqzzyville"}), "--place", "no place in the atlas"},
        {"date outside the ephemeris", With({"chart"}, {"--date", "25000-01-01", "--time", "05:00", "--place", "New Delhi"}),
         "--date", "outside the ephemeris"},
        {"date that does not exist", With({"chart"}, {"--date", "1962-02-30", "--time", "05:00", "--place", "New Delhi"}),
         "--date", "expected YYYY-MM-DD"},
        {"zone too far", With({"chart"}, delhi, {"--zone", "+25"}), "--zone", "hours east"},
        {"zone of no form", With({"chart"}, delhi, {"--zone", "IST"}), "--zone", "hours east"},
        {"malformed time", With({"chart"}, {"--date", "1962-02-04", "--time", "25:61", "--place", "New Delhi"}), "--time",
         "expected HH:MM"},
        {"longitude out of range", With({"chart"}, at, {"--lon", "181", "--lat", "28"}), "--lon", "from -180 to 180"},
        {"no place at all", With({"chart"}, at), "--place", "missing"},
        {"no date", {"chart", "--time", "05:00", "--place", "New Delhi"}, "--date", "missing"},
        {"unknown dasa", With({"dasa"}, delhi, {"--dasa", "nosuchdasa"}), "--dasa", "no dasa system"},
        {"dasa code of no system", With({"dasa"}, delhi, {"--dasa", "50"}), "--dasa", "no dasa system"},
        {"unknown varga", With({"chart"}, delhi, {"--sections", "vargas", "--vargas", "D-7000"}), "--vargas", "\"D-7000\" is no varga"},
        {"unknown section", With({"chart"}, delhi, {"--sections", "bodies,horoscope"}), "--sections", "\"horoscope\" is no section"},
        {"missing chart file", {"chart", "--file", (m_scratch.Path() / "none.tvd").string()}, "--file", "no chart file"},
        {"damaged chart file", {"chart", "--file", damaged}, "--file", damaged.c_str()},
        {"CSV whose header's quote is never closed", {"batch", "--input", unclosed}, "--input", "never ends"},
        {"CSV without a birth's columns", {"batch", "--input", noBirth}, "--input", "lacks the columns"},
        {"unknown option key", With({"chart"}, delhi, {"--set", "TrueNode=1"}), "--set", "TrueNodes"},
        {"the ayanamsa as a key", With({"chart"}, delhi, {"--set", "Ayanamsa=1"}), "--set",
         "the ayanamsa is also taken by name: --ayanamsa NAME"},
        // Told at once, whatever its length: a key of 128 KB took 4 s to be matched with every key.
        {"option key longer than any", With({"chart"}, delhi, {"--set", std::string(120000, 'K') + "=1"}), "--set",
         "no key has more than"},
        {"option value out of range", With({"chart"}, delhi, {"--set", "UserSelectedAyanamsa=999"}), "--set", "accepted"},
        {"switch given a word", With({"chart"}, delhi, {"--set", "TrueNodes=yes"}), "--set", "expected 0 or 1"},
        // The preference file reads "abc" as 0 and "12abc" as 12; a value typed here is taken only whole.
        {"number given a word", With({"chart"}, delhi, {"--set", "UserSelectedAyanamsa=abc"}), "--set", "a whole number"},
        {"number with a tail", With({"chart"}, delhi, {"--set", "DefaultAltitude=12m"}), "--set", "expected a number"},
        {"list entry without its index", With({"dasa"}, delhi, {"--set", "YearDefinition=1"}), "--set", "an index from 0"},
        {"list entry past the list", With({"dasa"}, delhi, {"--set", "YearDefinition=80 1"}), "--set", "an index from 0"},
        // The preference file would read it as "800 600"; typed, it is refused whole.
        {"size with a tail", With({"chart"}, delhi, {"--set", "WndSzBasicCalc=800 600px"}), "--set", "two whole numbers"},
        {"year without an age", With({"year"}, delhi), "--age", "required"},
        {"year chart asked for a dasa", With({"year"}, delhi, {"--age", "30", "--sections", "bodies,dasa"}), "--sections",
         "no dasa section"},
        {"unknown format", With({"chart"}, delhi, {"--format", "xml"}), "--format", "text, json or csv"},
        {"levels out of range", With({"dasa"}, delhi, {"--levels", "7"}), "--levels", "7"},
        {"unknown switch", With({"chart"}, delhi, {"--colour"}), "--colour", "--colour"},
        // Two ways of giving one thing, or a span backwards: refused, not one of them ignored.
        {"the present moment and a date", {"chart", "--now", "--date", "2020-01-01", "--place", "New Delhi"}, "--date",
         "cannot go with --now"},
        {"a place and coordinates", With({"chart"}, delhi, {"--lon", "10", "--lat", "10"}), "--lon",
         "cannot go with --place"},
        {"a chart file and a date", {"chart", "--file", damaged, "--date", "2020-01-01"}, "--date", "cannot go with --file"},
        {"a partner's file and place", With({"match"}, delhi, {"--partner-file", damaged, "--partner-place", "Chennai"}),
         "--partner-place", "cannot go with --partner-file"},
        {"a span that ends before it starts", With({"dasa"}, delhi, {"--from", "2000-01-01", "--to", "1990-01-01"}),
         "--from", "comes after --to"},
        {"a moment and a span", With({"dasa"}, delhi, {"--at", "2000-01-01", "--to", "2010-01-01"}), "--at",
         "cannot go with --from or --to"},
        {"eclipses until before the start", {"eclipses", "--date", "2020-01-01", "--place", "New Delhi", "--to", "2019-01-01"},
         "--to", "comes before the start"},
        {"a year of two digits", With({"chart"}, {"--date", "23-02-28", "--time", "05:00", "--place", "New Delhi"}), "--date",
         "year in four digits"},
        {"a dasa date's year of two digits", With({"dasa"}, delhi, {"--at", "30-01-01"}), "--at", "year in four digits"},
        {"a time of day past the clock", With({"dasa"}, delhi, {"--at", "2030-01-01 24:00"}), "--at", "not a time of day"},
        {"jobs that are no number", {"batch", "--jobs", "abc"}, "--jobs", "\"abc\" is not a number"},
        {"an age that is no number", With({"year"}, delhi, {"--age", "thirty"}), "--age", "is not a number"},
        {"unknown ayanamsa", With({"chart"}, delhi, {"--ayanamsa", "lahari"}), "--ayanamsa", "did you mean lahiri"},
        {"unknown house system", With({"chart"}, delhi, {"--houses", "placid"}), "--houses", "placidus"},
        {"nodes neither mean nor true", With({"chart"}, delhi, {"--nodes", "both"}), "--nodes", "mean, true"},
        {"unknown year kind", With({"dasa"}, delhi, {"--year", "lunar"}), "--year", "\"--year list\" lists them"},
        {"missing preference file", With({"chart"}, delhi, {"--ini", (m_scratch.Path() / "none.ini").string()}), "--ini",
         "no preference file"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path output = m_scratch.Path() / "out.txt";
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--output", output.string()});
        // A test of the preference file gives its own, which the program takes last.
        const ProgramRun run = std::string(c.argument) == "--ini" ? RunProgram(KH_CLI_PROGRAM, arguments) : Run(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("kalomithra: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.argument), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST_F(CliErrorsTest, AGoodRunWritesItsOutputFileWhole) {
    const std::filesystem::path output = m_scratch.Path() / "chart.txt";
    const ProgramRun toFile = Run(With({"chart"}, kCrowdedBirth, {"--output", output.string()}));
    const ProgramRun toScreen = Run(With({"chart"}, kCrowdedBirth));
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadWholeFile(output), toScreen.out);
}

TEST_F(CliErrorsTest, AProgramWithoutEphemerisFilesSaysSoOnceAndStillCalculates) {
    // A copy of the program in an installation whose data folder has no ephemeris folder.
    const std::filesystem::path bin = m_scratch.Path() / "bare" / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(m_scratch.Path() / "bare" / "tvcore");
    std::filesystem::copy_file(KH_CLI_PROGRAM, bin / "kalomithra");
    const std::vector<std::string> arguments =
        With({"chart"}, kTypedBirth, {"--sections", "bodies", "--ini", m_ini.string()});
    const ProgramRun bare = RunProgram((bin / "kalomithra").string(), arguments);
    EXPECT_EQ(bare.status, 0) << bare.err;
    EXPECT_NE(bare.out.find("Bodies"), std::string::npos);
    EXPECT_EQ(bare.err, "kalomithra: warning: The ephemeris folder \"" + (m_scratch.Path() / "bare/tvcore/ephe").string() +
                            "\" holds no Swiss Ephemeris files. Positions come from the library's built-in "
                            "ephemeris, which is less precise, and dates run from 2900 BC to AD 2800 only.\n");

    const ProgramRun installed = Run(With({"chart"}, kTypedBirth, {"--sections", "bodies"}));
    EXPECT_EQ(installed.status, 0);
    EXPECT_EQ(installed.err, "");
}

TEST_F(CliErrorsTest, AReaderThatStopsEndsTheRunQuietly) {
    // Four levels of Vimsottari are some 7000 lines; "head" reads one and closes the pipe.
    const std::string script = "set -o pipefail; \"$0\" \"$@\" | head -n 1 >/dev/null; echo \"${PIPESTATUS[0]}\"";
    std::vector<std::string> arguments = {"-c", script, KH_CLI_PROGRAM};
    for (const std::string& a : With({"dasa"}, kCrowdedBirth, {"--levels", "4", "--ini", m_ini.string()}))
        arguments.push_back(a);
    const ProgramRun run = RunProgram("/bin/bash", arguments);
    EXPECT_EQ(run.out, "0\n");
    EXPECT_EQ(run.err, "");
}

} // namespace

namespace {

// The line a run tells on standard error for a typed text of `length` characters: it quotes some hundred
// of them and says how many there were. A zone of 10,000 characters came back whole, a value of --set of
// 100,000 too, and an unknown option's name.
TEST_F(CliErrorsTest, AMessageQuotesTheBeginningOfALongTextAndSaysItsLength) {
    const std::string longText(100000, 'x');
    const std::vector<std::string> delhi = {"--date", "1962-02-04", "--time", "05:00", "--place", "New Delhi"};
    struct LongInput {
        std::vector<std::string> arguments;
        std::size_t length;
    };
    const LongInput cases[] = {
        {With({"chart"}, delhi, {"--zone", longText.substr(0, 10000)}), 10000},
        {With({"chart"}, delhi, {"--set", "TrueNodes=" + longText}), 100010},
        {With({"chart"}, {"--date", longText.substr(0, 20000), "--time", "05:00", "--place", "New Delhi"}), 20000},
        // An unknown option's name, as typed, came back whole.
        {With({"chart"}, delhi, {"--" + longText.substr(0, 10000)}), 10002},
        {With({"chart"}, delhi, {"--" + longText.substr(0, 10000) + "=1"}), 10004},
    };
    for (const LongInput& c : cases) {
        SCOPED_TRACE(c.arguments[c.arguments.size() - 1].substr(0, 20));
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_LT(run.err.size(), 600u) << run.err.substr(0, 600);
        EXPECT_EQ(Lines(run.err).size(), 1u);
        EXPECT_NE(run.err.find(std::to_string(c.length) + " characters"), std::string::npos) << run.err.substr(0, 600);
        EXPECT_NE(run.err.find(std::string(80, 'x')), std::string::npos) << run.err.substr(0, 600);
    }
}

// A NUL or another control character in a field is shown, not let through: the message of a batch row
// whose date held a NUL ended at it ("date: \"1962-02").
TEST_F(CliErrorsTest, AControlCharacterInATypedTextIsShownAndCutsNothing) {
    const std::filesystem::path input = m_scratch.Write(
        "nul.csv", std::string("name,date,time,zone,lon,lat\nA,1962-02") + '\0' + "-04,05:00,+5:30,77.2,28.6\n");
    const ProgramRun batch = Run({"batch", "--input", input.string()});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const nlohmann::json row = nlohmann::json::parse(batch.out);
    const std::string message = row.at("error").at("message");
    EXPECT_NE(message.find("\"1962-02\\0-04\" is not a date"), std::string::npos) << message;

    const ProgramRun chart = Run({"chart", "--date", "1962-02-04", "--time", "05:00", "--place", "New Delhi",
                                  "--zone", "+5:30\x1b[2J"});
    EXPECT_EQ(chart.status, 2);
    EXPECT_NE(chart.err.find("\"+5:30\\x1B[2J\""), std::string::npos) << chart.err;
}

// A CSV saved as UTF-16 ("Unicode text") is named as such, not told as an unknown column of odd bytes.
TEST_F(CliErrorsTest, AnInputInUtf16IsNamedAsSuch) {
    const std::string text = "name,date,time,zone,lon,lat\nA,1962-02-04,05:00,+5:30,77.2,28.6\n";
    std::string littleEndian = "\xFF\xFE", bigEndian = "\xFE\xFF", noMark;
    for (const char c : text) {
        littleEndian += std::string{c, '\0'};
        bigEndian += std::string{'\0', c};
        noMark += std::string{c, '\0'};
    }
    for (const std::string& saved : {littleEndian, bigEndian, noMark}) {
        SCOPED_TRACE(saved.substr(0, 2));
        const std::filesystem::path input = m_scratch.Write("utf16.csv", saved);
        const ProgramRun run = Run({"batch", "--input", input.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("UTF-16"), std::string::npos) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u);
    }
}

} // namespace
