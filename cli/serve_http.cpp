#include "cli/serve_http.h"

#include <httplib.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

#include "cli/cli_errors.h"
#include "cli/report.h"
#include "cli/serve_answer.h"
#include "cli/serve_endpoints.h"
#include "cli/serve_openapi.h"
#include "cli/serve_page.h"
#include "cli/serve_requests.h"
#include "cli/serve_workers.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMostBodyBytes = 1 << 20;
// A connection that sends nothing, or a request that stops coming, is closed after this.
constexpr time_t kIdleSeconds = 5;
constexpr std::size_t kMostConnectionThreads = 4096;
// Requests on one kept-alive connection before it is closed, so that a load balancer spreads them anew.
constexpr std::size_t kMostRequestsAConnection = 1000;
const std::string kJsonType = "application/json";

// A thread for each connection, up to a few thousand at once; more wait for one to end. httplib's own
// pool has a fixed number of threads, each holding a connection for as long as it is kept alive, so that
// a thousand idle connections would stop every other client until they timed out. A connection waits
// for a worker process only while it is answered.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        std::lock_guard lock(m_mutex);
        if (m_running < kMostConnectionThreads) {
            try {
                std::thread([this, first = std::move(task)]() mutable { Run(std::move(first)); }).detach();
                ++m_running;
                return;
            } catch (const std::system_error&) {
                // No thread to be had now: the connection waits for one that ends.
            }
        }
        m_waiting.push_back(std::move(task));
    }
    // Returns when every connection has ended.
    void shutdown() override {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [&] { return m_running == 0; });
    }

private:
    void Run(std::function<void()> task) {
        for (;;) {
            task();
            std::lock_guard lock(m_mutex);
            if (m_waiting.empty()) {
                --m_running;
                m_ended.notify_all();
                return;
            }
            task = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    std::size_t m_running = 0;
    std::deque<std::function<void()>> m_waiting;
};

// httplib's server with a deeper queue of connections to accept: it listens with a backlog of 5, and a
// burst of clients beyond it (a load balancer's, a browser's) would wait for the kernel's retries.
class DeepServer : public httplib::Server {
public:
    void DeepenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

// When the request this thread answers began: a connection is read by one thread, a request at a time.
thread_local std::optional<Clock::time_point> t_requestStart;

void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    const double milliseconds =
        t_requestStart ? std::chrono::duration<double, std::milli>(Clock::now() - *t_requestStart).count() : 0.0;
    t_requestStart.reset();
    char line[64];
    std::snprintf(line, sizeof line, " %d %.1f ms\n", response.status, milliseconds);
    // One write, so that the lines of requests answered at once do not mix.
    const std::string text = request.method + " " + request.path + line;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
}

void Reply(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    for (const std::string& notice : answer.notices) response.set_header("Kalomithra-Notice", notice);
    response.set_content(answer.body, answer.contentType.c_str());
}

// What httplib answers by itself (an unknown path, a body too large, a request it cannot read), as the
// service's error document.
std::string MessageOfStatus(const httplib::Request& request, int status) {
    switch (status) {
    case 404: return "kalomithra: there is no " + request.path + "; /openapi.json lists the service's paths";
    case 405: return "kalomithra: " + request.path + " takes GET or POST, not " + request.method;
    case 413: return "kalomithra: body: more than " + std::to_string(kMostBodyBytes >> 20) + " MB; expected a "
                     "JSON object of the command's options";
    default: return "kalomithra: the request could not be read (HTTP status " + std::to_string(status) + ")";
    }
}

// A GET's query, or a POST's JSON body whatever content type it is sent as (curl -d says a form's, which
// httplib would read as a query).
std::vector<RequestParameter> ParametersOf(const httplib::Request& request) {
    if (request.method == "POST") return ParametersOfJson(request.body);
    std::vector<RequestParameter> parameters;
    for (const auto& [name, value] : request.params) parameters.push_back({name, value});
    return parameters;
}

std::string HealthDocument(WorkerPool& pool) {
    return JsonObject({{"status", "ok"}, {"version", KH_VERSION}, {"workers", pool.Count()}, {"busy", pool.Busy()}})
               .dump(2) +
           "\n";
}

void AddRoutes(httplib::Server& server, WorkerPool& pool, const std::vector<Endpoint>& endpoints,
               const std::string& openApi) {
    for (const PageFile& file : PageFiles())
        server.Get(std::string(file.path), [&file](const httplib::Request&, httplib::Response& response) {
            response.set_content(file.text.data(), file.text.size(), std::string(file.contentType).c_str());
        });
    server.Get("/openapi.json", [&openApi](const httplib::Request&, httplib::Response& response) {
        response.set_content(openApi, kJsonType.c_str());
    });
    server.Get("/v1/health", [&pool](const httplib::Request&, httplib::Response& response) {
        response.set_content(HealthDocument(pool), kJsonType.c_str());
    });
    const auto answer = [&pool, &endpoints](const httplib::Request& request, httplib::Response& response) {
        const Endpoint* endpoint = FindEndpoint(endpoints, request.matches[1]);
        if (!endpoint) {
            Reply(response, ErrorAnswer(404, MessageOfStatus(request, 404)));
            return;
        }
        try {
            const CommandRequest command = CommandRequestOf(*endpoint, ParametersOf(request));
            Reply(response, pool.Ask(command.arguments, command.contentType));
        } catch (const InputError& error) {
            Reply(response, ErrorAnswer(400, std::string("kalomithra: ") + error.what()));
        }
    };
    const std::string commandPath = R"(/v1/([A-Za-z0-9_-]+))";
    server.Get(commandPath, answer);
    server.Post(commandPath, answer);
}

} // namespace

