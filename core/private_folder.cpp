#include "core/private_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/removed_at_signal.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderPrefix = "kh-stars-";
constexpr const char* kLockName = "lock";
// The lock is made under this name and takes kLockName once it is held, so that a lock file that can
// be taken always belongs to a copy that is gone.
constexpr const char* kLockInTheMaking = "lock-in-the-making";

// The temporary folder's own lock, taken on the folder itself: each copy shares it from before it makes
// its folder there until that folder's lock is held, and a copy that clears the folders of gone copies
// takes it alone where it can. A folder without a lock it finds then was left by a copy gone while making
// it or removing it (killed: no handler sees SIGKILL), never one being made.
class PlaceLock {
public:
    explicit PlaceLock(const fs::path& place)
        : m_fd(::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~PlaceLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    PlaceLock(const PlaceLock&) = delete;
    PlaceLock& operator=(const PlaceLock&) = delete;

    // True when no other copy holds the lock: it is held alone until Share.
    bool TakeAlone() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    // Waits while a copy clears the folders.
    void Share() {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_SH) != 0 && errno == EINTR) {
        }
    }

private:
    int m_fd;
};

// Removes the folders whose lock no process holds, and, when `alone` (PlaceLock), those without a lock;
// the lock is held while the folder goes. A folder whose lock cannot be opened is not ours to look into.
void RemoveFoldersOfGoneProcesses(const fs::path& temporary, bool alone) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, ec)) {
        if (!entry.path().filename().string().starts_with(kFolderPrefix) || !entry.is_directory(ec) ||
            entry.is_symlink(ec))
            continue;
        const int lock = ::open((entry.path() / kLockName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (lock < 0) {
            if (alone && errno == ENOENT) fs::remove_all(entry.path(), ec);
            continue;
        }
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) fs::remove_all(entry.path(), ec);
        ::close(lock);
    }
}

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
            PlaceLock placeLock(base);
            RemoveFoldersOfGoneProcesses(base, placeLock.TakeAlone());
            placeLock.Share();
            int error = 0;
            // The folder holds links and a folder of links: two levels below it.
            if (!m_made.Make(pattern, 2, [&error](char* path) {
                    if (::mkdtemp(path) != nullptr) return true;
                    error = errno;
                    return false;
                })) {
                failure = "Cannot make the folder \"" + pattern + "\": " + std::strerror(error) + ".";
                continue;
            }
            if (Lock(pattern, failure)) {
                m_path = pattern;
                m_place = place;
                return;
            }
            m_made.Remove();
        }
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

    std::string m_path;
    CRemovedAtSignal m_made; // the folder as made, until it is removed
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

const std::string& PrivateFolderElsewhere(std::string& failure) {
    return g_folder.Elsewhere(failure);
}
