#pragma once
// A file written whole from pieces, for a text too long to hold at once (core/whole_file.h writes one
// held whole the same way).
#include <string>

#include "core/removed_at_signal.h"
#include "core/whole_file.h"

// The same write in pieces, for a text too long to hold whole: Open makes the temporary file beside the
// target, Append adds to it, Commit puts it in place. A writer dropped before its Commit, or a failed
// step, removes the temporary file and leaves the target as it was.
class CWholeFileWriter {
public:
    CWholeFileWriter() = default;
    CWholeFileWriter(const CWholeFileWriter&) = delete;
    CWholeFileWriter& operator=(const CWholeFileWriter&) = delete;
    ~CWholeFileWriter();

    FileWriteResult Open(const std::string& path);
    FileWriteResult Append(const std::string& text);
    FileWriteResult Commit();

private:
    FileWriteResult Fail(const char* what, int error);

    std::string m_target, m_folder;
    CRemovedAtSignal m_temporary;
    int m_fd = -1;
};
