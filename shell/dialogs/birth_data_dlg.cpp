#include "shell/dialogs/birth_data_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/civil_time.h"
#include "core/data_folder.h"
#include "core/region_table.h"
#include "settings/field_checks.h"
#include "shell/dialogs/zone_question.h"
#include "shell/help_topics.h"

int g_nLastStateSelection = 0;
int g_nLastCountrySelection = 0;

namespace {

constexpr const char* kNoneOfThese = "None of these - will enter longitude etc manually";

// What each edit box holds: the int or double member it exchanges and what it is called when it
// does not scan.
struct EditBinding {
    BirthField field;
    int BirthDataMembers::*intMember;
    double BirthDataMembers::*doubleMember;
    const char* name;
};
constexpr EditBinding kEditBindings[] = {
    {BirthField::kDay, &BirthDataMembers::m_nDay, nullptr, "Day"},
    {BirthField::kYear, &BirthDataMembers::m_nYear, nullptr, "Year"},
    {BirthField::kHour, &BirthDataMembers::m_nHour, nullptr, "Hour"},
    {BirthField::kMinute, nullptr, &BirthDataMembers::m_dMinute, "Minutes"},
    {BirthField::kSecond, nullptr, &BirthDataMembers::m_dSecond, "Seconds"},
    {BirthField::kZoneHours, &BirthDataMembers::m_nZoneHours, nullptr, "Time zone hours"},
    {BirthField::kZoneMinutes, nullptr, &BirthDataMembers::m_dZoneMinutes, "Time zone minutes"},
    {BirthField::kLonDeg, &BirthDataMembers::m_nLonDeg, nullptr, "Longitude degrees"},
    {BirthField::kLonMin, &BirthDataMembers::m_nLonMin, nullptr, "Longitude minutes"},
    {BirthField::kLonSec, nullptr, &BirthDataMembers::m_dLonSec, "Longitude seconds"},
    {BirthField::kLatDeg, &BirthDataMembers::m_nLatDeg, nullptr, "Latitude degrees"},
    {BirthField::kLatMin, &BirthDataMembers::m_nLatMin, nullptr, "Latitude minutes"},
    {BirthField::kLatSec, nullptr, &BirthDataMembers::m_dLatSec, "Latitude seconds"},
    {BirthField::kAltitude, nullptr, &BirthDataMembers::m_dAltitude, "Altitude"},
    {BirthField::kPressure, nullptr, &BirthDataMembers::m_dPressure, "Air pressure"},
    {BirthField::kTemperature, nullptr, &BirthDataMembers::m_dTemperature, "Temperature"},
};

// The zone in effect is the place's own mean time: chosen so ("Use LMT"), or the zone database's before
// the place's standard time.
bool ShowsLocalMeanTime(const BirthDataMembers& m) {
    return m.m_bUseLmt != 0 || m.m_bLocalMeanTime;
}

bool IsZoneOrCoordinate(BirthField field) {
    return field >= BirthField::kZoneHours && field <= BirthField::kLatSec;
}

// A place as the result list shows it: name, region, coordinates, zone and population, which tell
// places of one name apart.
QString HitLine(const FoundPlace& found) {
    const AtlasMatch& hit = found.place;
    QString line = QString::asprintf("%s   (%d %c %d,  %d %c %d)   %s", PlaceForm(hit).c_str(),
                                     hit.nLongitudeDegrees, hit.bEast ? 'E' : 'W', hit.nLongitudeMinutes,
                                     hit.nLatitudeDegrees, hit.bNorth ? 'N' : 'S', hit.nLatitudeMinutes,
                                     hit.strZone.c_str());
    if (found.population > 0)
        line += QString("   population %1").arg(QLocale(QLocale::English).toString(found.population));
    return line;
}

// The controls of `layout` that Tab visits, in reading order, after `stops`.
void CollectTabStops(QLayout& layout, QList<QWidget*>& stops) {
    const auto take = [&stops](QLayoutItem* item) {
        if (!item) return;
        if (QWidget* widget = item->widget()) {
            // A box of buttons takes no focus itself: its buttons do, in their order.
            QList<QWidget*> own{widget};
            if (!(widget->focusPolicy() & Qt::TabFocus)) own = widget->findChildren<QWidget*>();
            for (QWidget* stop : own)
                if ((stop->focusPolicy() & Qt::TabFocus) && !stops.contains(stop)) stops.push_back(stop);
        } else if (QLayout* inner = item->layout()) {
            CollectTabStops(*inner, stops);
        }
    };
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column) take(grid->itemAtPosition(row, column));
        return;
    }
    for (int k = 0; k < layout.count(); ++k) take(layout.itemAt(k));
}

