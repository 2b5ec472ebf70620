#include "engine/base/threads/update_list.h"

#include <new>

#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/threads/critical_section.h"

namespace {

class MARKER_ENTRY : public XQUPDATE_LIST_ENTRY {
public:
    MARKER_ENTRY() { Marker = true; }
    void Update() override {}
};

}  // namespace

struct XQUPDATE_LIST {
    int64_t Zero = 0;
    MARKER_ENTRY Sentinel;
    XQCRITICAL_SECTION Lock;
};

// Reaches the protected marker flag.
struct XQUPDATE_LIST_ACCESS {
    static bool IsMarker(const XQUPDATE_LIST_ENTRY* entry) { return entry->Marker; }
};

namespace {

// The start-up list's head: a node that is never run.
class STARTUP_HEAD : public XQUPDATE_LIST_STARTUP {
public:
    void Startup() override {}
};

XQUPDATE_LIST_HANDLE g_handle;

// The store and the start-up head live for the whole process and are never destroyed, so that
// entries destroyed by static destructors can still unregister.
alignas(XQUPDATE_LIST) unsigned char g_storeMemory[sizeof(XQUPDATE_LIST)];
alignas(STARTUP_HEAD) unsigned char g_startupMemory[sizeof(STARTUP_HEAD)];

STARTUP_HEAD* StartupHead() {
    static STARTUP_HEAD* head = new (g_startupMemory) STARTUP_HEAD();
    return head;
}

XQUPDATE_LIST_HANDLE* HandleOf(XQUPDATE_LIST_HANDLE* handle) { return handle != nullptr ? handle : &g_handle; }

using ENTRIES = XQINTRUSIVE_LIST<XQUPDATE_LIST_ENTRY, &XQUPDATE_LIST_ENTRY::Prev, &XQUPDATE_LIST_ENTRY::Next>;
using STARTUPS = XQINTRUSIVE_LIST<XQUPDATE_LIST_STARTUP, &XQUPDATE_LIST_STARTUP::Prev, &XQUPDATE_LIST_STARTUP::Next>;

// The first entry after `from` that is not a marker, or null at the sentinel.
XQUPDATE_LIST_ENTRY* SkipMarkers(XQUPDATE_LIST* store, XQUPDATE_LIST_ENTRY* from) {
    for (XQUPDATE_LIST_ENTRY* e = from; e != &store->Sentinel; e = e->Next)
        if (!XQUPDATE_LIST_ACCESS::IsMarker(e)) return e;
    return nullptr;
}

}  // namespace

XQUPDATE_LIST_ENTRY::~XQUPDATE_LIST_ENTRY() { XQUpdateList_RemoveChecked(nullptr, this); }

XQUPDATE_LIST_HANDLE* XQUpdateList_GetHandle() { return &g_handle; }

XQUPDATE_LIST* XQUpdateList_GetStore() {
    static XQUPDATE_LIST* store = [] {
        XQUPDATE_LIST* s = new (g_storeMemory) XQUPDATE_LIST();
        XQCriticalSection_Init(&s->Lock, 1);
        return s;
    }();
    return store;
}

void XQUpdateList_Add(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry, int32_t priority) {
    if (entry == nullptr) return;
    XQUpdateList_Remove(handle, entry);
    XQUPDATE_LIST* store = XQUpdateList_GetStore();
    XQCriticalSection_Enter(&store->Lock);
    entry->Priority = priority;
    XQUPDATE_LIST_ENTRY* before = store->Sentinel.Next;
    // A running pass's cursor carries the priority of the entry it last passed, so an entry
    // placed after it runs in this pass and one placed before it in the next.
    while (before != &store->Sentinel && before->Priority >= priority) before = before->Next;
    ENTRIES::InsertBefore(before, entry);
    XQCriticalSection_Leave(&store->Lock);
}

void XQUpdateList_Remove(XQUPDATE_LIST_HANDLE* handle, XQUPDATE_LIST_ENTRY* entry) {
    XQUpdateList_RemoveChecked(handle, entry);
}

