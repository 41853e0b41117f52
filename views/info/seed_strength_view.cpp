/*
 * Lists the twelve houses counted from a chosen seed nakshatra's longitude, the planets in each
 * house, and how many planets other than the Moon are in kendras. The chosen seed and house mode
 * are globals set from the context menu. Accepting a seed stores it as the Vimsottari start point,
 * switches the dasa display to Vimsottari, recalculates the dasas, updates every pane of the
 * document and closes the pane's own window.
 */
#include "views/info/seed_strength_view.h"

#include <QMenu>

#include "core/body_names.h"
#include "core/calc_options.h"
#include "core/vocabulary_names.h"
#include "document/dasa_codes.h"
#include "document/tavro_doc.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "settings/display_options.h"
#include "shell/layout_table.h"
#include "shell/visual_framework.h"
#include "views/info/basic_info_tables.h"
#include "views/info/cell_format.h"
#include "views/info/list_menu.h"
#include "views/info/seed_houses.h"

// Shared by every pane of this class. Each constructor resets it to the current Vimsottari start
// point.
int g_nSeedHelpSeed = kSeedMoon;

namespace {
// The menu decodes seeds as commands below kSeedChoiceCount, house modes as those below kCopy,
// then copy, and accept as anything else. Seed codes must therefore stay below 100 and house modes
// below 10.
constexpr int kHouseCommand = 100; // + SeedHouseMode
constexpr int kCopy = 110;
constexpr int kAccept = 111;

constexpr ListMenuItem kMenu[] = {
    {"Janma nakshatra (Moonstar)", kSeedMoon},
    {"Utpanna nakshatra (5th from Moonstar)", kSeedUtpanna},
    {"Kshema nakshatra (4th from Moonstar)", kSeedKshema},
    {"Aadhaana nakshatra (8th from Moonstar)", kSeedAadhaana},
    {"Lagna nakshatra", kSeedLagna},
    {"Mandi nakshatra", kSeedMandi},
    {"Gulika nakshatra", kSeedGulika},
    {"Trisphuta (sookshma) nakshatra", kSeedTrisphuta},
    {"Sun's nakshatra", kSeedSun},
    {"", kListMenuSeparator},
    {"Sign containing the nakshatra pada is the first house", kHouseCommand + kSeedSignHouses},
    {"Pada and 4 padas on either side form the first house", kHouseCommand + kSeedPadaHouses},
    {"", kListMenuSeparator},
    {"Copy to clipboard", kCopy},
    {"", kListMenuSeparator},
    {"Accept this seed and cast Vimsottari dasa", kAccept},
};
} // namespace

CVimsoStrengthHelpView::CVimsoStrengthHelpView(QWidget* parent) : CCustomListView(parent) {
    // A seed chosen in an earlier pane but never accepted is dropped when a new pane is made.
    g_nSeedHelpSeed = g_nNakshatraDasaStartPoint[kVimsottariCode];
}

void CVimsoStrengthHelpView::OnUpdate(CView*, long) {
    if (UpdateHeldForPrinting()) return;
    RefreshLayout();
    FillList();
}

void CVimsoStrengthHelpView::DrawItem(DrawSurface& surface, int row) {
    // The drawing is given the index where the summary rows begin, which is 12, just after the
    // houses.
    DrawListItem(surface, row, m_nFirstSpecialRow);
}

