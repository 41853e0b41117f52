// `--save FILE.tvd`: the birth kept as the chart file the window writes, which --file reads back as the
// same birth; and the examples of the README, the man page and every --help running as written, in one
// folder, after the lines that make their chart files.
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "tests/cli/cli_test_support.h"

namespace {

using Json = nlohmann::json;

class CliSaveTest : public CliTest {};

TEST_F(CliSaveTest, TheSavedFileIsTheWindowsChartFileAndReadsBackAsTheSameBirth) {
    const std::string saved = (m_scratch.Path() / "birth.tvd").string();
    const ProgramRun run = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies", "--format", "json", "--save", saved}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected text comes from a document given the same birth through Cast, so the saved file
    // must match what the window writes byte for byte.
    CTavroDoc cast;
    Cast(cast, kCrowdedBirth);
    EXPECT_EQ(ReadWholeFile(saved), cast.WriteChartText());
    // Reading the file back with --file must give the same bodies and the same julian day, so the
    // file alone is enough to rebuild the birth.
    const ProgramRun again = Run({"chart", "--file", saved, "--sections", "bodies", "--format", "json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Json::parse(again.out).at("bodies"), Json::parse(run.out).at("bodies"));
    EXPECT_EQ(Json::parse(again.out).at("birth").at("julian_day"), Json::parse(run.out).at("birth").at("julian_day"));
}

// Each subcommand saves to a file named after itself, so the runs never overwrite one another and
// each file's existence proves that command saved.
TEST_F(CliSaveTest, EverySubcommandThatTakesABirthSavesIt) {
    const std::vector<std::vector<std::string>> commands = {
        {"chart"}, {"dasa", "--levels", "1"}, {"panchanga"}, {"ephemeris"}, {"eclipses"}, {"year", "--age", "30"}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        const std::filesystem::path saved = m_scratch.Path() / (command.front() + ".tvd");
        const ProgramRun run = Run(With(command, kCrowdedBirth, {"--save", saved.string()}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(std::filesystem::exists(saved));
    }
    // Match saves both births, one with --save and one with --partner-save; reading them back with
    // --file and --partner-file must give the same kootas.
    const std::filesystem::path him = m_scratch.Path() / "him.tvd", her = m_scratch.Path() / "her.tvd";
    const ProgramRun match =
        Run({"match", "--date", "1990-05-15", "--time", "10:15", "--place", "Chennai", "--save", him.string(),
             "--partner-date", "1992-11-02", "--partner-time", "6:40", "--partner-place", "New Delhi",
             "--partner-save", her.string(), "--format", "json"});
    ASSERT_EQ(match.status, 0) << match.err;
    const ProgramRun fromFiles =
        Run({"match", "--file", him.string(), "--partner-file", her.string(), "--format", "json"});
    ASSERT_EQ(fromFiles.status, 0) << fromFiles.err;
    EXPECT_EQ(Json::parse(fromFiles.out).at("match").at("kootas"), Json::parse(match.out).at("match").at("kootas"));
}

// One path has the wrong extension and one names a missing folder. Either way the run exits with
// status 2 and prints one line that begins "kalomithra: --save: ", and no file is left behind.
TEST_F(CliSaveTest, APathThatCannotTakeTheFileIsRefusedAndNothingIsLeft) {
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {{(m_scratch.Path() / "birth.txt").string(), "does not end in .tvd"},
                 {(m_scratch.Path() / "no-such-folder" / "birth.tvd").string(), "birth.tvd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ProgramRun run = Run(With({"chart"}, kCrowdedBirth, {"--save", c.path}));
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("kalomithra: --save: ")) << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
}

// One example as a user types it, with where it was written.
struct Example {
    std::string source;
    std::string line;
};

// A line ending in a backslash goes on on the next.
std::vector<std::string> JoinedLines(const std::vector<std::string>& lines) {
    std::vector<std::string> joined;
    bool continued = false;
    for (const std::string& line : lines) {
        if (continued) joined.back() += " " + line;
        else joined.push_back(line);
        // The empty check keeps back() off an empty line, and an empty line never continues.
        continued = !joined.back().empty() && joined.back().back() == '\\';
        if (continued) joined.back().pop_back();
    }
    return joined;
}

// The README's shell lines ("$ kalomithra ..."), and the files it shows with "$ cat FILE", which are
// written into `folder`.
std::vector<Example> ReadmeExamples(const std::filesystem::path& folder) {
    std::vector<Example> examples;
    std::ofstream shown;
    for (const std::string& line : JoinedLines(Lines(ReadWholeFile(std::filesystem::path(KH_SOURCE_DIR) / "README.md")))) {
        const bool command = line.starts_with("$ ");
        // The stream is closed before a new "$ cat" opens, so the previous file ends and the cat
        // line itself is never written.
        if (command || line.starts_with("```")) shown.close();
        if (line.starts_with("$ cat ") && !std::filesystem::exists(folder / line.substr(6)))
            shown.open(folder / line.substr(6), std::ios::binary);
        else if (shown.is_open())
            shown << line << "\n";
        // The "$ " prompt is cut off, leaving the line as the shell would run it.
        if (line.starts_with("$ kalomithra ")) examples.push_back({"README.md", line.substr(2)});
    }
    return examples;
}

std::vector<Example> ManPageExamples() {
    std::vector<Example> examples;
    bool inExamples = false;
    for (std::string line : Lines(ReadWholeFile(std::filesystem::path(KH_SOURCE_DIR) / "cli" / "kalomithra.1"))) {
        // inExamples is reset at every .SH heading, so it is true only between ".SH EXAMPLES" and
        // the next section.
        if (line.starts_with(".SH")) inExamples = line == ".SH EXAMPLES";
        if (!inExamples || !line.starts_with("kalomithra ")) continue;
        // Roff writes a hyphen as \-, and the regex matches that backslash-hyphen pair to turn it
        // back into the "-" a user types.
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        examples.push_back({"kalomithra.1", line});
    }
    return examples;
}

// The runner is passed in, so the fixture's Run does the calls. A failing --help is only an
// EXPECT, so the examples of the other commands are still collected.
std::vector<Example> HelpExamples(const std::function<ProgramRun(std::vector<std::string>)>& run) {
    std::vector<Example> examples;
    for (const char* command : {"chart", "dasa", "panchanga", "ephemeris", "eclipses", "year", "match", "places",
                                "picture", "batch"}) {
        const ProgramRun help = run({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        for (const std::string& line : JoinedLines(Lines(help.out))) {
            const std::size_t start = line.find_first_not_of(' ');
            // Example lines are indented. Eleven is the length of "kalomithra ", compared after
            // the leading spaces.
            if (start != std::string::npos && line.compare(start, 11, "kalomithra ") == 0)
                examples.push_back({std::string(command) + " --help", line.substr(start)});
        }
    }
    return examples;
}

TEST_F(CliSaveTest, TheExamplesOfTheReadmeTheManPageAndTheHelpRunAsWritten) {
    const std::filesystem::path folder = m_scratch.Path() / "examples";
    std::filesystem::create_directories(folder);
    std::vector<Example> examples = ReadmeExamples(folder);
    for (Example& example : ManPageExamples()) examples.push_back(std::move(example));
    for (Example& example : HelpExamples([&](std::vector<std::string> arguments) { return Run(arguments); }))
        examples.push_back(std::move(example));
    ASSERT_GT(examples.size(), 20u);
    // The lines that keep a chart file go first, as a user reading them makes the file once.
    std::stable_partition(examples.begin(), examples.end(),
                          [](const Example& example) { return example.line.find("--save") != std::string::npos; });
    const bool picturesBuilt =
        std::filesystem::exists(std::filesystem::path(KH_CLI_PROGRAM).parent_path() / "kalomithra-pictures");
    for (const Example& example : examples) {
        SCOPED_TRACE(example.source + ": " + example.line);
        // Without the pictures helper beside the program, any line mentioning "picture" is
        // skipped, which also covers --pictures and --picture-format.
        if (!picturesBuilt && example.line.find("picture") != std::string::npos) continue;
        // The service runs until it is stopped: its examples start it, they do not end.
        if (example.line.starts_with("kalomithra serve")) continue;
        // The program in place of its name, its subcommand read with the empty preference file.
        std::string line = example.line.substr(std::string("kalomithra ").size());
        const std::size_t subcommandEnd = line.find(' ');
        // "kalomithra chart --date X" becomes "'<program>' chart --ini '<ini>' --date X". --ini
        // must come after the subcommand.
        line = "'" + std::string(KH_CLI_PROGRAM) + "' " + line.substr(0, subcommandEnd) + " --ini '" + m_ini.string() +
               "'" + line.substr(subcommandEnd);
        // The shell runs in the examples folder, so the relative names written by "$ cat" and
        // --save resolve there. Standard output is discarded and only the status counts.
        const ProgramRun run = RunProgram("/bin/sh", {"-c", "cd '" + folder.string() + "' && " + line + " > /dev/null"});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    // At least one example must have saved birth.tvd into the folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "birth.tvd"));
}

} // namespace
