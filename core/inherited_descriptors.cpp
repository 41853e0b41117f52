#include "core/inherited_descriptors.h"

#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a descriptor leads to: its device and inode.
using FileKey = std::pair<dev_t, ino_t>;

struct Inherited {
    std::bitset<kNotedDescriptors> open;
    FileKey files[kNotedDescriptors];
};
std::optional<Inherited> g_inherited;

std::optional<FileKey> FileOf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::nullopt;
    return FileKey{status.st_dev, status.st_ino};
}

} // namespace

void TakeInheritedDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number is this one: those below it are open by now.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Without /dev/null nothing safe can be written: end before a file takes the number.
        if (opened != fd) std::_Exit(127);
    }
    Inherited& inherited = g_inherited.emplace();
    const auto note = [&inherited](int fd) {
        if (const std::optional<FileKey> file = FileOf(fd)) {
            inherited.open.set(static_cast<std::size_t>(fd));
            inherited.files[fd] = *file;
        }
    };
    DIR* listed = ::opendir("/proc/self/fd");
    if (listed == nullptr) {
        for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) note(fd);
        return;
    }
    const int own = ::dirfd(listed); // the listing's own descriptor is not one the program was given
    while (const dirent* entry = ::readdir(listed)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (*end == '\0' && end != entry->d_name && fd >= 0 && fd < kNotedDescriptors && fd != own)
            note(static_cast<int>(fd));
    }
    ::closedir(listed);
}

bool IsInheritedDescriptor(int fd) {
    if (fd < 0 || fd >= kNotedDescriptors) return false;
    if (!g_inherited) return fd <= STDERR_FILENO;
    return g_inherited->open.test(static_cast<std::size_t>(fd)) && FileOf(fd) == g_inherited->files[fd];
}

bool InheritedDescriptorsNoted() {
    return g_inherited.has_value();
}
