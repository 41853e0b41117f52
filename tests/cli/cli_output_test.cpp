// Where `--output` writes, whatever the path holds: a device or fifo is written where it is and never
// replaced, a socket or a folder is refused, another user's link in a sticky folder anyone may write to
// is not followed (a planted link would take the write), the user's own link is written through, and a
// folder that cannot take the file is a fault of the path (status 2).
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <iostream>
#include <tuple>

#include "tests/cli/cli_test_support.h"

namespace fs = std::filesystem;

namespace {

class CliOutputTest : public CliTest {
protected:
    // The text a chart run writes to standard output, which --output must write too.
    std::string ChartText() const {
        const ProgramRun run = Run(With({"chart"}, kCrowdedBirth, {"--sections", "bodies"}));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
    ProgramRun ChartTo(const fs::path& output, const std::optional<OtherUser>& as = std::nullopt) const {
        std::vector<std::string> arguments =
            With({"chart"}, kCrowdedBirth, {"--sections", "bodies", "--output", output.string(), "--ini", m_ini.string()});
        return RunProgram(KH_CLI_PROGRAM, arguments, "", as);
    }
};

// What a path is, links not followed.
fs::file_type TypeOf(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

// A character device like /dev/null or /dev/full, made where the test may (root); else the system's own.
fs::path CharacterDevice(const fs::path& folder, const char* name, unsigned minor) {
    const fs::path made = folder / name;
    if (::mknod(made.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0) return made;
    return fs::path("/dev") / name;
}

// Makes `link` pointing at `target` as `user`, from a child process.
bool LinkAs(const OtherUser& user, const fs::path& target, const fs::path& link) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(BecomeUser(user) && ::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether `user` may make entries in `folder`: not where a folder above it (a scratch folder made 0700 under
// a private TMPDIR) is closed to other users.
bool MayWriteAs(const OtherUser& user, const fs::path& folder) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(BecomeUser(user) && ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(CliOutputTest, EachTargetIsWrittenWhereTheUserMeantOrRefused) {
    const std::string text = ChartText();
    const fs::path& folder = m_scratch.Path();

    // A character device is written to in place: what the null device takes is gone, the full one says so.
    for (const auto& [name, minor, status] : {std::tuple{"null", 3u, 0}, std::tuple{"full", 7u, 1}}) {
        SCOPED_TRACE(name);
        const fs::path device = CharacterDevice(folder, name, minor);
        const ProgramRun run = ChartTo(device);
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_EQ(TypeOf(device), fs::file_type::character) << device;
        if (status != 0) {
            EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
        }
    }

    {
        SCOPED_TRACE("standard output");
        const ProgramRun run = ChartTo("/dev/stdout");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, text);
    }

    {
        SCOPED_TRACE("fifo");
        const fs::path fifo = folder / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // Its reader, as another program would read it, and a writer of the test's own, held through the run:
        // the reader sees the end once both are done, whether or not the run wrote to the fifo.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int heldWriter = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_GE(heldWriter, 0);
        ::fcntl(reader, F_SETFL, 0);
        std::future<std::string> read = std::async(std::launch::async, [reader] {
            std::string got;
            char buffer[4096];
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
            ::close(reader);
            return got;
        });
        const ProgramRun run = ChartTo(fifo);
        ::close(heldWriter);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(read.get(), text);
        EXPECT_EQ(TypeOf(fifo), fs::file_type::fifo);
    }

    {
        SCOPED_TRACE("socket");
        const fs::path socketPath = folder / "socket";
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, socketPath.c_str());
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const ProgramRun run = ChartTo(socketPath);
        ::close(listening);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("a socket"), std::string::npos) << run.err;
        EXPECT_EQ(TypeOf(socketPath), fs::file_type::socket);
    }

    // A sticky folder anyone may write to, as /tmp, and a file of the user's outside it.
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path own = m_scratch.Write("profile", "the user's own file\n");

    {
        SCOPED_TRACE("own link in the sticky folder");
        const fs::path link = shared / "own.txt";
        fs::create_symlink(own, link);
        const ProgramRun run = ChartTo(link);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(TypeOf(link), fs::file_type::symlink);
        EXPECT_EQ(ReadWholeFile(own), text);
        m_scratch.Write("profile", "the user's own file\n");
    }

    {
        SCOPED_TRACE("own dangling link");
        const fs::path link = folder / "dangling.txt";
        const fs::path target = folder / "made-by-the-run.txt";
        fs::create_symlink(target, link);
        const ProgramRun run = ChartTo(link);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(TypeOf(link), fs::file_type::symlink);
        EXPECT_EQ(ReadWholeFile(target), text);
    }

    const std::optional<OtherUser> other = AnotherUser();
    if (!other) {
        std::cout << "Not run as root: the cases of another user (a planted link, a folder the run may not "
                     "write) are left out.\n";
        return;
    }
    if (!MayWriteAs(*other, shared)) {
        std::cout << "Another user cannot reach the scratch folder (a folder above it is closed to others): the "
                     "cases of another user are left out.\n";
        return;
    }

    {
        SCOPED_TRACE("another user's link in the sticky folder");
        const fs::path link = shared / "out.txt";
        ASSERT_TRUE(LinkAs(*other, own, link));
        const ProgramRun run = ChartTo(link);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("another user owns it"), std::string::npos) << run.err;
        EXPECT_EQ(ReadWholeFile(own), "the user's own file\n");
        EXPECT_EQ(TypeOf(link), fs::file_type::symlink);
        EXPECT_EQ(run.out, "");
    }

    {
        SCOPED_TRACE("another user's dangling link in the sticky folder");
        const fs::path target = folder / "never-made.txt";
        const fs::path link = shared / "dangling.txt";
        ASSERT_TRUE(LinkAs(*other, target, link));
        const ProgramRun run = ChartTo(link);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_FALSE(fs::exists(target));
    }

    {
        // Another user's link part way along the path, in the sticky folder, to a folder of the user's:
        // a write "into" it would land in the user's folder, over the user's file.
        const fs::path victim = folder / "victim";
        fs::create_directory(victim);
        const fs::path precious = m_scratch.Write("victim/precious", "the user's own file\n");
        ASSERT_TRUE(LinkAs(*other, victim, shared / "reports"));
        ASSERT_TRUE(LinkAs(*other, "reports", shared / "relative"));
        ASSERT_TRUE(LinkAs(*other, "../shared/reports", shared / "climbing"));
        const fs::path deeper = folder / "deeper";
        fs::create_directory(deeper);
        fs::create_symlink(shared, deeper / "own-link-to-shared");
        for (const fs::path& path : {shared / "reports" / "precious", shared / "relative" / "precious",
                                     shared / "climbing" / "precious", shared / "reports" / "new.txt",
                                     deeper / "own-link-to-shared" / "reports" / "precious",
                                     shared / "reports" / ".." / "victim" / "precious"}) {
            SCOPED_TRACE("another user's link part way: " + path.string());
            const ProgramRun run = ChartTo(path);
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find("another user owns it"), std::string::npos) << run.err;
            EXPECT_EQ(ReadWholeFile(precious), "the user's own file\n");
            EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
        }
        // The batch's pictures into that folder likewise: refused before a row is drawn.
        const fs::path births = m_scratch.Write("births.csv", "name,date,time,zone,lon,lat\nA,1962-02-04,05:00,+5:30,77.2,28.6\n");
        const ProgramRun batch = RunProgram(KH_CLI_PROGRAM, {"batch", "--input", births.string(), "--pictures",
                                                             (shared / "reports").string(), "--ini", m_ini.string()});
        EXPECT_EQ(batch.status, 2) << batch.err;
        EXPECT_NE(batch.err.find("--pictures"), std::string::npos) << batch.err;
        EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
    }

    if (!RunsAs(*other, KH_CLI_PROGRAM, {"places", "Delhi", "--ini", m_ini.string()})) {
        std::cout << "The other user may not run the program from this checkout: the case of a folder it may "
                     "not write is left out.\n";
        return;
    }
    {
        SCOPED_TRACE("a folder the user may not write");
        const fs::path closed = folder / "closed";
        fs::create_directory(closed); // root's, and 0755: closed to the other user
        ASSERT_EQ(::chmod(closed.c_str(), 0755), 0);
        const ProgramRun run = ChartTo(closed / "chart.txt", other);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(closed));
    }
}

// A link is followed only where its owner is the user writing or root, whoever owns the folder it stands
// in: another user's link in a folder of theirs, with no sticky bit (where the kernel's protected links
// do not look), led root's --output over a third user's file, at any part of the path.
TEST_F(CliOutputTest, AnotherUsersLinkIsRefusedAtAnyPartOfThePath) {
    const std::optional<OtherUser> other = AnotherUser();
    if (!other) GTEST_SKIP() << "only root may give a link to another user";
    const fs::path& folder = m_scratch.Path();
    const fs::path theirs = folder / "theirs", mine = folder / "mine", victim = folder / "victim";
    for (const fs::path& made : {theirs, mine, victim}) fs::create_directory(made);
    ASSERT_EQ(::chown(theirs.c_str(), other->uid, other->gid), 0);
    const fs::path precious = m_scratch.Write("victim/precious", "the user's own file\n");
    const auto plant = [&](const fs::path& target, const fs::path& link) {
        fs::create_symlink(target, link);
        return ::lchown(link.c_str(), other->uid, other->gid) == 0;
    };
    ASSERT_TRUE(plant(victim, theirs / "reports"));
    ASSERT_TRUE(plant(precious, theirs / "latest.txt"));
    ASSERT_TRUE(plant(precious, mine / "latest.txt"));
    struct Case {
        const char* part;
        fs::path from; // the folder the run starts in
        fs::path output;
        const char* link; // as the message names it
    };
    const Case cases[] = {
        {"last", folder, theirs / "latest.txt", "latest.txt\""},
        {"last, in the writer's own folder", folder, mine / "latest.txt", "latest.txt\""},
        {"middle", folder, theirs / "reports" / "precious", "reports\""},
        {"middle, to a new file", folder, theirs / "reports" / "new.txt", "reports\""},
        {"first", theirs, "reports/precious", "\"reports\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        std::vector<std::string> arguments = {"-c", "cd '" + c.from.string() + "' && exec \"$0\" \"$@\"", KH_CLI_PROGRAM};
        for (const std::string& argument :
             With({"chart"}, kCrowdedBirth, {"--sections", "bodies", "--output", c.output.string(), "--ini", m_ini.string()}))
            arguments.push_back(argument);
        const ProgramRun run = RunProgram("/bin/sh", arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("another user owns it"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.link), std::string::npos) << run.err;
        EXPECT_EQ(ReadWholeFile(precious), "the user's own file\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
    }
}

// A name of the longest a file system takes is written: its temporary file is named after its first
// bytes, where ".tmp-" and a number after the whole name would pass the limit. Names of 241 to 255 bytes
// were refused.
TEST_F(CliOutputTest, ANameOfTheLongestAFileSystemTakesIsWritten) {
    const std::string text = ChartText();
    std::string accented;
    for (int i = 0; i < 125; ++i) accented += "\xC3\xA9"; // é, 250 bytes
    for (const std::string& name : {std::string(251, 'c') + ".txt", accented + ".text", std::string(241, 'a')}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const fs::path output = m_scratch.Path() / name;
        const ProgramRun run = ChartTo(output);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadWholeFile(output), text);
        // Written again over itself, as a second run would.
        EXPECT_EQ(ChartTo(output).status, 0);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_scratch.Path()), fs::directory_iterator()), 2) << "empty.ini and the output";
        fs::remove(output);
    }
}

// A folder anyone may not write, for a user who is not root: as above, status 2 and nothing left.
TEST_F(CliOutputTest, AFolderThatCannotTakeTheFileIsAFaultOfThePath) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes any folder; the case is run as another user above";
    const fs::path closed = m_scratch.Path() / "closed";
    fs::create_directory(closed);
    ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
    const ProgramRun run = ChartTo(closed / "chart.txt");
    ::chmod(closed.c_str(), 0755);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(closed));
}

} // namespace
