#include "serve/serve_connections.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include "serve/serve_requests.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a connection closed before its request's body was read takes what the client still sends, so
// that the client reads the answer before the connection's end (a close with unread bytes resets it).
constexpr auto kLinger = std::chrono::seconds(1);

int Milliseconds(Clock::duration duration) {
    return static_cast<int>(std::max<Clock::rep>(0, std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()));
}

std::string NumericAddress(const sockaddr_storage& address, socklen_t size, int* port) {
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "";
    if (port) *port = std::atoi(service);
    return host;
}

std::string PeerAddress(int socket, int* port = nullptr) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
    return NumericAddress(address, size, port);
}

// A connection's bytes for httplib's reading of its requests, read ahead into a buffer that outlives a
// request (httplib's own stream is made anew for each, and loses what was read of the next), within the
// bounds of a request.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int socket, const ConnectionLimits& limits, int stopping)
        : m_socket(socket), m_limits(limits), m_stopping(stopping) {}

    // Whether a request comes before the idle time runs out and the server stops.
    bool WaitForRequest() {
        if (m_at < m_size) return true;
        pollfd ready[2] = {{m_socket, POLLIN, 0}, {m_stopping, POLLIN, 0}};
        int polled;
        while ((polled = ::poll(ready, 2, Milliseconds(m_limits.idle))) < 0 && errno == EINTR) {
        }
        return polled > 0 && ready[1].revents == 0;
    }
    void BeginRequest() {
        m_deadline = Clock::now() + m_limits.request;
        m_headRead = false;
        m_read = 0;
        m_stop = ReadStop::kNone;
    }
    // The head is read; `hasBody` false for a request that says no length of a body, whose body is none
    // (httplib would read one until the connection's end).
    void HeadRead(bool hasBody) {
        m_headRead = true;
        m_bodyless = !hasBody;
        m_read = 0;
    }
    ReadStop Stop() const { return m_stop; }
    void CloseAfterAnswer() { m_closeAfterAnswer = true; }
    bool ClosesAfterAnswer() const { return m_closeAfterAnswer; }

    bool is_readable() const override { return m_at < m_size || Ready(POLLIN, m_deadline); }
    bool is_writable() const override { return Ready(POLLOUT, Clock::now() + m_limits.idle); }

    ssize_t read(char* into, size_t size) override {
        // What is written is sent before anything more is read (a 100 Continue before its body).
        if (!Flush()) return -1;
        if (m_stop != ReadStop::kNone) return -1;
        if (m_headRead && m_bodyless) return 0;
        if (m_at == m_size) {
            // What has come is read at once; a wait only for what has not.
            ssize_t got = Transfer([&] { return ::recv(m_socket, m_buffer, sizeof m_buffer, MSG_DONTWAIT); });
            if (got < 0 && errno == EAGAIN) {
                if (!Ready(POLLIN, m_deadline)) {
                    m_stop = ReadStop::kLate;
                    return -1;
                }
                got = Transfer([&] { return ::recv(m_socket, m_buffer, sizeof m_buffer, MSG_DONTWAIT); });
            }
            if (got <= 0) return got;
            m_at = 0;
            m_size = static_cast<std::size_t>(got);
        }
        const std::size_t given = std::min(size, m_size - m_at);
        m_read += given;
        if (m_read > (m_headRead ? m_limits.mostBodyBytes : m_limits.mostHeadBytes)) {
            m_stop = ReadStop::kTooLarge;
            return -1;
        }
        std::memcpy(into, m_buffer + m_at, given);
        m_at += given;
        return static_cast<ssize_t>(given);
    }
    // A short write (an answer's head) is held and sent with the next one (its body), or by Flush: sent alone
    // it cost the service and the client a segment and a wakeup more.
    ssize_t write(const char* from, size_t size) override {
        if (m_held.empty() && size <= kMostHeldBytes) {
            m_held.assign(from, size);
            return static_cast<ssize_t>(size);
        }
        const std::size_t held = m_held.size();
        const ssize_t sent = Send(from, size);
        if (sent < 0) return sent;
        // What went of the held bytes is theirs; httplib writes the rest of this piece again.
        const std::size_t heldSent = std::min(held, static_cast<std::size_t>(sent));
        m_held.erase(0, heldSent);
        return sent - static_cast<ssize_t>(heldSent);
    }
    // Sends what is held; false when the connection takes it no more.
    bool Flush() {
        while (!m_held.empty()) {
            const ssize_t sent = Send(nullptr, 0);
            if (sent < 0) return false;
            m_held.erase(0, static_cast<std::size_t>(sent));
        }
        return true;
    }
    // Asked by httplib for every request: looked up once a connection.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        if (!m_remote) {
            m_remote.emplace();
            m_remote->ip = PeerAddress(m_socket, &m_remote->port);
        }
        ip = m_remote->ip;
        port = m_remote->port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        if (!m_local) {
            m_local.emplace();
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
                m_local->ip = NumericAddress(address, size, &m_local->port);
        }
        ip = m_local->ip;
        port = m_local->port;
    }
    socket_t socket() const override { return m_socket; }

