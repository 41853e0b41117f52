/*
 * Builds and runs the date, time and zone controls that a form places on its page. The constructor
 * makes the edits and lists and wires each date or time edit to FollowTypedMoment; AddTo lays them
 * out in a grid; Load writes a moment in; Take reads one back with range checks. While a place is
 * followed and the zone fields still hold what the form last wrote (m_writtenZone), each edit
 * recomputes the place's civil offset and rewrites the zone fields and their note. A zone typed by
 * hand breaks that link until the form writes the zone itself again. FollowPlace must come before
 * Load for a loaded moment to show on the place's clock.
 */
#include "views/forms/moment_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "core/calc_options.h"
#include "core/civil_time.h"
#include "core/julian_day.h"
#include "settings/display_options.h"
#include "settings/field_checks.h"
#include "settings/zone_following.h"
#include "shell/dialogs/member_dialog.h"
#include "shell/dialogs/zone_question.h"

namespace {

// Loose bounds for following while typing: TypedCivilTime rejects only days outside 1-31 and hours
// outside 0-24, and leaves the exact day-of-month check to Take.
constexpr int kLongestDayOfMonth = 31;
constexpr int kHoursInDay = 24;

} // namespace

// m_month is made in the initializer list because AddTo and Take later find the page through its
// parent. Without zone fields, the two zone entries of m_edits stay null, and so do m_zoneSide and
// m_zoneNote; every path that reads them passes an m_withZone check first.
CMomentFields::CMomentFields(QWidget* page, bool withZone) : m_withZone(withZone), m_month(MakeMonthCombo(page)) {
    // Widths passed to MakeNumberEdit in Field order: day 2, year 6, hours 2, minutes 2, seconds
    // 5, zone hours 2, zone minutes 5.
    const int widths[kFieldCount] = {2, 6, 2, 2, 5, 2, 5};
    for (int f = 0; f < kFieldCount; ++f)
        if (withZone || (f != kZoneHours && f != kZoneMinutes)) m_edits[f] = MakeNumberEdit(page, widths[f]);
    if (withZone) {
        m_zoneSide = MakeCombo(page, {"East of GMT", "West of GMT"});
        m_zoneNote = new QLabel(page);
    }
    // An edit of the date or time moves a followed zone with it.
    for (int f : {kDay, kYear, kHours, kMinutes, kSeconds})
        QObject::connect(m_edits[f], &QLineEdit::textEdited, page, [this] { FollowTypedMoment(); });
    QObject::connect(m_month, &QComboBox::activated, page, [this] { FollowTypedMoment(); });
}

int CMomentFields::AddTo(QGridLayout* grid, int row) const {
    QWidget* page = m_month->parentWidget();
    // Puts the caption in column 0 and each widget in the next free column, always keeping the
    // column after it for its unit, given or not. So Time fills hours 1, Hr 2, minutes 3, Min 4,
    // seconds 5, Sec 6, and Date puts month, day and year in columns 1, 3 and 5.
    const auto labelled = [&](int r, const char* caption, std::initializer_list<std::pair<QWidget*, const char*>> cells) {
        grid->addWidget(new QLabel(caption, page), r, 0);
        int column = 1;
        for (const auto& [widget, unit] : cells) {
            grid->addWidget(widget, r, column++);
            if (unit[0] != '\0') grid->addWidget(new QLabel(unit, page), r, column);
            ++column;
        }
    };
    labelled(row++, "Date:", {{m_month, ""}, {m_edits[kDay], ""}, {m_edits[kYear], ""}});
    labelled(row++, "Time:", {{m_edits[kHours], "Hr"}, {m_edits[kMinutes], "Min"}, {m_edits[kSeconds], "Sec"}});
    // The fields keep to the left; the room to spare goes past them.
    constexpr int kColumnsUsed = 7;
    if (m_withZone) {
        // The note stands after the zone's side list, in the column the seconds' unit takes above it.
        grid->addWidget(m_zoneNote, row, kColumnsUsed - 1);
        labelled(row++, "Time zone:",
                 {{m_edits[kZoneHours], "Hr"}, {m_edits[kZoneMinutes], "Min"}, {m_zoneSide, ""}});
    }
    // Column 7, just past the seven used (0-6), takes all the spare width.
    grid->setColumnStretch(kColumnsUsed, 1);
    return row;
}

