/*
 * Builds the option dialogs of the nakshatra dasas and of RBV dasa on CMemberDialog, plus the two
 * combos both dialogs share, for the starting point and the divisional chart. The nakshatra dialog
 * only moves combo indices and one check between its members and its controls. Its star list is
 * rebuilt on every load, because it holds 27 or 28 stars depending on m_b28Stars. The RBV dialog
 * pairs its two combos with a CRasiStrengthGroup over the dialog's own RasiDasaStrengthMembers.
 * LoadOptions and SaveOptions move those members to and from the shared tables at m_pTables, one
 * divisional column at a time.
 */
#include "shell/dialogs/nakshatra_dasa_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/chart_day.h"
#include "core/vocabulary_names.h"
#include "core/zodiac_names.h"
#include "shell/dialogs/chooser_dlg.h"
#include "shell/dialogs/rasi_strength_group.h"
#include "shell/dialogs/star_list_search.h"
#include "shell/help_topics.h"

namespace {
// Abhijit sits between g_nakshatraNames[20] and g_nakshatraNames[21], so every later star in the
// 28 list is one place past its name index.
constexpr int kAbhijitIndex = 21; // in the list of 28 stars

// The six orders of sub-period lords, shown on a cycle A .. H whose dasa lord is F.
const char* const kSubPeriodOrders[] = {
    "F, G, H, A, B, C, D, E (start from the dasa lord and go forward)",
    "F, E, D, C, B, A, H, G (start from the dasa lord and go backward)",
    "G, H, A, B, C, D, E, F (start from the next lord and go forward)",
    "G, F, E, D, C, B, A, H (start from the next lord and go backward)",
    "E, F, G, H, A, B, C, D (start from the previous lord and go forward)",
    "E, D, C, B, A, H, G, F (start from the previous lord and go backward)",
};
} // namespace

// Item index s stands for seed s: item 0 gets its own text in place of g_dasaSeedNames[0], and the
// loop adds the rest from 1.
QComboBox* MakeDasaSeedCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->addItem("Janma tara (Moon)");
    for (int s = 1; s < kDasaSeedCount; ++s) combo->addItem(g_dasaSeedNames[s]);
    return combo;
}

// The item index is the position in VargaItems, which is what m_nVarga holds in both dialogs.
QComboBox* MakeVargaCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (const char* varga : VargaItems()) combo->addItem(varga);
    return combo;
}

KH_DIALOG_HELP(CNakshatraDasaDlg, "dialogs.html");

