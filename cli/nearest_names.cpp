/*
 * Ranks every candidate by its SpellingDistance from the typed text and returns the names of the
 * first `count`, or of all of them when there are fewer.
 */
#include "cli/nearest_names.h"

#include <algorithm>

std::vector<std::string> NearestNames(const std::string& text, const std::vector<std::string>& candidates,
                                      std::size_t count) {
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const std::string& candidate : candidates) ranked.emplace_back(SpellingDistance(text, candidate), candidate);
    // A stable sort keeps candidates at equal distance in the order they were given, so the list's
    // own order breaks ties.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i) nearest.push_back(ranked[i].second);
    return nearest;
}
