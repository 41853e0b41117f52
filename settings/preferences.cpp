#include "settings/preferences.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/atlas.h"
#include "core/ayanamsa.h"
#include "core/calc_options.h"
#include "core/data_folder.h"
#include "core/default_air.h"
#include "core/ephemeris_setup.h"
#include "core/ephemeris_setup_record.h"
#include "core/fixed_stars.h"
#include "core/name_selection.h"
#include "core/option_appliers.h"
#include "settings/display_options.h"
#include "settings/ephemeris_range.h"
#include "settings/preference_keys.h"
#include "settings/window_sizes.h"

bool g_bPreferencesInitialised = false;
std::string g_strPreferenceFileNotice;

namespace fs = std::filesystem;

namespace {

// The preference file the start read, and what it found there.
struct LoadedPreferenceFile {
    std::string path;
    PreferenceFileState state = PreferenceFileState::kMissing;
};
LoadedPreferenceFile g_loadedFile;

std::string DataFolderInUse() {
    return g_strDataDirectory.empty() ? DataFolder() : g_strDataDirectory;
}

std::string BackupPath(const std::string& path) {
    return path + ".bak";
}

// Whether the star list is made with the preferences or waits for ListFixedStarsOfFolderInUse.
StarListing g_starListing = StarListing::kNow;
bool g_yearRangePutOff = false;

// The date range and the custom-star list follow the ephemeris files of the data folder, which the
// library then works from; the ayanamsa is applied whatever the file held, so that the one read from
// it is in force.
void ApplyEphemerisFolderFacts() {
    const std::string ephemeris = EphemerisFolderInUse();
    if (!g_yearRangePutOff) {
        const YearRange years = EphemerisYearRange(ephemeris);
        g_nMinYear = years.min;
        g_nMaxYear = years.max;
    }
    // A list that waits still needs the library on this folder's checked catalogue.
    if (g_starListing == StarListing::kNow || CheckedEphemerisFolder() != ephemeris) LoadFixedStarList(ephemeris);
    ApplyAyanamsaSettings(g_ayanamsaSettings);
}

// The note on values the file held outside their ranges; empty when there were none.
std::string RefusedValuesNote(const std::string& path, const std::vector<std::string>& refused) {
    if (refused.empty()) return {};
    constexpr std::size_t kShown = 10;
    std::string note = "Some values in the preference file \"" + path +
                       "\" lie outside what they accept; their built-in values are used instead:";
    for (std::size_t i = 0; i < std::min(refused.size(), kShown); ++i) note += "\n" + refused[i];
    if (refused.size() > kShown) note += "\n... and " + std::to_string(refused.size() - kShown) + " more.";
    return note;
}

// Reads preference lines over the options in force; the ayanamsa chosen from what was read and the
// ephemeris folder's facts follow.
int ReadPreferenceText(const std::string& text, std::vector<std::string>& refused) {
    // The file holds the correction as the user entered it, and so must the settings while it is read:
    // the ayanamsa is then chosen from what was read, which makes the Deva-datta shift once, even if the
    // file does not name the correction.
    CDmsAngle entered;
    CopyAyanamsaPrefs(g_ayanamsaSettings, entered);
    g_ayanamsaSettings.m_correction = entered;
    std::istringstream lines(text);
    const int keyLines = ReadPreferenceLines(lines, PreferenceKeys(), &refused);
    ChooseAyanamsa(g_ayanamsaSettings.m_nAyanamsaId, g_ayanamsaSettings.m_correction);
    ApplyEphemerisFolderFacts();
    return keyLines;
}

// A preference file an earlier version kept in its data folder, copied whole into the user's folder;
// the earlier file is left as it is. False when it could not be.
bool CarryOver(const std::string& earlier, const std::string& userFile) {
    const FileReadResult file = ReadFileWhole(earlier, kPreferenceFileLimit);
    return file.outcome == FileReadResult::Outcome::kRead &&
           CreateFolder(fs::path(userFile).parent_path().string()).ok && WriteFileWhole(userFile, file.text).ok;
}

// The options whose values set up tables and names elsewhere.
void ApplyOptionSideEffects() {
    ApplyRahuKetuExaltationOption(g_bNodalExaltationParasara);
    ApplyTableOption(g_bPushkaraBhagaJP);
    SelectNameTables(g_bSanskritPlanetNames, g_bSanskritRasiNames);
}

} // namespace

std::string EphemerisFolderInUse() {
    return DataFolderInUse() + "/ephe";
}

std::string AtlasFileInUse() {
    return DataFolderInUse() + "/atlas/tvworld.adb";
}

PreferenceFileRead ReadPreferencesFile(const std::string& path) {
    const FileReadResult file = ReadFileWhole(path, kPreferenceFileLimit);
    if (file.outcome == FileReadResult::Outcome::kMissing) return {PreferenceFileState::kMissing, {}};
    if (file.outcome == FileReadResult::Outcome::kUnreadable)
        return {PreferenceFileState::kUnreadable, file.message};
    std::vector<std::string> refused;
    const int keyLines = ReadPreferenceText(file.text, refused);
    if (file.text.empty()) return {PreferenceFileState::kEmpty, {}};
    if (keyLines == 0) return {PreferenceFileState::kHoldsNoKey, {}};
    return {PreferenceFileState::kRead, RefusedValuesNote(path, refused)};
}

std::string AtlasFileNotice(const std::string& atlasPath) {
    const AtlasResult atlas = CheckAtlasFile(atlasPath);
    if (atlas == AtlasResult::Finished) return {};
    return "The atlas of places \"" + atlasPath + "\" is " +
           (atlas == AtlasResult::Missing ? "missing or cannot be read" : "damaged") +
           ": places cannot be looked up in the birth data dialog. Their longitude, latitude and time zone "
           "can still be typed in.";
}

