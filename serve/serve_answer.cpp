/*
 * Runs a command line inside a worker process with standard output and error pointed at memory
 * files, then turns the exit status, the captured error lines and the captured output into an HTTP
 * answer. RunCapture redirects both streams once at construction; TakeErrors and TakeOutput then
 * read what was written since the previous run and reset the files, so both must be called after
 * each run ends. Most commands run in this process through RunCommandLine; a picture forks and
 * execs the program beside this one, which inherits the captured streams. Exit statuses map to
 * 200, 400 or 500, and a failed run's output is discarded.
 */
#include "serve/serve_answer.h"

#include <cerrno>
#include <fcntl.h>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "cli/cli_errors.h"
#include "cli/command_line.h"
#include "cli/program_beside.h"
#include "core/program_files.h"
#include "serve/serve_requests.h"

namespace {

int MemoryFile(const char* name) {
    // The memory file closes on exec, but the descriptors dup2 makes from it in WriteInto do not,
    // so a forked kalomithra still writes into it.
    const int file = ::memfd_create(name, MFD_CLOEXEC);
    if (file < 0) throw std::runtime_error(std::string("cannot make a memory file: ") + std::strerror(errno));
    return file;
}

// The first `size` bytes of `file`, which is then emptied.
std::string TakeFirst(int file, off_t size) {
    std::string text;
    // Nothing written, nothing to empty: a run most often says nothing on standard error.
    if (size <= 0) return text;
    text.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < text.size()) {
        // pread reads by offset, so the descriptor's current position does not matter here; EINTR
        // retries, and an error or end of file stops the loop with what was read.
        const ssize_t got = ::pread(file, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    // Truncated and rewound together: without the lseek, the next run would write at the old
    // offset and leave a gap of zero bytes before its output.
    if (::ftruncate(file, 0) != 0 || ::lseek(file, 0, SEEK_SET) != 0)
        throw std::runtime_error(std::string("cannot empty a memory file: ") + std::strerror(errno));
    return text;
}

off_t SizeOf(int file) {
    // Seeking to the end gives the size and leaves the position there, where the next writes go.
    const off_t size = ::lseek(file, 0, SEEK_END);
    if (size < 0) throw std::runtime_error(std::string("cannot read a memory file: ") + std::strerror(errno));
    return size;
}

// Splits on newlines and drops empty lines: "a\n\nb\n" gives {"a", "b"}, and an empty text gives
// no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The run's exit status as the answer's HTTP status.
int StatusOfExit(int exitStatus) {
    // Any other status, such as 127 from a failed exec, maps to 500.
    return exitStatus == kExitSuccess ? 200 : exitStatus == kExitBadInput ? 400 : 500;
}

// The answer of a run that ended with `exitStatus`, its output taken from the capture.
Answer AnswerOfRun(RunCapture& capture, int exitStatus, std::vector<std::string> notices, std::string message,
                   const std::string& contentType) {
    if (exitStatus != kExitSuccess && message.empty())
        message = "kalomithra: the run ended with status " + std::to_string(exitStatus) + " and said nothing";
    Answer answer = exitStatus == kExitSuccess ? Answer{200, contentType, {}, {}, {}}
                                               : ErrorAnswer(StatusOfExit(exitStatus), message);
    // A failed run's output is dropped.
    Answer dropped;
    // A failed run's output is still taken, into a throwaway answer, so that the file is emptied
    // or replaced before the next run writes.
    capture.TakeOutput(exitStatus == kExitSuccess ? answer : dropped);
    answer.notices = std::move(notices);
    return answer;
}

// The pointers point into `texts`, which must outlive the result and must not be resized
// meanwhile.
std::vector<char*> Argv(std::vector<std::string>& texts) {
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    return argv;
}

// In a process of its own: `kalomithra` beside this program, its output and errors into the capture's files.
Answer RunApart(RunCapture& capture, std::vector<std::string> texts, const std::string& contentType) {
    const std::filesystem::path program = ProgramBeside("kalomithra");
    if (program.empty()) return ErrorAnswer(500, "kalomithra: no kalomithra stands beside kalomithra-serve");
    texts.insert(texts.begin(), program.string());
    std::vector<char*> argv = Argv(texts);
    // If fork fails, child is -1: waitpid is skipped and the run counts as a compute failure.
    const pid_t child = ::fork();
    if (child == 0) {
        // It goes with the worker, when a request's time is up.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Done in the child after fork, so the worker's own descriptors keep their flags.
        MarkOwnDescriptorsCloseOnExec();
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::vector<std::string> notices = LinesOf(capture.TakeErrors());
    // A child ended by a signal counts as a compute failure.
    const int exitStatus = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : kExitComputeFailure;
    std::string message;
    // A failed child's last line on standard error is its message, and the lines before it are its
    // notices.
    if (exitStatus != kExitSuccess && !notices.empty()) {
        message = notices.back();
        notices.pop_back();
    }
    return AnswerOfRun(capture, exitStatus, std::move(notices), std::move(message), contentType);
}

} // namespace

SharedDescriptor ShareDescriptor(int descriptor) {
    return SharedDescriptor(new int(descriptor), [](const int* held) {
        ::close(*held);
        delete held;
    });
}

Answer ErrorAnswer(int status, const std::string& message) {
    return Answer{status, "application/json", ErrorDocument(message), {}, {}};
}

RunCapture::RunCapture() {
    for (const int target : {STDOUT_FILENO, STDERR_FILENO}) WriteInto(target);
}

void RunCapture::WriteInto(int target) {
    const int file = MemoryFile("kalomithra-run");
    // After dup2 the stream holds its own reference to the file, so the original descriptor can be
    // closed.
    const bool taken = ::dup2(file, target) == target;
    ::close(file);
    if (!taken) throw std::runtime_error(std::string("cannot take the output: ") + std::strerror(errno));
}

void RunCapture::TakeOutput(Answer& answer) {
    // Flushed first so that anything std::cout still buffers is in the file before its size is
    // read.
    std::cout.flush();
    // Read back and the file kept: a memory file made, handed over and closed for each answer cost the
    // service and the worker more than the copy.
    if (const off_t size = SizeOf(STDOUT_FILENO); static_cast<std::size_t>(size) <= kMostBodyInFrame) {
        answer.body = TakeFirst(STDOUT_FILENO, size);
        return;
    }
    // Past the limit the file itself is handed over as a close-on-exec duplicate, and standard
    // output is pointed at a fresh file, so the next run cannot write into a body already handed
    // over.
    const int output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (output < 0) throw std::runtime_error(std::string("cannot take the output: ") + std::strerror(errno));
    answer.bodyFile = ShareDescriptor(output);
    WriteInto(STDOUT_FILENO);
}

std::string RunCapture::TakeErrors() {
    // Flushed so that buffered std::cerr text is counted in the size.
    std::cerr.flush();
    return TakeFirst(STDERR_FILENO, SizeOf(STDERR_FILENO));
}

Answer RunCommand(RunCapture& capture, const std::vector<std::string>& arguments, const std::string& contentType) {
    // Only a first argument of exactly "picture" goes to a separate process.
    if (!arguments.empty() && arguments.front() == "picture") return RunApart(capture, arguments, contentType);
    std::vector<std::string> texts = arguments;
    texts.insert(texts.begin(), "kalomithra");
    std::vector<char*> argv = Argv(texts);
    std::string message;
    RunResults results;
    results.message = [&](const std::string& line) { message = line; };
    const int exitStatus = RunCommandLine(static_cast<int>(texts.size()), argv.data(), results);
    // In this process every line on standard error becomes a notice; the failure message comes
    // only from the message callback.
    return AnswerOfRun(capture, exitStatus, LinesOf(capture.TakeErrors()), std::move(message), contentType);
}