// Tab visits the controls of `layout` as they are read: a grid row by row, each row from the left, a box
// layout in its order, a layout within another where it stands.
void SetTabOrderAsLaidOut(QLayout& layout) {
    QList<QWidget*> stops;
    CollectTabStops(layout, stops);
    for (qsizetype k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

} // namespace

KH_DIALOG_HELP(CBirthDataDlg, "birth-data.html");

CBirthDataDlg::CBirthDataDlg(QWidget* parent) : CMemberDialog(parent, "Enter Birthdata") {
    BuildControls();
}

void CBirthDataDlg::BuildControls() {
    for (const EditBinding& b : kEditBindings)
        m_edits[static_cast<int>(b.field)] = MakeNumberEdit(this, b.field == BirthField::kYear ? 6 : 4);
    auto edit = [this](BirthField f) { return Edit(f); };
    m_month = MakeMonthCombo(this);
    m_calendar = MakeCombo(this, {"Julian", "Gregorian"});
    m_timeFormat = MakeCombo(this, {"am", "pm", "0-24 hrs"});
    m_zoneSide = MakeCombo(this, {"East of GMT", "West of GMT"});
    m_lonSide = MakeCombo(this, {"E", "W"});
    m_latSide = MakeCombo(this, {"N", "S"});
    m_gender = MakeCombo(this, {"Unknown", "Male", "Female"});
    m_city = new QLineEdit(this);
    m_stateList = new QComboBox(this);
    m_stateList->addItem("All the states in USA");
    for (int row = kFirstUsStateRow; row < kRegionCount; ++row)
        m_stateList->addItem(
            QString::fromUtf8(g_regionTable[row].name.data(), g_regionTable[row].name.size()));
    m_countryList = new QComboBox(this);
    m_countryList->addItem("All the countries");
    for (int row = 0; row < kCountryCount; ++row)
        m_countryList->addItem(
            QString::fromUtf8(g_regionTable[row].name.data(), g_regionTable[row].name.size()));
    m_resultList = new QComboBox(this);
    // As wide as its longest place with its population, the dialog widening with it (up to the screen).
    m_resultList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_resultList->setMinimumContentsLength(40);
    m_searchUsa = new QPushButton("Search in USA", this);
    m_searchWorld = new QPushButton("Rest of the World", this);
    m_status = new QLabel("Search result(s):", this);
    m_zoneKind = new QLabel(this);
    m_zoneNote = new QLabel(this);
    // A doubled or skipped hour's note names both offsets: it wraps onto a second line, which is kept for
    // it (the dialog does not grow for a wrapped label), rather than being cut at the edge.
    m_zoneNote->setWordWrap(true);
    m_zoneNote->setMinimumHeight(2 * m_zoneNote->fontMetrics().lineSpacing());
    m_useLmt = new QCheckBox("Use LMT instead and ignore the above (useful for old dates)", this);

    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const char* label, std::initializer_list<QWidget*> widgets) {
        grid->addWidget(new QLabel(label, this), row, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets) line->addWidget(w);
        line->addStretch();
        grid->addLayout(line, row++, 1);
    };
    addRow("Date", {edit(BirthField::kDay), m_month, edit(BirthField::kYear), m_calendar});
    addRow("Time",
           {edit(BirthField::kHour), edit(BirthField::kMinute), edit(BirthField::kSecond), m_timeFormat});
    addRow("Time zone",
           {edit(BirthField::kZoneHours), edit(BirthField::kZoneMinutes), m_zoneSide, m_zoneKind});
    grid->addWidget(m_zoneNote, row++, 1);
    addRow("City", {m_city});
    addRow("US state", {m_stateList, m_searchUsa});
    addRow("Country", {m_countryList, m_searchWorld});
    grid->addWidget(m_status, row++, 0, 1, 2);
    addRow("Place", {m_resultList});
    addRow("Longitude",
           {edit(BirthField::kLonDeg), edit(BirthField::kLonMin), edit(BirthField::kLonSec), m_lonSide});
    addRow("Latitude",
           {edit(BirthField::kLatDeg), edit(BirthField::kLatMin), edit(BirthField::kLatSec), m_latSide});
    grid->addWidget(m_useLmt, row++, 0, 1, 2);
    addRow("Altitude", {edit(BirthField::kAltitude), new QLabel("meters above sea-level", this)});
    addRow("Air pressure", {edit(BirthField::kPressure), new QLabel("mbar (hPa)", this)});
    addRow("Temperature", {edit(BirthField::kTemperature), new QLabel("degrees Celsius", this)});
    addRow("Gender", {m_gender, new QLabel("(Some Jaimini dasa variations need this)", this)});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddOkCancel(layout);
    // Qt's Tab order is that of the controls' making; the form is read row by row.
    SetTabOrderAsLaidOut(*layout);

    connect(m_resultList, &QComboBox::activated, this, &CBirthDataDlg::OnSelectPlace);
    connect(m_city, &QLineEdit::textEdited, this, &CBirthDataDlg::OnCityChanged);
    for (QComboBox* combo : {m_month, m_calendar, m_timeFormat})
        connect(combo, &QComboBox::activated, this, &CBirthDataDlg::OnDateTimeChanged);
    for (BirthField f :
         {BirthField::kDay, BirthField::kYear, BirthField::kHour, BirthField::kMinute, BirthField::kSecond})
        connect(edit(f), &QLineEdit::textEdited, this, &CBirthDataDlg::OnDateTimeChanged);
    for (BirthField f : {BirthField::kZoneHours, BirthField::kZoneMinutes})
        connect(edit(f), &QLineEdit::textEdited, this, &CBirthDataDlg::OnZoneChanged);
    connect(m_zoneSide, &QComboBox::activated, this, &CBirthDataDlg::OnZoneChanged);
    connect(m_useLmt, &QCheckBox::clicked, this, &CBirthDataDlg::OnUseLmtClicked);
    connect(m_searchUsa, &QPushButton::clicked, this, &CBirthDataDlg::OnSearchUsa);
    connect(m_searchWorld, &QPushButton::clicked, this, &CBirthDataDlg::OnSearchWorld);
}

