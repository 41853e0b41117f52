/*
 * Builds the bytes of an atlas file from places added per region code and from extra region names.
 * Build walks the region table by row, writes a node for each row that has places and then a
 * closing node, and points every other row's offset-table slot at that closing node. It then
 * appends the zone-name table, the region-name table and the name index, and patches each part's
 * header pointer just before writing it. Record positions are gathered while the letter groups are
 * written, so the name index can only be built last.
 */
#include "tests/core/atlas_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "core/atlas_index.h"
#include "core/place_folding.h"
#include "core/region_table.h"

namespace {

// These flags are ORed into the high byte of a 32-bit size word, so sizes must stay below
// 0x40000000 or they collide with the flags.
constexpr std::uint8_t kEndOfList = 0x80;
constexpr std::uint8_t kEndOfBlock = 0x40;

void AppendBigEndian32(std::string& out, std::uint32_t value, std::uint8_t flags = 0) {
    out.push_back(static_cast<char>(((value >> 24) & 0xFF) | flags));
    out.push_back(static_cast<char>((value >> 16) & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

void AppendByte(std::string& out, int value) {
    out.push_back(static_cast<char>(value));
}

void AppendBigEndian16(std::string& out, int value) {
    AppendByte(out, (value >> 8) & 0xFF);
    AppendByte(out, value & 0xFF);
}

// Degrees are rounded to whole seconds and written as three bytes: degrees, minutes with 0x80 when
// positive, then seconds. For example, 12.5 gives 12, 158, 0, and -12.5 gives 12, 30, 0.
void AppendAngle(std::string& out, double value, bool positiveFlag) {
    const long seconds = std::lround(std::fabs(value) * 3600);
    AppendByte(out, static_cast<int>(seconds / 3600));
    AppendByte(out, static_cast<int>((seconds % 3600) / 60) | (positiveFlag ? 0x80 : 0));
    AppendByte(out, static_cast<int>(seconds % 60));
}

struct WrittenPlace {
    const TestPlace* place;
    int row;
    std::uint32_t position; // of its record in the file
};

// The zone names of all places, numbered in character order.
using ZoneNumbers = std::map<std::string, int, std::less<>>;

void AppendPlace(std::string& out, const TestPlace& p, const ZoneNumbers& zones) {
    AppendByte(out, static_cast<int>(p.name.size()));
    out += p.name;
    AppendBigEndian16(out, p.firstValue);
    AppendAngle(out, p.longitude, p.longitude >= 0);
    AppendAngle(out, p.latitude, p.latitude >= 0);
    AppendBigEndian16(out, p.secondValue);
    // Zones are stored as quarter hours. For example, 5.5 becomes 22, and -3.5 becomes -14, which
    // is written as the byte 0xF2.
    AppendByte(out, static_cast<int>(std::lround(p.standardZone * 4)));
    AppendByte(out, static_cast<int>(std::lround(p.daylightZone * 4)));
    // Build numbers every place's zone before any place is written, so this lookup finds it.
    AppendBigEndian16(out, zones.at(p.zone));
}

// For an empty name this reads the terminating '\0' that std::string guarantees at size().
char Initial(const TestPlace& p) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(p.name[0])));
}

// Appends the letter groups of a region whose groups start at file position `start`, and the written
// places in file order.
std::string LetterGroups(const std::vector<TestPlace>& places, int row, std::size_t start, const ZoneNumbers& zones,
                         std::vector<WrittenPlace>& written) {
    // The map orders the groups by initial, while places within a group keep the order they were
    // added.
    std::map<char, std::vector<const TestPlace*>> groups;
    for (const TestPlace& p : places) groups[Initial(p)].push_back(&p);
    std::string out;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        std::string records;
        // A group header is a 4-byte size word, a count byte and the letter byte, so the group's
        // records begin 6 bytes after it.
        const std::size_t recordsStart = start + out.size() + 6;
        for (const TestPlace* p : it->second) {
            written.push_back({p, row, static_cast<std::uint32_t>(recordsStart + records.size())});
            AppendPlace(records, *p, zones);
        }
        const bool last = std::next(it) == groups.end();
        // A group's size is the distance to the next group, and the last group gets 0.
        AppendBigEndian32(out, last ? 0 : static_cast<std::uint32_t>(6 + records.size()), kEndOfList);
        AppendByte(out, 1);
        AppendByte(out, it->first);
        out += records;
    }
    return out;
}

