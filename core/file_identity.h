#pragma once
// Whether a path still names a file open, for a process about to remove a file it opened and locked:
// another may have removed it meanwhile and made another of the same name.

// True when `path` names the file open as `fd`, not another made in its place (nor nothing).
bool NamesOpenFile(int fd, const char* path);
