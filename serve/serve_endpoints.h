#pragma once
// The service's endpoints, read from the command line's own table of commands and options: /v1/chart
// takes the options of `kalomithra chart`, named without their dashes, and a command added to the
// command line is served without more.
#include <string>
#include <vector>

#include "cli/option_table.h"

// One option of a command as the service takes it: a parameter of the query or a member of a JSON body.
using EndpointOption = CommandOption;

// An option of a command that the service does not take, and why: a request that names it is refused.
struct RefusedOption {
    enum class Why { kNamesMachinePath, kHelp };
    std::string name;
    Why why;
};

struct Endpoint {
    std::string command; // "chart", served at /v1/chart
    std::string description;
    std::vector<EndpointOption> options;
    // The options that read or write files or folders of the service's machine (NamesMachinePath), and
    // the help, which prints in place of an answer.
    std::vector<RefusedOption> refused;
};

// The endpoints: every command of the command line but `batch` (a stream of CSV rows) and `serve`, each
// with its options but those it refuses.
std::vector<Endpoint> ReadEndpoints();

// The endpoint of `command`, or none.
const Endpoint* FindEndpoint(const std::vector<Endpoint>& endpoints, const std::string& command);
