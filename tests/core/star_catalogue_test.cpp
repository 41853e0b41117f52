#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "core/ayanamsa.h"
#include "core/ayanamsa_cache.h"
#include "core/calc_options.h"
#include "core/data_folder.h"
#include "core/ephemeris_flags.h"
#include "core/ephemeris_setup.h"
#include "core/fixed_stars.h"
#include "core/option_snapshot.h"
#include "core/star_catalogue_check.h"
#include "core/star_catalogue_line.h"
#include "tests/core/core_test_helpers.h"
#include "tests/core/ephemeris_folder_copy.h"
#include "tests/core/fifo_file.h"
#include "tests/core/sparse_file.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The shipped catalogue's Spica line, as the line shapes below vary it.
const std::string kSpica =
    "Spica      ,alVir,ICRS,13,25,11.57937,-11,09,40.7501,-42.35,-30.67,1,13.06,0.97,-10, 3672";

// A star line of the test's making whose fields 4 to 14 (right ascension to magnitude) are `numbers`.
std::string FakeStar(const std::string& numbers) {
    return "Fake,xxFak,ICRS," + numbers + "\n";
}

// Lines of the shapes the Swiss Ephemeris 2.10 reads into a crash (no comma, a zero byte, a tail cut off
// by its 256-byte line buffer), into rereading the whole file at every star (too few fields), into
// shifted fields (an empty one: it joins adjacent commas), into a position that is not a number (a
// number out of all measure) or into a star in the wrong place (a name sorting before the comma breaks
// its index; a right ascension or declination out of range turns the star around), beside the shapes
// it reads and places rightly.
TEST(StarCatalogueLine, OnlyLinesTheLibraryReadsAndPlacesRightlyPass) {
    struct Case {
        std::string line;
        const char* fault; // a part of the reason; nullptr when the line passes
    };
    const Case kCases[] = {
        {kSpica + "\r\n", nullptr},
        {kSpica + "\n", nullptr},
        {kSpica + ",a further field\n", nullptr},
        {"# a comment, with commas and no fields to speak of\n", nullptr},
        {"\n", nullptr},
        {"\r\n", nullptr},
        {",zzNew,ICRS,1,2,3.5,+4,5,6,.7,-8.,9,10,11,12\n", nullptr}, // no traditional name
        {kSpica, "does not end in a line end"},
        {"x", "does not end in a line end"},
        {"x\n", "it has 1 field,"},
        {" \n", "it has 1 field,"},
        {"\t\r\n", "it has 1 field,"},
        {"Foo ,bar,ICRS,04,35\n", "it has 5 fields, and a star line has at least 14"},
        {kSpica.substr(0, kSpica.find(",0.97")) + "\n", "it has 13 fields"},
        {"\xEF\xBB\xBF# a comment behind a byte-order mark\n", "it has 1 field,"},
        {"Sp\0ica,alVir,ICRS,13,25,11,-11,09,40,-42,-30,1,13,0.9\n"s, "zero byte"},
        {"Spica,alVir,ICRS\r13,25,11,-11,09,40,-42,-30,1,13,0.9\n", "carriage return"},
        {"Spica,,ICRS,13,25,11,-11,09,40,-42,-30,1,13,0.9,-10\n", "nomenclature (field 2) is empty"},
        {"Spica,alVir, ,13,25,11,-11,09,40,-42,-30,1,13,0.9\n", "equinox (field 3) is empty"},
        {"Spica,alVir,ICRS,13,25,,11,-11,09,40,-42,-30,1,13,0.9\n", "field 6 is not a number"},
        {"Spica,alVir,ICRS,13,25,11,-11,09,40,-42,-30,1,nan,0.9\n", "field 13 is not a number"},
        {"Spica,alVir,ICRS,13,25,11,-11,09,40,-42,-30,1,13,1e3\n", "field 14 is not a number"},
        {std::string(254, '#') + "\n", nullptr},
        {std::string(255, '#') + "\n", "longer than 255 bytes"},
        {kSpica + std::string(255 - kSpica.size() - 1, ' ') + "\n", nullptr},
        {kSpica + std::string(255 - kSpica.size(), ' ') + "\n", "longer than 255 bytes"},
        // Old Mac line ends: the whole file is one line to the library.
        {"# stars\r" + kSpica + "\r", "its lines end in a carriage return alone"},
        // Names: the library sorts them with the blanks before them left out.
        {"(Fake),xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", "its name begins with \"(\""},
        {"\tFake,xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", "its name begins with a tab"},
        {" #Fake,xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", "its name begins with \"#\""},
        {"\x01"
         "Fake,xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
         "its name begins with the byte 0x01"},
        {"+Fake,xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
         "which the Swiss Ephemeris sorts before the comma"},
        {"   ,xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", nullptr},
        {"-Fake(1),xxFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", nullptr},
        {"Fake,(xFak,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n", nullptr},
        // Numbers: within their ranges, and no longer than any catalogue writes them.
        {FakeStar("1,0,0,0,0,0,0,0," + std::string(160, '9') + ",10,5"),
         "field 12 is longer than 24 characters"},
        {FakeStar("1,0,0,0,0,0,0,0,299792,10,5"), "field 12 (the radial velocity) is 299792, outside"},
        {FakeStar("1,0,0,0,0,0,0,0,-99999.9,10,5"), nullptr},
        {FakeStar("1,0,0,0,0,0,100001,0,0,10,5"), "field 10 (the proper motion in right ascension)"},
        {FakeStar("1,0,0,0,0,0,0,-100000.5,0,10,5"), "field 11 (the proper motion in declination)"},
        {FakeStar("1,0,0,0,0,0,0,0,0,10001,5"), "field 13 (the parallax) is 10001"},
        {FakeStar("1,0,0,0,0,0,0,0,0,-7,5"), nullptr}, // carried as 0 in the copy
        {FakeStar("1,0,0,0,0,0,0,0,0,10,1000.1"), "field 14 (the magnitude)"},
        {FakeStar("1,0,0,0,0,0,0,0,0,10,999.99"), nullptr},
        // Right ascension and declination, in their parts and whole.
        {FakeStar("25,00,00,+10,00,00,0,0,0,10,5"),
         "field 4 (the right ascension's hours) is 25, outside 0 to below 24"},
        {FakeStar("24,00,00,+10,00,00,0,0,0,10,5"), "field 4"},
        {FakeStar("-1,00,00,+10,00,00,0,0,0,10,5"), "field 4"},
        {FakeStar("01,60,00,+10,00,00,0,0,0,10,5"), "field 5 (the right ascension's minutes)"},
        {FakeStar("01,00,-30,+10,00,00,0,0,0,10,5"), "field 6 (the right ascension's seconds)"},
        {FakeStar("23,59,59.99,+10,00,00,0,0,0,10,5"), nullptr},
        {FakeStar("01,00,00,+91,00,00,0,0,0,10,5"), "field 7 (the declination's degrees) is +91"},
        {FakeStar("01,00,00,-00,-30,00,0,0,0,10,5"), "field 8 (the declination's minutes)"},
        {FakeStar("01,00,00,+10,00,60,0,0,0,10,5"), "field 9 (the declination's seconds)"},
        {FakeStar("01,00,00,-90,00,00,0,0,0,10,5"), nullptr},
        {FakeStar("01,00,00,+90,00,01,0,0,0,10,5"), "its declination comes to more than 90 degrees"},
        {FakeStar("23,59,60,+10,00,00,0,0,0,10,5"), "field 6"},
        {FakeStar("23,60,00,+10,00,00,0,0,0,10,5"), "field 5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        const auto fault = StarCatalogueLineFault(c.line);
        if (c.fault == nullptr) {
            EXPECT_EQ(fault, std::nullopt);
        } else {
            ASSERT_TRUE(fault.has_value());
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
        }
    }
}

// The program's own lines pass, and there is one for each star the ayanamsa table holds an ayanamsa on.
TEST(StarCatalogueLine, TheAnchorStarsPassAndHoldEveryAnchoredAyanamsa) {
    std::istringstream lines(AnchorStarLines());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_EQ(StarCatalogueLineFault(line + "\n"), std::nullopt) << line;
    EXPECT_EQ(count, 4);
    for (int id = 0; id < kAyanamsaCount; ++id) {
        if (id == kAyanamsaCustomStar || !StarAnchorOf(id)) continue;
        const std::string star = StarAnchorOf(id)->star;
        EXPECT_TRUE(std::any_of(std::begin(kAnchorStars), std::end(kAnchorStars),
                                [&star](const AnchorStar& anchor) { return star == anchor.star; }))
            << "id " << id << ": " << star;
    }
}

std::string ShippedCatalogue() {
    std::ifstream file(fs::path(EphemerisFolder()) / "sefstars.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The lines of the shipped catalogue (Debian swe-basic-data): wc -l sefstars.txt; a line added at its
// end is the next.
constexpr int kShippedLines = 1590;
// The rows of its star list, one for each nomenclature:
//   grep -v '^#' sefstars.txt | grep , | cut -d, -f2 | tr -d ' \t' | sort -u | wc -l
// A later line for the Virgo Cluster (1538) and one for Zeta Ursae Majoris (1448, "Miz0") give those
// stars other places than their first lines, and are left out.
constexpr int kShippedStarsListed = 1117;

// Each ayanamsa held on a star of the table, as a chart of J2000 asks for it: the star correction.
struct AnchoredAyanamsa {
    int id;
    double correction;
};

std::vector<AnchoredAyanamsa> AnchoredCorrections() {
    std::vector<AnchoredAyanamsa> corrections;
    for (int id = 0; id < kAyanamsaCount; ++id) {
        if (id == kAyanamsaCustomStar || !StarAnchorOf(id)) continue;
        ChooseAyanamsa(id);
        const std::int32_t flags =
            SetTopocentric(0, 0, 0) | (g_ayanamsaSettings.m_bOwnValue ? 0 : kFlagSidereal);
        const CalcValue k = CalcStarCorrection(*StarAnchorOf(id), 2451545.0, flags);
        EXPECT_TRUE(k.ok()) << "id " << id << ": " << k.status.error;
        corrections.push_back({id, k.value});
    }
    return corrections;
}

// An ephemeris folder with a catalogue of the test's making, which the program then works from as it
// works from its own (LoadFixedStarList at start-up). The program's own folder and list come back
// afterwards, then every option.
class StarCatalogueTest : public testing::Test {
protected:
    std::string Folder() const { return m_folder.Path(); }
    std::string Catalogue() const { return m_folder.Catalogue(); }
    void WriteCatalogue(const std::string& text) const {
        std::ofstream(Catalogue(), std::ios::binary) << text;
    }

    // Every anchored ayanamsa computes with the catalogue of the test as with the shipped one.
    void ExpectTheShippedAnchorCorrections() const {
        const std::vector<AnchoredAyanamsa> now = AnchoredCorrections();
        ASSERT_EQ(now.size(), m_shippedCorrections.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_NEAR(now[i].correction, m_shippedCorrections[i].correction, 1e-9) << "id " << now[i].id;
    }

    // The list holds the anchor stars alone, every anchored ayanamsa computes as with the shipped
    // catalogue, and the note on the catalogue says each of `said`.
    void ExpectTheAnchorStarsAlone(std::initializer_list<std::string> said) const {
        EXPECT_EQ(g_fixedStarList.Count(), 4);
        ExpectTheShippedAnchorCorrections();
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        for (const std::string& part : said)
            EXPECT_NE(fault.find(part), std::string::npos) << part << "\n" << fault;
    }

private:
    struct ProgramCatalogueBack {
        ~ProgramCatalogueBack() { LoadFixedStarList(); }
    } m_programCatalogueBack; // after the options, so that the custom star is found again
    CScopedOptions m_options;
    EphemerisFolderCopy m_folder{fs::temp_directory_path() /
                                 ("kh-star-catalogue-" + std::to_string(::getpid()))};

protected:
    const std::vector<AnchoredAyanamsa> m_shippedCorrections = AnchoredCorrections();
};

// A stray byte after the last line end crashed the library at every start.
TEST_F(StarCatalogueTest, AStrayByteAtTheEndIsLeftOutAndNamed) {
    WriteCatalogue(ShippedCatalogue() + "x");
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed);
    ExpectTheShippedAnchorCorrections();
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    EXPECT_NE(fault.find("\"" + Catalogue() + "\""), std::string::npos) << fault;
    EXPECT_NE(fault.find("line " + std::to_string(kShippedLines + 1) + ": it does not end in a line end"),
              std::string::npos)
        << fault;
    EXPECT_NE(fault.find("its other stars are used"), std::string::npos) << fault;
}

// One line of too few fields made the library reread the whole file at every star: start-up took 50 s.
TEST_F(StarCatalogueTest, ALineOfTooFewFieldsIsLeftOutAndTheCatalogueReadOnce) {
    struct Ending {
        const char* end;
        const char* fault;
    };
    for (const auto& [end, why] :
         {Ending{"\n", "it has 5 fields"}, Ending{"", "it does not end in a line end"}}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string shipped = ShippedCatalogue();
        WriteCatalogue(shipped + "Foo ,bar,ICRS,04,35" + end);
        const std::uint64_t before = BytesReadByThisProcess();
        EXPECT_TRUE(LoadFixedStarList(Folder()));
        ChooseAyanamsa(kAyanamsaTrueLahiri);
        const std::int32_t flags = SetTopocentric(0, 0, 0) | kFlagSidereal;
        for (int day = 0; day < 100; ++day)
            EXPECT_TRUE(CalcStarCorrection(*StarAnchorOf(kAyanamsaTrueLahiri), 2451545.0 + day, flags).ok());
        // The test's catalogue, its copy for the library, the library's one reading: well below a
        // reading for each of the list's stars.
        EXPECT_LT(BytesReadByThisProcess() - before, 5 * shipped.size());
        EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed);
        EXPECT_EQ(FindFixedStarByCode(g_fixedStarList, ",bar"), std::nullopt);
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        EXPECT_NE(fault.find("line " + std::to_string(kShippedLines + 1) + ": " + why), std::string::npos)
            << fault;
    }
}

// A catalogue the program does not read (larger than any catalogue, or not a file) is never handed to
// the library: the ayanamsas held on a star take their stars from the program's own lines. The library
// read a 3 GB catalogue whole, and one ending in a cut line crashed it.
TEST_F(StarCatalogueTest, ACatalogueThatIsNotReadGivesWayToTheAnchorStars) {
    const auto expectRefused = [&] {
        const std::uint64_t before = BytesReadByThisProcess();
        EXPECT_FALSE(LoadFixedStarList(Folder()));
        ExpectTheShippedAnchorCorrections();
        EXPECT_LT(BytesReadByThisProcess() - before, kStarCatalogueLimitBytes);
        ASSERT_EQ(g_fixedStarList.Count(), 4);
        EXPECT_EQ(g_fixedStarList.entries[0].searchKey, ",alTau");
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        EXPECT_NE(fault.find("\"" + Catalogue() + "\""), std::string::npos) << fault;
        EXPECT_NE(fault.find("use Spica, Aldebaran, Shaula and Delta Cancri"), std::string::npos) << fault;
    };
    {
        SCOPED_TRACE("over the limit, ending in a cut line");
        const std::string shipped = ShippedCatalogue();
        std::string tooLarge;
        while (tooLarge.size() <= kStarCatalogueLimitBytes) tooLarge += shipped;
        WriteCatalogue(tooLarge + "x");
        expectRefused();
        fs::remove(Catalogue());
    }
    {
        SCOPED_TRACE("64 MB of zero bytes");
        const SparseFile huge(Catalogue(), std::uint64_t{64} << 20);
        ASSERT_TRUE(huge.made());
        expectRefused();
    }
    {
        SCOPED_TRACE("a fifo");
        FifoFile fifo(Catalogue());
        ASSERT_TRUE(fifo.made());
        fifo.ReadAside([&] {
            expectRefused();
            CloseEphemeris();
            return 0;
        });
        EXPECT_FALSE(fifo.readerWaited());
    }
}

// A catalogue whose every line is wrong leaves the anchor stars, and says so.
TEST_F(StarCatalogueTest, ACatalogueWithoutOneSoundStarGivesWayToTheAnchorStars) {
    WriteCatalogue("# my stars\nMy star,alMine\n");
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    ExpectTheAnchorStarsAlone({"line 2: it has 2 fields", "Not one of its stars can be used"});
}

// No catalogue at all, and one that lacks a star an ayanamsa is held on: the program's own line stands in
// for each missing star, and the start-up says so. Without Aldebaran every body of a chart on the
// Rohini-paksha ayanamsa stood at 0 Aries.
TEST_F(StarCatalogueTest, AMissingAnchorStarIsTheProgramsOwn) {
    {
        SCOPED_TRACE("no catalogue");
        EXPECT_FALSE(LoadFixedStarList(Folder()));
        ExpectTheAnchorStarsAlone({"\"" + Folder() + "\" holds no star catalogue",
                                   "use Spica, Aldebaran, Shaula and Delta Cancri"});
    }
    {
        SCOPED_TRACE("no Aldebaran, no Shaula");
        std::istringstream shipped(ShippedCatalogue());
        std::string without;
        for (std::string line; std::getline(shipped, line);)
            if (!line.starts_with("Aldebaran") && !line.starts_with("Shaula")) without += line + "\n";
        WriteCatalogue(without);
        EXPECT_TRUE(LoadFixedStarList(Folder()));
        ExpectTheShippedAnchorCorrections();
        EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed); // Shaula back, Aldebaran still as Rohini
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        EXPECT_NE(fault.find("\"" + Catalogue() +
                             "\" holds no line for Aldebaran and Shaula, on which "
                             "ayanamsas are held; the program's own lines are used for them."),
                  std::string::npos)
            << fault;
    }
}

// Lines the library reads but whose star it would place wrongly, or which move other stars: a name that
// sorts before the comma broke the library's index (Zeta Volantis at 0 Aries), a number out of all
// measure gave a position that is not a number (and a crash in the shadbala), a right ascension past 24
// hours or a declination past 90 degrees turned the star around. They are left out and named; every
// other star keeps its place.
TEST_F(StarCatalogueTest, LinesThatWouldMisplaceStarsAreLeftOutAndNoOtherStarMoves) {
    WriteCatalogue(ShippedCatalogue());
    ASSERT_TRUE(LoadFixedStarList(Folder()));
    const FixedStarList shipped = g_fixedStarList;
    const std::string kWrong[] = {
        "(Fake),xxFa1,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
        "\tFake,xxFa2,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
        " #Fake,xxFa3,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
        "Big,xxBig,ICRS,1,0,0,0,0,0,0,0," + std::string(160, '9') + ",10,5\n",
        "Far,xxFar,ICRS,25,00,00,+10,00,00,0,0,0,10,5\n",
        "Over,xxOver,ICRS,01,00,00,+91,00,00,0,0,0,10,5\n",
    };
    std::string text = ShippedCatalogue();
    for (const std::string& line : kWrong) text += line;
    WriteCatalogue(text);

    EXPECT_TRUE(LoadFixedStarList(Folder()));
    EXPECT_EQ(g_fixedStarList.Count(), shipped.Count());
    // Each shipped star stands where it stood, looked up by its nomenclature.
    for (const FixedStarEntry& star : shipped.entries) {
        const auto now = FindFixedStarByCode(g_fixedStarList, star.searchKey);
        ASSERT_TRUE(now) << star.searchKey;
        EXPECT_EQ(g_fixedStarList.entries[*now].longitude, star.longitude) << star.searchKey;
        EXPECT_EQ(g_fixedStarList.entries[*now].latitude, star.latitude) << star.searchKey;
    }
    g_strCustomStarCode = ",xxBig";
    const CalcValue big = CalcStarCorrection(*StarAnchorOf(kAyanamsaCustomStar), 2451545.0, kFlagSidereal);
    EXPECT_FALSE(big.ok());
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    for (std::size_t i = 0; i < std::size(kWrong); ++i)
        EXPECT_NE(fault.find("line " + std::to_string(kShippedLines + 1 + i) + ": "), std::string::npos)
            << fault;
}

// A star the library would give a place that is not a number has no place anywhere a place is taken:
// the star list shows it at 0, an ayanamsa held on it fails. Here the library reads a catalogue that was
// never checked, as through a path that went around the check.
TEST_F(StarCatalogueTest, AStarWithoutAPlaceIsRefusedWhereverAPlaceIsTaken) {
    const std::string big = "Big,xxBig,ICRS,1,0,0,0,0,0,0,0,0," + std::string(160, '9') + ",5\n";
    WriteCatalogue(big);
    std::string unchecked = Folder();
    swe_close();
    swe_set_ephe_path(unchecked.data());

    StarPlace place;
    const CalcStatus status = LibraryStarPlace(",xxBig", 2451545.0, kFlagSidereal, place);
    EXPECT_EQ(status.error, "The Swiss Ephemeris gives no place for the star \",xxBig\".");
    g_strCustomStarCode = ",xxBig";
    EXPECT_FALSE(CalcStarCorrection(*StarAnchorOf(kAyanamsaCustomStar), 2451545.0, kFlagSidereal).ok());
    FixedStarList list;
    std::istringstream catalogue(big);
    ListFixedStars(catalogue, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.entries[0].displayName, "xxBig (Big)  <Long 00 Ar 00, Lat 0 deg>");
    InitialiseEphemeris();
}

// A later line that gives an anchor star's name or nomenclature another place moved the star the
// ayanamsa is held on (the Chandra Hari correction went from -24.58 to 226.19 degrees): the first stands.
// Lines that repeat it with the same place, as the shipped catalogue's do, stay. A line of another star
// named " s p i c a " stays without the name, which the library finds at Spica's line alone.
TEST_F(StarCatalogueTest, ARepeatedAnchorStarWithAnotherPlaceIsLeftOutAndTheFirstStands) {
    WriteCatalogue(ShippedCatalogue() +
                   "Shaula       ,laSco,ICRS,01,00,00.0,+00,00,00.0,0,0,0,0,1.62\n"
                   "Mula,laSco,ICRS,17,33,36.52012,-37,06,13.7648,-8.53,-30.8,-3,5.71,1.62\n"
                   "Fake,alTau,ICRS,01,00,00.0,+00,00,00.0,0,0,0,0,1.62\n"
                   " s p i c a ,xxSpi,ICRS,01,00,00.0,+00,00,00.0,0,0,0,0,1.62\n");
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    ExpectTheShippedAnchorCorrections();
    EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed + 1);
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    const std::string kRepeatNotices[] = {
        "line " + std::to_string(kShippedLines + 1) +
            ": it repeats the name \"Shaula\" of line 1272 with another "
            "place; the first is used",
        "line " + std::to_string(kShippedLines + 3) + ": it repeats the nomenclature \"alTau\" of line 3",
        "line " + std::to_string(kShippedLines + 4) + ": it repeats the name \"Spica\" of line 10, as " +
            "\"s p i c a\", with another place\n",
    };
    for (const std::string& notice : kRepeatNotices)
        EXPECT_NE(fault.find(notice), std::string::npos) << notice << "\n" << fault;
    EXPECT_EQ(fault.find("line " + std::to_string(kShippedLines + 2) + ":"), std::string::npos) << fault;
    // The library reads the lines left out: they are listed for the place they would give a star.
    EXPECT_EQ(fault.find("cannot read"), std::string::npos) << fault;
    EXPECT_NE(fault.find("\" has lines that would give a star a second place:\nline " +
                         std::to_string(kShippedLines + 1) + ": "),
              std::string::npos)
        << fault;
    const auto spica = FindFixedStarByCode(g_fixedStarList, ",xxSpi");
    ASSERT_TRUE(spica);
    EXPECT_EQ(g_fixedStarList.entries[*spica].displayName.substr(0, 7), "xxSpi  ");
}

