/*
 * Tells whether a file or folder is one the program works from, by comparing device and inode
 * pairs, and marks the program's own descriptors close-on-exec. IsProgramFile takes one of two
 * paths. Where inherited descriptors were noted, it scans every open descriptor. Otherwise it
 * reads g_openedMeanwhile, which CloseOnExecOpenedMeanwhile fills as it goes. g_lock guards both
 * shared lists, so any thread may note folders or ask.
 */
#include "core/program_files.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/inherited_descriptors.h"

namespace {

// A file or folder by its device and inode.
using FileKey = std::pair<dev_t, ino_t>;

FileKey KeyOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

std::mutex g_lock;
std::vector<FileKey> g_libraryFolders;
// Descriptors found opened by the program's code in a process it did not start, each with its file.
std::map<int, FileKey> g_openedMeanwhile;

// Calls `act` on each descriptor the process holds, in order (the listing's own left out).
void ForEachDescriptor(const std::function<void(int fd)>& act) {
    DIR* listed = ::opendir("/proc/self/fd");
    if (listed == nullptr) return;
    const int own = ::dirfd(listed);
    std::vector<int> fds;
    while (const dirent* entry = ::readdir(listed)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Only names that are wholly a number count, so "." and ".." are left out. The listing's
        // own descriptor is left out too, since it closes right after.
        if (*end == '\0' && end != entry->d_name && fd >= 0 && fd != own) fds.push_back(static_cast<int>(fd));
    }
    ::closedir(listed);
    // Ascending order is relied on: the destructor's binary_search over m_before needs it.
    std::ranges::sort(fds);
    for (const int fd : fds) act(fd);
}

void MarkCloseOnExec(int fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) == 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

bool SameFileAs(int fd, const FileKey& key) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && KeyOf(status) == key;
}

} // namespace

void NoteLibraryFolders(const std::vector<std::string>& folders) {
    std::vector<FileKey> keys;
    for (const std::string& folder : folders)
        if (struct stat status {}; ::stat(folder.c_str(), &status) == 0) keys.push_back(KeyOf(status));
    const std::lock_guard held(g_lock);
    g_libraryFolders = std::move(keys);
}

bool IsLibraryFolder(const struct stat& folder) {
    const std::lock_guard held(g_lock);
    return std::ranges::find(g_libraryFolders, KeyOf(folder)) != g_libraryFolders.end();
}

bool IsProgramFile(const struct stat& file) {
    const FileKey key = KeyOf(file);
    bool found = false;
    if (InheritedDescriptorsNoted()) {
        // Once a match is found, the short-circuit skips the fstat of the remaining descriptors.
        ForEachDescriptor([&](int fd) { found = found || (!IsInheritedDescriptor(fd) && SameFileAs(fd, key)); });
        return found;
    }
    const std::lock_guard held(g_lock);
    for (const auto& [fd, opened] : g_openedMeanwhile)
        found = found || (opened == key && SameFileAs(fd, key));
    return found;
}

void MarkOwnDescriptorsCloseOnExec() {
    // The ranges between the inherited descriptors at one system call each, where the kernel has it.
    bool marked = true;
    constexpr unsigned kLast = kNotedDescriptors;
    // With inherited descriptor 5 and a kLast of 8, this marks 0-2 one by one, then 3-4 at fd 5,
    // then 6 on to the highest at fd 8.
    for (unsigned first = 0, fd = 0; marked; ++fd) {
        if (fd < kLast && fd > STDERR_FILENO && !IsInheritedDescriptor(static_cast<int>(fd))) continue;
        if (fd > first || fd == kLast)
            marked = ::syscall(SYS_close_range, first, fd < kLast ? fd - 1 : ~0U, CLOSE_RANGE_CLOEXEC) == 0;
        if (fd == kLast) break;
        first = fd + 1;
    }
    // Where close_range fails, every descriptor is marked one by one instead.
    if (!marked)
        ForEachDescriptor([](int fd) {
            if (fd > STDERR_FILENO && !IsInheritedDescriptor(fd)) MarkCloseOnExec(fd);
        });
}

CloseOnExecOpenedMeanwhile::CloseOnExecOpenedMeanwhile() {
    ForEachDescriptor([this](int fd) { m_before.push_back(fd); });
}

CloseOnExecOpenedMeanwhile::~CloseOnExecOpenedMeanwhile() {
    std::map<int, FileKey> opened;
    ForEachDescriptor([&](int fd) {
        struct stat status {};
        // Descriptors open at construction are skipped, and so is one that fstat cannot read.
        if (std::ranges::binary_search(m_before, fd) || ::fstat(fd, &status) != 0) return;
        MarkCloseOnExec(fd);
        opened[fd] = KeyOf(status);
    });
    const std::lock_guard held(g_lock);
    // Those closed since are forgotten; those opened now are added.
    std::erase_if(g_openedMeanwhile, [](const auto& entry) { return !SameFileAs(entry.first, entry.second); });
    // Stale entries are gone by now, so a number left in the map names the same file and merge
    // keeps it.
    g_openedMeanwhile.merge(opened);
}
