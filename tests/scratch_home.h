#pragma once
// The user's folders of a test program pointed at a scratch folder of its own for its whole run: HOME,
// XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. What the program and the processes it starts keep
// there (the star catalogue's cache, recent files, Qt's test-mode settings under ~/.qttest) never
// reaches the real user's folders, and goes with the scratch folder at the end; the variables come back.
// A copy of a test program that a test starts (and may kill) keeps the folder of the program that
// started it, named in kMarkVariable, and makes none of its own.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

class ScratchHome {
public:
    ScratchHome() {
        if (std::getenv(kMarkVariable) != nullptr) return;
        m_made = true;
        std::filesystem::create_directories(m_folder);
        ::setenv(kMarkVariable, m_folder.c_str(), 1);
        for (const auto& [name, sub] : kVariables) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            const std::filesystem::path path = m_folder / sub;
            std::filesystem::create_directories(path);
            ::setenv(name, path.c_str(), 1);
        }
    }
    ~ScratchHome() {
        if (!m_made) return;
        ::unsetenv(kMarkVariable);
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    static constexpr const char* kMarkVariable = "KH_TEST_SCRATCH_HOME";
    static constexpr std::pair<const char*, const char*> kVariables[] = {
        {"HOME", ""}, {"XDG_CACHE_HOME", ".cache"}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"}};
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("kh-test-home-" + std::to_string(::getpid()));
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
    bool m_made = false;
};
