#pragma once
// A file written whole from pieces, for a text too long to hold at once (core/whole_file.h writes one
// held whole the same way).
#include <string>
#include <string_view>

#include "core/removed_at_signal.h"
#include "core/whole_file.h"

// The same write in pieces, for a text too long to hold whole: Open makes the temporary file beside the
// target, Append adds to it, Commit puts it in place. A writer dropped before its Commit, or a failed
// step, removes the temporary file and leaves the target as it was. Links, shared folders and files that
// are not regular are treated as WriteFileWhole treats them; with SpecialTarget::kWriteInPlace a device
// or fifo is written where it is, and Commit then only closes it.
class CWholeFileWriter {
public:
    CWholeFileWriter() = default;
    CWholeFileWriter(const CWholeFileWriter&) = delete;
    CWholeFileWriter& operator=(const CWholeFileWriter&) = delete;
    ~CWholeFileWriter();

    // Nothing is written yet; a failure here is `pathRefused`.
    FileWriteResult Open(const std::string& path, SpecialTarget special = SpecialTarget::kRefuse);
    FileWriteResult Append(std::string_view text);
    FileWriteResult Commit();

private:
    FileWriteResult Fail(const char* what, int error);

    std::string m_target; // the file written, links followed
    CRemovedAtSignal m_temporary;
    bool m_inPlace = false; // a device or fifo written where it is: no temporary file
    int m_fd = -1;
};