// The star list is not filled here, since its length depends on m_b28Stars; LoadControls fills it
// and sets the heading label beside it.
CNakshatraDasaDlg::CNakshatraDasaDlg(QWidget* parent)
    : CMemberDialog(parent, "Nakshatra dasa options"), m_startPoint(MakeDasaSeedCombo(this)),
      m_varga(MakeVargaCombo(this)), m_seedStar(new QComboBox(this)), m_order(new QComboBox(this)),
      m_seedHeading(new QLabel(this)),
      m_antiZodiacal(
          new QCheckBox("Reckon everything antizodiacally\n(applies only to Vimsottari dasa)", this)) {
    // Items go in table order, so m_nSubPeriodOrder 0..5 picks the matching line of
    // kSubPeriodOrders.
    for (const char* order : kSubPeriodOrders) m_order->addItem(order);
    MakeStarListSearchable(m_seedStar);
    auto* form = new QFormLayout;
    form->addRow("Starting point:", m_startPoint);
    form->addRow("Divisional chart used:", m_varga);
    form->addRow(m_seedHeading, m_seedStar);
    form->addRow("Order of antardasas:", m_order);
    form->addRow(m_antiZodiacal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(layout);
}

// The list is cleared first, since each DoModal or ShowModeless loads again and would otherwise
// append a second copy. It must be filled before SelectIndex, or m_nSeedStar would point past the
// items.
void CNakshatraDasaDlg::LoadControls() {
    m_seedStar->clear();
    for (int k = 0; k < kNakshatraCount + 1; ++k) {
        // With 28 stars, item 21 is Abhijit and item 22 is g_nakshatraNames[21]. With 27, Abhijit
        // is skipped and item 21 is g_nakshatraNames[21]. The same m_nSeedStar therefore names
        // different stars in the two lists.
        if (k == kAbhijitIndex && !m_b28Stars) continue;
        m_seedStar->addItem(k == kAbhijitIndex ? "Abhijit" : g_nakshatraNames[k < kAbhijitIndex ? k : k - 1]);
    }
    m_seedHeading->setText(QString::fromStdString(m_strSeedStarHeading));
    SelectIndex(m_startPoint, m_nStartPoint);
    SelectIndex(m_varga, m_nVarga);
    SelectIndex(m_seedStar, m_nSeedStar);
    SelectIndex(m_order, m_nSubPeriodOrder);
    // Only the value 1 checks the box; StoreControls writes back 0 or 1.
    m_antiZodiacal->setChecked(m_bAntiZodiacal == 1);
    // A disabled control still keeps its index, and StoreControls stores it as if it were enabled.
    m_seedStar->setEnabled(m_bSeedStarEnabled);
    m_order->setEnabled(m_bSubPeriodOrderEnabled);
}

// Every field is a selection or a check, so nothing can be refused and OK always succeeds. An
// empty combo stores -1.
bool CNakshatraDasaDlg::StoreControls() {
    m_nStartPoint = m_startPoint->currentIndex();
    m_nVarga = m_varga->currentIndex();
    m_nSeedStar = m_seedStar->currentIndex();
    m_nSubPeriodOrder = m_order->currentIndex();
    m_bAntiZodiacal = m_antiZodiacal->isChecked() ? 1 : 0;
    return true;
}

KH_DIALOG_HELP(CRbvDasaDlg, "dialogs.html");

// The false tells the strengths group there is no start sign. Its lookup reads the Saturn/Ketu
// entry of the current m_nVarga column. Without tables it answers kNeitherSaturnNorKetu, so the
// group can be built and shown before m_pTables is set. activated fires only on a user's choice,
// so the SelectIndex in LoadControls does not reload anything.
CRbvDasaDlg::CRbvDasaDlg(QWidget* parent)
    : CMemberDialog(parent, "RBV dasa options"), m_startPoint(MakeDasaSeedCombo(this)),
      m_varga(MakeVargaCombo(this)) {
    m_strengths = new CRasiStrengthGroup(this, false, [this](int sign) {
        return m_pTables ? m_pTables->m_saturnKetu[m_nVarga][sign] : kNeitherSaturnNorKetu;
    });
    auto* form = new QFormLayout;
    form->addRow("Starting point:", m_startPoint);
    form->addRow("Divisional chart of the signs:", m_varga);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_strengths);
    AddOkCancel(layout);
    connect(m_varga, &QComboBox::activated, this, &CRbvDasaDlg::OnVargaChanged);
}

// A missing table or a column outside 0..kVargaColumnCount-1 leaves the members as they are.
// Otherwise the whole RasiDasaStrengthMembers base is replaced by that column's values.
void CRbvDasaDlg::LoadOptions() {
    if (!m_pTables || m_nVarga < 0 || m_nVarga >= kVargaColumnCount) return;
    // RBV reads the lords of Aquarius and Scorpio of the rasi dasas without a table of their own.
    static_cast<RasiDasaStrengthMembers&>(*this) =
        LoadRasiDasaStrengths(*m_pTables, kCoLordDasa, m_nVarga, kNoStartSign);
}

void CRbvDasaDlg::SaveOptions() {
    if (!m_pTables || m_nVarga < 0 || m_nVarga >= kVargaColumnCount) return;
    // A local stands in for the start sign, so whatever SaveRasiDasaStrengths does with that
    // argument touches no table slot.
    int noStartSign = kNoStartSign;
    SaveRasiDasaStrengths(*this, kCoLordDasa, m_nVarga, *m_pTables, noStartSign);
}

// The new column's strengths replace the members before the group is redrawn. Edits made in the
// group for the previous column are never read, so they are dropped.
void CRbvDasaDlg::OnVargaChanged() {
    m_nVarga = m_varga->currentIndex();
    LoadOptions();
    m_strengths->Show(*this);
}

void CRbvDasaDlg::LoadControls() {
    SelectIndex(m_startPoint, m_nStartPoint);
    SelectIndex(m_varga, m_nVarga);
    m_strengths->Show(*this);
    // Without tables the group shows its fallback values but cannot be edited.
    m_strengths->setEnabled(m_pTables != nullptr);
}

// OK always succeeds. Read copies the group's choices into the base members; the tables change
// only when SaveOptions runs.
bool CRbvDasaDlg::StoreControls() {
    m_nStartPoint = m_startPoint->currentIndex();
    m_nVarga = m_varga->currentIndex();
    m_strengths->Read(*this);
    return true;
}