void CBirthDataDlg::LoadControls() {
    m_places.clear();
    m_nShownPlace = 0;
    m_resultList->clear();
    SelectIndex(m_stateList, g_nLastStateSelection);
    SelectIndex(m_countryList, g_nLastCountrySelection);
    WriteControls(false);
    ShowZoneKind();
    // The moment as loaded keeps the offset it has: only a changed one is asked about.
    m_answered = AnsweredMoment(*this);
}

std::optional<BirthField> CBirthDataDlg::ReadControls(BirthDataMembers& m) const {
    // The hours box takes a whole zone as the program writes one ("+5:30", "-4:00", "+0:34:39", "5.5"),
    // which stands for the zone boxes and the side.
    const std::string zoneText = Edit(BirthField::kZoneHours)->text().trimmed().toStdString();
    const std::optional<double> wholeZone = ParseInteger(zoneText) ? std::nullopt : ReadOffsetText(zoneText);
    // A local mean time leaves the zone boxes empty: the zone is the members' own.
    const bool zoneTyped = !ShowsLocalMeanTime(m);
    for (const EditBinding& b : kEditBindings) {
        const std::string text = Edit(b.field)->text().toStdString();
        const bool zoneBox = b.field == BirthField::kZoneHours || b.field == BirthField::kZoneMinutes;
        if (zoneBox && (wholeZone || !zoneTyped)) continue;
        if (b.field == BirthField::kZoneMinutes) {
            const auto value = ReadZoneMinutesText(text);
            if (!value) return b.field;
            m.m_dZoneMinutes = *value;
        } else if (b.intMember) {
            const auto value = ParseInteger(text);
            if (!value) return b.field;
            m.*b.intMember = *value;
        } else {
            const auto value = ParseNumber(text);
            if (!value) return b.field;
            m.*b.doubleMember = *value;
        }
    }
    m.m_nMonth = m_month->currentIndex();
    m.m_nCalendar = m_calendar->currentIndex();
    m.m_nTimeFormat = m_timeFormat->currentIndex();
    if (zoneTyped) m.m_nZoneSide = m_zoneSide->currentIndex();
    m.m_nLonSide = m_lonSide->currentIndex();
    m.m_nLatSide = m_latSide->currentIndex();
    m.m_nGender = m_gender->currentIndex();
    m.m_strCity = m_city->text().trimmed().toStdString();
    if (m.m_strCity == "Unknown") m.m_strCity.clear();
    if (wholeZone && zoneTyped) SetZoneFields(m, *wholeZone, true);
    return std::nullopt;
}