void CMomentFields::Load(const CLocalDateTime& moment) {
    // A followed place shows the moment in its civil time then: the same instant, on the place's clock.
    CLocalDateTime shown = moment;
    // offset stays empty without a place or when CivilOffsetAt finds none; the moment then shows
    // in its own zone and the note is cleared.
    std::optional<CivilOffset> offset;
    if (m_place) {
        // m_zone is positive west, so local time plus zone gives universal time: 12:00 in a zone
        // of -5.5 (5:30 east) gives 6.5 hours UT for the Julian day.
        const double jdUt = JulianDay(moment.m_nYear, moment.m_nMonth, moment.m_nDay,
                                      moment.m_time.m_dHours + moment.m_zone.m_dHours);
        offset = CivilOffsetAt(m_place->zone, m_place->longitudeEast, jdUt);
        // ChangeZone takes a zone positive west, hence the minus on the east-positive offset.
        if (offset) shown.ChangeZone(-offset->zoneEast);
    }
    SelectIndex(m_month, shown.m_nMonth - 1);
    m_edits[kDay]->setText(NumberText(shown.m_nDay));
    m_edits[kYear]->setText(NumberText(shown.m_nYear));
    m_edits[kHours]->setText(NumberText(shown.m_time.m_nHours));
    m_edits[kMinutes]->setText(NumberText(shown.m_time.m_nMinutes));
    // Seconds to the thousandth: the clock's fraction of a second is noise in a form.
    constexpr double kThousandths = 1000.0;
    m_edits[kSeconds]->setText(NumberText(std::round(shown.m_time.m_dSeconds * kThousandths) / kThousandths));
    if (!m_withZone) return;
    ShowZone(shown.m_zone.m_dHours);
    m_zoneNote->setText(offset ? QString::fromStdString(CivilOffsetNote(m_place->zone, *offset)) : QString());
}

CMomentFields::ZoneTexts CMomentFields::ShownZone() const {
    return {m_edits[kZoneHours]->text(), m_edits[kZoneMinutes]->text(), m_zoneSide->currentIndex()};
}

void CMomentFields::ShowZone(double zoneWest) {
    CHmsTime zone;
    // The side list carries the sign, and only a positive zone selects West, so a zone of 0 shows
    // East of GMT. The minutes field carries leftover seconds as a fraction: 30 minutes 30 seconds
    // shows 30.5.
    zone.m_dHours = zoneWest;
    zone.SplitHours();
    m_edits[kZoneHours]->setText(NumberText(zone.m_nHours));
    m_edits[kZoneMinutes]->setText(NumberText(zone.m_nMinutes + zone.m_dSeconds / 60.0));
    SelectIndex(m_zoneSide, zoneWest > 0.0 ? 1 : 0);
    // Recorded after writing, so that Following can tell these texts from a later hand edit; any
    // change to hours, minutes or side ends following.
    m_writtenZone = ShownZone();
}

bool CMomentFields::Following() const {
    // Without zone fields nothing typed by hand can override the place, so a place alone is
    // enough.
    return m_place && (!m_withZone || ShownZone() == m_writtenZone);
}

std::optional<CivilTime> CMomentFields::TypedCivilTime() const {
    // Returns nothing once following has stopped, so a hand-typed zone is never overwritten by
    // FollowTypedMoment or replaced in Take.
    if (!Following()) return std::nullopt;
    const int month = m_month->currentIndex();
    const auto day = ParseInteger(m_edits[kDay]->text().toStdString());
    const auto year = ParseInteger(m_edits[kYear]->text().toStdString());
    const auto hours = ParseInteger(m_edits[kHours]->text().toStdString());
    const auto minutes = ParseInteger(m_edits[kMinutes]->text().toStdString());
    const auto seconds = ParseNumber(m_edits[kSeconds]->text().toStdString());
    // currentIndex is -1 when no month is selected.
    if (month < 0 || !day || !year || !hours || !minutes || !seconds || *day < 1 || *day > kLongestDayOfMonth ||
        *hours < 0 || *hours > kHoursInDay)
        return std::nullopt;
    // Hours, minutes and seconds join into decimal hours: 6, 30 and 36 give 6.51. A
    // g_nCalendarFlag of 0 selects the Julian calendar; any other value selects the Gregorian.
    return PlaceCivilTime(*m_place, *year, month + 1, *day, *hours + *minutes / 60.0 + *seconds / 3600.0,
                          g_nCalendarFlag == 0 ? kJulianCalendar : kGregorianCalendar);
}

