#include "engine/gamebase/users/users.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/core_dump_annotations.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/clock.h"
#include "engine/base/threads/async_thread.h"
#include "engine/gamebase/online/firstparty/first_party.h"
#include "engine/gamebase/online/security_session.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqusers");

using LISTENER = XQUSERS::LISTENER;

void UnlinkListener(LISTENER* listener) {
    listener->Prev->Next = listener->Next;
    listener->Next->Prev = listener->Prev;
    listener->Next = listener->Prev = listener;
}

}  // namespace

XQUSERS::XQUSERS(XQHEAPINTERFACE* heap, const XQUSER_TIME_REFERENCE* reference, XQONLINE_FIRST_PARTY* firstParty)
    : Heap(heap), Reference(reference), FirstParty(firstParty) {
    XQCriticalSection_Init(&Lock, 1);
    XQUserRecord_Init(&Others, heap);
    XQUpdateList_Add(XQUpdateList_GetHandle(), this, 0);
}

XQUSERS::~XQUSERS() {
    XQUpdateList_Remove(XQUpdateList_GetHandle(), this);
    // A refresh still queued on the asynchronous thread is cancelled; one already running is given
    // a bounded time to end (it touches the list's flag last).
    if (RefreshRunning.load() != 0 && RefreshRequestId >= 0)
        if (XQASYNCTHREAD* thread = XQAsync_GetGlobalThread()) thread->Cancel(RefreshRequestId, 1, 5.0f);
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        if (Primary != nullptr) {
            XQUserRecord_Clear(Primary);
            XQHeap_Free(Primary);
            Primary = nullptr;
        }
        while (Others.Next != &Others) {
            XQUSER* user = Others.Next;
            XQUserRecord_Clear(user);
            XQHeap_Free(user);
        }
        while (Listeners.Next != &Listeners) UnlinkListener(Listeners.Next);
        XQUserRecord_ClearAll(&Others);
    }
    XQCriticalSection_Destroy(&Lock);
}

void XQUSERS::Update() {
    uint32_t result = 0;
    UpdatePlatformUsers(&result);
    LastUpdate = XQTime_GetTicks();
}

XQUSER* XQUSERS::FindLocked(uint64_t userId) {
    if (Primary != nullptr && Primary->Entry.userId == userId) return Primary;
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next)
        if (user->Entry.userId == userId) return user;
    return nullptr;
}

uint32_t* XQUSERS::HasId(uint32_t* result, uint64_t userId, uint32_t id) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = Primary != nullptr ? FindLocked(userId) : nullptr;
    if (user == nullptr) return Answer(result, XQUSERS_NO_USER);
    return XQUserRecord_HasId(user, result, id);
}

uint32_t XQUSERS::GetAgeClass(uint64_t userId) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    return user != nullptr ? user->Privileges.Kind : XQUSERS_NO_USER;
}

uint32_t* XQUSERS::CopyUser(uint32_t* result, uint64_t userId, XQUSER* target) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    if (user == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    return XQUserRecord_Copy(user, result, target);
}

uint32_t* XQUSERS::CopyPrimaryUser(uint32_t* result, XQUSER* target) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (Primary == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    return XQUserRecord_Copy(Primary, result, target);
}

uint32_t* XQUSERS::AddUserProperties(uint32_t* result, uint64_t userId, const XQFIELDLIST* list) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    if (user == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    return XQUserRecord_AddProperties(user, result, list);
}

uint32_t* XQUSERS::MarkUserTime(uint32_t* result, uint64_t userId, int32_t mode) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    if (user == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    user->SetActivity(mode);
    return Answer(result, XQUSERS_SUCCESS);
}

uint32_t* XQUSERS::SetUserMode(uint32_t* result, uint64_t userId, uint32_t) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    return Answer(result, FindLocked(userId) != nullptr ? XQUSERS_NOT_SUPPORTED : XQUSERS_NO_USER);
}

uint32_t* XQUSERS::AddOtherUser(uint32_t* result, const XQUSER* record) {
    if (record == nullptr || record->Entry.userId == 0) return Answer(result, XQUSER_INVALID_USER);
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (FindLocked(record->Entry.userId) != nullptr) return Answer(result, XQUSER_DUPLICATE);
    auto* user = static_cast<XQUSER*>(XQHeap_Allocate(Heap, sizeof(XQUSER), 16, 0, kFileTag, __LINE__, 0));
    if (user == nullptr) return Answer(result, XQUSERS_OUT_OF_MEMORY);
    XQUserRecord_Init(user, Heap);
    XQUserRecord_Copy(record, result, user);
    user->Active = 0;
    XQUserRecord_LinkBefore(user, &Others);
    return result;
}

XQUSER* XQUSERS::FindOtherUser(uint64_t userId) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next)
        if (user->Entry.userId == userId) return user;
    return nullptr;
}

