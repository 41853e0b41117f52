#include "core/place_folding.h"

#include <algorithm>
#include <array>
#include <utility>

#include <utf8proc.h>

namespace {

// Letters that do not decompose into an ASCII letter and a combining mark, and the typographic quotes
// and dashes, as the atlas's names write them. The atlas generator (tools/atlas/names.js) reads this
// table from here, so that both fold alike.
constexpr std::pair<char32_t, std::string_view> kFoldedLetters[] = {
    {U'ß', "ss"}, {U'Æ', "AE"}, {U'æ', "ae"}, {U'Ø', "O"},  {U'ø', "o"},  {U'Œ', "OE"}, {U'œ', "oe"},
    {U'Ł', "L"},  {U'ł', "l"},  {U'Đ', "D"},  {U'đ', "d"},  {U'Ð', "D"},  {U'ð', "d"},  {U'Þ', "Th"},
    {U'þ', "th"}, {U'ı', "i"},  {U'Ħ', "H"},  {U'ħ', "h"},  {U'Ə', "A"},  {U'ə', "a"},  {U'’', "'"},
    {U'‘', "'"},  {U'ʻ', "'"},  {U'ʼ', "'"},  {U'`', "'"},  {U'–', "-"},  {U'—', "-"},
};

// Words written out, as people abbreviate them in place names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAbbreviations{{
    {"ST", "SAINT"},
    {"STE", "SAINTE"},
    {"MT", "MOUNT"},
}};

bool IsMark(utf8proc_int32_t c) {
    const utf8proc_category_t category = utf8proc_category(c);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

// Latin letters without accents, other scripts and controls dropped: printable ASCII alone.
std::string AsciiLetters(std::string_view utf8) {
    std::string ascii;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &c);
        if (length <= 0) { // a byte that begins no character: passed over
            ++bytes, --left;
            continue;
        }
        bytes += length, left -= length;
        // The canonical decomposition (NFD) of the character: a letter and its marks.
        utf8proc_int32_t decomposed[8];
        int state = 0;
        const utf8proc_ssize_t count = utf8proc_decompose_char(c, decomposed, std::size(decomposed),
                                                               UTF8PROC_DECOMPOSE, &state);
        for (utf8proc_ssize_t i = 0; i < std::max<utf8proc_ssize_t>(count, 0) && i < 8; ++i) {
            const utf8proc_int32_t part = decomposed[i];
            if (IsMark(part)) continue;
            const auto* letter = std::find_if(std::begin(kFoldedLetters), std::end(kFoldedLetters),
                                              [&](const auto& entry) { return entry.first == static_cast<char32_t>(part); });
            if (letter != std::end(kFoldedLetters))
                ascii += letter->second;
            else if (part >= 0x20 && part <= 0x7E)
                ascii += static_cast<char>(part);
        }
    }
    return ascii;
}

// The words of printable ASCII, upper-cased, apostrophes dropped, split at every other mark.
std::string KeyWords(std::string_view ascii) {
    std::string key;
    bool space = false;
    for (const char c : ascii) {
        if (c == '\'') continue;
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            space = !key.empty();
            continue;
        }
        if (space) key += ' ';
        space = false;
        key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

// The key with its abbreviations written out; the last word as it stands unless `expandLast`.
std::string WrittenOut(std::string_view words, bool expandLast) {
    std::string key;
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        std::string_view word = words.substr(start, end - start);
        if (end < words.size() || expandLast) {
            for (const auto& [shortForm, longForm] : kAbbreviations)
                if (word == shortForm) word = longForm;
        }
        if (!key.empty()) key += ' ';
        key += word;
        start = end + 1;
    }
    return key;
}

} // namespace

std::string FoldPlaceName(std::string_view utf8) {
    return WrittenOut(KeyWords(AsciiLetters(utf8)), true);
}

std::string FoldedAsBegun(std::string_view utf8) {
    const std::string ascii = AsciiLetters(utf8);
    const std::size_t last = ascii.find_last_not_of(' ');
    if (last == std::string::npos || ascii[last] == '.') return {};
    const std::string words = KeyWords(ascii);
    const std::string asBegun = WrittenOut(words, false);
    return asBegun == WrittenOut(words, true) ? std::string() : asBegun;
}
