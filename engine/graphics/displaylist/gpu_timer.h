#pragma once
// XQGPUTIMER: measures in GPU ticks how long the GPU spent on a display list, as a pair of
// timestamps taken on the list's queue and read back later. On the "11" device a disjoint query
// supplies the tick frequency; on the "12" device the queue's timestamp frequency is used and the
// two timestamps resolve into the queue's readback buffer.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

struct XQDISPLAYLIST;
namespace host::gpu {
class Query;
}

struct XQGPUTIMER : public XQBASECLASS {
    XQBASECLASS_DECLARE(XQGPUTIMER, "XQGPUTIMER", XQ_UNREFLECTED, XQBASECLASS);
    ~XQGPUTIMER() override;

    uint8_t begun = 0;
    uint8_t ended = 0;
    uint8_t resultReady = 0;
    uint8_t pooled = 0;  // owned by the screen's ring, lent to display lists
    uint64_t startTicks = 0;
    uint64_t elapsedTicks = 0;
    uint64_t frequency = 1;  // ticks per second, valid with resultReady
    // "11" device: start timestamp, end timestamp, disjoint.
    host::gpu::Query* queries[3] = {};
    // "12" device.
    uint32_t firstIndex = 0;
    const uint64_t* result = nullptr;  // the two resolved timestamps
    uint64_t queueFrequency = 1;
};

// A new timer on the global heap, created (XQGpuTimer_Create) on the screen's device; null when
// it cannot be had. Delete releases its queries and frees it (null ignored).
XQGPUTIMER* XQGpuTimer_New();
void XQGpuTimer_Delete(XQGPUTIMER* timer);

// 1 on success, 0 when a query could not be created.
int XQGpuTimer_Create(XQGPUTIMER* timer);
// Clears the flags, start and elapsed ticks; frequency 1.
void XQGpuTimer_Reset(XQGPUTIMER* timer);
void XQGpuTimer_Begin(XQGPUTIMER* timer, XQDISPLAYLIST* list);
void XQGpuTimer_End(XQGPUTIMER* timer, XQDISPLAYLIST* list);
// 1 when the result is available (start, elapsed, frequency then valid); 0 before the timer was
// ended or while the GPU has not finished (may be retried).
int XQGpuTimer_Read(XQGPUTIMER* timer);
