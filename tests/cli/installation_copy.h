#pragma once
// A copy of the command-line program in an installation of its own, for a test that must see what a run
// does to the program's own files: bin/kalomithra, and a data folder whose ephemeris holds copies of the
// files a birth of the twentieth century reads (and the star catalogue), its atlas the build's own.
#include <filesystem>
#include <map>
#include <string>

#include "tests/cli/program_run.h"

class InstallationCopy {
public:
    explicit InstallationCopy(const std::filesystem::path& folder) : m_folder(folder) {
        namespace fs = std::filesystem;
        const fs::path built = fs::path(KH_CLI_PROGRAM).parent_path().parent_path() / "tvcore";
        fs::create_directories(m_folder / "bin");
        fs::create_directories(Ephemeris());
        fs::copy_file(KH_CLI_PROGRAM, Program());
        fs::create_directory_symlink(fs::canonical(built / "atlas"), m_folder / "tvcore" / "atlas");
        for (const fs::directory_entry& file : fs::directory_iterator(fs::canonical(built / "ephe"))) {
            const std::string name = file.path().filename().string();
            if (name.find("_18.") != std::string::npos || name.ends_with(".txt"))
                fs::copy_file(file.path(), Ephemeris() / name);
        }
    }
    std::string Program() const { return (m_folder / "bin" / "kalomithra").string(); }
    std::filesystem::path Ephemeris() const { return m_folder / "tvcore" / "ephe"; }
    // What each file of the ephemeris holds, by name.
    std::map<std::string, std::string> EphemerisFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(Ephemeris()))
            files[file.path().filename().string()] = ReadWholeFile(file.path());
        return files;
    }

private:
    std::filesystem::path m_folder;
};