// Debian's catalogue gives Rasalgethi (al-1Her) and the Trapezium (th-1Ori) a negative parallax, a
// measurement below its error, which the library takes for a star beyond the Sun: it put them at the
// opposite point of the sky. They are carried as stars too far to measure, where the catalogue's other
// lines for the same places put them.
TEST_F(StarCatalogueTest, ANegativeParallaxIsCarriedAsAStarTooFarToMeasure) {
    WriteCatalogue(ShippedCatalogue());
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    const auto place = [](const char* code) {
        const auto index = FindFixedStarByCode(g_fixedStarList, code);
        EXPECT_TRUE(index) << code;
        return index ? g_fixedStarList.entries[*index] : FixedStarEntry{};
    };
    // alHer is the same star with a measured parallax; ioOri stands half a degree from the Trapezium.
    EXPECT_LT(Separation(place(",al-1Her").longitude, place(",alHer").longitude), 0.01);
    EXPECT_NEAR(place(",al-1Her").latitude, place(",alHer").latitude, 0.01);
    EXPECT_LT(Separation(place(",th-1Ori").longitude, place(",ioOri").longitude), 1.0);
    EXPECT_NEAR(place(",th-1Ori").latitude, place(",ioOri").latitude, 1.0);
}

// A catalogue written with old Mac line ends is one line to the library, and is named as such.
TEST_F(StarCatalogueTest, CarriageReturnLineEndsAreNamed) {
    WriteCatalogue("# my stars\r" + kSpica + "\r");
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    ExpectTheShippedAnchorCorrections();
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    EXPECT_NE(
        fault.find("line 1: its lines end in a carriage return alone, which the Swiss Ephemeris does not "
                   "take for a line end"),
        std::string::npos)
        << fault;
}

