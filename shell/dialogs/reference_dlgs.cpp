/*
 * Four one-choice dialogs built on CChooserDlg. Each passes its title and a single IntOption that
 * ties a list of item texts to an int member. The chosen item's position in that list is the value
 * the member holds.
 */
#include "shell/dialogs/reference_dlgs.h"

#include "core/zodiac_names.h"
#include "shell/help_topics.h"

KH_DIALOG_HELP(CSelectReferenceDlg, "dialogs.html");

// The sign list is taken from g_signNames between 0 and kSignCount, so m_nSign follows that
// table's order.
CSelectReferenceDlg::CSelectReferenceDlg(QWidget* parent)
    : CChooserDlg(parent, "Select the reference",
                  {IntOption("Sign", NameItems(g_signNames, 0, kSignCount), m_nSign)}) {}

KH_DIALOG_HELP(CHouseReferenceDlg, "dialogs.html");

CHouseReferenceDlg::CHouseReferenceDlg(QWidget* parent)
    : CChooserDlg(parent, "Choose the reference for houses",
                  {IntOption("Houses from", BodyNameItems(0, kBodyCount), m_nBody)}) {}

KH_DIALOG_HELP(CNatalReferenceDlg, "dialogs.html");

// The fixed order gives m_nReference 0 for Moon, 1 for Lagna and 2 for Arudha lagna.
CNatalReferenceDlg::CNatalReferenceDlg(QWidget* parent)
    : CChooserDlg(parent, "Choose a natal reference",
                  {IntOption("Choose a natal reference for transit analysis",
                             {"Moon", "Lagna", "Arudha lagna"}, m_nReference)}) {}

KH_DIALOG_HELP(CNatalOrDerivedDlg, "dialogs.html");

// m_nDerived is 0 for the natal chart and 1 for a derived chart.
CNatalOrDerivedDlg::CNatalOrDerivedDlg(QWidget* parent)
    : CChooserDlg(parent, "Natal Chart or Derived Chart?",
                  {IntOption("Chart", {"Natal Chart", "Derived Chart (Tajaka/TP etc)"}, m_nDerived)}) {}
