/*
 * Edits the global color table g_colors in place through one modal dialog. A frame combo picks a
 * group, which is a contiguous index range from g_colorGroupRanges, and an item combo picks one
 * color inside it. The picker and three 0-255 number fields show the working color m_crCurrent and
 * keep each other in step. Only the Apply button writes m_crCurrent into g_colors; the revert and
 * restore buttons copy index ranges from g_savedColors or g_defaultColors and redraw.
 * RunChooseColorsDialog then commits with AcceptColors on OK, or calls RevertColors on Cancel.
 */
#include "shell/dialogs/choose_colors_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/color_settings.h"
#include "settings/field_checks.h"
#include "shell/help_topics.h"

// CopyColors takes a std::array of exactly 125 entries, so a change to kColorCount stops the build
// here until that parameter type is changed to match.
static_assert(kColorCount == 125);

KH_DIALOG_HELP(CChooseColorsDlg, "preferences.html");

CChooseColorsDlg::CChooseColorsDlg(QWidget* parent) : CMemberDialog(parent, "Choose colors") {
    m_frames = new QComboBox(this);
    for (const char* group : g_colorGroups) m_frames->addItem(group);
    m_items = new QComboBox(this);
    m_items->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_items->setMinimumContentsLength(30);
    m_picker = new CColorPickerCtrl(this);
    m_picker->setFixedSize(330, 260);
    m_picker->SetBarWidth(20);
    // Both picker callbacks run this, so every change made in the picker updates m_crCurrent and
    // rewrites the three number fields. ShowColor depends on this to fill the fields.
    const auto showChannels = [this](ColorRef colour) {
        m_crCurrent = colour;
        m_nRed = RedOf(colour), m_nGreen = GreenOf(colour), m_nBlue = BlueOf(colour);
        const int values[] = {m_nRed, m_nGreen, m_nBlue};
        for (int c = 0; c < 3; ++c) m_channels[c]->setText(NumberText(values[c]));
    };
    m_picker->SetCallback1(showChannels);
    m_picker->SetCallback2(showChannels);
    // textEdited fires only when the user types, not on setText, so showChannels writing these
    // fields does not loop back into OnChannelEdited.
    for (auto& edit : m_channels) {
        edit = MakeNumberEdit(this, 3);
        connect(edit, &QLineEdit::textEdited, this, &CChooseColorsDlg::OnChannelEdited);
    }
    // texts[b] labels m_buttons[b], so this list must stay in the order of the Button enumerators
    // even though the column below shows the buttons in a different order.
    const char* texts[kButtonCount] = {"Revert to saved colors in this frame",
                                       "Revert to saved color for this item",
                                       "Revert to saved colors in all frames",
                                       "Restore default colors in this frame",
                                       "Apply this color to item",
                                       "Restore all the factory default colors",
                                       "Restore default color for this item"};
    for (int b = 0; b < kButtonCount; ++b) m_buttons[b] = new QPushButton(texts[b], this);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Frame", this), 0, 0);
    lists->addWidget(m_frames, 0, 1);
    lists->addWidget(new QLabel("Item", this), 1, 0);
    lists->addWidget(m_items, 1, 1);
    auto* channels = new QHBoxLayout;
    const char* channelNames[] = {"Red", "Green", "Blue"};
    for (int c = 0; c < 3; ++c) {
        channels->addWidget(new QLabel(channelNames[c], this));
        channels->addWidget(m_channels[c]);
    }
    channels->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(lists);
    left->addWidget(m_picker);
    left->addLayout(channels);
    auto* right = new QVBoxLayout;
    for (Button b : {kApply, kRevertItem, kRestoreItem, kRevertFrame, kRestoreFrame, kRevertAll, kRestoreAll})
        right->addWidget(m_buttons[b]);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    auto* endButtons = new QDialogButtonBox(this);
    endButtons->addButton("Save colors", QDialogButtonBox::AcceptRole);
    endButtons->addButton(QDialogButtonBox::Cancel);
    endButtons->addButton(QDialogButtonBox::Help);
    connect(endButtons, &QDialogButtonBox::accepted, this, &CChooseColorsDlg::accept);
    connect(endButtons, &QDialogButtonBox::rejected, this, &CChooseColorsDlg::reject);
    connect(endButtons, &QDialogButtonBox::helpRequested, this, &CChooseColorsDlg::OpenHelp);
    layout->addWidget(endButtons);

    connect(m_frames, &QComboBox::activated, this, &CChooseColorsDlg::OnFrameChanged);
    connect(m_items, &QComboBox::activated, this, &CChooseColorsDlg::OnItemChanged);
    // Picker edits stay in m_crCurrent; only this button writes them to the table entry of the
    // current item.
    connect(m_buttons[kApply], &QPushButton::clicked, this, [this] { g_colors[m_nItem] = m_crCurrent; });
    // Item buttons copy the one-entry range m_nItem..m_nItem, frame buttons copy
    // m_nFirst..m_nLast, and the all-frames buttons copy 0..kColorCount-1.
    connect(m_buttons[kRevertItem], &QPushButton::clicked, this,
            [this] { CopyColors(g_savedColors, m_nItem, m_nItem); });
    connect(m_buttons[kRestoreItem], &QPushButton::clicked, this,
            [this] { CopyColors(g_defaultColors, m_nItem, m_nItem); });
    connect(m_buttons[kRevertFrame], &QPushButton::clicked, this,
            [this] { CopyColors(g_savedColors, m_nFirst, m_nLast); });
    connect(m_buttons[kRestoreFrame], &QPushButton::clicked, this,
            [this] { CopyColors(g_defaultColors, m_nFirst, m_nLast); });
    connect(m_buttons[kRevertAll], &QPushButton::clicked, this,
            [this] { CopyColors(g_savedColors, 0, kColorCount - 1); });
    connect(m_buttons[kRestoreAll], &QPushButton::clicked, this,
            [this] { CopyColors(g_defaultColors, 0, kColorCount - 1); });
}

