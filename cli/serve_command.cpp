/*
 * Holds the process's one server function in a function-local static, which the program that links
 * the HTTP server fills through SetServer. EnsureServer either finds a server there or hands the
 * whole run to kalomithra-serve beside this program. Serve calls whatever server is in place.
 */
#include "cli/serve_command.h"

#include <CLI/CLI.hpp>

#include "cli/cli_errors.h"
#include "cli/program_beside.h"

namespace {

// A function-local static, so it is built on first use rather than during static initialisation.
Server& ServerInPlace() {
    static Server server;
    return server;
}

} // namespace

void AddServeOptions(CLI::App& command, ServeArguments& arguments) {
    command.add_option("--bind", arguments.bind, "The address to listen on (default 127.0.0.1; 0.0.0.0 for every one)")
        ->option_text("ADDRESS");
    // The range admits 0, which asks the system for any free port.
    command.add_option("--port", arguments.port, "The port to listen on (default 8080; 0 for any free one)")
        ->check(CLI::Range(0, 65535))
        ->option_text("PORT");
    command.add_option("--workers", arguments.workers, "Processes that compute (default: one per processor)")
        ->check(CLI::Range(1, 256))
        ->option_text("N");
    command.add_option("--timeout", arguments.timeoutSeconds,
                       "Seconds of work a request may take before it is stopped and answered 500 (default 10)")
        ->check(CLI::Range(1, 3600))
        ->option_text("SECONDS");
    command.add_option("--queue", arguments.queue,
                       "Requests that may wait for a worker; more are answered 503 (default 256)")
        ->check(CLI::Range(0, 100000))
        ->option_text("N");
    // take_all keeps every value given across repeated --allow-origin options, instead of only the
    // last.
    command.add_option("--allow-origin", arguments.allowOrigins,
                       "Let the pages of ORIGIN (https://example.org; * for every site) call the service, which "
                       "refuses other sites' pages (repeatable)")
        ->option_text("ORIGIN")
        ->take_all();
}

void SetServer(Server server) {
    ServerInPlace() = std::move(server);
}

void EnsureServer(char** argv) {
    // An empty std::function tests false, so only a program that called SetServer serves by
    // itself.
    if (ServerInPlace()) return;
    const std::filesystem::path server = ProgramBeside("kalomithra-serve");
    if (server.empty())
        throw InputError("serve", "the web service is not built in this kalomithra: no kalomithra-serve stands "
                                  "beside it (it needs cpp-httplib when building)");
    HandRunTo(server, argv);
}

// Calling an empty std::function throws std::bad_function_call, so EnsureServer must come first.
int Serve(const ServeArguments& arguments) {
    return ServerInPlace()(arguments);
}
