#include "cli/machine_paths.h"

#include <CLI/CLI.hpp>

namespace {

// The mark is the value's type, which the help does not show beside an option's own form ("FILE").
constexpr const char* kMachinePathType = "MACHINE-PATH";

} // namespace

CLI::Option* NamingMachinePath(CLI::Option* option) {
    return option->type_name(kMachinePathType);
}

bool NamesMachinePath(const CLI::Option& option) {
    return option.get_type_name().starts_with(kMachinePathType);
}
