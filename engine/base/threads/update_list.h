#pragma once
// The per-frame update list: objects that need a call every frame derive from
// XQUPDATE_LIST_ENTRY and register with a priority (higher runs earlier; equal priorities run in
// registration order). The main loop calls XQUpdateList_UpdateAll once a frame. Entries may
// register, unregister or re-register themselves and others from inside their Update. The store
// also holds a start-up list that runs once before the game's main function.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

struct XQUPDATE_LIST_HANDLE;

inline constexpr uint32_t XQUPDATE_LIST_DEFAULT_COLOUR = 0xFFFF00FFu;

class XQUPDATE_LIST_ENTRY : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xEC0CF3BFu;
    XQBASECLASS_TYPE_OPERATIONS(XQUPDATE_LIST_ENTRY, XQBASECLASS);

    XQUPDATE_LIST_ENTRY() = default;
    // Unregisters the entry: no entry is ever left in the list after destruction.
    ~XQUPDATE_LIST_ENTRY() override;
    XQUPDATE_LIST_ENTRY(const XQUPDATE_LIST_ENTRY&) = delete;
    XQUPDATE_LIST_ENTRY& operator=(const XQUPDATE_LIST_ENTRY&) = delete;

    virtual void Update() = 0;

    bool IsRegistered() const { return Next != this; }

    int64_t UpdateTime = 0;  // ticks spent in Update since the profiler last reset it
    uint32_t ProfilerColour = XQUPDATE_LIST_DEFAULT_COLOUR;
    XQUPDATE_LIST_ENTRY* Prev = this;
    XQUPDATE_LIST_ENTRY* Next = this;
    int32_t Priority = 0;

protected:
    // Internal markers of the list (its head and the walking cursor) are skipped by walks.
    bool Marker = false;
    friend struct XQUPDATE_LIST_ACCESS;
};

// An object whose start-up action runs once, in priority order, when XQUpdateList_Start runs.
// Registered by static initialisers only, before other threads exist.
class XQUPDATE_LIST_STARTUP {
public:
    virtual ~XQUPDATE_LIST_STARTUP() = default;
    virtual void Startup() = 0;

    XQUPDATE_LIST_STARTUP* Prev = this;
    XQUPDATE_LIST_STARTUP* Next = this;
    int32_t Priority = 0;
};

// The record through which callers address the list.
struct XQUPDATE_LIST_HANDLE {
    int32_t Started = 0;          // set once the start-up list ran
    int64_t TotalUpdateTime = 0;  // ticks of all XQUpdateList_UpdateAll calls
};

struct XQUPDATE_LIST;

// The process-wide handle; every operation below also accepts null for it.
XQUPDATE_LIST_HANDLE* XQUpdateList_GetHandle();
// The store, created on first use.
XQUPDATE_LIST* XQUpdateList_GetStore();

// Registers (or moves) an entry: placed before the first entry of strictly lower priority.
void XQUpdateList_Add(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry, int32_t priority);
// Unregisters an entry; harmless when it is not registered.
void XQUpdateList_Remove(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry);
// The same, returning the result of leaving the list's lock.
int XQUpdateList_RemoveChecked(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry);
// A walk: First takes the list's lock and keeps it while it returns an entry; Next releases it
// when it returns null. A walk must therefore run to its end.
XQUPDATE_LIST_ENTRY* XQUpdateList_First(XQUPDATE_LIST_HANDLE* handle);
XQUPDATE_LIST_ENTRY* XQUpdateList_Next(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry);
// The per-frame pass: calls every registered entry's Update, without holding the lock during
// the call, and adds the time each took to its UpdateTime. Main thread only.
void XQUpdateList_UpdateAll(XQUPDATE_LIST_HANDLE* handle);
// Registers a start-up object (no lock: static initialisers only).
void XQUpdateList_AddStartup(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_STARTUP* object, int32_t priority);
// Runs the start-up objects once.
void XQUpdateList_Start(XQUPDATE_LIST_HANDLE* handle);
