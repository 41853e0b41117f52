#include "core/whole_file.h"
#include "core/whole_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <climits>
#include <deque>
#include <iterator>
#include <optional>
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
#include "core/inherited_descriptors.h"
#include "core/program_files.h"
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
    Descriptor(Descriptor&& other) noexcept : m_fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = other.Release();
        }
        return *this;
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

// True when a file or fifo described by `entry` belongs to a user other than this process's and its
// folder's owner, in a folder (`folder`) anyone may write to that is marked sticky (as /tmp): such a
// fifo or file the kernel opens for no one else to create (fs.protected_fifos, fs.protected_regular); a
// planted one would take the write.
bool OthersInSharedFolder(const struct stat& folder, const struct stat& entry) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) == kShared && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid;
}

// True when a link described by `link` belongs to neither this process's user nor root: whoever owns
// the folder it stands in, it may lead the write wherever its owner chose, as another user may not.
bool OthersLink(const struct stat& link) {
    return link.st_uid != ::geteuid() && link.st_uid != 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path by which the open folder `fd` is reached again without a walk along its path: the kernel's
// own link to what the process holds open, which no one can redirect.
std::string PathOfOpenFolder(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// True when `name`, a link the kernel makes under /proc, names a descriptor (a number, as in
// /proc/<pid>/fd/ and /proc/<pid>/task/<tid>/fd/).
bool NamesDescriptor(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

// The number N when `folder` (a folder of any mount of procfs) lists this process's own descriptors and
// `name` is N. Told by what the folder shows, not by where it is mounted: a pipe made now is listed there
// under its number only where the folder is this process's own list.
std::optional<int> OwnDescriptorNamed(int folder, const std::string& name) {
    if (!NamesDescriptor(name) || name.size() > 9) return std::nullopt;
    int probe[2];
    if (::pipe2(probe, O_CLOEXEC) != 0) return std::nullopt;
    struct stat made {}, listed {};
    const bool own = ::fstat(probe[0], &made) == 0 &&
                     ::fstatat(folder, std::to_string(probe[0]).c_str(), &listed, 0) == 0 && SameFile(made, listed);
    ::close(probe[0]);
    ::close(probe[1]);
    if (!own) return std::nullopt;
    return std::stoi(name);
}

// Where a path leads, each of its parts checked as the kernel's protected links check the last one: the
// folder that holds the file (open, reached part by part without following a link that is not checked),
// and the file's name in it.
struct OutputPlace {
    std::optional<Descriptor> folder;
    std::string name;
    std::string shown;          // the path as the messages name it, links followed
    // The name is a link the kernel makes under /proc to this descriptor, which the process was started
    // with: written through it.
    std::optional<int> ownDescriptor;
    std::string failure;        // why the path is refused; empty when it is not
};

// Splits a path into its parts, in order; empty parts and "." are dropped.
std::deque<std::string> PartsOf(const std::string& path) {
    std::deque<std::string> parts;
    for (const auto& part : fs::path(path))
        if (const std::string text = part.string(); !text.empty() && text != "." && text != "/") parts.push_back(text);
    return parts;
}

OutputPlace FindOutputPlace(const std::string& path) {
    OutputPlace place;
    const auto refuse = [&place](std::string failure) {
        place.failure = std::move(failure);
        return std::move(place);
    };
    const auto openFolder = [](int at, const char* name, bool follow) {
        return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    };
    const bool absolute = !path.empty() && path.front() == '/';
    Descriptor folder = openFolder(AT_FDCWD, absolute ? "/" : ".", true);
    std::string shown = absolute ? "/" : "";
    std::deque<std::string> parts = PartsOf(path);
    const auto shownWith = [&shown](const std::string& part) {
        return shown.empty() ? part : (shown.back() == '/' ? shown + part : shown + "/" + part);
    };
    const auto finish = [&](const std::string& name, const std::string& nameShown) {
        place.folder.emplace(folder.Release());
        place.name = name;
        place.shown = nameShown;
        return std::move(place);
    };
    int hops = 0;
    while (!parts.empty()) {
        if (folder.get() < 0) return refuse(Failure("Cannot create a file beside", path, errno));
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        const std::string partShown = shownWith(part);
        if (part == "..") {
            if (last) return refuse(Failure("Cannot replace", partShown, EISDIR));
            folder = openFolder(folder.get(), "..", false);
            shown = partShown;
            continue;
        }
        struct stat entry {};
        if (::fstatat(folder.get(), part.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
            if (last && errno == ENOENT) return finish(part, partShown); // a new file
            return refuse(Failure("Cannot create a file beside", last ? partShown : path, errno));
        }
        struct stat holder {};
        if (::fstat(folder.get(), &holder) != 0) return refuse(Failure("Cannot write", partShown, errno));
        if (S_ISLNK(entry.st_mode)) {
            struct statfs system {};
            // Links the kernel makes under /proc, in any mount of it ("self", a descriptor's "pipe:[123]"),
            // are no path to replace. A descriptor's is taken only where it is one the process was started
            // with (the library's files and the program's are not), and is written through; another part
            // way ("self", "cwd") is followed as the kernel does; another last one ("exe") is refused.
            if (::fstatfs(folder.get(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC) {
                if (NamesDescriptor(part)) {
                    const std::optional<int> own = OwnDescriptorNamed(folder.get(), part);
                    if (!own || !IsInheritedDescriptor(*own))
                        return refuse("Cannot write \"" + partShown +
                                      "\": it is no descriptor the program was started with");
                    if (last) {
                        place.ownDescriptor = own;
                        return finish(part, partShown);
                    }
                    folder = Descriptor(::openat(*own, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
                    shown = partShown;
                    continue;
                }
                if (last)
                    return refuse("Cannot write \"" + partShown + "\": it is a link the kernel keeps, not a file");
                folder = openFolder(folder.get(), part.c_str(), true);
                shown = partShown;
                continue;
            }
            if (OthersLink(entry))
                return refuse("Cannot write through the link \"" + partShown + "\": another user owns it (uid " +
                              std::to_string(entry.st_uid) +
                              "); a link is followed only when its owner is the user writing or root");
            if (++hops > kMaxLinkHops) return refuse(Failure("Cannot follow the link", path, ELOOP));
            std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
            const ssize_t length = ::readlinkat(folder.get(), part.c_str(), target.data(), target.size());
            if (length < 0) return refuse(Failure("Cannot follow the link", partShown, errno));
            target.resize(static_cast<std::size_t>(length));
            std::deque<std::string> followed = PartsOf(target);
            parts.insert(parts.begin(), followed.begin(), followed.end());
            if (!target.empty() && target.front() == '/') {
                folder = openFolder(AT_FDCWD, "/", true);
                shown = "/";
            }
            continue;
        }
        if (last) return finish(part, partShown);
        if (!S_ISDIR(entry.st_mode)) return refuse(Failure("Cannot create a file beside", path, ENOTDIR));
        folder = openFolder(folder.get(), part.c_str(), false);
        shown = partShown;
    }
    return refuse(Failure("Cannot replace", path, EISDIR)); // the path ends in "..": a folder
}

constexpr char kTemporaryMark[] = ".tmp-";

// What a temporary file's name of the file `name` in the folder `folder` begins with, before
// kTemporaryMark: the name itself, or as many of its first bytes as leave room for the mark and its
// number within the longest name the folder takes (cut between two characters).
std::string TemporaryStem(int folder, const std::string& name) {
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    const std::size_t room = (longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX) - kTemporaryNameSuffixBytes;
    if (name.size() <= room) return name;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

// A new file beside the file `target` in the open folder `folder` that no one else has:
// <stem>.tmp-<random> (TemporaryStem), held by `temporary` until the write is done, and locked for as
// long as it is open: another write of the same file, in this process or another, removes only
// temporaries whose lock it can take (RemoveStaleTemporaries). Created with mode 0666 so that the umask
// applies as for any new file.
int CreateTemporaryBeside(int folder, const std::string& target, CRemovedAtSignal& temporary) {
    std::random_device random;
    const std::string stem = PathOfOpenFolder(folder) + "/" + TemporaryStem(folder, target) + kTemporaryMark;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem + std::to_string(random());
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

} // namespace

void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view stem)>& ofTarget) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark + std::size(kTemporaryMark) - 1 == name.size()) continue;
        if (name.find_first_not_of("0123456789", mark + std::size(kTemporaryMark) - 1) != std::string::npos) continue;
        if (!ofTarget(std::string_view(name).substr(0, mark))) continue;
        if (entry.symlink_status(ec).type() != fs::file_type::regular) continue;
        const char* const path = entry.path().c_str();
        const Descriptor stale(::open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (stale.get() < 0 || ::fstat(stale.get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (::flock(stale.get(), LOCK_EX | LOCK_NB) == 0 && NamesOpenFile(stale.get(), path)) ::unlink(path);
    }
}

namespace {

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
    m_temporary.Remove(); // reached through the folder's descriptor, closed next
    if (m_folder >= 0) ::close(m_folder);
}

FileWriteResult CWholeFileWriter::Fail(const char* what, int error) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_temporary.Remove();
    return {false, Failure(what, m_target, error)};
}

FileWriteResult CWholeFileWriter::Open(const std::string& path, SpecialTarget special) {
    const auto refuse = [](std::string message) { return FileWriteResult{false, std::move(message), true}; };
    OutputPlace place = FindOutputPlace(path);
    if (!place.failure.empty()) return refuse(place.failure);
    m_target = place.shown;
    m_folder = place.folder->Release();
    m_name = place.name;

    const bool descriptor = place.ownDescriptor.has_value();
    struct stat existing {};
    const bool exists = descriptor ? ::fstat(*place.ownDescriptor, &existing) == 0
                                   : ::fstatat(m_folder, m_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    struct stat folder {};
    if (::fstat(m_folder, &folder) != 0) return refuse(Failure("Cannot write", m_target, errno));
    if (!descriptor && IsLibraryFolder(folder))
        return refuse("Cannot write \"" + m_target + "\": its folder is one the ephemeris is read from");
    if (exists && S_ISREG(existing.st_mode) && IsProgramFile(existing))
        return refuse("Cannot write \"" + m_target + "\": it is a file the program itself works from");
    if (descriptor) {
        // The descriptor the process was given (/dev/stdout): written through a duplicate of it, so that
        // the text goes where the shell's next write goes, and no file that took its number is opened.
        m_fd = ::fcntl(*place.ownDescriptor, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0) return refuse(Failure("Cannot write", m_target, errno));
    }
    if (exists && !descriptor && OthersInSharedFolder(folder, existing))
        return refuse("Cannot write \"" + m_target +
                      "\": another user owns it, in a folder anyone may write to; it is not written over");
    if (exists && S_ISDIR(existing.st_mode)) return refuse(Failure("Cannot replace", m_target, EISDIR));
    if (exists && (descriptor || !S_ISREG(existing.st_mode))) {
        const bool writable = S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode) || S_ISREG(existing.st_mode);
        if (special == SpecialTarget::kRefuse || !writable)
            return refuse("Cannot write \"" + m_target + "\": it is " + KindOfFile(existing.st_mode) +
                          ", which is not written over");
        // As a shell's ">" opens it: a fifo waits for its reader.
        if (m_fd < 0) m_fd = ::openat(m_folder, m_name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0) return refuse(Failure("Cannot write", m_target, errno));
        m_inPlace = true;
        return {};
    }

    // Removed also when a signal ends the program midway: nothing of the write outlives it.
    m_fd = CreateTemporaryBeside(m_folder, m_name, m_temporary);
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
    const Descriptor locked(::fcntl(m_fd, F_DUPFD_CLOEXEC, 0));
    const int fd = std::exchange(m_fd, -1);
    if (locked.get() < 0 || ::close(fd) != 0) return Fail("Cannot write", errno);
    int renameError = 0;
    m_temporary.LetGo([&](const char* written) {
        if (::renameat(AT_FDCWD, written, m_folder, m_name.c_str()) == 0) return;
        renameError = errno;
        ::unlink(written);
    });
    if (renameError != 0) return {false, Failure("Cannot replace", m_target, renameError)};
    // The rename itself lasts only once the folder's entry is on the disk.
    const std::string folder = PathOfOpenFolder(m_folder);
    if (const int error = SyncFolder(folder); error != 0)
        return {false, Failure("Cannot sync", FolderOf(m_target), error)};
    RemoveStaleTemporaries(folder, [stem = TemporaryStem(m_folder, m_name)](std::string_view written) {
        return written == stem;
    });
    return {};
}

FileWriteResult WriteFileWhole(const std::string& path, const std::string& text) {
    CWholeFileWriter writer;
    if (FileWriteResult opened = writer.Open(path); !opened.ok) return opened;
    if (FileWriteResult written = writer.Append(text); !written.ok) return written;
    return writer.Commit();
}

std::string PathRefusal(const std::string& path) {
    return FindOutputPlace(path).failure;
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
