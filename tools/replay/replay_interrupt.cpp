/*
 * Stores the signal that should end the run, so that ordinary code can look it up later instead of
 * working inside the handler.
 */
#include "tools/replay/replay_interrupt.h"

#include <csignal>
#include <cstdlib>

namespace {

// Volatile sig_atomic_t is the type a signal handler may write while other code reads it.
volatile std::sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

}  // namespace

void CatchInterrupts() {
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    struct sigaction action {};
    action.sa_handler = Catch;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A run started under nohup goes on when its terminal closes.
    struct sigaction hangup {};
    if (sigaction(SIGHUP, nullptr, &hangup) == 0 && hangup.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

int CaughtInterrupt() { return caught; }
