#include "core/atlas_index.h"

#include <algorithm>

#include "core/region_table.h"
#include "core/spelling_distance.h"

namespace {

constexpr std::string_view kAtlasMagic = "Kalomithra Hora";
constexpr std::uint32_t kAtlasVersion = 4;
constexpr std::uint64_t kVersionPosition = 15;
constexpr std::uint64_t kZoneTablePointerPosition = 19;
constexpr std::uint64_t kIndexPointerPosition = 23;
constexpr std::uint64_t kRegionNamesPointerPosition = 27;
constexpr std::uint64_t kDivisionsPointerPosition = 92;
constexpr std::uint32_t kNoDivisionNumber = 0xFFFF;
constexpr std::uint64_t kIndexHeadSize = 9;   // place count, key count, longest key
constexpr std::uint64_t kPlaceEntrySize = 10; // record position, population, region row
constexpr std::size_t kPlaceRegionAt = 8;      // the region row's bytes in a place entry
constexpr std::uint64_t kKeyEntrySize = 8;    // text offset in the pool, place number
constexpr std::size_t kRegionNameHeadSize = 3; // region row, name length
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

// A table of short entries read front to back through windows of the file: a few reads for the table
// rather than two an entry (the zone names and the regions' other names are some 1,500 entries).
class TableWalk {
public:
    TableWalk(const AtlasBytes& file, std::uint64_t position) : m_file(file), m_position(position) {}
    // The file position of the next byte.
    std::uint64_t Position() const { return m_position + m_at; }
    // The next `count` bytes (valid until the next Take), else AtlasDamage.
    std::string_view Take(std::size_t count) {
        if (m_at + count > m_window.size()) {
            m_position += m_at;
            m_at = 0;
            m_window = m_file.Read(m_position, std::max(count, kWindowSize));
            if (m_window.size() < count) throw AtlasDamage();
        }
        const std::string_view bytes = m_window.substr(m_at, count);
        m_at += count;
        return bytes;
    }

private:
    static constexpr std::size_t kWindowSize = 4096;
    const AtlasBytes& m_file;
    std::uint64_t m_position; // of the window
    std::string_view m_window;
    std::size_t m_at = 0; // in the window
};

} // namespace

