#pragma once
// XQONLINE_EVENT: one telemetry message, a JSON object with "OFFLINE" (only while the game has
// not yet learned the server's clock), "ROUTING", "TIMESTAMP_STRING", "TIMESTAMP" and "BODY".
// Send asks the rate limiter, attaches the JSON of the event's context, writes the object as one
// compact line followed by a comma and hands it to the event buffer. Contexts group the events of
// one online activity; a context with a "HISTORY" array keeps the latest event of each kind and
// sends that history with every later event of the context.
//
//   XQTELEMETRY_EVENT event(XQHash_Const8("LOGIN"), 1);
//   event.AppendMetric("session_key", XQTELEMETRY_METRIC_U64, &digest);
//   event.Send();

#include <cstdint>

#include "engine/base/json/json_value.h"
#include "engine/base/system/date.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQARENAHEAP;
class XQONLINE_EVENT_CONTEXT;

// The routing of telemetry events: the name hash of "XQTELEMETRY".
inline constexpr uint32_t XQONLINE_EVENT_ROUTING_TELEMETRY = 0xE1DA2614u;
// AddToHistory without a "HISTORY" array, or when no entry can be added.
inline constexpr uint32_t XQONLINE_EVENT_NO_HISTORY = 0x8F763374u;

class XQONLINE_EVENT : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQONLINE_EVENT, "XQONLINE_EVENT", XQ_UNREFLECTED, XQBASECLASS);

    // A null heap means a pooled arena (the global heap when the pool is exhausted). A context id
    // of -1 means none.
    XQONLINE_EVENT(XQHEAPINTERFACE* heap, uint32_t routing, XQDATE time, int64_t contextId, int32_t keepWholeHistory);
    ~XQONLINE_EVENT() override;
    XQONLINE_EVENT(const XQONLINE_EVENT&) = delete;
    XQONLINE_EVENT& operator=(const XQONLINE_EVENT&) = delete;

    // Replaces the target with a copy of the event's JSON.
    virtual void CopyTo(XQJSON_VALUE* target) const;
    // Sends the event once: a veto, a repeat or a failure is silent.
    virtual void Send();
    // Nonzero when the history entry stands for an earlier instance of this event.
    virtual int32_t MatchesHistoryEntry(const XQJSON_VALUE* entry) const;

    // "BODY", or null when it is missing.
    XQJSON_VALUE* GetBody();
    // "BODY", made an object when it is not one yet.
    XQJSON_VALUE* GetOrMakeBody();
    uint32_t* GetRouting(uint32_t* result) const;
    XQJSON_VALUE* GetRoot() { return &root_; }
    const XQJSON_VALUE* GetRoot() const { return &root_; }
    XQHEAPINTERFACE* GetHeap() const { return heap_; }
    int64_t GetContextId() const { return contextId_; }
    int32_t KeepsWholeHistory() const { return keepWholeHistory_; }
    bool WasSent() const { return sent_ != 0; }
    // Writes the event as its message text (compact JSON and a comma) into a new block of the
    // telemetry heap; null when memory runs out.
    char* WriteMessage(uint64_t* length) const;

protected:
    XQHEAPINTERFACE* heap_;
    // Without a heap of its own, an event's short-lived JSON lives in a bump arena taken from a
    // small pool and given back (emptied) when the event goes; null when none was free.
    XQARENAHEAP* arena_ = nullptr;
    XQJSON_VALUE root_;
    int64_t contextId_;
    int32_t keepWholeHistory_;
    uint8_t sent_ = 0;
};

class XQONLINE_EVENT_CONTEXT {
public:
    XQONLINE_EVENT_CONTEXT(XQHEAPINTERFACE* heap, uint32_t type, uint64_t id);
    ~XQONLINE_EVENT_CONTEXT();
    XQONLINE_EVENT_CONTEXT(const XQONLINE_EVENT_CONTEXT&) = delete;
    XQONLINE_EVENT_CONTEXT& operator=(const XQONLINE_EVENT_CONTEXT&) = delete;

