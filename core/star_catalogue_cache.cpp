#include "core/star_catalogue_cache.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "core/private_folder.h"
#include "core/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntryPrefix = "stars-";
constexpr const char* kKeyFile = "key";
constexpr const char* kFaultFile = "fault.txt";
constexpr const char* kAnchorsFolder = "anchors";
// The files of an entry are the program's own: a copy within the catalogue's limit, a fault of some
// lines, a key of a few.
constexpr FileSizeLimit kEntryFileLimit{kStarCatalogueLimitBytes + (64 << 10), "a cached star catalogue"};

// "<size> <modification time, s.ns>" of the file at `path` (a link followed); "none" when it cannot be
// looked at.
std::string Identity(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return "none";
    return std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec);
}

std::string Hex(std::size_t value) {
    char text[2 * sizeof value + 1];
    std::snprintf(text, sizeof text, "%016zx", value);
    return text;
}

// True when `path` is a folder (not a link to one) of this process's user that no one else may write:
// what it holds is this user's own.
bool OwnUnsharedFolder(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// What the check of the catalogue at `path`, which holds `text`, is made from: this program (its checks
// and its anchor stars' lines), the catalogue by path, size, modification time and checksum, and the
// installed catalogue it is compared with.
std::string EntryKey(const std::string& path, const std::string& text) {
    std::error_code unknown;
    const std::string program = fs::read_symlink("/proc/self/exe", unknown).string();
    const std::string installed = InstalledStarCataloguePath();
    return "kalomithra-hora star catalogue check\nprogram " + program + " " + Identity(program) + "\ncatalogue " +
           path + " " + Identity(path) + " " + Hex(std::hash<std::string_view>{}(text)) + "\ninstalled " +
           installed + " " + Identity(installed) + "\n";
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// The entry at `folder` when it is whole and made for `key`; `name` is the catalogue's file name, `text`
// what the catalogue at `path` holds.
std::optional<CachedStarCatalogue> ReadEntry(const fs::path& folder, const std::string& key, const std::string& name,
                                             const std::string& path, const std::string& text) {
    if (!OwnUnsharedFolder(folder)) return std::nullopt;
    const FileReadResult storedKey = ReadFileWhole((folder / kKeyFile).string(), kEntryFileLimit);
    if (storedKey.outcome != FileReadResult::Outcome::kRead || storedKey.text != key) return std::nullopt;
    const FileReadResult fault = ReadFileWhole((folder / kFaultFile).string(), kEntryFileLimit);
    FileReadResult copy = ReadFileWhole((folder / name).string(), kEntryFileLimit);
    std::error_code ec;
    if (fault.outcome != FileReadResult::Outcome::kRead || copy.outcome != FileReadResult::Outcome::kRead ||
        !fs::is_regular_file(folder / kAnchorsFolder / name, ec))
        return std::nullopt;
    CachedStarCatalogue cached;
    cached.check.path = path;
    cached.check.read = true;
    cached.check.asFound = copy.text == text;
    cached.check.text = std::move(copy.text);
    cached.check.fault = fault.text;
    cached.folder = folder.string();
    cached.anchorsFolder = (folder / kAnchorsFolder).string();
    return cached;
}

// Writes the entry for `key` from the check of the catalogue (named `name`, holding `text`) into a
// folder of its own beside `entry`, and renames it into place. Another start that made the entry
// first wins: its entry is read instead.
std::optional<CachedStarCatalogue> MakeEntry(const fs::path& entry, const std::string& key, const std::string& name,
                                             const std::string& path, const std::string& text) {
    const StarCatalogueCheck check = CheckStarCatalogueText(path, text);
    std::string made = entry.string() + ".XXXXXX";
    if (::mkdtemp(made.data()) == nullptr) return std::nullopt;
    std::error_code ec;
    // The key goes last: an entry is used only once it is written whole.
    const bool written = fs::create_directory(fs::path(made) / kAnchorsFolder, ec) &&
                         WriteText(fs::path(made) / name, check.text) &&
                         WriteText(fs::path(made) / kAnchorsFolder / name, AnchorStarLinesOf(check.text)) &&
                         WriteText(fs::path(made) / kFaultFile, check.fault) &&
                         WriteText(fs::path(made) / kKeyFile, key);
    if (written && ::rename(made.c_str(), entry.c_str()) == 0) return ReadEntry(entry, key, name, path, text);
    fs::remove_all(made, ec);
    if (!written) return std::nullopt;
    return ReadEntry(entry, key, name, path, text);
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

std::optional<CachedStarCatalogue> CachedStarCatalogueOf(const std::string& ephemerisFolder) {
    const fs::path root = StarCatalogueCacheFolder();
    const std::optional<std::string> path = StarCataloguePath(ephemerisFolder);
    if (root.empty() || !path) return std::nullopt;
    const FileReadResult file = ReadFileWhole(*path, {kStarCatalogueLimitBytes, "a star catalogue"});
    if (file.outcome != FileReadResult::Outcome::kRead) return std::nullopt;
    std::error_code ec;
    fs::create_directories(root.parent_path(), ec);
    ::mkdir(root.c_str(), 0700);
    if (!OwnUnsharedFolder(root)) return std::nullopt;
    const std::string key = EntryKey(*path, file.text);
    const fs::path entry = root / (kEntryPrefix + Hex(std::hash<std::string>{}(key)));
    // The library's path holds the entry's folders before the ephemeris folder: each must be read whole.
    const fs::path anchors = entry / kAnchorsFolder;
    if (anchors.string().size() > kLongestPrivateFolder || LibrarySplitsPath(anchors.string())) return std::nullopt;
    const std::string name = fs::path(*path).filename().string();
    if (auto cached = ReadEntry(entry, key, name, *path, file.text)) return cached;
    // None, or one of this user's that is not whole (files taken out of it): made again.
    if (fs::exists(fs::symlink_status(entry, ec)) && !OwnUnsharedFolder(entry)) return std::nullopt;
    fs::remove_all(entry, ec);
    return MakeEntry(entry, key, name, *path, file.text);
}
