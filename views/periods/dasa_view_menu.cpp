// The dasa page's context menu and its commands: the dasa system, the year measure, the dasa
// preferences, the picked period and the page as text.
#include <QMenu>
#include <algorithm>
#include <cstdio>

#include "chart/chart.h"
#include "core/calc_options.h"
#include "core/printed_angle.h"
#include "core/zodiac_names.h"
#include "document/dasa_tree.h"
#include "document/document_options.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/dasa_seed_year_dlgs.h"
#include "shell/dialogs/entry_dialogs.h"
#include "settings/display_options.h"
#include "views/periods/dasa_menu_table.h"
#include "views/periods/dasa_transit_input.h"
#include "views/periods/dasa_view.h"

namespace {
// SelectDasa sorts codes by these bounds: below 25 is a nakshatra dasa, 25..59 a rasi dasa, and 60
// or more any other dasa.
constexpr int kFirstRasiDasa = 25;
constexpr int kFirstOtherDasa = 60;
// In SumOfLongitudes a lord of 8 or more adds 360 minus its longitude; a longitude of 100 adds
// 260.
constexpr int kNodeLordFrom = 8; // lords from Rahu on count backwards

// OnYearDefinition asks for a length in days only for this kind.
constexpr int kUserDefinedYear = 2;

// Length of a year of each kind, days (the user-defined kind 2 keeps its own).
double YearDaysOfKind(int kind, double current) {
    // Kinds 6 and 7 repeat the lengths of kinds 3 and 0. Kinds 2 and 5, and any kind not listed,
    // return `current` unchanged.
    switch (kind) {
    case 0:
        return 365.24219; // mean tropical year (Newcomb)
    case 1:
        return 360.0; // savana year
    case 3:
        return 365.256364; // sidereal year
    case 4:
        return 354.36708; // 360 tithis: twelve mean synodic months
    case 6:
        return 365.256364;
    case 7:
        return 365.24219;
    default:
        return current;
    }
}

// The menu item of a year kind (4 and 5 share "Year with 360 tithis").
int YearItemKind(int kind) {
    // A code whose stored kind is 5 shows a check on the kind-4 item.
    return kind == 5 ? 4 : kind;
}
} // namespace

// The code is stored in the display slot of its family by range: 10 goes to the nakshatra slot, 30
// to the rasi slot and 70 to the other slot. The tree's level is reset to 0 so that the new dasa
// opens at its top level.
void CDasaView::SelectDasa(int code) {
    if (code < kFirstRasiDasa)
        g_nNakshatraDasaToBeDisplayed = code;
    else if (code < kFirstOtherDasa)
        g_nRasiDasaToBeDisplayed = code;
    else
        g_nOtherDasaToBeDisplayed = code;
    g_nSelectedDasa = code;
    if (CDasaTree* tree = Tree()) tree->nLevel = 0;
    Recompute();
}

// Kind and length are written to every dasa code when allCodes is set, and otherwise only to the
// selected one. userDays is the fallback length, so kind 2 stores the user's days.
void CDasaView::SetYearKind(int kind, double userDays, bool allCodes) {
    const int code = std::clamp(g_nSelectedDasa, 0, kDasaCodeCount - 1);
    for (int c = allCodes ? 0 : code; c <= (allCodes ? kDasaCodeCount - 1 : code); ++c) {
        g_nDasaYearDefinition[c] = kind;
        g_dDasaYearLength[c] = YearDaysOfKind(kind, userDays);
    }
    Recompute();
}

// `days` starts as the selected code's length. For kind 2 the user-year dialog comes first, and
// cancelling either dialog leaves every setting unchanged. The two special-year flags are single
// globals, so the scope choice affects only kind and length. For a kind with no fixed length,
// every code in scope gets the selected code's length.
void CDasaView::OnYearDefinition(int kind) {
    const int code = std::clamp(g_nSelectedDasa, 0, kDasaCodeCount - 1);
    double days = g_dDasaYearLength[code];
    if (kind == kUserDefinedYear) {
        CUserYearDlg year(this);
        year.m_dDays = days;
        if (!year.DoModal()) return;
        days = year.m_dDays;
    }
    CDasaYearDlg preference(this);
    preference.m_bFirst = g_bSpecialYearForTP ? 1 : 0;
    preference.m_bSecond = g_bSpecialYearForTajaka ? 1 : 0;
    preference.m_nScope = CDasaScopeDlg::kCurrentDasa;
    if (!preference.DoModal()) return;
    g_bSpecialYearForTP = preference.m_bFirst == 1;
    g_bSpecialYearForTajaka = preference.m_bSecond == 1;
    SetYearKind(kind, days, preference.m_nScope == CDasaScopeDlg::kWiderScope);
}

