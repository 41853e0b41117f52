/*
 * Builds the service's endpoints by asking the command line itself. The parser is run with --help,
 * once at the top level to learn the commands and once per command to read that command's options.
 * Each option becomes an EndpointOption and is either offered or refused, with the reason: it
 * names a path on the machine, or it is the help flag. FindEndpoint then looks an endpoint up by
 * its command name.
 */
#include "cli/serve_endpoints.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/machine_paths.h"

namespace {

// Commands that are no answer to one request.
constexpr const char* kUnservedCommands[] = {"batch", "serve"};

// The option table as the command line builds it for `arguments` --help.
template <class Read> void ReadOptionTable(std::vector<std::string> arguments, Read read) {
    // The program's name goes first, as argv[0], and --help makes the command line hand its option
    // table to results.options.
    arguments.insert(arguments.begin(), "kalomithra");
    arguments.push_back("--help");
    // argv points into the strings of arguments, which must outlive the run; the trailing nullptr
    // ends argv as main would receive it.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    RunResults results;
    bool given = false;
    results.options = [&](const CLI::App& app) {
        read(app);
        given = true;
    };
    RunCommandLine(static_cast<int>(arguments.size()), argv.data(), results);
    // A run that never reached the help table is a fault in the program, not in the request.
    if (!given) throw std::logic_error("the command line gave no option table for --help");
}

// An option with no long name is positional and keeps its declared name. A flag expects no value,
// so only options that take one carry a form; repeatable means every value given is taken.
EndpointOption OptionOf(const CLI::Option& option) {
    EndpointOption result;
    result.positional = option.get_lnames().empty();
    result.name = result.positional ? option.get_name() : option.get_lnames().front();
    result.description = option.get_description();
    result.flag = option.get_expected_min() == 0;
    if (!result.flag) result.form = option.get_option_text();
    result.repeatable = option.get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
    return result;
}

} // namespace

std::vector<Endpoint> ReadEndpoints() {
    std::vector<std::string> commands;
    ReadOptionTable({}, [&](const CLI::App& app) {
        // Every subcommand except batch and serve becomes an endpoint.
        for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
            if (std::ranges::find(kUnservedCommands, command->get_name()) == std::end(kUnservedCommands))
                commands.push_back(command->get_name());
    });
    std::vector<Endpoint> endpoints;
    for (const std::string& name : commands)
        ReadOptionTable({name}, [&](const CLI::App& app) {
            const CLI::App* command = app.get_subcommand(name);
            Endpoint endpoint{name, command->get_description(), {}, {}};
            for (const CLI::Option* option : command->get_options()) {
                EndpointOption read = OptionOf(*option);
                // Options that name a path on the machine, and the help flag, go to refused with
                // their reason instead of being offered.
                if (NamesMachinePath(*option))
                    endpoint.refused.push_back({read.name, RefusedOption::Why::kNamesMachinePath});
                else if (option == command->get_help_ptr())
                    endpoint.refused.push_back({read.name, RefusedOption::Why::kHelp});
                else
                    endpoint.options.push_back(std::move(read));
            }
            endpoints.push_back(std::move(endpoint));
        });
    return endpoints;
}

const Endpoint* FindEndpoint(const std::vector<Endpoint>& endpoints, const std::string& command) {
    // Linear search by command name; nullptr when no endpoint matches.
    const auto found = std::ranges::find(endpoints, command, &Endpoint::command);
    return found == endpoints.end() ? nullptr : &*found;
}
