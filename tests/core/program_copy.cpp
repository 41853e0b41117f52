#include "tests/core/program_copy.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A number as ptrace takes it.
void* PtraceData(long value) {
    return reinterpret_cast<void*>(value);
}

} // namespace

bool TracingAllowed() {
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

ProgramCopy::ProgramCopy(const fs::path& temporary, const std::string& filter, const Options& options)
    : m_output(::memfd_create("program-copy-output", MFD_CLOEXEC)) {
    const std::string filterArgument = "--gtest_filter=" + filter;
    // The copy starts from the program's path, not from /proc/self/exe: a copy in a mount namespace of
    // its own started through that link is the file as this process's namespace holds it, and reads its
    // own path from outside a chroot (its data folder then is nowhere).
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    m_pid = ::fork();
    if (m_pid != 0) return;
    for (const int signal : kSignalsSent) {
        const bool ignore =
            std::find(options.ignored.begin(), options.ignored.end(), signal) != options.ignored.end();
        std::signal(signal, ignore ? SIG_IGN : SIG_DFL);
    }
    sigset_t sent;
    sigemptyset(&sent);
    for (const int signal : kSignalsSent) sigaddset(&sent, signal);
    ::sigprocmask(SIG_UNBLOCK, &sent, nullptr);
    if (options.prepare && !options.prepare()) std::_Exit(kCannotRun);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    ::dup2(m_output, STDOUT_FILENO);
    ::dup2(m_output, STDERR_FILENO);
    if (options.traced && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(kCannotRun);
    ::execl(program.c_str(), "core_tests", filterArgument.c_str(),
            options.forever ? "--gtest_repeat=-1" : "--gtest_repeat=1",
            options.forever ? "--gtest_brief=1" : "--gtest_brief=0", static_cast<char*>(nullptr));
    std::_Exit(127);
}

ProgramCopy::~ProgramCopy() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
    if (m_output >= 0) ::close(m_output);
}

bool ProgramCopy::Running() const {
    siginfo_t ended = {};
    return m_pid > 0 && ::waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == 0;
}

bool ProgramCopy::RunTracedUntil(const std::function<bool()>& reached) {
    // A system call's stop, told from a signal's by the bit TRACESYSGOOD sets.
    constexpr int kSystemCallStop = SIGTRAP | 0x80;
    bool started = false;
    int passedOn = 0; // a signal the copy stopped on, delivered as it goes on
    while (m_pid > 0) {
        if (started && ::ptrace(PTRACE_SYSCALL, m_pid, nullptr, PtraceData(passedOn)) != 0) return false;
        int status = 0;
        if (::waitpid(m_pid, &status, 0) != m_pid) return false;
        if (!WIFSTOPPED(status)) {
            m_status = status;
            m_pid = 0;
            return false;
        }
        passedOn = 0;
        if (!started) {
            // Stopped at the start of the program: system calls stop it from now on, and it is killed
            // should this process end first.
            started = true;
            ::ptrace(PTRACE_SETOPTIONS, m_pid, nullptr,
                     PtraceData(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
        } else if (WSTOPSIG(status) != kSystemCallStop) {
            passedOn = WSTOPSIG(status);
        } else if (reached()) {
            return true;
        }
    }
    return false;
}

void ProgramCopy::Untrace(int signal) {
    // Sent while it is stopped, the signal comes before the copy's next instruction.
    if (signal != 0) ::kill(m_pid, signal);
    ::ptrace(PTRACE_DETACH, m_pid, nullptr, 0);
}

int ProgramCopy::Wait() {
    int status = m_status;
    auto deadline = std::chrono::steady_clock::now() + kCopyDeadline;
    while (m_pid > 0) {
        const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid && WIFSTOPPED(status)) {
            // A traced copy killed while stopped reports the stop before its end.
        } else if (ended == m_pid || (ended < 0 && errno != EINTR)) {
            m_pid = 0;
        } else if (std::chrono::steady_clock::now() > deadline) {
            ::kill(m_pid, SIGKILL);
            ADD_FAILURE() << "the copy still ran after " << kCopyDeadline.count()
                          << " minutes and was killed\n"
                          << Output();
            deadline = std::chrono::steady_clock::time_point::max();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    m_status = status;
    return status;
}

std::string ProgramCopy::Output() const {
    constexpr off_t kShown = 64 * 1024;
    struct stat written = {};
    ::fstat(m_output, &written);
    off_t at = std::max<off_t>(0, written.st_size - kShown);
    std::string text = at == 0 ? "the copy's output:\n" : "the copy's output, its last 64 KB:\n";
    char block[4096];
    for (ssize_t size; (size = ::pread(m_output, block, sizeof block, at)) > 0; at += size)
        text.append(block, static_cast<std::size_t>(size));
    return text;
}
