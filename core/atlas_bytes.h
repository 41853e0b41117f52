#pragma once
// Where an atlas's bytes are read from: the file itself, a few bytes at a time where a look-up needs
// them (a look-up reads some hundred scattered bytes of a file of megabytes), or bytes held in memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class AtlasBytes {
public:
    virtual ~AtlasBytes() = default;
    virtual std::uint64_t Size() const = 0;
    // Up to `count` bytes from `position` (fewer where the file ends first, none past its end).
    virtual std::string_view Read(std::uint64_t position, std::size_t count) const = 0;
};

class AtlasMemoryBytes : public AtlasBytes {
public:
    explicit AtlasMemoryBytes(std::string_view bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    std::string_view Read(std::uint64_t position, std::size_t count) const override;

private:
    std::string_view m_bytes;
};

// An atlas file opened for reading; `Opened()` is false when it cannot be opened or is no regular file
// (a fifo in its place would hold a look-up for ever). Small reads are served from blocks of the file
// kept once read: a binary search's last steps fall in blocks its first steps read.
class AtlasFileBytes : public AtlasBytes {
public:
    explicit AtlasFileBytes(const std::string& path);
    ~AtlasFileBytes() override;
    AtlasFileBytes(const AtlasFileBytes&) = delete;
    AtlasFileBytes& operator=(const AtlasFileBytes&) = delete;

    bool Opened() const { return m_fd >= 0; }
    std::uint64_t Size() const override { return m_size; }
    // The bytes stay valid until the next read.
    std::string_view Read(std::uint64_t position, std::size_t count) const override;

private:
    // Reads [position, position + count) of the file into `out`; fewer bytes where it cannot be read.
    void ReadInto(std::uint64_t position, std::size_t count, std::string& out) const;
    const std::string& Block(std::uint64_t number) const;

    int m_fd = -1;
    std::uint64_t m_size = 0;
    mutable std::string m_buffer;
    mutable std::unordered_map<std::uint64_t, std::string> m_blocks;
};
