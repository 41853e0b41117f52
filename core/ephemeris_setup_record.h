#pragma once
// What the ephemeris set-up found, kept in one place below its steps. The set-up runs one way: the
// folder is decided (data_folder.h), its star catalogue checked and copied (star_catalogue_copy.h, which
// records here what it found), then the library handed its path (ephemeris_setup.h). The ayanamsa's
// cache and the mending of the library's messages (damaged_ephemeris_files.h) read what was found here
// and call none of the steps.
#include <string>

// Where the copy of what the library may read was written: the folder of the whole copy, and the
// folder of the anchor stars' lines alone where one was written; both empty when none could be.
struct StarCopyFolders {
    std::string whole;
    std::string anchors;
};

// Records the check of the catalogue of `ephemerisFolder` (what it found wrong: `fault`), where its copy
// was written, and why the library may not be asked for stars (`refusal`, empty when it may).
void RecordStarCatalogueCopy(const std::string& ephemerisFolder, const std::string& fault, StarCopyFolders copy,
                             std::string refusal);

// Whether the library is pointed at the anchor stars' lines alone (where the copy has them) instead of
// the whole copy; the whole copy until said otherwise.
void SetAnchorStarsOnly(bool only);
bool AnchorStarsOnly();

// True once UseCheckedStarCatalogue has run in this process.
bool StarCatalogueChecked();

// What is wrong with the catalogue of `ephemerisFolder` (StarCatalogueCheck::fault): that of the check
// in force when it was of this folder, so that the catalogue is not read again; else a check made now.
std::string StarCatalogueFault(const std::string& ephemerisFolder);

// The folder that holds the copy the library reads (the anchor stars' lines alone while AnchorStarsOnly
// and they were written), for the front of the library's path; empty when the copy could not be written.
std::string CheckedStarFolder();

// The ephemeris folder of the check in force; empty before the first check.
const std::string& CheckedEphemerisFolder();

// Empty while the library may be asked for stars; else why not: no copy could be written of what the
// library may read, which is not the catalogue as it stands, so the library would read something else.
const std::string& StarCatalogueRefusal();

// The ephemeris folder the library works from: the one last given to UseEphemerisFolder, else
// EphemerisFolder().
std::string LibraryEphemerisFolder();
