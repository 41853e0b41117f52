// The small choosers and entry dialogs: members in, OK copies back, ranges and lengths refused.
#include "shell/dialogs/entry_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "shell/dialogs/change_date_time_dlg.h"
#include "shell/dialogs/dasa_shift_dlg.h"
#include "shell/dialogs/sub_varga_dlg.h"
#include "shell/dialogs/time_zone_dlg.h"
#include "tests/kept_for_a_look.h"

namespace {

// The kind starts at 0, so stepping through kinds 0 to 4 checks that the days edit is disabled and
// then enabled again. The loop ends on 4, the user-defined year, which OK stores together with the
// typed days.
TEST(LifecycleDlg, OnlyAUserDefinedYearEnablesItsDays) {
    CLifecycleDlg dialog(nullptr);
    dialog.m_nYearKind = 0;
    dialog.m_dYears = 1;
    dialog.ShowModeless();
    SavePicture(dialog, "lifecycle_dialog");
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        dialog.KindCombo()->setCurrentIndex(kind);
        EXPECT_EQ(dialog.DaysEdit()->isEnabled(), kind == CLifecycleDlg::kUserDefinedYear);
    }
    dialog.DaysEdit()->setText("354.5");
    dialog.accept();
    EXPECT_EQ(dialog.m_nYearKind, 4);
    EXPECT_DOUBLE_EQ(dialog.m_dUserYearDays, 354.5);
}

// Flag n is check box n. Flag 0, unchecked in the dialog, comes back 0. Flag 3 comes back still 0,
// and flag 4, untouched, still 1.
TEST(SelectBodiesDlg, TheFlagsComeBackOnOk) {
    CSelectBodiesDlg dialog(nullptr);
    dialog.m_bShow.fill(1);
    dialog.m_bShow[3] = 0;
    WhenModal<CSelectBodiesDlg>([](CSelectBodiesDlg& d) {
        EXPECT_FALSE(static_cast<QCheckBox*>(d.Control(3))->isChecked());
        EXPECT_EQ(static_cast<QCheckBox*>(d.Control(18))->text(), "Yoga and Avayoga Sphuta");
        static_cast<QCheckBox*>(d.Control(0))->setChecked(false);
        d.accept();
    });
    ASSERT_TRUE(dialog.RunAndStore());
    EXPECT_EQ(dialog.m_bShow[0], 0);
    EXPECT_EQ(dialog.m_bShow[3], 0);
    EXPECT_EQ(dialog.m_bShow[4], 1);
}

// Bit n of the mask is check box n, so 0b101 shows boxes 0 and 2 checked and box 1 clear. After
// box 0 is cleared and box 10 checked, the mask is bits 2 and 10, which is 0b10000000100. Box 11
// is not a page: it goes to m_bBlackAndWhite, not the mask.
TEST(PrintPagesDlg, ThePagesAreTheBitsOfTheMask) {
    CPrintPagesDlg dialog(nullptr);
    dialog.m_nPageMask = 0b101;
    WhenModal<CPrintPagesDlg>([](CPrintPagesDlg& d) {
        SavePicture(d, "print_pages_dialog");
        EXPECT_TRUE(static_cast<QCheckBox*>(d.Control(2))->isChecked());
        EXPECT_FALSE(static_cast<QCheckBox*>(d.Control(1))->isChecked());
        static_cast<QCheckBox*>(d.Control(0))->setChecked(false);
        static_cast<QCheckBox*>(d.Control(10))->setChecked(true); // Tribhagi Vimsottari dasa
        static_cast<QCheckBox*>(d.Control(11))->setChecked(true); // black and white
        d.accept();
    });
    ASSERT_TRUE(dialog.RunAndStore());
    EXPECT_EQ(dialog.m_nPageMask, 0b10000000100);
    EXPECT_EQ(dialog.m_bBlackAndWhite, 1);
}

// The two text dialogs handle length differently. The address refuses 201 characters with a
// message and keeps its old text. The title given 30 characters stores only the first 20.
TEST(TextEntryDlg, TheTextIsLimitedToItsLength) {
    RecordedMessages messages;
    CUserAddressDlg address(nullptr);
    address.m_strText = "Kept";
    address.ShowModeless();
    static_cast<QPlainTextEdit*>(address.Editor())->setPlainText(QString(201, 'a'));
    address.accept();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Enter at most 200 characters.");
    EXPECT_EQ(address.m_strText, "Kept");

    CChartTitleDlg title(nullptr);
    title.ShowModeless();
    static_cast<QLineEdit*>(title.Editor())->setText(QString(30, 'b'));
    title.accept();
    EXPECT_EQ(title.m_strText, std::string(20, 'b'));
}

// Each bound has its own message. On either one the dialog stays open, and m_dDays keeps 365.
TEST(UserYearDlg, TheLengthIsAboveZeroAndWithinAMillionDays) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1000001", "Days: enter a number from 0 to 1000000."},
        {"0", "Days: enter a number above 0, up to 1000000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedMessages messages;
        CUserYearDlg dialog(nullptr);
        dialog.m_dDays = 365;
        dialog.ShowModeless();
        dialog.DaysEdit()->setText(c.text);
        dialog.accept();
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], c.message);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_DOUBLE_EQ(dialog.m_dDays, 365);
    }
}

