/*
 * Helpers for places whose zone follows the zone database. PlaceCivilTime turns a typed local date
 * and time into a civil time, and the other functions put its offsets into words. DoubtfulTimeNote
 * and WhichOffsetQuestion both name civil.offset first and civil.other second, so the question's
 * Yes answer stands for the first offset and No for the second.
 */
#include "settings/zone_following.h"

namespace {

// Gives the offset followed by its name in parentheses, the shape both the doubled-time and
// skipped-time texts use for each of their two offsets.
std::string OffsetChoiceText(const std::string& zone, const CivilOffset& offset) {
    return OffsetText(offset.zoneEast) + " (" + CivilOffsetName(zone, offset) + ")";
}

} // namespace

std::optional<CivilTime> PlaceCivilTime(const PlaceZone& place, int year, int month, int day, double hours,
                                        int calendar) {
    const CivilTime civil =
        CivilTimeAt(place.zone, place.longitudeEast, LocalClockOf(year, month, day, hours, calendar));
    // Only an unknown zone yields nothing. A doubled or skipped time is still returned, for the
    // caller to note or ask about.
    if (civil.found == CivilTimeFound::kUnknownZone) return std::nullopt;
    return civil;
}

std::string CivilOffsetNote(const std::string& zone, const CivilOffset& offset, const std::string& place) {
    return OffsetText(offset.zoneEast) + ", " + CivilOffsetName(zone, offset, place);
}

std::string DoubtfulTimeNote(const std::string& zone, const CivilTime& civil) {
    return (civil.found == CivilTimeFound::kDoubled ? "this time happened twice here: "
                                                    : "this time did not exist here: ") +
           OffsetChoiceText(zone, civil.offset) + ", then " + OffsetChoiceText(zone, civil.other);
}

ZoneQuestion WhichOffsetQuestion(const std::string& zone, const CivilTime& civil) {
    const std::string first = OffsetChoiceText(zone, civil.offset);
    const std::string second = OffsetChoiceText(zone, civil.other);
    if (civil.found == CivilTimeFound::kDoubled)
        return {"The clocks in " + zone + " were put back over this time: it happened twice on that day, first in " +
                    first + ", then in " + second + ".\n\nYes: the first, " + first + ".\nNo: the second, " +
                    second + ".",
                civil.offset, civil.other};
    return {"The clocks in " + zone + " were put forward over this time: it did not exist on that day, the clocks went from " +
                first + " to " + second + ".\n\nYes: read it in " + first + ".\nNo: read it in " + second + ".",
            civil.offset, civil.other};
}
