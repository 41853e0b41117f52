#pragma once
// Where an atlas's bytes are read from: the file, mapped into memory, or bytes held in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AtlasIndex;
class AtlasMapping; // a file's bytes mapped into memory (atlas_bytes.cpp)

class AtlasBytes {
public:
    virtual ~AtlasBytes() = default;
    virtual std::uint64_t Size() const = 0;
    // Up to `count` bytes from `position` (fewer where the file ends first, none past its end).
    virtual std::string_view Read(std::uint64_t position, std::size_t count) const = 0;
    // The file's index (AtlasIndex::Read), valid while the returned pointer is held; null for a damaged
    // file. Read at each call, unless the bytes keep it.
    virtual std::shared_ptr<const AtlasIndex> Index() const;
};

class AtlasMemoryBytes : public AtlasBytes {
public:
    explicit AtlasMemoryBytes(std::string_view bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    std::string_view Read(std::uint64_t position, std::size_t count) const override;

private:
    std::string_view m_bytes;
};

// An atlas file opened for reading, mapped into memory: a look-up reads some hundred scattered bytes of a
// file of megabytes, which the system then pages in alone, shared by every process that reads the file.
// A file's mapping is kept by the thread that made it and taken again while the file at the path is the
// same (FileIdentity): a look-up after the first opens and reads nothing, which the web service's
// workers do for every request. `Opened()` is false when it cannot be opened or is no regular file (a fifo in
// its place would hold a look-up for ever). The atlas is replaced by renaming a new file into place,
// never written over, so that a mapping holds the file it was made of.
class AtlasFileBytes : public AtlasBytes {
public:
    explicit AtlasFileBytes(const std::string& path);

    bool Opened() const { return m_mapping != nullptr; }
    std::uint64_t Size() const override { return m_bytes.Size(); }
    // The bytes stay valid while this object lives.
    std::string_view Read(std::uint64_t position, std::size_t count) const override {
        return m_bytes.Read(position, count);
    }
    // Read once a mapping and kept with it: every look-up of a worker's requests reads the same index.
    std::shared_ptr<const AtlasIndex> Index() const override;

private:
    std::shared_ptr<const AtlasMapping> m_mapping;
    AtlasMemoryBytes m_bytes;
};
