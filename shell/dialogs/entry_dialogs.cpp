/*
 * Builds the small entry dialogs of the shell. Two of them are option forms made from row lists.
 * In the body selection, each check row is bound to one flag of a fixed array. In the page
 * selection, each page row is bound to one bit of a mask, and a last row holds the black-and-white
 * flag. The rest follow the member-dialog cycle: the caller sets the public members, LoadControls
 * copies them into the widgets, and StoreControls checks the widgets and writes the members back
 * only when every field passes.
 */
#include "shell/dialogs/entry_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <iterator>

#include "core/zodiac_names.h"
#include "shell/dialogs/star_list_search.h"
#include "shell/help_topics.h"

KH_DIALOG_HELP(CUserAddressDlg, "preferences.html");

KH_DIALOG_HELP(CChartTitleDlg, "dialogs.html");

namespace {

// One label per flag of the body selection, in the order of the dialog's flag array, so index i
// names flag i.
const char* const kBodyGroups[CSelectBodiesDlg::kGroupCount] = {"Planets",
                                                                "Outer planets",
                                                                "Bhava, Hora Ghati Lagnas",
                                                                "Vighati Lagna",
                                                                "Varnada Lagna",
                                                                "Sree Lagna",
                                                                "Pranapada Lagna",
                                                                "Indu Lagna",
                                                                "Mandi",
                                                                "Gulika",
                                                                "Other Upagrahas",
                                                                "Arudha Lagna",
                                                                "Bhava Arudhas",
                                                                "Graha Arudhas",
                                                                "Varnadas",
                                                                "Kunda",
                                                                "Sphutas of Prasna Marga",
                                                                "Bhrigu Bindu",
                                                                "Yoga and Avayoga Sphuta"};

// One label per bit of the page mask: label i is bit i, so the first page is bit 0 (value 1) and
// the fourth is bit 3 (value 8).
const char* const kPages[CPrintPagesDlg::kPageCount] = {
    "Basics (birthdata, longitudes, rasi, navamsa, Vimsottari dasa)",
    "Strengths (ashtakavarga, sodhya pindas, shadbalas, bhava balas)",
    "Other key dasas (Moola dasa, Ashtottari dasa, Kalachakra dasa)",
    "Key rasi dasas (Narayana dasa, Sudasa)",
    "Other rasi dasas (Lagna kendradi rasi dasa, Drigdasa)",
    "Ayur dasas (Shoola dasa, Niryana shoola dasa)",
    "Yogini dasa",
    "Charts of standing (D-10, D-2, D-4, D-16, D-5, D-40)",
    "Charts of family and background (D-12, D-3, D-7, D-20, D-24, D-27)",
    "Charts of misfortune and karma (D-6, D-8, D-11, D-30, D-45, D-60)",
    "Tribhagi Vimsottari dasa"};

// The rows keep references to the flags, so loading and storing the form reads and writes the
// dialog's own array.
std::vector<OptionRow> BodyRows(std::array<int, CSelectBodiesDlg::kGroupCount>& flags) {
    std::vector<OptionRow> rows;
    for (int i = 0; i < CSelectBodiesDlg::kGroupCount; ++i)
        rows.push_back(IntCheckOption(kBodyGroups[i], flags[i]));
    return rows;
}

// Each page row reads and writes one bit of the mask through its two lambdas, which keep a
// reference to the mask and the bit number.
std::vector<OptionRow> PageRows(int& mask, int& blackAndWhite) {
    std::vector<OptionRow> rows;
    for (int i = 0; i < CPrintPagesDlg::kPageCount; ++i) {
        rows.push_back({kPages[i],
                        {},
                        [&mask, i] { return mask >> i & 1; },
                        [&mask, i](int on) { mask = on ? mask | 1 << i : mask & ~(1 << i); }});
    }
    // Added after the page rows, so its index in the form is kPageCount.
    rows.push_back(
        IntCheckOption("I don't have a color printer. Print in black and white only.", blackAndWhite));
    return rows;
}

} // namespace

KH_DIALOG_HELP(CSelectBodiesDlg, "dialogs.html");

CSelectBodiesDlg::CSelectBodiesDlg(QWidget* parent)
    : COptionFormDlg(parent, "Select the bodies to show", BodyRows(m_bShow)) {}

KH_DIALOG_HELP(CPrintPagesDlg, "preferences.html");

CPrintPagesDlg::CPrintPagesDlg(QWidget* parent)
    : COptionFormDlg(parent, "Printing Page Selection", PageRows(m_nPageMask, m_bBlackAndWhite)) {}

// Builds either a single-line or a multi-line editor, never both. The other pointer stays unset,
// and Editor, LoadControls and StoreControls pick the editor by testing m_line.
CTextEntryDlg::CTextEntryDlg(QWidget* parent, const char* title, int maxLength, bool multiLine)
    : CMemberDialog(parent, title), m_nMaxLength(maxLength) {
    auto* layout = new QVBoxLayout(this);
    if (multiLine) {
        m_lines = new QPlainTextEdit(this);
        layout->addWidget(m_lines);
    } else {
        m_line = new QLineEdit(this);
        // The line edit already stops typing at the limit. The multi-line editor has no such
        // limit, so StoreControls checks the length again for both.
        m_line->setMaxLength(maxLength);
        // The edit is made wide enough for half the limit in 'M' widths: with a limit of 40, it is
        // at least 20 of them.
        m_line->setMinimumWidth(m_line->fontMetrics().horizontalAdvance('M') * maxLength / 2);
        layout->addWidget(m_line);
    }
    AddOkCancel(layout);
}

