#include "core/ephemeris_setup_record.h"

#include <utility>

#include "core/data_folder.h"
#include "core/private_folder.h"
#include "core/star_catalogue_check.h"

namespace {

bool g_checked = false;
std::string g_checkedFolder; // the ephemeris folder of the check in force, and what it found wrong
std::string g_checkedFault;
bool g_copyWritten = false;
std::string g_refusal;

} // namespace

void RecordStarCatalogueCopy(const std::string& ephemerisFolder, const std::string& fault, bool copyWritten,
                             std::string refusal) {
    g_copyWritten = copyWritten;
    g_refusal = std::move(refusal);
    g_checked = true;
    g_checkedFolder = ephemerisFolder;
    g_checkedFault = fault;
}

bool StarCatalogueChecked() {
    return g_checked;
}

std::string StarCatalogueFault(const std::string& ephemerisFolder) {
    if (g_checked && ephemerisFolder == g_checkedFolder) return g_checkedFault;
    return CheckStarCatalogue(ephemerisFolder).fault;
}

std::string CheckedStarFolder() {
    std::string unused;
    return g_copyWritten ? PrivateFolder(unused) : std::string();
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
