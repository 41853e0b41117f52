#pragma once
// The checked copy of a star catalogue kept in the user's cache folder ($XDG_CACHE_HOME, else
// ~/.cache, then "kalomithra-hora"), so that a catalogue is checked once rather than at every start:
// the command line starts many times over one installed catalogue. An entry is a folder named by a
// key of the code that checks (the program's or the Python module's own file), the catalogue and the
// installed catalogue the check compares it with, each by its size, times and inode, so that a change
// to any of them makes a new entry and a start reads none of them. It holds the copy the library may
// read (CheckStarCatalogue's text, under the catalogue's name), a folder with only the anchor stars'
// lines of it, the check's fault, and its key whole with the checksum of each file: a file that does
// not hold what its checksum says is never read, and the entry is made again from the catalogue. It
// is made in a folder of its own, each file synced, and renamed into place, so a start sees an entry
// whole or not at all, and two starts that make one at once both end with one; only folders of this
// user that no one else may write are used. A start that makes an entry prunes the others
// (star_catalogue_cache_entries.h).
#include <optional>
#include <string>

#include "core/star_catalogue_check.h"

// The folder the entries are kept in; empty when the environment names no cache folder (no
// XDG_CACHE_HOME or HOME as an absolute path).
std::string StarCatalogueCacheFolder();

// A checked catalogue as kept in the cache.
struct CachedStarCatalogue {
    StarCatalogueCheck check; // as CheckStarCatalogue gives it, the text read back from the copy
    std::string folder;       // the folder of the copy; empty when it was not checked
    std::string anchorsFolder; // the folder of the anchor stars' lines alone
};

// The cached check of the catalogue of `ephemerisFolder`, made now when the cache holds none for it as
// it stands, or a damaged one. The anchor stars' lines are checked and their folder given; the whole
// copy is checked, read into the check's text and its folder given only when `wholeCopy` (else `folder`
// is empty and the library may not be pointed at it). Nothing when the folder holds no catalogue that
// can be read (CheckStarCatalogue is quick then and says why), or when the cache folder cannot be used
// or written, or its path would not stand in the library's path.
std::optional<CachedStarCatalogue> CachedStarCatalogueOf(const std::string& ephemerisFolder, bool wholeCopy = true);
