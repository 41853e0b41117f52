/*
 * Reads and writes the preference file: "[Section]" headers and "key=value" lines, driven by a
 * table of PreferenceKey entries whose binding variant points at the variable each key fills.
 * ReadPreferenceLines looks each key up in a sorted index and parses its value leniently, as atoi
 * and atof would. A number out of range is replaced by the key's default and reported, and the
 * key's afterRead hook runs once a value is stored. FormatPreferences walks the sections in enum
 * order and writes each section's keys in table order, with list keys as one "key=index value"
 * line per element.
 */
#include "settings/preference_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Text that is all blanks gives an empty view.
std::string_view SkipBlanks(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The number at the start of `text` after blanks and an optional "+", as atoi and atof read it.
template <class Number> std::from_chars_result ReadLeadingNumber(std::string_view text, Number& value) {
    // from_chars neither skips blanks nor accepts "+", so both are stripped first; what follows
    // the number is ignored, so "  +12abc" reads 12.
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return std::from_chars(text.data(), text.data() + text.size(), value);
}

// Whether a number can be read from the start of `text`.
bool StartsWithNumber(std::string_view text) {
    double value = 0;
    // Only invalid_argument means no number. An overflowing number still counts as present here
    // and is refused later by ParsePreferenceInt or ParsePreferenceDouble.
    return ReadLeadingNumber(text, value).ec != std::errc::invalid_argument;
}

// Splits "index entry" of an indexed key; both must scan.
bool SplitIndexed(std::string_view text, int& index, std::string_view& entry) {
    // "3 1.5" gives index 3 and entry "1.5"; "3" alone leaves an empty entry and is refused.
    const auto [next, ec] = ReadLeadingNumber(text, index);
    if (ec != std::errc()) return false;
    entry = SkipBlanks(std::string_view(next, text.data() + text.size() - next));
    return StartsWithNumber(entry);
}

bool InRange(int value, IntRange range) {
    return value >= range.min && value <= range.max;
}
bool InRange(double value, DoubleRange range) {
    // isfinite refuses NaN and infinities, which a wide range could otherwise let through.
    return std::isfinite(value) && value >= range.min && value <= range.max;
}

// The accepted values as a note shows them.
std::string RangeText(IntRange range) {
    return std::to_string(range.min) + " to " + std::to_string(range.max);
}
std::string RangeText(DoubleRange range) {
    char text[64];
    // "%g" shows {0.5, 100} as "0.5 to 100".
    std::snprintf(text, sizeof text, "%g to %g", range.min, range.max);
    return text;
}

// A line as a note shows it: long lines are cut.
std::string ShownLine(const std::string& line) {
    constexpr std::size_t kLongest = 80;
    // A line over 80 characters keeps its first 80 and gains "...".
    return line.size() <= kLongest ? line : line.substr(0, kLongest) + "...";
}

// A value that is refused gives the default, and `refusal` says what it accepts.
int ReadInt(std::string_view text, int defaultValue, IntRange range, std::string& refusal) {
    int value = 0;
    // Text without a number parses as 0, so it is kept when 0 lies in the range. With range {1,
    // 10}, "abc" reads 0, which is refused: the default is returned and refusal becomes "1 to 10".
    if (ParsePreferenceInt(text, value) && InRange(value, range)) return value;
    refusal = RangeText(range);
    return defaultValue;
}

double ReadDouble(std::string_view text, double defaultValue, DoubleRange range, std::string& refusal) {
    double value = 0;
    if (ParsePreferenceDouble(text, value) && InRange(value, range)) return value;
    refusal = RangeText(range);
    return defaultValue;
}

// A flag is true unless its text reads as 0, and text without a number reads as 0, so "yes" gives
// false.
bool ReadFlag(std::string_view text) {
    int value = 0;
    // An integer too large for an int is still not 0.
    return !ParsePreferenceInt(text, value) || value != 0;
}

// Builds a new text in one pass: replacing in place would move the rest of the text at every match.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    // Each search starts past the previous match, so matches never overlap and replaced text is
    // never searched again.
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, done)) {
        out.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return out.append(text, done);
}

