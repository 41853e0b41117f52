#pragma once
// Runs the built `kalomithra` as a process, as a user's shell would, and keeps what it wrote and its
// exit status. Its standard output and error go to files, so that no pipe fills while it runs.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

struct ProgramRun {
    int status = -1; // the exit status; -1 when it did not exit
    long peakKilobytes = 0; // the most memory it held (maximum resident set size), where measured
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of the temporary folder for one test, removed with it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag)
        : m_path(std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_path / name, std::ios::binary) << text;
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};

// A user other than the one running the tests, for a test run as root: the system's "nobody", which
// needs nothing made or removed. None where the tests do not run as root (no one else may act as another
// user) or there is no such user.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
inline std::optional<OtherUser> AnotherUser() {
    if (::geteuid() != 0) return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return std::nullopt;
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

// In a child process: from now on `user`. False when the system refuses.
inline bool BecomeUser(const OtherUser& user) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

// `program` with `arguments`; standard input from `input` (a file path) when given; run as `as` when given.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& input = "", const std::optional<OtherUser>& as = std::nullopt) {
    static std::atomic<int> runs = 0;
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("kh-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    const std::string outPath = base.string() + ".out", errPath = base.string() + ".err";
    // Made before the fork: a child of a process with threads may only call what is safe in a signal.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const char* inPath = input.empty() ? "/dev/null" : input.c_str();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open(inPath, O_RDONLY);
        if (out < 0 || err < 0 || in < 0) ::_exit(127);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::dup2(in, STDIN_FILENO);
        if (as && !BecomeUser(*as)) ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProgramRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

// RunProgram with the most memory the program held, measured by GNU time, which starts it from a process
// of its own: the maximum resident set size a process's parent reads (wait4) counts the pages of the
// process it was forked from, before it started the program, and a test process that ran other tests
// first holds more than the program it measures.
inline ProgramRun RunMeasured(const std::string& program, const std::vector<std::string>& arguments) {
    static std::atomic<int> runs = 0;
    const std::filesystem::path peak = std::filesystem::temp_directory_path() /
                                       ("kh-cli-peak-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::vector<std::string> timed = {"-q", "-f", "%M", "-o", peak.string(), program};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    ProgramRun run = RunProgram("/usr/bin/time", timed);
    run.peakKilobytes = std::atol(ReadWholeFile(peak).c_str());
    std::filesystem::remove(peak);
    return run;
}

// `run(0)` ... `run(count - 1)`, as many at a time as there are processors; their results in that order.
inline std::vector<ProgramRun> RunSideBySide(std::size_t count, const std::function<ProgramRun(std::size_t)>& run) {
    std::vector<ProgramRun> runs(count);
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (std::size_t i = next++; i < count; i = next++) runs[i] = run(i);
        });
    for (std::thread& worker : workers) worker.join();
    return runs;
}

// The lines of a text, without their ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// True when `program` run by `user` with `arguments` ends well: false where the checkout is closed to
// that user (under a home folder only its owner may enter).
inline bool RunsAs(const OtherUser& user, const std::string& program, const std::vector<std::string>& arguments) {
    return RunProgram(program, arguments, "", user).status == 0;
}
