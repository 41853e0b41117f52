#include "core/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kInstalledDataFolder = "share/kalomithra-hora";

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

// Whether the folder has an installation's shape, as against the build tree's; looked at once for each
// folder asked about in a thread (the batch's workers ask at once), for the same reason as the
// executable's path.
bool HasInstalledShape(const std::string& installation) {
    thread_local std::string asked;
    thread_local bool installed = false;
    if (asked != installation) {
        std::error_code ec;
        installed = fs::is_directory(fs::path(installation) / kInstalledDataFolder, ec);
        asked = installation;
    }
    return installed;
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
    const std::string installation = InstallationFolder();
    if (HasInstalledShape(installation)) return installation + "/" + kInstalledDataFolder;
    return FormerDataFolder();
}

std::string FormerDataFolder() {
    return InstallationFolder() + "/tvcore";
}

std::string EphemerisFolder() {
    return DataFolder() + "/ephe";
}

std::string AtlasFilePath() {
    return DataFolder() + "/atlas/tvworld.adb";
}

std::string ManualFolder() {
    const std::string installation = InstallationFolder();
    if (HasInstalledShape(installation)) return installation + "/" + kInstalledDataFolder + "/help";
    return installation + "/help";
}

std::string ModuleFolder() {
    const std::string installation = InstallationFolder();
    if (HasInstalledShape(installation)) return installation + "/" + KH_INSTALLED_MODULE_FOLDER;
    return ProgramFolder();
}
