#pragma once
// "Enter Birthdata": date, time, place with its coordinates and time zone, local mean time, altitude,
// air and gender. A city can be looked up in the atlas within one US state, all US states, one
// country or all countries (a country or state typed after a comma stands whichever is chosen); the
// places are listed best first as the command line's --place ranks them, or, for a name of no place, those
// spelled nearest as its "did you mean" offers them, with their region, zone and population. The first is shown in
// the fields; a place the user chooses fills the coordinates and the zone, the place's civil time at the
// entered moment from the zone database (or the region's rules where the database lacks its zone), and
// asks which offset is meant of a moment its clocks skipped or passed twice. The members are those of
// BirthDataMembers.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/atlas.h"
#include "core/region_table.h"
#include "settings/birth_data.h"
#include "shell/dialogs/member_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

class CBirthDataDlg : public CMemberDialog, public BirthDataMembers {
public:
    static constexpr std::size_t kMaxHits = 100;

    explicit CBirthDataDlg(QWidget* parent);

    // The search buttons, the result list and the status line, for the caller's tests.
    QPushButton* SearchUsaButton() const { return m_searchUsa; }
    QPushButton* SearchWorldButton() const { return m_searchWorld; }
    QComboBox* StateList() const { return m_stateList; }
    QComboBox* CountryList() const { return m_countryList; }
    QComboBox* ResultList() const { return m_resultList; }
    QLabel* StatusLine() const { return m_status; }
    QLabel* ZoneKindLabel() const { return m_zoneKind; }
    QLabel* ZoneNoteLabel() const { return m_zoneNote; }
    // The edit box of a field, and the other controls by their member.
    QLineEdit* Edit(BirthField field) const { return m_edits[static_cast<int>(field)]; }
    QLineEdit* CityEdit() const { return m_city; }
    QComboBox* MonthCombo() const { return m_month; }
    QComboBox* TimeFormatCombo() const { return m_timeFormat; }
    QComboBox* ZoneSideCombo() const { return m_zoneSide; }
    QComboBox* LonSideCombo() const { return m_lonSide; }
    QComboBox* LatSideCombo() const { return m_latSide; }

    // The user chose an entry of the result list.
    void OnSelectPlace();
    void OnCityChanged();
    void OnDateTimeChanged();
    void OnZoneChanged();
    // "Use LMT" ticked: the place's own mean time at any date, the zone boxes emptied; unticked, the
    // place's civil time again, or the zone typed where the place has none.
    void OnUseLmtClicked(bool ticked);
    QCheckBox* UseLmtBox() const { return m_useLmt; }
    void OnSearchUsa();
    void OnSearchWorld();

protected:
    void LoadControls() override;
    bool StoreControls() override;

private:
    void BuildControls();
    // Controls -> `m`: the first field that does not scan, or nothing when all did.
    std::optional<BirthField> ReadControls(BirthDataMembers& m) const;
    // The checking exchange of the handlers: the members from the controls when every field scans.
    bool ReadForHandler();
    // Members -> controls; with `zoneFieldsOnly` only the zone and coordinate fields.
    void WriteControls(bool zoneFieldsOnly);
    void ShowZoneKind();
    // Asks which of the two offsets of a doubled or skipped local time is meant, and takes it; false
    // when the user cancelled.
    bool AskWhichOffset(BirthDataMembers& m, const CivilTime& civil);
    // The moment and zone the user last chose an offset for.
    std::string AnsweredMoment(const BirthDataMembers& m) const;
    // Entry 0 of `list` searches `all` (region index 0), entry n the region row firstRowBefore + n;
    // the selection is remembered for the next dialog.
    void SearchFromList(QComboBox* list, int& remembered, const RegionRow& all, int firstRowBefore);
    void Search(std::string_view regionCode, std::string_view regionName, int regionIndex);
    // Fills the place's members from the entry selected in the result list (the typed place for "None
    // of these") and decides its zone; a moment its clocks skipped or passed twice takes the first
    // offset for now and is returned, for the question.
    std::optional<CivilTime> TakeSelectedPlace();
    // The result list widened to its longest entry, within the screen, and the dialog kept on it.
    void KeepPlacesInSight();

    std::vector<FoundPlace> m_places; // of the last search, best first
    int m_nShownPlace = 0;            // the result list's entry the fields show
    bool m_bWriting = false; // controls are being written: their change signals are not the user's
    std::string m_answered;  // AnsweredMoment of the last offset chosen

    QComboBox *m_month, *m_calendar, *m_timeFormat, *m_zoneSide, *m_lonSide, *m_latSide, *m_gender;
    QComboBox *m_stateList, *m_countryList, *m_resultList;
    std::array<QLineEdit*, static_cast<int>(BirthField::kTemperature) + 1> m_edits{};
    QLineEdit* m_city;
    QCheckBox* m_useLmt;
    QPushButton *m_searchUsa, *m_searchWorld;
    QLabel *m_status, *m_zoneKind, *m_zoneNote;
};

// The list selections of the last search, kept for the next dialog (both 0 at start).
extern int g_nLastStateSelection;
extern int g_nLastCountrySelection;
