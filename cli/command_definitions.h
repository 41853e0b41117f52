#pragma once
// The subcommands of `kalomithra` and their options: one table, from which the parser and the help are
// made. A run builds the options of the subcommand it asks for alone; building all of them (the birth
// options nine times over) was half the cost of `kalomithra --version`.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/birth_input.h"
#include "cli/choice_names.h"
#include "cli/picture_command.h"
#include "cli/places_command.h"
#include "cli/serve_command.h"

namespace CLI {
class App;
}

// What every subcommand takes: the format, the output file and the options.
struct CommonArguments {
    std::string format = "text";
    std::string output;
    std::string ini;
    std::vector<std::string> settings;
    NamedOptions named; // --ayanamsa, --houses, --nodes, --year
};

// What the chart's sections take; the dasa subcommand takes the dasa part.
struct SectionArguments {
    std::string sections;
    std::string bodies = "shown";
    std::string vargas = "D-1,D-9";
    std::string dasa = "vimsottari";
    int levels = 2;
    std::string from, to, at;
};

// Everything the options of the command line are read into.
struct CommandLineArguments {
    CommonArguments common;
    BirthArguments birth;
    BirthArguments partnerBirth;                                    // match
    SectionArguments chartSections, dasaSections, batchSections, yearSections;
    bool listDasas = false;                                         // dasa --list
    bool wholeMonth = false;                                        // panchanga --month
    int age = 0;                                                    // year --age
    std::string eclipsesTo;                                         // eclipses --to
    std::string transitsFrom, transitsTo;                           // transits --from, --to
    std::string firstIs = "bridegroom";                             // match --first-is
    std::string placeText;                                          // places NAME
    std::size_t placesLimit = kDefaultPlacesLimit;                  // places --limit
    PictureArguments pictureArguments;                              // picture, batch --pictures
    std::string pictureFormat;                                      // batch --picture-format
    BatchRequest batchRequest;
    ServeArguments serveArguments;
};

// One subcommand: its name, what it does, and how its options are added to it.
struct CommandDefinition {
    const char* name;
    const char* description;
    void (*addOptions)(CLI::App& command, CommandLineArguments& arguments);
};
const std::vector<CommandDefinition>& CommandDefinitions();

// Adds every subcommand to `app`, with its options where `withOptions` takes its name (the help of the
// program lists the subcommands alone).
void DefineCommands(CLI::App& app, CommandLineArguments& arguments,
                    const std::function<bool(std::string_view name)>& withOptions);
