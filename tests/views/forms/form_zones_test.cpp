// The forms' time zone follows the chart's place, through the main window as the program assembles it:
// Modes > Go to Transit Mode Screen and Go to Tithi Pravesha Mode Screen on a chart of London as the
// atlas has it. The zone fields take London's civil time from the zone database at the typed date and
// time; a time its clocks passed twice is asked about; a zone typed by hand stays.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/atlas.h"
#include "core/data_folder.h"
#include "core/region_table.h"
#include "document/document_state.h"
#include "platform/message_box.h"
#include "tests/views/main_window_test.h"
#include "views/forms/return_forms.h"
#include "views/forms/transit_forms.h"

namespace {

// A degree value as a chart file packs it: degrees + minutes / 100 + seconds / 6000, six decimals.
std::string Packed(int degrees, int minutes, int seconds, bool negative) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.6f", negative ? "-" : "", degrees + minutes / 100.0 + seconds / 6000.0);
    return text;
}

// A birth in London on 15 January 1990 at 12:00 GMT, at the coordinates the atlas keeps for the first
// place it finds for "London" in the United Kingdom (a borough may come first: the zone is London's).
std::string LondonChartText() {
    const int region = *FindRegionRow("UK");
    std::array<AtlasMatch, 100> hits;
    int count = 0;
    EXPECT_EQ(FindPlaceInAtlas("London", g_regionTable[region].code, count, hits, AtlasFilePath()),
              AtlasResult::Finished);
    const AtlasMatch& place = hits[0];
    EXPECT_EQ(place.strZone, "Europe/London");
    const std::string city = place.szName;
    std::string fileCity = city;
    for (char& c : fileCity)
        if (c == ' ') c = '^';
    return "1\r\n15\r\n1990\r\n12.000000000000000\r\n0.000000\r\n" +
           Packed(place.nLongitudeDegrees, place.nLongitudeMinutes, place.nLongitudeSeconds, place.bEast) +
           "\r\n" + Packed(place.nLatitudeDegrees, place.nLatitudeMinutes, place.nLatitudeSeconds, !place.bNorth) +
           "\r\n0.000000\r\n0.000000\r\n-1.000000\r\n0\r\n" + std::to_string(region) + "\r\n" + fileCity +
           "\r\nUnited^Kingdom\r\n1\r\n1013.250000\r\n25.000000\r\n1\r\n";
}

class FormZoneTest : public MainWindowTest {
protected:
    FormZoneTest() {
        m_savedBoxes = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request.caption + ": " + request.text);
            return request.buttons == MessageButtons::kOk ? MessageResult::kOk : m_answer;
        });
        const DocumentStatus status = m_document.ReadChartText(LondonChartText(), "london.tvd");
        EXPECT_TRUE(status.ok()) << status.error;
    }
    ~FormZoneTest() override { SetMessageBoxHandler(m_savedBoxes); }

    // Modes > `screen`: the form of class Form it shows.
    template <class Form> Form* FormOfScreen(const char* screen) {
        Start(kLargeScreen);
        QAction* command = MenuItem({"&Modes", screen});
        if (!command) return nullptr;
        command->trigger();
        QApplication::processEvents();
        for (const auto& [id, node] : m_frame->Framework().Nodes())
            if (auto* form = dynamic_cast<Form*>(node->m_pWnd.data()); form && form->isVisible()) return form;
        ADD_FAILURE() << screen << " shows no form";
        return nullptr;
    }

    // Types `text` into `edit` as the user does.
    static void Type(QLineEdit* edit, const char* text) {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    static void TypeMoment(CMomentFields& fields, int month, const char* day, const char* year, const char* hours,
                           const char* minutes) {
        fields.Month()->setCurrentIndex(month - 1);
        emit fields.Month()->activated(month - 1);
        Type(fields.Edit(CMomentFields::kDay), day);
        Type(fields.Edit(CMomentFields::kYear), year);
        Type(fields.Edit(CMomentFields::kHours), hours);
        Type(fields.Edit(CMomentFields::kMinutes), minutes);
        Type(fields.Edit(CMomentFields::kSeconds), "0");
    }
    // The zone fields and the note under them.
    static std::vector<std::string> Zone(const CMomentFields& fields) {
        return {fields.Edit(CMomentFields::kZoneHours)->text().toStdString(),
                fields.Edit(CMomentFields::kZoneMinutes)->text().toStdString(),
                fields.ZoneSide()->currentText().toStdString(), fields.ZoneNote()->text().toStdString()};
    }

    std::vector<std::string> m_boxes;
    MessageResult m_answer = MessageResult::kCancel;

private:
    MessageBoxHandler m_savedBoxes;
};

