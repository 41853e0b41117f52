#include "cli/batch_workers.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/cli_errors.h"
#include "core/ending_signals.h"

namespace {

// Rows a worker may have in flight: enough to keep it busy while its lines are written, few enough
// that what is held stays small (a row's line is at most some half a megabyte).
constexpr std::size_t kRowsInFlight = 4;

// How long the workers are given to remove their temporary files and end, once asked, before they are
// killed: a worker asked ends at once, but for the removal of the file it was writing.
constexpr auto kWorkersEndingTime = std::chrono::seconds(2);

// The ending signal that came while the workers ran (0: none), and the pipe that wakes the parent's
// wait for it.
volatile std::sig_atomic_t g_endingSignal = 0;
int g_wakeParent = -1;

void NoteEndingSignal(int signal) {
    const int savedErrno = errno;
    g_endingSignal = signal;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeParent, &byte, 1);
    errno = savedErrno;
}

// While the workers run, an ending signal to the parent is noted rather than ending it at once: the
// parent first asks its workers to end (SIGTERM), so that each removes the temporary file of the picture
// it was writing, then ends as the signal would have ended it. A signal the process ignores stays
// ignored; the handlers that were in place are put back when this goes, and in each worker as it starts.
class EndingSignalsNoted {
public:
    EndingSignalsNoted() {
        int wake[2];
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
            throw ComputeError(std::string("cannot make a pipe for the worker processes: ") + std::strerror(errno));
        m_wake = wake[0];
        g_wakeParent = wake[1];
        g_endingSignal = 0;
        struct sigaction noting = {};
        noting.sa_handler = NoteEndingSignal;
        noting.sa_flags = SA_RESTART;
        sigemptyset(&noting.sa_mask);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            ::sigaction(kEndingSignals[i], nullptr, &m_previous[i]);
            if (m_previous[i].sa_handler != SIG_IGN) ::sigaction(kEndingSignals[i], &noting, nullptr);
        }
    }
    ~EndingSignalsNoted() {
        PutBack();
        ::close(m_wake);
        ::close(std::exchange(g_wakeParent, -1));
    }
    EndingSignalsNoted(const EndingSignalsNoted&) = delete;
    EndingSignalsNoted& operator=(const EndingSignalsNoted&) = delete;

    // The descriptor a wait for the workers watches: readable once a signal came.
    int Wake() const { return m_wake; }
    int Signal() const { return g_endingSignal; }

    // The handlers that were in place before, back (in a worker as it starts, in the parent as it ends).
    void PutBack() const {
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) ::sigaction(kEndingSignals[i], &m_previous[i], nullptr);
    }

    // Ends the process by the signal that came, through the handlers that were in place (which remove
    // the parent's own temporary files).
    [[noreturn]] void EndBySignal() const {
        const int signal = g_endingSignal;
        PutBack();
        sigset_t ending;
        sigemptyset(&ending);
        sigaddset(&ending, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
        ::raise(signal);
        // A handler that did not end the process: it ends as the signal's default would.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        std::_Exit(128 + signal);
    }

private:
    int m_wake = -1;
    struct sigaction m_previous[std::size(kEndingSignals)] = {};
};

// A row as the parent sends it: the line number, then each text as its length and bytes.
void AppendText(std::string& out, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += text;
}

std::string EncodeRow(const BatchRow& row) {
    std::string out;
    const auto line = static_cast<std::int32_t>(row.line);
    out.append(reinterpret_cast<const char*>(&line), sizeof line);
    const BirthArguments& b = row.birth;
    for (const std::string* text : {&row.name, &b.date, &b.time, &b.zone, &b.place, &b.lon, &b.lat,
                                    &row.faultField, &row.fault})
        AppendText(out, *text);
    return out;
}

