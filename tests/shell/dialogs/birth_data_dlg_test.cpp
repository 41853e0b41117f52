// The birth-data dialog driven through its widgets: atlas search, daylight saving, range checks, and
// OK or Cancel.
#include "shell/dialogs/birth_data_dlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "chart/chart.h"
#include "core/region_table.h"
#include "dialog_test_support.h"
#include "document/chart_file.h"
#include "settings/display_options.h"

namespace {

// 10:25 am on 15 May 1990, no place yet.
BirthDataMembers MayMorning() {
    BirthDataMembers m;
    m.m_nMonth = 4, m.m_nDay = 15, m.m_nYear = 1990;
    m.m_nHour = 10, m.m_dMinute = 25, m.m_nTimeFormat = kAm;
    m.m_dPressure = 1013.25, m.m_dTemperature = 20;
    return m;
}

// The longitude the dialog holds, degrees east.
double LongitudeEastOf(const BirthDataMembers& m) {
    const double degrees = m.m_nLonDeg + m.m_nLonMin / 60.0 + m.m_dLonSec / 3600.0;
    return m.m_nLonSide == 0 ? degrees : -degrees;
}

class BirthDataDlgTest : public testing::Test {
protected:
    void SetUp() override {
        // The years the ephemeris files allow, as the program starts before it checks the files.
        g_nMinYear = -12900, g_nMaxYear = 16600;
        static_cast<BirthDataMembers&>(m_dialog) = MayMorning();
        m_dialog.ShowModeless();
    }
    void SearchCountry(const char* city, const char* code) {
        m_dialog.CityEdit()->setText(city);
        m_dialog.CountryList()->setCurrentIndex(*FindRegionRow(code) + 1);
        m_dialog.SearchWorldButton()->click();
    }
    void SearchState(const char* city, const char* code) {
        m_dialog.CityEdit()->setText(city);
        m_dialog.StateList()->setCurrentIndex(*FindRegionRow(code) - kFirstUsStateRow + 1);
        m_dialog.SearchUsaButton()->click();
    }
    QString Text(BirthField field) const { return m_dialog.Edit(field)->text(); }
    // Types into a field as the user would, so that its handler runs.
    void Type(BirthField field, const QString& text) {
        m_dialog.Edit(field)->setText(text);
        emit m_dialog.Edit(field)->textEdited(text);
    }

    void TearDown() override { g_nMinYear = m_minYear, g_nMaxYear = m_maxYear; }

    int m_minYear = g_nMinYear, m_maxYear = g_nMaxYear;
    RecordedMessages m_messages;
    CBirthDataDlg m_dialog{nullptr};
};

// New Delhi picked for a birth in June 1943 takes India's war time, 6:30 east, named beside the zone;
// the year typed again as 1946 brings back standard time, and a zone typed by hand stays as typed.
TEST_F(BirthDataDlgTest, APlacePickedTakesItsCivilTimeAtTheEnteredDateAndFollowsItsEdits) {
    m_dialog.MonthCombo()->setCurrentIndex(5);
    emit m_dialog.MonthCombo()->activated(5);
    Type(BirthField::kYear, "1943");
    SearchCountry("New Delhi", "IN");
    EXPECT_EQ(Text(BirthField::kZoneHours), "6");
    EXPECT_EQ(Text(BirthField::kZoneMinutes), "30");
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Daylight Saving");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "+6:30, Asia/Kolkata, war time");

    Type(BirthField::kYear, "1946");
    EXPECT_EQ(Text(BirthField::kZoneHours), "5");
    EXPECT_EQ(Text(BirthField::kZoneMinutes), "30");
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Standard Time");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "+5:30, Asia/Kolkata, IST");

    Type(BirthField::kZoneHours, "6");
    Type(BirthField::kYear, "1943");
    EXPECT_EQ(Text(BirthField::kZoneHours), "6");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "");
    m_dialog.accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(TypedZoneEast(m_dialog), 6.5);
}

