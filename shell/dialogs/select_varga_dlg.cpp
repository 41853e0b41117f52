#include "shell/dialogs/select_varga_dlg.h"

#include "core/zodiac_names.h"
#include "shell/help_topics.h"

KH_DIALOG_HELP(CSelectVargaDlg, "dialogs.html");

namespace {
// The full names of the vargas that VargaItems lists by their titles.
ItemList VargaNameItems() {
    ItemList items;
    for (int code = 0; code < kUserVargaColumn; ++code) items.push_back(g_vargaNames[code].c_str());
    return items;
}
} // namespace

KH_DIALOG_HELP(CChooseVargaDlg, "dialogs.html");

CChooseVargaDlg::CChooseVargaDlg(QWidget* parent)
    : CChooserDlg(parent, "Choose a divisional chart",
                  {IntOption("Divisional chart", VargaNameItems(), m_nVarga)}) {}
