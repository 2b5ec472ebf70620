#pragma once
// XQUSER_RECORD_LIST: user records kept by value in one array on a heap, at most one per user (by
// user id). Online sessions keep the users of a match in one; a snapshot of the user list is one.
// Records move when the array grows or shrinks, so every record's list links are reset to point
// to the record itself after each change. There is no lock: the owner serialises access.
//
//   XQUSER_RECORD_LIST list{heap};
//   list.AddUnique(&result, &record);   // a copy; DUPLICATE when that user is listed already
//   list.Clear();

#include <cstdint>

#include "engine/gamebase/users/user_record.h"

inline constexpr uint32_t XQUSER_DUPLICATE = 0x56859FF4u;
inline constexpr uint32_t XQUSER_INVALID_USER = 0x34AB8B25u;

struct XQUSER_RECORD_LIST {
    XQHEAPINTERFACE* Heap = nullptr;
    XQUSER* Records = nullptr;
    int32_t Count = 0;

    // Releases every record's contents and the array.
    void Clear();
    // Adds a copy of the record: INVALID_USER for a record without user id, DUPLICATE when the
    // user is listed, OUT_OF_MEMORY when the array cannot grow.
    uint32_t* AddUnique(uint32_t* result, const XQUSER* record);
    // The same, but a user already listed answers SUCCESS (without a second copy).
    uint32_t* Add(uint32_t* result, const XQUSER* record);
    // The record at an index, null outside 0 to Count - 1.
    XQUSER* GetAt(int32_t index);
    // The record of a user, or null.
    XQUSER* Find(uint64_t userId);
    // Removes the user's record: SUCCESS or NOT_FOUND.
    uint32_t* Remove(uint32_t* result, uint64_t userId);
};

// A snapshot of the user list: copies of its users, taken at one moment.
using XQUSER_SNAPSHOT = XQUSER_RECORD_LIST;
// Appends a copy of a record: a record without id gives INVALID_USER, a repeated id DUPLICATE.
uint32_t* XQUserSnapshot_Add(XQUSER_SNAPSHOT* snapshot, uint32_t* result, const XQUSER* record);
// Clears a snapshot made by XQUSERS::CreateSnapshot and frees it.
void XQUserSnapshot_Destroy(XQUSER_SNAPSHOT* snapshot);
