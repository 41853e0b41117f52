#include "core/whole_file.h"
#include "core/whole_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "core/file_identity.h"
#include "core/removed_at_signal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40; // as the kernel's own limit on symbolic links in a path

std::string Failure(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\": " + std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Hands the descriptor over; it is no longer closed here.
    int Release() { return std::exchange(m_fd, -1); }
    // Closes now; false (errno set) when the close reports a failed write.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// What a file that is not a regular one is, for messages.
std::string KindOfFile(mode_t mode) {
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// The folder of an entry, as a path to open.
std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// True when the entry `path` (not followed), described by `entry`, belongs to a user other than this
// process's and its folder's owner, in a folder anyone may write to that is marked sticky (as /tmp): such
// a link the kernel follows for no one else (fs.protected_symlinks), such a fifo or file it opens for
// no one else to create (fs.protected_fifos, fs.protected_regular); a planted one would take the write.
bool OthersInSharedFolder(const std::string& path, const struct stat& entry) {
    struct stat folder {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0) return false;
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) == kShared && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid;
}

// True when the link `path` lies under /proc, where the kernel makes links to what a process holds open
// (/proc/self/fd/1, behind /dev/stdout): their text is no path to replace ("pipe:[123]").
bool KernelMadeLink(const std::string& path) {
    struct statfs system {};
    return ::statfs(FolderOf(path).c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Where a path leads after following symbolic links.
struct LinkEnd {
    std::string target;     // the file the path names (a dangling link gives its target)
    bool kernelMade = false; // reached through a link under /proc: written only where it is
    std::string failure;    // why the links are not followed; empty when they are
};

LinkEnd FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat entry {};
        if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return {current, false, {}};
        if (KernelMadeLink(current)) return {current, true, {}};
        if (OthersInSharedFolder(current, entry))
            return {{}, false,
                    "Cannot write through the link \"" + current +
                        "\": another user owns it, in a folder anyone may write to; it is not followed"};
        std::error_code ec;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) return {{}, false, Failure("Cannot follow the link", current, ec.value())};
        current = target.is_absolute() ? target.string() : (fs::path(current).parent_path() / target).string();
    }
    return {{}, false, Failure("Cannot follow the link", path, ELOOP)};
}

// A new file beside `path` that no one else has: path.tmp-<random>, held by `temporary` until the write
// is done, and locked for as long as it is open: another write of the same file, in this process or
// another, removes only temporaries whose lock it can take (RemoveStaleTemporaries). Created with mode
// 0666 so that the umask applies as for any new file.
int CreateTemporaryBeside(const std::string& path, CRemovedAtSignal& temporary) {
    std::random_device random;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path + ".tmp-" + std::to_string(random());
        int fd = -1;
        temporary.Make(name, 0, [&](char* made) {
            fd = ::open(made, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            error = errno;
            return fd >= 0;
        });
        if (fd < 0 && error != EEXIST) break;
        if (fd < 0) continue;
        // Another write's clean-up may take the file between its making and its lock, and removes it:
        // another name then. A file system that takes no locks has the file written unlocked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 ? NamesOpenFile(fd, name.c_str()) : errno != EWOULDBLOCK)
            return fd;
        error = EEXIST;
        ::close(fd);
        temporary.LetGo([](const char*) {}); // the clean-up that holds it removes it
    }
    errno = error;
    return -1;
}

// Removes the temporaries of `target` that interrupted writes left in `folder` (ours is renamed by now):
// those whose lock it can take, held while they go, never one that another write is still writing. What
// is no regular file is passed over unopened (a fifo's open would wait for a writer).
void RemoveStaleTemporaries(const std::string& folder, const std::string& target) {
    const std::string prefix = fs::path(target).filename().string() + ".tmp-";
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        if (entry.symlink_status(ec).type() != fs::file_type::regular) continue;
        const char* const path = entry.path().c_str();
        const Descriptor stale(::open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (stale.get() < 0 || ::fstat(stale.get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (::flock(stale.get(), LOCK_EX | LOCK_NB) == 0 && NamesOpenFile(stale.get(), path)) ::unlink(path);
    }
}

// The replaced file's owner and group go to its successor where the process may give them (root
// saving a user's file); else its group alone, where the process belongs to it.
void KeepOwnerAndGroup(int fd, const struct stat& existing) {
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
}

int SyncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) return errno;
    return 0;
}

} // namespace

CWholeFileWriter::~CWholeFileWriter() {
    if (m_fd >= 0) ::close(m_fd);
}

FileWriteResult CWholeFileWriter::Fail(const char* what, int error) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_temporary.Remove();
    return {false, Failure(what, m_target, error)};
}

FileWriteResult CWholeFileWriter::Open(const std::string& path, SpecialTarget special) {
    const auto refuse = [](std::string message) { return FileWriteResult{false, std::move(message), true}; };
    const LinkEnd end = FollowLinks(path);
    if (!end.failure.empty()) return refuse(end.failure);
    m_target = end.target;

    struct stat existing {};
    const bool exists = end.kernelMade ? ::stat(path.c_str(), &existing) == 0
                                       : ::lstat(m_target.c_str(), &existing) == 0;
    if (exists && !end.kernelMade && OthersInSharedFolder(m_target, existing))
        return refuse("Cannot write \"" + m_target +
                      "\": another user owns it, in a folder anyone may write to; it is not written over");
    if (exists && S_ISDIR(existing.st_mode)) return refuse(Failure("Cannot replace", m_target, EISDIR));
    if (exists && (end.kernelMade || !S_ISREG(existing.st_mode))) {
        const bool writable = S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode) || S_ISREG(existing.st_mode);
        if (special == SpecialTarget::kRefuse || !writable)
            return refuse("Cannot write \"" + m_target + "\": it is " + KindOfFile(existing.st_mode) +
                          ", which is not written over");
        // As a shell's ">" opens it: a fifo waits for its reader. A kernel-made link may lead to a file
        // a shell opened for appending, whose end is where the text goes.
        m_fd = end.kernelMade ? ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC)
                              : ::open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0) return refuse(Failure("Cannot write", m_target, errno));
        m_inPlace = true;
        return {};
    }

    // Removed also when a signal ends the program midway: nothing of the write outlives it.
    m_fd = CreateTemporaryBeside(m_target, m_temporary);
    if (m_fd < 0) return refuse(Failure("Cannot create a file beside", m_target, errno));
    if (exists) {
        KeepOwnerAndGroup(m_fd, existing);
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(m_fd, existing.st_mode & 07777) != 0) {
            FileWriteResult failed = Fail("Cannot keep the permissions of", errno);
            failed.pathRefused = true;
            return failed;
        }
    }
    return {};
}

