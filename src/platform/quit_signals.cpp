/*
 * Turns termination signals into one process-wide flag, so that shutdown runs in ordinary code
 * that polls it and not inside a signal handler.
 */
#include "platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<bool> isQuitSignalled = false;

// C linkage matches what `sigaction` expects; the handler does nothing but store.
extern "C" void OnQuitSignal(int) {
    isQuitSignalled.store(true);
}

}  // namespace

void WatchQuitSignals() {
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IsQuitSignalled() {
    return isQuitSignalled.load();
}

}  // namespace platform
