#include "core/atlas_bytes.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "core/whole_file.h"

std::string_view AtlasMemoryBytes::Read(std::uint64_t position, std::size_t count) const {
    if (position >= m_bytes.size()) return {};
    return m_bytes.substr(position, count);
}

AtlasFileBytes::AtlasFileBytes(const std::string& path) {
    FileReadResult failure;
    m_fd = OpenRegularFile(path, failure);
    struct stat status {};
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0) m_size = static_cast<std::uint64_t>(status.st_size);
}

AtlasFileBytes::~AtlasFileBytes() {
    if (m_fd >= 0) ::close(m_fd);
}

namespace {

// Small blocks: a look-up reads some fifty of them, and what it keeps stays well below what the memory
// allocator hands back to the system at once when freed (128 KB), which costs more than the reads.
constexpr std::uint64_t kBlockSize = 512;
constexpr std::size_t kMostBlocks = 128;

} // namespace

void AtlasFileBytes::ReadInto(std::uint64_t position, std::size_t count, std::string& out) const {
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, out.data() + done, count - done, static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // the file shrank or cannot be read: what was read is all there is
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
}

const std::string& AtlasFileBytes::Block(std::uint64_t number) const {
    const auto kept = m_blocks.find(number);
    if (kept != m_blocks.end()) return kept->second;
    if (m_blocks.size() >= kMostBlocks) m_blocks.clear();
    std::string& block = m_blocks[number];
    ReadInto(number * kBlockSize, static_cast<std::size_t>(std::min(kBlockSize, m_size - number * kBlockSize)), block);
    return block;
}

std::string_view AtlasFileBytes::Read(std::uint64_t position, std::size_t count) const {
    if (position >= m_size) return {};
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - position));
    const std::uint64_t first = position / kBlockSize, last = (position + count - 1) / kBlockSize;
    if (count == 0 || last - first > 1) {
        ReadInto(position, count, m_buffer);
        return m_buffer;
    }
    const std::string& head = Block(first);
    const std::size_t offset = static_cast<std::size_t>(position - first * kBlockSize);
    if (first == last) return std::string_view(head).substr(std::min(offset, head.size()), count);
    m_buffer.assign(head, std::min(offset, head.size()));
    m_buffer += Block(last); // copied after the first: reading the second block may drop the first
    m_buffer.resize(std::min(m_buffer.size(), count));
    return m_buffer;
}
