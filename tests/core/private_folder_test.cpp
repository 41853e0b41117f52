// The private folder seen from other copies of this test program, each with a temporary folder of its
// own: what a start leaves of other copies' folders, which temporary folders are passed over for /tmp,
// and what a copy ended by a signal leaves, whenever it comes.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/private_folder.h"
#include "tests/core/program_copy.h"

namespace fs = std::filesystem;

namespace {

// A folder of this test under the temporary folder, empty at the start and removed at the end.
class TestFolder {
public:
    explicit TestFolder(const std::string& name)
        : m_path(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TestFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const fs::path& Path() const { return m_path; }
    std::ptrdiff_t Count() const {
        return std::distance(fs::directory_iterator(m_path), fs::directory_iterator());
    }

private:
    fs::path m_path;
};

bool WriteWhole(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

// Makes `folder` a file system of 64 KB in a mount namespace of this process's own (and a user namespace,
// where the process may not make a mount namespace alone): a temporary folder too full for the star
// catalogue. False where the system allows neither.
bool MountFullFolder(const fs::path& folder) {
    const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWNS) != 0 &&
        (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteWhole("/proc/self/setgroups", "deny") ||
         !WriteWhole("/proc/self/uid_map", "0 " + uid + " 1") ||
         !WriteWhole("/proc/self/gid_map", "0 " + gid + " 1")))
        return false;
    // Private first: the new file system must not show outside.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Each copy of the program holds a lock on its private folder for as long as it runs. A copy that starts
// removes the folders whose lock it can take, those of copies gone without their exit, and the folders
// without a lock while no copy makes one (left by a copy killed while making or removing its own: they
// stayed for good), and no other: asking whether a process of the folder's number still lived removed
// the folders of copies running in another process namespace. A link is removed, never followed. So is
// the mark of a copy killed before it made its folder: it stayed through every later start.
TEST(PrivateFolder, AStartRemovesTheFoldersOfCopiesGoneAndNoOther) {
    std::string failure;
    const std::string own = PrivateFolder(failure);
    ASSERT_FALSE(own.empty()) << failure;
    const int ownLock = ::open((own + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(ownLock, 0);
    EXPECT_NE(::flock(ownLock, LOCK_EX | LOCK_NB), 0); // this copy holds it
    ::close(ownLock);

    const TestFolder temporary("kh-copies");
    const TestFolder outside("kh-outside");
    for (const char* folder : {"kh-stars-gone01", "kh-stars-runs01", "kh-stars-left01"})
        fs::create_directories(temporary.Path() / folder);
    std::ofstream(temporary.Path() / "kh-stars-gone01/lock");
    std::ofstream(temporary.Path() / "kh-stars-runs01/lock");
    std::ofstream(temporary.Path() / "kh-making-gone02"); // of a copy killed before it made its folder
    const int running = ::open((temporary.Path() / "kh-stars-runs01/lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0); // a copy elsewhere, running
    // Links out of the temporary folder, to a folder like a gone copy's.
    std::ofstream(outside.Path() / "lock");
    fs::create_directory_symlink(outside.Path(), temporary.Path() / "kh-stars-left01/e");
    fs::create_directory_symlink(outside.Path(), temporary.Path() / "kh-stars-link01");

    // Another copy starts with its temporary folder there, and ends.
    ProgramCopy copy(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape");
    const int status = copy.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << copy.Output();
    ::close(running);

    EXPECT_FALSE(fs::exists(temporary.Path() / "kh-stars-gone01"));
    EXPECT_FALSE(fs::exists(temporary.Path() / "kh-stars-left01"));
    EXPECT_FALSE(fs::exists(temporary.Path() / "kh-making-gone02"));
    EXPECT_TRUE(fs::exists(temporary.Path() / "kh-stars-runs01"));
    EXPECT_TRUE(fs::is_symlink(temporary.Path() / "kh-stars-link01"));
    EXPECT_TRUE(fs::exists(outside.Path() / "lock"));
    EXPECT_EQ(temporary.Count(), 2) << temporary.Path(); // the copy's own went
}

// The copy's private folder in `temporary`; empty when there is none.
fs::path CopysFolder(const fs::path& temporary) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, ec))
        if (entry.path().filename().string().starts_with("kh-stars-")) return entry.path();
    return {};
}

// The moments of a copy's life, seen from outside, at which a signal that ended it left its private
// folder for good: its folder just made (not yet locked, no handler yet in place), and its folder's lock
// just removed as it ends (the folder still there).
enum class Moment { kFolderMade, kLockRemovedAtEnd };

// True once the copy in `temporary` has reached `moment`.
std::function<bool()> Reached(Moment moment, const fs::path& temporary) {
    if (moment == Moment::kFolderMade) return [temporary] { return !CopysFolder(temporary).empty(); };
    return [temporary, lockSeen = false]() mutable {
        const fs::path folder = CopysFolder(temporary);
        if (folder.empty()) return false;
        const bool locked = fs::exists(folder / "lock");
        lockSeen = lockSeen || locked;
        return lockSeen && !locked;
    };
}

// A copy ended by SIGTERM, SIGHUP or SIGINT leaves no private folder, whenever the signal comes: an early
// Ctrl+C left an empty folder that no later start removed.
TEST(PrivateFolder, ACopyEndedBySignalWhileMakingOrRemovingItsFolderLeavesNothing) {
    if (!TracingAllowed()) GTEST_SKIP() << "this system lets no process trace another";
    for (const Moment moment : {Moment::kFolderMade, Moment::kLockRemovedAtEnd}) {
        for (const int signal : kSignalsSent) {
            SCOPED_TRACE(testing::Message()
                         << "moment " << static_cast<int>(moment) << ", signal " << signal);
            const TestFolder temporary("kh-moment");
            ProgramCopy copy(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape", {.traced = true});
            ASSERT_TRUE(copy.RunTracedUntil(Reached(moment, temporary.Path()))) << copy.Output();
            copy.Untrace(signal);
            const int status = copy.Wait();
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status << "\n" << copy.Output();
            EXPECT_EQ(temporary.Count(), 0) << temporary.Path();
        }
    }
}

// A copy killed (SIGKILL: no handler sees it) just after making its folder leaves it without a lock; the
// next start removes it. A copy stopped at that moment is alive, making its folder: a start leaves it be,
// and it ends as it would have.
TEST(PrivateFolder, AStartRemovesTheUnlockedFolderOfAKilledCopyAndNotOfOneMakingIt) {
    if (!TracingAllowed()) GTEST_SKIP() << "this system lets no process trace another";
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "making its folder");
        const TestFolder temporary("kh-making");
        ProgramCopy making(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape", {.traced = true});
        ASSERT_TRUE(making.RunTracedUntil(Reached(Moment::kFolderMade, temporary.Path()))) << making.Output();
        const fs::path folder = CopysFolder(temporary.Path());
        if (killed) {
            making.Untrace(SIGKILL);
            making.Wait();
        }
        ProgramCopy next(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape");
        const int status = next.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << next.Output();
        EXPECT_EQ(fs::exists(folder), !killed) << folder;
        if (!killed) {
            making.Untrace(0);
            const int madeStatus = making.Wait();
            EXPECT_TRUE(WIFEXITED(madeStatus) && WEXITSTATUS(madeStatus) == 0) << madeStatus << "\n"
                                                                               << making.Output();
        }
        EXPECT_EQ(temporary.Count(), 0) << temporary.Path();
    }
}

// True once `copy`, running in `temporary`, has its folder ready (the star catalogue stands beside the
// lock) within `limit`; false when it ends first or is later.
bool ReadyWithin(const ProgramCopy& copy, const fs::path& temporary, std::chrono::seconds limit) {
    const auto ready = [&] {
        std::error_code ec;
        for (const fs::directory_entry& folder : fs::directory_iterator(temporary, ec))
            if (std::distance(fs::directory_iterator(folder.path(), ec), fs::directory_iterator()) >= 2)
                return true;
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready() && copy.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ready();
}

// How long a start may take to make its folder before it is taken for held back by a lock: far past
// what any start needs, even on a loaded machine.
constexpr std::chrono::seconds kHeldBack(10);

// A start waits on no lock that another process holds: not on the temporary folder's own, which any
// process of any user may take (`flock -x /tmp sleep 12` held every start back, without a word), nor on
// a copy stopped (SIGSTOP, a debugger) while it clears the folders of copies gone.
TEST(PrivateFolder, AStartWaitsOnNoLockThatAnotherProcessHolds) {
    for (const bool stoppedCopy : {false, true}) {
        SCOPED_TRACE(stoppedCopy ? "a copy stopped while it clears" : "the temporary folder locked");
        const TestFolder temporary("kh-held");
        int folderLock = -1;
        std::optional<ProgramCopy> clearing;
        if (!stoppedCopy) {
            folderLock = ::open(temporary.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(::flock(folderLock, LOCK_EX), 0);
        } else if (!TracingAllowed()) {
            std::cout << "This system lets no process trace another: the stopped copy is left out.\n";
            continue;
        } else {
            const fs::path gone = temporary.Path() / "kh-stars-gone01";
            fs::create_directory(gone);
            std::ofstream(gone / "lock");
            clearing.emplace(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape",
                             ProgramCopy::Options{.traced = true});
            ASSERT_TRUE(clearing->RunTracedUntil([&] { return !fs::exists(gone / "lock"); }))
                << clearing->Output();
        }

        ProgramCopy start(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape", {.forever = true});
        const bool ready = ReadyWithin(start, temporary.Path(), kHeldBack);
        if (folderLock >= 0) ::close(folderLock);
        if (clearing) clearing->Untrace(0);
        EXPECT_TRUE(ready) << "the start was held back\n" << start.Output();
        ASSERT_EQ(::kill(start.Pid(), SIGTERM), 0);
        const int status = start.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << "\n" << start.Output();
        if (clearing) {
            const int clearedStatus = clearing->Wait();
            EXPECT_TRUE(WIFEXITED(clearedStatus) && WEXITSTATUS(clearedStatus) == 0) << clearedStatus << "\n"
                                                                                     << clearing->Output();
        }
        EXPECT_EQ(temporary.Count(), 0) << temporary.Path();
    }
}

// The tests of a copy that read the user's stars from ephemeris folders of every length and path, and
// the catalogue's own stars.
constexpr const char* kStarTests = "EphemerisPath.*";

// The library takes the checked star catalogue from a path of at most 242 characters that it does not
// split (at ':', ';' or a line end): a temporary folder whose private folder it could not reach so is
// passed over for /tmp. Without that, a temporary folder of 129 characters with an ephemeris folder of
// 209 or more lost the user's stars, and one whose path held a line end lost every star. So is one that
// cannot hold the copy: on a full temporary folder every chart was refused.
TEST(PrivateFolder, ATemporaryFolderThatCannotServeIsPassedOverForTmp) {
    const TestFolder base("kh-places");
    std::string longName = "long";
    while ((base.Path() / longName).string().size() < 129) longName += "g";
    struct Case {
        std::string name;
        bool full;
    };
    for (const Case& c : {Case{longName, false}, Case{"co:lon", false}, Case{"se;mi", false},
                          Case{"new\nline", false}, Case{"full", true}}) {
        SCOPED_TRACE(c.name);
        const fs::path temporary = base.Path() / c.name;
        fs::create_directory(temporary);
        ProgramCopy copy(temporary, kStarTests,
                         {.prepare = [&] { return !c.full || MountFullFolder(temporary); }});
        const int status = copy.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << copy.Output();
        if (WEXITSTATUS(status) == kCannotRun) {
            std::cout
                << "No file system of its own can be made here: the full temporary folder is left out.\n";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy's tests of the stars failed\n" << copy.Output();
        EXPECT_TRUE(fs::is_empty(temporary)) << "the copy's folders stayed";
    }
}

// A copy ended by SIGTERM (a shut-down, `kill`), SIGHUP (its terminal closed) or SIGINT (Ctrl+C in its
// terminal) removes its private folder as at a normal end, and still ends by that signal. A signal the
// copy was started with ignored (SIGHUP under nohup, SIGINT in a job a shell started in the background)
// stays ignored: the copy runs on, and still removes its folder when SIGTERM ends it.
TEST(PrivateFolder, ACopyEndedBySignalRemovesItsFolder) {
    struct Case {
        int sent;
        bool ignored; // by the copy from its start
    };
    for (const Case c : {Case{SIGTERM, false}, Case{SIGHUP, false}, Case{SIGINT, false}, Case{SIGHUP, true},
                         Case{SIGINT, true}}) {
        SCOPED_TRACE(testing::Message() << "signal " << c.sent << (c.ignored ? ", ignored" : ""));
        const TestFolder temporary("kh-signal");
        ProgramCopy copy(
            temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape",
            {.forever = true, .ignored = c.ignored ? std::vector<int>{c.sent} : std::vector<int>{}});
        ASSERT_TRUE(ReadyWithin(copy, temporary.Path(), kCopyDeadline)) << copy.Output();
        ASSERT_EQ(::kill(copy.Pid(), c.sent), 0);
        // Were the ignored signal taken, it would end the copy first: it is the lower of the two and
        // blocks SIGTERM while its handler runs.
        const int ending = c.ignored ? SIGTERM : c.sent;
        if (c.ignored) {
            ASSERT_EQ(::kill(copy.Pid(), ending), 0);
        }
        const int status = copy.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << status << "\n" << copy.Output();
        EXPECT_EQ(temporary.Count(), 0) << temporary.Path();
    }
}

// How long a copy in `temporary` takes from its start to its end; kHeldBack when it has not ended by
// then (it is then killed).
std::chrono::duration<double> CopysTime(const fs::path& temporary) {
    const auto start = std::chrono::steady_clock::now();
    ProgramCopy copy(temporary, "DataFolder.BuildTreeHasTheInstalledShape");
    while (copy.Running() && std::chrono::steady_clock::now() < start + kHeldBack)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (copy.Running()) return kHeldBack;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    const int status = copy.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << copy.Output();
    return taken;
}

// What another user may leave in the temporary folder under the names of the copies' folders and marks.
enum class Stranger { kFifo, kSocket, kDevice, kOtherUsersFile };

// A user other than this process's, for files that only root may make theirs.
constexpr uid_t kOtherUser = 54321;

// Makes `path` a `stranger`; false when this process may not make one (a device or another user's file
// need root).
bool MakeStranger(const fs::path& path, Stranger stranger) {
    switch (stranger) {
    case Stranger::kFifo:
        return ::mkfifo(path.c_str(), 0666) == 0;
    case Stranger::kSocket: {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (path.string().size() >= sizeof address.sun_path) return false;
        std::strcpy(address.sun_path, path.c_str());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool bound =
            socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0) ::close(socket);
        return bound;
    }
    case Stranger::kDevice:
        return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    case Stranger::kOtherUsersFile:
        std::ofstream(path).flush();
        return ::geteuid() == 0 && ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
    }
    return false;
}

// A start opens nothing that another user may leave in the temporary folder, each under a mark's name
// and as a folder's lock, and removes none of it: `mkfifo /tmp/kh-making-x`, or a folder kh-stars-x
// holding a fifo named lock, held every later start of every user for good, with no window (the open of
// a fifo waits for a writer). Devices and another user's files are made only by root.
TEST(PrivateFolder, AStartPassesOverWhatOthersLeaveInTheTemporaryFolder) {
    const char* const names[] = {"fifo", "socket", "device", "others"};
    for (const Stranger stranger :
         {Stranger::kFifo, Stranger::kSocket, Stranger::kDevice, Stranger::kOtherUsersFile}) {
        const std::string name = names[static_cast<int>(stranger)];
        SCOPED_TRACE(name);
        const TestFolder temporary("kh-strangers");
        ASSERT_EQ(::chmod(temporary.Path().c_str(), 01777), 0); // as /tmp: anyone may add to it
        const fs::path mark = temporary.Path() / ("kh-making-" + name + "01");
        const fs::path folder = temporary.Path() / ("kh-stars-" + name + "02");
        fs::create_directory(folder);
        if (!MakeStranger(mark, stranger) || !MakeStranger(folder / "lock", stranger)) {
            std::cout << "Only root may make " << name << " here: that case is left out.\n";
            continue;
        }
        if (stranger == Stranger::kOtherUsersFile) {
            ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
        }

        ASSERT_LT(CopysTime(temporary.Path()), kHeldBack) << "the start was held back";
        std::error_code ec;
        EXPECT_TRUE(fs::exists(fs::symlink_status(mark, ec)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "lock", ec)));
        EXPECT_EQ(temporary.Count(), 2) << temporary.Path();
    }
}

// However many names like a copy's the temporary folder holds (100,000 marks others left made every
// start ten times as long), a start looks at a bounded number of them, counted here by what it removes:
// of 2,000 marks of copies gone, this user's and unlocked, one start removes some, never all, and the rest
// are left to later starts. A time limit could not tell a start that looked at every name from one that
// did not.
TEST(PrivateFolder, AStartLooksAtABoundedNumberOfNames) {
    constexpr std::ptrdiff_t kMarks = 2000;
    constexpr std::ptrdiff_t kMostLookedAt = 256; // the bound a start keeps to
    const TestFolder temporary("kh-many-marks");
    for (std::ptrdiff_t mark = 0; mark < kMarks; ++mark)
        std::ofstream(temporary.Path() / ("kh-making-gone" + std::to_string(mark)));
    ProgramCopy copy(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape");
    const int status = copy.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << copy.Output();
    const std::ptrdiff_t left = temporary.Count(); // the copy's own folder went at its end
    EXPECT_LT(left, kMarks) << "a start removed no mark of a copy gone";
    EXPECT_GE(left, kMarks - kMostLookedAt) << "a start looked at more than " << kMostLookedAt << " names";
}

// True when a process other than this one holds the lock of the file at `path`.
bool LockedElsewhere(const fs::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0;
    ::close(file);
    return held;
}

// A start's clean-up removes a mark only while the mark is the file whose lock it took: one made under
// that name meanwhile, by a copy making its folder, stays. The clean-up is stopped with the old mark's
// lock held, and the new mark put in its place there.
TEST(PrivateFolder, AStartRemovesAMarkOnlyWhileItIsTheFileItLocked) {
    if (!TracingAllowed()) GTEST_SKIP() << "this system lets no process trace another";
    const TestFolder temporary("kh-remarked");
    const fs::path mark = temporary.Path() / "kh-making-gone03";
    std::ofstream(mark).flush();
    ProgramCopy clearing(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape", {.traced = true});
    ASSERT_TRUE(clearing.RunTracedUntil([&] { return LockedElsewhere(mark); })) << clearing.Output();
    const fs::path made = temporary.Path() / "new-mark";
    const int newMark = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(newMark, 0);
    ASSERT_EQ(::flock(newMark, LOCK_EX), 0);
    ASSERT_EQ(::rename(made.c_str(), mark.c_str()), 0);
    clearing.Untrace(0);
    const int status = clearing.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << clearing.Output();
    struct stat held = {}, named = {};
    EXPECT_TRUE(::fstat(newMark, &held) == 0 && ::stat(mark.c_str(), &named) == 0 &&
                held.st_ino == named.st_ino)
        << "the new mark was removed";
    ::close(newMark);
}

// A copy whose mark a clean-up removed between its making and its lock makes another: else its folder
// stood unmarked and unlocked while it was made, and the next start removed it from under the copy.
TEST(PrivateFolder, ACopyWhoseMarkWasTakenMarksItsFolderAgain) {
    if (!TracingAllowed()) GTEST_SKIP() << "this system lets no process trace another";
    const TestFolder temporary("kh-unmarked");
    ProgramCopy making(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape", {.traced = true});
    fs::path taken; // the first mark, removed as a clean-up would
    ASSERT_TRUE(making.RunTracedUntil([&] {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary.Path(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("kh-stars-")) return true;
            if (!taken.empty() || !name.starts_with("kh-making-")) continue;
            taken = entry.path();
            const int file = ::open(taken.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(::flock(file, LOCK_EX | LOCK_NB), 0);
            ::unlink(taken.c_str());
            ::close(file);
        }
        return false;
    })) << making.Output();
    ASSERT_FALSE(taken.empty());
    const fs::path folder = CopysFolder(temporary.Path());
    ProgramCopy next(temporary.Path(), "DataFolder.BuildTreeHasTheInstalledShape");
    const int status = next.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << next.Output();
    EXPECT_TRUE(fs::exists(folder)) << "the folder being made was removed";
    making.Untrace(0);
    const int madeStatus = making.Wait();
    EXPECT_TRUE(WIFEXITED(madeStatus) && WEXITSTATUS(madeStatus) == 0) << madeStatus << "\n"
                                                                       << making.Output();
    EXPECT_EQ(temporary.Count(), 0) << temporary.Path();
}

} // namespace
