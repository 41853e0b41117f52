// The names of the choices the command line takes, a table a kind (cli/choice_names.h).
#include <algorithm>
#include <cctype>

#include "cli/chart_sections.h"
#include "cli/choice_names.h"
#include "cli/dasa_listing.h"
#include "core/ayanamsa.h"
#include "core/return_charts.h"
#include "core/zodiac_names.h"
#include "document/dasa_codes.h"
#include "picture/chart_picture.h"

namespace {

// "Chara dasa of K.N.Rao" -> "chara-of-k-n-rao": its words in lower case joined by hyphens, "dasa" left out.
std::string DasaChoiceName(const std::string& title) {
    // The text starts as one empty word; each letter or digit is lowered onto the last word, and
    // any other character starts a new word only after a non-empty one, so "K.N.Rao" gives "k",
    // "n", "rao".
    std::vector<std::string> words(1);
    for (const char c : title) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    std::string name;
    // Only whole words equal to "dasa" are dropped, as is an empty last word left by a trailing
    // mark.
    for (const std::string& word : words)
        if (!word.empty() && word != "dasa") name += (name.empty() ? "" : "-") + word;
    return name;
}

} // namespace

const ChoiceKind& AyanamsaChoices() {
    // Names by the ayanamsa table's ids; the texts are the "Select Ayanamsa" chooser's. "lahiri" is the
    // Swiss Ephemeris' Lahiri (its sidereal mode 1), as swetest -sid1 gives it; "krishnamurti" is
    // swetest's own name for KP.
    static const ChoiceKind kind = [] {
        // The rows are matched to ayanamsa ids by their position, so their order follows the
        // ayanamsa table.
        const std::pair<const char*, std::vector<std::string>> names[kAyanamsaCount] = {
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
            {"true-lahiri",
             {"chitrapaksha", "true-chitra", "true-chitrapaksha", "true-citra", "true-chitrapaksa",
              "chitra-paksha"}},
            {"surya-siddhanta", {"suryasiddhanta"}},
            {"custom-star", {}},
            {"rohini-paksha", {"true-rohini", "rohini"}},
            {"pushya-paksha", {"true-pushya", "pushya"}},
        };
        // There is no optional word, and the remaining fields keep their defaults: listed, no
        // "all", and numbers not read as values.
        ChoiceKind ayanamsas{"--ayanamsa", "ayanamsa", {}, ""};
        // Each choice's value is its id, and its title is that id's dialog text from
        // g_ayanamsaTable.
        for (int id = 0; id < kAyanamsaCount; ++id)
            ayanamsas.choices.push_back(
                {id, names[id].first, names[id].second, g_ayanamsaTable[id].dialogText});
        return ayanamsas;
    }();
    return kind;
}

// The values are the HouseTypeWanted codes 0-11. The other names let common spellings through, so
// "porphyry" reads as 3 and "whole-sign" as 0.
const ChoiceKind& HouseChoices() {
    // The codes of HouseTypeWanted, with the texts of the house view's menu.
    static const ChoiceKind kind{
        "--houses",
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
         {11, "surya-siddhanta", {"sss", "sri-surya-siddhanta"}, "SSS house system (Sri Surya Siddhanta)"}},
        ""};
    return kind;
}

// The values 0 and 1 are those NodesInForce maps g_bTrueNodes to; "osculating" reads as true.
const ChoiceKind& NodeChoices() {
    static const ChoiceKind kind{
        "--nodes",
        "node",
        {{0, "mean", {"mean-node", "mean-nodes"}, "Mean lunar node for Rahu and Ketu"},
         {1, "true", {"true-node", "true-nodes", "osculating"}, "True lunar node for Rahu and Ketu"}},
        ""};
    return kind;
}

// The values are those PositionsInForce maps g_bTruePositions to, so "geometric" reads as 1.
const ChoiceKind& PositionChoices() {
    // TruePositions: geometric places, without light-time and aberration (the program's default); the
    // apparent places are what swetest gives by default.
    static const ChoiceKind kind{
        "--positions",
        "kind of positions",
        {{0, "apparent", {}, "Apparent positions (with light-time and aberration)"},
         {1, "true", {"geometric"}, "True positions (geometric, no light-time or aberration)"}},
        ""};
    return kind;
}

