#include "serve/serve_workers.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/ephemeris_setup.h"

namespace {

// The worker's end of its channel, the same in every worker.
constexpr int kWorkerChannel = 3;

using Clock = std::chrono::steady_clock;

// Frames on a channel: the length of the rest, then its pieces, a number as eight bytes and a text as its
// length and its bytes. A frame is sent with one write and read with two, not a read a piece: each system
// call costs more than the copy. An answer's body past kMostBodyInFrame goes beside its frame as a
// descriptor.
class FrameWriter {
public:
    FrameWriter() { Number(0); }
    void Number(std::uint64_t number) { m_frame.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Text(const std::string& text) {
        Number(text.size());
        m_frame += text;
    }
    // The frame with its length in front.
    const std::string& Frame() {
        const std::uint64_t rest = m_frame.size() - sizeof rest;
        m_frame.replace(0, sizeof rest, reinterpret_cast<const char*>(&rest), sizeof rest);
        return m_frame;
    }

private:
    std::string m_frame;
};

// Sends a frame, and `descriptor` with its first byte unless it is -1.
bool SendAll(int channel, const std::string& frame, int descriptor = -1) {
    std::size_t done = 0;
    while (done < frame.size()) {
        iovec piece{const_cast<char*>(frame.data() + done), frame.size() - done};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (done == 0 && descriptor >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
        }
        const ssize_t sent = ::sendmsg(channel, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

enum class Outcome { kRead, kEnded, kLate };

// Fills `into` from a channel, until an optional deadline; a descriptor sent with the bytes into
// `descriptor` when it is given.
Outcome ReadBytes(int channel, std::optional<Clock::time_point> deadline, char* into, std::size_t size,
                  SharedDescriptor* descriptor = nullptr) {
    std::size_t done = 0;
    // The first read waits for the other end; a later one finds what came with it, most often.
    bool wait = true;
    while (done < size) {
        if (deadline && wait) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return Outcome::kLate;
            pollfd ready{channel, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR) continue;
            if (polled == 0) return Outcome::kLate;
        }
        iovec piece{into + done, size - done};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        if (descriptor) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
        }
        const ssize_t got = ::recvmsg(channel, &message, MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT));
        if (got < 0 && errno == EINTR) continue;
        wait = got < 0 && errno == EAGAIN;
        if (wait) continue;
        if (got <= 0) return Outcome::kEnded;
        for (cmsghdr* header = descriptor ? CMSG_FIRSTHDR(&message) : nullptr; header;
             header = CMSG_NXTHDR(&message, header))
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
                int received = -1;
                std::memcpy(&received, CMSG_DATA(header), sizeof received);
                *descriptor = ShareDescriptor(received);
            }
        done += static_cast<std::size_t>(got);
    }
    return Outcome::kRead;
}

// Reads one frame from a channel, until an optional deadline, and takes its pieces in turn; a piece
// past the frame's end reads as the channel's end.
class FrameReader {
public:
    explicit FrameReader(int channel, std::optional<Clock::time_point> deadline = std::nullopt) {
        std::uint64_t size = 0;
        m_outcome = ReadBytes(channel, deadline, reinterpret_cast<char*>(&size), sizeof size, &m_descriptor);
        if (m_outcome != Outcome::kRead) return;
        // A frame holds a request's options, or an answer with its body up to kMostBodyInFrame.
        constexpr std::uint64_t kMostFrameBytes = 64 << 20;
        if (size > kMostFrameBytes) {
            m_outcome = Outcome::kEnded;
            return;
        }
        m_frame.resize(size);
        m_outcome = ReadBytes(channel, deadline, m_frame.data(), size);
    }
    Outcome Number(std::uint64_t& number) { return Bytes(reinterpret_cast<char*>(&number), sizeof number); }
    Outcome Text(std::string& text) {
        std::uint64_t size = 0;
        if (const Outcome outcome = Number(size); outcome != Outcome::kRead) return outcome;
        if (size > m_frame.size() - m_at) return Outcome::kEnded;
        text.assign(m_frame, m_at, size);
        m_at += size;
        return Outcome::kRead;
    }
    // The descriptor sent with the frame, if one was.
    const SharedDescriptor& Descriptor() const { return m_descriptor; }

private:
    Outcome Bytes(char* into, std::size_t size) {
        if (m_outcome != Outcome::kRead) return m_outcome;
        if (size > m_frame.size() - m_at) return Outcome::kEnded;
        std::memcpy(into, m_frame.data() + m_at, size);
        m_at += size;
        return Outcome::kRead;
    }
    Outcome m_outcome = Outcome::kRead;
    std::string m_frame;
    std::size_t m_at = 0;
    SharedDescriptor m_descriptor;
};

std::string RequestFrame(const std::vector<std::string>& arguments, const std::string& contentType) {
    FrameWriter frame;
    frame.Text(contentType);
    frame.Number(arguments.size());
    for (const std::string& argument : arguments) frame.Text(argument);
    return frame.Frame();
}

std::string AnswerFrame(const Answer& answer) {
    FrameWriter frame;
    frame.Number(static_cast<std::uint64_t>(answer.status));
    frame.Text(answer.contentType);
    frame.Text(answer.body);
    frame.Number(answer.notices.size());
    for (const std::string& notice : answer.notices) frame.Text(notice);
    return frame.Frame();
}

// A worker: reads a request, answers it, and again, until the service closes its end.
[[noreturn]] void WorkerMain(const WorkerAnswer& answer) {
    for (;;) {
        FrameReader reader(kWorkerChannel);
        std::string contentType;
        std::uint64_t count = 0;
        if (reader.Text(contentType) != Outcome::kRead || reader.Number(count) != Outcome::kRead) ::_exit(0);
        std::vector<std::string> arguments;
        for (std::uint64_t n = 0; n < count; ++n)
            if (reader.Text(arguments.emplace_back()) != Outcome::kRead) ::_exit(0);
        Answer answered;
        try {
            answered = answer(arguments, contentType);
        } catch (const std::exception& error) {
            answered = ErrorAnswer(500, std::string("kalomithra: ") + error.what());
        }
        if (!SendAll(kWorkerChannel, AnswerFrame(answered), answered.bodyFile ? *answered.bodyFile : -1)) ::_exit(0);
    }
}

// What ended a worker, for the answer of the request it held.
std::string EndOf(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    return "ended";
}

} // namespace

