#pragma once
// The folders the preferences are read from and point at, as the start sets them: the preference keys
// name them, and the preferences' loading sets them, without either including the other.
#include <string>

extern std::string g_strTavroDirectory; // the installation folder: the parent of the program's folder
extern std::string g_strDataDirectory;  // its "tvcore" folder: ephemeris, atlas and preference file
