#include "engine/gamebase/users/user_record_list.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xquser_record_list");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kNotFound = XQHash_Const8("NOT_FOUND");

uint32_t* Answer(uint32_t* result, uint32_t code) {
    *result = code;
    return result;
}

void Relink(XQUSER* records, int32_t count) {
    for (int32_t i = 0; i < count; ++i) records[i].Next = records[i].Previous = &records[i];
}

uint32_t* Insert(XQUSER_RECORD_LIST* list, uint32_t* result, const XQUSER* record, bool unique) {
    if (record == nullptr || record->Entry.userId == 0) return Answer(result, XQUSER_INVALID_USER);
    if (list->Find(record->Entry.userId) != nullptr) return Answer(result, unique ? XQUSER_DUPLICATE : kSuccess);
    if (list->Count >= 0x7FFFFFFF / static_cast<int32_t>(sizeof(XQUSER))) return Answer(result, kOutOfMemory);
    void* block = XQHeap_Reallocate(list->Heap, list->Records, sizeof(XQUSER) * static_cast<uint64_t>(list->Count + 1),
                                    16, 0, kFileTag, __LINE__, 0);
    if (block == nullptr) return Answer(result, kOutOfMemory);
    list->Records = static_cast<XQUSER*>(block);
    Relink(list->Records, list->Count);
    XQUSER* added = XQUserRecord_Init(&list->Records[list->Count], list->Heap);
    ++list->Count;
    return XQUserRecord_Copy(record, result, added);
}

}  // namespace

void XQUSER_RECORD_LIST::Clear() {
    for (int32_t i = 0; i < Count; ++i) {
        Records[i].Next = Records[i].Previous = &Records[i];
        XQUserRecord_Clear(&Records[i]);
    }
    XQHeap_Free(Records);
    Records = nullptr;
    Count = 0;
}

uint32_t* XQUSER_RECORD_LIST::AddUnique(uint32_t* result, const XQUSER* record) {
    return Insert(this, result, record, true);
}

uint32_t* XQUSER_RECORD_LIST::Add(uint32_t* result, const XQUSER* record) {
    return Insert(this, result, record, false);
}

XQUSER* XQUSER_RECORD_LIST::GetAt(int32_t index) {
    return Records != nullptr && index >= 0 && index < Count ? &Records[index] : nullptr;
}

XQUSER* XQUSER_RECORD_LIST::Find(uint64_t userId) {
    for (int32_t i = 0; i < Count; ++i)
        if (Records[i].Entry.userId == userId) return &Records[i];
    return nullptr;
}

uint32_t* XQUSER_RECORD_LIST::Remove(uint32_t* result, uint64_t userId) {
    XQUSER* record = Find(userId);
    if (record == nullptr) return Answer(result, kNotFound);
    const int32_t index = static_cast<int32_t>(record - Records);
    record->Next = record->Previous = record;
    XQUserRecord_Clear(record);
    std::memmove(static_cast<void*>(record), record + 1, sizeof(XQUSER) * static_cast<uint64_t>(Count - index - 1));
    --Count;
    Relink(Records, Count);
    if (Count == 0) {
        XQHeap_Free(Records);
        Records = nullptr;
    }
    return Answer(result, kSuccess);
}

uint32_t* XQUserSnapshot_Add(XQUSER_SNAPSHOT* snapshot, uint32_t* result, const XQUSER* record) {
    return snapshot->AddUnique(result, record);
}

void XQUserSnapshot_Destroy(XQUSER_SNAPSHOT* snapshot) {
    if (snapshot == nullptr) return;
    snapshot->Clear();
    XQHeap_Free(snapshot);
}