// Places picked for births before India's standard time of 1906 take their own mean time, their
// longitude / 15, shown as such in every field: "Use LMT" ticked, the zone boxes it ignores empty and
// greyed, the kind and the note naming it with its offset to the second; Kathmandu before Nepal's standard
// time (1920) too. The zone database gives Madras time (+5:21:10) for all of India from 1870.
TEST_F(BirthDataDlgTest, BirthsBeforeStandardTimeTakeThePlacesOwnMeanTime) {
    const struct {
        const char* city;
        const char* region;
        const char* year;
        int month; // 0 January
        const char* note;
    } births[] = {
        {"Porbandar", "IN", "1869", 9, "+4:38:26, local mean time of Porbandar"},
        {"Jaipur", "IN", "1870", 5, "+5:03:09, local mean time of Jaipur"},
        {"Chennai", "IN", "1700", 0, "+5:21:07, local mean time of Chennai"},
        {"Kolkata", "IN", "1900", 0, "+5:53:27, local mean time of Kolkata"},
        {"Kathmandu", "NP", "1900", 0, "+5:41:17, local mean time of Kathmandu"},
    };
    for (const auto& b : births) {
        SCOPED_TRACE(b.city);
        static_cast<BirthDataMembers&>(m_dialog) = MayMorning();
        m_dialog.ShowModeless();
        m_dialog.MonthCombo()->setCurrentIndex(b.month);
        emit m_dialog.MonthCombo()->activated(b.month);
        Type(BirthField::kYear, b.year);
        SearchCountry(b.city, b.region);
        EXPECT_TRUE(m_dialog.UseLmtBox()->isChecked());
        for (const BirthField field : {BirthField::kZoneHours, BirthField::kZoneMinutes}) {
            EXPECT_EQ(Text(field), "");
            EXPECT_FALSE(m_dialog.Edit(field)->isEnabled());
        }
        EXPECT_FALSE(m_dialog.ZoneSideCombo()->isEnabled());
        EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Local Mean Time");
        EXPECT_EQ(m_dialog.ZoneNoteLabel()->text().toStdString(), b.note);
        m_dialog.accept();
        ASSERT_EQ(m_dialog.result(), QDialog::Accepted);
        EXPECT_NEAR(TypedZoneEast(m_dialog), LongitudeEastOf(m_dialog) / 15, 0.5 / 3600);
    }
}

// A zone without a note leaves no blank row above City; the places found are listed whole, with their
// population, the dialog widening to them (its caption's width, the least it was given, does not hold it).
TEST_F(BirthDataDlgTest, ThePlacesAreListedWholeAndNoNoteLeavesNoGap) {
    const int line = m_dialog.fontMetrics().lineSpacing();
    const auto gapAboveCity = [this] {
        const QWidget* zone = m_dialog.Edit(BirthField::kZoneHours);
        return m_dialog.CityEdit()->mapTo(&m_dialog, QPoint(0, 0)).y() -
               (zone->mapTo(&m_dialog, QPoint(0, 0)).y() + zone->height());
    };
    m_dialog.layout()->activate();
    EXPECT_FALSE(m_dialog.ZoneNoteLabel()->isVisible());
    EXPECT_LT(gapAboveCity(), line);

    SearchCountry("Chennai", "IN");
    m_dialog.layout()->activate();
    EXPECT_TRUE(m_dialog.ZoneNoteLabel()->isVisible());
    EXPECT_GE(gapAboveCity(), 2 * line); // the note's two lines
    const QComboBox* places = m_dialog.ResultList();
    ASSERT_GT(places->count(), 1);
    EXPECT_NE(places->currentText().indexOf("population"), -1);
    EXPECT_GE(places->width(), places->sizeHint().width()) << places->currentText().toStdString();
    // The dialog widens with the list, which stays whole within it.
    EXPECT_LE(places->mapTo(&m_dialog, QPoint(places->width(), 0)).x(), m_dialog.width());
}