// Stored texts never break a line of the file.
std::string EncodeText(const std::string& text, TextForm form) {
    switch (form) {
    case TextForm::kLineBreaksAsMarker:
        // "\r\n" is replaced first so that it becomes one marker, not two: "a\r\nb" gives "a^~^b".
        return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "^~^"), "\r", "^~^"), "\n", "^~^");
    case TextForm::kBlanksAsCaret:
        // Decoding turns every caret back into a space, so line breaks come back as spaces.
        return ReplaceAll(ReplaceAll(ReplaceAll(text, " ", "^"), "\r", "^"), "\n", "^");
    case TextForm::kPlain:
        break;
    }
    // Plain texts lose their line breaks for good: "\r" and "\n" each become a space, so "\r\n"
    // becomes two.
    return ReplaceAll(ReplaceAll(text, "\r", " "), "\n", " ");
}

std::string DecodeText(std::string_view text, TextForm form) {
    switch (form) {
    case TextForm::kLineBreaksAsMarker:
        return ReplaceAll(text, "^~^", "\n");
    case TextForm::kBlanksAsCaret:
        return ReplaceAll(text, "^", " ");
    case TextForm::kPlain:
        break;
    }
    return std::string(text);
}

template <class Entry, class Read>
bool ReadListEntry(std::string_view text, std::span<Entry> values, Read read) {
    int index = 0;
    std::string_view entry;
    // An index outside the list makes the line ignored: no element changes and afterRead is not
    // called.
    if (!SplitIndexed(text, index, entry) || index < 0 || index >= static_cast<int>(values.size()))
        return false;
    values[index] = read(entry, index);
    return true;
}

// Merges the lambdas below into one visitor for std::visit; the deduction guide lets Overload{...}
// be written without template arguments.
template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

// Stores the value of one line; false when the line was ignored. A number refused for its range gives
// the key's default, and `refusal` the values the key accepts.
bool ApplyValue(const PreferenceKey& key, std::string_view text, std::string& refusal) {
    // Each branch stores its value and yields true through the comma operator. The write-only text
    // yields false, so reading its line stores nothing and runs no afterRead.
    return std::visit(
        Overload{
            [&](const IntBinding& b) {
                return *b.value = ReadInt(text, b.defaultValue, b.valid, refusal), true;
            },
            [&](const FlagBinding& b) { return *b.value = ReadFlag(text), true; },
            [&](const IntFlagBinding& b) { return *b.value = ReadFlag(text) ? 1 : 0, true; },
            [&](const DoubleBinding& b) {
                return *b.value = ReadDouble(text, b.defaultValue, b.valid, refusal), true;
            },
            [&](const DoubleAccessorBinding& b) {
                // The setter gets the parsed value, or the default when that value is refused.
                return b.set(ReadDouble(text, b.defaultValue, b.valid, refusal)), true;
            },
            [&](const TextBinding& b) { return *b.value = DecodeText(text, b.form), true; },
            [&](const WriteOnlyTextBinding&) { return false; },
            [&](const IntListBinding& b) {
                return ReadListEntry(text, b.values, [&](std::string_view e, int i) {
                    return ReadInt(e, b.defaults[i], b.valid, refusal);
                });
            },
            [&](const FlagListBinding& b) {
                return ReadListEntry(text, b.values, [](std::string_view e, int) { return ReadFlag(e); });
            },
            [&](const DoubleListBinding& b) {
                return ReadListEntry(text, b.values, [&](std::string_view e, int i) {
                    return ReadDouble(e, b.defaults[i], b.valid, refusal);
                });
            },
            [&](const ColorBinding& b) {
                // A color is read as an int from 0 to kLargestColorRef and is stored as both the
                // saved and the current color.
                const int color = ReadInt(text, static_cast<int>(b.defaultValue), {0, kLargestColorRef}, refusal);
                *b.saved = *b.current = static_cast<ColorRef>(color);
                return true;
            },
            [&](const SizeBinding& b) {
                int cx = 0, cy = 0;
                std::string_view second;
                // A size needs "cx cy" with both in range; otherwise the whole line is ignored,
                // both values stay as they were, and no refusal is reported.
                if (!SplitIndexed(text, cx, second) || !ParsePreferenceInt(second, cy) ||
                    !InRange(cx, b.valid) || !InRange(cy, b.valid))
                    return false;
                *b.cx = cx;
                *b.cy = cy;
                return true;
            },
        },
        key.binding);
}

