/*
 * Builds the item lists for several CVargaChooserDlg dialogs, whose chosen positions land in int
 * members. The tara and special-tithi texts are composed once and kept in function-local statics.
 * The house and planet lists join the lagna names and the planet names in opposite orders, so the
 * meaning of a position depends on the dialog. CBasePlanetDlg shows a caller-given list of body
 * numbers, maps the chosen position back to a body number and can preset a body by its number.
 */
#include "shell/dialogs/select_dlgs.h"

#include "core/body_names.h"
#include "core/calendar_names.h"
#include "core/vocabulary_names.h"
#include "shell/help_topics.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

namespace {

// Twelve special tithis, each with its house: "Janma tithi (1st)".
constexpr int kNatalSpecialTithiCount = 12;

// "Janma tara (birth)": the tara's name in sentence case and its meaning in lower case.
ItemList TaraItems() {
    // The lambda runs only on the first call; later calls reuse the built texts.
    static const std::vector<std::string> texts = [] {
        const auto lower = [](std::string text) {
            // Each char is cast to unsigned char before std::tolower, because a negative char
            // value is undefined behaviour there.
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        std::vector<std::string> made;
        for (int i = 0; i < kTaraCount; ++i) {
            const std::string name = g_taraNames[i];
            // Only the first letter keeps its case. A name spelled "JANMA" would give "Janma", and
            // a meaning "Birth" gives "birth".
            made.push_back(name.substr(0, 1) + lower(name.substr(1)) + " tara (" + lower(g_taraMeanings[i]) +
                           ")");
        }
        return made;
    }();
    return TextItems(texts);
}

ItemList SpecialTithiItems() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kNatalSpecialTithiCount; ++i)
            made.push_back(std::string(g_specialTithiNames[i]) + " (" + g_houseOrdinals[i] + ")");
        return made;
    }();
    return TextItems(texts);
}

// The lagnas of the house and planet lists, as those lists write them.
const char* const kLagnaNames[] = {"Lagna",       "Arudha lagna", "Upapada lagna", "Hora lagna",
                                   "Ghati lagna", "Bhava lagna",  "Varnada lagna"};
// The count is taken from the array, so adding a name changes it; it is 7 now.
constexpr int kLagnaCount = static_cast<int>(std::size(kLagnaNames));

ItemList Joined(ItemList first, const ItemList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

ItemList LagnaFirstItems() {
    // The lagnas take positions 0 to 6 and the planets follow, so in the house dialog a "From"
    // index of 7 or more names a planet.
    return Joined(NameItems(kLagnaNames, 0, kLagnaCount), NameItems(g_planetNames, 1, 9));
}

ItemList PlanetFirstItems() {
    // This is the reverse order: the planets come first and the seven lagnas end the list.
    return Joined(NameItems(g_planetNames, 1, 9), NameItems(kLagnaNames, 0, kLagnaCount));
}

} // namespace

KH_DIALOG_HELP(CSelectTaraDlg, "dialogs.html");

CSelectTaraDlg::CSelectTaraDlg(QWidget* parent)
    : CVargaChooserDlg(parent, "Select a tara under nava-tara scheme",
                       {IntOption("Tara", TaraItems(), m_nTara)}) {}

KH_DIALOG_HELP(CSelectNakshatraDlg, "dialogs.html");

CSelectNakshatraDlg::CSelectNakshatraDlg(QWidget* parent)
    : CVargaChooserDlg(parent, "Select a special nakshatra",
                       {IntOption("Special nakshatra", NameItems(g_specialTaraNames, 0, kSpecialTaraCount),
                                  m_nNakshatra)}) {}

KH_DIALOG_HELP(CSelectTithiDlg, "dialogs.html");

CSelectTithiDlg::CSelectTithiDlg(QWidget* parent)
    : CVargaChooserDlg(parent, "Select a special tithi",
                       {IntOption("Special tithi", SpecialTithiItems(), m_nTithi)}) {}

KH_DIALOG_HELP(CSelectHouseDlg, "dialogs.html");

CSelectHouseDlg::CSelectHouseDlg(QWidget* parent)
    : CVargaChooserDlg(parent, "Select a house",
                       {IntOption("House", NameItems(g_houseOrdinals, 0, 12), m_nHouse),
                        IntOption("From", LagnaFirstItems(), m_nReference)}) {}

KH_DIALOG_HELP(CSelectPlanetDlg, "dialogs.html");

CSelectPlanetDlg::CSelectPlanetDlg(QWidget* parent)
    : CVargaChooserDlg(parent, "Select a planet", {IntOption("Planet", PlanetFirstItems(), m_nChoice)}) {}

namespace {
ItemList BodyItems(const std::vector<int>& bodies) {
    ItemList items;
    // Each body number indexes ChosenPlanetNames() directly, so it must be a valid index into that
    // table.
    for (int body : bodies) items.push_back(ChosenPlanetNames()[body]);
    return items;
}
} // namespace

KH_DIALOG_HELP(CBasePlanetDlg, "dialogs.html");

// The base class is built before m_bodies, so BodyItems still reads the whole vector before it is
// moved into the member. Item i names bodies[i].
CBasePlanetDlg::CBasePlanetDlg(QWidget* parent, std::vector<int> bodies)
    : CVargaChooserDlg(parent, "Select a planet as base", {IntOption("Planet", BodyItems(bodies), m_nBody)}),
      m_bodies(std::move(bodies)) {}

std::vector<int> CBasePlanetDlg::DefaultBodies() {
    std::vector<int> bodies(kBodyCount);
    // Fills the list with 0, 1, 2 up to kBodyCount - 1, so every body is offered in number order.
    std::iota(bodies.begin(), bodies.end(), 0);
    return bodies;
}

int CBasePlanetDlg::ChosenBody() const {
    // With bodies {2, 5, 7}, m_nBody 1 gives 5. m_nBody -1 or 3 gives -1, meaning no body.
    return m_nBody >= 0 && m_nBody < static_cast<int>(m_bodies.size()) ? m_bodies[m_nBody] : -1;
}

void CBasePlanetDlg::PresetBody(int body) {
    const auto found = std::find(m_bodies.begin(), m_bodies.end(), body);
    // A body that is not in the list gives -1, so no row is chosen. With duplicates, the first
    // occurrence wins.
    m_nBody = found == m_bodies.end() ? -1 : static_cast<int>(found - m_bodies.begin());
}
