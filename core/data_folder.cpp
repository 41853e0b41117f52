#include "core/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path ExecutablePath() {
    std::error_code ec;
    auto path = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() / "bin" / "unknown" : path;
}

} // namespace

std::string InstallationFolder() {
    return ExecutablePath().parent_path().parent_path().string();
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
