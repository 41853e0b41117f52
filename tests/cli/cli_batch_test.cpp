// `kalomithra batch` with several processes: one line a birth in input order, each parseable and equal
// to the chart of a single run; a bad row in the middle gives its error and the others go on, whatever
// its bytes; the workers end with their parent.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <set>

#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
        EXPECT_EQ(line.at("version"), 4);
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

// A spreadsheet's CSV (a byte-order mark, CR LF) with rows a careless hand or a Latin-1 export leaves:
// each bad row is its own error naming its field, the others are charted, every line is UTF-8, with one
// process or two. One byte, a quote or a comma too many ended or refused the whole batch.
TEST_F(CliBatchTest, EachRowsFaultWhateverItsBytesIsThatRowsErrorAndTheOthersGoOn) {
    const std::filesystem::path input = m_scratch.Write(
        "careless.csv", "\xEF\xBB\xBFname,date,time,zone,place\r\n"
                        "A,1962-02-04,05:00:07.123,+5:30,New Delhi\r\n"
                        "Jos\xE9,1962-02-04,05:00,+5:30,New Delhi\r\n"
                        "C,1962-02-04,05:00,+5:30,New Delhi,extra\r\n"
                        "\"D\" stray,1962-02-04,05:00,+5:30,New Delhi\r\n"
                        "E,1962-02-04,05:00,+5:30,New Delhi\r\n"
                        "F,1962-02-04,05:00,+5:30,\"New Delhi\r\n"
                        "G,1962-02-04,05:00,+5:30,New Delhi");
    struct Expected {
        int line;
        const char* name;   // as written: a byte that was no UTF-8 replaced
        const char* field;  // null: a chart; "": an error naming no field
        const char* message; // a piece of the error's message
    };
    const Expected expected[] = {
        {2, "A", nullptr, nullptr},
        {3, "Jos\xEF\xBF\xBD", "name", "0xE9"},
        {4, "C", "", "6 fields where the header names 5"},
        {5, "D", "name", "text after a closing quote"},
        {6, "E", nullptr, nullptr},
        {7, "F", "place", "a quoted field never ends"},
        {8, "G", nullptr, nullptr},
    };
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const ProgramRun run = Run({"batch", "--input", input.string(), "--jobs", jobs});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), std::size(expected)) << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.line);
            const Json line = Json::parse(lines[i]); // refuses a text that is no UTF-8
            EXPECT_EQ(line.at("line"), e.line);
            EXPECT_EQ(line.at("name"), e.name);
            if (!e.field) {
                EXPECT_FALSE(line.contains("error")) << lines[i];
                EXPECT_GT(line.at("bodies").size(), 10u);
                continue;
            }
            ASSERT_TRUE(line.contains("error")) << lines[i];
            const Json& error = line.at("error");
            EXPECT_EQ(error.at("field"), *e.field ? Json(e.field) : Json(nullptr));
            EXPECT_NE(error.at("message").get<std::string>().find(e.message), std::string::npos) << lines[i];
        }
    }
}

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string stat = ReadWholeFile(entry.path() / "stat");
        const std::size_t end = stat.rfind(')'); // the name may hold spaces
        if (end == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + end + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

// The CSV of `births` generated births, with their coordinates.
std::string GeneratedCsv(int births) {
    std::string csv = "name,date,time,zone,lon,lat\n";
    for (int i = 0; i < births; ++i) {
        const GeneratedBirth b = Generated(i);
        csv += b.name + "," + b.date + "," + b.time + "," + b.zone + "," + b.lon + "," + b.lat + "\n";
    }
    return csv;
}

// Starts `arguments` (the program first) as a child of this process with its standard output on `output`,
// the signals that end it acting by default, as from a terminal, whatever this process does with them.
pid_t StartProgram(const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
        ::dup2(output, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Whether `worker`, come to this process (a subreaper) when its parent ended, ends within half a minute
// (one its parent waited for before it ended is no child of any process: it is gone); one that does not
// is killed.
bool EndsSoon(pid_t worker) {
    int status = 0;
    for (int tries = 0; tries < 3000; ++tries) {
        const pid_t waited = ::waitpid(worker, &status, WNOHANG);
        if (waited == worker || (waited < 0 && errno == ECHILD)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(worker, SIGKILL);
    ::waitpid(worker, &status, 0);
    return false;
}

// Whatever ends a batch's parent, its workers end with it: they went on computing, unseen, after SIGTERM,
// SIGINT, SIGHUP or SIGKILL to the parent alone. The workers, orphaned, come to this process (a subreaper
// for the test), which sees them end.
TEST_F(CliBatchTest, TheWorkersEndWithTheirParentWhateverEndsIt) {
    const std::filesystem::path input = m_scratch.Write("many.csv", GeneratedCsv(5000));
    const std::vector<std::string> arguments = {KH_CLI_PROGRAM, "batch", "--input", input.string(), "--jobs", "2",
                                                "--sections", "bodies,dasa", "--levels", "3", "--ini", m_ini.string()};
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t parent = StartProgram(arguments, null);
        std::vector<pid_t> workers;
        for (int tries = 0; tries < 3000 && workers.size() < 2; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            workers = ChildrenOf(parent);
        }
        ASSERT_EQ(workers.size(), 2u) << "the batch started no two workers";
        ASSERT_EQ(::kill(parent, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(parent, &status, 0), parent);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        for (const pid_t worker : workers) EXPECT_TRUE(EndsSoon(worker)) << "a worker went on after its parent ended";
    }
    ::close(null);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// The temporary files in `folder` (".tmp-" in their names), by name.
std::set<std::string> TemporariesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (const std::string name = entry.path().filename().string(); name.find(".tmp-") != std::string::npos)
            names.insert(name);
    return names;
}

// A signal to a batch's parent while its workers write pictures leaves no temporary file of a picture:
// SIGTERM has each worker asked to end, and it removes the file it was writing before it ends; SIGKILL
// kills the workers with the parent, and the next batch into the folder removes the temporaries that a
// batch killed midway left, of its pictures' names and held by no write (another file's temporary, and
// one a write holds, stay). SIGINT, SIGTERM, SIGHUP and SIGKILL left some in most runs, the workers
// killed outright mid-write.
TEST_F(CliBatchTest, ASignalToTheParentLeavesNoPicturesTemporaryAfterTheNextStart) {
    if (!PicturesBuilt()) GTEST_SKIP() << "built without the window's drawing";
    const std::filesystem::path input = m_scratch.Write("many.csv", GeneratedCsv(400));
    const std::filesystem::path header = m_scratch.Write("header.csv", GeneratedCsv(0));
    const std::filesystem::path folder = m_scratch.Path() / "pictures";
    const auto batch = [&](const std::filesystem::path& births) {
        return std::vector<std::string>{KH_CLI_PROGRAM, "batch", "--input", births.string(), "--jobs", "4",
                                        "--sections", "bodies", "--pictures", folder.string(),
                                        "--picture-format", "png", "--ini", m_ini.string()};
    };
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove_all(folder);
        const pid_t parent = StartProgram(batch(input), null);
        // Some pictures written: the workers are writing others.
        std::size_t drawn = 0;
        for (int tries = 0; tries < 6000 && drawn < 8; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::error_code ec;
            drawn = static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder, ec), {}));
        }
        const std::vector<pid_t> workers = ChildrenOf(parent);
        ASSERT_EQ(::kill(parent, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(parent, &status, 0), parent);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        ASSERT_GE(drawn, 8u) << "the batch drew no pictures";
        for (const pid_t worker : workers) EXPECT_TRUE(EndsSoon(worker)) << "a worker went on after its parent ended";
        if (signal == SIGTERM) {
            EXPECT_EQ(TemporariesIn(folder), std::set<std::string>{});
        }

        // Left by a write killed midway, another file's, and one a write holds.
        const std::string stale = "7-b5.png.tmp-12345", other = "notes.txt.tmp-1", held = "9-b7.png.tmp-99";
        for (const std::string& name : {stale, other, held}) m_scratch.Write("pictures/" + name, "begun");
        const int holder = ::open((folder / held).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        const std::vector<std::string> again = batch(header);
        const ProgramRun next = RunProgram(KH_CLI_PROGRAM, {again.begin() + 1, again.end()});
        ::close(holder);
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(TemporariesIn(folder), (std::set<std::string>{other, held}));
    }
    ::close(null);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// A batch whose lines would come back to it as rows is refused before a row is read: its standard output
// appended to its input file (`>> births.csv`, which grew to 660 MB in ten seconds), or the fifo its rows
// come from. A terminal or socket that is both is no such loop (the other tests' standard input is
// /dev/null and their output a file).
TEST_F(CliBatchTest, AStandardOutputThatFeedsTheInputIsRefused) {
    const std::string csv = GeneratedCsv(20);
    const std::filesystem::path input = m_scratch.Path() / "births.csv";
    const std::filesystem::path fifo = m_scratch.Path() / "rows.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string batch = "exec \"$0\" batch --ini '" + m_ini.string() + "' ";
    const std::string file = "'" + input.string() + "'";
    const char* const kScripts[] = {
        "--input FILE >> FILE",
        "< FILE >> FILE",
        "--input FILE --output /dev/stdout >> FILE",
        "<> FIFO >&0",
    };
    for (std::string script : kScripts) {
        SCOPED_TRACE(script);
        for (std::size_t at; (at = script.find("FILE")) != std::string::npos;) script.replace(at, 4, file);
        if (const std::size_t at = script.find("FIFO"); at != std::string::npos) script.replace(at, 4, "'" + fifo.string() + "'");
        m_scratch.Write("births.csv", csv);
        const ProgramRun run = RunProgram("/bin/sh", {"-c", batch + script, KH_CLI_PROGRAM});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("where the rows are read from"), std::string::npos) << run.err;
        EXPECT_EQ(ReadWholeFile(input), csv);
    }
}

// A worker in the middle of a row ends with its parent, not at the row's end: the closed pipes end a
// worker only when it next reads a row or writes a line, and a row may take long (a dasa to six levels).
// Each worker, once it has computed a row, is held still in its next (SIGSTOP: a row at its longest)
// before its parent is killed with SIGKILL.
TEST_F(CliBatchTest, AWorkerInTheMiddleOfARowEndsWithItsParent) {
    const std::filesystem::path input = m_scratch.Write("many.csv", GeneratedCsv(5000));
    int output[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const pid_t parent = StartProgram({KH_CLI_PROGRAM, "batch", "--input", input.string(), "--jobs", "2",
                                       "--sections", "bodies", "--ini", m_ini.string()},
                                      output[1]);
    ::close(output[1]);
    // The first row goes to the first worker and the second to the second: with two lines written, both
    // are past their start and computing.
    std::string lines;
    char buffer[4096];
    while (std::ranges::count(lines, '\n') < 2) {
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n <= 0) break;
        lines.append(buffer, static_cast<std::size_t>(n));
    }
    const std::vector<pid_t> workers = ChildrenOf(parent);
    EXPECT_EQ(workers.size(), 2u) << lines;
    for (const pid_t worker : workers) ::kill(worker, SIGSTOP);
    ::kill(parent, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(parent, &status, 0), parent);
    ::close(output[0]);
    for (const pid_t worker : workers) EXPECT_TRUE(EndsSoon(worker)) << "a worker held in a row outlived its parent";
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// A worker that cannot be started ends the batch with status 1, and the workers started before it are
// ended and waited for: they went on computing after their parent had said it failed. The batch runs as
// another user held to three processes, so that its third worker cannot be made; any worker it left
// would come to this process (a subreaper for the test).
TEST_F(CliBatchTest, AWorkerThatCannotStartEndsTheBatchAndLeavesNoWorker) {
    const std::optional<OtherUser> other = AnotherUser();
    if (!other) GTEST_SKIP() << "only root may run a batch as a user held to a few processes";
    if (!RunsAs(*other, KH_CLI_PROGRAM, {"places", "Delhi", "--ini", m_ini.string()}))
        GTEST_SKIP() << "the other user may not run the program from this checkout";
    const std::filesystem::path input = m_scratch.Write("few.csv", GeneratedCsv(200));
    const std::filesystem::path output = m_scratch.Path() / "out.jsonl";
    const std::filesystem::path err = m_scratch.Path() / "err.txt";
    ::chmod(m_scratch.Path().c_str(), 0777); // the other user's output may be made there
    const std::vector<std::string> arguments = {KH_CLI_PROGRAM, "batch", "--input", input.string(), "--jobs", "8",
                                                "--output", output.string(), "--ini", m_ini.string()};
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const pid_t batch = ::fork();
    if (batch == 0) {
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(errFile, STDERR_FILENO);
        const rlimit three = {3, 3};
        if (::setrlimit(RLIMIT_NPROC, &three) != 0 || !BecomeUser(*other)) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(batch, &status, 0), batch);
    ::chmod(m_scratch.Path().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(ReadWholeFile(err).find("cannot start a worker process"), std::string::npos) << ReadWholeFile(err);
    EXPECT_FALSE(std::filesystem::exists(output));
    // No worker of the batch is left, running or ended: one left would have come to this process.
    EXPECT_TRUE(ChildrenOf(::getpid()).empty());
    while (::waitpid(-1, &status, WNOHANG) > 0) {
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

} // namespace

namespace {

// A notice about a typed place is told once however many rows type it, and every line of standard error
// is whole with four processes writing: "names several places" came once a row, and two workers' lines
// were spliced mid-line.
TEST_F(CliBatchTest, ANoticeIsToldOnceForEachTypedPlaceEachLineWhole) {
    std::string csv = "name,date,time,zone,place\n";
    for (int i = 0; i < 400; ++i)
        csv += "b" + std::to_string(i) + ",1962-02-04,05:00,," + (i % 2 == 0 ? "Springfield" : "Portland") + "\n";
    const std::filesystem::path input = m_scratch.Write("shared-names.csv", csv);
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        const ProgramRun run = Run({"batch", "--input", input.string(), "--jobs", jobs, "--sections", "bodies"});
        ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
        EXPECT_EQ(Lines(run.out).size(), 400u);
        const std::vector<std::string> told = Lines(run.err);
        ASSERT_EQ(told.size(), 2u) << run.err.substr(0, 2000);
        EXPECT_TRUE(told[0].starts_with("kalomithra: place: \"Springfield\" names several places")) << told[0];
        EXPECT_TRUE(told[1].starts_with("kalomithra: place: \"Portland\" names several places")) << told[1];
    }
}

// A batch that would write its answer over the file it reads its rows from is refused before a row is
// read, by any path to that file: written whole over it, the rows not yet read were lost.
TEST_F(CliBatchTest, AnAnswerOverItsOwnInputIsRefused) {
    const std::string csv = "name,date,time,zone,lon,lat\nA,1962-02-04,05:00,+5:30,77.2,28.6\n";
    const std::filesystem::path input = m_scratch.Write("births.csv", csv);
    std::filesystem::create_symlink(input, m_scratch.Path() / "link.csv");
    for (const std::filesystem::path& output : {input, m_scratch.Path() / "link.csv", m_scratch.Path() / "." / "births.csv"}) {
        SCOPED_TRACE(output);
        const ProgramRun run = Run({"batch", "--input", input.string(), "--output", output.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
        EXPECT_EQ(ReadWholeFile(input), csv);
        const ProgramRun fromStandardInput = Run({"batch", "--output", output.string()}, input.string());
        EXPECT_EQ(fromStandardInput.status, 2);
        EXPECT_EQ(ReadWholeFile(input), csv);
    }
}

} // namespace