// The library reads the equinox as a number: 1950 is B1950, 0 (and any text) ICRS, any other number
// J2000. "1900" was taken and read as 2000 (1.4 degrees off), "B1950" and "J2000" as ICRS (B1950 0.7
// degrees off). What passes is read as written, by the library itself; what does not is named with what
// the library would read it as, which is checked against the library too.
TEST_F(StarCatalogueTest, AnEquinoxPassesOnlyWhereTheLibraryReadsItAsWritten) {
    struct Case {
        const char* equinox;
        const char* readAs; // ICRS, 2000 or 1950
        bool passes;
    };
    const Case kCases[] = {
        {"ICRS", "ICRS", true},     {" ICRS\t", "ICRS", true}, {"icrs", "ICRS", true},
        {"2000", "2000", true},     {"2000.0", "2000", true},  {" 1950", "1950", true},
        {"+1950", "1950", true},    {"1900", "2000", false},   {"xxEq", "ICRS", false},
        {"B1950", "ICRS", false},   {"J2000", "ICRS", false},  {"hello", "ICRS", false},
        {"1950abc", "1950", false}, {"0", "ICRS", false},      {"2000.5", "2000", false},
    };
    const auto line = [](const std::string& nomenclature, const std::string& equinox) {
        return "Eq," + nomenclature + "," + equinox + ",01,00,00,+10,00,00,0,0,0,10,5\n";
    };
    std::string text;
    for (const char* written : {"ICRS", "2000", "1950"}) text += line("xx"s + written, written);
    for (std::size_t i = 0; i < std::size(kCases); ++i)
        text += line("xxE" + std::to_string(i), kCases[i].equinox);
    WriteCatalogue(text);
    // The library reads the catalogue as it stands, as through a path that went around the check.
    std::string unchecked = Folder();
    swe_close();
    swe_set_ephe_path(unchecked.data());
    const auto placeOf = [](const std::string& nomenclature) {
        StarPlace place;
        EXPECT_TRUE(LibraryStarPlace("," + nomenclature, 2451545.0, kFlagSidereal, place).ok())
            << nomenclature;
        return place.longitude;
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.equinox);
        EXPECT_EQ(placeOf("xxE" + std::to_string(i)), placeOf("xx"s + c.readAs));
        const auto fault = StarCatalogueLineFault(line("xxE" + std::to_string(i), c.equinox));
        if (c.passes) {
            EXPECT_EQ(fault, std::nullopt);
        } else {
            ASSERT_TRUE(fault.has_value());
            EXPECT_EQ(*fault, "its equinox (field 3) is \""s + std::string(WithoutBlanks(c.equinox)) +
                                  "\", which the Swiss Ephemeris would read as " + c.readAs +
                                  ": it reads only ICRS, 2000 and 1950 as written");
        }
    }
    InitialiseEphemeris();
}

