/*
 * A form dialog for a special lagna. It has a planet list, a list of 1 to 12 signs per sign of the
 * planet's motion, and checkboxes to reverse the nodes and to remove the lagna.
 */
#include "shell/dialogs/special_lagna_dlg.h"

#include <iterator>

#include "core/body_names.h"
#include "core/chart_core.h"
#include "shell/help_topics.h"

namespace {

// Position i holds the text of i + 1, so m_nSignsPerUnit 0 means one sign.
const char* const kSignsPerUnit[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

} // namespace

KH_DIALOG_HELP(CSpecialLagnaDlg, "dialogs.html");

// The planet items are the pointer range from kSun through kKetu, so m_nPlanet counts from kSun.
CSpecialLagnaDlg::CSpecialLagnaDlg(QWidget* parent)
    : COptionFormDlg(parent, "Special Lagna Research",
                     {IntOption("Planet", {ChosenPlanetNames() + kSun, ChosenPlanetNames() + kKetu + 1}, m_nPlanet),
                      IntOption("Signs per sign of its motion", {std::begin(kSignsPerUnit), std::end(kSignsPerUnit)},
                                m_nSignsPerUnit),
                      CheckOption("Go in reverse for Rahu and Ketu!", m_bReverseNodes),
                      CheckOption("Remove this special lagna", m_bRemove)}) {}
