// The colour picker and the colour dialog: picking, typing, applying, reverting and restoring.
#include "shell/dialogs/choose_colors_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "settings/color_settings.h"

namespace {

// The button that acts is always the left one. The buttons held down are none on a release and
// left otherwise, so a move sent after a release reads as a move with no button down. The global
// point is mapped from the widget so that both positions agree.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint p, Qt::KeyboardModifiers modifiers = {}) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), QPointF(widget.mapToGlobal(p)), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(&widget, &event);
}

// With a 330 × 260 widget and a 20-pixel bar, the field is 310 wide and 240 high. heard starts at
// 1, so it changes only if SetColor reports through callback 2. Pure red gives saturation 1 and
// hue 0, and white gives saturation 0.
TEST(ColorPicker, PureRedSitsAtTheRightEdgeOnTopAndGreyAtTheLeft) {
    CColorPickerCtrl picker(nullptr);
    picker.resize(330, 260);
    picker.SetBarWidth(20);
    ColorRef heard = 1;
    picker.SetCallback2([&heard](ColorRef c) { heard = c; });
    picker.SetColor(Rgb(255, 0, 0));
    EXPECT_EQ(heard, Rgb(255, 0, 0));
    EXPECT_EQ(picker.FieldWidth(), 310);
    EXPECT_EQ(picker.FieldHeight(), 240);
    EXPECT_DOUBLE_EQ(picker.CurrentHls().s, 1);
    EXPECT_DOUBLE_EQ(picker.CurrentHls().h, 0);
    picker.SetColor(Rgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(picker.CurrentHls().s, 0);
}

// In the 310 × 240 field, x gives saturation and y gives hue. A press at (155, 60) gives s =
// 155/310 = 0.5 and h = 60/240 = 0.25. With Ctrl held, a drag to (300, 120) moves only the hue, to
// 120/240 = 0.5. A press at x 320 lies past the field on the bar, where y 180 gives lightness
// 180/240 = 0.75 and leaves the hue alone.
TEST(ColorPicker, DraggingWithCtrlChangesOnlyTheHue) {
    CColorPickerCtrl picker(nullptr);
    picker.resize(330, 260);
    picker.SetBarWidth(20);
    picker.SetColor(Rgb(128, 128, 128));
    ColorRef heard = 0;
    picker.SetCallback1([&heard](ColorRef c) { heard = c; });
    SendMouse(picker, QEvent::MouseButtonPress, {155, 60});
    const Hls first = picker.CurrentHls();
    EXPECT_DOUBLE_EQ(first.s, 0.5);
    EXPECT_DOUBLE_EQ(first.h, 0.25);
    EXPECT_EQ(heard, picker.Color());
    SendMouse(picker, QEvent::MouseMove, {300, 120}, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(picker.CurrentHls().s, 0.5);
    EXPECT_DOUBLE_EQ(picker.CurrentHls().h, 0.5);
    SendMouse(picker, QEvent::MouseButtonRelease, {300, 120});
    SendMouse(picker, QEvent::MouseMove, {10, 10}); // no button: nothing changes
    EXPECT_DOUBLE_EQ(picker.CurrentHls().h, 0.5);

    SendMouse(picker, QEvent::MouseButtonPress, {320, 180}); // on the lightness bar
    EXPECT_DOUBLE_EQ(picker.CurrentHls().l, 0.75);
    EXPECT_DOUBLE_EQ(picker.CurrentHls().h, 0.5);
}

// m_savedColors is declared before m_dialog, so the copy of g_colors is taken before the dialog
// exists. TearDown puts it back, because Apply and the restore buttons write g_colors.
class ChooseColorsTest : public testing::Test {
protected:
    void SetUp() override { m_dialog.ShowModeless(); }
    void TearDown() override { g_colors = m_savedColors; }
    void Click(CChooseColorsDlg::Button button) { m_dialog.ButtonOf(button)->click(); }

    std::array<ColorRef, kColorCount> m_savedColors = g_colors;
    CChooseColorsDlg m_dialog{nullptr};
};

// setText alone does not emit textEdited in Qt, so each edit also emits textEdited by hand, as
// typing would. The picker then follows the typed channels, but g_colors changes only on Apply.
// Revert Item brings the item back to g_savedColors and refreshes the red edit.
TEST_F(ChooseColorsTest, TypedChannelsAreShownAndApplied) {
    const int item = m_dialog.m_nItem;
    EXPECT_EQ(item, g_colorGroupRanges[0].first);
    SavePicture(m_dialog, "choose_colors_dialog");
    const QString values[] = {"255", "0", "0"};
    for (int c = 0; c < 3; ++c) {
        m_dialog.ChannelEdit(c)->setText(values[c]);
        emit m_dialog.ChannelEdit(c)->textEdited(values[c]);
    }
    EXPECT_EQ(m_dialog.Picker()->Color(), Rgb(255, 0, 0));
    EXPECT_NE(g_colors[item], Rgb(255, 0, 0)) << "nothing in use before Apply";
    Click(CChooseColorsDlg::kApply);
    EXPECT_EQ(g_colors[item], Rgb(255, 0, 0));
    Click(CChooseColorsDlg::kRevertItem);
    EXPECT_EQ(g_colors[item], g_savedColors[item]);
    EXPECT_EQ(m_dialog.ChannelEdit(0)->text().toInt(), RedOf(g_savedColors[item]));
}

TEST_F(ChooseColorsTest, RestoringAFrameLeavesTheOtherFrames) {
    g_colors.fill(Rgb(1, 2, 3));
    // QComboBox::setCurrentIndex does not emit activated, so the signal is emitted by hand to make
    // the dialog switch frames.
    m_dialog.FrameList()->setCurrentIndex(1);
    emit m_dialog.FrameList()->activated(1);
    Click(CChooseColorsDlg::kRestoreFrame);
    for (int item = 0; item < kColorCount; ++item) {
        SCOPED_TRACE(item);
        // A frame's range is inclusive at both ends, first through last.
        const bool inFrame = item >= g_colorGroupRanges[1].first && item <= g_colorGroupRanges[1].last;
        EXPECT_EQ(g_colors[item], inFrame ? g_defaultColors[item] : Rgb(1, 2, 3));
    }
    Click(CChooseColorsDlg::kRestoreAll);
    EXPECT_EQ(g_colors, g_defaultColors);
}

// A channel of 256 is refused when OK is pressed: one message is shown, and the dialog stays open.
TEST_F(ChooseColorsTest, AChannelOutOfRangeIsRefused) {
    RecordedMessages messages;
    m_dialog.ChannelEdit(1)->setText("256");
    m_dialog.accept();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Green: enter a whole number from 0 to 255.");
    EXPECT_TRUE(m_dialog.isVisible());
}

// Apply has already written the red channel 7 into g_colors, yet cancelling the whole dialog must
// bring every colour back to g_savedColors. RunChooseColorsDialog reports false for the cancel.
TEST(ChooseColors, CancelReturnsEveryColourToItsSavedValue) {
    const auto saved = g_savedColors;
    WhenModal<CChooseColorsDlg>([](CChooseColorsDlg& dialog) {
        dialog.ChannelEdit(0)->setText("7");
        emit dialog.ChannelEdit(0)->textEdited("7");
        dialog.ButtonOf(CChooseColorsDlg::kApply)->click();
        dialog.reject();
    });
    EXPECT_FALSE(RunChooseColorsDialog(nullptr));
    EXPECT_EQ(g_colors, saved);
}

} // namespace
