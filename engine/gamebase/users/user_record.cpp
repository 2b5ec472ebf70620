#include "engine/gamebase/users/user_record.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/clock.h"
#include "engine/gamebase/controllers/controllers.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xquser_record");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kNotFound = XQHash_Const8("NOT_FOUND");

uint32_t* Answer(uint32_t* result, uint32_t code) {
    *result = code;
    return result;
}

// A new empty field list on the heap; null when it cannot be allocated.
XQFIELDLIST* NewList(XQHEAPINTERFACE* heap) {
    void* memory = XQHeap_Allocate(heap, sizeof(XQFIELDLIST), 16, 0, kFileTag, __LINE__, 0);
    return memory != nullptr ? new (memory) XQFIELDLIST(heap) : nullptr;
}

void DeleteList(XQFIELDLIST* list) {
    if (list == nullptr) return;
    list->~XQFIELDLIST();
    XQHeap_Free(list);
}

// A copy of `list` on the heap; null when the list or any of its fields cannot be copied.
XQFIELDLIST* CopyList(XQHEAPINTERFACE* heap, const XQFIELDLIST* list) {
    XQFIELDLIST* copy = NewList(heap);
    if (copy == nullptr) return nullptr;
    uint32_t merged = kSuccess;
    if (list != nullptr) copy->Merge(&merged, list);
    if (merged != kSuccess) {
        DeleteList(copy);
        return nullptr;
    }
    return copy;
}

void FreeLists(XQFIELDLIST** lists, int32_t count) {
    for (int32_t i = 0; i < count; ++i) DeleteList(lists[i]);
}

// Makes room for one more pointer in a doubling array (1 when its capacity is below 1). New
// slots are zeroed. False when the array cannot grow.
bool Grow(XQHEAPINTERFACE* heap, XQFIELDLIST*** array, int32_t count, int32_t* capacity) {
    if (count < *capacity) return true;
    const int64_t grown = *capacity < 1 ? 1 : int64_t{*capacity} * 2;
    if (grown > 0x40000000) return false;
    void* block = XQHeap_Reallocate(heap, *array, sizeof(XQFIELDLIST*) * static_cast<uint64_t>(grown), 16, 0, kFileTag,
                                    __LINE__, 0);
    if (block == nullptr) return false;
    *array = static_cast<XQFIELDLIST**>(block);
    for (int64_t i = *capacity < 0 ? 0 : *capacity; i < grown; ++i) (*array)[i] = nullptr;
    *capacity = static_cast<int32_t>(grown);
    return true;
}

void CopyText(char* field, uint64_t size, const char* text) {
    const uint64_t length = strnlen(text, size - 1);
    std::memmove(field, text, length);
    std::memset(field + length, 0, size - length);
}

}  // namespace

XQUSER* XQUserRecord_Init(XQUSER* record, XQHEAPINTERFACE* heap) {
    if (record == nullptr) return nullptr;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    record->Privileges.Kind = XQUSER_CHILD;
    record->Values[0] = record->Values[1] = record->Values[2] = -1;
    record->Heap = heap;
    record->Next = record->Previous = record;
    return record;
}

void XQUserRecord_Unlink(XQUSER* record) {
    record->Previous->Next = record->Next;
    record->Next->Previous = record->Previous;
    record->Next = record->Previous = record;
}

void XQUserRecord_LinkBefore(XQUSER* record, XQUSER* head) {
    XQUserRecord_Unlink(record);
    record->Next = head;
    record->Previous = head->Previous;
    head->Previous->Next = record;
    head->Previous = record;
}

void XQUserRecord_Clear(XQUSER* record) {
    if (record == nullptr) return;
    if (record->Properties != nullptr) {
        FreeLists(record->Properties, record->PropertyCount);
        XQHeap_Free(record->Properties);
    }
    record->Properties = nullptr;
    record->PropertyCount = record->PropertyCapacity = 0;
    // Queued lists belong to the record as much as its properties do.
    if (record->Queue != nullptr) {
        FreeLists(record->Queue, record->QueueCount);
        XQHeap_Free(record->Queue);
    }
    record->Queue = nullptr;
    record->QueueCount = record->QueueCapacity = 0;
    XQUserRecord_Unlink(record);
}

void XQUserRecord_ClearAll(XQUSER* record) {
    if (record == nullptr) return;
    while (record->Next != record) {
        XQUSER* other = record->Next;
        XQUserRecord_Clear(other);
        XQHeap_Free(other);
    }
    XQUserRecord_Clear(record);
}

uint32_t* XQIdSet_Add(XQIDSET* set, uint32_t* result, uint32_t id) {
    const int32_t count = set->Count < 0 ? 0 : (set->Count > XQUSER_MAX_IDS ? XQUSER_MAX_IDS : set->Count);
    for (int32_t i = 0; i < count; ++i)
        if (set->Ids[i] == id) return Answer(result, kSuccess);
    if (count >= XQUSER_MAX_IDS) return Answer(result, kOutOfMemory);
    set->Ids[count] = id;
    set->Count = count + 1;
    return Answer(result, kSuccess);
}

uint32_t* XQUserRecord_HasId(const XQUSER* record, uint32_t* result, uint32_t id) {
    const int32_t count = record->Privileges.Count > XQUSER_MAX_IDS ? XQUSER_MAX_IDS : record->Privileges.Count;
    for (int32_t i = 0; i < count; ++i)
        if (record->Privileges.Ids[i] == id) return Answer(result, kSuccess);
    return Answer(result, XQUSER_NOT_ALLOWED);
}