bool CBirthDataDlg::ReadForHandler() {
    BirthDataMembers read = *this;
    if (ReadControls(read)) return false; // half-typed: nothing is used until it scans again
    static_cast<BirthDataMembers&>(*this) = read;
    return true;
}

bool CBirthDataDlg::StoreControls() {
    BirthDataMembers read = *this;
    if (const auto field = ReadControls(read)) {
        const auto& b = kEditBindings[static_cast<int>(*field)];
        RefuseField(Edit(*field),
                    std::string(b.name) + (b.intMember ? ": enter a whole number." : ": enter a number."));
        return false;
    }
    if (read.m_nMonth < 0) {
        RefuseField(m_month, "Month: choose a month.");
        return false;
    }
    if (const auto problem = CheckBirthData(read)) {
        RefuseField(Edit(problem->field), problem->message);
        return false;
    }
    // A moment the place's clocks passed twice or skipped needs its offset chosen before it is taken.
    if (!read.m_strZoneName.empty()) {
        if (const auto civil = DecideDaylightSavingAgain(read);
            civil && AnsweredMoment(read) != m_answered && !AskWhichOffset(read, *civil))
            return false;
    }
    static_cast<BirthDataMembers&>(*this) = read;
    return true;
}

std::string CBirthDataDlg::AnsweredMoment(const BirthDataMembers& m) const {
    return m.m_strZoneName + " " + std::to_string(m.m_nCalendar) + " " + std::to_string(m.m_nYear) + "-" +
           std::to_string(m.m_nMonth) + "-" + std::to_string(m.m_nDay) + " " + std::to_string(m.m_nHour) +
           " " + std::to_string(m.m_nTimeFormat) + ":" + std::to_string(m.m_dMinute) + ":" +
           std::to_string(m.m_dSecond);
}

bool CBirthDataDlg::AskWhichOffset(BirthDataMembers& m, const CivilTime& civil) {
    const auto chosen = AskOffsetOf(this, "Enter Birthdata", ::AskWhichOffset(m, civil));
    if (!chosen) return false;
    UseCivilOffset(m, *chosen);
    m_answered = AnsweredMoment(m);
    return true;
}

void CBirthDataDlg::WriteControls(bool zoneFieldsOnly) {
    m_bWriting = true;
    // A local mean time is told by its tick, its kind and its note; the zone boxes it ignores stand empty.
    const bool meanTime = ShowsLocalMeanTime(*this);
    for (const EditBinding& b : kEditBindings) {
        if (zoneFieldsOnly && !IsZoneOrCoordinate(b.field)) continue;
        const bool zoneBox = b.field == BirthField::kZoneHours || b.field == BirthField::kZoneMinutes;
        Edit(b.field)->setText(zoneBox && meanTime                    ? QString()
                               : b.field == BirthField::kZoneMinutes ? QString::fromStdString(ZoneMinutesText(m_dZoneMinutes))
                               : b.intMember                         ? NumberText(this->*b.intMember)
                                                                     : NumberText(this->*b.doubleMember));
        if (zoneBox) Edit(b.field)->setEnabled(!meanTime);
    }
    m_zoneSide->setEnabled(!meanTime);
    m_useLmt->setChecked(meanTime);
    SelectIndex(m_zoneSide, m_nZoneSide);
    SelectIndex(m_lonSide, m_nLonSide);
    SelectIndex(m_latSide, m_nLatSide);
    if (!zoneFieldsOnly) {
        SelectIndex(m_month, m_nMonth);
        SelectIndex(m_calendar, m_nCalendar);
        SelectIndex(m_timeFormat, m_nTimeFormat);
        SelectIndex(m_gender, m_nGender);
        m_city->setText(m_strCity == "Unknown" ? QString() : QString::fromStdString(m_strCity));
    }
    m_bWriting = false;
}