int ServeHttp(const ServeArguments& arguments) {
    const std::vector<Endpoint> endpoints = ReadEndpoints();
    const std::string openApi = OpenApiDocument(endpoints, KH_VERSION);

    // SIGTERM and SIGINT are taken by a thread of their own (below), never by a thread in the middle of a
    // request: blocked in every thread before any is made.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    // A connection is a descriptor: as many as the system lets this user hold, not the usual 1,024.
    if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    const int workers =
        arguments.workers > 0 ? arguments.workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    WorkerPool pool(workers, std::chrono::seconds(arguments.timeoutSeconds), arguments.queue,
                    [](const std::vector<std::string>& command, const std::string& contentType) {
                        static RunCapture capture; // made in the worker, the first time it answers
                        return RunCommand(capture, command, contentType);
                    });

    DeepServer server;
    server.new_task_queue = [] { return new ConnectionThreads; };
    server.set_payload_max_length(kMostBodyBytes);
    // The head and the body of an answer go out in two writes: without this the second waits for the
    // client's delayed acknowledgement, some 40 ms.
    server.set_tcp_nodelay(true);
    server.set_read_timeout(kIdleSeconds);
    server.set_write_timeout(kIdleSeconds);
    server.set_keep_alive_timeout(kIdleSeconds);
    server.set_keep_alive_max_count(kMostRequestsAConnection);
    server.set_default_headers({{"Kalomithra-Version", KH_VERSION}});
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        t_requestStart = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& request, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            // httplib says 404 for a method it routes nothing of.
            if (response.status == 404 && request.method != "GET" && request.method != "POST" && request.method != "HEAD")
                response.status = 405;
            response.set_content(ErrorDocument(MessageOfStatus(request, response.status)), kJsonType.c_str());
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        std::string message = "kalomithra: the request failed";
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            message = std::string("kalomithra: ") + error.what();
        } catch (...) {
        }
        Reply(response, ErrorAnswer(500, message));
    });
    server.set_logger(LogRequest);
    AddRoutes(server, pool, endpoints, openApi);

    const int port = arguments.port == 0 ? server.bind_to_any_port(arguments.bind)
                     : server.bind_to_port(arguments.bind, arguments.port) ? arguments.port
                                                                            : -1;
    if (port < 0) {
        std::fprintf(stderr, "kalomithra: --port: cannot listen on %s port %d: %s\n", arguments.bind.c_str(),
                     arguments.port, std::strerror(errno));
        return kExitBadInput;
    }
    server.DeepenBacklog();
    std::fprintf(stderr, "kalomithra: serving http://%s:%d/ with %d workers\n", arguments.bind.c_str(), port, workers);

    std::atomic<bool> signalled = false, ended = false;
    std::thread stopper([&server, &stopping, &signalled, &ended] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        // A signal that came before the server listened stops it once it does.
        while (!server.is_running() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
    });
    const bool listened = server.listen_after_bind();
    ended = true;
    // Wakes the stopper when the server stopped by itself.
    if (!signalled) ::kill(::getpid(), SIGTERM);
    stopper.join();
    std::fprintf(stderr, "kalomithra: stopped\n");
    return listened ? kExitSuccess : kExitComputeFailure;
}