uint32_t* XQUserRecord_Copy(const XQUSER* source, uint32_t* result, XQUSER* target) {
    if (source == nullptr || target == nullptr) return Answer(result, XQUSER_INVALID_PARAMETER);
    if (source == target) return Answer(result, kSuccess);
    target->Entry = source->Entry;
    target->UserData = source->UserData;

    if (target->Properties != nullptr) {
        FreeLists(target->Properties, target->PropertyCount);
        XQHeap_Free(target->Properties);
    }
    target->Properties = nullptr;
    target->PropertyCount = target->PropertyCapacity = 0;
    if (source->PropertyCount > 0) {
        auto* lists = static_cast<XQFIELDLIST**>(
            XQHeap_Allocate(target->Heap, sizeof(XQFIELDLIST*) * static_cast<uint64_t>(source->PropertyCount), 16, 0,
                            kFileTag, __LINE__, 0));
        if (lists != nullptr) {
            int32_t kept = 0;
            for (int32_t i = 0; i < source->PropertyCount; ++i)
                if (XQFIELDLIST* copy = CopyList(target->Heap, source->Properties[i])) lists[kept++] = copy;
            target->Properties = lists;
            target->PropertyCount = kept;
            target->PropertyCapacity = source->PropertyCount;
        }
    }

    // The account class travels with the privileges: a copy of an adult user is an adult user.
    target->Privileges.Kind = source->Privileges.Kind;
    target->Privileges.Count = 0;
    std::memset(target->Privileges.Ids, 0, sizeof target->Privileges.Ids);
    const int32_t ids = source->Privileges.Count > XQUSER_MAX_IDS ? XQUSER_MAX_IDS : source->Privileges.Count;
    for (int32_t i = 0; i < ids; ++i) {
        uint32_t added = 0;
        XQIdSet_Add(&target->Privileges, &added, source->Privileges.Ids[i]);
    }

    target->ControllerCount = source->ControllerCount;
    std::memcpy(target->Controllers, source->Controllers, sizeof target->Controllers);
    target->DeviceCount = source->DeviceCount;
    std::memcpy(target->Devices, source->Devices, sizeof target->Devices);
    std::memcpy(target->Values, source->Values, sizeof target->Values);
    target->SignedIn = source->SignedIn;
    target->Active = source->Active;
    CopyText(target->SyncedName, sizeof target->SyncedName, source->SyncedName);
    CopyText(target->PresenceText, sizeof target->PresenceText, source->PresenceText);
    target->PresenceValue = source->PresenceValue;
    target->ActivityTime = source->ActivityTime;
    CopyText(target->Text, sizeof target->Text, source->Text);
    return Answer(result, kSuccess);
}

bool XQUserRecord_IsExpired(const XQUSER* record, const XQUSER_TIME_REFERENCE* reference) {
    if (record == nullptr || reference == nullptr) return true;
    return reference->Compare(XQTime_GetTicks(), record->ActivityTime) < 1;
}

uint32_t* XQUserRecord_AddProperties(XQUSER* record, uint32_t* result, const XQFIELDLIST* list) {
    if (!Grow(record->Heap, &record->Properties, record->PropertyCount, &record->PropertyCapacity))
        return Answer(result, kOutOfMemory);
    XQFIELDLIST* copy = CopyList(record->Heap, list);
    if (copy == nullptr) return Answer(result, kOutOfMemory);
    record->Properties[record->PropertyCount++] = copy;
    return Answer(result, kSuccess);
}

int32_t XQUSER::GetControllerIndex(int32_t slot) const {
    if (slot < 0 || slot >= XQUSER_CONTROLLER_SLOTS || slot >= ControllerCount) return -1;
    const uint64_t index = Controllers[slot].Index;
    if (index > 8) return -1;
    return XQController_IsPresent(static_cast<int32_t>(index));
}

uint32_t XQUSER::ResetPrivileges() {
    Privileges.Count = 0;
    std::memset(Privileges.Ids, 0, sizeof Privileges.Ids);
    Privileges.Kind = XQUSER_CHILD;
    return kSuccess;
}

void XQUSER::SetActivity(int32_t kind) {
    if (kind == 1) ActivityTime = XQTime_GetTicks();
}

uint32_t* XQUSER::PushFieldList(uint32_t* result, const XQFIELDLIST* list) {
    if (!Grow(Heap, &Queue, QueueCount, &QueueCapacity)) return Answer(result, kOutOfMemory);
    XQFIELDLIST* copy = NewList(Heap);
    if (copy == nullptr) return Answer(result, kOutOfMemory);
    Queue[QueueCount++] = copy;
    *result = kSuccess;
    if (list != nullptr) copy->Merge(result, list);
    return result;
}

uint32_t* XQUSER::PopFieldList(uint32_t* result, XQFIELDLIST* out) {
    if (QueueCount <= 0 || Queue == nullptr) return Answer(result, kNotFound);
    XQFIELDLIST* first = Queue[0];
    *result = kSuccess;
    if (out != nullptr) out->Take(first, result);
    DeleteList(first);
    std::memmove(Queue, Queue + 1, sizeof(XQFIELDLIST*) * static_cast<uint64_t>(QueueCount - 1));
    Queue[--QueueCount] = nullptr;
    return result;
}
