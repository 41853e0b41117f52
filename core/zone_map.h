#pragma once
// The IANA zone that holds a point, from the boundaries of the zones as the atlas keeps them: the
// quadtree of the world of the npm package @photostructure/tz-lookup (CC0), which the atlas generator
// copies whole (tools/atlas/zone_map.js). The world is 48 x 24 cells of 7.5 degrees, each a leaf (a zone)
// or split in four, down to where a zone's boundary passes; at sea the cells hold the nautical zones
// (Etc/GMT-9 ...).
//
// In the atlas file (core/atlas.h): the tree's length (4) and its text, each node two digits of base 56
// written '#' (0) to 'Z' (55); then the number of zone names (2), each as its length (1) and its text.
#include <cstddef>
#include <optional>
#include <string_view>

// The number, in the map's list of `zoneCount` zones, of the zone that holds the point (degrees, east
// and north positive) in `tree`; nothing for a point off the Earth's coordinates or a damaged tree.
std::optional<std::size_t> ZoneNumberAt(std::string_view tree, std::size_t zoneCount, double longitudeEast,
                                        double latitudeNorth);
