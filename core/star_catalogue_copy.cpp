#include "core/star_catalogue_copy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include <swephexp.h>

#include "core/ayanamsa.h"
#include "core/ephemeris_setup_record.h"
#include "core/private_folder.h"
#include "core/star_catalogue_cache.h"

namespace fs = std::filesystem;

namespace {

bool g_keptInCache = false;

constexpr const char* kCatalogueNames[] = {"sefstars.txt", "fixstars.cat"};

// Writes the check's text under the name the library looks for in `folder`; false with `failure` set
// when it cannot. A copy of an earlier check goes first, so the library never reads a stale one.
bool WriteCopyIn(const std::string& folder, const StarCatalogueCheck& check, std::string& failure) {
    std::error_code ignored;
    for (const char* name : kCatalogueNames) fs::remove(fs::path(folder) / name, ignored);
    // The anchor stars stand under the library's first name, before whatever the folder holds.
    const std::string name = check.read ? fs::path(check.path).filename().string() : kCatalogueNames[0];
    const fs::path copy = fs::path(folder) / name;
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << check.text;
    out.close();
    if (out) return true;
    failure = "Cannot write \"" + copy.string() + "\": " + std::strerror(errno) + ".";
    fs::remove(copy, ignored);
    return false;
}

// Writes the copy to the private folder (`written`), which moves to the next place while the copy cannot
// be written where it stands (a full temporary folder).
bool WriteCopy(const StarCatalogueCheck& check, std::string& failure, std::string& written) {
    for (std::string folder = PrivateFolder(failure); !folder.empty(); folder = PrivateFolderElsewhere(failure)) {
        if (WriteCopyIn(folder, check, failure)) {
            written = folder;
            return true;
        }
    }
    return false;
}

} // namespace

void KeepCheckedStarCatalogueInCache(bool keep) {
    g_keptInCache = keep;
}

StarCatalogueCheck UseCheckedStarCatalogue(const std::string& ephemerisFolder, bool textWanted) {
    swe_close(); // the library forgets the stars it has read, and its sidereal mode
    SetAyanamsaSettings(g_ayanamsaSettings);
    if (g_keptInCache) {
        // The whole copy is read, and checked, only where it is used; without it the record names no
        // folder of the whole copy, and GiveLibraryAnchorStarsOnly checks it before the library is
        // pointed at it.
        if (std::optional<CachedStarCatalogue> cached =
                CachedStarCatalogueOf(ephemerisFolder, textWanted || !AnchorStarsOnly())) {
            RecordStarCatalogueCopy(ephemerisFolder, cached->check.fault, {cached->folder, cached->anchorsFolder}, {});
            return std::move(cached->check);
        }
    }
    StarCatalogueCheck check = CheckStarCatalogue(ephemerisFolder);
    std::string failure;
    std::string written;
    const bool copyWritten = WriteCopy(check, failure, written);
    std::string refusal;
    if (!copyWritten && !check.asFound) {
        refusal = (check.fault.empty() ? "" : check.fault + "\n") + failure + " No star can be computed.";
    }
    RecordStarCatalogueCopy(ephemerisFolder, check.fault, {written, {}}, std::move(refusal));
    return check;
}
