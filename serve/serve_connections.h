#pragma once
// The service's connections, each read by a loop of its own around cpp-httplib's reading of one request,
// so that the bounds hold whatever a client sends: a request's head and body within a time from its first
// byte (besides the idle time between reads), a head of bounded size, a body of bounded bytes as sent
// (chunked or not), requests sent one after another without waiting (pipelined) answered in order from
// what was read, and at most so many connections at once from one address and in all.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>

struct ConnectionLimits {
    std::chrono::seconds idle{5};    // between reads, and for the next request of a kept connection
    std::chrono::seconds request{10}; // a request's head and body, from its first byte
    std::size_t mostHeadBytes = 64 << 10;
    std::size_t mostBodyBytes = 4 << 20; // as sent: chunk lines and compression included
    std::size_t mostConnections = 4096;  // each holds a thread
    std::size_t mostConnectionsAnAddress = 512;
    std::size_t mostRequestsAConnection = 1000; // then closed, so that a load balancer spreads them anew
};

// Why the bounds stopped the reading of a request.
enum class ReadStop { kNone, kLate, kTooLarge };

// For the request the calling thread answers: its connection is closed once the answer is written (the
// answer was given before its body was read), and why its reading stopped, if it did.
void CloseConnectionAfterAnswer(httplib::Response& response);
ReadStop RequestReadStop();

class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(const ConnectionLimits& limits);
    ~GuardedServer() override;
    // Listens with a deep backlog, where httplib's is 5: a burst of clients beyond it would wait for the
    // kernel's retries.
    void DeepenBacklog();
    // Stops accepting, and ends the kept connections that wait for their next request: listen_after_bind
    // returns once the requests in flight are answered.
    void Stop();
    // What is done to each request once its head is read, before it is routed.
    void SetRequestSetup(std::function<void(httplib::Request&)> setup) { m_setup = std::move(setup); }

private:
    // Takes a connection httplib accepted, in its accepting thread: refused at once past the bounds, else
    // served by a thread of its own.
    bool process_and_close_socket(socket_t sock) override;
    void Serve(int socket, const std::string& address);
    // Whether one more connection from `address` is taken; Leave when it ends.
    bool Enter(const std::string& address);
    void Leave(const std::string& address);

    ConnectionLimits m_limits;
    std::function<void(httplib::Request&)> m_setup;
    std::atomic<bool> m_stopped = false;
    int m_stopping[2] = {-1, -1}; // a pipe whose end is readable once the server stops
    std::mutex m_mutex;
    std::condition_variable m_ended; // a connection ended
    std::size_t m_connections = 0;
    std::map<std::string, std::size_t> m_connectionsOf; // by the client's address
};