int XQUpdateList_RemoveChecked(XQUPDATE_LIST_HANDLE*, XQUPDATE_LIST_ENTRY* entry) {
    if (entry == nullptr) return 0;
    XQUPDATE_LIST* store = XQUpdateList_GetStore();
    XQCriticalSection_Enter(&store->Lock);
    ENTRIES::Unlink(entry);
    return XQCriticalSection_Leave(&store->Lock);
}

XQUPDATE_LIST_ENTRY* XQUpdateList_First(XQUPDATE_LIST_HANDLE*) {
    XQUPDATE_LIST* store = XQUpdateList_GetStore();
    XQCriticalSection_Enter(&store->Lock);
    XQUPDATE_LIST_ENTRY* first = SkipMarkers(store, store->Sentinel.Next);
    if (first == nullptr) XQCriticalSection_Leave(&store->Lock);
    return first;
}

XQUPDATE_LIST_ENTRY* XQUpdateList_Next(XQUPDATE_LIST_HANDLE*, XQUPDATE_LIST_ENTRY* entry) {
    XQUPDATE_LIST* store = XQUpdateList_GetStore();
    XQUPDATE_LIST_ENTRY* next = entry != nullptr ? SkipMarkers(store, entry->Next) : nullptr;
    if (next == nullptr) XQCriticalSection_Leave(&store->Lock);
    return next;
}

void XQUpdateList_UpdateAll(XQUPDATE_LIST_HANDLE* handle) {
    handle = HandleOf(handle);
    XQUPDATE_LIST* store = XQUpdateList_GetStore();
    XQCriticalSection_Enter(&store->Lock);
    int64_t start = XQTime_GetTicks();
    {
        // The cursor marks how far the pass has come; the entry being updated waits on the done
        // list so that one that unregisters (or re-registers) itself is not put back.
        MARKER_ENTRY cursor;
        MARKER_ENTRY done;
        ENTRIES::InsertBefore(store->Sentinel.Next, &cursor);
        for (;;) {
            XQUPDATE_LIST_ENTRY* entry = cursor.Next;
            if (entry == &store->Sentinel) break;
            ENTRIES::Unlink(&cursor);
            ENTRIES::InsertBefore(entry->Next, &cursor);
            cursor.Priority = entry->Priority;
            if (XQUPDATE_LIST_ACCESS::IsMarker(entry)) continue;  // another pass's cursor
            ENTRIES::Unlink(entry);
            ENTRIES::InsertBefore(&done, entry);
            XQCriticalSection_Leave(&store->Lock);
            int64_t before = XQTime_GetTicks();
            entry->Update();
            int64_t after = XQTime_GetTicks();
            XQCriticalSection_Enter(&store->Lock);
            if (!ENTRIES::IsEmpty(&done)) {
                XQUPDATE_LIST_ENTRY* back = done.Next;
                ENTRIES::Unlink(back);
                ENTRIES::InsertBefore(&cursor, back);
                back->UpdateTime += after - before;
            }
        }
        ENTRIES::Unlink(&cursor);
        XQCriticalSection_Leave(&store->Lock);
    }
    handle->TotalUpdateTime += XQTime_GetTicks() - start;
}

void XQUpdateList_AddStartup(XQUPDATE_LIST_HANDLE*, XQUPDATE_LIST_STARTUP* object, int32_t priority) {
    if (object == nullptr) return;
    STARTUP_HEAD* head = StartupHead();
    object->Priority = priority;
    XQUPDATE_LIST_STARTUP* before = head->Next;
    while (before != head && before->Priority >= priority) before = before->Next;
    STARTUPS::InsertBefore(before, object);
}

void XQUpdateList_Start(XQUPDATE_LIST_HANDLE* handle) {
    handle = HandleOf(handle);
    if (handle->Started) return;
    STARTUP_HEAD* head = StartupHead();
    for (XQUPDATE_LIST_STARTUP* object = head->Next; object != head;) {
        XQUPDATE_LIST_STARTUP* next = object->Next;
        object->Startup();
        object = next;
    }
    handle->Started = 1;
}