void CDasaView::ToggleTribhagi() {
    g_bTribhagiVariation = !g_bTribhagiVariation;
    Recompute();
}

void CDasaView::ToggleSeshamInMundane() {
    g_bDasaSeshamInMundaneCharts = !g_bDasaSeshamInMundaneCharts;
    Recompute();
}

// Builds the page as text: the name, with the note in parentheses, then one line for each running
// period above the shown level, each indented one space more. After that come the heading and rows
// of the shown level, indented one space past the last chain line. At level 2 the chain lines sit
// at 0 and 1 spaces, and the heading and rows at 3. Without a tree the result is empty.
std::string CDasaView::PageText(bool withTimes) const {
    const CDasaTree* tree = Tree();
    if (!tree) return {};
    std::string text = tree->strName;
    if (!tree->strNote.empty()) text += " (" + tree->strNote + ")";
    text += ":\n";
    const int level = std::clamp(tree->nLevel, 0, kDasaLevels - 1);
    std::string indent;
    for (int m = 0; m < level; ++m) {
        text += "\n" + indent + PeriodRow(tree->running[m], withTimes);
        indent += " ";
    }
    indent += " ";
    if (level != 0) text += "\n";
    text += "\n" + indent + DasaLevelHeading(level) + "\n";
    for (int i = 0; i < std::clamp(tree->nCount, 0, kDasaMaxPeriods); ++i)
        text += "\n" + indent + PeriodRow(tree->period[i], withTimes);
    return text + "\n\n";
}

// The pick is cleared first, so a click on no row leaves m_bPicked false and the commands that
// need a pick are disabled. Level header k picks running[k-1] and labels it with the first k
// running names joined by "-". A period row gets the whole chain, then its own name and the
// level's mark, and sets m_bPickedRow.
void CDasaView::PickPeriod(Point page) {
    m_bPicked = false;
    m_bPickedRow = false;
    const CDasaTree* tree = Tree();
    if (!tree) return;
    const int level = std::clamp(tree->nLevel, 0, kDasaLevels - 1);
    auto chainLabel = [&](int levels) {
        std::string label;
        for (int m = 0; m < levels; ++m) label += (m ? "-" : "") + tree->running[m].Name();
        return label;
    };
    for (int k = 1; k <= level; ++k) {
        if (!m_levelRects[k].Contains(page)) continue;
        Pick(tree->running[k - 1]);
        m_strPickedLabel = chainLabel(k);
        return;
    }
    for (int i = 0; i < std::clamp(tree->nCount, 0, kDasaMaxPeriods); ++i) {
        if (!m_periodRects[i].Contains(page)) continue;
        const CDasaPeriod& period = tree->period[i];
        Pick(period);
        m_bPickedRow = true;
        m_strPickedLabel = chainLabel(level);
        m_strPickedLabel += (level ? "-" : "") + period.Name() + kDasaLevelMarks[level];
        return;
    }
}

// The span is the difference of the end and start Julian days. The name is also copied to
// g_strPickedPeriodName.
void CDasaView::Pick(const CDasaPeriod& period) {
    m_bPicked = true;
    m_pickedStart = period.Start();
    m_pickedEnd = period.End();
    m_nPickedLord = period.nLord;
    m_bPickedIsPlanet = period.bPlanet;
    m_strPickedName = period.Name();
    m_dPickedSpanDays = period.dEndJd - period.dStartJd;
    g_strPickedPeriodName = m_strPickedName;
}

// Returns false, leaving sum untouched, unless the tree has planet lords without label tables and
// a current chart exists. It adds the running lords above the shown level, plus the picked row's
// lord when a row, not a header, was picked. Lords outside 1..kPlanetCount add nothing, and the
// total is not reduced below 360.
bool CDasaView::SumOfLongitudes(double& sum) const {
    const CDasaTree* tree = Tree();
    const CTavroDoc* document = GetDasaDocument();
    if (!tree || !document || !document->m_pCurrentChart || !tree->bPlanetLords || tree->bUseLabelTables)
        return false;
    const CChart& chart = *document->m_pCurrentChart;
    auto add = [&](int lord) {
        if (lord < 1 || lord > kPlanetCount) return;
        const double longitude = chart.m_bodies[lord].m_dLongitude;
        sum += lord < kNodeLordFrom ? longitude : 360.0 - longitude;
    };
    sum = 0.0;
    for (int m = 0; m < std::clamp(tree->nLevel, 0, kDasaLevels - 1); ++m) add(tree->running[m].nLord);
    if (m_bPickedRow) add(m_nPickedLord);
    return true;
}

