/*
 * Works out edit distances, ASCII letters in any case, in two ways: a one-row table that stops
 * once a whole row passes the bound, and SpellingsNear, which keeps a text's byte masks and one
 * bit-vector column per byte of the last other, so that the next other resumes after their common
 * beginning. Empty texts, or ones longer than a word, use the row table.
 */
#include "core/spelling_distance.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kWordBits = 64;

unsigned char LowerAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

std::size_t LengthDifference(std::string_view a, std::string_view b) {
    return a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
}

} // namespace

std::optional<std::size_t> SpellingDistanceWithin(std::string_view a, std::string_view b, std::size_t most) {
    // Each edit changes the length by at most one, so a wider length gap alone puts the distance
    // past the bound.
    if (LengthDifference(a, b) > most) return std::nullopt;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The previous row's entry at j - 1, saved before that entry was overwritten on the step
        // before.
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]);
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
    // No distance exceeds the longer length, so this bound is never passed and the optional always
    // holds a value.
    return *SpellingDistanceWithin(a, b, std::max(a.size(), b.size()));
}

SpellingsNear::SpellingsNear(std::string_view text, std::size_t most) : m_text(text), m_most(most) {
    if (text.size() > kWordBits) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char lower = LowerAscii(text[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        m_matches[lower] |= bit;
        // Both cases of a letter get the bit, so an uppercase byte of the other finds the same
        // positions.
        if (lower >= 'a' && lower <= 'z') m_matches[lower - 'a' + 'A'] |= bit;
    }
    // Before any byte of another: the distance from each beginning of the text is its length.
    m_columns.push_back({~std::uint64_t{0}, 0, text.size()});
}

SpellingsNear::Column SpellingsNear::Next(const Column& before, unsigned char byte) const {
    const std::uint64_t match = m_matches[byte];
    const std::uint64_t diagonalZero = (((match & before.up) + before.up) ^ before.up) | match | before.down;
    std::uint64_t rightUp = before.down | ~(diagonalZero | before.up);
    std::uint64_t rightDown = diagonalZero & before.up;
    Column next = before;
    const std::uint64_t last = std::uint64_t{1} << (m_text.size() - 1);
    // The distance from the whole text moves by the step right at its last row: up one, down one,
    // or unchanged.
    if (rightUp & last)
        ++next.distance;
    else if (rightDown & last)
        --next.distance;
    // The first row counts the other's bytes: a step right there is always +1.
    rightUp = rightUp << 1 | 1;
    rightDown <<= 1;
    next.up = rightDown | ~(diagonalZero | rightUp);
    next.down = rightUp & diagonalZero;
    return next;
}

std::size_t SpellingsNear::Least(const Column& column, std::size_t depth) const {
    // Down from the first row, whose distance is the depth.
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(depth), least = at;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        at += static_cast<std::ptrdiff_t>(column.up >> i & 1) -
              static_cast<std::ptrdiff_t>(column.down >> i & 1);
        least = std::min(least, at);
    }
    return static_cast<std::size_t>(least);
}

std::size_t SpellingsNear::Distance(std::string_view other) {
    const std::size_t past = m_most + 1;
    if (m_text.size() > kWordBits || m_text.empty())
        return SpellingDistanceWithin(m_text, other, m_most).value_or(past);
    const std::size_t shared =
        std::mismatch(m_beginning.begin(), m_beginning.end(), other.begin(), other.end()).first -
        m_beginning.begin();
    // An other beginning with the whole of a beginning already too far is too far as well, since a
    // column's least never falls as bytes are added.
    if (shared == m_beginning.size() && m_tooFar) return past;
    if (LengthDifference(m_text, other) > m_most) return past;
    m_beginning.resize(shared);
    // Columns past the shared beginning are dropped, and the one at index shared already stands
    // after it.
    m_columns.resize(shared + 1);
    m_tooFar = false;
    for (std::size_t j = shared; j < other.size(); ++j) {
        m_beginning.push_back(other[j]);
        m_columns.push_back(Next(m_columns.back(), static_cast<unsigned char>(other[j])));
        // A beginning no longer than the bound is within it of the text's empty beginning.
        if (j + 1 > m_most && Least(m_columns.back(), j + 1) > m_most) {
            m_tooFar = true;
            return past;
        }
    }
    // The early stops leave the column's distance unbounded, so anything past the bound is capped
    // at one past it.
    return std::min(m_columns.back().distance, past);
}