QWidget* CTextEntryDlg::Editor() const {
    return m_line ? static_cast<QWidget*>(m_line) : m_lines;
}

void CTextEntryDlg::LoadControls() {
    const QString text = QString::fromStdString(m_strText);
    if (m_line)
        m_line->setText(text);
    else
        m_lines->setPlainText(text);
}

bool CTextEntryDlg::StoreControls() {
    const QString text = m_line ? m_line->text() : m_lines->toPlainText();
    // The length is counted in QString units. Text over the limit is refused and m_strText keeps
    // its old value.
    if (text.size() > m_nMaxLength) {
        RefuseField(Editor(), "Enter at most " + std::to_string(m_nMaxLength) + " characters.");
        return false;
    }
    m_strText = text.toStdString();
    return true;
}

KH_DIALOG_HELP(CUserYearDlg, "dialogs.html");

// The hint row has no field label, so it spans the whole width of the form above the number field.
CUserYearDlg::CUserYearDlg(QWidget* parent) : CMemberDialog(parent, "User defined year") {
    m_days = MakeNumberEdit(this, 10);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(
        "Enter the length of the year in days. You can include fractions too (e.g. 305.6778).", this));
    form->addRow("Length of the year in days", m_days);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(layout);
}

void CUserYearDlg::LoadControls() {
    m_days->setText(NumberText(m_dDays));
}

bool CUserYearDlg::StoreControls() {
    // ReadNumberField lets 0 through because its range is inclusive, so the check below refuses 0
    // on its own.
    const auto days = ReadNumberField(m_days, "Days", 0, 1000000);
    if (!days) return false;
    // A year of no length would put every period of a dasa at one moment.
    if (*days <= 0) {
        RefuseField(m_days, "Days: enter a number above 0, up to 1000000.");
        return false;
    }
    m_dDays = *days;
    return true;
}

KH_DIALOG_HELP(CLifecycleDlg, "preferences.html");

CLifecycleDlg::CLifecycleDlg(QWidget* parent)
    : CMemberDialog(parent, "Lifecycle length for casting a new chart") {
    m_kind = MakeCombo(this, {"Normal solar year (365.2425 days)", "Savana year (360 days)",
                              "User defined year (n days - enter below)",
                              "Solar longitude based year (360 deg year)", "Year with 360 tithis"});
    m_years = MakeNumberEdit(this, 8);
    m_days = MakeNumberEdit(this, 8);
    auto* form = new QFormLayout;
    form->addRow("Kind of year", m_kind);
    form->addRow("Number of years", m_years);
    form->addRow("Days in the user defined year", m_days);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(layout);
    // The days field is usable only while the user-defined year is the chosen kind.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &CLifecycleDlg::OnKindChanged);
}

void CLifecycleDlg::OnKindChanged() {
    m_days->setEnabled(m_kind->currentIndex() == kUserDefinedYear);
}

void CLifecycleDlg::LoadControls() {
    SelectIndex(m_kind, m_nYearKind);
    m_years->setText(NumberText(m_dYears));
    m_days->setText(NumberText(m_dUserYearDays));
    // Called here as well as by the signal, because setting the index the combo already holds
    // emits nothing, and the days field must still match the loaded kind.
    OnKindChanged();
}

bool CLifecycleDlg::StoreControls() {
    // Each field is read in turn and the first one refused stops the store. The members change
    // only after all of them pass.
    const auto years = ReadNumberField(m_years, "Years", 0, 1000);
    if (!years) return false;
    const auto days = ReadNumberField(m_days, "Days", 0, 1000);
    if (!days) return false;
    // The kind is stored as the combo index, which can be -1 when LoadControls found no kind in
    // range.
    m_nYearKind = m_kind->currentIndex();
    m_dYears = *years;
    m_dUserYearDays = *days;
    return true;
}

KH_DIALOG_HELP(CBaseNakshatraDlg, "dialogs.html");

CBaseNakshatraDlg::CBaseNakshatraDlg(QWidget* parent, const std::vector<std::string>& texts)
    : COptionFormDlg(
          parent, "Choose the base nakshatra",
          {IntOption("Base star",
                     {"Stick to the default base star mentioned above",
                      "No, use the following star as the base instead"},
                     m_nChoice),
           IntOption("Star", {std::begin(g_nakshatraNames28), std::end(g_nakshatraNames28)}, m_nStar)}) {
    // Control(1) is the star row. The cast assumes the option form made a combo box for a row with
    // a list of choices.
    MakeStarListSearchable(static_cast<QComboBox*>(Control(1)));
    // The caller's texts above the choices.
    auto* lines = new QVBoxLayout;
    for (const std::string& text : texts) lines->addWidget(new QLabel(QString::fromStdString(text), this));
    // Puts the caller's lines at position 0, above the form's rows. The cast assumes the form's
    // top layout is a vertical box.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, lines);
}

void CBaseNakshatraDlg::OnRowChanged() {
    // The star list is usable only for the second base-star choice, "use the following star".
    Control(1)->setEnabled(static_cast<QComboBox*>(Control(0))->currentIndex() == 1);
}
