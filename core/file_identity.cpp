#include "core/file_identity.h"

#include <cstdint>
#include <filesystem>

#include <link.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

bool NamesOpenFile(int fd, const char* path) {
    struct stat opened = {}, named = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string FileIdentity(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return "none";
    const auto time = [](const timespec& at) { return std::to_string(at.tv_sec) + "." + std::to_string(at.tv_nsec); };
    return std::to_string(status.st_size) + " " + time(status.st_mtim) + " " + time(status.st_ctim) + " " +
           std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

namespace {

// The loaded object that holds `address`, as the loader lists them: its name, empty for the program
// itself. Looked up by the objects' loaded segments, not by their symbols (as dladdr does, which reads
// the whole symbol table of a large program).
struct HoldingObject {
    std::uintptr_t address = 0;
    bool found = false;
    std::string name;
};

int FindHoldingObject(dl_phdr_info* info, std::size_t, void* data) {
    auto& wanted = *static_cast<HoldingObject*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && wanted.address >= start && wanted.address < start + segment.p_memsz) {
            wanted.found = true;
            wanted.name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            return 1;
        }
    }
    return 0;
}

} // namespace

std::string RunningCodeFile() {
    HoldingObject holding;
    holding.address = reinterpret_cast<std::uintptr_t>(&RunningCodeFile);
    ::dl_iterate_phdr(FindHoldingObject, &holding);
    std::error_code unknown;
    // The program itself (its name is empty), or a shared library: the Python module.
    if (!holding.found || holding.name.empty()) return fs::read_symlink("/proc/self/exe", unknown).string();
    const fs::path library = fs::weakly_canonical(holding.name, unknown);
    return unknown ? std::string() : library.string();
}
