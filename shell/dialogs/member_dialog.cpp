/*
 * Holds the member-dialog base and the shared helpers for its subclasses. DoModal and ShowModeless
 * call LoadControls before the window appears. The OK button goes through accept, which closes the
 * dialog only when StoreControls succeeds, so a refused field keeps the dialog open. The Read and
 * Take helpers parse a line edit and check its range. On failure they show a warning, focus the
 * field and return nothing, so a caller can stop at the first bad field. The Make, Load and Add
 * helpers build and fill the number, date and degree rows.
 */
#include "shell/dialogs/member_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "platform/message_box.h"
#include "settings/field_checks.h"
#include "shell/help_window.h"

CMemberDialog::CMemberDialog(QWidget* parent, const char* title) : QDialog(parent) {
    setWindowTitle(title);
}

void CMemberDialog::OpenHelp() {
    ShowHelpFor(this);
}

void CMemberDialog::keyPressEvent(QKeyEvent* event) {
    // Only a plain F1 opens help. Other keys, and F1 with a modifier, go to QDialog, which handles
    // Escape and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OpenHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CMemberDialog::DoModal() {
    LoadControls();
    // Called after LoadControls, so a subclass that changes its title there is measured with the
    // new title.
    FitCaption();
    return exec() == QDialog::Accepted;
}

void CMemberDialog::ShowModeless() {
    LoadControls();
    FitCaption();
    show();
}

void CMemberDialog::FitCaption() {
    const int needed = CaptionWidth(*this, windowTitle());
    // The minimum width only ever grows, so a wider width set by a subclass is kept.
    if (minimumWidth() < needed) setMinimumWidth(needed);
}

int CaptionWidth(const QWidget& window, const QString& caption) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The window manager writes the caption in a face of its own, often a size larger (a quarter wider
    // is allowed), beside the icon, the minimise, maximise and close buttons, their spacing and the
    // bar's margins: together about nine lines high. With less, Openbox cuts "Enter the chart title".
    constexpr int kTitleBarDecorationLines = 9;
    // Example: a caption 200 pixels wide in bold, with a line height of 16, needs 200*5/4 + 9*16 =
    // 250 + 144 = 394 pixels.
    return metrics.horizontalAdvance(caption) * 5 / 4 + kTitleBarDecorationLines * metrics.height();
}

void CMemberDialog::accept() {
    // On a refused field, StoreControls has already warned and focused the field, and the dialog
    // stays open.
    if (StoreControls()) QDialog::accept();
}

void CMemberDialog::RefuseField(QWidget* control, const std::string& message) {
    RefuseControl(control, message);
}

std::optional<double> CMemberDialog::ReadNumberField(QLineEdit* edit, const char* name, double min,
                                                     double max, bool maxExcluded) {
    return TakeNumberField(edit, name, min, max, maxExcluded);
}

std::optional<int> CMemberDialog::ReadIntegerField(QLineEdit* edit, const char* name, int min, int max) {
    return TakeIntegerField(edit, name, min, max);
}

std::optional<double> CMemberDialog::ReadSixtiethsField(QLineEdit* edit, double loaded, const char* name) {
    constexpr double kSixty = 60;
    // An untouched field returns the loaded value itself. Loaded 12.3456 shows as "12.35", and an
    // unchanged "12.35" gives back 12.3456 rather than 12.35.
    if (loaded >= 0 && loaded < kSixty && edit->text() == SixtiethsText(loaded)) return loaded;
    // An edited value must lie in 0 up to, but not including, 60.
    return ReadNumberField(edit, name, 0, kSixty, true);
}

std::optional<DmsValue> CMemberDialog::ReadDmsFields(const DmsEdits& edits, int maxDegrees,
                                                     double loadedSeconds) {
    // The fields are read in order, degrees, minutes and then seconds, and the first refusal
    // returns nothing, with that field focused.
    const auto degrees = ReadIntegerField(edits.degrees, "Degrees", 0, maxDegrees);
    if (!degrees) return std::nullopt;
    const auto minutes = ReadIntegerField(edits.minutes, "Minutes", 0, 59);
    if (!minutes) return std::nullopt;
    const auto seconds = ReadSixtiethsField(edits.seconds, loadedSeconds, "Seconds");
    if (!seconds) return std::nullopt;
    return DmsValue{*degrees, *minutes, *seconds};
}

std::optional<DateValue> CMemberDialog::ReadDateFields(const DateEdits& edits, int minYear, int maxYear) {
    return TakeDateFields(edits, minYear, maxYear);
}

