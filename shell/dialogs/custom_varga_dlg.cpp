/*
 * Edits the parameters of the user-defined divisional chart held in the dialog's members: number
 * of parts, a cyclical flag, a reverse-in-even-signs flag, the base and the start rule.
 * LoadControls copies the members into the widgets. StoreControls validates the part count and
 * copies everything back; a rejected count leaves every member unchanged.
 */
#include "shell/dialogs/custom_varga_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/varga_options.h"
#include "shell/help_topics.h"

KH_DIALOG_HELP(CCustomVargaDlg, "dialogs.html");

CCustomVargaDlg::CCustomVargaDlg(QWidget* parent)
    : CMemberDialog(parent, "Custom Divisional Chart for Research") {
    m_divisions = MakeNumberEdit(this);
    m_cyclical = new QCheckBox("Cyclical (the parts run through the zodiac from Aries)", this);
    m_reverse = new QCheckBox("Count the parts from the end in even signs", this);
    // Index 0 counts from Aries, index 1 from the sign itself; the index is stored as it is in
    // m_nBase.
    m_base = MakeCombo(this, {"Aries always", "The sign in question"});
    // In the order of the start rules 0-9 of the user-defined varga.
    m_startRule = MakeCombo(
        this, {"The base", "The 1st/7th from base (if sign is odd/even)",
               "The 1st/9th from base (if sign is odd/even)", "The 1st/5th from base (if sign is odd/even)",
               "The 1st/11th from base (if sign is odd/even)", "The 1st/3rd from base (if sign is odd/even)",
               "The 1st/5th/9th from base (if sign is movable/fixed/dual)",
               "The 1st/9th/5th from base (if sign is movable/fixed/dual)",
               "The 1st/4th/7th/10th from base (if sign is fiery/earthy/airy/watery)",
               "The 1st/10th/7th/4th from base (if sign is fiery/earthy/airy/watery)"});
    auto* form = new QFormLayout;
    form->addRow("Number of parts of each sign (N, 1-300)", m_divisions);
    form->addRow(m_cyclical);
    form->addRow(m_reverse);
    form->addRow("Base", m_base);
    form->addRow("The first part goes to", m_startRule);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(layout);
}

void CCustomVargaDlg::LoadControls() {
    m_divisions->setText(NumberText(m_nDivisions));
    // The flags are ints; only exactly 1 shows as checked, so any other nonzero value loads
    // unchecked.
    m_cyclical->setChecked(m_bCyclical == 1);
    m_reverse->setChecked(m_bReverseInEven == 1);
    SelectIndex(m_base, m_nBase);
    SelectIndex(m_startRule, m_nStartRule);
}

bool CCustomVargaDlg::StoreControls() {
    // The count must lie within kMinCustomDivisions..kMaxCustomDivisions; the row label states
    // this range to the user as 1-300.
    const auto divisions =
        ReadIntegerField(m_divisions, "Number of parts", kMinCustomDivisions, kMaxCustomDivisions);
    // Returning before any assignment means a rejected count also discards changes to the flags
    // and combos.
    if (!divisions) return false;
    m_nDivisions = *divisions;
    m_bCyclical = m_cyclical->isChecked() ? 1 : 0;
    m_bReverseInEven = m_reverse->isChecked() ? 1 : 0;
    // Clamping turns a missing selection (-1) into the first choice.
    m_nBase = std::max(0, m_base->currentIndex());
    m_nStartRule = std::max(0, m_startRule->currentIndex());
    return true;
}
