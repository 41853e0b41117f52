#pragma once
// The user's folders of a test program pointed at a scratch folder of its own for its whole run: HOME,
// XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. What the program and the processes it starts keep
// there (the star catalogue's cache, recent files, Qt's test-mode settings under ~/.qttest) never
// reaches the real user's folders, and goes with the scratch folder at the end, or when SIGTERM, SIGINT or
// SIGHUP ends the program (a test's time run out, Ctrl+C); the variables come back.
// A copy of a test program that a test starts (and may kill) keeps the folder of the program that
// started it, named in kMarkVariable, and makes none of its own.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

#include "core/removed_at_signal.h"

class ScratchHome {
public:
    ScratchHome() {
        if (std::getenv(kMarkVariable) != nullptr) return;
        std::string folder = (std::filesystem::temp_directory_path() / "kh-test-home-XXXXXX").string();
        // What the programs keep there lies a few levels down: the star cache's entries, Qt's settings.
        if (!m_folder.Make(folder, kDepth, [](char* made) { return ::mkdtemp(made) != nullptr; })) return;
        m_made = true;
        const std::filesystem::path base = folder;
        ::setenv(kMarkVariable, base.c_str(), 1);
        for (const auto& [name, sub] : kVariables) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            const std::filesystem::path path = base / sub;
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
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    static constexpr const char* kMarkVariable = "KH_TEST_SCRATCH_HOME";
    static constexpr std::pair<const char*, const char*> kVariables[] = {
        {"HOME", ""}, {"XDG_CACHE_HOME", ".cache"}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"}};
    static constexpr int kDepth = 8;
    CRemovedAtSignal m_folder;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
    bool m_made = false;
};