// "Use LMT" follows the zone in effect and the user: Porbandar in 1869 is on its own mean time, in 1950
// on India's standard time (the tick goes, the boxes show +5:30 again); ticked by the user in 1950 the mean
// time holds whatever the year typed, and unticked the place's civil time comes back.
TEST_F(BirthDataDlgTest, UseLmtFollowsThePlacesZoneAndTheUsersChoice) {
    const auto expectShown = [this](bool meanTime, const char* hours, const char* minutes, const char* kind) {
        EXPECT_EQ(m_dialog.UseLmtBox()->isChecked(), meanTime);
        EXPECT_EQ(m_dialog.Edit(BirthField::kZoneHours)->isEnabled(), !meanTime);
        EXPECT_EQ(Text(BirthField::kZoneHours), hours);
        EXPECT_EQ(Text(BirthField::kZoneMinutes), minutes);
        EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), kind);
    };
    Type(BirthField::kYear, "1869");
    SearchCountry("Porbandar", "IN");
    expectShown(true, "", "", "Local Mean Time");
    Type(BirthField::kYear, "1950");
    expectShown(false, "5", "30", "Standard Time");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "+5:30, Asia/Kolkata, IST");

    m_dialog.UseLmtBox()->click();
    expectShown(true, "", "", "Local Mean Time");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "+4:38:26, local mean time of Porbandar");
    Type(BirthField::kYear, "1960");
    expectShown(true, "", "", "Local Mean Time");
    EXPECT_NEAR(TypedZoneEast(m_dialog), LongitudeEastOf(m_dialog) / 15, 0.5 / 3600);

    m_dialog.UseLmtBox()->click();
    expectShown(false, "5", "30", "Standard Time");
    EXPECT_EQ(m_dialog.ZoneNoteLabel()->text(), "+5:30, Asia/Kolkata, IST");
    m_dialog.accept();
    ASSERT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.m_bUseLmt, 0);
    EXPECT_DOUBLE_EQ(TypedZoneEast(m_dialog), 5.5);
}

// A zone as the program writes it, typed into the hours box, stands for the hours, the minutes with
// their seconds and the side; the minutes box takes minutes and seconds too.
TEST_F(BirthDataDlgTest, ZonesAsTheProgramWritesThemAreTakenBack) {
    const struct {
        BirthField field;
        const char* typed;
        double zoneEast;
    } zones[] = {
        {BirthField::kZoneHours, "+0:34:39", 2079 / 3600.0}, {BirthField::kZoneHours, "+5:30:00", 5.5},
        {BirthField::kZoneHours, "-4:00", -4},               {BirthField::kZoneHours, "5.5", 5.5},
        {BirthField::kZoneHours, "-0:25:21", -1521 / 3600.0}, {BirthField::kZoneMinutes, "21:10", 19270 / 3600.0},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.typed);
        static_cast<BirthDataMembers&>(m_dialog) = MayMorning();
        m_dialog.ShowModeless();
        Type(BirthField::kZoneHours, "5");
        Type(z.field, z.typed);
        m_dialog.accept();
        ASSERT_EQ(m_dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(m_messages.texts.empty());
        EXPECT_NEAR(TypedZoneEast(m_dialog), z.zoneEast, 1e-9);
    }
    static_cast<BirthDataMembers&>(m_dialog) = MayMorning();
    m_dialog.ShowModeless();
    m_messages.texts.clear();
    Type(BirthField::kZoneMinutes, "30:60");
    m_dialog.accept();
    EXPECT_EQ(m_messages.texts.size(), 1u);
    EXPECT_TRUE(m_dialog.isVisible());
}

TEST_F(BirthDataDlgTest, ChennaiFromTheAtlasFillsCoordinatesAndZone) {
    SearchCountry("Chennai", "IN");
    EXPECT_EQ(m_dialog.StatusLine()->text().toStdString(),
              "Search result(s): Select - these are the matches found");
    EXPECT_TRUE(m_dialog.ResultList()->itemText(0).startsWith("Chennai, Tamil Nadu, India"));
    // The atlas places the city's centre 80 deg 16-17' E, 13 deg 05' N.
    EXPECT_EQ(Text(BirthField::kLonDeg), "80");
    EXPECT_NEAR(Text(BirthField::kLonMin).toInt(), 16, 1);
    EXPECT_EQ(m_dialog.LonSideCombo()->currentText(), "E");
    EXPECT_EQ(Text(BirthField::kLatDeg), "13");
    EXPECT_EQ(Text(BirthField::kLatMin), "5");
    EXPECT_EQ(m_dialog.LatSideCombo()->currentText(), "N");
    EXPECT_EQ(Text(BirthField::kZoneHours), "5");
    EXPECT_EQ(Text(BirthField::kZoneMinutes), "30");
    EXPECT_EQ(m_dialog.ZoneSideCombo()->currentText(), "East of GMT");
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Standard Time");
    SavePicture(m_dialog, "birth_data_dialog");

    m_dialog.accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.m_strChartCity, "Chennai");
    EXPECT_EQ(m_dialog.m_strChartRegion, "Tamil Nadu, India"); // the state the chart keeps
    EXPECT_EQ(m_dialog.m_nChartRegion, *FindRegionRow("IN"));
    EXPECT_EQ(m_dialog.m_nLonDeg, 80);
    EXPECT_DOUBLE_EQ(m_dialog.m_dStdZone, 5.5);
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(BirthDataDlgTest, TheFirstEntriesSearchAllCountriesOrAllStates) {
    m_dialog.CityEdit()->setText("Chennai");
    m_dialog.CountryList()->setCurrentIndex(0); // "All the countries"
    m_dialog.SearchWorldButton()->click();
    EXPECT_TRUE(m_dialog.ResultList()->itemText(0).startsWith("Chennai, Tamil Nadu, India"));
    EXPECT_EQ(m_dialog.m_strRegionName, "Unknown country");
    m_dialog.CityEdit()->setText("Phoenix");
    m_dialog.StateList()->setCurrentIndex(0); // "All the states in USA"
    m_dialog.SearchUsaButton()->click();
    EXPECT_TRUE(m_dialog.ResultList()->itemText(0).startsWith("Phoenix, Arizona, USA"));
    EXPECT_EQ(m_dialog.m_strRegionName, "USA");
    EXPECT_EQ(m_dialog.ResultList()->itemText(m_dialog.ResultList()->count() - 1),
              "None of these - will enter longitude etc manually");
}

