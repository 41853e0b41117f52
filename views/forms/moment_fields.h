#pragma once
// The date, time and time-zone fields of the forms: month list, day, year, hours, minutes, seconds
// and, where the form has them, zone hours, zone minutes and "East of GMT" / "West of GMT". Taking
// them checks every field against its range (the year within the ephemeris, g_nMinYear..g_nMaxYear;
// the day within its month; whole hours 0-24, whole minutes 0-59, seconds below 60; zone hours 0-24,
// zone minutes below 60) and refuses the first that is out of range, naming what is allowed.
//
// Where the chart's place is a place of the atlas, the zone follows it: the place's civil time from the
// zone database at the typed date and time, written into the zone fields on every edit of the date or
// time (a moment loaded is shown on the place's clock), named below them ("+5:30, Asia/Kolkata, IST"), and taken with the moment. A time
// the place's clocks passed twice or skipped is asked about as the birth-data dialog asks. A zone typed
// by hand stays as typed; a form without zone fields always takes the place's civil time.
#include <QString>
#include <array>
#include <optional>

#include "core/angle_time.h"
#include "core/civil_time.h"
#include "core/place_zone.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class CMomentFields {
public:
    enum Field { kDay, kYear, kHours, kMinutes, kSeconds, kZoneHours, kZoneMinutes, kFieldCount };

    // The controls on `page`; the zone fields only `withZone`.
    CMomentFields(QWidget* page, bool withZone);

    // "Date", "Time" and (with the zone) "Time zone" rows, the zone's note at the end of its row, into
    // `grid` from row `row` on; returns the row after them.
    int AddTo(QGridLayout* grid, int row) const;

    // The place the zone follows from the next Load on: its IANA zone and longitude; nothing for a chart
    // at no place of the atlas.
    void FollowPlace(const std::optional<PlaceZone>& place) { m_place = place; }
    // The fields from a moment: its month, day and year, its time of day split, its zone (positive
    // west) as hours and minutes with "West of GMT" for a positive zone; with a place to follow, the same
    // instant in the place's civil time then.
    void Load(const CLocalDateTime& moment);
    // `base` with the typed date and time of day (marked positive, its decimal value recomputed) and,
    // with the zone fields, the typed zone (whole minutes and the rest as seconds; positive west for
    // "West of GMT"), or the followed place's civil time then. Nothing when a field is refused or the
    // question of a doubled or skipped time was cancelled.
    std::optional<CLocalDateTime> Take(const CLocalDateTime& base);

    QLineEdit* Edit(Field field) const { return m_edits[field]; }
    QComboBox* Month() const { return m_month; }
    QComboBox* ZoneSide() const { return m_zoneSide; }
    QLabel* ZoneNote() const { return m_zoneNote; }

private:
    // The zone fields as they read now: hours, minutes and side.
    struct ZoneTexts {
        QString hours, minutes;
        int side = 0;
        bool operator==(const ZoneTexts&) const = default;
    };
    ZoneTexts ShownZone() const;
    // Writes a zone (hours, positive west) into the zone fields.
    void ShowZone(double zoneWest);
    // Whether the zone follows the place: a place to follow, and zone fields as the form wrote them.
    bool Following() const;
    // The place's civil time at the typed date and time; nothing while a field does not scan.
    std::optional<CivilTime> TypedCivilTime() const;
    // After an edit of the date or time: the zone fields and their note again.
    void FollowTypedMoment();
    // Shows the civil time found for the typed moment: a unique offset into the zone fields.
    void ShowCivilTime(const CivilTime& civil);

    bool m_withZone;
    std::array<QLineEdit*, kFieldCount> m_edits{};
    QComboBox* m_month;
    QComboBox* m_zoneSide = nullptr;
    QLabel* m_zoneNote = nullptr;
    std::optional<PlaceZone> m_place; // the place the zone follows
    ZoneTexts m_writtenZone;          // the zone fields as last written by the form
};
