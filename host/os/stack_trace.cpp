#include "host/os/stack_trace.h"

#include <execinfo.h>

namespace host {

uint32_t CaptureStack(uint64_t* out, uint32_t maxFrames, uint32_t skip) {
    if (out == nullptr || maxFrames == 0) return 0;
    void* frames[128];
    uint32_t wanted = maxFrames + skip + 1;
    if (wanted > 128) wanted = 128;
    int got = ::backtrace(frames, static_cast<int>(wanted));
    uint32_t first = skip + 1;  // this function
    uint32_t n = 0;
    for (uint32_t i = first; i < static_cast<uint32_t>(got > 0 ? got : 0) && n < maxFrames; ++i)
        out[n++] = reinterpret_cast<uint64_t>(frames[i]);
    return n;
}

}  // namespace host