// Reads `size` bytes; false at the end of the input (the parent closed it, or ended).
bool ReadExactly(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadText(int fd, std::string& text) {
    std::uint32_t size = 0;
    if (!ReadExactly(fd, &size, sizeof size)) return false;
    text.resize(size);
    return ReadExactly(fd, text.data(), size);
}

bool DecodeRow(int fd, BatchRow& row) {
    std::int32_t line = 0;
    if (!ReadExactly(fd, &line, sizeof line)) return false;
    row.line = line;
    BirthArguments& b = row.birth;
    for (std::string* text : {&row.name, &b.date, &b.time, &b.zone, &b.place, &b.lon, &b.lat, &row.faultField,
                              &row.fault})
        if (!ReadText(fd, *text)) return false;
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A worker's life: rows in from `rows` until its end, lines out to `lines`; it ends with its parent.
[[noreturn]] void RunWorker(pid_t parent, int rows, int lines, const std::function<RowComputer()>& startWorker) {
    // Killed when the parent ends, however it ends (SIGKILL included), even held still mid-row; one whose
    // parent ended before this was in place ends at once. A parent that a signal ends asks its workers to
    // end first (EndingSignalsNoted); the temporary file of one killed so is removed by the next batch's
    // start (RemoveStaleBatchPictures).
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) _exit(kExitComputeFailure);
    const RowComputer compute = startWorker();
    BatchRow row;
    while (DecodeRow(rows, row))
        if (!WriteAll(lines, compute(row))) _exit(kExitComputeFailure);
    _exit(kExitSuccess);
}

struct Worker {
    pid_t pid = -1;
    int rows = -1;  // the parent's end of the rows' pipe, not blocking
    int lines = -1; // the parent's end of the lines' pipe, not blocking
    std::string outgoing; // rows not yet taken by the pipe
    std::string incoming; // a line begun
    std::deque<std::string> done; // lines come, not yet written
    std::size_t inFlight = 0;
    bool ended = false; // its lines' pipe closed
};

// The workers started; those still running at its end are ended (EndAll), and all are waited for.
class WorkerPool {
public:
    explicit WorkerPool(const EndingSignalsNoted& signals) : m_signals(signals) {}
    ~WorkerPool() {
        for (Worker& worker : m_workers) {
            CloseRows(worker);
            if (worker.lines >= 0) ::close(worker.lines);
        }
        EndAll();
    }

    // Asks each running worker to end (SIGTERM), which removes the temporary file it was writing, waits
    // for them a little while (kWorkersEndingTime), kills those still running, and waits for all.
    void EndAll() {
        for (const Worker& worker : m_workers)
            if (worker.pid > 0) ::kill(worker.pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kWorkersEndingTime;
        for (bool running = true; running && std::chrono::steady_clock::now() < deadline;) {
            running = false;
            for (Worker& worker : m_workers) {
                int status = 0;
                if (worker.pid > 0 && ::waitpid(worker.pid, &status, WNOHANG) == 0)
                    running = true;
                else
                    worker.pid = -1;
            }
            if (running) ::poll(nullptr, 0, 5);
        }
        for (Worker& worker : m_workers)
            if (worker.pid > 0) {
                ::kill(worker.pid, SIGKILL);
                Wait(worker);
            }
    }

    void StartOne(const std::function<RowComputer()>& startWorker) {
        int rows[2], lines[2];
        if (::pipe2(rows, O_CLOEXEC) != 0) throw ComputeError("cannot make a pipe for a worker process");
        if (::pipe2(lines, O_CLOEXEC) != 0) {
            ::close(rows[0]);
            ::close(rows[1]);
            throw ComputeError("cannot make a pipe for a worker process");
        }
        const pid_t parent = ::getpid();
        EndingSignalsHeld held;
        const pid_t pid = ::fork();
        if (pid == 0) {
            m_signals.PutBack();
            held.Release();
            // The other workers' ends closed here: a worker ends when its own rows' pipe is closed.
            for (const Worker& other : m_workers) {
                ::close(other.rows);
                ::close(other.lines);
            }
            ::close(rows[1]);
            ::close(lines[0]);
            RunWorker(parent, rows[0], lines[1], startWorker);
        }
        held.Release();
        ::close(rows[0]);
        ::close(lines[1]);
        if (pid < 0) {
            ::close(rows[1]);
            ::close(lines[0]);
            throw ComputeError(std::string("cannot start a worker process: ") + std::strerror(errno));
        }
        Worker& worker = m_workers.emplace_back();
        worker.pid = pid;
        worker.rows = rows[1];
        worker.lines = lines[0];
        ::fcntl(worker.rows, F_SETFL, O_NONBLOCK);
        ::fcntl(worker.lines, F_SETFL, O_NONBLOCK);
    }

    std::vector<Worker>& Workers() { return m_workers; }

    static void CloseRows(Worker& worker) {
        if (worker.rows >= 0) ::close(worker.rows);
        worker.rows = -1;
    }

    // Waits for every worker's end; false when one did not end well.
    bool WaitForAll() {
        bool allWell = true;
        for (Worker& worker : m_workers) allWell = Wait(worker) && allWell;
        return allWell;
    }

private:
    static bool Wait(Worker& worker) {
        int status = 0;
        pid_t waited;
        while ((waited = ::waitpid(worker.pid, &status, 0)) < 0 && errno == EINTR) {
        }
        worker.pid = -1;
        return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == kExitSuccess;
    }

    const EndingSignalsNoted& m_signals;
    std::vector<Worker> m_workers;
};

// Hands the pipe what it takes of the worker's rows.
void SendRows(Worker& worker) {
    while (!worker.outgoing.empty()) {
        const ssize_t n = ::write(worker.rows, worker.outgoing.data(), worker.outgoing.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        if (n < 0) throw ComputeError("a worker process ended before its rows were done");
        worker.outgoing.erase(0, static_cast<std::size_t>(n));
    }
}

// Takes what the worker wrote, line by line.
void TakeLines(Worker& worker) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(worker.lines, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        if (n <= 0) {
            worker.ended = true;
            return;
        }
        worker.incoming.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = worker.incoming.find('\n')) != std::string::npos;) {
            worker.done.push_back(worker.incoming.substr(0, end + 1));
            worker.incoming.erase(0, end + 1);
        }
    }
}

} // namespace

