/*
 * Lets the user choose a star from the fixed-star list and the sidereal place where that star is
 * held: degrees, minutes and seconds within a sign, and optionally a fixed plane. The star combo
 * can be searched by each star's shown name and its search key. Its popup is wide enough for the
 * longest row, while the closed box is held to a set number of characters. LoadControls fills the
 * widgets from the public members and then fills the position label. The label is filled again on
 * each change of star. StoreControls reads the degree fields first and writes the members only
 * once they pass.
 */
#include "shell/dialogs/fixed_star_ayanamsa_dlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/angle_time.h"
#include "core/fixed_stars.h"
#include "core/printed_angle.h"
#include "core/zodiac_names.h"
#include "shell/dialogs/star_list_search.h"
#include "shell/help_topics.h"

namespace {
constexpr int kShownCharacters = 48; // of a star's row in the closed list
}

KH_DIALOG_HELP(CFixedStarAyanamsaDlg, "preferences.html");

CFixedStarAyanamsaDlg::CFixedStarAyanamsaDlg(QWidget* parent)
    : CMemberDialog(parent, "Fixed Star Based Custom Ayanamsa") {
    m_star = new QComboBox(this);
    QStringList searchTexts;
    for (const FixedStarEntry& star : g_fixedStarList.entries) {
        const QString shown = QString::fromStdString(star.displayName);
        m_star->addItem(shown);
        // The tool tip repeats the whole row, because the closed box may cut the row short.
        m_star->setItemData(m_star->count() - 1, shown, Qt::ToolTipRole);
        // Found by its names and its nomenclature ("alTau"), not by the position after them.
        searchTexts << shown.left(shown.indexOf("  <")) + " " +
                           QString::fromStdString(star.searchKey.substr(1));
    }
    MakeStarListSearchable(m_star, searchTexts);
    // A star named by many lines runs past 100 characters; the box keeps a dialog's width and the
    // popup and the tool tips show the whole row.
    m_star->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_star->setMinimumContentsLength(kShownCharacters);
    // The popup is at least as wide as its widest row, even though the box itself is narrower.
    m_star->view()->setMinimumWidth(m_star->view()->sizeHintForColumn(0));
    m_position = new QLabel(this);
    m_heldAt = MakeDmsEdits(this);
    m_sign = new QComboBox(this);
    for (const char* sign : g_signNames) m_sign->addItem(sign);
    m_fixedPlane = new QCheckBox(
        "Use a FIXED mean solar rotation plane\ninstead of the fluctuating ecliptic plane.", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_star);
    layout->addWidget(m_position);
    auto* held = new QHBoxLayout;
    held->addWidget(new QLabel("Hold the star at", this));
    AddDmsEdits(held, m_heldAt);
    held->addWidget(m_sign);
    held->addStretch();
    layout->addLayout(held);
    layout->addWidget(m_fixedPlane);
    AddOkCancel(layout);
    connect(m_star, &QComboBox::currentIndexChanged, this, &CFixedStarAyanamsaDlg::OnStarChanged);
}

void CFixedStarAyanamsaDlg::LoadControls() {
    const bool inList = m_nStar >= 0 && m_nStar < g_fixedStarList.Count();
    // A stored index outside the list shows the first star rather than an empty box.
    m_star->setCurrentIndex(inList ? m_nStar : 0);
    m_heldAt.degrees->setText(NumberText(m_nDegrees));
    m_heldAt.minutes->setText(NumberText(m_nMinutes));
    m_heldAt.seconds->setText(SixtiethsText(m_dSeconds));
    SelectIndex(m_sign, m_nSign);
    m_fixedPlane->setChecked(m_bFixedPlane != 0);
    // Called directly because setting the index the combo already holds emits no change, and the
    // label must still show the loaded star.
    OnStarChanged();
}

void CFixedStarAyanamsaDlg::OnStarChanged() {
    const int index = m_star->currentIndex();
    // An empty combo gives -1. The label is then cleared rather than indexing outside the list.
    if (index < 0 || index >= g_fixedStarList.Count()) {
        m_position->clear();
        return;
    }
    const FixedStarEntry& star = g_fixedStarList.entries[index];
    // The star's longitude is split into sign, degrees, minutes and seconds to hundredths. The
    // label shows that split with the sign's name and the latitude to two decimals.
    const PrintedDms position = SplitPrintedLongitude(star.longitude, DmsField::kHundredths);
    m_position->setText(QString::asprintf("Longitude %d %s %d' %.2f\", Latitude %.2f deg", position.degrees,
                                          g_signNames[position.sign], position.minutes, position.seconds,
                                          star.latitude));
}

bool CFixedStarAyanamsaDlg::StoreControls() {
    // Degrees are limited to 29 within the sign. The loaded seconds are passed in so that an
    // untouched seconds field keeps its full value instead of the two-decimal text.
    const auto heldAt = ReadDmsFields(m_heldAt, 29, m_dSeconds);
    if (!heldAt) return false;
    m_nStar = m_star->currentIndex();
    m_nDegrees = heldAt->degrees, m_nMinutes = heldAt->minutes, m_dSeconds = heldAt->seconds;
    // Stored as the combo index, so no selected sign gives -1.
    m_nSign = m_sign->currentIndex();
    m_bFixedPlane = m_fixedPlane->isChecked() ? 1 : 0;
    return true;
}
