/*
 * Shows the Laghu Parasari table of the document's current chart, with a label column and one
 * column per date. All its options live in the global g_laghuParasari, so every pane of this kind
 * reads the same mode, added lagna, varga, method and cycle setting. The context menu shows those
 * options through a checked lambda, and RunCommand applies them. Both decode the same bands of
 * command numbers. Each setter writes the global and then refills this pane only.
 */
#include "views/info/laghu_parasari_view.h"

#include <QMenu>

#include "core/zodiac_names.h"
#include "document/document_options.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/dialogs/chooser_dlg.h"
#include "shell/help_topics.h"
#include "views/info/cell_format.h"
#include "views/info/laghu_parasari_table.h"
#include "views/info/list_menu.h"

namespace {
// Command bands: mode items use the mode number itself, the added lagna uses 200 plus its body,
// the method uses 300 plus the method, and single commands start at 400. RunCommand tests modes
// first, so the bands hold only while kLaghuParasariModeCount stays at or below 100. For example,
// "Hora lagna" is 214, which falls in [200, 300) and gives body 14.
constexpr int kLagnaNone = 100;
constexpr int kLagnaBody = 200; // + the lagna's body number
constexpr int kMethod = 300;    // + LaghuParasariMethod
constexpr int kChooseVarga = 400;
constexpr int kOneCycle = 401;
constexpr int kExplain = 402;
constexpr int kCopy = 403;

// Each value is the mode itself, so the checked lambda compares the command with s.mode directly.
constexpr ListMenuItem kModeItems[] = {
    {"Consider &1 planet (including upagrahas)", kOneBody},
    {"Consider 2 planets (no &upagrahas)", kTwoPlanets},
    {"Consider &2 planets (including upagrahas)", kTwoBodies},
    {"Consider &3 planets (no upagrahas)", kThreePlanets},
    {"Consider &4 planets (no upagrahas)", kFourPlanets},
    {"Consider &5 planets (no upagrahas)", kFivePlanets},
};
// "None" clears addLagna but leaves lagnaBody as it was. Choosing a lagna again brings back a
// body, and only the chosen one shows a check.
constexpr ListMenuItem kLagnaItems[] = {
    {"&None", kLagnaNone},
    {"Normal &lagna", kLagnaBody + 0},
    {"&Hora lagna", kLagnaBody + 14},
    {"&Ghati lagna", kLagnaBody + 15},
    {"&Bhava lagna", kLagnaBody + 13},
    {"&Sree lagna", kLagnaBody + 18},
    {"&Indu lagna", kLagnaBody + 19},
    {"&Pranapada lagna", kLagnaBody + 17},
    {"&Vighati lagna", kLagnaBody + 16},
};
constexpr ListMenuItem kVargaItems[] = {{"&Varga to be used", kChooseVarga}};
constexpr ListMenuItem kMethodItems[] = {
    {"&Find longitudes in divisions", kMethod + kFindLongitudes},
    {"&Count signs in divisions", kMethod + kCountSigns},
};
constexpr ListMenuItem kLastItems[] = {
    {"Use only one &cycle in compressed/annual charts", kOneCycle},
    {"What is all this?", kExplain},
    {"C&opy to clipboard", kCopy},
};

// "Choose a divisional chart" over the columns the table can count in.
class CLaghuParasariVargaDlg : public CChooserDlg {
public:
    // The option writes the chosen list position into m_nIndex. OnChooseVarga turns that position
    // back into a column through Columns().
    explicit CLaghuParasariVargaDlg(QWidget* parent)
        : CChooserDlg(parent, "Choose a divisional chart",
                      {IntOption("Divisional chart", TextItems(Names()), m_nIndex)}) {}

    // The offered columns in list order.
    static std::vector<int> Columns() {
        // Only the columns for which LaghuParasariDivisions gives a nonzero value are kept. A list
        // position is an index into this vector, not a column number.
        std::vector<int> columns;
        for (int column = 0; column < kVargaColumnCount; ++column)
            if (LaghuParasariDivisions(column)) columns.push_back(column);
        return columns;
    }
    int m_nIndex = -1;

private:
    // The list's texts outlive the dialog, as the list keeps pointers to them.
    static const std::vector<std::string>& Names() {
        // The vector is static so that its strings stay alive while the dialog's list points at
        // them. It is cleared on each call so that its order follows Columns().
        static std::vector<std::string> names;
        names.clear();
        for (int column : Columns()) names.push_back(g_vargaNames[column]);
        return names;
    }
};
} // namespace

KH_DIALOG_HELP(CLaghuParasariVargaDlg, "dialogs.html");

CLaghuParasariView::CLaghuParasariView(QWidget* parent) : CCustomListView(parent) {}

// RefreshLayout runs before FillTable, so the new rows are laid out with the current layout.
void CLaghuParasariView::OnUpdate(CView*, long) {
    if (UpdateHeldForPrinting()) return;
    RefreshLayout();
    FillTable();
}

