#pragma once
// `serve`: the command line's answers over HTTP. The server is linked into `kalomithra-serve` alone, so
// that `kalomithra`'s other runs load no HTTP library: `kalomithra serve` hands its run to that program
// beside it, as `picture` hands its runs to `kalomithra-pictures`.
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The options of `serve` as typed.
struct ServeArguments {
    std::string bind = "127.0.0.1";
    int port = 8080; // 0: any free port, said on standard error
    int workers = 0; // 0: one per processor
    int timeoutSeconds = 10; // of work per request
    int queue = 256; // requests waiting for a worker, beyond which the service answers 503
    std::vector<std::string> allowOrigins; // other sites whose pages may call the service; "*" every one
};

// Adds --bind, --port, --workers, --timeout, --queue and --allow-origin to `command`.
void AddServeOptions(CLI::App& command, ServeArguments& arguments);

// The server, given by the program that links it; returns the run's exit status.
using Server = std::function<int(const ServeArguments&)>;
void SetServer(Server server);

// Returns when this program serves. Otherwise runs kalomithra-serve from this program's folder with the
// same arguments `argv` in its place, never returning; throws InputError naming serve when there is none.
void EnsureServer(char** argv);

// Serves with the server in place until it is stopped; its exit status.
int Serve(const ServeArguments& arguments);
