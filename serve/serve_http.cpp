#include "serve/serve_http.h"

#include <httplib.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

#include "cli/cli_errors.h"
#include "cli/report.h"
#include "serve/serve_answer.h"
#include "serve/serve_caching.h"
#include "serve/serve_connections.h"
#include "serve/serve_endpoints.h"
#include "serve/serve_openapi.h"
#include "serve/serve_origins.h"
#include "serve/serve_page.h"
#include "serve/serve_requests.h"
#include "serve/serve_workers.h"

namespace {

using Clock = std::chrono::steady_clock;

// A JSON body as decoded (from chunks, from gzip): a request's options are a few hundred bytes.
constexpr std::size_t kMostBodyBytes = 1 << 20;
const std::string kJsonType = "application/json";
// A piece of an answer sent from the worker's memory file.
constexpr std::size_t kStreamPiece = 256 << 10;
constexpr const char* kCommandMethods = "GET, HEAD, POST, OPTIONS";
constexpr const char* kDocumentMethods = "GET, HEAD, OPTIONS";
// What a browser may keep of a preflight's answer, in seconds.
constexpr const char* kPreflightSeconds = "600";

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

// `size` bytes of `file` from `offset`, as far as they are read.
std::string ReadPiece(int file, std::size_t offset, std::size_t size) {
    std::string piece(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(file, piece.data() + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    piece.resize(done);
    return piece;
}

// A notice as a header's value carries it: percent-encoded (RFC 3986), each byte outside printable ASCII,
// and the percent sign, as %XX, since a header holds ASCII alone ("San Jos%C3%A9").
std::string HeaderText(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '%') {
            encoded += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            encoded += escaped;
        }
    }
    return encoded;
}

void Reply(httplib::Response& response, Answer answer) {
    response.status = answer.status;
    for (const std::string& notice : answer.notices) response.set_header("Kalomithra-Notice", HeaderText(notice));
    if (!answer.bodyFile) {
        // Held whole, so that it may be compressed.
        response.body = std::move(answer.body);
        response.set_header("Content-Type", answer.contentType);
        return;
    }
    struct stat file {};
    const std::size_t size = ::fstat(*answer.bodyFile, &file) == 0 ? static_cast<std::size_t>(file.st_size) : 0;
    // A larger answer at once, a piece at a time: httplib stops between calls once the server stops, and an answer
    // begun is finished.
    response.set_content_provider(
        size, answer.contentType, [held = answer.bodyFile](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            for (const std::size_t end = offset + length; offset < end;) {
                const std::string piece = ReadPiece(*held, offset, std::min(end - offset, kStreamPiece));
                if (piece.empty() || !sink.write(piece.data(), piece.size())) return false;
                offset += piece.size();
            }
            return true;
        });
}

// What httplib answers by itself (an unknown path, a request it cannot read), as the service's error
// document.
std::string MessageOfStatus(const httplib::Request& request, int status) {
    switch (status) {
    case 404: return "kalomithra: there is no " + request.path + "; /openapi.json lists the service's paths";
    case 408: return "kalomithra: the request did not come whole within its time";
    case 413: return "kalomithra: body: more than " + std::to_string(kMostBodyBytes >> 20) + " MB; expected a "
                     "JSON object of the command's options";
    default: return "kalomithra: the request could not be read (HTTP status " + std::to_string(status) + ")";
    }
}

// The methods a path takes, for Allow; empty for a path the service does not have.
std::string MethodsOf(const std::string& path, const std::vector<Endpoint>& endpoints) {
    if (path == "*") return kCommandMethods;
    if (path == "/openapi.json" || path == "/v1/health" ||
        std::ranges::any_of(PageFiles(), [&](const PageFile& file) { return file.path == path; }))
        return kDocumentMethods;
    if (path.starts_with("/v1/") && FindEndpoint(endpoints, path.substr(4))) return kCommandMethods;
    return "";
}

// The media type of a Content-Type, without its parameters, in lower case.
std::string MediaType(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    std::erase_if(type, [](unsigned char c) { return std::isspace(c); });
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

// Whether a body follows the request's head.
bool HasBody(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") || request.get_header_value<std::uint64_t>("Content-Length") > 0;
}

// Whether `origin` is the page the service itself serves: the host the browser reached, which a proxy
// in front names in X-Forwarded-Host when it passes another Host on (a page of another site cannot send
// that header without the preflight the service refuses it).
bool IsPageOfService(const std::string& origin, const httplib::Request& request) {
    return IsOwnOrigin(origin, request.get_header_value("Host")) ||
           (request.has_header("X-Forwarded-Host") && IsOwnOrigin(origin, request.get_header_value("X-Forwarded-Host")));
}

// Refuses a request before its body is read: the connection is closed after the answer, the rest of the
// body never read as a request of its own.
httplib::Server::HandlerResponse Refuse(const httplib::Request& request, httplib::Response& response, int status,
                                        const std::string& message) {
    Reply(response, ErrorAnswer(status, message));
    if (HasBody(request)) CloseConnectionAfterAnswer(response);
    return httplib::Server::HandlerResponse::Handled;
}

// What is refused before a request is routed: another site's page, a method the service has not, a body
// where none is taken, a POST that is not JSON or declares a body too large.
httplib::Server::HandlerResponse CheckRequest(const httplib::Request& request, httplib::Response& response,
                                              const OriginRule& origins, const std::vector<Endpoint>& endpoints) {
    t_requestStart = Clock::now();
    if (const std::string origin = request.get_header_value("Origin");
        request.has_header("Origin") && !IsPageOfService(origin, request) &&
        !IsAllowedOrigin(origins, origin))
        return Refuse(request, response, 403,
                      "kalomithra: Origin: the pages of " + origin + " may not call this service; it takes its own "
                      "page's requests, and those of the sites it was started to allow");
    const bool post = request.method == "POST";
    if (!post && request.method != "GET" && request.method != "HEAD" && request.method != "OPTIONS") {
        const std::string methods = MethodsOf(request.path, endpoints);
        if (!methods.empty()) response.set_header("Allow", methods);
        return Refuse(request, response, methods.empty() ? 404 : 405,
                      methods.empty() ? MessageOfStatus(request, 404)
                                      : "kalomithra: " + request.path + " takes " + methods + ", not " + request.method);
    }
    if (!post && HasBody(request))
        return Refuse(request, response, 400,
                      "kalomithra: body: a " + request.method + " takes no body; its options are in the query");
    if (post && HasBody(request) && MediaType(request.get_header_value("Content-Type")) != kJsonType)
        return Refuse(request, response, 415,
                      "kalomithra: Content-Type: \"" + request.get_header_value("Content-Type") +
                          "\"; a body is a JSON object of the command's options, sent as application/json");
    if (post && request.get_header_value<std::uint64_t>("Content-Length") > kMostBodyBytes)
        return Refuse(request, response, 413, MessageOfStatus(request, 413));
    return httplib::Server::HandlerResponse::Unhandled;
}

// A request's head as the routes read it: the path of an absolute URI ("GET http://host/v1/health"), whose
// authority is then the Host; and the query's parameters split at their first '=', so that
// set=TrueNodes=1 is the setting TrueNodes=1 (httplib keeps the last piece).
void MendRequest(httplib::Request& request) {
    std::string target = request.target;
    if (const std::size_t scheme = target.find("://"); scheme != std::string::npos && scheme < target.find('/')) {
        const std::size_t pathStart = target.find('/', scheme + 3);
        const std::string authority = target.substr(scheme + 3, pathStart == std::string::npos ? std::string::npos
                                                                                               : pathStart - scheme - 3);
        target = pathStart == std::string::npos ? "/" : target.substr(pathStart);
        request.headers.erase("Host");
        request.headers.emplace("Host", authority);
        request.path = httplib::detail::decode_url(target.substr(0, target.find('?')), false);
    }
    request.params.clear();
    const std::size_t query = target.find('?');
    if (query == std::string::npos) return;
    std::size_t start = query + 1;
    while (start <= target.size()) {
        const std::size_t end = std::min(target.find('&', start), target.size());
        const std::string item = target.substr(start, end - start);
        const std::size_t equals = item.find('=');
        if (!item.empty())
            request.params.emplace(httplib::detail::decode_url(item.substr(0, equals), true),
                                   equals == std::string::npos ? ""
                                                               : httplib::detail::decode_url(item.substr(equals + 1), true));
        start = end + 1;
    }
}

// The headers every answer carries: what it varies with, and for a page another site allows, what lets
// that page read it.
void AddAnswerHeaders(const httplib::Request& request, httplib::Response& response, const OriginRule& origins) {
    const bool byOrigin = !origins.allowed.empty() && AllowOriginHeader(origins, "") != "*";
    response.set_header("Vary", byOrigin ? "Accept-Encoding, Origin" : "Accept-Encoding");
    const std::string origin = request.get_header_value("Origin");
    if (origin.empty() || !IsAllowedOrigin(origins, origin) || IsPageOfService(origin, request))
        return;
    response.set_header("Access-Control-Allow-Origin", AllowOriginHeader(origins, origin));
    response.set_header("Access-Control-Expose-Headers", "Kalomithra-Notice, Kalomithra-Version");
}

// OPTIONS: the methods of a path, or a browser's preflight of another site's request, the site allowed.
void AnswerOptions(const httplib::Request& request, httplib::Response& response, const std::vector<Endpoint>& endpoints) {
    const std::string methods = MethodsOf(request.path, endpoints);
    if (methods.empty()) {
        Reply(response, ErrorAnswer(404, MessageOfStatus(request, 404)));
        return;
    }
    response.status = 204;
    response.set_header("Allow", methods);
    if (!request.has_header("Origin") || !request.has_header("Access-Control-Request-Method")) return;
    response.set_header("Access-Control-Allow-Methods", methods);
    if (request.has_header("Access-Control-Request-Headers"))
        response.set_header("Access-Control-Allow-Headers", request.get_header_value("Access-Control-Request-Headers"));
    response.set_header("Access-Control-Max-Age", kPreflightSeconds);
}

// The body of a POST, counted as it is read (after its chunks and compression are undone); none when it
// could not be read whole, the answer then given.
std::optional<std::string> ReadBody(const httplib::ContentReader& read, httplib::Response& response) {
    std::string body;
    bool tooLarge = false;
    const bool whole = read([&](const char* data, std::size_t size) {
        tooLarge = body.size() + size > kMostBodyBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    if (whole) return body;
    const ReadStop stop = RequestReadStop();
    const int status = tooLarge || stop == ReadStop::kTooLarge ? 413 : stop == ReadStop::kLate ? 408 : 400;
    httplib::Request none;
    Reply(response, ErrorAnswer(status, MessageOfStatus(none, status)));
    CloseConnectionAfterAnswer(response);
    return std::nullopt;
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
    server.Options(".*", [&endpoints](const httplib::Request& request, httplib::Response& response) {
        AnswerOptions(request, response, endpoints);
    });
    const auto answer = [&pool, &endpoints](const httplib::Request& request, httplib::Response& response,
                                            const std::function<std::vector<RequestParameter>()>& parameters) {
        const std::string methods = MethodsOf(request.path, endpoints);
        if (methods != kCommandMethods) {
            if (!methods.empty()) response.set_header("Allow", methods);
            const int status = methods.empty() ? 404 : 405;
            Reply(response, ErrorAnswer(status, status == 404 ? MessageOfStatus(request, 404)
                                                              : "kalomithra: " + request.path + " takes " + methods +
                                                                    ", not " + request.method));
            if (request.method == "POST") CloseConnectionAfterAnswer(response);
            return;
        }
        try {
            const CommandRequest command =
                CommandRequestOf(*FindEndpoint(endpoints, request.path.substr(4)), parameters());
            const std::optional<std::string> tag = EntityTagOf(command, KH_VERSION);
            // The client holds the answer already: it is not computed again.
            const bool held = tag && request.method != "POST" &&
                              NamesEntityTag(request.get_header_value("If-None-Match"), *tag);
            if (held)
                response.status = 304;
            else
                Reply(response, pool.Ask(command.arguments, command.contentType));
            if (response.status == 200 || held)
                for (const auto& [name, value] : CachingHeaders(tag)) response.set_header(name, value);
        } catch (const InputError& error) {
            Reply(response, ErrorAnswer(400, std::string("kalomithra: ") + error.what()));
        }
    };
    server.Get(R"(/v1/([A-Za-z0-9_-]+))", [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, [&] {
            std::vector<RequestParameter> parameters;
            for (const auto& [name, value] : request.params) parameters.push_back({name, value});
            return parameters;
        });
    });
    // Every POST, so that no body is read but by ReadBody, counted.
    server.Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
        if (const std::optional<std::string> body = ReadBody(read, response))
            answer(request, response, [&] { return ParametersOfJson(*body); });
    });
    server.Post(".*", [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, [] { return std::vector<RequestParameter>(); });
    });
}

} // namespace

