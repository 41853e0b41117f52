/*
 * Keeps in file-scope variables what the last star-catalogue check recorded (its ephemeris folder,
 * fault, copy folders and refusal) and the anchor-stars choice. RecordStarCatalogueCopy replaces
 * all of the check's record at once; the readers only return it, falling back on EphemerisFolder()
 * or a fresh CheckStarCatalogue when no check is in force for the folder asked about.
 */
#include "core/ephemeris_setup_record.h"

#include <utility>

#include "core/data_folder.h"
#include "core/star_catalogue_check.h"

namespace {

bool g_checked = false;
std::string g_checkedFolder; // the ephemeris folder of the check in force, and what it found wrong
std::string g_checkedFault;
StarCopyFolders g_copy;
bool g_anchorStarsOnly = false;
std::string g_refusal;

} // namespace

void RecordStarCatalogueCopy(const std::string& ephemerisFolder, const std::string& fault, StarCopyFolders copy,
                             std::string refusal) {
    g_copy = std::move(copy);
    g_refusal = std::move(refusal);
    g_checked = true;
    g_checkedFolder = ephemerisFolder;
    g_checkedFault = fault;
}

bool StarCatalogueChecked() {
    return g_checked;
}

std::string StarCatalogueFault(const std::string& ephemerisFolder) {
    // A folder other than the checked one, or any folder before the first check, is checked afresh
    // on each call.
    if (g_checked && ephemerisFolder == g_checkedFolder) return g_checkedFault;
    return CheckStarCatalogue(ephemerisFolder).fault;
}

void SetAnchorStarsOnly(bool only) {
    g_anchorStarsOnly = only;
}

bool AnchorStarsOnly() {
    return g_anchorStarsOnly;
}

std::string CheckedStarFolder() {
    // With no anchor-only copy written, the whole copy is used even while anchor stars only are
    // asked for; both empty gives empty.
    return g_anchorStarsOnly && !g_copy.anchors.empty() ? g_copy.anchors : g_copy.whole;
}

const std::string& CheckedEphemerisFolder() {
    return g_checkedFolder;
}

const std::string& StarCatalogueRefusal() {
    return g_refusal;
}

std::string LibraryEphemerisFolder() {
    return StarCatalogueChecked() ? CheckedEphemerisFolder() : EphemerisFolder();
}
