/*
 * Checks the colour tables behind the colour preferences and the two colour sets built from them.
 * The group ranges must cover every index from 0 to kColorCount - 1 exactly once, and every ini
 * key must be unique and start with "Color". Sample rows pin each key, description, kind and
 * default colour. The tests then check the working set g_colors and the saved set g_savedColors.
 * RevertColors must bring the working set back, and AcceptColors must copy it into the saved set.
 * ResetColours returns both sets to the defaults so that each test starts from the same colours.
 */
#include "settings/color_settings.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "settings/preference_keys.h"

namespace {

// Both colour sets back to the built-in defaults, as start-up puts them before reading the file.
void ResetColours() {
    // The predicate passes only keys whose section is kColors, so the defaults are applied to the
    // colour keys alone.
    ApplyPreferenceDefaults(
        PreferenceKeys(), [](const PreferenceKey& key) { return key.section == PreferenceSection::kColors; });
}

TEST(ColorSettings, GroupsCoverEverySettingOnce) {
    // A multiset keeps duplicates: an index claimed by two groups gets a count of 2 instead of
    // being merged into one entry.
    std::multiset<int> covered;
    for (const auto& range : g_colorGroupRanges) {
        ASSERT_LE(range.first, range.last);
        for (int n = range.first; n <= range.last; ++n) covered.insert(n);
    }
    // The total size equals kColorCount, and each index in range counts exactly once. Together
    // these rule out gaps, overlaps and indices outside the table.
    ASSERT_EQ(covered.size(), static_cast<size_t>(kColorCount));
    for (int n = 0; n < kColorCount; ++n) EXPECT_EQ(covered.count(n), 1u) << n;
    // Group 12 is a one-entry group. Its only index, 124, is the ColorSelectedTab row checked in
    // SampleRows.
    EXPECT_STREQ(g_colorGroups[12], "General");
    EXPECT_EQ(g_colorGroupRanges[12].first, 124);
    EXPECT_EQ(g_colorGroupRanges[12].last, 124);
}

TEST(ColorSettings, KeysAreUniqueAndStartWithColor) {
    std::set<std::string> keys;
    for (const char* key : g_colorIniKeys) {
        // Only the first five characters are compared, so only the "Color" prefix is checked.
        EXPECT_EQ(std::strncmp(key, "Color", 5), 0) << key;
        keys.insert(key);
    }
    // The set collapses equal keys, so a size below kColorCount means two settings share one key.
    EXPECT_EQ(keys.size(), static_cast<size_t>(kColorCount));
}

// Sample rows of the colour table: key, default colour (red in the low byte) and description.
TEST(ColorSettings, SampleRows) {
    // The colour is red + green * 256 + blue * 65536. For row 0 this is 117 + 12 * 256 + 62 *
    // 65536 = 4066421, the value the default file holds for ColorListViewTitle. Row 124, 210u, is
    // red 210 with no green or blue.
    struct Case {
        int n;
        const char* key;
        const char* description;
        ColorKind kind;
        ColorRef color;
    };
    const Case kCases[] = {
        {0, "ColorListViewTitle", "Text in first column", kTextColor, 117u + 12u * 256 + 62u * 65536},
        {14, "ColorDasaViewFocus", "Focus rectangle of selected period", kLineColor,
         140u + 40u * 256 + 100u * 65536},
        {22, "ColorChartViewCartBackground", "Background inside charts", kFillColor,
         230u + 230u * 256 + 230u * 65536},
        {34, "ColorChartViewSpecialPoint", "Special points  like muntha", kTextColor,
         170u + 110u * 256 + 140u * 65536},
        {63, "ColorCoreViewHeader", "Frame header (e.g. \"Natal chart\")", kTextColor,
         0u + 40u * 256 + 120u * 65536},
        {71, "ColorKotaViewAreaName", "Capions of fort areas", kTextColor, 150u + 80u * 256 + 120u * 65536},
        {98, "ColorPanchangaViewWait", "\"Wait\" displayed while copying", kTextColor,
         200u + 40u * 256 + 40u * 65536},
        {100, "ColorStrengthGraphViewTtitle", "Graph title", kTextColor, 20u + 80u * 256 + 40u * 65536},
        {124, "ColorSelectedTab", "Caption of the selected tab", kTextColor, 210u},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(g_colorIniKeys[c.n], c.key);
        EXPECT_STREQ(g_colorDescriptions[c.n], c.description);
        EXPECT_EQ(g_colorKinds[c.n], c.kind);
        EXPECT_EQ(g_defaultColors[c.n], c.color);
    }
}

TEST(ColorSettings, BothSetsStartAtTheDefaults) {
    // ResetColours is not called here, so this holds only while nothing earlier in the process has
    // changed either set.
    EXPECT_EQ(g_colors, g_defaultColors);
    EXPECT_EQ(g_savedColors, g_defaultColors);
}

TEST(ColorSettings, CancelRestoresEveryTriedColourAndOkKeepsThem) {
    ResetColours();
    g_colors[3] = Rgb(1, 2, 3);
    g_colors[124] = Rgb(4, 5, 6);
    // Two entries are changed, so a revert that restored only the last change would fail.
    RevertColors();
    EXPECT_EQ(g_colors, g_defaultColors);

    g_colors[50] = Rgb(7, 8, 9);
    // After accepting, the saved set must equal the working set in every entry, not only entry 50.
    AcceptColors();
    EXPECT_EQ(g_savedColors[50], Rgb(7, 8, 9));
    EXPECT_EQ(g_savedColors, g_colors);
    // The reset must also clear the saved set. Otherwise the accepted colour at 50 would carry
    // into later tests.
    ResetColours();
    EXPECT_EQ(g_savedColors, g_defaultColors);
}

} // namespace
