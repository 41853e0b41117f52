/*
 * One dialog class serves several rasi dasas, shaped by a RasiDasaDlgKind. The kind can add a
 * divisional-chart combo tied to a global column choice, a combo of the dasa's own option read and
 * written through getOwn and setOwn, and a start-sign slot in the tables. The data moves in a
 * fixed order: LoadOptions fills the members from m_pTables and the globals, LoadControls shows
 * them, StoreControls reads the controls back into the members, and SaveOptions writes the members
 * to the tables and globals. m_pTables must be set before LoadOptions, SaveOptions or any redraw
 * of the strengths group, since these read it without a check.
 */
#include "shell/dialogs/rasi_dasa_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "core/calc_options.h"
#include "core/zodiac_names.h"
#include "shell/help_topics.h"

namespace {

constexpr int kNoPairChoiceDasa = 40;  // its pairs and their exceptions do not apply
constexpr int kNoStartChoiceDasa = 29; // its start sign does not apply
constexpr int kListedVargas = 23;      // D-1 to D-144

} // namespace

KH_DIALOG_HELP(CRasiDasaDlg, "dialogs.html");

// The plain rasi dasa has no combo of its own and keeps its start sign out of the tables.
CRasiDasaDlg::CRasiDasaDlg(QWidget* parent) : CRasiDasaDlg(parent, RasiDasaDlgKind{"Rasi dasa options"}) {}

// A combo the kind does not ask for is never created, and LoadControls and StoreControls skip it.
// With vargaListWithoutD81, D-81 is left out of the list, so list index and column differ past
// that point.
CRasiDasaDlg::CRasiDasaDlg(QWidget* parent, RasiDasaDlgKind kind)
    : CMemberDialog(parent, kind.title), m_kind(std::move(kind)) {
    auto* layout = new QVBoxLayout(this);
    auto* ownChoices = new QFormLayout;
    if (m_kind.vargaChoice) {
        m_varga = new QComboBox(this);
        for (int v = 0; v < kListedVargas; ++v)
            if (!(m_kind.vargaListWithoutD81 && v == kD81Column))
                m_varga->addItem(QString::fromStdString(g_vargaNames[v]));
        ownChoices->addRow(m_kind.vargaLabel, m_varga);
        connect(m_varga, &QComboBox::activated, this, &CRasiDasaDlg::OnVargaChanged);
    }
    if (m_kind.ownLabel) {
        m_own = new QComboBox(this);
        for (const char* item : m_kind.ownItems) m_own->addItem(item);
        ownChoices->addRow(m_kind.ownLabel, m_own);
    }
    layout->addLayout(ownChoices);
    // The lookup reads m_nVarga at the time of each call, so after a column change it follows the
    // new column.
    m_strengths = new CRasiStrengthGroup(
        this, m_kind.hasStartSign, [this](int sign) { return m_pTables->m_saturnKetu[m_nVarga][sign]; });
    layout->addWidget(m_strengths);
    AddOkCancel(layout);
}

// With D-81 left out, index kD81Column shows column kD81Column + 1, and every later index is
// shifted the same way. Lower indices, and all indices of a full list, are columns as they stand.
int CRasiDasaDlg::VargaOfListIndex(int index) const {
    return m_kind.vargaListWithoutD81 && index >= kD81Column ? index + 1 : index;
}

// The inverse of VargaOfListIndex for every column except D-81 itself.
int CRasiDasaDlg::ListIndexOfVarga(int varga) const {
    return m_kind.vargaListWithoutD81 && varga > kD81Column ? varga - 1 : varga;
}

void CRasiDasaDlg::OnVargaChanged() {
    // The settings of the new column, without saving those of the old one.
    m_nVarga = VargaOfListIndex(m_varga->currentIndex());
    *m_kind.vargaChoice = m_nVarga;
    LoadOptions();
    LoadControls();
}

void CRasiDasaDlg::LoadOptions() {
    // The column is set first, since the start slot and the strengths are both looked up by
    // m_nVarga.
    if (m_kind.vargaChoice) m_nVarga = *m_kind.vargaChoice;
    if (m_kind.startSlot) m_pStartSign = m_kind.startSlot(*m_pTables, m_nVarga);
    if (m_kind.getOwn) m_nOwnChoice = m_kind.getOwn();
    static_cast<RasiDasaStrengthMembers&>(*this) = LoadRasiDasaStrengths(
        *m_pTables, CoLordRuleOfDasa(m_nDasaCode), m_nVarga, m_pStartSign ? *m_pStartSign : kNoStartSign);
}

void CRasiDasaDlg::SaveOptions() {
    // With no start slot, a local takes the start-sign argument, so no table entry is written for
    // it.
    int unusedStart = kNoStartSign;
    SaveRasiDasaStrengths(*this, CoLordRuleOfDasa(m_nDasaCode), m_nVarga, *m_pTables,
                          m_pStartSign ? *m_pStartSign : unusedStart);
    if (m_kind.vargaChoice) *m_kind.vargaChoice = m_nVarga;
    // -1, nothing selected, leaves the dasa's own option as it was.
    if (m_kind.setOwn && m_nOwnChoice >= 0) m_kind.setOwn(m_nOwnChoice);
}

