#pragma once
// The files the program works from, which no output may become: those it and the Swiss Ephemeris
// library hold open (the planet files, the star catalogue's copy, the cache's files) and the folders the
// library reads from. The library opens its files without the close-on-exec mark; the program marks
// them, so that no program it starts inherits one.
#include <string>
#include <vector>

#include <sys/stat.h>

// Notes the folders handed to the library, the first searched first (the checked star catalogue's, the
// ephemeris folder): nothing is written into them.
void NoteLibraryFolders(const std::vector<std::string>& folders);

// True when the folder of status `folder` is one the library reads from.
bool IsLibraryFolder(const struct stat& folder);

// True when the file of status `file` is one this process holds open and was not started with: in the
// programs, any descriptor but those it inherited (IsInheritedDescriptor); in another program that loaded
// this code (Python), those opened while a CloseOnExecOpenedMeanwhile lived.
bool IsProgramFile(const struct stat& file);

// Marks close-on-exec every descriptor the process holds but those it was started with and standard
// input, output and error (which a child may have been given anew). Called before the programs start
// another program.
void MarkOwnDescriptorsCloseOnExec();

// In another program that loaded this code (Python), whose own descriptors are its own affair: those
// opened while this lives (the library's, the program's) are marked close-on-exec when it goes, and
// counted as the program's files (IsProgramFile).
class CloseOnExecOpenedMeanwhile {
public:
    CloseOnExecOpenedMeanwhile();
    ~CloseOnExecOpenedMeanwhile();
    CloseOnExecOpenedMeanwhile(const CloseOnExecOpenedMeanwhile&) = delete;
    CloseOnExecOpenedMeanwhile& operator=(const CloseOnExecOpenedMeanwhile&) = delete;

private:
    std::vector<int> m_before; // the descriptors open when it was made
};
