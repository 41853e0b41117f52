/*
 * Sends a command's text out in blocks. OutputStream gathers the written pieces in a buffer and
 * passes it on once it reaches 64 KiB. The buffer goes either to standard output through raw write
 * calls or to CWholeFileWriter, whose Commit in Finish puts the file in place. Write may be called
 * any number of times, then Finish is called once.
 */
#include "cli/output_sink.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "cli/cli_errors.h"

namespace {

// Pieces are handed on in blocks of this size: few system calls, little memory.
constexpr std::size_t kOutputBlock = 1 << 16;

void WriteStandardOutput(std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop carries on from what is left. A call
        // cut short by a signal (EINTR) is simply tried again.
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // With SIGPIPE ignored, a reader that has gone shows up as EPIPE here. The process then
        // ends at once with success status, without unwinding the stack.
        if (written < 0 && errno == EPIPE) _exit(kExitSuccess);
        if (written < 0) throw ComputeError(std::string("cannot write the output: ") + std::strerror(errno));
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void Check(const FileWriteResult& result) {
    if (!result.ok) throw ComputeError(result.message);
}

} // namespace

void IgnoreBrokenPipeSignal() {
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteOutput(const std::string& text, const std::string& outputPath) {
    OutputStream out(outputPath);
    out.Write(text);
    out.Finish();
}

OutputStream::OutputStream(const std::string& outputPath) : m_path(outputPath) {
    if (m_path.empty()) return;
    if (const FileWriteResult opened = m_file.Open(m_path, SpecialTarget::kWriteInPlace); !opened.ok)
        throw InputError("--output", opened.message);
}

void OutputStream::Write(std::string_view text) {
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
