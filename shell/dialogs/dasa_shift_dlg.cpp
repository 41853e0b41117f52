/*
 * Edits a shift applied to dasa dates: a direction (no shift, add or subtract) plus days, hours
 * and minutes, held together in m_amount. StoreControls reads the fields in order and stops at the
 * first invalid one, leaving m_amount unchanged. The whole amount is replaced only after all three
 * fields pass.
 */
#include "shell/dialogs/dasa_shift_dlg.h"
#include "shell/help_topics.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Far beyond any dasa: the cycle buttons stop some 5000 years from birth.
constexpr int kMostShiftDays = 4000000;
} // namespace

KH_DIALOG_HELP(CDasaShiftDlg, "dialogs.html");

CDasaShiftDlg::CDasaShiftDlg(QWidget* parent)
    : CMemberDialog(parent, "Enter the dasa shift amount"),
      m_choice(MakeCombo(this, {"No shift", "Add", "Subtract"})), m_days(MakeNumberEdit(this, 7)),
      m_hours(MakeNumberEdit(this, 2)), m_minutes(MakeNumberEdit(this, 5)) {
    auto* form = new QFormLayout;
    form->addRow("Shift the dasa dates:", m_choice);
    form->addRow("Days", m_days);
    form->addRow("Hours", m_hours);
    form->addRow("Minutes", m_minutes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(layout);
}

void CDasaShiftDlg::LoadControls() {
    SelectIndex(m_choice, m_amount.choice);
    m_days->setText(NumberText(m_amount.days));
    m_hours->setText(NumberText(m_amount.hours));
    m_minutes->setText(NumberText(m_amount.minutes));
}

bool CDasaShiftDlg::StoreControls() {
    const auto days = ReadIntegerField(m_days, "Days", 0, kMostShiftDays);
    if (!days) return false;
    const auto hours = ReadIntegerField(m_hours, "Hours", 0, 23);
    if (!hours) return false;
    // Minutes go through the number reader rather than the integer reader, with the range 0..60.
    const auto minutes = ReadNumberField(m_minutes, "Minutes", 0, 60, true);
    if (!minutes) return false;
    // The aggregate order is choice, days, hours, minutes, and a missing selection is clamped to 0
    // (no shift).
    m_amount = DasaShiftAmount{std::max(m_choice->currentIndex(), 0), *days, *hours, *minutes};
    return true;
}