void RefuseControl(QWidget* control, const std::string& message) {
    // The warning is parented to the field's window, so it appears over the dialog that holds the
    // field.
    MessageBox(control->window(), message, "Error", MessageIcon::kWarning);
    control->setFocus();
    // Selecting the text lets the user type over the bad entry at once.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}

std::optional<double> TakeNumberField(QLineEdit* edit, const char* name, double min, double max,
                                      bool maxExcluded) {
    const auto value = ParseNumber(edit->text().toStdString());
    std::optional<std::string> problem;
    // Text that does not parse gets its own message. Otherwise the range check depends on whether
    // the maximum is allowed.
    if (!value)
        problem = std::string(name) + ": enter a number.";
    else if (maxExcluded)
        problem = CheckNumberBelow(name, *value, min, max);
    else
        problem = CheckNumberRange(name, *value, min, max);
    if (problem) {
        RefuseControl(edit, *problem);
        return std::nullopt;
    }
    return value;
}

std::optional<int> TakeIntegerField(QLineEdit* edit, const char* name, int min, int max) {
    const auto value = ParseInteger(edit->text().toStdString());
    const auto problem = value ? CheckIntegerRange(name, *value, min, max)
                               : std::optional<std::string>(std::string(name) + ": enter a whole number.");
    if (problem) {
        RefuseControl(edit, *problem);
        return std::nullopt;
    }
    return value;
}

std::optional<DateValue> TakeDateFields(const DateEdits& edits, int minYear, int maxYear) {
    // The year is read first because the last valid day depends on it, as February does in a leap
    // year.
    const auto year = TakeIntegerField(edits.year, "Year", minYear, maxYear);
    if (!year) return std::nullopt;
    const int month = edits.month->currentIndex();
    // The month index is 0-based, so month + 1 is passed. With no month selected, January's 31
    // days are the limit.
    const auto day = TakeIntegerField(edits.day, "Day", 1, DaysInMonth(month < 0 ? 1 : month + 1, *year));
    if (!day) return std::nullopt;
    // The month is returned 0-based, and it is -1 when none is selected.
    return DateValue{*day, month, *year};
}

void CMemberDialog::AddOkCancel(QBoxLayout* layout) {
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMemberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMemberDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CMemberDialog::OpenHelp);
    layout->addWidget(buttons);
}

QComboBox* MakeCombo(QWidget* parent, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    for (const char* item : items) combo->addItem(item);
    return combo;
}

QLineEdit* MakeNumberEdit(QWidget* parent, int widthInCharacters) {
    auto* edit = new QLineEdit(parent);
    // The width holds the given number of digits plus two, and 8 pixels more. With 2 digits and a
    // digit 7 pixels wide, that is 36 pixels.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance('0') * (widthInCharacters + 2) + 8);
    return edit;
}

QString NumberText(int value) {
    return QString::number(value);
}

QString NumberText(double value) {
    // Ten significant digits, so 365.2425 shows in full and whole numbers show without a decimal
    // point.
    return QString::number(value, 'g', 10);
}

QString SixtiethsText(double value) {
    constexpr double kLastHundredth = 5999.0;
    // The value is rounded to hundredths and clamped below 60: 59.999 becomes 5999 hundredths and
    // shows as "59.99", never as "60".
    const double hundredths = std::clamp(std::round(value * 100.0), 0.0, kLastHundredth);
    // Whole seconds show without decimals (12.0 gives "12"); otherwise exactly two decimals are
    // shown (7.5 gives "7.50").
    if (std::fmod(hundredths, 100.0) == 0.0) return NumberText(static_cast<int>(hundredths / 100.0));
    return QString::number(hundredths / 100.0, 'f', 2);
}

QComboBox* MakeMonthCombo(QWidget* parent) {
    return MakeCombo(parent, {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"});
}

DateEdits MakeDateEdits(QWidget* parent) {
    // The fields are day, month and year, in that order; DateEdits is filled in declaration order.
    return {MakeNumberEdit(parent, 2), MakeMonthCombo(parent), MakeNumberEdit(parent, 5)};
}

void LoadDateFields(const DateEdits& edits, const DateValue& date) {
    edits.day->setText(NumberText(date.day));
    SelectIndex(edits.month, date.month);
    edits.year->setText(NumberText(date.year));
}

void SelectIndex(QComboBox* combo, int index) {
    // An index outside the list leaves the combo with no selection, rather than keeping the
    // previous choice.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

DmsEdits MakeDmsEdits(QWidget* parent) {
    return {MakeNumberEdit(parent, 3), MakeNumberEdit(parent, 2), MakeNumberEdit(parent, 5)};
}

void AddDmsEdits(QBoxLayout* row, const DmsEdits& edits) {
    QWidget* parent = edits.degrees->parentWidget();
    for (auto [edit, unit] :
         {std::pair{edits.degrees, "deg"}, {edits.minutes, "min"}, {edits.seconds, "sec"}}) {
        row->addWidget(edit);
        // Each unit label follows its edit and is parented to the degrees edit's parent, so each
        // edit in the row has its unit after it.
        row->addWidget(new QLabel(unit, parent));
    }
}
