#include "cli/choice_names.h"

#include <cctype>

#include "cli/cli_errors.h"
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

std::string AllNames(const ChoiceKind& kind) {
    std::string names;
    for (const NamedChoice& choice : kind.choices) names += (names.empty() ? "" : ", ") + std::string(choice.name);
    return names;
}

} // namespace

const ChoiceKind& AyanamsaChoices() {
    // Names by the ayanamsa table's ids; the texts are the "Select Ayanamsa" chooser's. "lahiri" is the
    // Swiss Ephemeris' Lahiri (its sidereal mode 1), as swetest -sid1 gives it.
    static const ChoiceKind kind = [] {
        const std::pair<const char*, const char*> names[kAyanamsaCount] = {
            {"traditional-lahiri", "lahiri"}, {"kalomithra", ""},          {"raman", ""},
            {"deva-datta", ""},               {"krishnamoorthy", "kp"},    {"usha-shashi", ""},
            {"yukteshwar", ""},               {"jn-bhasin", "bhasin"},     {"chandra-hari", ""},
            {"fagan", "fagan-bradley"},       {"deluce", ""},              {"djwhal-khul", ""},
            {"aldebaran-15-taurus", ""},      {"galactic-center", ""},     {"hipparchos", ""},
            {"sassanian", ""},                {"tropical", "sayana"},      {"true-lahiri", "chitrapaksha"},
            {"surya-siddhanta", ""},          {"custom-star", ""},         {"rohini-paksha", ""},
            {"pushya-paksha", ""},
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
                                 {{0, "signs", "whole-sign", "Each rasi is a house"},
                                  {1, "equal", "", "Equal houses (30 deg each)"},
                                  {2, "nakshatra-padas", "", "Equal houses based on nakshatra padas (9 padas each)"},
                                  {3, "sripathi", "porphyry", "Porphyry houses (Sripathi)"},
                                  {4, "placidus", "", "Placidus houses (KP/Krishnamoorthy)"},
                                  {5, "koch", "", "Koch houses"},
                                  {6, "regiomontanus", "", "Regiomontanus houses"},
                                  {7, "campanus", "", "Campanus houses"},
                                  {8, "axial-rotation", "", "Axial rotation system houses"},
                                  {9, "polich-page", "topocentric", "Polich/Page (topocentric system) houses"},
                                  {10, "alcabitus", "", "Alcabitus houses"},
                                  {11, "surya-siddhanta", "sss", "SSS house system (Sri Surya Siddhanta)"}}};
    return kind;
}

const ChoiceKind& NodeChoices() {
    static const ChoiceKind kind{"--nodes",
                                 "node",
                                 {{0, "mean", "", "Mean lunar node for Rahu and Ketu"},
                                  {1, "true", "", "True lunar node for Rahu and Ketu"}}};
    return kind;
}

const ChoiceKind& YearChoices() {
    // The year kinds, with the texts of the dasa page's year menu.
    static const ChoiceKind kind{
        "--year",
        "year kind",
        {{kYearMeanTropical, "mean-tropical", "", "Mean tropical solar year (365.24219 days)"},
         {kYearTrueTropicalSolar, "true-tropical", "", "True tropical solar year (Sun traversing 360 deg tropically)"},
         {kYearMeanSidereal, "mean-sidereal", "", "Mean sidereal solar year (365.256364 days)"},
         {kYearTrueSiderealSolar, "true-sidereal", "", "True sidereal solar year (Sun traversing 360 deg sidereally)"},
         {kYearSavana, "savana", "", "Savana year (360 days)"},
         {kYearTithi, "tithi", "", "Year with 360 tithis"},
         {kYearMoonReturn, "moon-return", "", "Twelve returns of the Moon"},
         {kYearUserDefined, "user-defined", "", "User defined year (YearLength days)"}}};
    return kind;
}

const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text) {
    const std::string wanted = Folded(text);
    for (const NamedChoice& choice : kind.choices)
        if (!wanted.empty() && (wanted == Folded(choice.name) || wanted == Folded(choice.otherName) ||
                                wanted == Folded(choice.title)))
            return choice;
    throw InputError(kind.option, "\"" + text + "\" is no " + kind.what + "; expected one of " + AllNames(kind) +
                                      " (\"" + kind.option + " list\" lists them)");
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

std::vector<std::string> SettingsOfNamedOptions(const NamedOptions& named, int dasaCode) {
    std::vector<std::string> settings;
    if (!named.ayanamsa.empty())
        settings.push_back("UserSelectedAyanamsa=" + std::to_string(ReadChoice(AyanamsaChoices(), named.ayanamsa).value));
    if (!named.houses.empty())
        settings.push_back("HouseTypeWanted=" + std::to_string(ReadChoice(HouseChoices(), named.houses).value));
    if (!named.nodes.empty())
        settings.push_back("TrueNodes=" + std::to_string(ReadChoice(NodeChoices(), named.nodes).value));
    if (!named.year.empty())
        settings.push_back("YearDefinition=" + std::to_string(dasaCode) + " " +
                           std::to_string(ReadChoice(YearChoices(), named.year).value));
    return settings;
}
