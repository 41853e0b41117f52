#pragma once
// Builds small atlas files for tests and the reader's fuzz target, in the layout of core/atlas.h:
// one node per region, a letter group per initial, the last group and the closing node of size 0, the
// zone-name table, then the name index.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TestPlace {
    std::string name;
    double longitude = 0;                      // degrees, positive east
    double latitude = 0;                       // degrees, positive north
    double standardZone = 0, daylightZone = 0; // hours, positive east (whole quarter hours)
    std::string zone = "Etc/UTC";              // IANA zone name
    int firstValue = 0, secondValue = 0;
    std::uint32_t population = 0;
    std::vector<std::string> otherNames = {}; // as written; the index keys them folded
};

class AtlasBuilder {
public:
    // Places are written by region row, in each in the order they are added, grouped by their
    // upper-cased initial.
    AtlasBuilder& Add(std::string_view regionCode, TestPlace place);
    // Another name of a region ("Russian Federation"), kept in the region-name table.
    AtlasBuilder& NameRegion(std::string_view name, std::string_view regionCode);
    // The file's bytes.
    std::string Build() const;

private:
    std::map<std::string, std::vector<TestPlace>, std::less<>> m_places;
    std::vector<std::pair<std::string, std::string>> m_regionNames; // name, region code
};

// Byte offsets into a built atlas, for tests that damage one field.
inline constexpr std::size_t kAtlasVersionOffset = 15;
inline constexpr std::size_t kAtlasZoneTablePointer = 19;
inline constexpr std::size_t kAtlasIndexPointer = 23;
inline constexpr std::size_t kAtlasRegionNamesPointer = 27;
inline constexpr std::size_t kAtlasOffsetTable = 100;
inline constexpr std::size_t kAtlasIndexHead = 9;       // place count, key count, longest key
inline constexpr std::size_t kAtlasPlaceEntry = 10;     // record position, population, region row
inline constexpr std::size_t kAtlasKeyEntry = 8;        // text offset, place number

std::uint32_t ReadBigEndian32(const std::string& bytes, std::size_t at);
void WriteBigEndian32(std::string& bytes, std::size_t at, std::uint32_t value);

// A file in the test's temporary folder holding `bytes`, removed when the object goes.
class TestFile {
public:
    TestFile(const std::string& fileName, const std::string& bytes);
    ~TestFile();
    TestFile(const TestFile&) = delete;
    TestFile& operator=(const TestFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