void CBirthDataDlg::ShowZoneKind() {
    m_zoneKind->setText(ShowsLocalMeanTime(*this) ? "Local Mean Time"
                        : m_bDaylight              ? "Daylight Saving"
                                                   : "Standard Time");
    m_zoneNote->setText(QString::fromStdString(m_strZoneNote));
    // The note's lines stand only where there is a note: none leaves no gap above the place.
    m_zoneNote->setVisible(!m_strZoneNote.empty());
}

void CBirthDataDlg::OnSearchUsa() {
    SearchFromList(m_stateList, g_nLastStateSelection, {"US", "USA", 0, 0}, kFirstUsStateRow - 1);
}

void CBirthDataDlg::OnSearchWorld() {
    // The whole world, the US states with it, as the command line's --place searches.
    SearchFromList(m_countryList, g_nLastCountrySelection, {"ALL", "Unknown country", 0, 0}, -1);
}

void CBirthDataDlg::SearchFromList(QComboBox* list, int& remembered, const RegionRow& all,
                                   int firstRowBefore) {
    if (!ReadForHandler()) return;
    m_resultList->clear();
    const int selection = list->currentIndex();
    if (selection < 0) return;
    remembered = selection;
    if (selection == 0) return Search(all.code, all.name, 0);
    const int row = firstRowBefore + selection;
    Search(g_regionTable[row].code, g_regionTable[row].name, row);
}

void CBirthDataDlg::Search(std::string_view regionCode, std::string_view regionName, int regionIndex) {
    m_strRegionName = regionName;
    m_nRegion = regionIndex;
    m_status->setText("Search result(s): Wait, searching...");
    // The command line's search, so that the place listed first is the one --place takes.
    const PlaceSearch search = LookUpAtlasPlaces(m_strCity, regionCode, kMaxHits, AtlasFilePath());
    m_places = search.places;
    const auto count = static_cast<int>(m_places.size());
    if (search.result == AtlasResult::Missing) {
        m_status->setText("Search result(s): Sorry, atlas file missing!!!!");
    } else if (search.result == AtlasResult::Corrupted) {
        m_status->setText("Search result(s): Sorry, atlas file is corrupted - re-install it!");
    } else {
        m_resultList->clear();
        m_status->setText(m_places.empty() ? "Search result(s): No matches (perfect or approximate)!!!"
                          : search.result == AtlasResult::Suggested
                              ? "Search result(s): Approximate matches below (no perfect matches)"
                          : search.result == AtlasResult::MaximumReached
                              ? "Search result(s): Too many matches ... truncating ... enter more letters"
                              : "Search result(s): Select - these are the matches found");
        for (const FoundPlace& found : m_places) m_resultList->addItem(HitLine(found));
        m_resultList->addItem(kNoneOfThese);
        KeepPlacesInSight();
        // A place not found by its own name must not take the coordinates of another one: the typed place
        // and coordinates stay until the user picks a place spelled near it.
        m_resultList->setCurrentIndex(search.result == AtlasResult::Suggested ? count : 0);
        // The best place is only shown: what its clocks did at the moment is asked when the user chooses
        // it, or on OK.
        if (const auto civil = TakeSelectedPlace()) UseCivilOffset(*this, civil->offset);
        ShowZoneKind();
    }
    WriteControls(false);
}

void CBirthDataDlg::KeepPlacesInSight() {
    const QRect screen = this->screen()->availableGeometry();
    // The dialog as wide as the screen at most: the list takes what the labels and margins leave.
    const int besideList = frameGeometry().width() - m_resultList->width();
    m_resultList->setMinimumWidth(std::min(m_resultList->sizeHint().width(), std::max(1, screen.width() - besideList)));
    layout()->activate();
    // The caption's width is the least the dialog was given, which its layout then leaves as it is: the
    // layout's, the list's with it, is made the least where it is more.
    setMinimumWidth(std::max(CaptionWidth(*this, windowTitle()), layout()->totalMinimumSize().width()));
    const QRect frame = frameGeometry();
    const int beyond = std::min(frame.right() - screen.right(), frame.left() - screen.left());
    if (beyond > 0) move(pos() - QPoint(beyond, 0));
}