// A star given twice. The library answered a nomenclature given twice with the first line and its
// name with the second (17.66 and 74.86 degrees), and a name given twice as its index fell ("Dupe" and
// "dupe" with the later line); the star list showed a row for each line. Each nomenclature and each name
// has the first line's place wherever it is asked for, and one row; a later line that gives the name to
// another nomenclature keeps its own row without it, and one that would move a star is named.
TEST_F(StarCatalogueTest, AStarGivenTwiceHasOneRowAndTheFirstLinesPlace) {
    // 1h and 5h of right ascension, +10 degrees: 17.66 and 74.86 degrees tropical at J2000.
    const std::string at1h = ",ICRS,01,00,00,+10,00,00,0,0,0,10,5\n",
                      at5h = ",ICRS,05,00,00,+10,00,00,0,0,0,10,5\n";
    const std::string laterLine = "line " + std::to_string(kShippedLines + 2) + ": ";
    const std::string ofFirst = " of line " + std::to_string(kShippedLines + 1) + " with another place";
    // Each line named as it is written: the first line's name, then the later line's.
    const auto ofFirstAs = [](const std::string& written) {
        return " of line " + std::to_string(kShippedLines + 1) + ", as \"" + written +
               "\", with another place";
    };
    struct Twice {
        const char* what;
        std::string later; // the line after "Dupe,xxDu1" at 1h
        const char* laterKey;
        double laterTropical; // where the later key's row stands
        std::string said;     // what the notice says of the later line; empty: nothing
    };
    const Twice kCases[] = {
        {"the same line", "Dupe,xxDu1" + at1h, ",xxDu1", 17.661, ""},
        {"one nomenclature at two places", "Dupe,xxDu1" + at5h, ",xxDu1", 17.661,
         laterLine + "it repeats the name \"Dupe\"" + ofFirst + "; the first is used\n"},
        {"one nomenclature at two places, named twice", "Other,xxDu1" + at5h, ",xxDu1", 17.661,
         laterLine + "it repeats the nomenclature \"xxDu1\"" + ofFirst + "; the first is used\n"},
        {"one name for two nomenclatures at two places", "Dupe,xxDu2" + at5h, ",xxDu2", 74.858,
         laterLine + "it repeats the name \"Dupe\"" + ofFirst + "\n"},
        {"one name in another case", "dupe,xxDu2" + at5h, ",xxDu2", 74.858,
         laterLine + "it repeats the name \"Dupe\"" + ofFirstAs("dupe") + "\n"},
        {"one name with other blanks", "d u p e,xxDu2" + at5h, ",xxDu2", 74.858,
         laterLine + "it repeats the name \"Dupe\"" + ofFirstAs("d u p e") + "\n"},
        {"one name for two nomenclatures at one place", "DUPE,xxDu2" + at1h, ",xxDu2", 17.661, ""},
    };
    const auto tropical = [](const FixedStarEntry& row) { return Reduce360(row.longitude + 23.857); };
    for (const Twice& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteCatalogue(ShippedCatalogue() + "Dupe,xxDu1" + at1h + c.later);
        ASSERT_TRUE(LoadFixedStarList(Folder()));
        std::vector<FixedStarEntry> dupes;
        std::copy_if(g_fixedStarList.entries.begin(), g_fixedStarList.entries.end(),
                     std::back_inserter(dupes), [](const FixedStarEntry& row) {
                         return StarNameKey(row.displayName).find("(dupe)") != std::string::npos;
                     });
        EXPECT_EQ(dupes.size(), 1u);
        if (dupes.empty()) continue;
        EXPECT_EQ(dupes[0].searchKey, ",xxDu1");
        EXPECT_NEAR(tropical(dupes[0]), 17.661, 0.01);
        StarPlace first;
        ASSERT_TRUE(LibraryStarPlace(",xxDu1", 2451545.0, kFlagSidereal, first).ok());
        for (const char* name : {"Dupe", "dupe", " D U P E "}) {
            StarPlace byName;
            ASSERT_TRUE(LibraryStarPlace(name, 2451545.0, kFlagSidereal, byName).ok()) << name;
            EXPECT_EQ(byName.longitude, first.longitude) << name;
        }
        const auto later = FindFixedStarByCode(g_fixedStarList, c.laterKey);
        ASSERT_TRUE(later);
        EXPECT_NEAR(tropical(g_fixedStarList.entries[*later]), c.laterTropical, 0.01);
        const int rows = c.laterKey == ",xxDu1"s ? 1 : 2;
        EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed + rows);
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        if (c.said.empty()) {
            EXPECT_EQ(fault.find(laterLine), std::string::npos) << fault;
        } else {
            EXPECT_NE(fault.find(c.said), std::string::npos) << c.said << "\n" << fault;
        }
    }
    ExpectTheShippedAnchorCorrections();
}

