/*
 * Tests which preference file is read and where the user's folder lies, how the years the
 * ephemeris covers follow the files in a folder, and what start-up says about missing or damaged
 * atlas and ephemeris files. Each test builds its files in TempFolder instances, so nothing
 * outside the system's temporary folder is touched. Tests that make a fifo run the code under test
 * inside the fifo's ReadAside and then check that no reader waited. The two Debian tests are
 * skipped where those ephemeris files are not installed.
 */
#include "settings/preference_storage.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/data_folder.h"
#include "core/ephemeris_setup.h"
#include "settings/ephemeris_range.h"
#include "settings/preferences.h"
#include "settings_test_helpers.h"
#include "tests/core/fifo_file.h"

namespace fs = std::filesystem;

namespace {

// A new folder for each instance, named by the process id and a counter shared by all instances,
// so that several alive in one test (build, earlier, user) never collide; it is removed with
// everything in it on destruction.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("kh-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    // Returns a string, not a path, so expressions such as `user / "kh/tavro.ini"` can be compared
    // directly with the strings the code under test returns.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string str() const { return path_.string(); }
    // Writes a single byte, so the file exists and is not empty; an existing file of that name is
    // overwritten.
    void Touch(const std::string& name) const { std::ofstream(path_ / name) << "x"; }

private:
    // Only incremented, never reset, so within one process no two instances share a name.
    static inline int counter_ = 0;
    fs::path path_;
};

// The user's file is read once it exists; before, the first earlier data folder holding one.
TEST(PreferenceStorage, TheUsersFileIsReadElseAnEarlierVersionsFile) {
    TempFolder build, earlier, user;
    const std::string userFile = user / "kh/tavro.ini";
    // The order matters: when both folders hold a file, the one in the first folder is expected,
    // as the third case shows.
    const std::string formerFolders[] = {build.str(), earlier.str()};
    const struct {
        const char* what;
        std::vector<std::string> files; // made before the path is asked for
        std::string expected;
    } kCases[] = {
        {"no file anywhere", {}, userFile},
        {"an earlier installation's", {earlier / "tavro.ini"}, earlier / "tavro.ini"},
        {"the first folder's before the second's", {earlier / "tavro.ini", build / "tavro.ini"}, build / "tavro.ini"},
        {"the user's before any other", {build / "tavro.ini", userFile}, userFile},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The user's folder is made for every case, but the user's file exists only in the cases
        // that list it.
        fs::create_directories(user / "kh");
        for (const std::string& file : c.files) std::ofstream(file) << "x";
        EXPECT_EQ(PreferencesPathForReading(formerFolders, userFile), c.expected);
        // Removing the files after each check makes every case start with no file anywhere.
        for (const std::string& file : c.files) fs::remove(file);
    }
}

