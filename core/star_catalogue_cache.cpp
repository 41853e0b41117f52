#include "core/star_catalogue_cache.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "core/file_identity.h"
#include "core/private_folder.h"
#include "core/star_catalogue_cache_entries.h"
#include "core/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFaultFile = "fault.txt";
constexpr const char* kAnchorsFolder = "anchors";
// The files of an entry are the program's own: a copy within the catalogue's limit, a fault of some
// lines, a key of a few.
constexpr FileSizeLimit kEntryFileLimit{kStarCatalogueLimitBytes + (64 << 10), "a cached star catalogue"};

std::string Hex(std::uint64_t value) {
    char text[2 * sizeof value + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The checksum an entry keeps of each of its files (XXH3, 64 bits): damage to the copy, not a forger,
// is what it finds, as only this user may write the entry.
std::string Checksum(std::string_view text) {
    return Hex(XXH3_64bits(text.data(), text.size()));
}

// True when `path` is a folder (not a link to one) of this process's user that no one else may write:
// what it holds is this user's own.
bool OwnUnsharedFolder(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// What the check of the catalogue at `path` is made from, each file told by its identity (size, times,
// inode), which changes whenever it is written: the code that checks (its checks and its anchor stars'
// lines), the catalogue, and the installed catalogue it is compared with. Nothing is read for it.
std::string EntryKey(const std::string& path) {
    const std::string code = RunningCodeFile();
    const std::string installed = InstalledStarCataloguePath();
    return std::string(kStarCacheKeyTitle) + "\n" + kStarCacheProgramLine + code + " " + FileIdentity(code) + "\n" +
           kStarCacheCatalogueLine + path + " " + FileIdentity(path) + "\n" + kStarCacheInstalledLine + installed +
           " " + FileIdentity(installed) + "\n";
}

// The content part of an entry's key file, after the key: the checksum of each file and whether the copy
// is the catalogue as it stood.
std::string ContentLines(const std::string& copy, const std::string& anchors, const std::string& fault, bool asFound) {
    return "copy " + Checksum(copy) + "\nanchors " + Checksum(anchors) + "\nfault " + Checksum(fault) +
           "\nas-found " + (asFound ? "yes" : "no") + "\n";
}

// The value of the line "<name> <value>" of `lines`; empty when there is none.
std::string_view ValueOf(std::string_view lines, std::string_view name) {
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string_view line = lines.substr(at, end - at);
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ' ')
            return line.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

// The file at `path` when it holds what the checksum `sum` says, else nothing.
std::optional<std::string> CheckedFile(const fs::path& path, std::string_view sum) {
    FileReadResult read = ReadFileWhole(path.string(), kEntryFileLimit);
    if (read.outcome != FileReadResult::Outcome::kRead || sum.empty() || Checksum(read.text) != sum)
        return std::nullopt;
    return std::move(read.text);
}

// Writes `text` to the new file `name` in the folder open as `folder`, on the disk before it returns.
bool WriteSynced(int folder, const std::string& name, const std::string& text) {
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = written && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// Syncs the folder at `path`, so that the names it holds last.
bool SyncFolderAt(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The entry at `folder` when it is whole, made for `key` and undamaged: its key file names the key and
// the checksums, and the anchor stars' lines (and the whole copy, when `wholeCopy`) hold what they say.
// `name` is the catalogue's file name, `path` its path. The key file stays open and locked, shared, for
// the process's life: a start's pruning (PruneStarCacheEntries) removes no entry in use.
std::optional<CachedStarCatalogue> ReadEntry(const fs::path& folder, const std::string& key, const std::string& name,
                                             const std::string& path, bool wholeCopy) {
    if (!OwnUnsharedFolder(folder)) return std::nullopt;
    const int keyFile = ::open((folder / kStarCacheKeyFile).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (keyFile < 0) return std::nullopt;
    const std::string stored = ReadKeyFile(keyFile);
    if (!stored.starts_with(key) || ::flock(keyFile, LOCK_SH | LOCK_NB) != 0) {
        ::close(keyFile);
        return std::nullopt;
    }
    const std::string_view content = std::string_view(stored).substr(key.size());
    std::optional<std::string> fault = CheckedFile(folder / kFaultFile, ValueOf(content, "fault"));
    std::optional<std::string> anchors = CheckedFile(folder / kAnchorsFolder / name, ValueOf(content, "anchors"));
    std::optional<std::string> copy;
    if (wholeCopy) copy = CheckedFile(folder / name, ValueOf(content, "copy"));
    if (!fault || !anchors || (wholeCopy && !copy)) {
        ::close(keyFile);
        return std::nullopt;
    }
    // Held, deliberately never closed: the lock lasts while the library may read the entry.
    CachedStarCatalogue cached;
    cached.check.path = path;
    cached.check.read = true;
    cached.check.asFound = ValueOf(content, "as-found") == "yes";
    if (copy) cached.check.text = std::move(*copy);
    cached.check.fault = std::move(*fault);
    cached.folder = wholeCopy ? folder.string() : std::string();
    cached.anchorsFolder = (folder / kAnchorsFolder).string();
    return cached;
}

// Writes the entry for `key` from the check of the catalogue at `path` (named `name`) into a folder of
// its own beside `entry`, each file and the folder on the disk, and renames it into place. Another start
// that made the entry first wins: its entry is read instead.
std::optional<CachedStarCatalogue> MakeEntry(const fs::path& entry, const std::string& key, const std::string& name,
                                             const std::string& path, bool wholeCopy) {
    const FileReadResult file = ReadFileWhole(path, {kStarCatalogueLimitBytes, "a star catalogue"});
    if (file.outcome != FileReadResult::Outcome::kRead) return std::nullopt;
    const StarCatalogueCheck check = CheckStarCatalogueText(path, file.text);
    const std::string anchors = AnchorStarLinesOf(check.text);
    std::string made = entry.string() + kStarCacheMakingMark + "XXXXXX";
    if (::mkdtemp(made.data()) == nullptr) return std::nullopt;
    const int folder = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::error_code ec;
    // The key goes last: an entry is used only once it is written whole.
    const bool written = folder >= 0 && ::mkdirat(folder, kAnchorsFolder, 0700) == 0 &&
                         WriteSynced(folder, name, check.text) &&
                         WriteSynced(folder, std::string(kAnchorsFolder) + "/" + name, anchors) &&
                         SyncFolderAt(fs::path(made) / kAnchorsFolder) && WriteSynced(folder, kFaultFile, check.fault) &&
                         WriteSynced(folder, kStarCacheKeyFile,
                                     key + ContentLines(check.text, anchors, check.fault, check.text == file.text)) &&
                         ::fsync(folder) == 0;
    if (folder >= 0) ::close(folder);
    const bool placed = written && ::rename(made.c_str(), entry.c_str()) == 0;
    if (placed) SyncFolderAt(entry.parent_path());
    if (!placed) fs::remove_all(made, ec);
    if (!written) return std::nullopt;
    return ReadEntry(entry, key, name, path, wholeCopy);
}

} // namespace

std::string StarCatalogueCacheFolder() {
    // A relative XDG_CACHE_HOME is ignored, as the freedesktop.org cache folder rules say.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') return (fs::path(cache) / "kalomithra-hora").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return (fs::path(home) / ".cache" / "kalomithra-hora").string();
    return {};
}

std::optional<CachedStarCatalogue> CachedStarCatalogueOf(const std::string& ephemerisFolder, bool wholeCopy) {
    const fs::path root = StarCatalogueCacheFolder();
    const std::optional<std::string> path = StarCataloguePath(ephemerisFolder);
    if (root.empty() || !path) return std::nullopt;
    const std::string key = EntryKey(*path);
    const fs::path entry = root / (kStarCacheEntryPrefix + Hex(XXH3_64bits(key.data(), key.size())));
    // The library's path holds the entry's folders before the ephemeris folder: each must be read whole.
    const fs::path anchors = entry / kAnchorsFolder;
    if (anchors.string().size() > kLongestPrivateFolder || LibrarySplitsPath(anchors.string())) return std::nullopt;
    const std::string name = fs::path(*path).filename().string();
    if (OwnUnsharedFolder(root)) {
        if (auto cached = ReadEntry(entry, key, name, *path, wholeCopy)) return cached;
    } else {
        std::error_code ec;
        fs::create_directories(root.parent_path(), ec);
        ::mkdir(root.c_str(), 0700);
        if (!OwnUnsharedFolder(root)) return std::nullopt;
    }
    // None, or one of this user's that is damaged or not whole: made again, never read.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(entry, ec)) && !OwnUnsharedFolder(entry)) return std::nullopt;
    fs::remove_all(entry, ec);
    std::optional<CachedStarCatalogue> made = MakeEntry(entry, key, name, *path, wholeCopy);
    PruneStarCacheEntries(root, entry);
    return made;
}