// The values are the kYear* constants, not places in the list. The day counts "365.24219",
// "365.256364" and "360" are other names, so a --year typed with one of them reads as that kind.
const ChoiceKind& YearChoices() {
    // The year kinds, with the texts of the dasa page's year menu; a year of so many days is also named
    // by its days.
    static const ChoiceKind kind{
        "--year",
        "year kind",
        {{kYearMeanTropical,
          "mean-tropical",
          {"tropical", "365.24219"},
          "Mean tropical solar year (365.24219 days)"},
         {kYearTrueTropicalSolar,
          "true-tropical",
          {},
          "True tropical solar year (Sun traversing 360 deg tropically)"},
         {kYearMeanSidereal,
          "mean-sidereal",
          {"sidereal", "365.256364"},
          "Mean sidereal solar year (365.256364 days)"},
         {kYearTrueSiderealSolar,
          "true-sidereal",
          {"true-solar"},
          "True sidereal solar year (Sun traversing 360 deg sidereally)"},
         {kYearSavana, "savana", {"360", "savana-360"}, "Savana year (360 days)"},
         {kYearTithi, "tithi", {"360-tithis"}, "Year with 360 tithis"},
         {kYearMoonReturn, "moon-return", {"lunar-return", "12-moon-returns"}, "Twelve returns of the Moon"},
         {kYearUserDefined, "user-defined", {"custom"}, "User defined year (YearLength days)"}},
        ""};
    return kind;
}

const ChoiceKind& DasaChoices() {
    // Each system by its title without "dasa" ("chara", "chara-of-k-n-rao"), and the spellings its
    // name is common in besides the transliterations the folding makes one.
    static const ChoiceKind kind = [] {
        // The rows are matched to the dasa codes by code, not by position. A code with no row gets
        // no other names.
        const std::pair<int, std::vector<std::string>> otherNames[] = {
            {0, {"vimshottari", "vimsottari-dasha", "udu"}},
            {1, {"ashtottari", "astottari", "ashtottri"}},
            {2, {"kala-chakra"}},
            {4, {"dwisaptati", "dvisaptati", "72-sama"}},
            {5, {"shattrimsa", "36-sama"}},
            {7, {"chaturashiti", "84-sama"}},
            {8, {"shatabdika", "100"}},
            {11, {"shashtihayani", "60-hayani"}},
            {28, {"sudasa-of-sri-lagna"}},
            {33, {"jaimini-chara"}},
            {38, {"shula"}},
            {61, {"naisargika-of-planets"}},
        };
        // With "dasa" as the optional word, typed text and names both lose it. "Vimshottari Dasha"
        // therefore folds to "vimsottari", the key of code 0's other name. Of the kinds here, only
        // this one sets takesValues.
        ChoiceKind dasas{"--dasa", "dasa system", {}, "dasa"};
        dasas.takesValues = true;
        for (const int code : DasaCodes()) {
            // The title keeps the system's full name for messages, while the name is the
            // hyphenated form from DasaChoiceName.
            NamedChoice choice{code, DasaChoiceName(DasaSystemName(code)), {}, DasaSystemName(code)};
            for (const auto& [withCode, others] : otherNames)
                if (withCode == code) choice.otherNames = others;
            dasas.choices.push_back(std::move(choice));
        }
        return dasas;
    }();
    return kind;
}

