#pragma once
// A file written whole from pieces, for a text too long to hold at once (core/whole_file.h writes one
// held whole the same way).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/removed_at_signal.h"
#include "core/whole_file.h"

// What the temporary file's name adds to the target's at most: ".tmp-" and a 32-bit number. A target
// whose name leaves no room for it within the longest name its folder takes has a temporary named after
// its first bytes.
constexpr std::size_t kTemporaryNameSuffixBytes = 15;

// Removes the temporary files ("<stem>.tmp-<number>") in `folder` whose stem `ofTarget` accepts, that
// writes ended midway left: those whose lock it can take, held while they go, never one that another
// write, of this process or another, is still writing. What is no regular file is passed over unopened.
void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view stem)>& ofTarget);

// Why a write at `path`, or into the folder `path`, would be refused by what its path passes through (a
// link another user owns in a sticky folder anyone may write to, at any depth, a part that cannot be
// looked at); empty when nothing on the way refuses it.
std::string PathRefusal(const std::string& path);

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

    std::string m_target; // the file written, links followed, as messages name it
    int m_folder = -1;    // the folder that holds it, each part of its path checked
    std::string m_name;   // its name in that folder
    CRemovedAtSignal m_temporary;
    bool m_inPlace = false; // a device or fifo written where it is: no temporary file
    int m_fd = -1;
};