WorkerPool::WorkerPool(int count, std::chrono::seconds timeout, int queue, WorkerAnswer answer)
    : m_workers(static_cast<std::size_t>(count)), m_timeout(timeout), m_queue(queue), m_answer(std::move(answer)) {
    for (Worker& worker : m_workers) Start(worker);
}

WorkerPool::~WorkerPool() {
    for (Worker& worker : m_workers) Stop(worker, false);
}

void WorkerPool::Start(Worker& worker) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("cannot make a worker's channel: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // The service's threads stay behind: the worker runs the command line alone, and holds no
        // descriptor of the service (its listening socket, its connections, the other workers' channels),
        // which would keep them open.
        sigset_t none;
        sigemptyset(&none);
        ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        // The ephemeris files of a process that computed before it started the worker are closed first:
        // the library would take the channel, put in their place, for one of its own and close it.
        CloseEphemeris();
        if (::dup2(ends[1], kWorkerChannel) < 0) ::_exit(127);
        ::fcntl(kWorkerChannel, F_SETFD, FD_CLOEXEC);
        ::syscall(SYS_close_range, kWorkerChannel + 1, ~0U, 0);
        WorkerMain(m_answer);
    }
    ::close(ends[1]);
    std::lock_guard lock(m_mutex);
    worker.pid = pid;
    worker.channel = ends[0];
}

void WorkerPool::Stop(Worker& worker, bool kill) {
    if (worker.channel >= 0) ::close(worker.channel);
    worker.channel = -1;
    if (worker.pid <= 0) return;
    if (kill) ::kill(worker.pid, SIGKILL);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    worker.pid = -1;
}

