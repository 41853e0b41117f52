// What the birth-data dialog and the forms share of a place whose zone follows the zone database: the
// civil time at a typed date and time, against the transitions `zdump` shows, and what is said and asked
// of a time the clocks passed twice or skipped.
#include <gtest/gtest.h>

#include "core/julian_day.h"
#include "settings/zone_following.h"
#include "tests/core/civil_time_cases.h"

namespace {

constexpr double kSameOffset = 1e-9; // hours

TEST(ZoneFollowing, APlacesCivilTimeAtATypedMomentIsTheZoneDatabases) {
    for (const CivilTimeCase& c : CivilTimeCases()) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.what);
        const auto civil = PlaceCivilTime({c.zone, c.longitude}, c.year, c.month, c.day,
                                          c.hour + c.minute / 60.0, kGregorianCalendar);
        ASSERT_TRUE(civil);
        ASSERT_EQ(civil->found, c.found);
        EXPECT_NEAR(civil->offset.zoneEast, c.zoneEast, kSameOffset);
        EXPECT_EQ(civil->offset.abbreviation, c.abbreviation);
        if (c.found == CivilTimeFound::kUnique) {
            EXPECT_EQ(CivilOffsetNote(c.zone, civil->offset).rfind(OffsetText(c.zoneEast) + ", ", 0), 0u);
            continue;
        }
        // Both offsets are named, in the note while typing and in the question, whose Yes is the first.
        EXPECT_NEAR(civil->other.zoneEast, c.otherZoneEast, kSameOffset);
        const std::string note = DoubtfulTimeNote(c.zone, *civil);
        const ZoneQuestion question = WhichOffsetQuestion(c.zone, *civil);
        for (const std::string& text : {note, question.text}) {
            EXPECT_NE(text.find(OffsetText(c.zoneEast) + " ("), std::string::npos) << text;
            EXPECT_NE(text.find(OffsetText(c.otherZoneEast) + " ("), std::string::npos) << text;
        }
        EXPECT_NE(note.find(c.found == CivilTimeFound::kDoubled ? "twice" : "did not exist"), std::string::npos);
        EXPECT_NEAR(question.yes.zoneEast, c.zoneEast, kSameOffset);
        EXPECT_NEAR(question.no.zoneEast, c.otherZoneEast, kSameOffset);
    }
}

// A date of the Julian calendar is read on its Gregorian day: 20 August 1942 (Julian) is 2 September, when
// India's war time had begun again on the 1st; 20 March 2040 (Julian) is 2 April, after London's clocks
// went forward on 25 March.
TEST(ZoneFollowing, AJulianDateIsReadOnItsGregorianDay) {
    const auto delhi = PlaceCivilTime({"Asia/Kolkata", 77.23149}, 1942, 8, 20, 12.0, kJulianCalendar);
    ASSERT_TRUE(delhi);
    EXPECT_NEAR(delhi->offset.zoneEast, 6.5, kSameOffset);
    const auto london = PlaceCivilTime({"Europe/London", -0.12574}, 2040, 3, 20, 12.0, kJulianCalendar);
    ASSERT_TRUE(london);
    EXPECT_NEAR(london->offset.zoneEast, 1.0, kSameOffset);
}

TEST(ZoneFollowing, AZoneTheDatabaseLacksGivesNothing) {
    EXPECT_FALSE(PlaceCivilTime({"Atlantis/Poseidonia", 25.4}, 2000, 1, 1, 12.0, kGregorianCalendar));
}

} // namespace
