#pragma once
// Where the program finds its data, from the place of its executable. The installation folder is the
// parent of the folder that holds the executable (the prefix, as /usr of /usr/bin). An installation keeps
// its read-only data in <prefix>/share/kalomithra-hora: "ephe" (a link to the Swiss Ephemeris files),
// "atlas" and "help" (the manual), and its modules in <prefix>/lib/<multiarch>/kalomithra-hora. The build
// tree keeps the data in <build>/tvcore, the manual in <build>/help and the modules beside the programs
// in <build>/bin, so that tests and the program run from the build.
// The first step of the ephemeris set-up (ephemeris_setup.h gives the order): the folder is decided here.
#include <string>

std::string InstallationFolder(); // no trailing slash
std::string ProgramFolder();      // the folder of the running executable, no trailing slash

// A library loaded by another program (the Python package in an interpreter) names its installation
// folder here, as the executable's place would; process-wide, set before the first chart.
void SetInstallationFolder(const std::string& folder);
// InstallationFolder() + "/share/kalomithra-hora" where that folder is, else FormerDataFolder().
std::string DataFolder();
// InstallationFolder() + "/tvcore": the build tree's data folder, and where an installation of earlier
// versions kept its data and the user's preference file.
std::string FormerDataFolder();
std::string EphemerisFolder();    // DataFolder() + "/ephe"
std::string AtlasFilePath();      // DataFolder() + "/atlas/tvworld.adb"
std::string ManualFolder();       // DataFolder() + "/help" installed, InstallationFolder() + "/help" built
std::string ModuleFolder();       // <prefix>/lib/<multiarch>/kalomithra-hora installed, ProgramFolder() built
