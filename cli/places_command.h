#pragma once
// `places`: the atlas's places whose names equal or begin with a text, best first, with their country
// or state, population, coordinates and zones.
#include <cstddef>
#include <string>

#include "cli/report.h"

// The places listed when no limit is asked for.
inline constexpr std::size_t kDefaultPlacesLimit = 25;

// At most `limit` places; the JSON's "more" counts those past it, and the text says so under the table.
// Throws InputError naming the place argument when the text names no place, the atlas cannot be read
// or nothing matches.
Report PlacesReport(const std::string& text, std::size_t limit);
