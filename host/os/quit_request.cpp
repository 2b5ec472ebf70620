#include "host/os/quit_request.h"

#include <signal.h>

#include <atomic>

namespace host {
namespace {

std::atomic<int> g_quitRequested{0};
static_assert(std::atomic<int>::is_always_lock_free, "the flag is set from a signal handler");

void OnQuitSignal(int) { g_quitRequested.store(1, std::memory_order_relaxed); }

}  // namespace

void InstallQuitRequestHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler runs once; the next signal of the same kind takes its default action.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

bool QuitRequested() { return g_quitRequested.load(std::memory_order_relaxed) != 0; }

void RequestQuit() { g_quitRequested.store(1, std::memory_order_relaxed); }

void ClearQuitRequest() { g_quitRequested.store(0, std::memory_order_relaxed); }

}  // namespace host
