#include "core/removed_at_signal.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "core/ending_signals.h"

namespace {

// One path the handlers remove. `busy` names the process one of whose threads is changing the slot (0:
// none), `holder` the process that holds the path (0: none); a child that inherited either from its
// parent sees another process's number there, and neither waits on nor removes it.
struct Slot {
    std::atomic<pid_t> busy{0};
    std::atomic<pid_t> holder{0};
    int depth = 0;
    char path[PATH_MAX] = "";
};
static_assert(std::atomic<pid_t>::is_always_lock_free, "a signal handler reads the slots");

// Room for the private folder and the writes that may run at once.
Slot g_slots[8];

void RemoveEntry(int parent, const char* name, int depth) {
    if (::unlinkat(parent, name, 0) == 0 || errno != EISDIR || depth == 0) return;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    alignas(dirent64) char entries[4096];
    for (ssize_t size; (size = ::getdents64(folder, entries, sizeof entries)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            at += entry->d_reclen;
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                RemoveEntry(folder, entry->d_name, depth - 1);
        }
    }
    ::close(folder);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Removes what this process holds, once every slot one of its threads is changing is done, and lets the
// signal end the process as it would have (the handler was reset on entry, and the signal waits until
// the handler returns).
void RemoveHeldAndEnd(int signal) {
    const int savedErrno = errno;
    const pid_t self = ::getpid();
    for (Slot& slot : g_slots) {
        // Another thread, with these signals held off, makes a few system calls.
        while (slot.busy.load() == self) {
        }
        if (slot.holder.load() == self) RemoveEntry(AT_FDCWD, slot.path, slot.depth);
    }
    ::raise(signal);
    errno = savedErrno;
}

void InstallHandlers() {
    [[maybe_unused]] static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = RemoveHeldAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
        for (const int signal : kEndingSignals) {
            struct sigaction previous = {};
            if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL)
                ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
}

// Marks `slot` busy for this process, waiting while another of its threads has it.
bool TakeBusy(Slot& slot, bool wait) {
    const pid_t self = ::getpid();
    for (pid_t none = 0; !slot.busy.compare_exchange_weak(none, self); none = 0)
        if (!wait && none != 0) return false;
    return true;
}

} // namespace

bool CRemovedAtSignal::Make(std::string& path, int depth, const std::function<bool(char* path)>& make) {
    InstallHandlers();
    m_path.clear();
    const EndingSignalsHeld held;
    const pid_t self = ::getpid();
    for (int index = 0; path.size() < sizeof Slot::path && index < static_cast<int>(std::size(g_slots));
         ++index) {
        Slot& slot = g_slots[index];
        if (!TakeBusy(slot, false)) continue;
        if (slot.holder.load() != 0) {
            slot.busy.store(0);
            continue;
        }
        path.copy(slot.path, path.size());
        slot.path[path.size()] = '\0';
        slot.depth = depth;
        const bool made = make(slot.path);
        if (made) slot.holder.store(self);
        slot.busy.store(0);
        // Nothing that allocates while the slot is busy: a handler waiting on it may have stopped a
        // thread inside the allocator.
        if (made) {
            path = slot.path;
            m_path = path;
            m_depth = depth;
            m_maker = self;
            m_slot = index;
        }
        return made;
    }
    if (!make(path.data())) return false;
    m_path = path;
    m_depth = depth;
    m_maker = self;
    return true;
}

void CRemovedAtSignal::LetGo(const std::function<void(const char* path)>& act) {
    if (m_path.empty()) return;
    if (m_maker != ::getpid()) {
        // A child's copy of its parent's hold: the path is the parent's.
    } else if (m_slot < 0) {
        act(m_path.c_str());
    } else {
        const EndingSignalsHeld held;
        Slot& slot = g_slots[m_slot];
        TakeBusy(slot, true);
        act(slot.path);
        slot.holder.store(0);
        slot.busy.store(0);
    }
    m_path.clear();
    m_slot = -1;
}

void CRemovedAtSignal::Remove() {
    LetGo([depth = m_depth](const char* path) { RemoveEntry(AT_FDCWD, path, depth); });
}
