#pragma once
// How far apart two spellings are, for the "did you mean" of a name not found.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Edit distance of two texts (letters inserted, dropped or changed, one edit each), ASCII letters
// compared in any case, other bytes as they are.
std::size_t SpellingDistance(std::string_view a, std::string_view b);

// The edit distance of `a` and `b` where it is `most` or less; nothing where it is more, found without
// working the rest out.
std::optional<std::size_t> SpellingDistanceWithin(std::string_view a, std::string_view b, std::size_t most);

// SpellingDistanceWithin of one text against many others, as a search of every name in the atlas asks:
// the text's letters are read once, and for a text of up to 64 bytes each other is compared a byte at
// a time against all of the text's at once (Myers' bit-vector algorithm for the distance of whole texts:
// H. Hyyrö, "A bit-vector algorithm for computing Levenshtein and Damerau edit distances", Nordic Journal
// of Computing 10 (2003) 29-39). Others given in sorted order share the work of their common beginning,
// and where a beginning is already too far from every beginning of the text, the others that begin so
// are answered without more. The same answers as SpellingDistanceWithin, in any order.
class SpellingsNear {
public:
    SpellingsNear(std::string_view text, std::size_t most);
    // The distance of `other` from the text where it is `most` or less, else `most` + 1.
    std::size_t Distance(std::string_view other);

private:
    // The distances from the text's beginnings to a beginning of another, kept as their steps down the
    // text (+1 where a bit of `up` is set, -1 where one of `down` is), and the distance from the whole text.
    struct Column {
        std::uint64_t up = 0, down = 0;
        std::size_t distance = 0;
    };
    // The column after `byte`, from the column before it.
    Column Next(const Column& before, unsigned char byte) const;
    // The least distance in a column of depth `depth`: no longer other beginning so comes nearer.
    std::size_t Least(const Column& column, std::size_t depth) const;

    std::string m_text;
    std::size_t m_most;
    // For each byte, the positions of the text that match it (bit i: byte i), where the text fits a word.
    std::array<std::uint64_t, 256> m_matches{};
    // The last other's beginning whose columns are kept, one column per byte and the first before them;
    // `m_tooFar` where the last column's least distance is past `m_most`.
    std::string m_beginning;
    std::vector<Column> m_columns;
    bool m_tooFar = false;
};