FileWriteResult CWholeFileWriter::Append(std::string_view text) {
    if (m_fd < 0) return {false, "Cannot write \"" + m_target + "\": it is not open"};
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(m_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail("Cannot write", n < 0 ? errno : EIO);
        done += static_cast<size_t>(n);
    }
    return {};
}

FileWriteResult CWholeFileWriter::Commit() {
    if (m_fd < 0) return {false, "Cannot write \"" + m_target + "\": it is not open"};
    if (m_inPlace) {
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0) return {false, Failure("Cannot write", m_target, errno)};
        return {};
    }
    if (::fsync(m_fd) != 0) return Fail("Cannot write", errno);
    // Its lock lasts until it is renamed: it goes with the last descriptor of the open file.
    const Descriptor locked(::dup(m_fd));
    const int fd = std::exchange(m_fd, -1);
    if (locked.get() < 0 || ::close(fd) != 0) return Fail("Cannot write", errno);
    int renameError = 0;
    m_temporary.LetGo([&](const char* written) {
        if (::rename(written, m_target.c_str()) == 0) return;
        renameError = errno;
        ::unlink(written);
    });
    if (renameError != 0) return {false, Failure("Cannot replace", m_target, renameError)};
    // The rename itself lasts only once the folder's entry is on the disk.
    const std::string folder = FolderOf(m_target);
    if (const int error = SyncFolder(folder); error != 0) return {false, Failure("Cannot sync", folder, error)};
    RemoveStaleTemporaries(folder, m_target);
    return {};
}

FileWriteResult WriteFileWhole(const std::string& path, const std::string& text) {
    CWholeFileWriter writer;
    if (FileWriteResult opened = writer.Open(path); !opened.ok) return opened;
    if (FileWriteResult written = writer.Append(text); !written.ok) return written;
    return writer.Commit();
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

FileWriteResult CreateFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {false, Failure("Cannot create the folder", folder, ec.value())};
    return {};
}

int OpenRegularFile(const std::string& path, FileReadResult& failure) {
    using Outcome = FileReadResult::Outcome;
    // Not blocking, so that opening a fifo returns at once; the descriptor blocks again once checked.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        failure = {error == ENOENT ? Outcome::kMissing : Outcome::kUnreadable,
                   {},
                   Failure("Cannot read", path, error)};
        return -1;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        failure = {Outcome::kUnreadable, {}, Failure("Cannot read", path, errno)};
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = {Outcome::kUnreadable,
                   {},
                   S_ISDIR(status.st_mode) ? Failure("Cannot read", path, EISDIR)
                                           : "Cannot read \"" + path + "\": it is not a regular file (" +
                                                 KindOfFile(status.st_mode) + ")"};
        return -1;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        failure = {Outcome::kUnreadable, {}, Failure("Cannot read", path, errno)};
        return -1;
    }
    return fd.Release();
}

std::string SizeText(std::uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    double size = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    for (; size >= 1024.0 && unit + 1 < std::size(kUnits); ++unit) size /= 1024.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.3g %s", size, kUnits[unit]);
    return text;
}

std::string FileTooLargeMessage(const std::string& path, std::uint64_t size, FileSizeLimit limit) {
    std::string held = SizeText(size);
    std::string most = SizeText(limit.bytes);
    // Just past the limit both round alike, and the message would not show why the file is refused.
    if (held == most) {
        held = std::to_string(size) + " bytes";
        most = std::to_string(limit.bytes) + " bytes";
    }
    return "Cannot read \"" + path + "\": it holds " + held + ", and " + limit.kind + " holds at most " +
           most + ".";
}

FileReadResult ReadFileWhole(const std::string& path, FileSizeLimit limit) {
    using Outcome = FileReadResult::Outcome;
    FileReadResult result;
    Descriptor fd(OpenRegularFile(path, result));
    if (fd.get() < 0) return result;
    const auto tooLarge = [&](std::uint64_t size) {
        return FileReadResult{Outcome::kUnreadable, {}, FileTooLargeMessage(path, size, limit)};
    };
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return {Outcome::kUnreadable, {}, Failure("Cannot read", path, errno)};
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > limit.bytes) return tooLarge(size);
    // Read straight into the text, not through a buffer copied from: some files are read at every start.
    // The byte beyond the size tells a file that grew meanwhile.
    std::string& text = result.text;
    text.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) text.resize(filled + std::max<std::size_t>(filled, 4096));
        const ssize_t n = ::read(fd.get(), text.data() + filled, text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {Outcome::kUnreadable, {}, Failure("Cannot read", path, errno)};
        if (n == 0) {
            text.resize(filled);
            return result;
        }
        filled += static_cast<std::size_t>(n);
        if (filled > limit.bytes) return tooLarge(filled); // it grew meanwhile
    }
}
