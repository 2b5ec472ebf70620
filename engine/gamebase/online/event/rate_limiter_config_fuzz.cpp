// Fuzz target: the two rate-limiter configurations are outside input (the configuration manager
// takes them from the server's "cf.bin" and from files) and can be replaced at run time. Any text
// must leave the limiters with tunables that are finite and not negative, at most 32 filters, and
// a throttle the send queue can sleep; then a run of requests, failures, events and bundle sends
// must keep them so.
//
// Input: byte 0 bit 0 selects the telemetry configuration (else the online one); bits 1-7 steer
// the run after it; the rest is the configuration's JSON text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/json/json_value.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/system/clock.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/rate_limiter.h"

namespace {

uint64_t g_ticks = 1'000'000'000ull;
uint64_t Ticks() { return g_ticks; }

bool Sane(float value) { return std::isfinite(value) && value >= 0.0f; }

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    XQAssert_GetStandardErrorLog()->Unlink();
    XQLog_SetEnabled(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t steer = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    XQJSON_VALUE root;
    root.InitEmpty(nullptr);
    root.Parse(text.c_str(), true, false);
    XQONLINE_EVENT_RATE_LIMITER online;
    online.SetClock(Ticks);
    XQTELEMETRY_EVENT_RATE_LIMITER telemetry;
    telemetry.SetClock(Ticks);
    uint32_t result = 0;
    online.RegisterPlugin(&result, &telemetry);
    if (steer & 1)
        telemetry.ApplyConfiguration(&root);
    else
        online.ApplyConfiguration(&root);
    root.Free(false);

    Check(Sane(online.minimumThrottle) && Sane(online.maximumThrottle) && Sane(online.narrow.limit) &&
          Sane(online.narrow.length) && Sane(online.wide.limit) && Sane(online.wide.length));
    Check(Sane(telemetry.filterCutoff));
    for (int i = 0; i < 3; ++i) Check(Sane(telemetry.banDuration[i]) && Sane(telemetry.banAdjustment[i]));
    Check(telemetry.GetFilterCount() <= XQRATELIMITER_MAX_NAMES);

    // A short run: requests, some failing, events of a few names and bundle sends.
    const double perTick = XQTime_GetSecondsPerTick();
    for (int step = 0; step < 24; ++step) {
        const int bits = (steer >> 1) + step;
        if (bits % 3 == 0) online.HandleRequestCompleted(0x1234u);
        online.HandleRequestStarted();
        online.HandleRequestCompleted(bits % 5 == 0 ? 0x1234u : 0x504521A8u);
        Check(std::isfinite(online.GetThrottle()) && online.GetThrottle() >= 0.0f);
        XQTELEMETRY_EVENT event(static_cast<uint32_t>(bits % 4), static_cast<uint32_t>(bits % 3));
        online.ShouldFilter(&event);
        event.Send();
        if (bits % 2 == 0) online.HandleBufferSend();
        Check(telemetry.GetFilterCount() <= XQRATELIMITER_MAX_NAMES);
        g_ticks += static_cast<uint64_t>((bits % 7) * 0.25 / perTick);
    }
    return 0;
}