int ServeHttp(const ServeArguments& arguments) {
    const std::vector<Endpoint> endpoints = ReadEndpoints();
    const std::string openApi = OpenApiDocument(endpoints, KH_VERSION);
    const OriginRule origins{arguments.allowOrigins};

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

    const ConnectionLimits limits;
    GuardedServer server(limits);
    server.set_payload_max_length(kMostBodyBytes);
    // The head and the body of an answer go out in two writes: without this the second waits for the
    // client's delayed acknowledgement, some 40 ms.
    server.set_tcp_nodelay(true);
    // Said in each answer's Keep-Alive header; the connections keep them.
    server.set_keep_alive_timeout(limits.idle.count());
    server.set_keep_alive_max_count(limits.mostRequestsAConnection);
    server.set_default_headers({{"Kalomithra-Version", KH_VERSION}});
    server.SetRequestSetup(MendRequest);
    server.set_pre_routing_handler([&origins, &endpoints](const httplib::Request& request, httplib::Response& response) {
        return CheckRequest(request, response, origins, endpoints);
    });
    server.set_post_routing_handler([&origins](const httplib::Request& request, httplib::Response& response) {
        AddAnswerHeaders(request, response, origins);
    });
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request& request, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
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
        server.Stop();
    });
    const bool listened = server.listen_after_bind();
    ended = true;
    // Wakes the stopper when the server stopped by itself.
    if (!signalled) ::kill(::getpid(), SIGTERM);
    stopper.join();
    std::fprintf(stderr, "kalomithra: stopped\n");
    return listened || signalled ? kExitSuccess : kExitComputeFailure;
}