TEST(PreferenceStorage, UsersFolderFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(UserPreferencesFolder(), "/tmp/cfg/kalomithra-hora");
    EXPECT_EQ(UserPreferencesFile(), "/tmp/cfg/kalomithra-hora/tavro.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    // With the variable unset the folder falls under the home folder's .config; only the tail is
    // checked, because the home folder differs from machine to machine.
    EXPECT_NE(UserPreferencesFolder().find("/.config/kalomithra-hora"), std::string::npos);
    // If the variable was unset at the start, the unsetenv above already restored that state.
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(PreferenceStorage, IniExtension) {
    EXPECT_EQ(WithIniExtension("/home/a/mine"), "/home/a/mine.ini");
    EXPECT_EQ(WithIniExtension("/home/a/mine.ini"), "/home/a/mine.ini");
    // A name that has more after ".ini" is returned unchanged, with no second ".ini" added.
    EXPECT_EQ(WithIniExtension("/home/a/mine.ini.bak"), "/home/a/mine.ini.bak");
}

TEST(EphemerisRange, FollowsTheFilesPresent) {
    struct Case {
        std::vector<std::string> files;
        YearRange expected;
    };
    // With no files the range is -2900 to 2800, and a set of files that lacks a moon file leaves
    // it there; each case is checked in a fresh folder holding only the listed files.
    const Case kCases[] = {
        {{}, {-2900, 2800}},
        {{"seplm132.se1", "semom132.se1", "sepl_162.se1"}, {-2900, 2800}}, // three of the four
        {{"seplm132.se1", "semom132.se1", "sepl_162.se1", "semo_162.se1"}, {-12900, 16600}},
        {{"sepl_18.se1", "semo_18.se1"}, {-2900, 2800}}, // the analytical range is wider
        {{"sepl_18.se1", "semo_18.se1", "sepl_24.se1", "semo_24.se1", "sepl_30.se1", "semo_30.se1"},
         {-2900, 3400}},
        {{"sepl_18.se1", "sepl_24.se1", "semo_24.se1", "sepl_30.se1", "semo_30.se1"},
         {-2900, 2800}}, // no moon
        {{"seplm36.se1", "semom36.se1", "seplm30.se1", "semom30.se1", "seplm24.se1",
          "semom24.se1", "seplm18.se1", "semom18.se1", "seplm12.se1", "semom12.se1",
          "seplm06.se1", "semom06.se1", "sepl_00.se1", "semo_00.se1", "sepl_06.se1",
          "semo_06.se1", "sepl_12.se1", "semo_12.se1", "sepl_18.se1", "semo_18.se1"},
         {-3500, 2800}},
    };
    for (const auto& c : kCases) {
        TempFolder folder;
        for (const auto& file : c.files) folder.Touch(file);
        const YearRange range = EphemerisYearRange(folder.str());
        // Set after the range is computed; it labels only the EXPECTs that follow.
        SCOPED_TRACE(testing::PrintToString(c.files));
        EXPECT_EQ(range.min, c.expected.min);
        EXPECT_EQ(range.max, c.expected.max);
    }
}

TEST(EphemerisRange, AFifoAmongTheFilesIsNotWaitedOn) {
    TempFolder folder;
    folder.Touch("sepl_18.se1");
    // The moon's file is a fifo, so the expected range is the one the planet file alone gives, and
    // the fifo must not have been opened in a way that waits for a writer.
    FifoFile moon(folder / "semo_18.se1");
    ASSERT_TRUE(moon.made());
    const YearRange range = moon.ReadAside([&] { return EphemerisYearRange(folder.str()); });
    EXPECT_FALSE(moon.readerWaited());
    EXPECT_EQ(range.min, -2900); // as without the moon's file
    EXPECT_EQ(range.max, 2800);
}

// At start-up the program names each atlas or ephemeris file that is missing or damaged, and says
// what still works; with its own files it says nothing.
std::string DataFolderNotices(const std::string& atlas, const std::string& ephe) {
    // The two notices are joined with a blank line so each can be searched for separately.
    return AtlasFileNotice(atlas) + "\n\n" + EphemerisFolderNotice(ephe);
}

TEST(DataFolderNotice, NamesMissingAndDamagedFilesAndWhatStillWorks) {
    const std::string debian = "/usr/share/libswe/ephe";
    // The links and cut-short copies below are made from these installed files, so the test cannot
    // run without them.
    if (!fs::exists(debian + "/seplm06.se1")) GTEST_SKIP() << "Debian ephemeris files not installed";
    EXPECT_EQ(AtlasFileNotice(AtlasFilePath()), "");
    EXPECT_EQ(EphemerisFolderNotice(EphemerisFolder()), "");

    TempFolder folder;
    const std::string atlas = folder / "tvworld.adb", ephe = folder / "ephe";
    fs::create_directory(ephe);
    const auto link = [&](const std::string& name) {
        fs::create_symlink(debian + "/" + name, ephe + "/" + name);
    };
    link("sepl_18.se1");
    link("semo_18.se1");
    link("semom06.se1");
    link("sepl_24.se1"); // without its moon
    // Writes only the first `bytes` bytes of the installed file, which gives a damaged copy under
    // the same name.
    const auto cutShort = [&](const std::string& name, std::size_t bytes) {
        std::ifstream whole(debian + "/" + name, std::ios::binary);
        std::string head(bytes, '\0');
        whole.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(ephe + "/" + name, std::ios::binary) << head;
    };
    cutShort("seplm06.se1", 20000);
    // A damaged moon file beside a sound planet file: the library names the planet file for both.
    link("sepl_12.se1");
    cutShort("semo_12.se1", 652385);
    // Where the built-in Moon cannot stand in for the moon file, the two cannot be told apart.
    link("seplm48.se1");
    cutShort("semom48.se1", 652385);
    FifoFile special(ephe + "/semo_30.se1");
    link("sepl_30.se1");
    ASSERT_TRUE(special.made());
    std::ofstream(atlas) << "no atlas at all";

    // CloseEphemeris runs inside the same callback, so the files opened by the check are closed
    // before the notice is returned.
    const std::string notice = special.ReadAside([&] {
        std::string found = DataFolderNotices(atlas, ephe);
        CloseEphemeris();
        return found;
    });
    EXPECT_FALSE(special.readerWaited());
    const std::string kParts[] = {
        "The atlas of places \"" + atlas + "\" is damaged: places cannot be looked up",
        "longitude, latitude and time zone can still be typed in",
        "\"" + ephe + "/seplm06.se1\" is damaged (years -600 to -1)",
        "\n\"" + ephe + "/semo_12.se1\" is damaged (years 1200 to 1799)",
        "\"" + ephe + "/seplm48.se1\" or \"" + ephe + "/semom48.se1\" is damaged (years -4800 to -4201)",
        "\"semo_24.se1\" is missing beside \"sepl_24.se1\" (years 2400 to 2999)",
        "\"" + ephe + "/semo_30.se1\": it is not a regular file (a fifo) (years 3000 to 3599)",
        "charts of all other years are calculated as usual",
    };
    for (const std::string& part : kParts)
        EXPECT_NE(notice.find(part), std::string::npos) << part << "\n" << notice;
    // Sound files must not be named anywhere in the notice, not even as a cause.
    for (const char* sound : {"sepl_18", "semo_18", "semom06", "sepl_12"})
        EXPECT_EQ(notice.find(sound), std::string::npos) << sound << "\n" << notice;

    // Second half: an empty ephemeris folder and an atlas path where nothing exists.
    fs::remove_all(ephe);
    fs::create_directory(ephe);
    const std::string empty = DataFolderNotices(folder / "none.adb", ephe);
    EXPECT_NE(empty.find("\"" + folder / "none.adb" + "\" is missing or cannot be read"), std::string::npos)
        << empty;
    EXPECT_NE(empty.find("\"" + ephe + "\" holds no Swiss Ephemeris files"), std::string::npos) << empty;
    EXPECT_NE(empty.find("dates run from 2900 BC to AD 2800 only"), std::string::npos) << empty;
}

// Debian's swe-basic-data and swe-standard-data: 600-year files from 5400 BC to AD 5400.
TEST(EphemerisRange, DebianFiles) {
    if (!fs::exists("/usr/share/libswe/ephe/seplm54.se1"))
        GTEST_SKIP() << "Debian ephemeris files not installed";
    // With every 600-year file from 5400 BC to AD 5400 present, the expected range is -5300 to
    // 5200.
    const YearRange range = EphemerisYearRange("/usr/share/libswe/ephe");
    EXPECT_EQ(range.min, -5300);
    EXPECT_EQ(range.max, 5200);
}

} // namespace
