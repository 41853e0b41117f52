// The command-line tests compute in this process with the built-in preferences, as the program does
// with an empty preference file, whatever the build tree or the user's folder holds.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/ephemeris_setup.h"
#include "settings/preferences.h"
#include "tests/scratch_home.h"

int main(int argc, char** argv) {
    const ScratchHome home;
    testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("kh-cli-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(config);
    const std::filesystem::path empty = config / "empty.ini";
    std::ofstream{empty};
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    InitPreferences(empty.string());
    std::filesystem::remove_all(config);
    const int rc = RUN_ALL_TESTS();
    CloseEphemeris();
    return rc;
}
