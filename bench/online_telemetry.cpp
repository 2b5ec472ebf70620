// Telemetry events to finished bundles: 100,000 events through XQONLINE_EVENT::Send (rate
// limiters, JSON tree, compact text, the event buffer's thread packing gzip bundles of 300
// messages) against writing the same lines with snprintf and packing them into gzip members of
// 300 lines with zlib directly (level 9, as the buffer does). Target: events / zlib <= 1.5.
// Allocation calls per event on the engine's heaps are printed beside it (the pooled bump arenas
// that hold each event's short-lived JSON are left out of that count).

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/allocation_calls.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/system/date.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/online_event_buffer.h"
#include "engine/gamebase/online/event/rate_limiter.h"

namespace {

constexpr int kEvents = 100000;
constexpr int kLinesPerMember = 300;

class COUNTING_SINK : public XQONLINE_EVENT_BUFFER::BUNDLE_SINK {
public:
    ~COUNTING_SINK() override { Unlink(); }
    void SendBundle(uint32_t* result, const void*, uint64_t length) override {
        bundles.fetch_add(1);
        bytes.fetch_add(length);
        *result = 0x504521A8u;
    }
    std::atomic<uint64_t> bundles{0};
    std::atomic<uint64_t> bytes{0};
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct EVENTS_RESULT {
    double seconds;
    uint64_t allocations;
    uint64_t bundles;
    uint64_t bytes;
    uint32_t dropped;
};

EVENTS_RESULT RunEvents(COUNTING_SINK* sink) {
    XQONLINE_EVENT_BUFFER* buffer = XQOnlineEventBuffer_Get();
    const uint64_t bundlesBefore = sink->bundles.load();
    const uint64_t bytesBefore = sink->bytes.load();
    const uint32_t droppedBefore = buffer->GetDroppedCount();
    // The pooled arenas that hold events' short-lived JSON are not counted (see the printout).
    ALLOCATION_CALLS calls(nullptr, true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kEvents; ++i) {
        XQTELEMETRY_EVENT event(XQHash_Const8("MATCH_STATS"), 1);
        const int32_t score = i;
        event.AppendMetric("score", XQTELEMETRY_METRIC_INT32, &score);
        event.Send();
    }
    buffer->Flush(600.0f);
    const double seconds = Seconds(start);
    return {seconds, calls.Calls(), sink->bundles.load() - bundlesBefore, sink->bytes.load() - bytesBefore,
            buffer->GetDroppedCount() - droppedBefore};
}

// The same lines written with snprintf and packed by zlib into gzip members of 300 lines.
double RunZlib(uint64_t* membersOut, uint64_t* bytesOut) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<unsigned char> out(1 << 20);
    uint64_t members = 0, bytes = 0;
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    int lines = 0;
    char line[512];
    const XQDATE base = 1'700'000'000'000;
    for (int i = 0; i < kEvents; ++i) {
        const XQDATE time = base + i;
        int32_t year, month, day, hour, minute, second, millisecond, weekday;
        XQDate_Split(time, &year, &month, &day, &hour, &minute, &second, &millisecond, &weekday);
        const int n = std::snprintf(
            line, sizeof line,
            "{\"OFFLINE\":true,\"ROUTING\":3789170196,\"TIMESTAMP_STRING\":\"%04d-%02d-%02d %02d:%02d:%02d.%03d\","
            "\"TIMESTAMP\":%lld,\"BODY\":{\"NAME\":%u,\"PRIORITY\":1,\"METRICS\":[{\"NAME\":\"score\",\"TYPE\":5,"
            "\"VALUE\":%d}]}},",
            year, month, day, hour, minute, second, millisecond, static_cast<long long>(time),
            XQHash_Const8("MATCH_STATS"), i);
        z.next_in = reinterpret_cast<Bytef*>(line);
        z.avail_in = static_cast<uInt>(n);
        while (z.avail_in != 0) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, Z_NO_FLUSH);
            bytes += out.size() - z.avail_out;
        }
        if (++lines == kLinesPerMember || i + 1 == kEvents) {
            int status = Z_OK;
            while (status != Z_STREAM_END) {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                status = deflate(&z, Z_FINISH);
                bytes += out.size() - z.avail_out;
            }
            deflateReset(&z);
            ++members;
            lines = 0;
        }
    }
    deflateEnd(&z);
    *membersOut = members;
    *bytesOut = bytes;
    return Seconds(start);
}

}  // namespace

int main() {
    XQLog_SetEnabled(0);  // neither side writes log lines
    XQOnlineEventRateLimiter_Get();
    XQTelemetryEventRateLimiter_Init();
    if (XQTELEMETRY_EVENT_RATE_LIMITER* telemetry = XQTelemetryEventRateLimiter_Get())
        telemetry->disableFiltering = 1;  // the benchmark's one event name must never be banned
    COUNTING_SINK sink;
    uint32_t result = 0;
    XQOnlineEventBuffer_Get()->AddBundleSink(&result, &sink);

    // Repetitions alternate the two sides; the best of each counts.
    double bestEvents = 1e30, bestZlib = 1e30;
    EVENTS_RESULT last{};
    uint64_t members = 0, zbytes = 0;
    for (int round = 0; round < 3; ++round) {
        last = RunEvents(&sink);
        bestEvents = std::min(bestEvents, last.seconds);
        bestZlib = std::min(bestZlib, RunZlib(&members, &zbytes));
    }
    std::printf("%d telemetry events to finished gzip bundles\n", kEvents);
    std::printf("  XQONLINE_EVENT::Send   %8.1f ms  (%llu bundles, %llu bytes, %u dropped)\n", bestEvents * 1e3,
                static_cast<unsigned long long>(last.bundles), static_cast<unsigned long long>(last.bytes),
                last.dropped);
    std::printf("  snprintf + zlib        %8.1f ms  (%llu members, %llu bytes)\n", bestZlib * 1e3,
                static_cast<unsigned long long>(members), static_cast<unsigned long long>(zbytes));
    std::printf(
        "  allocation calls per event on the engine's heaps: %.2f (the pooled arenas that hold each\n"
        "  event's short-lived JSON, emptied when the event goes, are not counted)\n",
        static_cast<double>(last.allocations) / kEvents);
    std::printf("Ratio events / zlib (target <= 1.5): %.3f\n", bestEvents / bestZlib);
    return 0;
}