    // "SUCCESS", or XQONLINE_EVENT_NO_HISTORY.
    uint32_t* AddToHistory(uint32_t* result, const XQONLINE_EVENT* event);
    // Gives the context a "HISTORY" array (when it has none), so that it keeps history.
    void EnableHistory();

    XQJSON_VALUE json;
    uint32_t type;
    uint64_t id;
};

class XQONLINE_EVENT_CONTEXT_MANAGER : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xA31667DBu;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_EVENT_CONTEXT_MANAGER, XQBASECLASS);
    virtual XQONLINE_EVENT_CONTEXT* CreateContext(uint32_t type, uint64_t id) = 0;
    virtual XQONLINE_EVENT_CONTEXT* FindContext(uint64_t id) = 0;
    virtual void DestroyContext(uint64_t id) = 0;
};

// The context manager on the telemetry heap, created on first use; null when memory runs out.
// Contexts are created, found and destroyed by the game's main thread and the threads sending
// their events; a context must not be destroyed while an event of it is being sent.
XQONLINE_EVENT_CONTEXT_MANAGER* XQOnlineEventContextManager_Get();
// The first-online cell: the server's first-login date, 0 until the security session learns it.
// Created on first use on the telemetry heap; null when memory runs out.
XQDATE* XQOnlineEvent_GetFirstOnlineDate();
// Whether the security session knows the offset of the server's clock; until it does, events
// carry "OFFLINE". The security session sets it.
void XQOnlineEvent_SetServerTimeKnown(bool known);
bool XQOnlineEvent_IsServerTimeKnown();
// The server's clock minus the local clock (engine milliseconds), which the security session
// learns at login; the telemetry uploads carry it.
void XQOnlineEvent_SetClockDelta(int64_t delta);
int64_t XQOnlineEvent_GetClockDelta();

// Metric kinds of XQTELEMETRY_EVENT::AppendMetric.
inline constexpr int32_t XQTELEMETRY_METRIC_FLOAT = 0;
inline constexpr int32_t XQTELEMETRY_METRIC_U64 = 1;
inline constexpr int32_t XQTELEMETRY_METRIC_BOOL = 3;
inline constexpr int32_t XQTELEMETRY_METRIC_INT32 = 5;

// A telemetry event: routed to the telemetry service (0xE1DA2614), made at the current time; its
// short-lived JSON tree lives in a pooled arena (so that building events neither makes a heap call
// per node nor contends with the buffer's thread for the telemetry heap) and its message text on
// the telemetry heap; its body holds "NAME" (the
// event's name hash), "PRIORITY" and its metrics. It is sent when destroyed unless it was sent before. The game's
// metric events derive from it.
class XQTELEMETRY_EVENT : public XQONLINE_EVENT {
public:
    XQBASECLASS_DECLARE(XQTELEMETRY_EVENT, "XQTELEMETRY_EVENT", XQ_UNREFLECTED, XQONLINE_EVENT);

    // Priority: 0 low, 1 normal, 2 high.
    XQTELEMETRY_EVENT(uint32_t nameHash, uint32_t priority, int64_t contextId = -1, int32_t keepWholeHistory = 0);
    ~XQTELEMETRY_EVENT() override;

    void CopyTo(XQJSON_VALUE* target) const override;
    int32_t MatchesHistoryEntry(const XQJSON_VALUE* entry) const override;

    // Appends {"NAME": name, "TYPE": kind, "VALUE": value} to the body's "METRICS" array. `value`
    // points at a float, uint64_t, a bool or an int32_t by kind.
    void AppendMetric(const char* name, int32_t kind, const void* value);
    uint32_t GetNameHash() const { return nameHash_; }
    uint32_t GetPriority() const { return priority_; }

private:
    uint32_t nameHash_;
    uint32_t priority_;
};
