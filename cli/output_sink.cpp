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
