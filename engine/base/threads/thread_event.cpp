#include "engine/base/threads/thread_event.h"

#include "engine/base/system/system.h"
#include "host/os/event.h"

namespace {

void* const kNoHandle = reinterpret_cast<void*>(~uintptr_t{0});

host::Event* EventOf(const XQTHREADEVENT* event) {
    if (event == nullptr || event->Handle == nullptr || event->Handle == kNoHandle) return nullptr;
    return static_cast<host::Event*>(event->Handle);
}

}  // namespace

bool XQEvent_IsValid(const XQTHREADEVENT* event) { return EventOf(event) != nullptr; }

int XQEvent_Create(XQTHREADEVENT* event, int autoReset) {
    if (event == nullptr) return 0;
    event->AutoReset = autoReset;
    host::Event* e = host::Event::Create(autoReset != 0);
    if (e == nullptr) {
        event->Handle = kNoHandle;
        return 0;
    }
    event->Handle = e;
    XQSystem()->LiveThreadEvents.fetch_add(1, std::memory_order_relaxed);
    return 1;
}

int XQEvent_Destroy(XQTHREADEVENT* event) {
    host::Event* e = EventOf(event);
    if (e == nullptr) return 0;
    host::Event::Destroy(e);
    event->Handle = kNoHandle;
    XQSystem()->LiveThreadEvents.fetch_sub(1, std::memory_order_relaxed);
    return 1;
}

int XQEvent_Set(XQTHREADEVENT* event, int pulse) {
    host::Event* e = EventOf(event);
    if (e == nullptr) return 0;
    if (pulse != 0)
        e->Pulse();
    else
        e->Set();
    return 1;
}

int XQEvent_Reset(XQTHREADEVENT* event) {
    host::Event* e = EventOf(event);
    if (e == nullptr) return 0;
    e->Reset();
    return 1;
}

int XQEvent_IsSet(XQTHREADEVENT* event) {
    host::Event* e = EventOf(event);
    return e != nullptr && e->Wait(0) ? 1 : 0;
}

int XQEvent_Wait(XQTHREADEVENT* event, uint32_t timeoutMicroseconds) {
    host::Event* e = EventOf(event);
    if (e == nullptr) return 0;
    uint64_t wait = timeoutMicroseconds == XQEVENT_WAIT_FOREVER
                        ? host::kWaitForever
                        : static_cast<uint64_t>(timeoutMicroseconds / 1000u) * 1000u;
    return e->Wait(wait) ? 1 : 0;
}
