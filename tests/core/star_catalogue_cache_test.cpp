#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/data_folder.h"
#include "core/ephemeris_setup_record.h"
#include "core/fixed_stars.h"
#include "core/star_catalogue_cache.h"
#include "core/star_catalogue_check.h"
#include "core/star_catalogue_copy.h"
#include "tests/core/ephemeris_folder_copy.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A catalogue of the test's own in an ephemeris folder of its own, and a cache folder of its own
// (XDG_CACHE_HOME), both removed afterwards; the variable and the program's catalogue come back.
class StarCatalogueCacheTest : public testing::Test {
protected:
    StarCatalogueCacheTest() {
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) m_savedCache = cache;
        ::setenv("XDG_CACHE_HOME", m_cache.c_str(), 1);
    }
    ~StarCatalogueCacheTest() override {
        if (m_savedCache)
            ::setenv("XDG_CACHE_HOME", m_savedCache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        KeepCheckedStarCatalogueInCache(false);
        LoadFixedStarList();
        std::error_code ignored;
        fs::remove_all(m_cache, ignored);
    }

    void WriteCatalogue(const std::string& text) const { std::ofstream(m_folder.Catalogue(), std::ios::binary) << text; }
    std::string Folder() const { return m_folder.Path(); }

    const std::string m_shipped = ReadText(fs::path(EphemerisFolder()) / "sefstars.txt");

private:
    const fs::path m_cache = fs::temp_directory_path() / ("kh-star-cache-" + std::to_string(::getpid()));
    std::optional<std::string> m_savedCache;
    EphemerisFolderCopy m_folder{fs::temp_directory_path() / ("kh-star-cache-ephe-" + std::to_string(::getpid()))};
};

// The cached check is the check of the catalogue as it stands, damaged lines named one by one; it is made
// once, and again when the catalogue changes, even in its bytes alone at the same size and time.
TEST_F(StarCatalogueCacheTest, TheCopyIsTheCatalogueAsItStandsAndIsMadeAgainWhenItChanges) {
    const auto expectTheCheckOfTheCatalogue = [&](const CachedStarCatalogue& cached) {
        const StarCatalogueCheck check = CheckStarCatalogue(Folder());
        EXPECT_EQ(cached.check.fault, check.fault);
        EXPECT_EQ(cached.check.text, check.text);
        EXPECT_EQ(ReadText(fs::path(cached.folder) / "sefstars.txt"), check.text);
        // The anchors' folder holds their lines as the copy gives them, and nothing else.
        const std::string anchors = ReadText(fs::path(cached.anchorsFolder) / "sefstars.txt");
        EXPECT_EQ(anchors, AnchorStarLinesOf(check.text));
        EXPECT_NE(anchors.find("Aldebaran"), std::string::npos);
        EXPECT_NE(anchors.find("Shaula"), std::string::npos);
        EXPECT_LT(anchors.size(), 1000u);
    };

    WriteCatalogue(m_shipped + "Foo ,bar,ICRS,04,35\n");
    const std::optional<CachedStarCatalogue> first = CachedStarCatalogueOf(Folder());
    ASSERT_TRUE(first);
    expectTheCheckOfTheCatalogue(*first);
    EXPECT_NE(first->check.fault.find("line 1591: it has 5 fields"), std::string::npos) << first->check.fault;

    // Read back, not made again: a file of the test's in the entry stays.
    std::ofstream(fs::path(first->folder) / "seen") << "x";
    const std::optional<CachedStarCatalogue> again = CachedStarCatalogueOf(Folder());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->folder, first->folder);
    EXPECT_TRUE(fs::exists(fs::path(again->folder) / "seen"));
    expectTheCheckOfTheCatalogue(*again);

    // Another line, then another byte of the same size at the same time: each is a new entry.
    WriteCatalogue(m_shipped + "Foo ,bar,ICRS,04,35\nBaz ,qux,ICRS\n");
    const std::optional<CachedStarCatalogue> longer = CachedStarCatalogueOf(Folder());
    ASSERT_TRUE(longer);
    EXPECT_NE(longer->folder, first->folder);
    expectTheCheckOfTheCatalogue(*longer);
    EXPECT_NE(longer->check.fault.find("line 1592: "), std::string::npos) << longer->check.fault;

    const fs::path catalogue = fs::path(Folder()) / "sefstars.txt";
    const fs::file_time_type time = fs::last_write_time(catalogue);
    WriteCatalogue(m_shipped + "Foo ,bar,ICRS,04,35\nBaz ,qux,ICRX\n");
    fs::last_write_time(catalogue, time);
    const std::optional<CachedStarCatalogue> sameSize = CachedStarCatalogueOf(Folder());
    ASSERT_TRUE(sameSize);
    EXPECT_NE(sameSize->folder, longer->folder);
    expectTheCheckOfTheCatalogue(*sameSize);
}

// A start that keeps the copy in the cache names a damaged catalogue's lines as one that checks it, the
// second start as the first, and the library reads the copy.
TEST_F(StarCatalogueCacheTest, ADamagedCatalogueIsNamedLineByLineAtEveryStart) {
    WriteCatalogue(m_shipped + "x");
    const std::string fault = CheckStarCatalogue(Folder()).fault;
    ASSERT_NE(fault.find("line 1591: it does not end in a line end"), std::string::npos) << fault;
    KeepCheckedStarCatalogueInCache();
    for (int start = 0; start < 2; ++start) {
        EXPECT_TRUE(LoadFixedStarList(Folder()));
        EXPECT_EQ(StarCatalogueFault(Folder()), fault);
        EXPECT_EQ(fs::path(CheckedStarFolder()).parent_path().string(), StarCatalogueCacheFolder());
    }
}

// Only this user's folders that no one else may write are used: otherwise the private folder serves.
TEST_F(StarCatalogueCacheTest, ACacheFolderOthersMayWriteIsNotUsed) {
    WriteCatalogue(m_shipped);
    const fs::path root = StarCatalogueCacheFolder();
    fs::create_directories(root);
    fs::permissions(root, fs::perms::group_write | fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(CachedStarCatalogueOf(Folder()));
}

} // namespace
