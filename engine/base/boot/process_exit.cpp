#include "engine/base/boot/process_exit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/base/boot/boot.h"

void XQBoot_ExitProcess() {
    static std::atomic<int> running{0};
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    if (running.exchange(1) == 0) {
        boot->quitFlag.store(1);
        boot->RunExitCallbacks();
        std::fflush(nullptr);
        std::_Exit(boot->exitCode.load());
    }
    // A second caller (another thread, or a callback) waits for the first to end the process.
    for (;;) {
    }
}
