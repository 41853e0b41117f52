#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/ayanamsa_cache.h"
#include "core/data_folder.h"
#include "core/ephemeris_flags.h"
#include "core/ephemeris_setup.h"
#include "core/ephemeris_setup_record.h"
#include "tests/core/ephemeris_folder_copy.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, BuildTreeHasTheInstalledShape) {
    EXPECT_EQ(fs::path(DataFolder()).filename(), "tvcore");
    EXPECT_TRUE(fs::exists(fs::path(EphemerisFolder()) / "sepl_18.se1")) << EphemerisFolder();
}

// An installation keeps its data in share/kalomithra-hora and its modules in lib/<multiarch>/kalomithra-hora
// under its prefix; a folder without share/kalomithra-hora has the build tree's shape, and an earlier
// version's tvcore/ stays the former data folder either way.
TEST(DataFolder, FollowsTheShapeOfTheInstallationFolder) {
    const fs::path base = fs::temp_directory_path() / ("kh-shapes-" + std::to_string(::getpid()));
    fs::create_directories(base / "usr/share/kalomithra-hora");
    fs::create_directories(base / "usr/tvcore");
    fs::create_directories(base / "build/tvcore");
    const struct {
        fs::path installation;
        std::string data, manual;
        bool installed;
    } kCases[] = {
        {base / "usr", "share/kalomithra-hora", "share/kalomithra-hora/help", true},
        {base / "build", "tvcore", "help", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.installation);
        SetInstallationFolder(c.installation.string());
        EXPECT_EQ(DataFolder(), (c.installation / c.data).string());
        EXPECT_EQ(EphemerisFolder(), (c.installation / c.data / "ephe").string());
        EXPECT_EQ(AtlasFilePath(), (c.installation / c.data / "atlas/tvworld.adb").string());
        EXPECT_EQ(ManualFolder(), (c.installation / c.manual).string());
        EXPECT_EQ(FormerDataFolder(), (c.installation / "tvcore").string());
        if (!c.installed) {
            EXPECT_EQ(ModuleFolder(), ProgramFolder());
        } else {
            // lib/<multiarch>/kalomithra-hora
            const fs::path module = fs::path(ModuleFolder()).lexically_relative(c.installation);
            EXPECT_EQ(std::distance(module.begin(), module.end()), 3) << module;
            EXPECT_EQ(*module.begin(), "lib") << module;
            EXPECT_EQ(module.filename(), "kalomithra-hora") << module;
        }
    }
    SetInstallationFolder("");
    fs::remove_all(base);
}

// A star line no other catalogue holds.
std::string StarOfItsOwn(const std::string& nomenclature) {
    return "Mine," + nomenclature + ",ICRS,01,00,00,+10,00,00,0,0,0,10,5\n";
}

bool LibraryFinds(const std::string& star) {
    StarPlace place;
    return LibraryStarPlace(star, 2451545.0, kFlagSidereal, place).ok();
}

// The library takes the folders of SE_EPHE_PATH in place of the path it is given: a catalogue there went
// around the check, and one ending in a stray byte crashed every start. The program's folder stands.
TEST(EphemerisPath, TheEnvironmentNeverTakesTheLibraryElsewhere) {
    const EphemerisFolderCopy elsewhere(fs::temp_directory_path() /
                                        ("kh-env-ephe-" + std::to_string(::getpid())));
    std::ofstream(elsewhere.Catalogue()) << StarOfItsOwn("xxEnv");
    ::setenv("SE_EPHE_PATH", elsewhere.Path().c_str(), 1);
    UseEphemerisFolder(LibraryEphemerisFolder());
    EXPECT_FALSE(LibraryFinds(",xxEnv"));
    EXPECT_TRUE(LibraryFinds(",alVir"));
    EXPECT_EQ(std::getenv("SE_EPHE_PATH"), nullptr);
    ::unsetenv("SE_EPHE_PATH");
    UseEphemerisFolder(LibraryEphemerisFolder());
}

// The library takes a path of at most 242 characters, else its built-in one without a word: an ephemeris
// folder of 209 characters behind the private folder lost the user's stars. Folders of any length are
// read.
TEST(EphemerisPath, AnEphemerisFolderOfAnyLengthIsTheOneRead) {
    const std::string kept = LibraryEphemerisFolder();
    const fs::path base = fs::temp_directory_path() / ("kh-long-" + std::to_string(::getpid()));
    for (const std::size_t length : {209u, 240u, 300u}) {
        SCOPED_TRACE(length);
        std::string path = base.string();
        ASSERT_LT(path.size() + 2, length);
        while (path.size() < length) {
            const std::size_t room = length - path.size() - 1; // a name may hold 255 bytes at most
            path += "/" + std::string(room > 100 ? 60 : room, 'e');
        }
        const EphemerisFolderCopy folder(path);
        ASSERT_EQ(folder.Path().size(), length);
        const std::string star = "xxLong" + std::to_string(length);
        std::ofstream(folder.Catalogue()) << StarOfItsOwn(star);
        UseEphemerisFolder(folder.Path());
        EXPECT_TRUE(LibraryFinds("," + star));
    }
    UseEphemerisFolder(kept);
    fs::remove_all(base);
}

// The library splits its path at ':' and ';' and ends it at a line end: an installation under such a
// folder lost its ephemeris files (every planet and moon file was named damaged, and the chart came from
// the library's built-in ephemeris).
TEST(EphemerisPath, AnEphemerisFolderWhosePathHoldsASeparatorIsTheOneRead) {
    const fs::path base = fs::temp_directory_path() / ("kh-separator-" + std::to_string(::getpid()));
    for (const char* installation :
         {"co:lon/inst", "se;mi/inst", "a:b;c/inst", "new\nline/inst", "carriage\rreturn/inst"}) {
        SCOPED_TRACE(installation);
        const EphemerisFolderCopy folder(base / installation / "tvcore/ephe");
        EXPECT_TRUE(EphemerisFileProbes().MoonFileServes(folder.Path(), 2451545.0));
    }
    fs::remove_all(base);
}

} // namespace
