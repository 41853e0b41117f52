/*
 * Keeps the table of chakra groups, builds the chakra context menu from it, maps the menu's
 * commands back to groups and makes the labels each group writes. ChakraGroupLabels chooses by
 * group. Planets use ChakraPlanetLabel. The sphuta, upagraha and special-lagna lists go through
 * AddAbbreviated and BodyLabel, which take star and sign from the chart's own tables. Sahamas go
 * through SahamaLabels, which works out both from the longitude.
 */
#include "views/chakras/chakra_groups.h"

#include <algorithm>

#include "core/body_names.h"
#include "chart/chart.h"
#include "core/chart_labels.h"
#include "core/computed_bodies.h"
#include "core/vocabulary_names.h"
#include "display/menu_commands.h"
#include "views/chakras/chakra_base.h"

// The rows are indexed by ChakraGroup, so their order must follow that enum.
const std::array<ChakraGroupInfo, kChakraGroupCount> g_chakraGroups = {{
    {33091, "Show Planets", "Planets:", 1.0, 1.0, 1.5},
    {33094, "Show Yogini and Mrityu", "Yogini & Mrityu:", 1.1, 1.1, 1.5},
    {33092, "Show Trisphuta etc", "Trisphuta etc:", 1.1, 1.5, 1.5},
    {33095, "Show Upagrahas", "Upagrahas:", 1.1, 1.5, 1.5},
    {33096, "Show Special Lagnas", "Special Lagnas:", 1.1, 1.5, 1.5},
    {33093, "Show Sahamas", "Sahamas (sahams):", 1.0, 1.0, 1.0},
}};

namespace {
// The order of each list is the order its labels are written in.
constexpr int kSphutas[] = {kPranaSphuta, kDehaSphuta, kMrityuSphuta, kSookshmaTriSphuta};
// Gulika and Maandi first, then Dhooma .. Yama Ghantaka.
constexpr int kUpagrahas[] = {kGulika, kMaandi, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// kLagna stays in this list, but AddAbbreviated drops it when withLagna is false.
constexpr int kSpecialLagnas[] = {kLagna,           kHoraLagna, kGhatiLagna, kPranapadaLagna,
                                  kSreeLagna,       kInduLagna, kBhriguBindu};

constexpr double kDegreesPerSign = 30.0;

// The star comes from the chart's 28-star table and the sign from column signColumn of its varga
// sign table. The longitude is left at 0 because a body's longitude is read from the chart.
ChakraLabel BodyLabel(std::string text, const CChart& chart, int body, int signColumn) {
    return {std::move(text), chart.m_nakshatra28[body], false, chart.m_vargaSign.Sign(body, signColumn), body};
}

// Taken as a template so that any of the fixed-size body arrays above can be passed.
template <class Bodies>
void AddAbbreviated(std::vector<ChakraLabel>& labels, const CChart& chart, const Bodies& bodies, bool withLagna,
                    int signColumn) {
    for (int body : bodies)
        if (withLagna || body != kLagna) labels.push_back(BodyLabel(ChosenPlanetAbbrevs()[body], chart, body, signColumn));
}
} // namespace

void BuildChakraMenu(QMenu& menu, int shownGroup, std::span<const int> greyed) {
    // An entry is enabled only if its command is absent from `greyed`, which is searched in a
    // straight line.
    const auto add = [&](const char* text, int command) {
        return AddCommand(menu, text, command, std::find(greyed.begin(), greyed.end(), command) == greyed.end());
    };
    for (int group = 0; group < kChakraGroupCount; ++group) {
        QAction* entry = add(g_chakraGroups[group].menu, g_chakraGroups[group].command);
        Check(entry, group == shownGroup);
        // This entry is disabled whatever `greyed` holds.
        if (group == kGroupYoginiMrityu) {
            entry->setEnabled(false);
            // A greyed entry cannot be hovered in every style: the reason also shows as its tip.
            entry->setStatusTip(kYoginiMrityuUnavailable);
            entry->setToolTip(kYoginiMrityuUnavailable);
            // A QMenu shows its actions' tooltips only once this is switched on.
            menu.setToolTipsVisible(true);
        }
    }
    menu.addSeparator();
    add("Base planet and division", kCmdChakraBasePlanet);
    add("Divisional chart to be used for planets", kCmdChakraBodyVarga);
    menu.addSeparator();
    add("Fully customize base nakshatra", kCmdChakraCustomBase);
}

// The Yogini and Mrityu row is skipped, so its command also yields -1.
int GroupOfCommand(int command) {
    for (int group = 0; group < kChakraGroupCount; ++group)
        if (g_chakraGroups[group].command == command && group != kGroupYoginiMrityu) return group;
    return -1;
}

std::string ChakraPlanetLabel(const CChart& chart, int body) {
    // The chart-language labels are used when they exist, else the body abbreviations. A
    // retrograde body's "X" becomes "(X)".
    const char* label = g_pszChartPlanetLabels ? g_pszChartPlanetLabels[body] : ChosenPlanetAbbrevs()[body];
    return chart.m_bodies[body].m_bRetrograde ? "(" + std::string(label) + ")" : std::string(label);
}

std::vector<ChakraLabel> ChakraGroupLabels(int group, const CChart& chart, bool withLagna, int signColumn) {
    std::vector<ChakraLabel> labels;
    switch (group) {
    case kGroupPlanets:
        // The loop runs from kLagna, or kSun without the lagna, through kKetu inclusive.
        for (int body = withLagna ? kLagna : kSun; body <= kKetu; ++body)
            labels.push_back(BodyLabel(ChakraPlanetLabel(chart, body), chart, body, signColumn));
        break;
    case kGroupYoginiMrityu:
        // The chart does not work out the Yogini and Mrityu places: the group has nothing to write.
        break;
    case kGroupSphutas:
        AddAbbreviated(labels, chart, kSphutas, withLagna, signColumn);
        break;
    case kGroupUpagrahas:
        AddAbbreviated(labels, chart, kUpagrahas, withLagna, signColumn);
        break;
    case kGroupSpecialLagnas:
        AddAbbreviated(labels, chart, kSpecialLagnas, withLagna, signColumn);
        break;
    case kGroupSahamas:
        // Sahamas ignore both withLagna and signColumn.
        labels = SahamaLabels(chart.m_specialPoint);
        break;
    // A group outside the enum gets no labels.
    default:
        break;
    }
    return labels;
}

std::vector<ChakraLabel> SahamaLabels(std::span<const CRasiLongitude, kSahamCount> sahams) {
    std::vector<ChakraLabel> labels;
    for (int i = 0; i < kSahamCount; ++i) {
        const double longitude = sahams[i].m_dLongitude;
        // The sign is the longitude divided by 30 and truncated: 95.5 / 30 = 3.18 gives sign 3.
        // Body -1 marks a sahama, and its longitude is kept for the tip.
        labels.push_back({g_sahamaShortNames[i], Star28OfLongitude(longitude), false,
                          static_cast<int>(longitude / kDegreesPerSign), -1, longitude});
    }
    return labels;
}
