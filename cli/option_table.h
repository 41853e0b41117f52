#pragma once
// The command line's table of commands and options read as data, as `--help` prints it: what the web
// service makes its endpoints and their description of, and the Python package its functions'
// signatures.
#include <string>
#include <vector>

// One option of a command, named as the command line's long option without its dashes.
struct CommandOption {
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
    bool namesMachinePath = false;    // its value names a file or folder of the machine (NamesMachinePath)
    bool help = false;                // the command's --help, which prints in place of an answer
};

struct CommandOptions {
    std::string command; // "chart"
    std::string description;
    std::vector<CommandOption> options; // in the order the help lists them
};

// Every command of the command line with its options, in the order the help lists them.
std::vector<CommandOptions> ReadCommandOptions();
