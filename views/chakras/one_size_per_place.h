#pragma once
// The labels of one place of a chakra (a sector, a star's cell) written in one size, as the grahas of a
// chart's cell are: where a crowd lowers some of them, the place's labels are laid out again, all in one
// lower size, as high as lets them stand clear.
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The heights the labels of each place are laid out at (pixels; none for a place whose labels take the
// heights they find room at).
using PlaceCaps = std::vector<std::optional<int>>;

// How a label came out: its font's height, pixels, and whether it stands clear of every line and text.
struct LabelFit {
    int height = 0;
    bool clear = false;
};

// Calls `layOut`(caps), which lays every label out, each at its place's height where the place has one, and
// gives how each label came out, until every place's labels share one height: a place whose labels come out
// in mixed heights, or in one height with one of them not clear above the place's `floors` height, is laid
// out again a pixel lower (from its highest label down, no lower than its lowest or its floor). `placeOf`
// gives each label's place, 0 to floors.size() - 1. The last call is the layout to draw.
void LayOutInOneSizePerPlace(std::span<const int> placeOf, std::span<const int> floors,
                             const std::function<std::vector<LabelFit>(const PlaceCaps&)>& layOut);