uint32_t* XQUSERS::GetOtherUserIds(uint32_t* result, uint64_t* ids, int32_t capacity, int32_t* count) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    int32_t written = 0;
    *result = XQUSERS_SUCCESS;
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next) {
        if (written >= capacity || ids == nullptr) {
            *result = XQUSERS_OUT_OF_MEMORY;
            break;
        }
        ids[written++] = user->Entry.userId;
    }
    if (count != nullptr) *count = written;
    return result;
}

XQUSER_SNAPSHOT* XQUSERS::CreateSnapshot(XQHEAPINTERFACE* heap) {
    void* memory = XQHeap_Allocate(heap, sizeof(XQUSER_SNAPSHOT), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* snapshot = new (memory) XQUSER_SNAPSHOT{heap, nullptr, 0};
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    uint32_t added = 0;
    if (Primary != nullptr) XQUserSnapshot_Add(snapshot, &added, Primary);
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next) XQUserSnapshot_Add(snapshot, &added, user);
    return snapshot;
}

uint32_t* XQUSERS::PushUserFieldList(uint32_t* result, uint64_t userId, const XQFIELDLIST* list) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    if (user == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    return user->PushFieldList(result, list);
}

uint32_t* XQUSERS::PopUserFieldList(uint32_t* result, uint64_t userId, XQFIELDLIST* out) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    XQUSER* user = FindLocked(userId);
    if (user == nullptr) return Answer(result, XQUSERS_NOT_FOUND);
    return user->PopFieldList(result, out);
}

uint32_t XQUSERS::AddListener(LISTENER* listener) {
    if (listener == nullptr) return XQUSERS_NULL;
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    UnlinkListener(listener);
    listener->Next = &Listeners;
    listener->Prev = Listeners.Prev;
    Listeners.Prev->Next = listener;
    Listeners.Prev = listener;
    return XQUSERS_SUCCESS;
}

uint32_t XQUSERS::RemoveListener(LISTENER* listener) {
    if (listener == nullptr) return XQUSERS_NULL;
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    UnlinkListener(listener);
    return XQUSERS_SUCCESS;
}

uint32_t XQUSERS::UpdateReportIdentity() {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    for (LISTENER* listener = Listeners.Next; listener != &Listeners;) {
        LISTENER* next = listener->Next;  // a listener may remove itself
        listener->Update();
        listener = next;
    }
    if (XQJSON_VALUE* annotations = XQCoreDump_Get()) {
        char id[24];
        std::snprintf(id, sizeof id, "%" PRIu64, Primary != nullptr ? Primary->Entry.userId : uint64_t{0});
        char name[sizeof(XQFRIEND_ENTRY::name)] = {};
        if (Primary != nullptr) std::memcpy(name, Primary->Entry.name, sizeof name - 1);
        annotations->GetOrAddMember("PUID", false)->SetString(id);
        annotations->GetOrAddMember("Name", false)->SetString(name);
    }
    return XQUSERS_SUCCESS;
}

namespace {

void DumpUser(XQSTRING* text, const XQUSER* user, const char16_t* intro, const XQUSER_TIME_REFERENCE* reference) {
    XQString_FormatArgs(text, intro, nullptr);
    uint32_t ignored = 0;
    XQFriendEntry_FormatName(&user->Entry, &ignored, text);
    const uint64_t id = user->Entry.userId;
    XQFORMAT_ARGUMENTS<1> idArgs{XQFormatArg(id)};
    XQString_FormatArgs(text, u" I:{0}", idArgs.List());
    const uint32_t state = user->Entry.onlineState;
    const char* stateName = state == 0 ? "OFFLINE" : state == 1 ? "ONLINE" : nullptr;
    if (stateName != nullptr) {
        XQFORMAT_ARGUMENTS<1> stateArgs{XQFormatArg(stateName)};
        XQString_FormatArgs(text, u" {0}", stateArgs.List());
    } else {
        XQFORMAT_ARGUMENTS<1> stateArgs{XQFormatArg(state)};
        XQString_FormatArgs(text, u" {0}", stateArgs.List());
    }
    const int32_t expired = XQUserRecord_IsExpired(user, reference) ? 1 : 0;
    XQFORMAT_ARGUMENTS<1> premiumArgs{XQFORMAT_ARGUMENT{&expired, XQFormat_Bool}};
    XQString_FormatArgs(text, u" PREMUIM {0}", premiumArgs.List());
    const int32_t controllers =
        user->ControllerCount > XQUSER_CONTROLLER_SLOTS ? XQUSER_CONTROLLER_SLOTS : user->ControllerCount;
    if (controllers > 0) {
        text->Append8(" C", 2);
        for (int32_t i = 0; i < controllers; ++i) {
            XQFORMAT_ARGUMENTS<2> args{XQFormatArg(user->Controllers[i].Type), XQFormatArg(user->Controllers[i].Index)};
            XQString_FormatArgs(text, u" T:{0} I:{1}", args.List());
        }
        text->Append8(")", 1);
    }
    const int32_t devices = user->DeviceCount > XQUSER_MAX_DEVICES ? XQUSER_MAX_DEVICES : user->DeviceCount;
    if (devices > 0) {
        text->Append8(" A(", 3);
        for (int32_t i = 0; i < devices; ++i) {
            const XQUSER_DEVICE& d = user->Devices[i];
            XQFORMAT_ARGUMENTS<6> args{XQFormatArg(d.Type),  XQFormatArg(d.Id),   XQFormatArg(d.Owner),
                                       XQFormatArg(d.State), XQFormatArg(d.Mode), XQFormatArg(d.Value)};
            XQString_FormatArgs(text, u" T:{0} I:{1} O:{2} S:{3} M:{4} V:{5}", args.List());
        }
        text->Append8(")", 1);
    }
    text->Append8("\n", 1);
}

}  // namespace

