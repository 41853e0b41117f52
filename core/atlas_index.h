#pragma once
// The name index at the end of an atlas file (see core/atlas.h): every place by its name and by its
// other names, in key order, so that a name is found by a binary search rather than a walk over the
// places; and each place's record, population and region row.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/atlas_bytes.h"
#include "core/atlas_match.h"

// Thrown by the index's readers where the file is damaged: a position past its end, a region row past
// the region table.
class AtlasDamage : public std::runtime_error {
public:
    AtlasDamage() : std::runtime_error("damaged atlas") {}
};

// The order of the index: bytes compared with the ASCII letters upper-cased (no other byte changed), a
// name before the longer names it begins with. Negative, 0 or positive.
int CompareAtlasKeys(std::string_view a, std::string_view b);

class AtlasIndex {
public:
    // The index of the atlas file `file` (kept by the caller while the index is used), with its zone
    // names; nothing when the header, the zone-name table or the index's own sizes are damaged.
    static std::optional<AtlasIndex> Read(const AtlasBytes& file);

    // Keys [first, last) in index order.
    struct KeyRange {
        std::uint32_t first = 0, last = 0;
    };
    // The keys that begin with `text` (ASCII letters in any case).
    KeyRange Beginning(std::string_view text) const;
    // The keys equal to `text` (ASCII letters in any case).
    KeyRange Equal(std::string_view text) const;

    std::uint32_t PlaceCount() const { return m_placeCount; }
    // The longest name or other name in the file, in bytes: no longer text names a place.
    std::size_t LongestKey() const { return m_longestKey; }

    std::string Key(std::uint32_t key) const;
    // The places of the keys within `most` edits of `text` (SpellingsNear), each with its
    // distance; a place as often as its keys are near.
    struct NearPlace {
        std::uint32_t place = 0;
        std::size_t distance = 0;
    };
    std::vector<NearPlace> PlacesSpelledNear(std::string_view text, std::size_t most) const;
    // The places of the keys, read together.
    std::vector<std::uint32_t> PlacesOf(KeyRange keys) const;

    // The other names of regions the atlas keeps ("Russian Federation", "UK"), each a FoldPlaceName key
    // with its region row; made when first asked for, as only a text with a comma reads them.
    const std::vector<std::pair<std::string, int>>& RegionNames() const;

    // The countries' first-level divisions the file keeps (none in a file without them): each one's
    // region row and name ("Tamil Nadu"), by number.
    struct Division {
        int region = 0;
        std::string name;
    };
    const std::vector<Division>& Divisions() const { return m_divisions; }
    // The names the divisions are written by, each a FoldPlaceName key ("TAMIL NADU", "TN") with its
    // division's number.
    const std::vector<std::pair<std::string, int>>& DivisionNames() const { return m_divisionNames; }

    // A place by its number in the file (0 to PlaceCount() - 1): its record decoded, its region row and
    // division, its population as the file's source gives it (0 where unknown).
    AtlasMatch Place(std::uint32_t place) const;
    struct PlaceFacts {
        std::uint32_t place = 0;
        int region = 0;
        std::uint32_t population = 0;
        int division = kNoDivision; // its number in Divisions()
    };
    static constexpr int kNoDivision = -1;
    // The region rows and populations of `places`, in their order.
    std::vector<PlaceFacts> Facts(const std::vector<std::uint32_t>& places) const;

private:
    std::uint32_t Word(std::uint64_t position) const;
    // Exactly `count` bytes from `position`, else AtlasDamage.
    std::string_view Bytes(std::uint64_t position, std::size_t count) const;
    std::uint64_t PlaceEntry(std::uint32_t place) const;
    // The region row in the two bytes at `at`, else AtlasDamage.
    static int RegionOf(std::string_view bytes, std::size_t at);
    // Reads the division table at `position` (0: none), else AtlasDamage.
    void ReadDivisions(std::uint64_t position);
    // The division of `place`, from the places' division numbers `numbers` where they were read whole
    // (empty: read for the place alone).
    int DivisionOf(std::uint32_t place, std::string_view numbers = {}) const;

    const AtlasBytes* m_file = nullptr;
    // The zone-name table as the file holds it, and where in it each name's entry begins, by number,
    // then where the last ends.
    std::string m_zoneTable;
    std::vector<std::uint32_t> m_zoneStarts;
    // The table of the regions' other names as the file holds it, its rows checked, and what RegionNames
    // made of it.
    std::string m_regionNameTable;
    std::size_t m_regionNameCount = 0;
    mutable std::optional<std::vector<std::pair<std::string, int>>> m_regionNames;
    std::vector<Division> m_divisions;
    std::vector<std::pair<std::string, int>> m_divisionNames;
    std::uint64_t m_placeDivisions = 0; // file position of the places' division numbers, 0 for none
    std::uint32_t m_placeCount = 0, m_keyCount = 0;
    std::size_t m_longestKey = 0;
    std::uint64_t m_places = 0, m_keys = 0, m_pool = 0; // file positions of the three tables
};