std::optional<CivilTime> CBirthDataDlg::TakeSelectedPlace() {
    const int s = m_resultList->currentIndex();
    m_nShownPlace = s;
    if (s < 0 || s > static_cast<int>(m_places.size())) return std::nullopt;
    if (s == static_cast<int>(m_places.size())) {
        m_strChartCity = m_strCity;
        m_strChartRegion = m_strRegionName;
        m_nChartRegion = m_nRegion;
        m_dStdZone = m_dDstZone = TypedZoneEast(*this);
        m_strZoneName.clear();
    } else {
        const AtlasMatch& hit = m_places[static_cast<std::size_t>(s)].place;
        m_strChartCity = hit.szName;
        m_strZoneName = hit.strZone;
        m_nChartRegion = hit.nRegion;
        m_strChartRegion = PlaceStateName(hit);
        m_dStdZone = hit.dStandardZone;
        m_dDstZone = hit.dDaylightZone;
        m_nLonDeg = hit.nLongitudeDegrees;
        m_nLonMin = hit.nLongitudeMinutes;
        m_dLonSec = hit.nLongitudeSeconds;
        m_nLonSide = hit.bEast ? 0 : 1;
        m_nLatDeg = hit.nLatitudeDegrees;
        m_nLatMin = hit.nLatitudeMinutes;
        m_dLatSec = hit.nLatitudeSeconds;
        m_nLatSide = hit.bNorth ? 0 : 1;
        m_dAltitude = AtlasAltitude(hit);
    }
    return DecideDaylightSaving(*this);
}

void CBirthDataDlg::OnSelectPlace() {
    if (!ReadForHandler()) return;
    const BirthDataMembers before = *this;
    const int shownBefore = m_nShownPlace;
    // Cancelled, the question leaves the dialog as it was: the place shown before, its zone and fields.
    if (const auto civil = TakeSelectedPlace(); civil && !AskWhichOffset(*this, *civil)) {
        static_cast<BirthDataMembers&>(*this) = before;
        m_resultList->setCurrentIndex(shownBefore);
        m_nShownPlace = shownBefore;
    }
    ShowZoneKind();
    WriteControls(false);
}

void CBirthDataDlg::OnDateTimeChanged() {
    // While the date or time is being typed a doubled or skipped moment is only told: it is asked on OK.
    if (m_bWriting || !ReadForHandler()) return;
    DecideDaylightSavingAgain(*this);
    ShowZoneKind();
    WriteControls(true);
}

void CBirthDataDlg::OnZoneChanged() {
    if (m_bWriting || !ReadForHandler()) return;
    m_dStdZone = m_dDstZone = TypedZoneEast(*this);
    // A zone typed by hand is no longer the place's: it stays as typed whatever the date.
    m_strZoneName.clear();
    m_strZoneNote.clear();
    m_bLocalMeanTime = false;
    ShowZoneKind();
}

void CBirthDataDlg::OnUseLmtClicked(bool ticked) {
    if (m_bWriting || !ReadForHandler()) {
        m_useLmt->setChecked(!ticked); // half-typed fields: nothing changes until they scan
        return;
    }
    if (ticked) {
        UseLocalMeanTime(*this);
    } else {
        m_bUseLmt = 0;
        if (m_bLocalMeanTime) {
            // The zone database's mean time refused: the zone is the one typed, from the mean time on.
            m_bLocalMeanTime = false;
            m_strZoneName.clear();
            m_strZoneNote.clear();
        } else if (const auto civil = DecideDaylightSaving(*this)) {
            UseCivilOffset(*this, civil->offset); // asked about on OK, as for a place shown
        }
        if (m_strZoneName.empty()) m_strZoneNote.clear();
    }
    ShowZoneKind();
    WriteControls(true);
}

void CBirthDataDlg::OnCityChanged() {
    if (m_bWriting || !ReadForHandler()) return;
    m_strChartCity = m_strCity;
}
