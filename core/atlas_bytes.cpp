#include "core/atlas_bytes.h"

#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/atlas_index.h"
#include "core/file_identity.h"
#include "core/whole_file.h"

std::string_view AtlasMemoryBytes::Read(std::uint64_t position, std::size_t count) const {
    if (position >= m_bytes.size()) return {};
    return m_bytes.substr(position, count);
}

// The bytes of an open file mapped read-only, unmapped when the last look-up reading them ends.
class AtlasMapping {
public:
    // Maps the `size` bytes of `fd`, which may be closed then; `Mapped()` says whether it could. An
    // empty file is mapped as no bytes.
    AtlasMapping(int fd, std::uint64_t size) {
        if (size == 0) return;
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address == MAP_FAILED) {
            m_failed = true;
            return;
        }
        m_bytes = std::string_view(static_cast<const char*>(address), size);
    }
    ~AtlasMapping() {
        if (!m_bytes.empty()) ::munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
    }
    AtlasMapping(const AtlasMapping&) = delete;
    AtlasMapping& operator=(const AtlasMapping&) = delete;

    bool Mapped() const { return !m_failed; }
    std::string_view Bytes() const { return m_bytes; }
    // The index of the bytes, read at its first use; null for a damaged file.
    const AtlasIndex* Index() const {
        std::call_once(m_indexRead, [this] {
            m_indexBytes.emplace(m_bytes);
            m_index = AtlasIndex::Read(*m_indexBytes);
            // Made now, so that the kept index is only ever read.
            if (m_index) m_index->RegionNames();
        });
        return m_index ? &*m_index : nullptr;
    }

private:
    std::string_view m_bytes;
    bool m_failed = false;
    mutable std::once_flag m_indexRead;
    mutable std::optional<AtlasMemoryBytes> m_indexBytes; // what the index reads through
    mutable std::optional<AtlasIndex> m_index;
};

namespace {

// The mapping of the file at `path`: the one kept while the file there is the same, else a new one,
// then kept in its place. Null when the file cannot be opened or mapped, or is no regular file. Each
// thread keeps its own: no lock is waited for, nor held by a thread that is gone in a forked child.
std::shared_ptr<const AtlasMapping> MappingOf(const std::string& path) {
    struct Kept {
        std::string path, identity;
        std::shared_ptr<const AtlasMapping> mapping;
    };
    thread_local Kept kept;
    // Taken before the file is opened: a file put in its place meanwhile differs from it next time.
    const std::string identity = FileIdentity(path);
    if (kept.mapping && kept.path == path && kept.identity == identity) return kept.mapping;
    FileReadResult failure;
    const int fd = OpenRegularFile(path, failure);
    if (fd < 0) return nullptr;
    struct stat status {};
    std::shared_ptr<const AtlasMapping> mapping;
    if (::fstat(fd, &status) == 0)
        mapping = std::make_shared<const AtlasMapping>(fd, static_cast<std::uint64_t>(status.st_size));
    ::close(fd);
    if (!mapping || !mapping->Mapped()) return nullptr;
    kept = {path, identity, mapping};
    return mapping;
}

} // namespace

AtlasFileBytes::AtlasFileBytes(const std::string& path)
    : m_mapping(MappingOf(path)), m_bytes(m_mapping ? m_mapping->Bytes() : std::string_view()) {}

std::shared_ptr<const AtlasIndex> AtlasFileBytes::Index() const {
    const AtlasIndex* index = m_mapping ? m_mapping->Index() : nullptr;
    // It lives as long as the mapping.
    return index ? std::shared_ptr<const AtlasIndex>(m_mapping, index) : nullptr;
}
