#pragma once
// `places`: the atlas's places whose names begin with a text, with their country or state,
// coordinates and zones.
#include <string>

#include "cli/report.h"

// Throws InputError naming the place argument when the atlas cannot be read or nothing matches.
Report PlacesReport(const std::string& text);