FileWriteResult WritePreferencesFile(const std::string& path) {
    const PreferenceSection withoutSizes[] = {PreferenceSection::kWindowSizes};
    return WriteFileWhole(
        path, FormatPreferences(PreferenceKeys(), g_bWindowSizesSaved
                                                      ? std::span<const PreferenceSection>()
                                                      : std::span<const PreferenceSection>(withoutSizes)));
}

std::string LoadPreferences(const std::string& path) {
    const std::string userFile = UserPreferencesFile();
    // The build tree's data folder (or a test's), and an earlier installation's.
    const std::string formerFolders[] = {DataFolderInUse(), FormerDataFolder()};
    g_loadedFile.path = path.empty() ? PreferencesPathForReading(formerFolders, userFile) : path;
    const PreferenceFileRead read = ReadPreferencesFile(g_loadedFile.path);
    g_loadedFile.state = read.state;
    if (path.empty() && g_loadedFile.path != userFile && read.state == PreferenceFileState::kRead &&
        CarryOver(g_loadedFile.path, userFile))
        g_loadedFile.path = userFile;
    // Without a file the date fields and the star list must still fit the ephemeris.
    if (read.state == PreferenceFileState::kMissing || read.state == PreferenceFileState::kUnreadable)
        ApplyEphemerisFolderFacts();
    switch (read.state) {
    case PreferenceFileState::kUnreadable:
        return read.message + "\nThe built-in preferences are used, and this file is left as it is.";
    case PreferenceFileState::kHoldsNoKey:
        if (g_loadedFile.path != userFile)
            return "The preference file \"" + g_loadedFile.path +
                   "\" holds no preferences; the built-in ones are used, and this file is left as it is.";
        return "The preference file \"" + g_loadedFile.path +
               "\" holds no preferences; the built-in ones are used. The file is kept as \"" +
               BackupPath(g_loadedFile.path) + "\" when the preferences are saved.";
    case PreferenceFileState::kRead:
        return read.message;
    case PreferenceFileState::kEmpty:
    case PreferenceFileState::kMissing:
        break;
    }
    return {};
}

FileWriteResult SavePreferences() {
    const std::string path = UserPreferencesFile();
    if (const FileWriteResult folder = CreateFolder(fs::path(path).parent_path().string()); !folder.ok)
        return folder;
    const bool loadedHere = path == g_loadedFile.path;
    if (loadedHere && g_loadedFile.state == PreferenceFileState::kUnreadable) {
        return {false, "The preferences were not saved: \"" + path +
                           "\" could not be read at start-up and is left as it is."};
    }
    if (loadedHere && g_loadedFile.state == PreferenceFileState::kHoldsNoKey) {
        const FileReadResult old = ReadFileWhole(path, kPreferenceFileLimit);
        if (old.outcome == FileReadResult::Outcome::kUnreadable) return {false, old.message};
        if (old.outcome == FileReadResult::Outcome::kRead) {
            if (const FileWriteResult kept = WriteFileWhole(BackupPath(path), old.text); !kept.ok)
                return kept;
        }
    }
    const FileWriteResult written = WritePreferencesFile(path);
    if (written.ok && loadedHere) g_loadedFile.state = PreferenceFileState::kRead; // the file is ours now
    return written;
}

void InitPreferences(const std::string& preferenceFile, StarListing listing) {
    g_starListing = listing;
    g_strTavroDirectory = InstallationFolder();
    KeepEphemerisInitialised();
    g_strDataDirectory = DataFolder();

    ApplyPreferenceDefaults(PreferenceKeys());
    g_dDefaultPressure = kDefaultAirPressure;
    g_dDefaultTemperature = kDefaultAirTemperature;
    g_nDefaultGender = 0;
    ApplyAyanamsaSettings(g_ayanamsaSettings);

    g_strPreferenceFileNotice = LoadPreferences(preferenceFile);

    ApplyOptionSideEffects();
    g_bPreferencesInitialised = true;
}

void PutOffEphemerisYearRange() {
    g_yearRangePutOff = true;
}

void ListFixedStarsOfFolderInUse() {
    g_starListing = StarListing::kNow;
    LoadFixedStarList(EphemerisFolderInUse());
}

int ApplyPreferenceLines(const std::string& lines, std::vector<std::string>& refused) {
    const int keyLines = ReadPreferenceText(lines, refused);
    ApplyOptionSideEffects();
    return keyLines;
}

std::optional<PreferenceFileRead> ImportPreferences(const PreferenceFileChooser& choose) {
    const auto chosen = choose(true);
    if (!chosen) return std::nullopt;
    const std::string path = WithIniExtension(*chosen);
    PreferenceFileRead read = ReadPreferencesFile(path);
    switch (read.state) {
    case PreferenceFileState::kMissing:
        read.message = "Cannot read \"" + path + "\": there is no such file. No preference was imported.";
        break;
    case PreferenceFileState::kUnreadable:
        read.message += "\nNo preference was imported.";
        break;
    case PreferenceFileState::kEmpty:
        read.message = "\"" + path + "\" is empty; no preference was imported.";
        break;
    case PreferenceFileState::kHoldsNoKey:
        read.message = "\"" + path + "\" holds no preferences; none was imported.";
        break;
    case PreferenceFileState::kRead:
        break;
    }
    return read;
}

std::optional<FileWriteResult> ExportPreferences(const PreferenceFileChooser& choose) {
    const auto path = choose(false);
    if (!path) return std::nullopt;
    return WritePreferencesFile(WithIniExtension(*path));
}