void CMomentFields::ShowCivilTime(const CivilTime& civil) {
    // A unique offset is written through ShowZone, which also refreshes m_writtenZone, so
    // following goes on after the rewrite.
    if (civil.found == CivilTimeFound::kUnique) {
        ShowZone(-civil.offset.zoneEast);
        m_zoneNote->setText(QString::fromStdString(CivilOffsetNote(m_place->zone, civil.offset)));
    } else {
        // Asked when the moment is taken; until then the fields keep the zone they hold.
        m_zoneNote->setText(QString::fromStdString(DoubtfulTimeNote(m_place->zone, civil)));
    }
}

void CMomentFields::FollowTypedMoment() {
    if (!m_withZone) return;
    if (const auto civil = TypedCivilTime()) ShowCivilTime(*civil);
}

std::optional<CLocalDateTime> CMomentFields::Take(const CLocalDateTime& base) {
    // Fields are taken in order, and the first refusal returns at once, before anything is shown.
    const auto date = TakeDateFields({m_edits[kDay], m_month, m_edits[kYear]}, g_nMinYear, g_nMaxYear);
    if (!date) return std::nullopt;
    const auto hours = TakeIntegerField(m_edits[kHours], "Hours", 0, 24);
    if (!hours) return std::nullopt;
    const auto minutes = TakeIntegerField(m_edits[kMinutes], "Minutes", 0, 59);
    if (!minutes) return std::nullopt;
    const auto seconds = TakeNumberField(m_edits[kSeconds], "Seconds", 0, 60, true);
    if (!seconds) return std::nullopt;
    // Members of base other than date, time and zone carry through unchanged. With no zone fields
    // and no followed place, base's zone is kept too.
    CLocalDateTime moment = base;
    moment.m_nYear = date->year;
    moment.m_nMonth = date->month + 1;
    moment.m_nDay = date->day;
    moment.m_time.m_bPositive = 1;
    moment.m_time.m_nHours = *hours;
    moment.m_time.m_nMinutes = *minutes;
    moment.m_time.m_dSeconds = *seconds;
    // JoinHours rebuilds the decimal hours from the parts just set.
    moment.m_time.JoinHours();
    // A followed place takes precedence over the zone fields: their text is not parsed at all. A
    // cancelled offset question gives nothing.
    if (const auto civil = TypedCivilTime()) {
        CivilOffset offset = civil->offset;
        if (civil->found != CivilTimeFound::kUnique) {
            const auto chosen =
                AskOffsetOf(m_month->parentWidget(), "Time zone", WhichOffsetQuestion(m_place->zone, *civil));
            if (!chosen) return std::nullopt;
            offset = *chosen;
        }
        moment.m_zone.m_dHours = -offset.zoneEast;
        moment.m_zone.SplitHours();
        if (m_withZone) {
            // The fields are rewritten with the offset that was taken, so the form shows the
            // stored zone and following goes on.
            ShowZone(moment.m_zone.m_dHours);
            m_zoneNote->setText(QString::fromStdString(CivilOffsetNote(m_place->zone, offset)));
        }
        return moment;
    }
    if (!m_withZone) return moment;
    const auto zoneHours = TakeIntegerField(m_edits[kZoneHours], "Time zone hours", 0, 24);
    if (!zoneHours) return std::nullopt;
    const auto zoneMinutes = TakeNumberField(m_edits[kZoneMinutes], "Time zone minutes", 0, 60, true);
    if (!zoneMinutes) return std::nullopt;
    CHmsTime& zone = moment.m_zone;
    zone.m_nHours = *zoneHours;
    // The fraction of the minutes becomes seconds: 30.5 minutes gives 30 minutes and 30 seconds.
    zone.m_nMinutes = static_cast<int>(std::floor(*zoneMinutes));
    zone.m_dSeconds = (*zoneMinutes - zone.m_nMinutes) * 60.0;
    // A zone of nothing is positive whichever side was chosen.
    zone.m_bPositive = m_zoneSide->currentIndex() != 0 || (*zoneHours == 0 && *zoneMinutes == 0.0) ? 1 : 0;
    zone.JoinHours();
    return moment;
}