TEST_F(BirthDataDlgTest, NewYorkKeepsDaylightSavingInJulyButNotInJanuary) {
    m_dialog.MonthCombo()->setCurrentIndex(6);
    emit m_dialog.MonthCombo()->activated(6);
    SearchState("New York", "USNY");
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Daylight Saving");
    EXPECT_EQ(Text(BirthField::kZoneHours), "4");
    EXPECT_EQ(m_dialog.ZoneSideCombo()->currentText(), "West of GMT");

    m_dialog.MonthCombo()->setCurrentIndex(0);
    emit m_dialog.MonthCombo()->activated(0);
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Standard Time");
    EXPECT_EQ(Text(BirthField::kZoneHours), "5");
    EXPECT_EQ(m_dialog.ZoneSideCombo()->currentText(), "West of GMT");
}

TEST_F(BirthDataDlgTest, AHalfTypedMinuteStopsTheHandlersUntilItScans) {
    SearchState("New York", "USNY"); // May: daylight saving
    ASSERT_EQ(m_dialog.ZoneKindLabel()->text(), "Daylight Saving");
    Type(BirthField::kMinute, "2x");
    m_dialog.MonthCombo()->setCurrentIndex(0);
    emit m_dialog.MonthCombo()->activated(0);
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Daylight Saving");
    Type(BirthField::kMinute, "25");
    EXPECT_EQ(m_dialog.ZoneKindLabel()->text(), "Standard Time");
}

TEST_F(BirthDataDlgTest, APlaceNotFoundKeepsTheTypedCoordinates) {
    Type(BirthField::kLonDeg, "77");
    Type(BirthField::kLonMin, "35");
    Type(BirthField::kLatDeg, "12");
    Type(BirthField::kLatMin, "58");
    SearchCountry("Qzxkvillage", "IN");
    EXPECT_TRUE(m_dialog.StatusLine()->text().startsWith("Search result(s): "))
        << m_dialog.StatusLine()->text().toStdString();
    EXPECT_TRUE(m_dialog.StatusLine()->text().contains("No matches") ||
                m_dialog.StatusLine()->text().contains("no perfect matches"));
    EXPECT_EQ(Text(BirthField::kLonDeg), "77");
    EXPECT_EQ(Text(BirthField::kLonMin), "35");
    EXPECT_EQ(Text(BirthField::kLatDeg), "12");
    EXPECT_EQ(Text(BirthField::kLatMin), "58");
    m_dialog.accept();
    EXPECT_EQ(m_dialog.m_strChartCity, "Qzxkvillage");
    EXPECT_EQ(m_dialog.m_nLonDeg, 77);
}

