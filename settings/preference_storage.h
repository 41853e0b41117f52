#pragma once
// Where the preference file lives. It is written whole or not at all (core/whole_file.h).
#include <span>
#include <string>

#include "core/whole_file.h"

constexpr const char* kPreferenceFileName = "tavro.ini";
// Preference files hold some tens of kilobytes: a file past four megabytes is none and is not read.
inline constexpr FileSizeLimit kPreferenceFileLimit = {4 << 20, "a preference file"};

// The user's own folder: $XDG_CONFIG_HOME (else ~/.config) followed by "/kalomithra-hora". The
// preferences are saved there alone (UserPreferencesFile), never into the installation, whether the
// user may write it or not.
std::string UserPreferencesFolder();
std::string UserPreferencesFile(); // UserPreferencesFolder() + "/tavro.ini"

// The file a start reads: the user's (`userFile`); while the user has none, the one an earlier version
// kept in its data folder, in the first of `formerFolders` that holds one, which the start then carries
// over into the user's folder, so that it is read there once and never again; else the user's, missing.
std::string PreferencesPathForReading(std::span<const std::string> formerFolders, const std::string& userFile);

// A name chosen for import or export without ".ini" in it gets ".ini" appended.
std::string WithIniExtension(const std::string& name);
