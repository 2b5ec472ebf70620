#pragma once
// XQTHREADEVENT: a waitable event with manual or automatic reset and time-outs in
// microseconds. Live events are counted in the system record.

#include <cstdint>

// Wait without a time limit.
inline constexpr uint32_t XQEVENT_WAIT_FOREVER = 0xFFFFFFFFu;

struct XQTHREADEVENT {
    // The operating-system event; null or XQTHREADEVENT_NO_HANDLE when there is none.
    void* Handle = reinterpret_cast<void*>(~uintptr_t{0});
    int32_t AutoReset = 0;
    const char* Name = "not set";
};

// Creates the event, initially not signalled: manual reset when autoReset is 0. 1 on success;
// 0 on failure, the event then has no handle.
int XQEvent_Create(XQTHREADEVENT* event, int autoReset);
// Closes the event; 0 when it had no handle.
int XQEvent_Destroy(XQTHREADEVENT* event);
// Signals the event, or with pulse set releases only the threads waiting now. 0 without handle.
int XQEvent_Set(XQTHREADEVENT* event, int pulse);
int XQEvent_Reset(XQTHREADEVENT* event);
// 1 when signalled right now; consumes the signal of an automatic-reset event.
int XQEvent_IsSet(XQTHREADEVENT* event);
// 1 when signalled within the time-out, 0 on time-out or without a handle. The time-out counts
// whole milliseconds (time-out / 1000; less than 1000 polls); XQEVENT_WAIT_FOREVER waits
// without limit.
int XQEvent_Wait(XQTHREADEVENT* event, uint32_t timeoutMicroseconds);
// True when the event has a handle.
bool XQEvent_IsValid(const XQTHREADEVENT* event);
