/*
 * Turns names typed for options into their choices, and choice values back into names.
 * FoldedChoiceName reduces any name to one comparable key, and ReadChoice compares the typed
 * text's key with each choice's name, then its title and other names. When nothing matches,
 * ReadChoice throws InputError carrying the nearest names. The *InForce functions name the
 * process-wide settings through ChoiceName. SettingsOfNamedOptions turns the named options of a
 * run into --set entries, reading --year as a count of days when it is a positive number that no
 * year kind has as a name.
 */
#include "cli/choice_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "cli/cli_errors.h"
#include "cli/nearest_names.h"
#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/return_charts.h"

namespace {

// The transliterations folded into one: the first spelling of each pair is read as the second.
constexpr std::pair<std::string_view, std::string_view> kSameSounds[] = {
    {"sh", "s"}, {"th", "t"}, {"w", "v"}, {"aa", "a"}, {"ee", "i"}, {"ii", "i"}, {"oo", "u"}, {"uu", "u"},
};

// A year typed as its number of days ("365.25"), or none.
std::optional<double> YearDays(const std::string& text) {
    double days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    // Only a number filling the whole text and above zero counts: "365.25" gives 365.25, while
    // "365d", "0" or "-1" give nothing, and the !(days > 0) form also refuses NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(days > 0)) return std::nullopt;
    return days;
}

// A year kind whose own name is the text ("360", savana).
bool IsNamedYear(const std::string& text) {
    // Only other names are checked: "360" is the savana kind's other name, so it is read as that
    // kind and not as a user-defined length.
    for (const NamedChoice& choice : YearChoices().choices)
        for (const std::string& other : choice.otherNames)
            if (text == other) return true;
    return false;
}

} // namespace

std::string FoldedChoiceName(const std::string& text, const std::string& optionalWord) {
    std::string folded;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Pairs are applied in table order, and each search resumes after the text just put in:
    // "vimshottari" becomes "vimsottari", "sheel" becomes "sil".
    for (const auto& [written, read] : kSameSounds)
        for (auto at = folded.find(written); at != std::string::npos;
             at = folded.find(written, at + read.size()))
            folded.replace(at, written.size(), read);
    // The word is cut wherever it occurs, after the spellings are folded, so with "dasa" as the
    // word, "Chara Dasha" folds to "chara".
    if (!optionalWord.empty())
        for (auto at = folded.find(optionalWord); at != std::string::npos; at = folded.find(optionalWord, at))
            folded.erase(at, optionalWord.size());
    return folded;
}

const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text, const std::string& option) {
    const auto folded = [&](const std::string& name) { return FoldedChoiceName(name, kind.optionalWord); };
    const std::string wanted = folded(text);
    // A text that folds to nothing (only marks, or only the optional word) matches no choice and
    // goes straight to the error.
    if (!wanted.empty()) {
        // All names are tried before any title or other name, so a choice's name wins over another
        // choice's other name that folds the same.
        for (const NamedChoice& choice : kind.choices)
            if (wanted == folded(choice.name)) return choice;
        for (const NamedChoice& choice : kind.choices) {
            if (wanted == folded(choice.title)) return choice;
            for (const std::string& other : choice.otherNames)
                if (wanted == folded(other)) return choice;
        }
    }
    // The names nearest as folded, each written as the table first has it.
    std::vector<std::string> names, foldedNames;
    // Names that fold the same are suggested once, spelt as first met: a choice's name before its
    // other names.
    const auto add = [&](const std::string& name) {
        std::string key = folded(name);
        if (std::find(foldedNames.begin(), foldedNames.end(), key) != foldedNames.end()) return;
        names.push_back(name);
        foldedNames.push_back(std::move(key));
    };
    for (const NamedChoice& choice : kind.choices) {
        add(choice.name);
        for (const std::string& other : choice.otherNames) add(other);
    }
    std::string nearest;
    // Each folded name picked is mapped back to its written form by its position in foldedNames.
    for (const std::string& name : NearestNames(wanted, foldedNames, 3)) {
        const std::string& written = names[static_cast<std::size_t>(
            std::find(foldedNames.begin(), foldedNames.end(), name) - foldedNames.begin())];
        nearest += (nearest.empty() ? "" : ", ") + written;
    }
    // An option given by the caller replaces the kind's own in the message, as for --varga.
    const std::string& named = option.empty() ? kind.option : option;
    std::string all;
    // A kind that cannot be listed with "OPTION list" has all its names written into the message
    // instead.
    if (!kind.listed)
        for (const NamedChoice& choice : kind.choices) all += (all.empty() ? "" : ", ") + choice.name;
    throw InputError(
        named, "\"" + text + "\" is no " + kind.what + "; did you mean " + nearest + "? " +
                   (kind.listed ? "(\"" + kind.option + " list\" lists them)" : "(the names: " + all + ")"));
}

// The first choice with the value wins; a value no choice has comes back as its digits.
std::string ChoiceName(const ChoiceKind& kind, int value) {
    for (const NamedChoice& choice : kind.choices)
        if (choice.value == value) return choice.name;
    return std::to_string(value);
}

std::string AyanamsaInForce() {
    return ChoiceName(AyanamsaChoices(), g_ayanamsaSettings.m_nAyanamsaId);
}

std::string NodesInForce() {
    // The flag becomes 1 or 0, the values of the true and mean choices.
    return ChoiceName(NodeChoices(), g_bTrueNodes ? 1 : 0);
}

std::string HousesInForce() {
    return ChoiceName(HouseChoices(), g_nHouseTypeWanted);
}

std::string PositionsInForce() {
    return ChoiceName(PositionChoices(), g_bTruePositions ? 1 : 0);
}

std::vector<std::string> SettingsOfNamedOptions(const NamedOptions& named, int dasaCode) {
    std::vector<std::string> settings;
    // Each given option goes through ReadChoice, so a bad name throws before any entry is
    // returned: "--ayanamsa raman" gives "UserSelectedAyanamsa=2".
    if (!named.ayanamsa.empty())
        settings.push_back("UserSelectedAyanamsa=" + std::to_string(ReadChoice(AyanamsaChoices(), named.ayanamsa).value));
    if (!named.houses.empty())
        settings.push_back("HouseTypeWanted=" + std::to_string(ReadChoice(HouseChoices(), named.houses).value));
    if (!named.nodes.empty())
        settings.push_back("TrueNodes=" + std::to_string(ReadChoice(NodeChoices(), named.nodes).value));
    if (!named.positions.empty())
        settings.push_back("TruePositions=" + std::to_string(ReadChoice(PositionChoices(), named.positions).value));
    if (!named.year.empty()) {
        // The year kind belongs to one dasa, so its entries begin with that dasa's code and a
        // space.
        const std::string code = std::to_string(dasaCode);
        // A day count no kind names becomes the user-defined kind plus YearLength with the text as
        // typed; "365.24219" parses as days, but it is the mean-tropical kind's other name, so it
        // takes the other branch.
        if (const std::optional<double> days = YearDays(named.year); days && !IsNamedYear(named.year)) {
            settings.push_back("YearDefinition=" + code + " " + std::to_string(kYearUserDefined));
            settings.push_back("YearLength=" + code + " " + named.year);
        } else {
            settings.push_back("YearDefinition=" + code + " " + std::to_string(ReadChoice(YearChoices(), named.year).value));
        }
    }
    return settings;
}
