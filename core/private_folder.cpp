#include "core/private_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_identity.h"
#include "core/removed_at_signal.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderPrefix = "kh-stars-";
constexpr const char* kLockName = "lock";
// The lock is made under this name and takes kLockName once it is held, so that a lock file that can
// be taken always belongs to a copy that is gone.
constexpr const char* kLockInTheMaking = "lock-in-the-making";
// A copy makes its folder's mark beside it first, a file of its user named as the folder with this
// prefix, and holds its lock from before the folder is made until the folder's own lock is held: a folder
// whose lock and mark no process holds was left by a copy gone (killed while making or removing it), never
// one being made. Each mark is a copy's own, so no start waits on a lock that anything else holds: the
// clean-up only tries locks, and passes over those held.
constexpr std::string_view kMarkPrefix = "kh-making-";

// True when `status` is of `kind` (S_IFREG, S_IFDIR) and of this process's user.
bool OwnOfKind(const struct stat& status, mode_t kind) {
    return (status.st_mode & S_IFMT) == kind && status.st_uid == ::geteuid();
}

// Opens `name` in the folder open as `folder` when it is a file of `kind` of this process's user, and
// nothing else: any user may leave a fifo there, whose open would wait for a writer for good, a socket, a
// device or a file of their own, which is no copy's of ours. Its type and owner are looked at before it
// is opened and again once it is (it may have been replaced meanwhile); it is opened without waiting and
// without following a link. -1 when it is not opened, errno ENOENT when nothing has the name.
int OpenOwn(int folder, const char* name, mode_t kind) {
    struct stat status = {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (!OwnOfKind(status, kind)) {
        errno = EPERM;
        return -1;
    }
    const int fd = ::openat(folder, name,
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC |
                                (kind == S_IFDIR ? O_DIRECTORY : 0));
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0 || !OwnOfKind(status, kind)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// Removes the folder of `name` (what follows the prefixes) in `temporary` (open as `base`) and its mark
// when they are this user's and no process holds their locks, the locks held while they go. Anything
// else is not ours to look into, and is passed over.
void RemoveWhenGone(const fs::path& temporary, int base, const std::string& name) {
    const std::string markName = std::string(kMarkPrefix) + name;
    const int markLock = OpenOwn(base, markName.c_str(), S_IFREG);
    if (markLock < 0 ? errno != ENOENT : ::flock(markLock, LOCK_EX | LOCK_NB) != 0) {
        if (markLock >= 0) ::close(markLock); // a copy is making its folder
        return;
    }
    const std::string folderName = std::string(kFolderPrefix) + name;
    bool gone = true;
    if (const int folder = OpenOwn(base, folderName.c_str(), S_IFDIR); folder >= 0) {
        const int lock = OpenOwn(folder, kLockName, S_IFREG);
        gone = lock >= 0 ? ::flock(lock, LOCK_EX | LOCK_NB) == 0 : errno == ENOENT;
        std::error_code ec;
        if (gone) fs::remove_all(temporary / folderName, ec);
        if (lock >= 0) ::close(lock);
        ::close(folder);
    } else {
        gone = errno == ENOENT; // another user's folder, or no folder, or something else of the name
    }
    if (markLock >= 0) {
        const fs::path mark = temporary / markName;
        if (gone && NamesOpenFile(markLock, mark.c_str())) ::unlink(mark.c_str());
        ::close(markLock);
    }
}

// Removes the folders and marks of copies gone without their exit (killed, crashed), whatever process
// namespace they ran in. Any user may fill the temporary folder with names like theirs (100,000 marks
// made a start ten times as long): a start looks at no more than kMostLookedAt of them, drawn at random,
// so that what is left over is still cleared over later starts while no start pays for all.
void RemoveFoldersOfGoneProcesses(const fs::path& temporary) {
    constexpr std::size_t kMostLookedAt = 256;
    DIR* const folder = ::opendir(temporary.c_str());
    if (folder == nullptr) return;
    std::vector<std::string> drawn;
    std::minstd_rand random(std::random_device{}());
    std::size_t seen = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        std::string_view prefix;
        if (name.starts_with(kFolderPrefix))
            prefix = kFolderPrefix;
        else if (name.starts_with(kMarkPrefix))
            prefix = kMarkPrefix;
        else
            continue;
        const std::string own(name.substr(prefix.size()));
        // Each name seen so far has the same chance to be among those drawn.
        if (drawn.size() < kMostLookedAt) {
            drawn.push_back(own);
        } else if (const std::size_t place = random() % (seen + 1); place < kMostLookedAt) {
            drawn[place] = own;
        }
        ++seen;
    }
    for (const std::string& name : drawn) RemoveWhenGone(temporary, ::dirfd(folder), name);
    ::closedir(folder);
}

bool g_removalPostponed = false;

// The places the folder may lie in, the first tried first: the temporary folder, then /tmp.
std::vector<fs::path> Places() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec || temporary == "/tmp") return {"/tmp"};
    return {temporary, "/tmp"};
}

class Folder {
public:
    ~Folder() { Remove(); }

