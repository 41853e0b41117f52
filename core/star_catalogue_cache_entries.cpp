#include "core/star_catalogue_cache_entries.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_identity.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestKeyFile = 64 << 10;
// A start makes an entry in well under a second: one still making after this was killed midway.
constexpr auto kHalfMadeAge = std::chrono::hours(1);

// An entry's folder of this user, its key file open and locked for its removal.
struct LockedEntry {
    fs::path folder;
    int keyFile = -1;
    timespec madeAt{};
};

// True when each file the key names (on a line beginning with one of the file prefixes) still has the
// identity the key gives it: "<prefix><path> <identity>", the identity four words, or "none".
bool FilesOfKeyUnchanged(std::string_view key) {
    if (!key.starts_with(kStarCacheKeyTitle)) return false;
    std::size_t files = 0;
    for (std::size_t at = 0; at < key.size();) {
        const std::size_t end = std::min(key.find('\n', at), key.size());
        const std::string_view line = key.substr(at, end - at);
        at = end + 1;
        std::string_view named;
        for (const char* prefix : {kStarCacheProgramLine, kStarCacheCatalogueLine, kStarCacheInstalledLine})
            if (line.starts_with(prefix)) named = line.substr(std::string_view(prefix).size());
        if (named.empty()) continue;
        std::size_t pathEnd = named.size();
        for (int word = 0; word < 4 && pathEnd != std::string_view::npos && pathEnd > 0; ++word)
            pathEnd = named.rfind(' ', pathEnd - 1);
        if (pathEnd == std::string_view::npos || pathEnd == 0) return false;
        const std::string path(named.substr(0, pathEnd));
        if (named.substr(pathEnd + 1) != FileIdentity(path)) return false;
        ++files;
    }
    return files == 3;
}

bool OwnFolder(const fs::path& path, struct stat& status) {
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

void Remove(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

std::string ReadKeyFile(int fd) {
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) return text;
        text.append(block, static_cast<std::size_t>(n));
        if (text.size() > kLongestKeyFile) return {};
    }
}

void PruneStarCacheEntries(const fs::path& root, const fs::path& kept) {
    std::vector<LockedEntry> usable;
    std::error_code ec;
    const auto now = std::chrono::system_clock::now();
    for (const fs::directory_entry& found : fs::directory_iterator(root, ec)) {
        const fs::path folder = found.path();
        const std::string name = folder.filename().string();
        struct stat status {};
        if (!name.starts_with(kStarCacheEntryPrefix) || folder == kept || !OwnFolder(folder, status)) continue;
        if (name.find(kStarCacheMakingMark) != std::string::npos) {
            const auto madeAt = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
            if (now - madeAt > kHalfMadeAge) Remove(folder);
            continue;
        }
        const int keyFile = ::open((folder / kStarCacheKeyFile).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (keyFile < 0) {
            // Without its key an entry is never read: none uses it.
            if (errno == ENOENT) Remove(folder);
            continue;
        }
        struct stat keyStatus {};
        if (::flock(keyFile, LOCK_EX | LOCK_NB) != 0 || ::fstat(keyFile, &keyStatus) != 0) {
            ::close(keyFile); // a running program reads it
            continue;
        }
        if (!FilesOfKeyUnchanged(ReadKeyFile(keyFile))) {
            Remove(folder);
            ::close(keyFile);
            continue;
        }
        usable.push_back({folder, keyFile, keyStatus.st_mtim});
    }
    // The newest first; those past the bound go, `kept` counted among them.
    std::sort(usable.begin(), usable.end(), [](const LockedEntry& a, const LockedEntry& b) {
        return a.madeAt.tv_sec != b.madeAt.tv_sec ? a.madeAt.tv_sec > b.madeAt.tv_sec : a.madeAt.tv_nsec > b.madeAt.tv_nsec;
    });
    for (std::size_t i = 0; i < usable.size(); ++i) {
        if (i + 1 >= kMostStarCacheEntries) Remove(usable[i].folder);
        ::close(usable[i].keyFile);
    }
}