// The catalogue the library ships gives the Virgo Cluster two places, Zeta Ursae Majoris a second
// place as "Miz0", and names such as Algedi to two stars: each has its first line's place, by name and
// by nomenclature, and one row. What it repeats so is never said, also where its lines stand in a
// catalogue of the user's (a default installation would show it at every start); a repeat that involves
// a line of the user's is.
TEST_F(StarCatalogueTest, TheInstalledCataloguesOwnRepeatsAreNeverSaid) {
    std::string withLineFeeds = ShippedCatalogue();
    for (std::size_t at; (at = withLineFeeds.find("\r\n")) != std::string::npos;) withLineFeeds.erase(at, 1);
    const std::string elsewhere = ",ICRS,05,00,00,+10,00,00,0,0,0,10,5\n";
    struct Catalogue {
        const char* what;
        std::string text;
        int shift;         // the lines of the user's before the installed ones
        std::string said;  // of a line of the user's; empty: nothing is said
        const char* named; // the star that keeps the installed lines' name and place of Zeta Ursae Majoris
    };
    const Catalogue kCatalogues[] = {
        {"as installed", ShippedCatalogue(), 0, "", "Mizar"},
        {"with line ends of the user's, and a star named as one of its own",
         withLineFeeds + "# my own\nAlgedi,xxAlg" + elsewhere, 0,
         "\nline 1592: it repeats the name \"Algedi\" of line 299 with another place\n", "Mizar"},
        {"behind a star of the user's that takes a name of its own",
         "Mizar,xxMiz" + elsewhere + ShippedCatalogue(), 1,
         "\nline 1448: it repeats the name \"Mizar\" of line 1 with another place\n", "Vasishtha"},
    };
    for (const Catalogue& c : kCatalogues) {
        SCOPED_TRACE(c.what);
        WriteCatalogue(c.text);
        ASSERT_TRUE(LoadFixedStarList(Folder()));
        for (const auto& [name, nomenclature] :
             {std::pair{"Virgo Cluster", ",VC"}, std::pair{c.named, ",zeUMa"},
              std::pair{"Algedi", ",al-1Cap"}}) {
            SCOPED_TRACE(name);
            StarPlace byName, byNomenclature;
            ASSERT_TRUE(LibraryStarPlace(name, 2451545.0, kFlagSidereal, byName).ok());
            ASSERT_TRUE(LibraryStarPlace(nomenclature, 2451545.0, kFlagSidereal, byNomenclature).ok());
            EXPECT_EQ(byName.longitude, byNomenclature.longitude);
        }
        StarPlace miz0;
        EXPECT_FALSE(LibraryStarPlace("Miz0", 2451545.0, kFlagSidereal, miz0).ok()); // only on the later line
        const auto algedi2 = FindFixedStarByCode(g_fixedStarList, ",al-2Cap");
        ASSERT_TRUE(algedi2);
        // Named by its second line alone: Algedi stays with Alpha1 Capricorni.
        EXPECT_EQ(
            g_fixedStarList.entries[*algedi2].displayName.rfind("Alpha2 Capricorni (Giedi Secunda)  <", 0),
            0u)
            << g_fixedStarList.entries[*algedi2].displayName;
        EXPECT_EQ(g_fixedStarList.Count(), kShippedStarsListed + (c.said.empty() ? 0 : 1));
        const std::string fault = CheckStarCatalogue(Folder()).fault;
        if (c.said.empty()) {
            EXPECT_EQ(fault, "");
            continue;
        }
        EXPECT_NE(fault.find(c.said), std::string::npos) << c.said << "\n" << fault;
        // Miz0, the later Virgo Cluster, the later Algedi.
        for (const int installed : {1448, 1538, 301})
            EXPECT_EQ(fault.find("\nline " + std::to_string(installed + c.shift) + ":"), std::string::npos)
                << fault;
    }
}

