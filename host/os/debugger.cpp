#include "host/os/debugger.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace host {

bool DebuggerAttached() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return false;
    char line[256];
    bool attached = false;
    while (std::fgets(line, sizeof(line), f) != nullptr) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            const char* p = line + 10;
            while (*p == ' ' || *p == '\t') ++p;
            attached = *p != '0' && *p >= '1' && *p <= '9';
            break;
        }
    }
    std::fclose(f);
    return attached;
}

void BreakIfDebuggerAttached() {
    if (DebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace host
