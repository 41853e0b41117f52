#include "cli/choice_names.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "cli/cli_errors.h"
#include "cli/nearest_names.h"
#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/return_charts.h"

namespace {

// Letters and digits in lower case.
std::string Folded(const std::string& text) {
    std::string folded;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// A year typed as its number of days ("365.25"), or none.
std::optional<double> YearDays(const std::string& text) {
    double days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (error != std::errc() || end != text.data() + text.size() || !(days > 0)) return std::nullopt;
    return days;
}

// A year kind whose own name is the text ("360", savana).
bool IsNamedYear(const std::string& text) {
    for (const NamedChoice& choice : YearChoices().choices)
        for (const char* other : choice.otherNames)
            if (text == other) return true;
    return false;
}

} // namespace

const ChoiceKind& AyanamsaChoices() {
    // Names by the ayanamsa table's ids; the texts are the "Select Ayanamsa" chooser's. "lahiri" is the
    // Swiss Ephemeris' Lahiri (its sidereal mode 1), as swetest -sid1 gives it; "krishnamurti" is
    // swetest's own name for KP.
    static const ChoiceKind kind = [] {
        const std::pair<const char*, std::vector<const char*>> names[kAyanamsaCount] = {
            {"traditional-lahiri", {"lahiri"}},
            {"kalomithra", {}},
            {"raman", {"bv-raman"}},
            {"deva-datta", {"devadatta"}},
            {"krishnamoorthy", {"kp", "krishnamurti", "krishnamurthy", "krishnamurty", "kp-krishnamurti"}},
            {"usha-shashi", {"usha-sashi", "ushashashi"}},
            {"yukteshwar", {"yukteswar", "sri-yukteswar", "sri-yukteshwar"}},
            {"jn-bhasin", {"bhasin"}},
            {"chandra-hari", {}},
            {"fagan", {"fagan-bradley"}},
            {"deluce", {"de-luce"}},
            {"djwhal-khul", {"djwhal"}},
            {"aldebaran-15-taurus", {"aldebaran", "aldebaran-15-tau"}},
            {"galactic-center", {"galactic-centre", "galactic-center-0-sag", "gc"}},
            {"hipparchos", {"hipparchus"}},
            {"sassanian", {"sassanid"}},
            {"tropical", {"sayana", "none"}},
            {"true-lahiri", {"chitrapaksha", "true-chitra", "true-chitrapaksha", "true-citra", "true-chitrapaksa",
                             "chitra-paksha"}},
            {"surya-siddhanta", {"suryasiddhanta"}},
            {"custom-star", {}},
            {"rohini-paksha", {"true-rohini", "rohini"}},
            {"pushya-paksha", {"true-pushya", "pushya"}},
        };
        ChoiceKind ayanamsas{"--ayanamsa", "ayanamsa", {}};
        for (int id = 0; id < kAyanamsaCount; ++id)
            ayanamsas.choices.push_back({id, names[id].first, names[id].second, g_ayanamsaTable[id].dialogText});
        return ayanamsas;
    }();
    return kind;
}

const ChoiceKind& HouseChoices() {
    // The codes of HouseTypeWanted, with the texts of the house view's menu.
    static const ChoiceKind kind{"--houses",
                                 "house system",
                                 {{0, "signs", {"whole-sign", "whole", "whole-signs", "rasi"}, "Each rasi is a house"},
                                  {1, "equal", {"equal-houses"}, "Equal houses (30 deg each)"},
                                  {2, "nakshatra-padas", {"padas"}, "Equal houses based on nakshatra padas (9 padas each)"},
                                  {3, "sripathi", {"sripati", "porphyry", "porphyrius"}, "Porphyry houses (Sripathi)"},
                                  {4, "placidus", {}, "Placidus houses (KP/Krishnamoorthy)"},
                                  {5, "koch", {}, "Koch houses"},
                                  {6, "regiomontanus", {"regio"}, "Regiomontanus houses"},
                                  {7, "campanus", {}, "Campanus houses"},
                                  {8, "axial-rotation", {"meridian"}, "Axial rotation system houses"},
                                  {9, "polich-page", {"topocentric"}, "Polich/Page (topocentric system) houses"},
                                  {10, "alcabitus", {"alcabitius", "alchabitius"}, "Alcabitus houses"},
                                  {11, "surya-siddhanta", {"sss", "sri-surya-siddhanta"}, "SSS house system (Sri Surya Siddhanta)"}}};
    return kind;
}

const ChoiceKind& NodeChoices() {
    static const ChoiceKind kind{"--nodes",
                                 "node",
                                 {{0, "mean", {"mean-node", "mean-nodes"}, "Mean lunar node for Rahu and Ketu"},
                                  {1, "true", {"true-node", "true-nodes", "osculating"}, "True lunar node for Rahu and Ketu"}}};
    return kind;
}

const ChoiceKind& PositionChoices() {
    // TruePositions: geometric places, without light-time and aberration (the program's default); the
    // apparent places are what swetest gives by default.
    static const ChoiceKind kind{"--positions",
                                 "kind of positions",
                                 {{0, "apparent", {}, "Apparent positions (with light-time and aberration)"},
                                  {1, "true", {"geometric"}, "True positions (geometric, no light-time or aberration)"}}};
    return kind;
}

const ChoiceKind& YearChoices() {
    // The year kinds, with the texts of the dasa page's year menu; a year of so many days is also named
    // by its days.
    static const ChoiceKind kind{
        "--year",
        "year kind",
        {{kYearMeanTropical, "mean-tropical", {"tropical", "365.24219"}, "Mean tropical solar year (365.24219 days)"},
         {kYearTrueTropicalSolar, "true-tropical", {}, "True tropical solar year (Sun traversing 360 deg tropically)"},
         {kYearMeanSidereal, "mean-sidereal", {"sidereal", "365.256364"}, "Mean sidereal solar year (365.256364 days)"},
         {kYearTrueSiderealSolar, "true-sidereal", {"true-solar"}, "True sidereal solar year (Sun traversing 360 deg sidereally)"},
         {kYearSavana, "savana", {"360", "savana-360"}, "Savana year (360 days)"},
         {kYearTithi, "tithi", {"360-tithis"}, "Year with 360 tithis"},
         {kYearMoonReturn, "moon-return", {"lunar-return", "12-moon-returns"}, "Twelve returns of the Moon"},
         {kYearUserDefined, "user-defined", {"custom"}, "User defined year (YearLength days)"}}};
    return kind;
}

const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text) {
    const std::string wanted = Folded(text);
    for (const NamedChoice& choice : kind.choices) {
        if (wanted.empty()) break;
        if (wanted == Folded(choice.name) || wanted == Folded(choice.title)) return choice;
        for (const char* other : choice.otherNames)
            if (wanted == Folded(other)) return choice;
    }
    std::vector<std::string> names;
    for (const NamedChoice& choice : kind.choices) {
        names.push_back(choice.name);
        names.insert(names.end(), choice.otherNames.begin(), choice.otherNames.end());
    }
    std::string nearest;
    for (const std::string& name : NearestNames(text, names, 3)) nearest += (nearest.empty() ? "" : ", ") + name;
    throw InputError(kind.option, "\"" + text + "\" is no " + kind.what + "; did you mean " + nearest + "? (\"" +
                                      kind.option + " list\" lists them)");
}

