#pragma once
// How far apart two spellings are, for the "did you mean" of a name not found.
#include <cstddef>
#include <optional>
#include <string_view>

// Edit distance of two texts (letters inserted, dropped or changed, one edit each), letters compared in
// any case.
std::size_t SpellingDistance(std::string_view a, std::string_view b);

// The edit distance of `a` and `b` where it is `most` or less; nothing where it is more, found without
// working the rest out.
std::optional<std::size_t> SpellingDistanceWithin(std::string_view a, std::string_view b, std::size_t most);
