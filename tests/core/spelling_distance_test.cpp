// The edit distance the "did you mean" of a place and of a name ranks by, against distances worked by
// hand (Levenshtein's: an insertion, a deletion or a change is one edit).
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/spelling_distance.h"

namespace {

// Pairs of spellings and the edits between them, worked by hand.
const struct {
    const char* a;
    const char* b;
    std::size_t edits;
} kCases[] = {
    {"kitten", "sitting", 3}, {"CHENAI", "CHENNAI", 1}, {"KOLKATTA", "KOLKATA", 1}, {"Delhi", "DELHI", 0},
    {"DELIH", "DELHI", 2},    {"", "ABC", 3},           {"PARIS", "", 5},           {"FLAW", "LAWN", 2},
};

TEST(SpellingDistance, CountsTheEditsFromOneSpellingToTheOther) {
    for (const auto& c : kCases) {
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

// One text against many, a word of its letters at a time: the same distances as the table worked by
// hand and as the plain row-by-row reckoning, for texts up to a word's 64 letters and past it.
TEST(SpellingDistance, OneTextAgainstManyAgreesWithTheRowByRowReckoning) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SpellingsNear(c.a, c.edits).Distance(c.b), c.edits);
        EXPECT_EQ(SpellingsNear(c.b, c.edits).Distance(c.a), c.edits);
        if (c.edits > 0) {
            EXPECT_EQ(SpellingsNear(c.a, c.edits - 1).Distance(c.b), c.edits); // past the bound
        }
    }
    // Texts of a few letters, one of them in two cases, and a byte outside ASCII, of 1 to 70 bytes, each
    // against others made of it by a few edits: in sorted order, sharing their beginnings, and shuffled.
    std::mt19937 random(20261214);
    const std::string letters = "ABCab\xc3";
    const auto letter = [&] { return letters[random() % letters.size()]; };
    for (int trial = 0; trial < 300; ++trial) {
        std::string a;
        for (std::size_t length = 1 + random() % 70; a.size() < length;) a += letter();
        std::vector<std::string> others;
        for (int i = 0; i < 30; ++i) {
            std::string b = a;
            for (std::size_t edits = random() % 6; edits > 0; --edits) {
                const std::size_t at = random() % (b.size() + 1);
                if (random() % 3 == 0)
                    b.insert(at, 1, letter());
                else if (at < b.size() && random() % 2 == 0)
                    b.erase(at, 1);
                else if (at < b.size())
                    b[at] = letter();
            }
            others.push_back(b);
        }
        std::sort(others.begin(), others.end());
        const std::size_t most = random() % 5;
        for (const bool shuffled : {false, true}) {
            if (shuffled) std::shuffle(others.begin(), others.end(), random);
            SpellingsNear near(a, most);
            for (const std::string& b : others) {
                SCOPED_TRACE(a + " / " + b + " within " + std::to_string(most));
                EXPECT_EQ(near.Distance(b), SpellingDistanceWithin(a, b, most).value_or(most + 1));
            }
        }
    }
}

} // namespace