void CVimsoStrengthHelpView::FillList() {
    // The columns go in before the document check, so a pane without a chart still shows its
    // headers.
    DeleteAllColumnsAndRows();
    InsertColumn("House", 60);
    InsertColumn("Start", 140);
    InsertColumn("End", 140);
    InsertColumn("Planets in it", 250);
    const CTavroDoc* document = TavroDocOf(*this);
    if (!document || !document->CalculatedChart()) return;
    const CChart& chart = *document->m_pCurrentChart;
    // A seed outside the known choices is read as the Moon's nakshatra.
    const int seed = g_nSeedHelpSeed >= 0 && g_nSeedHelpSeed < kSeedChoiceCount ? g_nSeedHelpSeed : kSeedMoon;
    const SeedHouses houses = ComputeSeedHouses(SeedLongitude(chart, seed), g_nVimsottariStrenfthHelpHouses);
    // Indexed by planet number from kSun to kPlanetCount, so the array holds one slot more than
    // the planet count.
    std::array<int, kPlanetCount + 1> houseOf{};
    for (int planet = kSun; planet <= kPlanetCount; ++planet)
        houseOf[planet] = houses.FindSeedHouse(chart.m_bodies[planet].m_dLongitude);
    m_nFirstSpecialRow = 12;
    int inKendras = 0;
    for (int house = 0; house < 12; ++house) {
        std::vector<std::string> planets;
        for (int planet = kSun; planet <= kPlanetCount; ++planet) {
            if (houseOf[planet] != house) continue;
            planets.push_back(g_pszPlanetNamesAlt[planet]);
            // Houses 0, 3, 6 and 9 (the 1st, 4th, 7th and 10th) are the kendras. For example, the
            // Sun in the 1st and the Moon in the 4th give a count of 1.
            if (planet != kMoon && house % 3 == 0) ++inKendras;
        }
        AddRow({g_houseOrdinals[house], FormatSignLongitude(houses.start[house].m_dLongitude),
                FormatSignLongitude(houses.end[house].m_dLongitude), JoinCells(planets)});
    }
    // A blank row separates the houses from the kendra count, which is written in words.
    AddRow({"  "});
    AddRow({g_numberWords[inKendras], "planets in kendras", "(excluding Moon)"});
}

void CVimsoStrengthHelpView::SetSeed(int seed) {
    g_nSeedHelpSeed = seed;
    FillList();
}

void CVimsoStrengthHelpView::SetHouseMode(int mode) {
    g_nVimsottariStrenfthHelpHouses = mode;
    FillList();
}

void CVimsoStrengthHelpView::OnAcceptSeed() {
    // The order matters: the seed is stored, the nakshatra dasa page is shown, the dasa globals
    // are set, the dasas are recalculated, every pane is updated, and only then is this pane's
    // window closed.
    g_nNakshatraDasaStartPoint[kVimsottariCode] = g_nSeedHelpSeed;
    CFrameWnd* mainFrame = nullptr;
    if (g_pVisualFramework) {
        mainFrame = g_pVisualFramework->GetFrame();
        // Showing the node selects the Dasas tab and its Nakshatra dasas page on the way.
        g_pVisualFramework->ActivateNode(g_pVisualFramework->GetNode(kNodeNakshatraDasas));
    }
    g_nSelectedDasa = kVimsottariCode;
    g_nNakshatraDasaToBeDisplayed = kVimsottariCode;
    g_nCurrentDasaViewType = 0;
    if (CTavroDoc* document = TavroDocOf(*this)) {
        // The dasa tree goes back to level 0 before the new dasas are calculated.
        document->m_dasaTree.nLevel = 0;
        const CalcStatus status = document->CalculateDasa();
        // A failed calculation is reported, but every pane is still updated and the window still
        // closes.
        if (!status.ok()) MessageBox(this, status.error, "Error", MessageIcon::kWarning);
        document->UpdateAllViews(nullptr);
    }
    // The window that holds this pane, and never the main window should the pane stand in it.
    CFrameWnd* own = GetParentFrame(this);
    if (own && own != mainFrame) own->close();
}

void CVimsoStrengthHelpView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(screenPos);
}

void CVimsoStrengthHelpView::FillContextMenu(QMenu& menu) {
    AddListMenuItems(
        menu, kMenu,
        [](int command) -> std::optional<bool> {
            // Only seed items and house-mode items carry a check mark. Copy and accept return
            // nullopt.
            if (command < kSeedChoiceCount) return command == g_nSeedHelpSeed;
            if (command < kCopy) return command - kHouseCommand == g_nVimsottariStrenfthHelpHouses;
            return std::nullopt;
        },
        [this](int command) {
            // The final else takes kAccept, the only command above kCopy in the menu.
            if (command < kSeedChoiceCount)
                SetSeed(command);
            else if (command < kCopy)
                SetHouseMode(command - kHouseCommand);
            else if (command == kCopy)
                CopyToClipboard();
            else
                OnAcceptSeed();
        });
}