void CDasaView::OnContextMenu(QPoint screenPos) {
    // Picking before the menu is built lets m_bPicked enable or disable the period commands for
    // this click.
    const QPoint local = viewport()->mapFromGlobal(screenPos);
    PickPeriod(ContentPoint(local));
    const int page = std::clamp(g_nCurrentDasaViewType, 0, kDasaPageKinds - 1);
    const int code = std::clamp(g_nSelectedDasa, 0, kDasaCodeCount - 1);

    QMenu menu(this);
    // Each action runs its handler with the view as the connection's context, and the action is
    // returned so that a caller can make it checkable.
    auto command = [&](QMenu& into, const char* text, auto handler, bool enabled = true) {
        QAction* action = into.addAction(QString::fromUtf8(text)); // "&" and "&&" read as in a menu resource
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    command(
        menu, "&Entry chart of this period", [this] { OnEntryChart(); }, m_bPicked);
    command(menu, "&Locate an event", [this] { OnLocateEvent(); });
    command(menu, "&Shift dasa dates", [this] { OnShiftDasaDates(); });
    command(
        menu, "&Dasa-Transit Correlation", [this] { OnDasaTransitCorrelation(); }, m_bPicked);
    menu.addSeparator();
    QMenu* years = menu.addMenu("Definition of &year in dasas");
    for (const YearMenuEntry& entry : YearMenuEntries()) {
        if (entry.kind == kDasaMenuSeparator) {
            years->addSeparator();
            continue;
        }
        const int kind = entry.kind;
        QAction* action = command(*years, entry.text, [this, kind] { OnYearDefinition(kind); });
        action->setCheckable(true);
        // The check follows the selected code's stored kind, so with a per-code setting the
        // checked item changes with the dasa.
        action->setChecked(YearItemKind(g_nDasaYearDefinition[code]) == kind);
    }
    QMenu* preferences = menu.addMenu("Preferences related to dasas");
    command(*preferences, "Dasa seed settings for &Tajaka", [this] { OnTajakaSeedSettings(); });
    QAction* sesham = command(*preferences, "Use dasa sesham in compressed mundane dasas",
                              [this] { ToggleSeshamInMundane(); });
    sesham->setCheckable(true);
    sesham->setChecked(g_bDasaSeshamInMundaneCharts);
    menu.addSeparator();
    // The Tribhagi toggle, the seed help and the longitude sum are added only on page kind 0.
    if (page == 0) {
        QAction* tribhagi = command(menu, "Use Tribhagi variation", [this] { ToggleTribhagi(); });
        tribhagi->setCheckable(true);
        tribhagi->setChecked(g_bTribhagiVariation);
        menu.addSeparator();
    }
    for (const DasaMenuEntry& entry : DasaMenuEntries(page)) {
        if (entry.code == kDasaMenuSeparator) {
            menu.addSeparator();
            continue;
        }
        const int dasa = entry.code;
        const CTavroDoc* document = GetDasaDocument();
        // The entry's text depends on the document's mode, and natal mode is used when there is no
        // document.
        command(menu, DasaMenuText(entry, document ? document->m_nMode : kModeNatal),
                [this, dasa] { SelectDasa(dasa); });
    }
    menu.addSeparator();
    if (page == 0)
        command(menu, "Vimsottari seed strength comparison &help", [this] { OnSeedStrengthHelp(); });
    command(menu, "Copy to clipboard", [this] { CopyTextToClipboard(*this, PageText(true)); });
    command(menu, "&Copy to clipboard (only dates)", [this] { CopyTextToClipboard(*this, PageText(false)); });
    command(menu, "Print this &window", [this] { PrintViewContent(*this); });
    if (page == 0)
        command(menu, "Sum of &longitudes of planets upto this level", [this] {
            double sum = 0.0;
            if (!SumOfLongitudes(sum)) {
                MessageBox(
                    this,
                    "Available only in dasas of planets, such as Vimsottari dasa, Ashtottari dasa, Yogini "
                    "dasa etc.",
                    "Sum of Longitudes");
                return;
            }
            // The sum is split into degrees within a sign, the sign's index, minutes and seconds
            // to hundredths, then printed through the sign-name table.
            const PrintedDms split = SplitPrintedLongitude(sum, DmsField::kHundredths);
            char text[160];
            std::snprintf(text, sizeof text,
                          "Sum of longitudes of planets upto selected level is %2d %s %02d' %05.2f\".",
                          split.degrees, g_pszSignNames[split.sign], split.minutes, split.seconds);
            MessageBox(this, text, "Sum of Longitudes");
        });
    // The menu runs modally at the click's screen position, and the chosen action's handler runs
    // from inside this call.
    menu.exec(screenPos);
}
