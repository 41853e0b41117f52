// The document's dialog commands: Edit > Birthdata and Edit > Change timezone, the dialogs driven as a
// user would, the document's chart checked afterwards.
#include "shell/dialogs/document_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "core/region_table.h"
#include "dialog_test_support.h"
#include "document/birth_time_undo.h"
#include "document/tavro_doc.h"
#include "shell/dialogs/birth_data_dlg.h"
#include "shell/dialogs/time_zone_dlg.h"
#include "settings/display_options.h"
#include "tests/process_state.h"

namespace {

// Tropical Moon at 1990-05-15 04:55 UT (10:25 am in Chennai).
// Reference: swetest -b15.5.1990 -ut4:55 -p1 -true -fPl -head  (Debian swetest 2.10)
constexpr double kChennaiMoonTropical = 293.5257449;

double TropicalMoon(const CChart& chart) {
    return Reduce360(chart.m_bodies[kMoon].m_dLongitude + chart.m_dAyanamsa);
}

class CountingView : public CDocumentView {
public:
    void OnUpdate(CDocumentView*, long) override { ++updates; }
    int updates = 0;
};

class DocumentCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_document.OnNewDocument());
        m_document.AddView(m_view);
        m_view.updates = 0;
    }

    CScopedProcessState m_state; // the zones and the clock style in use, among all, come back
    RecordedMessages m_messages;
    CTavroDoc m_document;
    CountingView m_view;
};

TEST_F(DocumentCommandsTest, EditBirthdataByAtlasSearchRecalculatesTheChart) {
    const int undoCount = g_birthTimeUndo.Count();
    WhenModal<CBirthDataDlg>([](CBirthDataDlg& dialog) {
        dialog.MonthCombo()->setCurrentIndex(4);
        dialog.Edit(BirthField::kDay)->setText("15");
        dialog.Edit(BirthField::kYear)->setText("1990");
        dialog.Edit(BirthField::kHour)->setText("10");
        dialog.Edit(BirthField::kMinute)->setText("25");
        dialog.Edit(BirthField::kSecond)->setText("0");
        dialog.TimeFormatCombo()->setCurrentIndex(kAm);
        dialog.CityEdit()->setText("Chennai");
        dialog.CountryList()->setCurrentIndex(*FindRegionRow("IN") + 1);
        dialog.SearchWorldButton()->click();
        dialog.accept();
    });
    const CalcStatus status = OnEditBirthdata(m_document, nullptr);
    ASSERT_TRUE(status.ok()) << status.error;

    const CChart& natal = m_document.m_natalChart;
    EXPECT_EQ(natal.m_strCity, "Chennai");
    EXPECT_EQ(natal.m_strState, "Tamil Nadu, India"); // the state and country of the atlas place
    EXPECT_NEAR(natal.m_longitude.m_dValue, -(80 + 16.5 / 60), 1 / 60.0); // positive west
    EXPECT_NEAR(natal.m_latitude.m_dValue, 13 + 5 / 60.0, 1 / 60.0);
    EXPECT_DOUBLE_EQ(natal.m_dateTime.m_zone.m_dHours, -5.5);
    EXPECT_DOUBLE_EQ(g_dBirthZone, -5.5);
    EXPECT_TRUE(g_bTimeDisplayWithAmPm);
    EXPECT_NEAR(TropicalMoon(natal), kChennaiMoonTropical, 5 / 3600.0);
    EXPECT_GE(m_view.updates, 1);
    EXPECT_TRUE(m_document.IsModified());
    EXPECT_EQ(g_birthTimeUndo.Count(), std::min(undoCount + 1, CBirthTimeUndo::kCapacity));
}

TEST_F(DocumentCommandsTest, CancelledBirthdataLeavesTheChart) {
    const CChart before = m_document.m_natalChart;
    WhenModal<CBirthDataDlg>([](CBirthDataDlg& dialog) {
        dialog.Edit(BirthField::kYear)->setText("1700");
        dialog.reject();
    });
    ASSERT_TRUE(OnEditBirthdata(m_document, nullptr).ok());
    EXPECT_EQ(m_document.m_natalChart.m_dateTime.m_nYear, before.m_dateTime.m_nYear);
    EXPECT_DOUBLE_EQ(m_document.m_natalChart.GetJulianDay(), before.GetJulianDay());
    EXPECT_EQ(m_view.updates, 0);
}

