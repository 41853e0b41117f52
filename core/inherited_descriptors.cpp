#include "core/inherited_descriptors.h"

#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Descriptors past this number are passed on rarely enough that they are not written through.
constexpr int kNotedDescriptors = 1024;
std::optional<std::bitset<kNotedDescriptors>> g_inherited;

} // namespace

void TakeInheritedDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number is this one: those below it are open by now.
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // Without /dev/null nothing safe can be written: end before a file takes the number.
        if (opened != fd) std::_Exit(127);
    }
    std::bitset<kNotedDescriptors> inherited;
    DIR* listed = ::opendir("/proc/self/fd");
    if (listed == nullptr) {
        inherited.set(STDIN_FILENO).set(STDOUT_FILENO).set(STDERR_FILENO);
        g_inherited = inherited;
        return;
    }
    const int own = ::dirfd(listed); // the listing's own descriptor is not one the program was given
    while (const dirent* entry = ::readdir(listed)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (*end == '\0' && end != entry->d_name && fd >= 0 && fd < kNotedDescriptors && fd != own)
            inherited.set(static_cast<std::size_t>(fd));
    }
    ::closedir(listed);
    g_inherited = inherited;
}

bool IsInheritedDescriptor(int fd) {
    if (fd < 0 || fd >= kNotedDescriptors) return false;
    if (!g_inherited) return fd <= STDERR_FILENO;
    return g_inherited->test(static_cast<std::size_t>(fd));
}
