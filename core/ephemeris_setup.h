#pragma once
// The ephemeris set-up, which runs one way: the folder is decided (data_folder.h), its star catalogue
// checked and copied (star_catalogue_copy.h), then the library handed its path (here). What the steps
// found is recorded below them (ephemeris_setup_record.h), where the ayanamsa reads it through its cache;
// no lower step calls back up.
#include <string>

#include "core/star_catalogue_check.h"

// Makes `folder` the ephemeris folder the Swiss Ephemeris works from: its star catalogue is checked and
// what the library may read of it copied to the private folder (UseCheckedStarCatalogue), and the
// library is pointed at the folder behind that copy. Returns the check.
StarCatalogueCheck UseEphemerisFolder(const std::string& folder);
// Hands the ephemeris folder in force to the library, behind the checked copy of its star catalogue
// (EphemerisFolder() is checked at the first call); call once before the first calculation.
// The library's path is always the program's: the environment variable SE_EPHE_PATH, which the library
// would take instead, is cleared first; a folder whose path the library would split (LibrarySplitsPath)
// or is longer than it takes is named through a link in the private folder.
void InitialiseEphemeris();
// InitialiseEphemeris for a process that casts one chart after another (the runs of the command line in
// the web service's workers): where this process last handed the library the same folders through
// InitialiseEphemeris, and nothing pointed it elsewhere or closed it since, the library keeps its open
// files and what it read of them, rather than closing them and reading them anew, which costs more
// than a chart. A calculation reads the same numbers from them either way.
void KeepEphemerisInitialised();
// Gives the library only the anchor stars' lines of the checked catalogue (`only`), all a calculation
// reads unless the ayanamsa is held on another star, or the whole copy, as the star list needs; the
// library's path is set again when it changes once the library has one.
void GiveLibraryAnchorStarsOnly(bool only);
// Releases the library's files and caches at shut-down.
void CloseEphemeris();

// The days for which the library's built-in ephemeris gives the Moon, UT Julian days (its own message
// names them when asked outside: 3000 BC to AD 3000).
constexpr double kBuiltInMoonFirstJd = 625000.5;
constexpr double kBuiltInMoonLastJd = 2818000.5;

// Probes of the library's files. Each probe points the library at what it reads; the probes leave it
// working from the ephemeris folder in force again when they go, once for all of them: putting the
// folder back costs about as much as a probe.
class EphemerisFileProbes {
public:
    EphemerisFileProbes() = default;
    EphemerisFileProbes(const EphemerisFileProbes&) = delete;
    EphemerisFileProbes& operator=(const EphemerisFileProbes&) = delete;
    ~EphemerisFileProbes();

    // True when the library reads the planet file at `planetFile` for the UT Julian day without an error
    // and without falling back on its built-in ephemeris: the file is there and sound. It is read alone,
    // from a folder of the private folder that holds a link to it: with a moon file beside it the library
    // would read that one too, and blame a damaged moon file on the planet file. The Moon then comes from
    // the built-in ephemeris: the day must lie within kBuiltInMoonFirstJd to kBuiltInMoonLastJd.
    bool PlanetFileServes(const std::string& planetFile, double jdUt) const;
    // True when the library, working from the files in `folder`, reads the moon file of the UT Julian day
    // (with the planet file, which it reads with it and which must be sound) as above.
    bool MoonFileServes(const std::string& folder, double jdUt) const;
};
