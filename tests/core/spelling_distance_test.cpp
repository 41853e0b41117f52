// The edit distance the "did you mean" of a place and of a name ranks by, against distances worked by
// hand (Levenshtein's: an insertion, a deletion or a change is one edit).
#include <gtest/gtest.h>

#include "core/spelling_distance.h"

namespace {

TEST(SpellingDistance, CountsTheEditsFromOneSpellingToTheOther) {
    const struct {
        const char* a;
        const char* b;
        std::size_t edits;
    } cases[] = {
        {"kitten", "sitting", 3}, {"CHENAI", "CHENNAI", 1}, {"KOLKATTA", "KOLKATA", 1}, {"Delhi", "DELHI", 0},
        {"DELIH", "DELHI", 2},    {"", "ABC", 3},           {"PARIS", "", 5},         {"FLAW", "LAWN", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SpellingDistance(c.a, c.b), c.edits);
        EXPECT_EQ(SpellingDistance(c.b, c.a), c.edits);
        // Within a bound it is found; below it, none.
        EXPECT_EQ(SpellingDistanceWithin(c.a, c.b, c.edits), c.edits);
        if (c.edits > 0) {
            EXPECT_FALSE(SpellingDistanceWithin(c.a, c.b, c.edits - 1));
        }
    }
}

} // namespace