void CRasiDasaDlg::LoadControls() {
    if (m_varga) SelectIndex(m_varga, ListIndexOfVarga(m_nVarga));
    if (m_own) SelectIndex(m_own, m_nOwnChoice);
    m_strengths->Show(*this);
    // The pair choices are disabled for dasa code 40 and the start-sign choice for code 29.
    m_strengths->EnableChoices(m_nDasaCode != kNoPairChoiceDasa, m_nDasaCode != kNoStartChoiceDasa);
}

// The column is not read here: OnVargaChanged tracks every choice as it is made. OK always
// succeeds.
bool CRasiDasaDlg::StoreControls() {
    if (m_own) m_nOwnChoice = m_own->currentIndex();
    m_strengths->Read(*this);
    return true;
}

namespace {

// starts names a per-column array in CSignLordTables; startSlot returns the element of column v.
// vargaChoice is held by address, so the global must outlive the dialog.
RasiDasaDlgKind OwnVargaKind(const char* title, const char* vargaLabel, int& vargaChoice,
                             std::array<int, kVargaColumnCount> CSignLordTables::*starts,
                             bool withoutD81 = false) {
    RasiDasaDlgKind kind{title};
    kind.vargaChoice = &vargaChoice;
    kind.vargaLabel = vargaLabel;
    kind.vargaListWithoutD81 = withoutD81;
    kind.startSlot = [starts](CSignLordTables& tables, int v) { return &(tables.*starts)[v]; };
    return kind;
}

// No column combo. The start slot ignores the column and points to the single m_nSudasaStart, and
// the own combo's index 0..4 goes straight into g_nSudasaADOption.
RasiDasaDlgKind SudasaKind() {
    RasiDasaDlgKind kind{"Sudasa options"};
    kind.startSlot = [](CSignLordTables& tables, int) { return &tables.m_nSudasaStart; };
    kind.ownLabel = "How to calculate antardasas in Sudasa:";
    kind.ownItems = {"Like in Narayana dasa", "Quadrants from the dasa sign (odd/even forward/backward)",
                     "Regular sequence from the dasa sign (odd/even forward/backward)",
                     "Quadrants from the stronger of the dasa sign and the 7th",
                     "Regular sequence from the stronger of the dasa sign and the 7th"};
    kind.getOwn = [] { return g_nSudasaADOption; };
    kind.setOwn = [](int v) { g_nSudasaADOption = v; };
    return kind;
}

// No start sign and no column combo. Item 0 stands for g_bDrigdasaOfParasara true and item 1 for
// false.
RasiDasaDlgKind DrigDasaKind() {
    RasiDasaDlgKind kind{"Drigdasa options"};
    kind.hasStartSign = false;
    kind.ownLabel = "Which version of drigdasa to use";
    kind.ownItems = {"Drigdasa taught by Parasara", "Drigdasa taught by NVC teachers in 1998-2007"};
    kind.getOwn = [] { return g_bDrigdasaOfParasara ? 0 : 1; };
    kind.setOwn = [](int v) { g_bDrigdasaOfParasara = v == 0; };
    return kind;
}

} // namespace

KH_DIALOG_HELP(CNarayanaDasaDlg, "dialogs.html");

CNarayanaDasaDlg::CNarayanaDasaDlg(QWidget* parent)
    : CRasiDasaDlg(parent, OwnVargaKind("Narayana dasa options", "Narayana dasa of which D-n:",
                                        g_nNarayanaDasaChart, &CSignLordTables::m_narayanaStart)) {}
KH_DIALOG_HELP(CLagnamsakaDasaDlg, "dialogs.html");

// Lagnamsaka is the only kind here listed without D-81.
CLagnamsakaDasaDlg::CLagnamsakaDasaDlg(QWidget* parent)
    : CRasiDasaDlg(parent, OwnVargaKind("Lagnamsaka dasa options", "Lagnamsaka dasa of which D-n:",
                                        g_nLagnamsakaDasaChart, &CSignLordTables::m_lagnamsakaStart, true)) {}
KH_DIALOG_HELP(CPadanaathaamsaDasaDlg, "dialogs.html");

CPadanaathaamsaDasaDlg::CPadanaathaamsaDasaDlg(QWidget* parent)
    : CRasiDasaDlg(parent, OwnVargaKind("Padanaathaamsa dasa options", "Padanaathaamsa dasa of which D-n:",
                                        g_nPadanathamsaDasaChart, &CSignLordTables::m_padanaathaamsaStart)) {}
KH_DIALOG_HELP(CParyayaDasaDlg, "dialogs.html");

CParyayaDasaDlg::CParyayaDasaDlg(QWidget* parent)
    : CRasiDasaDlg(parent, OwnVargaKind("Paryaya dasa options", "Paryaya dasa of which D-n:",
                                        g_nParyaayaDasaChart, &CSignLordTables::m_paryayaStart)) {}
KH_DIALOG_HELP(CSudasaDlg, "dialogs.html");

CSudasaDlg::CSudasaDlg(QWidget* parent) : CRasiDasaDlg(parent, SudasaKind()) {}
KH_DIALOG_HELP(CDrigDasaDlg, "dialogs.html");

CDrigDasaDlg::CDrigDasaDlg(QWidget* parent) : CRasiDasaDlg(parent, DrigDasaKind()) {}
