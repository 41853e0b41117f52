#pragma once
// Another copy of this test program, run by tests of what a process leaves in the file system: it runs
// the tests of a filter with a temporary folder of its own, and can be run one system call at a time,
// to be stopped at the moment of the test's choosing and sent a signal there.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

// How long a copy may run before it is taken for hung: far past what any copy needs, even on a loaded
// machine; only a copy that would never end meets it.
constexpr std::chrono::minutes kCopyDeadline(5);

// The exit status of a copy that could not be set up as asked.
constexpr int kCannotRun = 77;

// The signals the tests send a copy, and which the copy must therefore start with at their defaults:
// a test run under nohup, or started in the background by a shell, would hand them on ignored.
constexpr int kSignalsSent[] = {SIGTERM, SIGHUP, SIGINT};

// True when this process may trace a copy (the system may forbid it, as some containers do).
bool TracingAllowed();

// A copy running the tests of `filter` with `temporary` as its temporary folder, its output (stdout and
// stderr) kept for the messages of a failure; `prepare` runs in it first, and a copy it fails ends with
// kCannotRun. The signals of kSignalsSent start at their defaults, unblocked, but for `ignored`. Run
// `forever`, it repeats them until it is ended. Run `traced`, it stops before its first instruction,
// for RunTracedUntil (see TracingAllowed).
class ProgramCopy {
public:
    struct Options {
        bool forever = false;
        bool traced = false;
        std::function<bool()> prepare = {};
        std::vector<int> ignored = {};
    };
    ProgramCopy(const std::filesystem::path& temporary, const std::string& filter, const Options& options);
    ProgramCopy(const std::filesystem::path& temporary, const std::string& filter)
        : ProgramCopy(temporary, filter, Options{}) {}
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    ~ProgramCopy();

    pid_t Pid() const { return m_pid; }
    // True until the copy ends (it is not waited for).
    bool Running() const;

    // Lets a traced copy run one system call at a time until `reached` holds after one; the copy is then
    // stopped there, still traced. False when it ended first (Wait gives how).
    bool RunTracedUntil(const std::function<bool()>& reached);
    // Sends a copy stopped by RunTracedUntil `signal` (none when 0) and lets it run on untraced.
    void Untrace(int signal);

    // The copy's wait status once it has ended. A copy still running at kCopyDeadline is killed, and the
    // test fails saying so.
    int Wait();

    // What the copy wrote, for a failure message: its end, where a copy that repeats its tests wrote
    // much.
    std::string Output() const;

private:
    int m_output;
    pid_t m_pid = -1;
    int m_status = 0; // once the copy ended in RunTracedUntil
};