// A name of no place ("Chenai") searched in the whole world lists only the few places the command line's
// "did you mean" offers, Chennai first, every row in sight when the list opens; "None of these" stays
// current, so the typed coordinates stand until the user chooses a place. Chosen, Chennai takes its own
// (GeoNames 1264527: 13.08784 N, 80.27847 E, that is 13 deg 05' N, 80 deg 16' E).
TEST_F(BirthDataDlgTest, ATypoListsTheNearestPlacesInSightAndTakesNoneUntilOneIsChosen) {
    Type(BirthField::kLonDeg, "77");
    Type(BirthField::kLatDeg, "12");
    m_dialog.CityEdit()->setText("Chenai");
    m_dialog.CountryList()->setCurrentIndex(0); // "All the countries"
    m_dialog.SearchWorldButton()->click();
    EXPECT_EQ(m_dialog.StatusLine()->text(),
              "Search result(s): Approximate matches below (no perfect matches)");
    QComboBox* list = m_dialog.ResultList();
    ASSERT_GE(list->count(), 2);
    EXPECT_TRUE(list->itemText(0).startsWith("Chennai, Tamil Nadu, India   ("))
        << list->itemText(0).toStdString();
    EXPECT_LE(list->count(), list->maxVisibleItems());
    EXPECT_EQ(list->currentText(), "None of these - will enter longitude etc manually");
    EXPECT_EQ(Text(BirthField::kLonDeg), "77");
    EXPECT_EQ(Text(BirthField::kLatDeg), "12");
    // Opened, the list shows every row, none scrolled out of sight above or below.
    list->showPopup();
    const QAbstractItemView* rows = list->view();
    for (int row = 0; row < list->count(); ++row) {
        SCOPED_TRACE(row);
        const QRect shown = rows->visualRect(list->model()->index(row, 0));
        EXPECT_GE(shown.top(), 0);
        EXPECT_LE(shown.bottom(), rows->viewport()->rect().bottom());
    }
    list->hidePopup();

    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(m_dialog.m_strChartCity, "Chennai");
    EXPECT_EQ(Text(BirthField::kLonDeg), "80");
    EXPECT_EQ(Text(BirthField::kLonMin), "16");
    EXPECT_EQ(m_dialog.LonSideCombo()->currentText(), "E");
    EXPECT_EQ(Text(BirthField::kLatDeg), "13");
    EXPECT_EQ(Text(BirthField::kLatMin), "5");
    EXPECT_EQ(m_dialog.LatSideCombo()->currentText(), "N");
    EXPECT_TRUE(m_messages.texts.empty());
}

TEST_F(BirthDataDlgTest, OutOfRangeEntriesAreRefusedWithWhatIsAllowed) {
    const struct {
        BirthField field;
        const char* text;
        const char* message;
    } cases[] = {
        {BirthField::kDay, "32", "Day: enter a whole number from 1 to 31."},
        {BirthField::kYear, "16601", "Year: enter a whole number from -12900 to 16600."},
        {BirthField::kMinute, "60", "Minutes: enter a number from 0 to below 60."},
        {BirthField::kSecond, "abc", "Seconds: enter a number."},
        {BirthField::kLatDeg, "91", "Latitude degrees: enter a whole number from 0 to 90."},
        {BirthField::kLonDeg, "200", "Longitude degrees: enter a whole number from 0 to 180."},
        // Below the lowest altitude the ephemeris library's rise and set searches take.
        {BirthField::kAltitude, "-501", "Altitude: enter a number from -500 to 20000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        static_cast<BirthDataMembers&>(m_dialog) = MayMorning();
        m_dialog.ShowModeless();
        m_messages.texts.clear();
        m_dialog.Edit(c.field)->setText(c.text);
        m_dialog.accept();
        ASSERT_EQ(m_messages.texts.size(), 1u);
        EXPECT_EQ(m_messages.texts[0], c.message);
        EXPECT_TRUE(m_dialog.isVisible()); // stays open
        EXPECT_EQ(m_dialog.m_nDay, 15);    // nothing copied back
        EXPECT_DOUBLE_EQ(m_dialog.m_dMinute, 25);
    }
}

TEST_F(BirthDataDlgTest, CancelLeavesTheMembersAsTheyWere) {
    m_dialog.Edit(BirthField::kDay)->setText("20");
    m_dialog.Edit(BirthField::kLatDeg)->setText("40");
    m_dialog.reject();
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_dialog.m_nDay, 15);
    EXPECT_EQ(m_dialog.m_nLatDeg, 0);
}

