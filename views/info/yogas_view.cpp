/*
 * Lists the yogas found in the current chart, or the catalogue of supported yogas, in a list pane.
 * FillYogaTable chooses between the two by g_bJustListYogas. Both paths call FindYogas, which runs
 * the finder on the chart's analysis chart for the category in g_nYogaCategory, then rebuilds the
 * columns and rows from m_yogas.m_records. The category and the catalogue switch are globals
 * shared by every such pane, while the varga is stored per pane in m_yogas.m_nVarga. Context-menu
 * commands map to setting the category, choosing the varga, toggling the catalogue and copying.
 */
#include "views/info/yogas_view.h"

#include <QMenu>
#include <vector>

#include "analysis/yoga_catalogue.h"
#include "chart/chart.h"
#include "core/option_snapshot.h"
#include "core/zodiac_names.h"
#include "document/tavro_doc.h"
#include "shell/dialogs/select_varga_dlg.h"
#include "views/info/cell_format.h"
#include "views/info/list_menu.h"

// The category searched and checked in the menu, shared by every yogas pane.
int g_nYogaCategory = kYogaAll;
// When set, the panes show the catalogue instead of the chart's yogas.
bool g_bJustListYogas = false;

namespace {
// These commands and kCopy share one menu with the category values; the callbacks test for them
// first.
constexpr int kSelectVarga = 100;
constexpr int kToggleCatalogue = 101;
constexpr int kCopy = 102;

// The categories in menu order: "Other popular yogas" comes last.
constexpr int kMenuCategories[] = {kYogaAll,      kYogaMahapurusha, kYogaSolar,         kYogaLunar,
                                   kYogaNaabhasa, kYogaRaja,        kYogaRajaSambandha, kYogaDhana,
                                   kYogaDaridra,  kYogaParivraja,   kYogaOtherPopular};

// Built each time the menu opens, with each category's menu name looked up by its value.
std::vector<ListMenuItem> MenuItems() {
    std::vector<ListMenuItem> items{{"Select a varga (divisional chart)", kSelectVarga},
                                    {"", kListMenuSeparator}};
    for (int category : kMenuCategories) items.push_back({g_yogaCategoryMenuNames[category], category});
    items.insert(items.end(), {{"", kListMenuSeparator},
                               {"Just show a list of supported of yogas (toggle)", kToggleCatalogue},
                               {"", kListMenuSeparator},
                               {"Copy to clipboard", kCopy}});
    return items;
}

} // namespace

CYogasView::CYogasView(QWidget* parent) : CCustomListView(parent) {}

void CYogasView::OnUpdate(CView*, long) {
    if (UpdateHeldForPrinting()) return;
    RefreshLayout();
    FillYogaTable();
}

void CYogasView::FindYogas() {
    const CTavroDoc* document = TavroDocOf(*this);
    if (!document || !document->CalculatedChart()) {
        // Cleared so that a pane without a calculated chart shows an empty table rather than
        // earlier results.
        m_yogas.m_records.clear();
        return;
    }
    // The finder lists the catalogue while the option is set; it is set for this pane's search only, so
    // the chart's own list, searched by every calculation, is never a catalogue.
    const CScopedOption catalogue(g_bYogaListOnly, g_bJustListYogas);
    m_yogas.FindAllYogas(document->m_pCurrentChart->AnalysisChart(), g_nYogaCategory);
}

void CYogasView::FillYogaTable() {
    // The catalogue has its own columns, so it is filled by its own routine.
    if (g_bJustListYogas) {
        FillYogaCatalogue();
        return;
    }
    FindYogas();
    DeleteAllColumnsAndRows();
    InsertColumn("Yoga", 140, false);
    InsertColumn("Varga", 50, false);
    InsertColumn("Yoga givers", 120, false);
    InsertColumn("Results ascribed to yoga", 340, false);
    InsertColumn("Brief definition of yoga", 560, false);
    // Every row shows the same varga label, the one the search used.
    const std::string varga = g_strVargaLabels[m_yogas.m_nVarga];
    for (const CYogaRecord& record : m_yogas.m_records)
        AddRow({record.m_strName, varga, YogaGiversText(record), record.m_strResults, record.m_strDefinition});
}

void CYogasView::FillYogaCatalogue() {
    FindYogas();
    DeleteAllColumnsAndRows();
    InsertColumn("Index & Type", 120, false);
    InsertColumn("Yoga", 120, false);
    InsertColumn("Brief definition of yoga", 500, false);
    InsertColumn("Results ascribed to yoga", 560, false);
    // Rows are numbered from 1 in the order the finder returned them, such as "1 " followed by the
    // category name.
    int number = 0;
    for (const CYogaRecord& record : m_yogas.m_records)
        AddRow({FormatCell("%d %s", ++number, g_yogaCategoryNames[record.m_nCategory]), record.m_strName,
                record.m_strDefinition, record.m_strResults});
}

void CYogasView::SetCategory(int category) {
    g_nYogaCategory = category;
    FillYogaTable();
}

void CYogasView::ToggleCatalogue() {
    // The switch is global, so any other yogas pane picks it up on its next refill.
    g_bJustListYogas = !g_bJustListYogas;
    FillYogaTable();
}

void CYogasView::SetVarga(int column) {
    m_yogas.m_nVarga = column;
    FillYogaTable();
}

void CYogasView::OnSelectVarga() {
    CChooseVargaDlg dialog(this);
    dialog.m_nVarga = m_yogas.m_nVarga;
    // A cancelled dialog, or a negative varga, keeps the current varga.
    if (!dialog.DoModal() || dialog.m_nVarga < 0) return;
    SetVarga(dialog.m_nVarga);
}

void CYogasView::OnContextMenu(QPoint screenPos) {
    QMenu menu(this);
    FillContextMenu(menu);
    menu.exec(screenPos);
}

void CYogasView::FillContextMenu(QMenu& menu) {
    AddListMenuItems(
        menu, MenuItems(),
        [](int command) -> std::optional<bool> {
            // The toggle item is checked while the catalogue is shown.
            if (command == kToggleCatalogue) return g_bJustListYogas;
            // Category commands are the values up to kYogaCategoryCount; one is checked when it
            // equals the current category, and the rest get no check mark.
            if (command <= kYogaCategoryCount) return command == g_nYogaCategory;
            return std::nullopt;
        },
        [this](int command) {
            switch (command) {
            case kSelectVarga:
                OnSelectVarga();
                return;
            case kToggleCatalogue:
                ToggleCatalogue();
                return;
            case kCopy:
                CopyToClipboard();
                return;
            default:
                // Any other command is taken as a category value.
                SetCategory(command);
            }
        });
}