// A time, zone or angle field by field, its numbers as their bits ("%a"), so that -0 is not 0.
std::string Bits(int positive, int whole, int minutes, double seconds, double value) {
    char text[160];
    std::snprintf(text, sizeof text, "%d %d %d %a %a", positive, whole, minutes, seconds, value);
    return text;
}
std::vector<std::string> BirthBits(const CChart& chart) {
    const CHmsTime &time = chart.m_dateTime.m_time, &zone = chart.m_dateTime.m_zone;
    const CDmsAngle &lon = chart.m_longitude, &lat = chart.m_latitude;
    return {Bits(time.m_bPositive, time.m_nHours, time.m_nMinutes, time.m_dSeconds, time.m_dHours),
            Bits(zone.m_bPositive, zone.m_nHours, zone.m_nMinutes, zone.m_dSeconds, zone.m_dHours),
            Bits(lon.m_bPositive, lon.m_nDegrees, lon.m_nMinutes, lon.m_dSeconds, lon.m_dValue),
            Bits(lat.m_bPositive, lat.m_nDegrees, lat.m_nMinutes, lat.m_dSeconds, lat.m_dValue)};
}

// Edit > Birthdata answered OK without an edit leaves the birth time, zone, longitude and latitude bit
// for bit, also where the boxes' text does not give them back: chart files' values finer than the boxes
// show, seconds and minutes shown rounded up into the next minute or hour, a hair east or south of 0.
TEST_F(DocumentCommandsTest, BirthdataLeftUneditedKeepsTheBirthDataBitForBit) {
    // Time, zone (positive west), longitude (positive west), latitude, packed as a chart file has them.
    const char* const kAwkward[] = {
        "5.001187250000000 -5.2118331 -77.1251694 28.36840571",
        "5.009999916666667 -5.59999995 -77.5999999983 -89.59999999",
        "5.0099999999 -5.3000001 -0.0000001 0.0000001",
        "12.3456789 -0.0000001 179.5959999 -0.0000004",
        "0.0000001 -13.5959999 -179.5959 89.5959999",
    };
    for (const char* awkward : kAwkward) {
        SCOPED_TRACE(awkward);
        ASSERT_TRUE(m_document.ReadChartText(std::string("5 15 1990 ") + awkward, "awkward.tvd").ok());
        const std::vector<std::string> before = BirthBits(m_document.m_natalChart);
        WhenModal<CBirthDataDlg>([](CBirthDataDlg& dialog) { dialog.accept(); });
        ASSERT_TRUE(OnEditBirthdata(m_document, nullptr).ok());
        EXPECT_EQ(BirthBits(m_document.m_natalChart), before);
    }
    EXPECT_EQ(m_messages.texts, std::vector<std::string>{});
}

TEST_F(DocumentCommandsTest, ChangeTimezoneShowsAnotherZoneAndGoesBack) {
    const double birthZone = g_dBirthZone;
    const double jd = m_document.m_natalChart.GetJulianDay();
    WhenModal<CTimeZoneDlg>([](CTimeZoneDlg& dialog) {
        EXPECT_EQ(dialog.ChoiceCombo()->currentIndex(), 1);
        dialog.HoursEdit()->setText("9");
        dialog.MinutesEdit()->setText("0");
        dialog.SideCombo()->setCurrentIndex(0); // east
        dialog.accept();
    });
    ASSERT_TRUE(OnChangeTimezone(m_document, nullptr).ok());
    EXPECT_TRUE(g_bZoneOverride);
    EXPECT_DOUBLE_EQ(g_dOverrideZone, -9);
    EXPECT_DOUBLE_EQ(m_document.m_natalChart.m_dateTime.m_zone.m_dHours, -9);
    EXPECT_NEAR(m_document.m_natalChart.GetJulianDay(), jd, 1e-9); // the same moment, shown elsewhere
    EXPECT_GE(m_view.updates, 1);

    WhenModal<CTimeZoneDlg>([](CTimeZoneDlg& dialog) {
        dialog.ChoiceCombo()->setCurrentIndex(0);
        dialog.accept();
    });
    ASSERT_TRUE(OnChangeTimezone(m_document, nullptr).ok());
    EXPECT_FALSE(g_bZoneOverride);
    EXPECT_DOUBLE_EQ(m_document.m_natalChart.m_dateTime.m_zone.m_dHours, birthZone);
    EXPECT_NEAR(m_document.m_natalChart.GetJulianDay(), jd, 1e-9);
}

} // namespace
