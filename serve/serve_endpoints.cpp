/*
 * Builds the service's endpoints from the command line's table, leaving out the commands in
 * kUnservedCommands and splitting each command's options into those taken and those refused;
 * FindEndpoint then looks one up by its command name.
 */
#include "serve/serve_endpoints.h"

#include <algorithm>

namespace {

// Commands that are no answer to one request.
constexpr const char* kUnservedCommands[] = {"batch", "serve"};

} // namespace

std::vector<Endpoint> ReadEndpoints() {
    std::vector<Endpoint> endpoints;
    for (CommandOptions& command : ReadCommandOptions()) {
        if (std::ranges::find(kUnservedCommands, command.command) != std::end(kUnservedCommands)) continue;
        Endpoint endpoint{command.command, command.description, {}, {}};
        for (CommandOption& option : command.options) {
            // Checked before help, so an option that is both is refused as kNamesMachinePath.
            if (option.namesMachinePath)
                endpoint.refused.push_back({option.name, RefusedOption::Why::kNamesMachinePath});
            else if (option.help)
                endpoint.refused.push_back({option.name, RefusedOption::Why::kHelp});
            else
                endpoint.options.push_back(std::move(option));
        }
        endpoints.push_back(std::move(endpoint));
    }
    return endpoints;
}

const Endpoint* FindEndpoint(const std::vector<Endpoint>& endpoints, const std::string& command) {
    const auto found = std::ranges::find(endpoints, command, &Endpoint::command);
    // Points into `endpoints`, so it holds only while that vector is unchanged.
    return found == endpoints.end() ? nullptr : &*found;
}