private:
    // The held bytes, then `size` bytes of `from`, as far as the socket takes them within the idle time.
    ssize_t Send(const char* from, std::size_t size) {
        iovec pieces[2] = {{m_held.data(), m_held.size()}, {const_cast<char*>(from), size}};
        msghdr message{};
        message.msg_iov = m_held.empty() ? pieces + 1 : pieces;
        message.msg_iovlen = (m_held.empty() ? 0 : 1) + (size > 0 ? 1 : 0);
        const auto send = [&] { return ::sendmsg(m_socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT); };
        const ssize_t sent = Transfer(send);
        if (sent >= 0 || errno != EAGAIN) return sent;
        return is_writable() ? Transfer(send) : -1;
    }
    // A system call's result, called again while a signal interrupts it.
    template <class Call> static ssize_t Transfer(Call call) {
        ssize_t done;
        while ((done = call()) < 0 && errno == EINTR) {
        }
        return done;
    }
    // Whether the socket is ready for `events` before `deadline`, and before the idle time runs out.
    bool Ready(short events, Clock::time_point deadline) const {
        deadline = std::min(deadline, Clock::now() + m_limits.idle);
        for (;;) {
            pollfd ready{m_socket, events, 0};
            const int polled = ::poll(&ready, 1, Milliseconds(deadline - Clock::now()));
            if (polled < 0 && errno == EINTR) continue;
            return polled > 0;
        }
    }

    struct SocketAddress {
        std::string ip;
        int port = 0;
    };

    // An answer's head with a few notices.
    static constexpr std::size_t kMostHeldBytes = 4096;

    int m_socket;
    mutable std::optional<SocketAddress> m_remote, m_local;
    std::string m_held; // written, not yet sent
    const ConnectionLimits& m_limits;
    int m_stopping;
    char m_buffer[16 << 10];
    std::size_t m_at = 0, m_size = 0;
    Clock::time_point m_deadline = Clock::now();
    bool m_headRead = false, m_bodyless = false;
    std::size_t m_read = 0; // of the head, then of the body
    ReadStop m_stop = ReadStop::kNone;
    bool m_closeAfterAnswer = false;
};

// The connection the calling thread reads.
thread_local ConnectionStream* t_connection = nullptr;
// httplib's queue of accepted connections, which hands each to the server at once in the accepting thread:
// the server refuses a connection past its bounds there, before any thread is made for it, and makes one
// for each connection it takes. httplib's own pool has a fixed number of threads, each holding a
// connection for as long as it is kept alive.
class AcceptedConnections : public httplib::TaskQueue {
public:
    explicit AcceptedConnections(std::function<void()> waitForConnections)
        : m_waitForConnections(std::move(waitForConnections)) {}
    void enqueue(std::function<void()> task) override { task(); }
    // Returns when every connection has ended.
    void shutdown() override { m_waitForConnections(); }

private:
    std::function<void()> m_waitForConnections;
};

void SendAll(int socket, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t sent = ::send(socket, text.data() + done, text.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        done += static_cast<std::size_t>(sent);
    }
}

