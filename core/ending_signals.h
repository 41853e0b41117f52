#pragma once
// The signals that end the program at its user's or the system's word, and a guard that holds them off.

#include <csignal>

#include <pthread.h>

inline constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Holds the ending signals off in this thread while it lives (or until Release): a fork in between hands
// the child none before it has put its own handlers in place, and a path is never half registered.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : kEndingSignals) sigaddset(&ending, signal);
        ::pthread_sigmask(SIG_BLOCK, &ending, &m_previous);
    }
    ~EndingSignalsHeld() { Release(); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    void Release() const { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

private:
    sigset_t m_previous;
};
