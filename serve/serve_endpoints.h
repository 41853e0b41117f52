#pragma once
// The service's endpoints, read from the command line's own table of commands and options: /v1/chart
// takes the options of `kalomithra chart`, named without their dashes, and a command added to the
// command line is served without more.
#include <string>
#include <vector>

// One option of a command as the service takes it: a parameter of the query or a member of a JSON body.
struct EndpointOption {
    std::string name; // "date", "partner-date"; a positional argument's own name ("name" of places)
    std::string description;
    std::string form; // what the value looks like, as the help writes it ("YYYY-MM-DD", "N"); empty for a flag
    bool flag = false; // true or false
    bool positional = false;
    bool repeatable = false; // --set, given once a value
    bool required = false;   // the command refuses to run without it (places' name, year's age)
    // How the command line converts the value, in CLI11's type names: "INT", "UINT", "FLOAT" or "TEXT"
    // (a text the command reads itself: a date, a name, a list).
    std::string type;
    std::vector<std::string> members; // the values the option's own check takes, where it checks a set
    std::string defaultValue;         // what the command takes when it is not given; empty for none
};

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