// The library answers the Spica of the Lahiri ayanamsas ("Spica") and the Delta Cancri of the
// Pushya-paksha ayanamsa (",deCnc") from records of its own, whatever the catalogue holds: a line that
// takes their nomenclature first moves neither, nor makes either lacking (the note said the catalogue
// held no line for Spica, and that the first line was used for ",alVir", which the library answered with
// the program's own line). Aldebaran, which the Rohini-paksha ayanamsa asks for by name, keeps its
// nomenclature from an earlier line. The note says what the library gives.
TEST_F(StarCatalogueTest, AnAnchorStarIsMatchedOnWhatItsAyanamsaAsksFor) {
    {
        SCOPED_TRACE("the library's own records");
        WriteCatalogue("Foo,xxFoo,ICRS,01,00,00,+10,00,00,0,0,0,10,5\n");
        std::string unchecked = Folder();
        swe_close();
        swe_set_ephe_path(unchecked.data());
        StarPlace place;
        for (const char* star : {"Spica", ",deCnc"})
            EXPECT_TRUE(LibraryStarPlace(star, 2451545.0, 0, place).ok()) << star;
        for (const char* star : {"Aldebaran", "Shaula"})
            EXPECT_FALSE(LibraryStarPlace(star, 2451545.0, 0, place).ok()) << star;
        InitialiseEphemeris();
    }
    const std::string elsewhere = ",ICRS,01,00,00,+10,00,00,0,0,0,10,5\n";
    WriteCatalogue("Foo,alVir" + elsewhere + "Bar,deCnc" + elsewhere + "Baz,alTau" + elsewhere +
                   ShippedCatalogue());
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    ExpectTheShippedAnchorCorrections();
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    const std::string kSaid[] = {
        "\nline 3: it gives the nomenclature \"alTau\" of Aldebaran (line 6) another place; that line is "
        "used\n",
        "\nline 13: it repeats the nomenclature \"alVir\" of line 1 with another place; the first is used\n",
        "\nline 480: it repeats the nomenclature \"deCnc\" of line 2 with another place; the Swiss Ephemeris "
        "gives that nomenclature a place of its own\n",
    };
    for (const std::string& said : kSaid)
        EXPECT_NE(fault.find(said), std::string::npos) << said << "\n" << fault;
    for (const char* unsaid : {"Spica", "Delta Cancri", "line 6:", "holds no line", "lines left out\n"})
        EXPECT_EQ(fault.find(unsaid), std::string::npos) << unsaid << "\n" << fault;
    // What is said is what the library gives.
    const auto place = [](const char* star) {
        StarPlace found;
        EXPECT_TRUE(LibraryStarPlace(star, 2451545.0, 0, found).ok()) << star;
        return found.longitude;
    };
    EXPECT_EQ(place(",alVir"), place("Foo"));
    EXPECT_EQ(place(",alTau"), place("Aldebaran"));
    EXPECT_NE(place(",deCnc"), place("Bar"));

    SCOPED_TRACE("Aldebaran on a line left out");
    WriteCatalogue("Aldebaran,alTau,J2000,04,35,55.23907,+16,30,33.4885,63.45,-188.94,54.26,48.94,0.86\n" +
                   kSpica + "\n");
    EXPECT_TRUE(LoadFixedStarList(Folder()));
    ExpectTheShippedAnchorCorrections();
    const std::string leftOut = CheckStarCatalogue(Folder()).fault;
    for (const std::string& said :
         {"\"" + Catalogue() +
              "\" gives Aldebaran, on which an ayanamsa is held, only on lines left out; the "
              "program's own line is used for it.",
          "\"" + Catalogue() + "\" holds no line for Shaula, on which an ayanamsa is held"})
        EXPECT_NE(leftOut.find(said), std::string::npos) << said << "\n" << leftOut;
}

