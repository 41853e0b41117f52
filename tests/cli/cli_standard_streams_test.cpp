// The standard descriptors a run is started with, as a shell hands them over: closed ones never let the
// answer into a file the program opened itself (the ephemeris), and /dev/stdout and its kin write
// through the descriptor the shell gave, at the shell's own place in the file.
#include <string>
#include <tuple>

#include "tests/cli/cli_test_support.h"
#include "tests/cli/installation_copy.h"

namespace fs = std::filesystem;

namespace {

class CliStandardStreamsTest : public CliTest {
protected:
    // The program of `copy` run by a shell as `script` shows it ("$0" the program, "$@" the arguments:
    // a chart of the crowded birth, then `more`).
    ProgramRun RunInShell(const InstallationCopy& copy, const std::string& script,
                          const std::vector<std::string>& more) const {
        std::vector<std::string> arguments = {"-c", script, copy.Program()};
        for (const std::string& argument : With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}))
            arguments.push_back(argument);
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.end(), {"--ini", m_ini.string()});
        return RunProgram("/bin/sh", arguments);
    }
    std::string ChartText() const {
        const ProgramRun run = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

// Started with standard output or error closed, and told to write there, a run wrote its chart into the
// first file it had opened, which took the descriptor's number: the ephemeris, whose every later chart
// then failed. The descriptor is the null device's now: the text is gone, the ephemeris as it was.
TEST_F(CliStandardStreamsTest, AClosedStandardDescriptorNeverSendsTheAnswerIntoTheProgramsFiles) {
    const InstallationCopy copy(m_scratch.Path() / "installed");
    const auto before = copy.EphemerisFiles();
    const std::string chart = ChartText();
    const std::tuple<const char*, const char*> kCases[] = {
        {"exec \"$0\" \"$@\" >&-", "/dev/stdout"},
        {"exec \"$0\" \"$@\" 2>&-", "/dev/stderr"},
        {"exec \"$0\" \"$@\" <&- >&- 2>&-", "/dev/stdout"},
        {"exec \"$0\" \"$@\" >&-", "/proc/self/fd/1"},
    };
    for (const auto& [script, output] : kCases) {
        SCOPED_TRACE(testing::Message() << script << " --output " << output);
        const ProgramRun run = RunInShell(copy, script, {"--output", output});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(copy.EphemerisFiles() == before) << "the ephemeris was written";
        // Every chart after it is as sound as before.
        const ProgramRun after = RunInShell(copy, "exec \"$0\" \"$@\"", {});
        EXPECT_EQ(after.status, 0) << after.err;
        EXPECT_EQ(after.out, chart);
    }
}

// A descriptor that the program opened itself is no output, whatever its number: only those it was
// started with are written through.
TEST_F(CliStandardStreamsTest, OnlyTheDescriptorsTheRunWasStartedWithAreWrittenThrough) {
    const InstallationCopy copy(m_scratch.Path() / "installed");
    const auto before = copy.EphemerisFiles();
    for (int fd = 3; fd < 10; ++fd) {
        SCOPED_TRACE(fd);
        // Started with none but the standard three, whatever this test program holds open.
        const ProgramRun run = RunInShell(copy, "exec \"$0\" \"$@\" 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-",
                                          {"--output", "/proc/self/fd/" + std::to_string(fd)});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(copy.EphemerisFiles() == before) << "the ephemeris was written";
    // One the shell gave it is written through.
    const fs::path seven = m_scratch.Path() / "seven.txt";
    const ProgramRun given =
        RunInShell(copy, "exec \"$0\" \"$@\" 7>'" + seven.string() + "'", {"--output", "/proc/self/fd/7"});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(ReadWholeFile(seven), ChartText());
}

// The descriptors of a second mount of procfs are judged as /proc/self/fd's, by what they are, not by the
// mount: `--output p2/self/fd/4` appended the chart to the planet file the library held open, and fd/3
// wrote into the star cache, the program knowing its own descriptors only by the device of /proc/self/fd.
// Nor is a file of the ephemeris, or a new one beside them, ever an output. The mount is made in a mount
// namespace of the run's own.
TEST_F(CliStandardStreamsTest, NoMountOfProcLeadsTheAnswerIntoTheProgramsOwnFiles) {
    const fs::path mount = m_scratch.Path() / "p2";
    fs::create_directory(mount);
    const std::string mounting = "mount -t proc proc '" + mount.string() + "'";
    if (RunProgram("/usr/bin/unshare", {"-m", "sh", "-c", mounting}).status != 0)
        GTEST_SKIP() << "this process may not mount procfs in a mount namespace of its own";
    const InstallationCopy copy(m_scratch.Path() / "installed");
    const auto before = copy.EphemerisFiles();
    // The chart written to `output` (its "$$" the program's process id) by the program started with
    // `redirections`, with procfs mounted again.
    const auto run = [&](const std::string& output, const std::string& redirections) {
        std::vector<std::string> arguments = {"-m", "sh", "-c",
                                              mounting + " && exec \"$0\" \"$@\" --output \"" + output + "\" " +
                                                  redirections,
                                              copy.Program()};
        for (const std::string& argument : With({"chart"}, kCrowdedBirth, {"--sections", "bodies", "--ini", m_ini.string()}))
            arguments.push_back(argument);
        return RunProgram("/usr/bin/unshare", arguments);
    };
    const std::string closed = "3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-";
    for (int fd = 3; fd < 10; ++fd) {
        for (const char* folder : {"self/fd/", "thread-self/fd/", "$$/fd/", "$$/task/$$/fd/"}) {
            const std::string output = mount.string() + "/" + folder + std::to_string(fd);
            SCOPED_TRACE(output);
            const ProgramRun refused = run(output, closed);
            EXPECT_EQ(refused.status, 2) << refused.err;
            EXPECT_NE(refused.err.find("--output"), std::string::npos) << refused.err;
        }
    }
    for (const fs::path& output : {copy.Ephemeris() / "sepl_18.se1", copy.Ephemeris() / "seas_30.se1"}) {
        SCOPED_TRACE(output);
        const ProgramRun refused = run(output.string(), "");
        EXPECT_EQ(refused.status, 2) << refused.err;
        EXPECT_NE(refused.err.find("--output"), std::string::npos) << refused.err;
    }
    EXPECT_TRUE(copy.EphemerisFiles() == before) << "the ephemeris was written";
    // The descriptor the shell gave is written through, by whatever mount.
    const fs::path seven = m_scratch.Path() / "seven.txt";
    const ProgramRun given = run(mount.string() + "/self/fd/7", "7>'" + seven.string() + "'");
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(ReadWholeFile(seven), ChartText());
}

// /dev/stdout and its kin name the descriptor the shell opened: the chart goes where the shell's next
// write goes, between what the shell wrote before and after. Opened anew, the chart began at the start
// of the file (or its end), and the shell's next line wrote over it.
TEST_F(CliStandardStreamsTest, StandardOutputByNameIsWrittenWhereTheShellWrites) {
    const InstallationCopy copy(m_scratch.Path() / "installed");
    const std::string chart = ChartText();
    const fs::path file = m_scratch.Path() / "shell.txt";
    for (const char* output : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "/proc/thread-self/fd/1"}) {
        for (const char* redirection : {">", ">>"}) {
            SCOPED_TRACE(testing::Message() << output << " " << redirection);
            fs::remove(file);
            const std::string script = std::string("{ echo H; \"$0\" \"$@\"; echo T; } ") + redirection + " '" +
                                       file.string() + "'";
            const ProgramRun run = RunInShell(copy, script, {"--output", output});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(ReadWholeFile(file), "H\n" + chart + "T\n");
        }
    }
}

} // namespace
