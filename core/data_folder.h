#pragma once
// Where the program finds its data. The installation folder is the parent of the folder that holds
// the executable; its data folder "tvcore" holds "ephe" (Swiss Ephemeris files), "atlas" and the
// preference file. The build tree has the same shape, so tests and the program run from the build.
// The first step of the ephemeris set-up (ephemeris_setup.h gives the order): the folder is decided here.
#include <string>

std::string InstallationFolder(); // no trailing slash
std::string ProgramFolder();      // the folder of the running executable, no trailing slash

// A library loaded by another program (the Python package in an interpreter) names its installation
// folder here, as the executable's place would; process-wide, set before the first chart.
void SetInstallationFolder(const std::string& folder);
std::string DataFolder();         // InstallationFolder() + "/tvcore"
std::string EphemerisFolder();    // DataFolder() + "/ephe"
std::string AtlasFilePath();      // DataFolder() + "/atlas/tvworld.adb"
