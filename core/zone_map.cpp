#include "core/zone_map.h"

#include <cmath>

namespace {

// The layout of the package's tree (its function tzlookup, version 11.8.0).
constexpr int kColumns = 48, kRows = 24;            // the top level: cells of 7.5 degrees
constexpr int kDigitBase = 56;                      // two digits a node, '#' to 'Z'
constexpr int kDigitZero = '#';
constexpr int kNodeSpace = kDigitBase * kDigitBase; // a node's value below it less the zone count: a child
constexpr std::size_t kChildrenStart = 2 * kColumns * kRows; // the split nodes follow the top level
constexpr int kDeepest = 40;                                  // far below the package's finest cells

std::optional<int> NodeValue(std::string_view tree, std::size_t at) {
    if (at + 1 >= tree.size()) return std::nullopt;
    return kDigitBase * (tree[at] - kDigitZero) + (tree[at + 1] - kDigitZero);
}

} // namespace

std::optional<std::size_t> ZoneNumberAt(std::string_view tree, std::size_t zoneCount, double longitudeEast,
                                        double latitudeNorth) {
    if (!(latitudeNorth >= -90 && latitudeNorth < 90 && longitudeEast >= -180 && longitudeEast <= 180))
        return std::nullopt;
    const int leaves = kNodeSpace - static_cast<int>(zoneCount); // a value from here on is a zone
    // The package divides by a hair more than 360 and 180, so that the east edge and the south pole fall
    // in the last cell.
    double x = kColumns * (180 + longitudeEast) / 360.00000000000006;
    double y = kRows * (90 - latitudeNorth) / 180.00000000000003;
    int column = static_cast<int>(x), row = static_cast<int>(y);
    auto value = NodeValue(tree, static_cast<std::size_t>(2 * (kColumns * row + column)));
    long long node = -1;
    for (int depth = 0; value && *value < leaves; ++depth) {
        if (depth == kDeepest) return std::nullopt;
        node += *value + 1;
        y = std::fmod(2 * (y - row), 2);
        x = std::fmod(2 * (x - column), 2);
        row = static_cast<int>(y);
        column = static_cast<int>(x);
        value = NodeValue(tree, kChildrenStart + static_cast<std::size_t>(8 * node + 4 * row + 2 * column));
    }
    if (!value) return std::nullopt;
    return static_cast<std::size_t>(*value - leaves);
}