// With m_nMonth 1, day 29 is refused in 1900 but accepted in 2000, which matches 1900 not being a
// leap year and 2000 being one. Each refusal shows exactly one message and leaves the members as
// they were.
TEST(ChangeDateTimeDlg, RefusesWhatIsOutOfRange) {
    const struct {
        CChangeDateTimeDlg::Field field;
        const char* text;
        const char* message;
    } cases[] = {
        {CChangeDateTimeDlg::kDay, "29", "Day: enter a whole number from 1 to 28."},
        {CChangeDateTimeDlg::kYear, "5400", "Year: enter a whole number from -5399 to 5399."},
        {CChangeDateTimeDlg::kMinute, "60", "Minutes: enter a whole number from 0 to 59."},
        {CChangeDateTimeDlg::kSecond, "60", "Seconds: enter a number from 0 to below 60."},
        {CChangeDateTimeDlg::kZoneHours, "25", "Time zone hours: enter a whole number from 0 to 24."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedMessages messages;
        CChangeDateTimeDlg dialog(nullptr);
        dialog.m_nMonth = 1, dialog.m_nYear = 1900, dialog.m_nZoneSide = 0;
        dialog.ShowModeless();
        dialog.Edit(c.field)->setText(c.text);
        dialog.accept();
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], c.message);
        EXPECT_EQ(dialog.m_nYear, 1900);
    }
    CChangeDateTimeDlg dialog(nullptr);
    dialog.m_nMonth = 1, dialog.m_nYear = 2000, dialog.m_nZoneSide = 1;
    dialog.ShowModeless();
    SavePicture(dialog, "change_date_time_dialog");
    dialog.Edit(CChangeDateTimeDlg::kDay)->setText("29");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nDay, 29);
}

} // namespace

namespace {

// The star combo is enabled only while the choice is 1. The list holds 28 stars, with Abhijit at
// index 21, so index 27 is the last star.
TEST(BaseNakshatraDlg, TheStarListIsEnabledOnlyForAnotherStar) {
    CBaseNakshatraDlg dialog(nullptr, {"Default base: Krittika", "and the star of lagna in Tajaka charts.",
                                       "Placed at the top"});
    dialog.m_nChoice = 0, dialog.m_nStar = 2;
    WhenModal<CBaseNakshatraDlg>([](CBaseNakshatraDlg& d) {
        SavePicture(d, "base_nakshatra_dialog");
        auto* choice = static_cast<QComboBox*>(d.Control(0));
        EXPECT_FALSE(d.Control(1)->isEnabled());
        choice->setCurrentIndex(1);
        EXPECT_TRUE(d.Control(1)->isEnabled());
        auto* stars = static_cast<QComboBox*>(d.Control(1));
        ASSERT_EQ(stars->count(), 28);
        EXPECT_EQ(stars->itemText(21), "Abhijit");
        stars->setCurrentIndex(27);
        d.accept();
    });
    ASSERT_TRUE(dialog.RunAndStore());
    EXPECT_EQ(dialog.m_nChoice, 1);
    EXPECT_EQ(dialog.m_nStar, 27); // Revati, after Abhijit
}

// A dialog is wide enough for its caption in the title bar: the caption in bold with room for the
// three buttons of the bar (each about as wide as the bar is high, about one and a half lines).
TEST(MemberDialogs, CaptionsFitTheirDialogs) {
    // Every one of these dialogs derives from CMemberDialog, so one loop can show, measure and
    // picture each of them.
    std::vector<std::unique_ptr<CMemberDialog>> dialogs;
    dialogs.push_back(std::make_unique<CTimeZoneDlg>(nullptr));
    dialogs.push_back(std::make_unique<CUserAddressDlg>(nullptr));
    dialogs.push_back(std::make_unique<CChartTitleDlg>(nullptr));
    dialogs.push_back(std::make_unique<CDasaShiftDlg>(nullptr));
    dialogs.push_back(std::make_unique<CUserYearDlg>(nullptr));
    dialogs.push_back(std::make_unique<CSubVargaDlg>(nullptr));
    dialogs.push_back(std::make_unique<CChangeDateTimeDlg>(nullptr));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->ShowModeless();
        // Lets the shown dialog finish its layout before its width is read.
        QApplication::processEvents();
        QFont bold = dialog->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // For example, with a bold line height of 16 pixels, the room for the three bar buttons is
        // 3 × 3 × 16 / 2 = 72 pixels beyond the caption, in integer pixels.
        EXPECT_GE(dialog->width(),
                  metrics.horizontalAdvance(dialog->windowTitle()) + 3 * 3 * metrics.height() / 2);
        QString name = dialog->windowTitle().toLower();
        // Each run of characters other than lower-case letters and digits becomes one underscore,
        // so a caption "Chart Title" would be kept as dialog_chart_title.png.
        name.replace(QRegularExpression("[^a-z0-9]+"), "_");
        KeepForALook(dialog->grab().toImage(), "dialog_" + name + ".png");
    }
}

} // namespace
