#include "cli/option_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "cli/choice_names.h"
#include "cli/cli_errors.h"
#include "cli/nearest_names.h"
#include "cli/notices.h"
#include "core/ayanamsa.h"
#include "core/custom_varga_names.h"
#include "core/ephemeris_setup.h"
#include "core/star_catalogue_copy.h"
#include "core/whole_file.h"
#include "document/varga_labels.h"
#include "settings/field_checks.h"
#include "settings/ephemeris_range.h"
#include "settings/preference_keys.h"
#include "settings/preferences.h"

namespace {

std::size_t LongestKeyLength() {
    static const std::size_t longest =
        std::ranges::max(PreferenceKeys(), {}, [](const PreferenceKey& key) { return key.key.size(); }).key.size();
    return longest;
}

const PreferenceKey* FindKey(const std::string& name) {
    for (const PreferenceKey& key : PreferenceKeys())
        if (key.key == name) return &key;
    return nullptr;
}

bool IsFlag(const PreferenceKey& key) {
    return std::holds_alternative<FlagBinding>(key.binding) || std::holds_alternative<IntFlagBinding>(key.binding);
}

// "first second" split at its first space; none without a space.
std::optional<std::pair<std::string_view, std::string_view>> TwoParts(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    return std::make_pair(text.substr(0, space), text.substr(space + 1));
}

// An entry of a list of `size`: "index entry", the index one of the list's, the entry as `isEntry` wants.
template <class IsEntry> bool IsListEntry(std::string_view text, std::size_t size, IsEntry isEntry) {
    const auto parts = TwoParts(text);
    const std::optional<int> index = parts ? ParseInteger(parts->first) : std::nullopt;
    return index && *index >= 0 && static_cast<std::size_t>(*index) < size && isEntry(parts->second);
}

// What a value of `key` must look like, when `value` does not; empty when it does. The key's range is
// checked once the value is applied.
std::string ExpectedForm(const PreferenceKey& key, std::string_view value) {
    // The preference file is read leniently, as "12abc" or "abc" were always read (12 and 0); a value typed
    // on the command line is taken only when it scans in full, as an edit box's.
    const auto isInt = [](std::string_view text) { return ParseInteger(text).has_value(); };
    const auto isNumber = [](std::string_view text) { return ParseNumber(text).has_value(); };
    const auto isFlag = [](std::string_view text) { return text == "0" || text == "1"; };
    const auto list = [](std::size_t size, const char* entry) {
        return "an index from 0 to " + std::to_string(size - 1) + ", a space and " + entry + ", as 0 1";
    };
    return std::visit(
        [&](const auto& b) -> std::string {
            using Binding = std::decay_t<decltype(b)>;
            if constexpr (std::is_same_v<Binding, IntBinding> || std::is_same_v<Binding, ColorBinding>)
                return isInt(value) ? "" : "a whole number";
            else if constexpr (std::is_same_v<Binding, DoubleBinding> ||
                               std::is_same_v<Binding, DoubleAccessorBinding>)
                return isNumber(value) ? "" : "a number";
            else if constexpr (std::is_same_v<Binding, IntListBinding>)
                return IsListEntry(value, b.values.size(), isInt) ? "" : list(b.values.size(), "a whole number");
            else if constexpr (std::is_same_v<Binding, FlagListBinding>)
                return IsListEntry(value, b.values.size(), isFlag) ? "" : list(b.values.size(), "0 or 1");
            else if constexpr (std::is_same_v<Binding, DoubleListBinding>)
                return IsListEntry(value, b.values.size(), isNumber) ? "" : list(b.values.size(), "a number");
            else if constexpr (std::is_same_v<Binding, SizeBinding>) {
                const auto parts = TwoParts(value);
                return parts && isInt(parts->first) && isInt(parts->second) ? "" : "two whole numbers, as 800 600";
            } else
                return ""; // a text, or a switch (checked apart)
        },
        key.binding);
}

// The option that takes by name what an unknown key seems to mean ("Ayanamsa" for --ayanamsa), or nothing.
std::string NamedOptionHint(const std::string& name) {
    std::string folded;
    for (char c : name) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const ChoiceKind* kind : {&AyanamsaChoices(), &HouseChoices(), &NodeChoices(), &PositionChoices(), &YearChoices()}) {
        const std::string what = kind->what;
        if (folded.find(what.substr(0, what.find(' '))) != std::string::npos)
            return std::string("; the ") + kind->what + " is also taken by name: " + kind->option + " NAME (" +
                   kind->option + " list lists them)";
    }
    return "";
}