int CompareAtlasKeys(std::string_view a, std::string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int difference = UpperByte(a[i]) - UpperByte(b[i]);
        if (difference != 0) return difference;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::shared_ptr<const AtlasIndex> AtlasBytes::Index() const {
    std::optional<AtlasIndex> index = AtlasIndex::Read(*this);
    return index ? std::make_shared<const AtlasIndex>(std::move(*index)) : nullptr;
}

std::optional<AtlasIndex> AtlasIndex::Read(const AtlasBytes& file) {
    AtlasIndex index;
    index.m_file = &file;
    const std::uint64_t size = file.Size();
    try {
        if (index.Bytes(0, kAtlasMagic.size()) != kAtlasMagic || index.Word(kVersionPosition) != kAtlasVersion)
            return std::nullopt;
        // Each table is walked to check it and then kept whole, read at once.
        const std::uint64_t zoneTable = index.Word(kZoneTablePointerPosition);
        TableWalk zones(file, zoneTable);
        const std::size_t zoneCount = BigEndian(zones.Take(2), 0, 2);
        index.m_zoneStarts.reserve(zoneCount + 1);
        const auto zoneStart = [&] { index.m_zoneStarts.push_back(static_cast<std::uint32_t>(zones.Position() - zoneTable)); };
        for (std::size_t i = 0; i < zoneCount; ++i) {
            zoneStart();
            zones.Take(BigEndian(zones.Take(1), 0, 1));
        }
        zoneStart(); // the end of the last
        index.m_zoneTable = index.Bytes(zoneTable, zones.Position() - zoneTable);
        const std::uint64_t regionNameTable = index.Word(kRegionNamesPointerPosition);
        TableWalk regionNames(file, regionNameTable);
        index.m_regionNameCount = BigEndian(regionNames.Take(2), 0, 2);
        for (std::size_t i = 0; i < index.m_regionNameCount; ++i) {
            const std::string_view head = regionNames.Take(kRegionNameHeadSize);
            RegionOf(head, 0);
            regionNames.Take(BigEndian(head, 2, 1));
        }
        index.m_regionNameTable = index.Bytes(regionNameTable, regionNames.Position() - regionNameTable);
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
        index.ReadDivisions(index.Word(kDivisionsPointerPosition));
    } catch (const AtlasDamage&) {
        return std::nullopt;
    }
    return index;
}

void AtlasIndex::ReadDivisions(std::uint64_t position) {
    if (position == 0) return;
    TableWalk table(*m_file, position);
    m_divisions.resize(BigEndian(table.Take(2), 0, 2));
    for (Division& division : m_divisions) {
        const std::string_view head = table.Take(kRegionNameHeadSize);
        division.region = RegionOf(head, 0);
        division.name = table.Take(BigEndian(head, 2, 1));
    }
    m_divisionNames.resize(BigEndian(table.Take(2), 0, 2));
    for (auto& [key, number] : m_divisionNames) {
        const std::string_view head = table.Take(kRegionNameHeadSize);
        number = static_cast<int>(BigEndian(head, 0, 2));
        if (static_cast<std::size_t>(number) >= m_divisions.size()) throw AtlasDamage();
        key = table.Take(BigEndian(head, 2, 1));
    }
    m_placeDivisions = table.Position();
    // The places' numbers end the table: a file cut short loses them.
    Bytes(m_placeDivisions, 2 * std::uint64_t{m_placeCount});
}

int AtlasIndex::DivisionOf(std::uint32_t place, std::string_view numbers) const {
    if (m_placeDivisions == 0) return kNoDivision;
    if (place >= m_placeCount) throw AtlasDamage();
    const std::uint32_t number = numbers.empty() ? BigEndian(Bytes(m_placeDivisions + 2 * std::uint64_t{place}, 2), 0, 2)
                                                 : BigEndian(numbers, 2 * std::size_t{place}, 2);
    if (number == kNoDivisionNumber) return kNoDivision;
    if (number >= m_divisions.size()) throw AtlasDamage();
    return static_cast<int>(number);
}

const std::vector<std::pair<std::string, int>>& AtlasIndex::RegionNames() const {
    if (!m_regionNames) {
        m_regionNames.emplace(m_regionNameCount);
        std::size_t at = 2; // past the count
        for (auto& [name, row] : *m_regionNames) {
            row = RegionOf(m_regionNameTable, at); // checked when the table was read
            name = m_regionNameTable.substr(at + kRegionNameHeadSize, BigEndian(m_regionNameTable, at + 2, 1));
            at += kRegionNameHeadSize + name.size();
        }
    }
    return *m_regionNames;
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

std::vector<AtlasIndex::NearPlace> AtlasIndex::PlacesSpelledNear(std::string_view text, std::size_t most) const {
    // Every key is read: the key table and the text pool each at once.
    const std::string_view entries = Bytes(m_keys, m_keyCount * kKeyEntrySize);
    const std::string_view pool = m_file->Read(m_pool, m_file->Size() - m_pool);
    SpellingsNear spellings(text, most); // the keys come in order
    std::vector<NearPlace> near;
    for (std::size_t at = 0; at < entries.size(); at += kKeyEntrySize) {
        const std::size_t offset = BigEndian(entries, at, 4);
        if (offset >= pool.size() || offset + 1 + BigEndian(pool, offset, 1) > pool.size()) throw AtlasDamage();
        const std::string_view key = pool.substr(offset + 1, BigEndian(pool, offset, 1));
        const std::size_t distance = spellings.Distance(key);
        if (distance > most) continue;
        const std::uint32_t place = BigEndian(entries, at + 4, 4) & ~kOtherNameBit;
        if (place >= m_placeCount) throw AtlasDamage();
        near.push_back({place, distance});
    }
    return near;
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
    // The first of `count` keys from `from` for which `past` holds (it holds of every key after one it
    // holds of), else the key after them.
    const auto firstWhere = [&](std::uint32_t from, std::uint32_t count, auto past) {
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
    const std::uint32_t first =
        firstWhere(0, m_keyCount, [&](const std::string& key) { return CompareAtlasKeys(key, text) >= 0; });
    // Keys that begin with the text follow it directly in key order, up to the first that does not. They
    // are few against the index: looked for in steps doubled from the first, which read keys near it,
    // then halved within the step that passed them.
    const auto pastThem = [&](const std::string& key) {
        return CompareAtlasKeys(std::string_view(key).substr(0, text.size()), text) > 0;
    };
    std::uint32_t from = first;
    for (std::uint32_t step = 1; from < m_keyCount; step *= 2) {
        const std::uint32_t count = std::min(step, m_keyCount - from);
        if (pastThem(Key(from + count - 1))) return {first, firstWhere(from, count - 1, pastThem)};
        from += count;
    }
    return {first, m_keyCount};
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
    std::string_view divisions;
    if (places.size() > kManyPlaces) {
        table = Bytes(m_places, m_placeCount * kPlaceEntrySize);
        if (m_placeDivisions != 0) divisions = Bytes(m_placeDivisions, 2 * std::uint64_t{m_placeCount});
    }
    std::vector<PlaceFacts> facts;
    facts.reserve(places.size());
    for (const std::uint32_t place : places) {
        const std::uint64_t entry = PlaceEntry(place);
        const std::string_view bytes =
            table.empty() ? Bytes(entry, kPlaceEntrySize) : std::string_view(table).substr(entry - m_places, kPlaceEntrySize);
        facts.push_back({place, RegionOf(bytes, kPlaceRegionAt), BigEndian(bytes, 4, 4), DivisionOf(place, divisions)});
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
    if (zone + 1 >= m_zoneStarts.size()) throw AtlasDamage();
    const std::uint32_t zoneAt = m_zoneStarts[zone] + 1; // past the name's length
    AtlasMatch match = DecodeAtlasRecord(row, record.substr(1, nameLength), data,
                                         m_zoneTable.substr(zoneAt, m_zoneStarts[zone + 1] - zoneAt));
    if (const int division = DivisionOf(place); division != kNoDivision) match.division = m_divisions[division].name;
    return match;
}
