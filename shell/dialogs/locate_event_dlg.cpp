/*
 * Extends the date-and-time dialog with a choice of how deep the dasa levels are searched, from
 * mahadasa (index 0) down to deha-antardasa (index 5).
 */
#include "shell/dialogs/locate_event_dlg.h"
#include "shell/help_topics.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

KH_DIALOG_HELP(CLocateEventDlg, "dialogs.html");

CLocateEventDlg::CLocateEventDlg(QWidget* parent)
    : CChangeDateTimeDlg(parent, "Locate an event"),
      m_level(
          MakeCombo(this, {"Mahadasa (MD)", "Antardasa (AD)", "Pratyantardasa (PD)",
                           "Sookshma-antardasa (SD)", "Praana-antardasa (PAD)", "Deha-antardasa (DAD)"})) {
    auto* form = new QFormLayout;
    form->addRow("Find the dasas running down to:", m_level);
    // Index 1 places the level row after the first item of the base dialog's layout. The cast
    // assumes that layout is a vertical box.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, form);
}

void CLocateEventDlg::LoadControls() {
    CChangeDateTimeDlg::LoadControls();
    SelectIndex(m_level, m_nLevel);
}

bool CLocateEventDlg::StoreControls() {
    // The base dialog's fields are checked first. If any is refused, the level is left unchanged.
    if (!CChangeDateTimeDlg::StoreControls()) return false;
    m_nLevel = m_level->currentIndex();
    return true;
}