uint32_t* XQUSERS::Dump(uint32_t* result, XQSTRING* text) {
    if (text == nullptr) return Answer(result, XQUSERS_NULL);
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    text->Append8("XQUSERS:", -1);
    if (Primary != nullptr) DumpUser(text, Primary, u" P:", Reference);
    for (XQUSER* user = Others.Next; user != &Others; user = user->Next) DumpUser(text, user, u"\tG:", Reference);
    const uint64_t used = Heap != nullptr ? Heap->GetAllocatedBytes() : 0;
    XQFORMAT_ARGUMENTS<1> heapArgs{XQFormatArg(used)};
    XQString_FormatArgs(text, u" Heap:{0:d,}\n", heapArgs.List());
    return Answer(result, XQUSERS_SUCCESS);
}

// ---------------------------------------------------------------------------------------------
// The process's list

namespace {

void NotifySecuritySession() {
    if (XQONLINE_SECURITY_SESSION* session = XQOnline_GetSecuritySession()) session->OnUsersChanged();
}

std::atomic<void (*)()> s_notifier{nullptr};

// Tells the security session (or the notifier tests put in its place) that the primary user
// changed, so that its next tick logs the new user in.
class SECURITY_SESSION_LISTENER : public XQUSERS::LISTENER {
public:
    void Update() override {
        void (*notifier)() = s_notifier.load();
        (notifier != nullptr ? notifier : NotifySecuritySession)();
    }
};

std::atomic<XQUSERS*> s_users{nullptr};

}  // namespace

void XQUsers_SetUsersChangedNotifier(void (*notifier)()) { s_notifier.store(notifier); }

XQUSERS* XQUsers_Get() {
    if (XQUSERS* users = s_users.load(std::memory_order_acquire)) return users;
    static XQCRITICAL_SECTION lock = XQCRITICAL_SECTION_STATIC_INIT;
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    if (XQUSERS* users = s_users.load(std::memory_order_acquire)) return users;
    XQHEAPINTERFACE* global = get_global_heap();
    if (global == nullptr) return nullptr;
    void* heapMemory = XQHeap_Allocate(global, sizeof(XQHEAP), 16, 0, kFileTag, __LINE__, 0);
    void* block = XQHeap_Allocate(global, XQUSERS_HEAP_SIZE, 16, 0, kFileTag, __LINE__, 0);
    if (heapMemory == nullptr || block == nullptr) {
        XQHeap_Free(heapMemory);
        XQHeap_Free(block);
        return nullptr;
    }
    auto* heap = new (heapMemory) XQHEAP(0, global, "XQUsers");
    XQUSERS* users = nullptr;
    void* memory = nullptr;
    uint32_t result = XQUSERS_OUT_OF_MEMORY;
    if (heap->_AddRegion(block, XQUSERS_HEAP_SIZE, kFileTag, __LINE__, 0, nullptr) != 0)
        memory = XQHeap_Allocate(heap, sizeof(XQUSERS), 16, 0, kFileTag, __LINE__, 0);
    if (memory != nullptr) {
        users = new (memory) XQUSERS(heap, nullptr, XQOnline_GetFirstParty());
        users->SetLastUpdate(XQTime_GetTicks());
        users->InitPlatformUsers(&result);
    }
    if (result != XQUSERS_SUCCESS) {
        if (users != nullptr) {
            users->~XQUSERS();
            XQHeap_Free(users);
        }
        heap->~XQHEAP();
        XQHeap_Free(heapMemory);
        XQHeap_Free(block);
        return nullptr;
    }
    static SECURITY_SESSION_LISTENER s_sessionListener;
    users->AddListener(&s_sessionListener);
    s_users.store(users, std::memory_order_release);
    return users;
}