template <class Entry, class Format>
void AppendList(std::string& out, const std::string& key, std::span<Entry> values, Format format) {
    // Values {4, 7} under key "X" give "X=0 4" and "X=1 7", the form that ReadListEntry reads
    // back.
    for (size_t i = 0; i < values.size(); ++i)
        out += key + "=" + std::to_string(i) + " " + format(values[i]) + "\n";
}

void AppendKey(std::string& out, const PreferenceKey& key) {
    const auto line = [&](const std::string& value) { out += key.key + "=" + value + "\n"; };
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    std::visit(
        Overload{
            [&](const IntBinding& b) { line(std::to_string(*b.value)); },
            [&](const FlagBinding& b) { line(flag(*b.value)); },
            [&](const IntFlagBinding& b) { line(flag(*b.value != 0)); },
            [&](const DoubleBinding& b) { line(FormatPreferenceDouble(*b.value)); },
            [&](const DoubleAccessorBinding& b) { line(FormatPreferenceDouble(b.get())); },
            [&](const TextBinding& b) { line(EncodeText(*b.value, b.form)); },
            [&](const WriteOnlyTextBinding& b) { line(EncodeText(b.get(), TextForm::kPlain)); },
            [&](const IntListBinding& b) {
                AppendList(out, key.key, b.values, [](int v) { return std::to_string(v); });
            },
            [&](const FlagListBinding& b) { AppendList(out, key.key, b.values, flag); },
            [&](const DoubleListBinding& b) { AppendList(out, key.key, b.values, FormatPreferenceDouble); },
            [&](const ColorBinding& b) { line(std::to_string(*b.saved)); },
            [&](const SizeBinding& b) { line(std::to_string(*b.cx) + " " + std::to_string(*b.cy)); },
        },
        key.binding);
}

void ApplyDefault(const PreferenceKey& key) {
    // Copies element by element into the spans that the bindings point at.
    const auto fill = [](auto values, const auto& defaults) {
        for (size_t i = 0; i < values.size(); ++i) values[i] = defaults[i];
    };
    std::visit(Overload{
                   [](const IntBinding& b) { *b.value = b.defaultValue; },
                   [](const FlagBinding& b) { *b.value = b.defaultValue; },
                   [](const IntFlagBinding& b) { *b.value = b.defaultValue; },
                   [](const DoubleBinding& b) { *b.value = b.defaultValue; },
                   [](const DoubleAccessorBinding& b) { b.set(b.defaultValue); },
                   [](const TextBinding& b) { *b.value = b.defaultValue; },
                   [](const WriteOnlyTextBinding&) {},
                   [&](const IntListBinding& b) { fill(b.values, b.defaults); },
                   [&](const FlagListBinding& b) { fill(b.values, b.defaults); },
                   [&](const DoubleListBinding& b) { fill(b.values, b.defaults); },
                   [](const ColorBinding& b) { *b.saved = *b.current = b.defaultValue; },
                   [](const SizeBinding&) {},
               },
               key.binding);
}

} // namespace