// A birth time typed as 8:05:12, moved and moved back (through a Julian day, whose last bit is 40
// microseconds), kept in a chart file and read back, shows 8:05:12 in the dialog.
TEST_F(BirthDataDlgTest, ATimeTypedSavedAndReopenedReadsAsTyped) {
    Type(BirthField::kHour, "8");
    Type(BirthField::kMinute, "5");
    Type(BirthField::kSecond, "12");
    Type(BirthField::kLonSec, "36");
    m_dialog.accept();
    ASSERT_EQ(m_dialog.result(), QDialog::Accepted);
    CChart chart;
    ApplyBirthData(m_dialog, chart);
    constexpr double kJulianDayStepHours = 4.66e-10 * 24; // one step of a double near JD 2.45 million
    chart.m_dateTime.m_time.m_dHours -= kJulianDayStepHours;
    chart.m_dateTime.m_time.SplitHours();

    ChartFileValues values;
    values.month = chart.m_dateTime.m_nMonth;
    values.day = chart.m_dateTime.m_nDay;
    values.year = chart.m_dateTime.m_nYear;
    values.packedTime = PackHms(chart.m_dateTime.m_time);
    values.packedZone = PackHms(chart.m_dateTime.m_zone);
    values.packedLongitude = PackDms(chart.m_longitude);
    values.packedLatitude = PackDms(chart.m_latitude);
    const ChartFileParse read = ParseChartText(FormatChartText(values), "birth.tvd");
    ASSERT_TRUE(read.ok()) << read.error;
    CChart reopened;
    UnpackHms(read.values.packedTime, reopened.m_dateTime.m_time);
    UnpackDms(read.values.packedLongitude, reopened.m_longitude);

    CBirthDataDlg dialog(nullptr);
    static_cast<BirthDataMembers&>(dialog) = BirthDataFromChart(reopened, true);
    dialog.ShowModeless();
    EXPECT_EQ(dialog.Edit(BirthField::kHour)->text(), "8");
    EXPECT_EQ(dialog.Edit(BirthField::kMinute)->text(), "5");
    EXPECT_EQ(dialog.Edit(BirthField::kSecond)->text(), "12");
    EXPECT_EQ(dialog.Edit(BirthField::kLonSec)->text(), "36");
}

} // namespace

// Tab goes through the form as it reads: the date (day, month, year), the time, the zone, the place
// search, the place found and its coordinates.
TEST_F(BirthDataDlgTest, TabFollowsTheForm) {
    const auto edit = [this](BirthField field) -> QWidget* { return m_dialog.Edit(field); };
    const std::vector<QWidget*> form = {
        edit(BirthField::kDay),       m_dialog.MonthCombo(),         edit(BirthField::kYear),
        edit(BirthField::kHour),      edit(BirthField::kMinute),     edit(BirthField::kSecond),
        m_dialog.TimeFormatCombo(),   edit(BirthField::kZoneHours),  edit(BirthField::kZoneMinutes),
        m_dialog.ZoneSideCombo(),     m_dialog.CityEdit(),           m_dialog.StateList(),
        m_dialog.SearchUsaButton(),   m_dialog.CountryList(),        m_dialog.SearchWorldButton(),
        m_dialog.ResultList(),        edit(BirthField::kLonDeg),     edit(BirthField::kLonMin),
        edit(BirthField::kLonSec),    m_dialog.LonSideCombo(),       edit(BirthField::kLatDeg),
        edit(BirthField::kLatMin),    edit(BirthField::kLatSec),     m_dialog.LatSideCombo(),
    };
    // The controls Tab stops at from the day on, as many as the dialog has, of them those listed above.
    std::vector<QWidget*> visited;
    QWidget* stop = form.front();
    for (int k = 0; k < 100; ++k) {
        if (std::find(form.begin(), form.end(), stop) != form.end() &&
            std::find(visited.begin(), visited.end(), stop) == visited.end())
            visited.push_back(stop);
        do {
            stop = stop->nextInFocusChain();
        } while (!((stop->focusPolicy() & Qt::TabFocus) && stop->isVisible() && stop->isEnabled()));
    }
    // Each by its place in the form, for the message.
    std::vector<long> expected, got;
    for (std::size_t k = 0; k < form.size(); ++k) expected.push_back(static_cast<long>(k));
    for (QWidget* w : visited) got.push_back(std::find(form.begin(), form.end(), w) - form.begin());
    EXPECT_EQ(got, expected) << "the form's controls by their place in it, in the order Tab visits them";
}