void ComputeInWorkers(int jobs, const std::function<std::optional<BatchRow>()>& next,
                      const std::function<RowComputer()>& startWorker,
                      const std::function<void(std::string_view line)>& write) {
    const EndingSignalsNoted signals;
    WorkerPool pool(signals);
    std::vector<Worker>& workers = pool.Workers();
    const auto most = static_cast<std::size_t>(std::max(jobs, 1));
    struct InFlight {
        std::size_t worker;
        int line;
    };
    std::deque<InFlight> order; // the rows in flight, in input order
    bool inputEnded = false;
    for (;;) {
        if (signals.Signal() != 0) {
            pool.EndAll();
            signals.EndBySignal();
        }
        // Lines written as soon as those before them are.
        while (!order.empty() && !workers[order.front().worker].done.empty()) {
            Worker& worker = workers[order.front().worker];
            write(worker.done.front());
            worker.done.pop_front();
            --worker.inFlight;
            order.pop_front();
        }
        while (!inputEnded && order.size() < kRowsInFlight * most) {
            std::optional<BatchRow> row = next();
            if (!row) {
                inputEnded = true;
                break;
            }
            // Another worker only while every one has work: a batch of a few rows starts a few.
            if (workers.size() < most && std::ranges::none_of(workers, [](const Worker& w) { return w.inFlight == 0; }))
                pool.StartOne(startWorker);
            const auto least = std::ranges::min_element(workers, {}, &Worker::inFlight);
            least->outgoing += EncodeRow(*row);
            ++least->inFlight;
            order.push_back({static_cast<std::size_t>(least - workers.begin()), row->line});
        }
        if (inputEnded && order.empty()) break;

        std::vector<pollfd> polled = {{signals.Wake(), POLLIN, 0}};
        std::vector<std::size_t> polledWorker = {workers.size()};
        for (std::size_t w = 0; w < workers.size(); ++w) {
            Worker& worker = workers[w];
            if (inputEnded && worker.outgoing.empty()) WorkerPool::CloseRows(worker); // its end of rows
            if (worker.rows >= 0 && !worker.outgoing.empty()) {
                polled.push_back({worker.rows, POLLOUT, 0});
                polledWorker.push_back(w);
            }
            if (!worker.ended) {
                polled.push_back({worker.lines, POLLIN, 0});
                polledWorker.push_back(w);
            }
        }
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw ComputeError(std::string("cannot wait for the worker processes: ") + std::strerror(errno));
        }
        for (std::size_t p = 1; p < polled.size(); ++p) {
            Worker& worker = workers[polledWorker[p]];
            if (polled[p].revents == 0) continue;
            if (polled[p].fd == worker.rows)
                SendRows(worker);
            else
                TakeLines(worker);
            if (worker.ended && worker.inFlight > worker.done.size()) {
                // Its first row without a line: past those of its rows whose lines came.
                std::size_t skip = worker.done.size();
                const auto lost = std::ranges::find_if(order, [&](const InFlight& row) {
                    return row.worker == polledWorker[p] && skip-- == 0;
                });
                throw ComputeError("a worker process ended before it computed the row of line " +
                                   std::to_string(lost->line));
            }
        }
    }
    for (Worker& worker : workers) WorkerPool::CloseRows(worker);
    if (!pool.WaitForAll()) throw ComputeError("a worker process failed");
}