void CChooseColorsDlg::LoadControls() {
    // Selecting the first frame cascades through OnFrameChanged and OnItemChanged to ShowItem, so
    // m_nFirst, m_nLast and m_nItem are all valid afterwards.
    m_frames->setCurrentIndex(0);
    OnFrameChanged();
}

void CChooseColorsDlg::OnFrameChanged() {
    // currentIndex is -1 when nothing is selected; clamping it to 0 keeps the range lookup in
    // bounds.
    m_nFrame = std::max(0, m_frames->currentIndex());
    m_nFirst = g_colorGroupRanges[m_nFrame].first;
    m_nLast = g_colorGroupRanges[m_nFrame].last;
    // The list is rebuilt from m_nFirst to m_nLast inclusive, so list index i stands for color
    // m_nFirst + i. For example, a range of 10..14 gives five entries, and the third entry is
    // color 12.
    m_items->clear();
    for (int item = m_nFirst; item <= m_nLast; ++item) m_items->addItem(g_colorDescriptions[item]);
    m_items->setCurrentIndex(0);
    OnItemChanged();
}

void CChooseColorsDlg::OnItemChanged() {
    m_nItemInFrame = std::max(0, m_items->currentIndex());
    m_nItem = m_nFirst + m_nItemInFrame;
    ShowItem();
}

void CChooseColorsDlg::ShowItem() {
    // The sample kind is set before the color so the picker draws the new color in the item's own
    // style.
    m_nKind = g_colorKinds[m_nItem];
    m_picker->SetSampleKind(m_nKind);
    ShowColor(g_colors[m_nItem]);
}

void CChooseColorsDlg::ShowColor(ColorRef colour) {
    m_crCurrent = colour;
    m_picker->SetColor(colour); // its callback writes the number fields
}

void CChooseColorsDlg::OnChannelEdited() {
    int values[3];
    for (int c = 0; c < 3; ++c) {
        const auto value = ParseInteger(m_channels[c]->text().toStdString());
        // Nothing is shown until all three fields hold integers from 0 to 255. For example, "25",
        // "" and "0" leave the previous color in place, and so does "300".
        if (!value || *value < 0 || *value > 255) return; // half-typed or out of range: wait
        values[c] = *value;
    }
    ShowColor(Rgb(values[0], values[1], values[2]));
}

// Only checks the three fields before OK is accepted; colors already live in g_colors. The first
// bad field is reported and refuses the close.
bool CChooseColorsDlg::StoreControls() {
    const char* names[] = {"Red", "Green", "Blue"};
    for (int c = 0; c < 3; ++c) {
        const auto value = ParseInteger(m_channels[c]->text().toStdString());
        const auto problem =
            value ? CheckIntegerRange(names[c], *value, 0, 255)
                  : std::optional<std::string>(std::string(names[c]) + ": enter a whole number.");
        if (problem) {
            RefuseField(m_channels[c], *problem);
            return false;
        }
    }
    return true;
}

// first and last are inclusive indices and must lie within 0..124. ShowItem then reloads the
// current item from g_colors, so a restored value appears and any unapplied picker edit is
// dropped.
void CChooseColorsDlg::CopyColors(const std::array<ColorRef, 125>& source, int first, int last) {
    for (int item = first; item <= last; ++item) g_colors[item] = source[item];
    ShowItem();
}

// The dialog edits g_colors while it is open, so OK ends with AcceptColors and Cancel with
// RevertColors. The return value tells whether the user saved.
bool RunChooseColorsDialog(QWidget* parent) {
    CChooseColorsDlg dialog(parent);
    if (dialog.DoModal()) {
        AcceptColors();
        return true;
    }
    RevertColors();
    return false;
}