void CLaghuParasariView::FillTable() {
    // The table is cleared first, so a document without a calculated chart leaves an empty pane
    // with no columns.
    DeleteAllColumnsAndRows();
    const CTavroDoc* document = TavroDocOf(*this);
    if (!document || !document->CalculatedChart()) return;
    double cycle = 0;
    const std::vector<LaghuParasariRow> rows =
        LaghuParasariRows(*document->m_pCurrentChart, g_bDasaCompression, cycle);
    // The first column as wide as its names need: a laptop screen's pane then holds every date column.
    InsertColumn(LaghuParasariTitle(LaghuParasariColumn()), 90);
    // The date columns are counted from the first row's ages. With no rows, only the label column
    // is inserted.
    const int ages = rows.empty() ? 0 : static_cast<int>(rows.front().ages.size());
    for (int k = 1; k <= ages; ++k) InsertColumn(FormatCell("Date %d (age)", k), 140);
    for (const LaghuParasariRow& row : rows) {
        // Each row is its label followed by its ages, in the order of the date columns.
        std::vector<std::string> cells{row.label};
        cells.insert(cells.end(), row.ages.begin(), row.ages.end());
        AddRow(std::move(cells));
    }
}

void CLaghuParasariView::SetMode(int mode) {
    g_laghuParasari.mode = mode;
    FillTable();
}

void CLaghuParasariView::SetAddedLagna(int body) {
    // A negative body means "no added lagna", and lagnaBody then keeps its last value.
    g_laghuParasari.addLagna = body >= 0;
    if (body >= 0) g_laghuParasari.lagnaBody = body;
    FillTable();
}

void CLaghuParasariView::SetMethod(int method) {
    g_laghuParasari.method = method;
    FillTable();
}

void CLaghuParasariView::ToggleOneCycle() {
    g_laghuParasari.oneCycle = !g_laghuParasari.oneCycle;
    FillTable();
}

void CLaghuParasariView::OnChooseVarga() {
    // The current column is preselected. If it is not among the offered columns, m_nIndex stays -1
    // and the list opens with nothing chosen.
    const std::vector<int> columns = CLaghuParasariVargaDlg::Columns();
    CLaghuParasariVargaDlg dialog(this);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == LaghuParasariColumn()) dialog.m_nIndex = static_cast<int>(i);
    // A cancelled dialog, or one closed with no choice, changes nothing and does not refill the
    // table.
    if (!dialog.DoModal() || dialog.m_nIndex < 0) return;
    // The list position maps back to a column: with offered columns {1, 3, 5}, position 2 stores
    // varga 5.
    g_laghuParasari.varga = columns[static_cast<std::size_t>(dialog.m_nIndex)];
    FillTable();
}

void CLaghuParasariView::OnExplain() {
    MessageBox(
        this,
        "By adding the longitudes of various bodies and lagnas, years of some important events can be "
        "obtained.\nCounting of various amsas is also possible. These methods are basically like simple "
        "progression techniques.\nThese calculations are given to facilitate research.",
        "What's all this?");
}

void CLaghuParasariView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(screenPos);
}

void CLaghuParasariView::FillContextMenu(QMenu& menu) {
    const LaghuParasariSettings& s = g_laghuParasari;
    // Commands without a check mark (the varga chooser, the explanation and copy) return nullopt,
    // so they are drawn unchecked.
    const ListMenuCheck checked = [&s](int command) -> std::optional<bool> {
        if (command < kLaghuParasariModeCount) return command == s.mode;
        if (command == kLagnaNone) return !s.addLagna;
        // A lagna item is checked only while a lagna is being added. Its body is the command less
        // 200.
        if (command >= kLagnaBody && command < kMethod)
            return s.addLagna && command - kLagnaBody == s.lagnaBody;
        if (command >= kMethod && command < kChooseVarga) return command - kMethod == s.method;
        if (command == kOneCycle) return s.oneCycle;
        return std::nullopt;
    };
    const auto run = [this](int command) { RunCommand(command); };
    AddListMenuItems(menu, kModeItems, checked, run);
    AddListMenuItems(*menu.addMenu("Add this &lagna to planet(s)"), kLagnaItems, checked, run);
    AddListMenuItems(menu, kVargaItems, checked, run);
    AddListMenuItems(*menu.addMenu("&Method used in vargas"), kMethodItems, checked, run);
    AddListMenuItems(menu, kLastItems, checked, run);
}

// The bands are decoded in the same order as in the checked lambda. The default case takes kCopy
// and any other number outside the bands.
void CLaghuParasariView::RunCommand(int command) {
    if (command < kLaghuParasariModeCount) return SetMode(command);
    if (command == kLagnaNone) return SetAddedLagna(-1);
    if (command >= kLagnaBody && command < kMethod) return SetAddedLagna(command - kLagnaBody);
    if (command >= kMethod && command < kChooseVarga) return SetMethod(command - kMethod);
    switch (command) {
    case kChooseVarga:
        OnChooseVarga();
        return;
    case kOneCycle:
        ToggleOneCycle();
        return;
    case kExplain:
        OnExplain();
        return;
    default:
        CopyToClipboard();
    }
}
