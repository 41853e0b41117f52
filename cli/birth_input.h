#pragma once
// The birth of a run: read from a chart file, or typed as date, time, zone and place (an atlas name or
// a longitude and latitude), or the present moment. Whatever way it came, it becomes the values of a
// chart file, which the document takes as it takes an opened file; so a typed birth and the same birth
// saved by the window cast the same chart.
#include <string>

#include "document/chart_file.h"

class CTavroDoc;
namespace CLI {
class App;
}

// The birth as typed. Empty texts were not given.
struct BirthArguments {
    std::string file;  // a chart file (.tvd)
    std::string date;  // "1962-02-04"
    std::string time;  // "05:00:07.123": seconds kept as typed
    std::string zone;  // "+5:30", "+0:34:39", "-4", "+5.5" (hours east of Greenwich), "auto" or "lmt"
    std::string place; // an atlas name, "New Delhi" or "Delhi, India"
    std::string lon;   // decimal degrees, east positive
    std::string lat;   // decimal degrees, north positive
    bool now = false;  // the present moment
    std::string save;  // where to keep the birth as a chart file (.tvd), or empty
};

// How the arguments are named in messages: "--date" on the command line, "date" in a batch's columns.
enum class ArgumentStyle { kOption, kColumn };

// Adds --file, --date, --time, --zone, --place, --lon, --lat, --now and --save to `command`; with a
// prefix, as "partner-", --partner-file ... for a second birth.
void AddBirthOptions(CLI::App& command, BirthArguments& birth, const std::string& prefix = "");

// The birth as the text of a chart file, with the name messages give it (the file's path, or "the typed
// birth"); throws InputError naming the argument at fault and what it expects.
struct BirthValues {
    std::string chartText;
    std::string title;
};
BirthValues ReadBirth(const BirthArguments& birth, ArgumentStyle style = ArgumentStyle::kOption,
                      const std::string& prefix = "");

// The document's natal chart cast for the birth; throws ComputeError when it cannot be calculated.
void CastBirth(CTavroDoc& document, const BirthValues& birth);

// Where `birth` asks for it (--save), the cast document written as the window saves it, a chart file
// written whole or not at all; throws InputError naming the option for a path that does not end in
// ".tvd" or cannot take the file.
void SaveBirth(CTavroDoc& document, const BirthArguments& birth, const std::string& prefix = "");