// The library takes a star whose name begins as the one asked for ("Spicatest" and sixty Spicas gave
// Spica), a line number for a star and "%" for any letters: an ayanamsa held on such a star was computed
// on another without a word. The star must be the one asked for, by name or nomenclature.
TEST_F(StarCatalogueTest, AStarIsTheOneAskedForOrNone) {
    WriteCatalogue(ShippedCatalogue());
    ASSERT_TRUE(LoadFixedStarList(Folder()));
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "Spica";
    const auto correction = [](const std::string& code) {
        g_strCustomStarCode = code;
        return CalcStarCorrection(*StarAnchorOf(kAyanamsaCustomStar), 2451545.0, kFlagSidereal);
    };
    for (const std::string& code : {"Spicatest"s, sixty, "Spi%"s, "1"s, ",deCncx"s, "Spica,alTau"s}) {
        SCOPED_TRACE(code);
        const CalcValue k = correction(code);
        EXPECT_FALSE(k.ok());
        EXPECT_NE(k.status.error.find("The Swiss Ephemeris finds no star \"" + code + "\": it would take \""),
                  std::string::npos)
            << k.status.error;
    }
    const CalcValue spica = correction(",alVir");
    ASSERT_TRUE(spica.ok());
    for (const std::string& code : {"Spica"s, "spica"s, " Spica "s, "Spica,alVir"s, ",alVir"s}) {
        SCOPED_TRACE(code);
        const CalcValue k = correction(code);
        EXPECT_TRUE(k.ok()) << k.status.error;
        EXPECT_NEAR(k.value, spica.value, 1e-9);
    }
    EXPECT_TRUE(correction("Asellus Australis").ok()); // a name with a blank in it
}

