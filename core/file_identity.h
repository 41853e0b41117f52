#pragma once
// Whether a path still names a file open, for a process about to remove a file it opened and locked:
// another may have removed it meanwhile and made another of the same name. And what tells a file's
// version without reading it, for a cache kept by the files it was made from.
#include <string>

// True when `path` names the file open as `fd`, not another made in its place (nor nothing).
bool NamesOpenFile(int fd, const char* path);

// "<size> <modification time, s.ns> <change time, s.ns> <device>:<inode>" of the file at `path` (a link
// followed): it changes whenever the file is written, replaced or touched, the change time being one no
// user can set back. "none" when the file cannot be looked at.
std::string FileIdentity(const std::string& path);

// The file that holds the code of this process's checks: the program's own file, or the shared library
// the code was loaded from (the Python module), not the interpreter that loaded it. Its absolute path;
// empty when it cannot be told.
std::string RunningCodeFile();
