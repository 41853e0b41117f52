#include "core/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Read once: a run looks for its data files beside the program many times over (the web service's
// workers for every request), and the program does not move while it runs.
const fs::path& ExecutablePath() {
    static const fs::path path = [] {
        std::error_code ec;
        auto link = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::current_path() / "bin" / "unknown" : link;
    }();
    return path;
}

// Empty: the running program's own.
std::string& NamedInstallationFolder() {
    static std::string folder;
    return folder;
}

} // namespace

std::string InstallationFolder() {
    if (!NamedInstallationFolder().empty()) return NamedInstallationFolder();
    return ExecutablePath().parent_path().parent_path().string();
}

std::string ProgramFolder() {
    return ExecutablePath().parent_path().string();
}

void SetInstallationFolder(const std::string& folder) {
    NamedInstallationFolder() = folder;
}

std::string DataFolder() {
    return InstallationFolder() + "/tvcore";
}

std::string EphemerisFolder() {
    return DataFolder() + "/ephe";
}

std::string AtlasFilePath() {
    return DataFolder() + "/atlas/tvworld.adb";
}
