#pragma once
// Where a command's text goes: standard output, or the file of --output written whole or not at all.
#include <string>
#include <string_view>

#include "core/whole_file_writer.h"

// A whole text to standard output or to the file of --output (OutputStream).
void WriteOutput(const std::string& text, const std::string& outputPath);

// A write to a closed pipe returns EPIPE instead of killing the process with SIGPIPE, so that the run
// can end quietly itself. Called once at start.
void IgnoreBrokenPipeSignal();

// An answer written as it is made, so that its memory does not grow with its length. To standard output:
// a reader that has gone (a closed pipe, as "| head") ends the run quietly, with status 0. To the file of
// --output: put in place whole by Finish through a temporary file beside it, and not at all when the run
// stops before; a device or fifo (/dev/stdout, a named pipe) is written where it is, never replaced. A
// path that cannot take the file (no folder, no permission, a socket, a folder, another user's link or
// file in a sticky folder anyone may write to) throws InputError naming --output when the stream is
// made, before any work; a failure while writing throws ComputeError naming the file.
class OutputStream {
public:
    explicit OutputStream(const std::string& outputPath);
    void Write(std::string_view text);
    // Everything written goes out; the file is put in place.
    void Finish();

private:
    void Flush();

    std::string m_path;
    std::string m_buffer;
    CWholeFileWriter m_file;
};