// The sound catalogue is used as it is but for its two negative parallaxes, the later lines of the two
// stars it gives twice with two places, and the names of its later lines that an earlier line gives to
// another nomenclature (blanks and case aside: nine at other places, four at the same), and the note
// stays empty.
TEST(StarCatalogue, TheShippedOneIsSound) {
    const StarCatalogueCheck check = CheckStarCatalogue(EphemerisFolder());
    EXPECT_TRUE(check.read);
    EXPECT_EQ(check.fault, "");
    std::string expected = ShippedCatalogue();
    for (const std::string_view later : {"\nMiz0 ", "\nVirgo Cluster,VC,2000,12,26"}) {
        const std::size_t at = expected.find(later);
        ASSERT_NE(at, std::string::npos) << later;
        expected.erase(at + 1, expected.find('\n', at + 1) - at);
    }
    for (const std::string_view renamed :
         {"\nAlgedi     ,al-2Cap", "\nDabih        ,be-1Cap", "\nProxima Centauri,V645 Cen",
          "\nMenkar       ,laCet", "\nKuma       ,nu-2Dra", "\nRasalgethi   ,al-1Her",
          "\nUkdah      ,ta-2Hya", "\nMabsuthat    ,kaLyn", "\nTabit      ,pi-4Ori", "\nRevati       ,zePsc,",
          "\nJabhat al Akrab,ome-2Sco", "\nAlnasl     ,ga-2Sgr", "\nSecunda Hyadum,de-1Tau"}) {
        const std::size_t at = expected.find(renamed);
        ASSERT_NE(at, std::string::npos) << renamed;
        expected.erase(at + 1, renamed.find(',') - 1);
    }
    for (const auto& [negative, zero] :
         {std::pair{",-33.1,-7,3.35,", ",-33.1,0,3.35,"}, std::pair{",23.6,-13,5.13,", ",23.6,0,5.13,"}}) {
        const std::size_t at = expected.find(negative);
        ASSERT_NE(at, std::string::npos) << negative;
        expected.replace(at, std::string(negative).size(), zero);
    }
    EXPECT_EQ(check.text, expected);
}

} // namespace