Answer WorkerPool::AskWorker(Worker& worker, const std::vector<std::string>& arguments,
                             const std::string& contentType) {
    if (worker.pid <= 0) Start(worker); // it could not be started before: tried again, or throws
    const Clock::time_point deadline = Clock::now() + m_timeout;
    Outcome outcome = Outcome::kEnded;
    if (SendAll(worker.channel, RequestFrame(arguments, contentType))) {
        FrameReader reader(worker.channel, deadline);
        Answer answer;
        std::uint64_t status = 0, notices = 0;
        outcome = reader.Number(status);
        if (outcome == Outcome::kRead) outcome = reader.Text(answer.contentType);
        if (outcome == Outcome::kRead) outcome = reader.Text(answer.body);
        if (outcome == Outcome::kRead) outcome = reader.Number(notices);
        for (std::uint64_t n = 0; n < notices && outcome == Outcome::kRead; ++n)
            outcome = reader.Text(answer.notices.emplace_back());
        if (outcome == Outcome::kRead) {
            answer.status = static_cast<int>(status);
            answer.bodyFile = reader.Descriptor();
            return answer;
        }
    }
    // The worker is replaced whatever became of it, so that the next request finds a worker that waits.
    const pid_t pid = worker.pid;
    if (outcome == Outcome::kLate) ::kill(pid, SIGKILL);
    int ended = 0;
    ::close(worker.channel);
    while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard lock(m_mutex);
        worker.pid = -1;
        worker.channel = -1;
    }
    try {
        Start(worker);
    } catch (const std::runtime_error&) {
        // Left without a process: started again by the next request it is handed.
    }
    if (outcome == Outcome::kLate)
        return ErrorAnswer(500, "kalomithra: the request took more than " + std::to_string(m_timeout.count()) +
                                    " s of work and was stopped");
    return ErrorAnswer(500, "kalomithra: the worker computing the request " + EndOf(ended));
}

Answer WorkerPool::Ask(const std::vector<std::string>& arguments, const std::string& contentType) {
    Worker* worker = nullptr;
    {
        std::unique_lock lock(m_mutex);
        // A free worker goes to the request that waited longest: one that came later takes none while
        // others wait, so that no request waits behind many that came after it.
        if (m_waiting.empty()) {
            const auto free = std::ranges::find(m_workers, false, &Worker::busy);
            if (free != m_workers.end()) worker = &*free;
        }
        if (!worker) {
            if (static_cast<int>(m_waiting.size()) >= m_queue)
                return ErrorAnswer(503, "kalomithra: all " + std::to_string(Count()) + " workers are busy and " +
                                            std::to_string(m_waiting.size()) + " requests wait; try again later");
            Waiting waiting;
            m_waiting.push_back(&waiting);
            waiting.handed.wait_for(lock, m_timeout, [&] { return waiting.worker != nullptr; });
            if (!waiting.worker) {
                std::erase(m_waiting, &waiting);
                return ErrorAnswer(503, "kalomithra: no worker came free within " +
                                            std::to_string(m_timeout.count()) + " s; try again later");
            }
            worker = waiting.worker;
        }
        worker->busy = true;
    }
    Answer answer;
    try {
        answer = AskWorker(*worker, arguments, contentType);
    } catch (const std::exception& error) {
        answer = ErrorAnswer(500, std::string("kalomithra: ") + error.what());
    }
    std::lock_guard lock(m_mutex);
    if (m_waiting.empty()) {
        worker->busy = false;
    } else {
        // Handed on busy: no request that comes meanwhile takes it.
        Waiting* next = m_waiting.front();
        m_waiting.pop_front();
        next->worker = worker;
        next->handed.notify_one();
    }
    return answer;
}

int WorkerPool::Busy() {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::ranges::count(m_workers, true, &Worker::busy));
}

std::vector<pid_t> WorkerPool::Processes() {
    std::lock_guard lock(m_mutex);
    std::vector<pid_t> pids;
    for (const Worker& worker : m_workers) pids.push_back(worker.pid);
    return pids;
}
