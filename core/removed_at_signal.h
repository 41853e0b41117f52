#pragma once
// A path that this process makes and removes itself (its private folder, the temporary file of a write),
// removed also when SIGTERM (a shut-down, `kill`), SIGHUP (its terminal closed) or SIGINT (Ctrl+C in its
// terminal) ends the process; the signal then ends it as it would have. The handlers are put in place
// before the first path is made, and a signal the process ignores stays ignored.
//
// The path is made and let go with those signals held off in the calling thread, and a handler that runs
// meanwhile in another thread waits until that is done: whenever the signal comes, what was made is
// removed, and never a path of the same name that another process made. Only the process that made the
// path removes it (never a child that inherited it).
#include <functional>
#include <string>

#include <sys/types.h>

class CRemovedAtSignal {
public:
    CRemovedAtSignal() = default;
    CRemovedAtSignal(const CRemovedAtSignal&) = delete;
    CRemovedAtSignal& operator=(const CRemovedAtSignal&) = delete;
    // Removes the path still held.
    ~CRemovedAtSignal() { Remove(); }

    // Calls `make` on `path`, which it may change in place (as mkdtemp does) and whose final form comes back
    // in `path`; what it made (true) is held from then on: the path, or a folder and what it holds `depth`
    // levels down (a link in it is removed, never followed). `make` runs while no handler may: it makes
    // system calls only (nothing that allocates or locks). Nothing else may be held already.
    bool Make(std::string& path, int depth, const std::function<bool(char* path)>& make);

    // Calls `act` on the held path (moving it elsewhere, say), which is let go at once: no signal comes
    // between. `act` is bound as `make` is. In a child that inherited the path, it is let go untouched.
    void LetGo(const std::function<void(const char* path)>& act);

    // Removes the held path and lets it go.
    void Remove();

private:
    // What is held, and its place among those the handlers remove: -1 where none was free (many writes at
    // once) or the path is longer than any the system takes; the path is then removed and let go alike,
    // but not at a signal.
    std::string m_path;
    int m_depth = 0;
    pid_t m_maker = 0;
    int m_slot = -1;
};