// The zone follows the date typed: British summer time in July 2040 (past the last change tzdata's files
// list), Greenwich time in January, double summer time in July 1944; a January birth chart cast in GMT
// does not hold its zone on the form.
TEST_F(FormZoneTest, TheTransitFormsZoneIsLondonsCivilTimeAtTheTypedDate) {
    auto* form = FormOfScreen<CTransitFormView>("Go to Transit Mode Screen");
    ASSERT_NE(form, nullptr);
    CMomentFields& fields = form->Moment();
    TypeMoment(fields, 7, "1", "2040", "12", "0");
    EXPECT_EQ(Zone(fields), (std::vector<std::string>{"1", "0", "East of GMT", "+1:00, Europe/London, BST"}));
    TypeMoment(fields, 1, "15", "2040", "12", "0");
    EXPECT_EQ(Zone(fields), (std::vector<std::string>{"0", "0", "East of GMT", "+0:00, Europe/London, GMT"}));
    TypeMoment(fields, 7, "1", "1944", "12", "0");
    EXPECT_EQ(Zone(fields), (std::vector<std::string>{"2", "0", "East of GMT", "+2:00, Europe/London, BDST"}));
    form->Button("Show Transit Calculations")->click();
    EXPECT_EQ(g_transitMoment.m_nYear, 1944);
    EXPECT_DOUBLE_EQ(g_transitMoment.m_zone.m_dHours, -2.0);
    EXPECT_EQ(m_document.m_nMode, kModeTransit);
    EXPECT_EQ(m_boxes, std::vector<std::string>{});
}

// 1:30 on 27 October 2024 happened twice in London: the note says so while it is typed, and the button
// asks which offset is meant. Cancel casts nothing; Yes takes BST, No GMT.
TEST_F(FormZoneTest, ADoubledHourOnTheTransitFormIsAskedAbout) {
    auto* form = FormOfScreen<CTransitFormView>("Go to Transit Mode Screen");
    ASSERT_NE(form, nullptr);
    CMomentFields& fields = form->Moment();
    TypeMoment(fields, 10, "27", "2024", "1", "30");
    EXPECT_EQ(fields.ZoneNote()->text().toStdString(),
              "this time happened twice here: +1:00 (Europe/London, BST), then +0:00 (Europe/London, GMT)");
    const CLocalDateTime before = g_transitMoment;
    m_answer = MessageResult::kCancel;
    form->Button("Show Transit Calculations")->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].rfind("Time zone: The clocks in Europe/London were put back over this time", 0), 0u)
        << m_boxes[0];
    EXPECT_EQ(g_transitMoment.m_nYear, before.m_nYear);
    EXPECT_EQ(m_document.m_nMode, kModeNatal);
    for (const auto& [answer, zoneWest, note] :
         {std::tuple{MessageResult::kYes, -1.0, "+1:00, Europe/London, BST"},
          std::tuple{MessageResult::kNo, 0.0, "+0:00, Europe/London, GMT"}}) {
        SCOPED_TRACE(note);
        TypeMoment(fields, 10, "27", "2024", "1", "30");
        m_answer = answer;
        form->Button("Show Transit Calculations")->click();
        EXPECT_EQ(g_transitMoment.m_nYear, 2024);
        EXPECT_DOUBLE_EQ(g_transitMoment.m_zone.m_dHours, zoneWest);
        EXPECT_EQ(m_document.m_nMode, kModeTransit);
        EXPECT_EQ(fields.ZoneNote()->text().toStdString(), note);
    }
    EXPECT_EQ(m_boxes.size(), 3u);
}

// The Tithi Pravesha form follows London's civil time as the transit form does, until a zone is typed by
// hand: that one stays whatever the date, and is the one taken; the form loaded again shows the moment
// taken on London's clock.
TEST_F(FormZoneTest, TheTithiPraveshaFormFollowsTheZoneUntilOneIsTypedByHand) {
    auto* form = FormOfScreen<CTPFormView>("Go to Tithi Pravesha Mode Screen");
    ASSERT_NE(form, nullptr);
    CMomentFields& fields = form->Moment();
    TypeMoment(fields, 7, "1", "2030", "12", "0");
    EXPECT_EQ(Zone(fields), (std::vector<std::string>{"1", "0", "East of GMT", "+1:00, Europe/London, BST"}));
    Type(fields.Edit(CMomentFields::kZoneHours), "5");
    Type(fields.Edit(CMomentFields::kZoneMinutes), "30");
    TypeMoment(fields, 1, "15", "2030", "12", "0");
    EXPECT_EQ(Zone(fields)[0], "5");
    EXPECT_EQ(Zone(fields)[1], "30");
    form->m_findByMoment->click();
    EXPECT_DOUBLE_EQ(g_transitMoment.m_zone.m_dHours, -5.5);
    EXPECT_EQ(g_transitMoment.m_time.m_nHours, 12);
    EXPECT_EQ(m_document.m_nMode, kModeTithiPravesha);
    EXPECT_EQ(m_boxes, std::vector<std::string>{});
    // Loaded again with the chart cast, the form shows that moment on London's clock: 6:30 GMT.
    EXPECT_EQ(fields.Edit(CMomentFields::kHours)->text().toStdString(), "6");
    EXPECT_EQ(fields.Edit(CMomentFields::kMinutes)->text().toStdString(), "30");
    EXPECT_EQ(Zone(fields), (std::vector<std::string>{"0", "0", "East of GMT", "+0:00, Europe/London, GMT"}));
}

} // namespace