// Unlike the other kinds, this one is built anew at each call and returned by value, so it reads
// the current labels, names and titles.
ChoiceKind VargaChoices() {
    // Each column by its label ("D-9"; "D-10 (Trd)" also as "D-10"), its varga's name ("Navamsa") and the
    // other names common for it.
    const std::pair<int, std::vector<std::string>> otherNames[] = {
        {0, {"rasi-chart", "d1"}},
        {3, {"drekana", "dreshkana", "drekkanam"}},
        {4, {"turyamsa", "chaturamsa"}},
        {6, {"shashtamsa", "sashtamsa"}},
        {10, {"ekadasamsa", "labhamsa"}},
        {11, {"dvadasamsa"}},
        {12, {"kalamsa", "shodashamsa"}},
        {14, {"chaturvimsamsa"}},
        {15, {"bhamsa", "saptavimsamsa"}},
        {16, {"trimshamsha"}},
        {17, {"chatvarimsamsa"}},
        {18, {"panchavimsamsa"}},
        {19, {"shashtiamsa"}},
        {25, {"nadiamsa", "nadi-amsa"}},
    };
    // The kind is not listed, so an error spells out every label; "all" stands for every column.
    ChoiceKind vargas{"--vargas", "varga", {}, "", false, "all"};
    vargas.otherOptions = {"--varga"};
    for (int column = 0; column < kVargaColumnCount; ++column) {
        const std::string& label = g_strVargaLabels[column];
        // A column with an empty label gets no choice, so the values can skip numbers, but each
        // value is its column index.
        if (label.empty()) continue;
        NamedChoice choice{column, label, {}, g_vargaTitles[column]};
        // The text before the first " (" becomes an other name, and it folds to a key such as
        // "d10", so "d10" and "D 10" read as that column.
        if (const auto note = label.find(" ("); note != std::string::npos)
            choice.otherNames.push_back(label.substr(0, note));
        if (!g_vargaNames[column].empty()) choice.otherNames.push_back(g_vargaNames[column]);
        // These are appended after the bare label and the varga name, unlike the dasa rows, which
        // replace the list.
        for (const auto& [withColumn, others] : otherNames)
            if (withColumn == column)
                choice.otherNames.insert(choice.otherNames.end(), others.begin(), others.end());
        vargas.choices.push_back(std::move(choice));
    }
    return vargas;
}

const ChoiceKind& SectionChoices() {
    static const ChoiceKind kind = [] {
        // Each value is the section's place in ChartSectionNames, and its name and title are the
        // same text. The kind is not listed, and "all" takes every section.
        ChoiceKind sections{"--sections", "section", {}, "", false, "all"};
        const std::vector<std::string>& names = ChartSectionNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            sections.choices.push_back({static_cast<int>(i), names[i], {}, names[i]});
        return sections;
    }();
    return kind;
}

const ChoiceKind& PictureChoices() {
    static const ChoiceKind kind = [] {
        const std::pair<std::string_view, std::vector<std::string>> otherNames[] = {
            {"south", {"south-indian", "south-india"}},
            {"north", {"north-indian", "north-india"}},
            {"east", {"east-indian", "east-india", "bengali"}},
            {"sarvatobhadra", {"sarvatobhadra-chakra", "sbc"}},
            {"tripataki", {"tripatki"}},
            {"shoola", {"shula", "trishoola"}},
        };
        // With "chakra" as the optional word, "sarvatobhadra chakra" folds the same as
        // "sarvatobhadra". The kind is not listed, so an error names every form.
        ChoiceKind forms{"--chart", "chart or chakra", {}, "chakra", false};
        // Each value is the form's index in kPictureForms, and other names are attached by
        // comparing the form's name with each row.
        for (std::size_t i = 0; i < std::size(kPictureForms); ++i) {
            const std::string name(kPictureForms[i].name);
            NamedChoice choice{static_cast<int>(i), name, {}, name};
            for (const auto& [withName, others] : otherNames)
                if (withName == name) choice.otherNames = others;
            forms.choices.push_back(std::move(choice));
        }
        return forms;
    }();
    return kind;
}

std::vector<ChoiceKind> NameTables() {
    // Each kind is copied into the vector in this order. VargaChoices is built afresh here, and
    // the others are copied from their statics.
    return {AyanamsaChoices(), HouseChoices(), NodeChoices(),    PositionChoices(), YearChoices(),
            DasaChoices(),     VargaChoices(), SectionChoices(), PictureChoices()};
}
