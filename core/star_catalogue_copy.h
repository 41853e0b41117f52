#pragma once
// The star catalogue the Swiss Ephemeris reads: a checked copy of the ephemeris folder's catalogue
// (CheckStarCatalogue) in the private folder of this process (private_folder.h), which the library's
// path lists before the ephemeris folder, so that the user's file is never read by the library and is
// left as it is. The second step of the ephemeris set-up, after the folder is decided (data_folder.h)
// and before the library is handed its path (ephemeris_setup.h): what it found is recorded below it
// (ephemeris_setup_record.h).
#include <string>

#include "core/star_catalogue_check.h"

// Checks the catalogue of `ephemerisFolder`, writes what the library may read of it to the private
// folder and makes the library forget the stars it has read (swe_close; the sidereal mode of the
// chosen ayanamsa is put back). The library reads the copy once its path is set again
// (InitialiseEphemeris). Returns the check; from the cache (KeepCheckedStarCatalogueInCache) its text
// only when `textWanted`, and the whole copy only then or while the library is not given the anchor
// stars alone (AnchorStarsOnly).
StarCatalogueCheck UseCheckedStarCatalogue(const std::string& ephemerisFolder, bool textWanted = true);

// Keeps the checked copy in the user's cache folder (star_catalogue_cache.h), checked once per installed
// catalogue, in place of a check at every start into the private folder, which serves where the cache
// cannot. For a program started many times over, as the command line is; call before the first check.
void KeepCheckedStarCatalogueInCache(bool keep = true);
