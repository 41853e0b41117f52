#include "views/chakras/one_size_per_place.h"

#include <algorithm>

void LayOutInOneSizePerPlace(std::span<const int> placeOf, std::span<const int> floors,
                             const std::function<std::vector<LabelFit>(const PlaceCaps&)>& layOut) {
    const std::size_t places = floors.size();
    PlaceCaps caps(places);
    for (bool again = true; again;) {
        const std::vector<LabelFit> fits = layOut(caps);
        PlaceCaps lowest(places), highest(places);
        std::vector<bool> crowded(places, false);
        for (std::size_t i = 0; i < placeOf.size(); ++i) {
            const int place = placeOf[i], height = fits[i].height;
            lowest[place] = std::min(lowest[place].value_or(height), height);
            highest[place] = std::max(highest[place].value_or(height), height);
            crowded[place] = crowded[place] || !fits[i].clear;
        }
        // A place laid out at a height holds its labels at that height: each round lowers a place's height,
        // down to its floor, so the rounds end.
        again = false;
        for (std::size_t place = 0; place < places; ++place) {
            if (!highest[place]) continue;
            const bool mixed = lowest[place] != highest[place];
            if (!mixed && !(crowded[place] && *highest[place] > floors[place])) continue;
            const int lower = *highest[place] - 1;
            caps[place] = mixed ? std::max(*lowest[place], lower) : std::max(floors[place], lower);
            again = true;
        }
    }
}