// A connection past the bounds is answered 503 before anything is read of it, and closed.
void Refuse(int socket, const std::string& message) {
    const std::string body = ErrorDocument(message);
    SendAll(socket, "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nRetry-After: 1\r\nConnection: close\r\n\r\n" + body);
}

// Closes a connection whose client may still be sending: what comes within kLinger is read and dropped.
void CloseLingering(int socket, int stopping) {
    ::shutdown(socket, SHUT_WR);
    const Clock::time_point end = Clock::now() + kLinger;
    char dropped[16 << 10];
    for (;;) {
        pollfd ready[2] = {{socket, POLLIN, 0}, {stopping, POLLIN, 0}};
        const int polled = ::poll(ready, 2, Milliseconds(end - Clock::now()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0 || ready[1].revents != 0 || ::recv(socket, dropped, sizeof dropped, 0) <= 0) break;
    }
}

} // namespace

void CloseConnectionAfterAnswer(httplib::Response& response) {
    response.set_header("Connection", "close");
    if (t_connection) t_connection->CloseAfterAnswer();
}

ReadStop RequestReadStop() {
    return t_connection ? t_connection->Stop() : ReadStop::kNone;
}

GuardedServer::GuardedServer(const ConnectionLimits& limits) : m_limits(limits) {
    if (::pipe2(m_stopping, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    new_task_queue = [this] {
        return new AcceptedConnections([this] {
            std::unique_lock lock(m_mutex);
            m_ended.wait(lock, [&] { return m_connections == 0; });
        });
    };
}

GuardedServer::~GuardedServer() {
    ::close(m_stopping[0]);
    ::close(m_stopping[1]);
}

void GuardedServer::DeepenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

void GuardedServer::Stop() {
    m_stopped = true;
    [[maybe_unused]] const ssize_t written = ::write(m_stopping[1], "", 1);
    // Ends httplib's accepting, which then waits for the connections; not its stop(), after which it
    // breaks off every answer it sends in pieces, those begun included.
    if (is_running()) ::shutdown(svr_sock_, SHUT_RDWR);
}

bool GuardedServer::Enter(const std::string& address) {
    std::lock_guard lock(m_mutex);
    const auto held = m_connectionsOf.find(address);
    if (m_connections >= m_limits.mostConnections ||
        (held != m_connectionsOf.end() && held->second >= m_limits.mostConnectionsAnAddress))
        return false;
    ++m_connections;
    ++m_connectionsOf[address];
    return true;
}

void GuardedServer::Leave(const std::string& address) {
    std::lock_guard lock(m_mutex);
    --m_connections;
    if (--m_connectionsOf[address] == 0) m_connectionsOf.erase(address);
    m_ended.notify_all();
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    const std::string address = PeerAddress(socket);
    if (Enter(address)) {
        try {
            std::thread([this, socket, address] { Serve(socket, address); }).detach();
            return true;
        } catch (const std::system_error&) {
            Leave(address);
        }
    }
    Refuse(socket, "kalomithra: the service holds as many connections as it takes, from this address or in all; "
                   "try again later");
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return false;
}

void GuardedServer::Serve(int socket, const std::string& address) {
    ConnectionStream stream(socket, m_limits, m_stopping[0]);
    t_connection = &stream;
    bool answered = true;
    for (std::size_t count = 1; answered && count <= m_limits.mostRequestsAConnection; ++count) {
        if (m_stopped || !stream.WaitForRequest()) break;
        stream.BeginRequest();
        bool closed = false;
        answered = process_request(stream, count == m_limits.mostRequestsAConnection, closed,
                                   [&](httplib::Request& request) {
                                       stream.HeadRead(request.has_header("Content-Length") ||
                                                       request.has_header("Transfer-Encoding"));
                                       if (m_setup) m_setup(request);
                                   });
        if (!stream.Flush() || closed || stream.ClosesAfterAnswer()) break;
    }
    t_connection = nullptr;
    if (stream.ClosesAfterAnswer())
        CloseLingering(socket, m_stopping[0]);
    else
        ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    Leave(address);
}
