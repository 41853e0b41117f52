#include "core/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path ExecutablePath() {
    std::error_code ec;
    auto path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() / "bin" / "unknown" : path;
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
