/*
 * Reads the command line's commands and options as data by running the command line itself with
 * --help and taking the CLI11 app it builds through the options callback of RunResults.
 * ReadCommandOptions runs it once with no command to learn the subcommands, then once for each
 * command to read that command's options. OptionOf turns each CLI11 option into a CommandOption.
 * It takes the set members from the descriptions of the option's checks, and the default from the
 * bound variable, but only when every check accepts that value.
 */
#include "cli/option_table.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/machine_paths.h"

namespace {

// The option table as the command line builds it for `arguments` --help.
template <class Read> void ReadOptionTable(std::vector<std::string> arguments, Read read) {
    // The program name goes first, as argv[0], and --help goes last, so the run builds the table
    // for the command named and stops at its help.
    arguments.insert(arguments.begin(), "kalomithra");
    arguments.push_back("--help");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // argv ends with a null pointer, as a C main's does. Its pointers point into `arguments`, so
    // that vector must not change while the run lasts.
    argv.push_back(nullptr);
    RunResults results;
    bool given = false;
    // `given` records whether the callback ran. Without it, a run that never reached the option
    // table would pass unnoticed and leave the result empty.
    results.options = [&](CLI::App& app) {
        read(app);
        given = true;
    };
    RunCommandLine(static_cast<int>(arguments.size()), argv.data(), results);
    if (!given) throw std::logic_error("the command line gave no option table for --help");
}

// The option's checks, in the order they run.
std::vector<CLI::Validator*> ChecksOf(CLI::Option& option) {
    std::vector<CLI::Validator*> checks;
    try {
        // get_validator throws OptionNotFound once the index passes the last check, so this loop
        // ends only through that throw.
        for (int index = 0;; ++index) checks.push_back(option.get_validator(index));
    } catch (const CLI::OptionNotFound&) {
        // Past the last.
    }
    return checks;
}

// The members of a set the option is checked against (CLI11 describes its IsMember checks as
// "{shown,all}"), or none.
std::vector<std::string> MembersOf(const std::vector<CLI::Validator*>& checks) {
    std::vector<std::string> members;
    for (const CLI::Validator* check : checks) {
        const std::string set = check->get_description();
        // Descriptions not wrapped in braces are skipped. For "{chart,json}" (12 characters), the
        // first piece runs from 1 to the comma at 6 and gives "chart". The next search finds no
        // comma, so end is clamped to 11, the closing brace, and the piece is "json".
        if (set.size() < 2 || set.front() != '{' || set.back() != '}') continue;
        for (std::size_t start = 1; start < set.size();) {
            const std::size_t end = std::min(set.find(',', start), set.size() - 1);
            members.push_back(set.substr(start, end - start));
            start = end + 1;
        }
    }
    return members;
}

// The value the command takes when the option is not given: its variable's, unless the option's own
// checks refuse it (a number 0 that stands for "not given").
std::string DefaultOf(CLI::Option& option, const std::vector<CLI::Validator*>& checks) {
    // Each check gets its own copy of the value, since a CLI11 validator may rewrite the text it
    // checks. A non-empty message from any check means no default is reported.
    std::string value = option.capture_default_str()->get_default_str();
    for (CLI::Validator* check : checks) {
        std::string checked = value;
        if (!(*check)(checked).empty()) return "";
    }
    return value;
}

CommandOption OptionOf(const CLI::App& command, CLI::Option& option) {
    CommandOption result;
    result.positional = option.get_lnames().empty();
    result.name = result.positional ? option.get_name() : option.get_lnames().front();
    result.description = option.get_description();
    // An option that takes no value, with an expected minimum of 0, is a flag and gets no form.
    result.flag = option.get_expected_min() == 0;
    if (!result.flag) result.form = option.get_option_text();
    result.repeatable = option.get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
    result.required = option.get_required();
    const std::string type = option.get_type_name();
    result.type = type.substr(0, type.find(':'));
    const std::vector<CLI::Validator*> checks = ChecksOf(option);
    result.members = MembersOf(checks);
    // Flags and repeatable options are given no default value.
    if (!result.flag && !result.repeatable) result.defaultValue = DefaultOf(option, checks);
    result.namesMachinePath = NamesMachinePath(option);
    // The option is the command's help when it is the same object as the command's help option,
    // compared by address.
    result.help = &option == command.get_help_ptr();
    return result;
}

} // namespace

std::vector<CommandOptions> ReadCommandOptions() {
    std::vector<CommandOptions> commands;
    ReadOptionTable({}, [&](CLI::App& app) {
        // The filter accepts every subcommand, so the list holds all of them.
        for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
            commands.push_back({command->get_name(), command->get_description(), {}});
    });
    // A second run for each command, because the help run for one command builds only that
    // command's options.
    for (CommandOptions& command : commands)
        ReadOptionTable({command.command}, [&](CLI::App& app) {
            CLI::App* read = app.get_subcommand(command.command);
            for (CLI::Option* option : read->get_options()) command.options.push_back(OptionOf(*read, *option));
        });
    return commands;
}
