/*
 * Finds a program in the running executable's folder through Linux's /proc/self/exe, and replaces
 * this process with it.
 */
#include "cli/program_beside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "cli/cli_errors.h"
#include "core/program_files.h"

std::filesystem::path ProgramBeside(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    std::filesystem::path program = self.parent_path() / name;
    if (::access(program.c_str(), X_OK) != 0) return {};
    return program;
}

void HandRunTo(const std::filesystem::path& program, char** argv) {
    // Flushes every stdio stream so that output already written is not lost when execv replaces
    // the process.
    std::fflush(nullptr);
    MarkOwnDescriptorsCloseOnExec();
    ::execv(program.c_str(), argv);
    // Reached only when execv fails; errno holds the reason.
    throw ComputeError("cannot start " + program.string() + ": " + std::strerror(errno));
}
