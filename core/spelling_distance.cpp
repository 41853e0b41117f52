#include "core/spelling_distance.h"

#include <algorithm>
#include <cctype>
#include <vector>

std::optional<std::size_t> SpellingDistanceWithin(std::string_view a, std::string_view b, std::size_t most) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return std::nullopt;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
            least = std::min(least, next);
        }
        // A row's least never shrinks in the rows after it.
        if (least > most) return std::nullopt;
    }
    if (row[b.size()] > most) return std::nullopt;
    return row[b.size()];
}

std::size_t SpellingDistance(std::string_view a, std::string_view b) {
    return *SpellingDistanceWithin(a, b, std::max(a.size(), b.size()));
}