const char* PreferenceSectionName(PreferenceSection section) {
    switch (section) {
    case PreferenceSection::kDirectory:
        return "Directory";
    case PreferenceSection::kCalculation:
        return "CalculationPreferences";
    case PreferenceSection::kDisplay:
        return "DisplayPreferences";
    case PreferenceSection::kCurrentState:
        return "CurrentState";
    case PreferenceSection::kAddress:
        return "Address";
    case PreferenceSection::kBodiesToShow:
        return "BodiesToShow";
    case PreferenceSection::kColors:
        return "Colors";
    case PreferenceSection::kWindowSizes:
        return "WindowSizes";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

bool ParsePreferenceInt(std::string_view text, int& value) {
    // Lenient like atoi: "12abc" gives 12, and text without a number gives 0. Both succeed; only
    // overflow fails.
    const auto ec = ReadLeadingNumber(text, value).ec;
    if (ec == std::errc::invalid_argument) value = 0;
    return ec != std::errc::result_out_of_range;
}

bool ParsePreferenceDouble(std::string_view text, double& value) {
    const auto ec = ReadLeadingNumber(text, value).ec;
    if (ec == std::errc::invalid_argument) value = 0;
    // Overflow such as "1e999" fails, as does "inf", which from_chars reads but is not finite.
    return ec != std::errc::result_out_of_range && std::isfinite(value);
}

std::string FormatPreferenceDouble(double value) {
    char buffer[400]; // room for the largest finite double in fixed notation
    // Always six decimals: 0.5 is written as "0.500000".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0.000000");
}

int ReadPreferenceLines(std::istream& in, std::span<const PreferenceKey> keys,
                        std::vector<std::string>* refused) {
    // The keys by name, sorted, made at the first line that may name one: a file without keys (empty, or
    // only sections) makes no table. Of two keys of one name the first in the table is found.
    std::vector<std::pair<std::string_view, const PreferenceKey*>> byName;
    const auto find = [&](std::string_view name) -> const PreferenceKey* {
        if (byName.empty()) {
            byName.reserve(keys.size());
            for (const auto& key : keys) byName.emplace_back(key.key, &key);
            std::sort(byName.begin(), byName.end());
        }
        const auto at = std::lower_bound(byName.begin(), byName.end(), name,
                                         [](const auto& entry, std::string_view n) { return entry.first < n; });
        return at != byName.end() && at->first == name ? at->second : nullptr;
    };

    int known = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Strips the "\r" of files saved with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Headers are skipped and do not scope the lookup, so a key is recognised under any
        // section.
        if (line.empty() || line.front() == '[') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The name is everything before the first "=", untrimmed, so "Key =1" matches no key.
        const PreferenceKey* found = find(std::string_view(line).substr(0, equals));
        if (found == nullptr) continue;
        // Counts recognised keys, including those whose value was refused or ignored.
        ++known;
        const PreferenceKey& key = *found;
        std::string refusal;
        // afterRead runs only when ApplyValue stored something.
        if (ApplyValue(key, std::string_view(line).substr(equals + 1), refusal) && key.afterRead) key.afterRead();
        // The note reads like "Key=99 (accepted: 0 to 7)".
        if (!refusal.empty() && refused) refused->push_back(ShownLine(line) + " (accepted: " + refusal + ")");
    }
    return known;
}

std::string FormatPreferences(std::span<const PreferenceKey> keys,
                              std::span<const PreferenceSection> omitted) {
    std::string out;
    bool first = true;
    // Walks every section from the first enumerator up to kWindowSizes by number. Each header is
    // followed by a blank line, and sections after the first are preceded by one.
    for (int s = 0; s <= static_cast<int>(PreferenceSection::kWindowSizes); ++s) {
        const auto section = static_cast<PreferenceSection>(s);
        if (std::find(omitted.begin(), omitted.end(), section) != omitted.end()) continue;
        out += first ? "" : "\n";
        out += std::string("[") + PreferenceSectionName(section) + "]\n\n";
        first = false;
        for (const auto& key : keys)
            if (key.section == section) AppendKey(out, key);
    }
    return out;
}

bool SetPreferenceNumber(const PreferenceKey& key, double value) {
    // No range check here. An int takes the value truncated toward zero (2.9 gives 2), and any
    // other binding kind is left unchanged and gives false.
    if (const auto* b = std::get_if<IntBinding>(&key.binding))
        *b->value = static_cast<int>(value);
    else if (const auto* b = std::get_if<FlagBinding>(&key.binding))
        *b->value = value != 0;
    else if (const auto* b = std::get_if<IntFlagBinding>(&key.binding))
        *b->value = value != 0 ? 1 : 0;
    else if (const auto* b = std::get_if<DoubleBinding>(&key.binding))
        *b->value = value;
    else
        return false;
    return true;
}

void ApplyPreferenceDefaults(std::span<const PreferenceKey> keys,
                             const std::function<bool(const PreferenceKey&)>& wanted) {
    // An empty wanted means every key gets its default.
    for (const auto& key : keys)
        if (!wanted || wanted(key)) ApplyDefault(key);
}
