#include "cli/output_sink.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "cli/cli_errors.h"
#include "core/whole_file.h"

void IgnoreBrokenPipeSignal() {
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteStandardOutput(const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EPIPE) _exit(kExitSuccess);
        if (written < 0) throw ComputeError(std::string("cannot write the output: ") + std::strerror(errno));
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

void WriteOutput(const std::string& text, const std::string& outputPath) {
    if (outputPath.empty()) return WriteStandardOutput(text);
    if (const FileWriteResult written = WriteFileWhole(outputPath, text); !written.ok)
        throw ComputeError(written.message);
}

namespace {

// Pieces are handed on in blocks of this size: few system calls, little memory.
constexpr std::size_t kOutputBlock = 1 << 16;

void Check(const FileWriteResult& result) {
    if (!result.ok) throw ComputeError(result.message);
}

} // namespace

OutputStream::OutputStream(const std::string& outputPath) : m_path(outputPath) {
    if (!m_path.empty()) Check(m_file.Open(m_path));
}

void OutputStream::Write(const std::string& text) {
    m_buffer += text;
    if (m_buffer.size() >= kOutputBlock) Flush();
}

void OutputStream::Flush() {
    if (m_path.empty())
        WriteStandardOutput(m_buffer);
    else
        Check(m_file.Append(m_buffer));
    m_buffer.clear();
}

void OutputStream::Finish() {
    Flush();
    if (!m_path.empty()) Check(m_file.Commit());
}