std::string ChoiceName(const ChoiceKind& kind, int value) {
    for (const NamedChoice& choice : kind.choices)
        if (choice.value == value) return choice.name;
    return std::to_string(value);
}

std::string AyanamsaInForce() {
    return ChoiceName(AyanamsaChoices(), g_ayanamsaSettings.m_nAyanamsaId);
}

std::string NodesInForce() {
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
    if (!named.ayanamsa.empty())
        settings.push_back("UserSelectedAyanamsa=" + std::to_string(ReadChoice(AyanamsaChoices(), named.ayanamsa).value));
    if (!named.houses.empty())
        settings.push_back("HouseTypeWanted=" + std::to_string(ReadChoice(HouseChoices(), named.houses).value));
    if (!named.nodes.empty())
        settings.push_back("TrueNodes=" + std::to_string(ReadChoice(NodeChoices(), named.nodes).value));
    if (!named.positions.empty())
        settings.push_back("TruePositions=" + std::to_string(ReadChoice(PositionChoices(), named.positions).value));
    if (!named.year.empty()) {
        const std::string code = std::to_string(dasaCode);
        if (const std::optional<double> days = YearDays(named.year); days && !IsNamedYear(named.year)) {
            settings.push_back("YearDefinition=" + code + " " + std::to_string(kYearUserDefined));
            settings.push_back("YearLength=" + code + " " + named.year);
        } else {
            settings.push_back("YearDefinition=" + code + " " + std::to_string(ReadChoice(YearChoices(), named.year).value));
        }
    }
    return settings;
}
