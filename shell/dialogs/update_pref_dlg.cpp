/*
 * A dialog for the update preferences, with three checkboxes tied to m_bAutoUpdate,
 * m_bTestReleases and m_bCheckNow in that order. When updates are not configured, a note is shown
 * and "Check for an update now" is disabled and kept unchecked.
 */
#include "shell/dialogs/update_pref_dlg.h"
#include "shell/help_topics.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

KH_DIALOG_HELP(CUpdatePrefDlg, "preferences.html");

CUpdatePrefDlg::CUpdatePrefDlg(QWidget* parent, bool configured)
    : CMemberDialog(parent, "Software Update Preferences"), m_bConfigured(configured) {
    auto* layout = new QVBoxLayout(this);
    const char* const texts[] = {
        "Enable automatic updates. Please note that no private data will be collected from your computer "
        "during an automatic update.",
        "Download test releases also (alpha && beta releases). Uncheck this if you want only stable and "
        "well-tested updates.",
        "Check for an update now.",
    };
    // m_checks[i] pairs with the i-th text and, in Load and Store, with the i-th member.
    for (int i = 0; i < 3; ++i) {
        m_checks[i] = new QCheckBox(texts[i], this);
        layout->addWidget(m_checks[i]);
    }
    if (!configured) {
        auto* note = new QLabel("Updates are not configured for this build: it names no update server, so "
                                "Kalomithra Hora never checks for a newer release.",
                                this);
        note->setWordWrap(true);
        layout->addWidget(note);
        // The box is disabled, so the user cannot check it.
        m_checks[2]->setEnabled(false);
    }
    AddOkCancel(layout);
}

void CUpdatePrefDlg::LoadControls() {
    const int* members[] = {&m_bAutoUpdate, &m_bTestReleases, &m_bCheckNow};
    // A box is checked only when its member is exactly 1; any other value shows it unchecked.
    for (int i = 0; i < 3; ++i) m_checks[i]->setChecked(*members[i] == 1);
    // Whatever m_bCheckNow holds, the unconfigured dialog shows the box unchecked, so
    // StoreControls writes 0 back to it.
    if (!m_bConfigured) m_checks[2]->setChecked(false);
}

bool CUpdatePrefDlg::StoreControls() {
    int* members[] = {&m_bAutoUpdate, &m_bTestReleases, &m_bCheckNow};
    // Each member becomes 1 or 0. Nothing here is refused, so the method always returns true.
    for (int i = 0; i < 3; ++i) *members[i] = m_checks[i]->isChecked() ? 1 : 0;
    return true;
}
