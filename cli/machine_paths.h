#pragma once
// Options whose value names a file or folder of the machine the program runs on (--file, --save, --output,
// --ini, --input, --pictures, ...): marked where they are added to the option table, so that what offers the
// options to others (the web service and its description) leaves them out by the mark, whatever its name.
namespace CLI {
class Option;
}

// Marks `option` as naming a file or folder of this machine; returns it.
CLI::Option* NamingMachinePath(CLI::Option* option);

// Whether `option` was so marked.
bool NamesMachinePath(const CLI::Option& option);