// One setting checked: "Key=Value" with a known key, and for a flag 0 or 1.
void CheckSetting(const std::string& setting) {
    // The settings are applied as the lines of a preference file: a line break would give another key.
    if (setting.find_first_of("\r\n") != std::string::npos)
        throw InputError("--set", "\"" + setting + "\" holds a line break; a setting is one line, as TrueNodes=1");
    const auto equals = setting.find('=');
    if (equals == std::string::npos || equals == 0)
        throw InputError("--set", "\"" + setting + "\" is not an option; expected Key=Value, as TrueNodes=1");
    const std::string name = setting.substr(0, equals);
    const PreferenceKey* key = FindKey(name);
    if (!key && name.size() > LongestKeyLength()) {
        // Too long to be a key or a slip of one: refused before any key is compared with it.
        constexpr std::size_t kShown = 40;
        throw InputError("--set", "unknown option \"" + name.substr(0, kShown) + "...\" of " +
                                      std::to_string(name.size()) + " letters; no key has more than " +
                                      std::to_string(LongestKeyLength()));
    }
    if (!key) {
        std::string nearest;
        for (const std::string& near : NearestKeys(name, 3)) nearest += (nearest.empty() ? "" : ", ") + near;
        throw InputError("--set", "unknown option \"" + name + "\"; the nearest keys are " + nearest + NamedOptionHint(name));
    }
    const std::string value = setting.substr(equals + 1);
    if (IsFlag(*key) && value != "0" && value != "1")
        throw InputError("--set", "\"" + setting + "\": " + name + " is a switch; expected 0 or 1");
    if (std::holds_alternative<WriteOnlyTextBinding>(key->binding))
        throw InputError("--set", "\"" + name + "\" is worked out by the program and cannot be set");
    if (const std::string expected = ExpectedForm(*key, value); !expected.empty())
        throw InputError("--set", "\"" + setting + "\": expected " + expected);
}

} // namespace

std::vector<std::string> NearestKeys(const std::string& key, std::size_t count) {
    std::vector<std::string> keys;
    for (const PreferenceKey& candidate : PreferenceKeys()) keys.push_back(candidate.key);
    return NearestNames(key, keys, count);
}

void PrepareOptions(const std::string& iniFile, const std::vector<std::string>& settings) {
    if (!iniFile.empty()) {
        const FileReadResult file = ReadFileWhole(iniFile, kPreferenceFileLimit);
        if (file.outcome == FileReadResult::Outcome::kMissing)
            throw InputError("--ini", "there is no preference file \"" + iniFile + "\"");
        if (file.outcome == FileReadResult::Outcome::kUnreadable) throw InputError("--ini", file.message);
    }
    for (const std::string& setting : settings) CheckSetting(setting);

    // The command line starts many times over one installed star catalogue: its check is kept in the
    // user's cache, and the library reads the anchor stars' lines alone unless the ayanamsa is held on
    // another star. It shows no list of the catalogue's stars: that is not made. Its dates are checked
    // against the ephemeris files one by one.
    KeepCheckedStarCatalogueInCache();
    GiveLibraryAnchorStarsOnly(true);
    PutOffEphemerisYearRange();
    InitPreferences(iniFile, StarListing::kLater);
    if (!g_strPreferenceFileNotice.empty()) {
        // The run goes on with the built-in values in their place, as the window does; said on one line.
        std::string notice = g_strPreferenceFileNotice;
        std::replace(notice.begin(), notice.end(), '\n', ' ');
        TellNotice("kalomithra: warning: " + notice);
    }
    // Said as the window says it at start: the numbers still come, less precise.
    if (const std::string folder = EphemerisFolderInUse(); !HoldsEphemerisFiles(folder))
        TellNotice("kalomithra: warning: " + NoEphemerisFilesNotice(folder));
    if (!settings.empty()) {
        std::string lines;
        for (const std::string& setting : settings) lines += setting + "\n";
        std::vector<std::string> refused;
        ApplyPreferenceLines(lines, refused);
        if (!refused.empty()) throw InputError("--set", refused.front());
    }
    // The vargas' labels as a document names them (the variants in force), and the user's own vargas'
    // from them: the same whatever this process cast before.
    BuildVargaLabels();
    BuildCustomVargaNames();
    if (const auto anchor = StarAnchorOf(g_ayanamsaSettings.m_nAyanamsaId);
        anchor && std::none_of(std::begin(kAnchorStars), std::end(kAnchorStars),
                               [&anchor](const AnchorStar& star) { return anchor->star == star.star; }))
        GiveLibraryAnchorStarsOnly(false);
}
