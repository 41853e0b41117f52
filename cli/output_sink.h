#pragma once
// Where a command's text goes: standard output, or the file of --output written whole or not at all.
#include <string>

#include "core/whole_file_writer.h"

// Standard output: a reader that has gone (a closed pipe, as "| head") ends the run quietly, with
// status 0. --output: the file replaced whole through a temporary beside it; throws ComputeError naming
// the file when it cannot be written.
void WriteOutput(const std::string& text, const std::string& outputPath);

// Writes to standard output as it comes (a batch's lines); the same quiet end at a closed pipe.
void WriteStandardOutput(const std::string& text);

// A write to a closed pipe returns EPIPE instead of killing the process with SIGPIPE, so that the run
// can end quietly itself. Called once at start.
void IgnoreBrokenPipeSignal();

// An answer written as it is made, so that its memory does not grow with its length: to standard output
// (the same quiet end at a closed pipe), or to the file of --output, put in place whole by Finish and
// not at all when the run stops before it. Throws ComputeError naming the file when it cannot be written.
class OutputStream {
public:
    explicit OutputStream(const std::string& outputPath);
    void Write(const std::string& text);
    // Everything written goes out; the file is put in place.
    void Finish();

private:
    void Flush();

    std::string m_path;
    std::string m_buffer;
    CWholeFileWriter m_file;
};
