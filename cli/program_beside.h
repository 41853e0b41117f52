#pragma once
// The programs installed beside `kalomithra` to which it hands the runs that need more than it loads
// (kalomithra-pictures draws with Qt, kalomithra-serve answers over HTTP).
#include <filesystem>
#include <string>

// The program `name` in this program's folder, when it is there and may be run; empty otherwise.
std::filesystem::path ProgramBeside(const std::string& name);

// Runs `program` in place of this process with the arguments `argv`, never returning; throws ComputeError
// when it cannot be started.
[[noreturn]] void HandRunTo(const std::filesystem::path& program, char** argv);
