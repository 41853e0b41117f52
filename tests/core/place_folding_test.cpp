// Typed place names folded to the atlas's search keys, from the table the atlas generator's test reads
// too: both must fold every name alike.
#include "core/place_folding.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PlaceFolding, FoldsAsTheAtlasGeneratorDoes) {
    std::ifstream table(KH_TEST_DATA_DIR "/place_names_folded.tsv");
    ASSERT_TRUE(table) << "place_names_folded.tsv";
    int cases = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with('#')) continue;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(FoldPlaceName(line.substr(0, tab)), line.substr(tab + 1)) << line;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(PlaceFolding, InvalidBytesAreDropped) {
    EXPECT_EQ(FoldPlaceName("Lon\xff\xfe" "don"), "LONDON");
    EXPECT_EQ(FoldPlaceName("\xc3"), "");
}

// "St" typed may be the start of Stockholm as well as Saint; "St." is only Saint.
TEST(PlaceFolding, AnAbbreviationAtTheEndMayBeABeginning) {
    const struct {
        const char* typed;
        const char* asBegun;
    } cases[] = {
        {"St", "ST"},
        {"st", "ST"},
        {"Ste", "STE"},
        {"Mt", "MT"},
        {"St. Petersburg St", "SAINT PETERSBURG ST"},
        {"St.", ""},
        {"St ", "ST"}, // spaces round a text are not typed letters
        {"Stockholm", ""},
        {"St Pete", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldedAsBegun(c.typed), c.asBegun) << c.typed;
}

} // namespace
