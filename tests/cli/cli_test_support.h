#pragma once
// The command-line tests: the built program run as a process with an empty preference file (the
// built-in preferences), and the same births cast in this process for the values it must write.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/birth_input.h"
#include "document/tavro_doc.h"
#include "tests/cli/program_run.h"

// The crowded birth: a moment and place where many bodies stand close; seconds as typed.
inline const std::vector<std::string> kCrowdedBirth = {"--date", "1962-02-04", "--time", "05:00:07.123",
                                                       "--zone", "+5:30",      "--place", "New Delhi"};
// A birth typed by its coordinates, north of the Arctic Circle on the day the Sun does not set there.
inline const std::vector<std::string> kTypedBirth = {"--date", "1990-06-21", "--time", "12:00",
                                                     "--zone", "+1",         "--lon", "18.96", "--lat", "69.65"};

// True when the window's drawing stands beside the program (kalomithra-pictures): a build with Qt.
inline bool PicturesBuilt() {
    return std::filesystem::exists(std::filesystem::path(KH_CLI_PROGRAM).parent_path() / "kalomithra-pictures");
}

class CliTest : public testing::Test {
protected:
    // `arguments` of the program, with the empty preference file after them.
    ProgramRun Run(std::vector<std::string> arguments, const std::string& input = "") const {
        arguments.push_back("--ini");
        arguments.push_back(m_ini.string());
        return RunProgram(KH_CLI_PROGRAM, arguments, input);
    }
    // Run, with the most memory the program held measured (RunMeasured).
    ProgramRun RunMeasuredWithIni(std::vector<std::string> arguments) const {
        arguments.push_back("--ini");
        arguments.push_back(m_ini.string());
        return RunMeasured(KH_CLI_PROGRAM, arguments);
    }
    // The JSON the program answers `arguments` with; a run that fails is a test failure.
    nlohmann::json JsonOf(const std::vector<std::string>& arguments) const {
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
    }
    // The arguments of a subcommand and a birth, and more.
    static std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& birth,
                                         const std::vector<std::string>& more = {}) {
        first.insert(first.end(), birth.begin(), birth.end());
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }
    // The birth cast in this process as the program casts it.
    static void Cast(CTavroDoc& document, const std::vector<std::string>& birth) {
        BirthArguments typed;
        for (std::size_t i = 0; i + 1 < birth.size(); i += 2) {
            const std::string& name = birth[i];
            std::string* field = name == "--date"    ? &typed.date
                                 : name == "--time"  ? &typed.time
                                 : name == "--zone"  ? &typed.zone
                                 : name == "--place" ? &typed.place
                                 : name == "--lon"   ? &typed.lon
                                 : name == "--lat"   ? &typed.lat
                                                     : &typed.file;
            *field = birth[i + 1];
        }
        CastBirth(document, ReadBirth(typed));
    }

    ScratchFolder m_scratch{"kh-cli-test"};
    std::filesystem::path m_ini = m_scratch.Write("empty.ini", "");
};
