#pragma once
// Places of the atlas for the command line: the look-up of `places` and the one place a birth names.
#include <string>
#include <vector>

#include "core/atlas.h"

// The places whose names begin with `text` (any case), in atlas order; at most kMaxPlaces. Throws
// InputError naming `argument` when the atlas cannot be read.
inline constexpr int kMaxPlaces = 500;
std::vector<AtlasMatch> SearchPlaces(const std::string& text, const std::string& argument);

// The one place `text` names: "New Delhi", or "Delhi, India" with its country or state (name or code)
// after the last comma. A name equal to the text is taken before names that only begin with it. Throws
// InputError naming `argument`: no place, or several (listed in the message).
AtlasMatch FindOnePlace(const std::string& text, const std::string& argument);

// The place's region (country or US state) as the region table names it.
std::string RegionName(const AtlasMatch& place);
// Its coordinates in decimal degrees: longitude east positive, latitude north positive.
double LongitudeEast(const AtlasMatch& place);
double LatitudeNorth(const AtlasMatch& place);
