#include "engine/base/system/clock.h"

#include <atomic>

#include "host/os/os.h"

namespace {

// Filled on first use by whichever thread comes first; every thread computes the same value.
std::atomic<uint64_t> g_tickFrequency{0};
std::atomic<double> g_secondsPerTick{0.0};

}  // namespace

int64_t XQTime_GetTicks() { return static_cast<int64_t>(host::MonotonicNanoseconds()); }

uint64_t XQTime_GetTickFrequency() {
    uint64_t frequency = g_tickFrequency.load(std::memory_order_relaxed);
    if (frequency == 0) {
        frequency = host::kMonotonicFrequency;
        g_tickFrequency.store(frequency, std::memory_order_relaxed);
    }
    return frequency;
}

double XQTime_GetSecondsPerTick() {
    double seconds = g_secondsPerTick.load(std::memory_order_relaxed);
    if (seconds == 0.0) {
        seconds = 1.0 / static_cast<double>(XQTime_GetTickFrequency());
        g_secondsPerTick.store(seconds, std::memory_order_relaxed);
    }
    return seconds;
}

void XQTime_GetLocalTimeBias(XQDATE* out) {
    if (out == nullptr) return;
    int64_t now = host::WallClockNanoseconds() / 1000000000ll;
    int32_t offsetMinutes = host::LocalTimeOffsetMinutes(now, nullptr);
    XQTime_FromSeconds(out, static_cast<int64_t>(offsetMinutes) * 60);
}