    const std::string& Get(std::string& failure) {
        if (m_path.empty()) Make(0, failure);
        return m_path;
    }

    const std::string& Elsewhere(std::string& failure) {
        const std::size_t next = m_place + 1;
        if (m_path.empty() || next >= Places().size()) return m_nowhere;
        Remove();
        Make(next, failure);
        return m_path;
    }

private:
    // Makes the folder in the first of the places from `first` on that takes it.
    void Make(std::size_t first, std::string& failure) {
        const std::vector<fs::path> places = Places();
        for (std::size_t place = first; place < places.size(); ++place) {
            const fs::path& base = places[place];
            std::string pattern = (base / (std::string(kFolderPrefix) + "XXXXXX")).string();
            if (pattern.size() > kLongestPrivateFolder) {
                failure = "The temporary folder \"" + base.string() + "\" has too long a path.";
                continue;
            }
            if (LibrarySplitsPath(pattern)) {
                failure =
                    "The temporary folder \"" + base.string() + "\" cannot stand in the ephemeris path.";
                continue;
            }
            if (!g_removalPostponed) RemoveFoldersOfGoneProcesses(base);
            if (!MakeMarked(base, pattern, failure)) continue;
            const bool locked = Lock(pattern, failure);
            if (!locked) m_made.Remove();
            DropMark();
            if (locked) {
                m_path = pattern;
                m_place = place;
                return;
            }
        }
    }

    // Makes the folder `folder` (a pattern, made a path) in `base` beside its mark, the mark's lock held.
    // Another copy's clean-up may take a mark in the moment between its making and its lock; the mark is
    // then given up for one of another name.
    bool MakeMarked(const fs::path& base, std::string& folder, std::string& failure) {
        int error = 0;
        for (int tries = 0; tries < kMarkTries; ++tries) {
            std::string mark = (base / (std::string(kMarkPrefix) + "XXXXXX")).string();
            error = 0;
            if (!m_mark.Make(mark, 0, [this, &error](char* path) {
                    m_markLock = ::mkostemp(path, O_CLOEXEC);
                    if (m_markLock < 0) {
                        error = errno;
                        return false;
                    }
                    if (::flock(m_markLock, LOCK_EX | LOCK_NB) == 0 && NamesOpenFile(m_markLock, path))
                        return true;
                    ::close(m_markLock); // taken by a clean-up, which removes it
                    m_markLock = -1;
                    return false;
                })) {
                if (error == 0) continue;
                break;
            }
            std::string named = (base / kFolderPrefix).string() + mark.substr(mark.size() - 6);
            // The folder holds links and a folder of links: two levels below it.
            if (m_made.Make(named, 2, [&error](char* path) {
                    if (::mkdir(path, 0700) == 0) return true;
                    error = errno;
                    return false;
                })) {
                folder = named;
                return true;
            }
            DropMark();
            // A folder of that name was left by a copy gone while its mark was not there: another name.
            if (error != EEXIST) break;
        }
        failure =
            "Cannot make the folder \"" + folder + "\": " + std::strerror(error == 0 ? EAGAIN : error) + ".";
        return false;
    }

    // Removes the mark, its lock held until it is gone.
    void DropMark() {
        m_mark.Remove();
        if (m_markLock >= 0) ::close(m_markLock);
        m_markLock = -1;
    }

    bool Lock(const std::string& folder, std::string& failure) {
        const fs::path making = fs::path(folder) / kLockInTheMaking;
        const int lock = ::open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0 ||
            ::rename(making.c_str(), (fs::path(folder) / kLockName).c_str()) != 0) {
            failure = "Cannot lock the folder \"" + folder + "\": " + std::strerror(errno) + ".";
            if (lock >= 0) ::close(lock);
            return false;
        }
        m_lock = lock;
        return true;
    }

    // Removes the folder when this process made it (never in a child that inherited it), its lock held
    // until it is gone.
    void Remove() {
        m_made.Remove();
        m_path.clear();
        if (m_lock >= 0) ::close(m_lock);
        m_lock = -1;
    }

    // Marks given up to clean-ups before one is held: far more than any start meets.
    static constexpr int kMarkTries = 100;

    std::string m_path;
    CRemovedAtSignal m_made; // the folder as made, until it is removed
    CRemovedAtSignal m_mark; // its mark, while the folder is made
    int m_markLock = -1;
    const std::string m_nowhere;
    std::size_t m_place = 0; // in Places()
    int m_lock = -1;
};

Folder g_folder;

} // namespace

bool LibrarySplitsPath(std::string_view path) {
    return path.find_first_of(":;\n\r") != std::string_view::npos;
}

const std::string& PrivateFolder(std::string& failure) {
    return g_folder.Get(failure);
}

void PostponeRemovalOfGoneCopies() {
    g_removalPostponed = true;
}

void RemoveFoldersOfGoneCopies() {
    g_removalPostponed = false;
    for (const fs::path& place : Places()) RemoveFoldersOfGoneProcesses(place);
}

const std::string& PrivateFolderElsewhere(std::string& failure) {
    return g_folder.Elsewhere(failure);
}
