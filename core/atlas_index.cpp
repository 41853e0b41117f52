#include "core/atlas_index.h"

#include <algorithm>

#include "core/region_table.h"

namespace {

constexpr std::string_view kAtlasMagic = "Kalomithra Hora";
constexpr std::uint32_t kAtlasVersion = 4;
constexpr std::uint64_t kVersionPosition = 15;
constexpr std::uint64_t kZoneTablePointerPosition = 19;
constexpr std::uint64_t kIndexPointerPosition = 23;
constexpr std::uint64_t kRegionNamesPointerPosition = 27;
constexpr std::uint64_t kIndexHeadSize = 9;   // place count, key count, longest key
constexpr std::uint64_t kPlaceEntrySize = 10; // record position, population, region row
constexpr std::size_t kPlaceRegionAt = 8;      // the region row's bytes in a place entry
constexpr std::uint64_t kKeyEntrySize = 8;    // text offset in the pool, place number
constexpr std::uint32_t kOtherNameBit = 0x80000000;
constexpr std::size_t kPlaceDataSize = 14; // the last two the place's zone number
constexpr std::size_t kLongestRecord = 1 + 127 + kPlaceDataSize; // name length, name, data
constexpr std::size_t kLongestText = 1 + 255;                    // a pool text: length, bytes

unsigned char UpperByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

int CompareAtlasKeys(std::string_view a, std::string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int difference = UpperByte(a[i]) - UpperByte(b[i]);
        if (difference != 0) return difference;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::optional<AtlasIndex> AtlasIndex::Read(const AtlasBytes& file) {
    AtlasIndex index;
    index.m_file = &file;
    const std::uint64_t size = file.Size();
    try {
        if (index.Bytes(0, kAtlasMagic.size()) != kAtlasMagic || index.Word(kVersionPosition) != kAtlasVersion)
            return std::nullopt;
        std::uint64_t zone = index.Word(kZoneTablePointerPosition);
        index.m_zones.resize(BigEndian(index.Bytes(zone, 2), 0, 2));
        zone += 2;
        for (std::string& name : index.m_zones) {
            const std::size_t length = BigEndian(index.Bytes(zone, 1), 0, 1);
            name = index.Bytes(zone + 1, length);
            zone += 1 + length;
        }
        std::uint64_t regionName = index.Word(kRegionNamesPointerPosition);
        index.m_regionNames.resize(BigEndian(index.Bytes(regionName, 2), 0, 2));
        regionName += 2;
        for (auto& [name, row] : index.m_regionNames) {
            const std::string_view head = index.Bytes(regionName, 3);
            row = RegionOf(head, 0);
            name = index.Bytes(regionName + 3, BigEndian(head, 2, 1));
            regionName += 3 + name.size();
        }
        const std::uint64_t head = index.Word(kIndexPointerPosition);
        const std::string_view counts = index.Bytes(head, kIndexHeadSize);
        index.m_placeCount = BigEndian(counts, 0, 4);
        index.m_keyCount = BigEndian(counts, 4, 4);
        index.m_longestKey = BigEndian(counts, 8, 1);
        index.m_places = head + kIndexHeadSize;
        index.m_keys = index.m_places + index.m_placeCount * kPlaceEntrySize;
        index.m_pool = index.m_keys + index.m_keyCount * kKeyEntrySize;
        if (index.m_pool > size) return std::nullopt;
        // The pool ends with the last key's text: a file cut short loses it.
        if (index.m_keyCount > 0) index.Key(index.m_keyCount - 1);
    } catch (const AtlasDamage&) {
        return std::nullopt;
    }
    return index;
}

std::string_view AtlasIndex::Bytes(std::uint64_t position, std::size_t count) const {
    const std::string_view bytes = m_file->Read(position, count);
    if (bytes.size() != count) throw AtlasDamage();
    return bytes;
}

std::uint32_t AtlasIndex::Word(std::uint64_t position) const {
    return BigEndian(Bytes(position, 4), 0, 4);
}

std::string AtlasIndex::Key(std::uint32_t key) const {
    if (key >= m_keyCount) throw AtlasDamage();
    const std::string_view text = m_file->Read(m_pool + Word(m_keys + key * kKeyEntrySize), kLongestText);
    if (text.empty() || text.size() < 1 + BigEndian(text, 0, 1)) throw AtlasDamage();
    return std::string(text.substr(1, BigEndian(text, 0, 1)));
}

std::vector<std::uint32_t> AtlasIndex::PlacesOf(KeyRange keys) const {
    if (keys.last > m_keyCount || keys.first > keys.last) throw AtlasDamage();
    const std::string_view entries = Bytes(m_keys + keys.first * kKeyEntrySize, (keys.last - keys.first) * kKeyEntrySize);
    std::vector<std::uint32_t> places;
    places.reserve(keys.last - keys.first);
    for (std::size_t at = 4; at < entries.size(); at += kKeyEntrySize) {
        const std::uint32_t place = BigEndian(entries, at, 4) & ~kOtherNameBit;
        if (place >= m_placeCount) throw AtlasDamage();
        places.push_back(place);
    }
    return places;
}

AtlasIndex::KeyRange AtlasIndex::Beginning(std::string_view text) const {
    // Keys that begin with the text follow it directly in key order, up to the first that does not.
    const auto firstWhere = [&](std::uint32_t from, auto past) {
        std::uint32_t count = m_keyCount - from;
        while (count > 0) {
            const std::uint32_t half = count / 2;
            if (!past(Key(from + half))) {
                from += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return from;
    };
    const std::uint32_t first = firstWhere(0, [&](const std::string& key) { return CompareAtlasKeys(key, text) >= 0; });
    const std::uint32_t last = firstWhere(first, [&](const std::string& key) {
        return CompareAtlasKeys(std::string_view(key).substr(0, text.size()), text) > 0;
    });
    return {first, last};
}

AtlasIndex::KeyRange AtlasIndex::Equal(std::string_view text) const {
    KeyRange range = Beginning(text);
    std::uint32_t last = range.first;
    while (last < range.last && Key(last).size() == text.size()) ++last; // the equal keys come first
    range.last = last;
    return range;
}

std::uint64_t AtlasIndex::PlaceEntry(std::uint32_t place) const {
    if (place >= m_placeCount) throw AtlasDamage();
    return m_places + place * kPlaceEntrySize;
}

int AtlasIndex::RegionOf(std::string_view bytes, std::size_t at) {
    const int row = static_cast<int>(BigEndian(bytes, at, 2));
    if (row >= kRegionCount) throw AtlasDamage();
    return row;
}

std::vector<AtlasIndex::PlaceFacts> AtlasIndex::Facts(const std::vector<std::uint32_t>& places) const {
    // Many places' entries are read with the whole table at once rather than one read each.
    constexpr std::size_t kManyPlaces = 256;
    std::string table;
    if (places.size() > kManyPlaces) table = Bytes(m_places, m_placeCount * kPlaceEntrySize);
    std::vector<PlaceFacts> facts;
    facts.reserve(places.size());
    for (const std::uint32_t place : places) {
        const std::uint64_t entry = PlaceEntry(place);
        const std::string_view bytes =
            table.empty() ? Bytes(entry, kPlaceEntrySize) : std::string_view(table).substr(entry - m_places, kPlaceEntrySize);
        facts.push_back({place, RegionOf(bytes, kPlaceRegionAt), BigEndian(bytes, 4, 4)});
    }
    return facts;
}

AtlasMatch AtlasIndex::Place(std::uint32_t place) const {
    const std::string_view entry = Bytes(PlaceEntry(place), kPlaceEntrySize);
    const int row = RegionOf(entry, kPlaceRegionAt);
    const std::string_view record = m_file->Read(BigEndian(entry, 0, 4), kLongestRecord);
    if (record.empty()) throw AtlasDamage();
    const std::size_t nameLength = BigEndian(record, 0, 1);
    if (nameLength >= 0x80 || record.size() < 1 + nameLength + kPlaceDataSize) throw AtlasDamage();
    const std::string_view data = record.substr(1 + nameLength, kPlaceDataSize);
    const std::size_t zone = BigEndian(data, 12, 2);
    if (zone >= m_zones.size()) throw AtlasDamage();
    return DecodeAtlasRecord(row, record.substr(1, nameLength), data, m_zones[zone]);
}