std::string NameIndex(const std::vector<WrittenPlace>& written) {
    struct Key {
        std::string text;
        std::uint32_t entry;
    };
    std::vector<Key> keys;
    for (std::uint32_t number = 0; number < written.size(); ++number) {
        const std::string nameKey = FoldPlaceName(written[number].place->name);
        keys.push_back({nameKey, number});
        std::set<std::string> otherKeys;
        for (const std::string& other : written[number].place->otherNames) otherKeys.insert(FoldPlaceName(other));
        // A set drops duplicate folded names, and an alias that folds to the main name gets no
        // second key.
        otherKeys.erase(nameKey);
        // The high bit marks a key that comes from another name, not the place's own name.
        for (const std::string& key : otherKeys) keys.push_back({key, number | 0x80000000u});
    }
    // Ties on equal text are broken by entry, so a place's own-name key comes before any alias key
    // with the same place number.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        const int order = CompareAtlasKeys(a.text, b.text);
        return order != 0 ? order < 0 : a.entry < b.entry;
    });
    std::string out;
    // These 9 bytes match kAtlasIndexHead.
    AppendBigEndian32(out, static_cast<std::uint32_t>(written.size()));
    AppendBigEndian32(out, static_cast<std::uint32_t>(keys.size()));
    std::size_t longest = 0;
    for (const Key& key : keys) longest = std::max(longest, key.text.size());
    AppendByte(out, static_cast<int>(longest));
    // Each place entry takes 10 bytes (kAtlasPlaceEntry), and place number n is the n-th place in
    // file order.
    for (const WrittenPlace& w : written) {
        AppendBigEndian32(out, w.position);
        AppendBigEndian32(out, w.place->population);
        AppendBigEndian16(out, w.row);
    }
    std::string pool;
    for (const Key& key : keys) {
        // The text offset counts from the start of the pool, which follows all the 8-byte key
        // entries.
        AppendBigEndian32(out, static_cast<std::uint32_t>(pool.size()));
        AppendBigEndian32(out, key.entry);
        AppendByte(pool, static_cast<int>(key.text.size()));
        pool += key.text;
    }
    return out + pool;
}

} // namespace

AtlasBuilder& AtlasBuilder::NameRegion(std::string_view name, std::string_view regionCode) {
    m_regionNames.emplace_back(name, regionCode);
    return *this;
}

AtlasBuilder& AtlasBuilder::Add(std::string_view regionCode, TestPlace place) {
    // Build looks up places only by the codes in g_regionTable, so places under any other code are
    // never written.
    m_places[std::string(regionCode)].push_back(std::move(place));
    return *this;
}

std::string AtlasBuilder::Build() const {
    ZoneNumbers zones;
    for (const auto& [code, places] : m_places)
        for (const TestPlace& p : places) zones.emplace(p.zone, 0);
    int number = 0;
    // The zones are numbered in the map's byte order of their names.
    for (auto& [zone, n] : zones) n = number++;

    std::string out = "Kalomithra Hora";
    AppendBigEndian32(out, 4);
    // The 15-byte title and the version word end at 19, and the zero fill leaves the pointers at
    // 19, 23 and 27 for later patching.
    out.resize(kAtlasOffsetTable + 4 * kRegionCount, '\0');
    std::vector<std::uint32_t> nodeOf(kRegionCount, 0);
    std::vector<WrittenPlace> written;
    for (int row = 0; row < kRegionCount; ++row) {
        const std::string code(g_regionTable[row].code);
        const auto places = m_places.find(code);
        if (places == m_places.end()) continue;
        nodeOf[row] = static_cast<std::uint32_t>(out.size());
        // The groups begin after the node's size word, its code-length byte and the code.
        const std::string groups = LetterGroups(places->second, row, out.size() + 5 + code.size(), zones, written);
        AppendBigEndian32(out, static_cast<std::uint32_t>(5 + code.size() + groups.size()),
                          kEndOfList | kEndOfBlock);
        AppendByte(out, static_cast<int>(code.size()));
        out += code;
        out += groups;
    }
    // Rows without places point at this closing node of size 0.
    const auto endOfChain = static_cast<std::uint32_t>(out.size());
    AppendBigEndian32(out, 0, kEndOfList | kEndOfBlock);
    AppendByte(out, 0);
    for (int row = 0; row < kRegionCount; ++row)
        WriteBigEndian32(out, kAtlasOffsetTable + 4 * row, nodeOf[row] ? nodeOf[row] : endOfChain);
    WriteBigEndian32(out, kAtlasZoneTablePointer, static_cast<std::uint32_t>(out.size()));
    AppendBigEndian16(out, static_cast<int>(zones.size()));
    for (const auto& [zone, n] : zones) {
        AppendByte(out, static_cast<int>(zone.size()));
        out += zone;
    }
    WriteBigEndian32(out, kAtlasRegionNamesPointer, static_cast<std::uint32_t>(out.size()));
    AppendBigEndian16(out, static_cast<int>(m_regionNames.size()));
    for (const auto& [name, code] : m_regionNames) {
        const std::string key = FoldPlaceName(name);
        AppendBigEndian16(out, *FindRegionRow(code));
        AppendByte(out, static_cast<int>(key.size()));
        out += key;
    }
    WriteBigEndian32(out, kAtlasIndexPointer, static_cast<std::uint32_t>(out.size()));
    // The index goes last because it needs the record positions gathered in `written`.
    return out + NameIndex(written);
}

std::uint32_t ReadBigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void WriteBigEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

TestFile::TestFile(const std::string& fileName, const std::string& bytes)
    // The process id keeps tests that ctest runs side by side apart.
    : m_path(
          (std::filesystem::temp_directory_path() / (fileName + "." + std::to_string(::getpid()))).string()) {
    // Truncation replaces any file left over at the same path.
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
}

TestFile::~TestFile() {
    // The error code keeps the destructor from throwing when the file is already gone.
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}
