#pragma once
// XQUSER: the record of one local user of the user list (XQUSERS). It starts with the friend entry
// in which the store client describes the user, then holds the user's account class with its
// privileges (a set of at most 32 name hashes), the list links that keep the users of the list
// together, the controllers and devices the user holds, property field lists that online code
// attaches, the platform state the store client gives (signed in, active, presence), a queue of
// field lists addressed to the user, its last-activity time and a free text (the user's data
// folder). Records are plain data: lists move them with their bytes and then relink them.
//
//   XQUSER user;
//   XQUserRecord_Init(&user, heap);
//   XQIdSet_Add(&user.Privileges, &result, 0x40E37DBB);
//   ...
//   XQUserRecord_Clear(&user);   // frees what the record allocated

#include <cstdint>

#include "engine/gamebase/users/friend_entry.h"

struct XQHEAPINTERFACE;
class XQFIELDLIST;

inline constexpr uint32_t XQUSER_ADULT = 0xED7A3031u;  // "ADULT"
inline constexpr uint32_t XQUSER_CHILD = 0xD5E79699u;  // "CHILD"
inline constexpr uint32_t XQUSER_NOT_ALLOWED = 0x726E613Du;
inline constexpr uint32_t XQUSER_INVALID_PARAMETER = 0xA719BF4Au;
inline constexpr int32_t XQUSER_MAX_IDS = 32;
inline constexpr int32_t XQUSER_CONTROLLER_SLOTS = 2;
inline constexpr int32_t XQUSER_MAX_DEVICES = 4;
inline constexpr uint32_t XQUSER_TEXT_SIZE = 4096;

// A set of at most 32 ids with the class it belongs to: for a user, the account class (ADULT or
// CHILD) and the privileges granted.
struct XQIDSET {
    uint32_t Kind;
    int32_t Count;
    uint32_t Ids[XQUSER_MAX_IDS];
};

// A controller the user holds: its kind and its controller index (0 to 8).
struct XQUSER_CONTROLLER {
    uint64_t Type;
    uint64_t Index;
};
static_assert(sizeof(XQUSER_CONTROLLER) == 16);

// A device the user holds (kind, id, owner, state, mode, value).
struct XQUSER_DEVICE {
    uint64_t Type;
    uint64_t Id;
    uint64_t Owner;
    uint64_t State;
    uint32_t Mode;
    uint32_t Value;
};
static_assert(sizeof(XQUSER_DEVICE) == 40);

struct XQUSER {
    XQFRIEND_ENTRY Entry;  // Entry.userId identifies the user
    XQIDSET Privileges;    // Privileges.Kind is the account class
    XQUSER* Next;
    XQUSER* Previous;
    XQHEAPINTERFACE* Heap;
    uint64_t UserData;  // a caller's value, kept with copies
    int32_t ControllerCount;
    XQUSER_CONTROLLER Controllers[XQUSER_CONTROLLER_SLOTS];
    int32_t DeviceCount;
    XQUSER_DEVICE Devices[XQUSER_MAX_DEVICES];
    XQFIELDLIST** Properties;
    int32_t PropertyCount;
    int32_t PropertyCapacity;
    int32_t Values[3];  // -1 until set
    // Store-client state.
    uint8_t SignedIn;
    uint8_t Active;
    char SyncedName[128];  // the name as last taken from the store client
    char PresenceText[256];
    uint64_t PresenceValue;  // kept with the presence data, which sits in Entry.dataText
    // Field lists addressed to the user, oldest first.
    XQFIELDLIST** Queue;
    int32_t QueueCount;
    int32_t QueueCapacity;
    int64_t ActivityTime;  // ticks of the session clock
    char Text[XQUSER_TEXT_SIZE];

    // The controller index in slot 0 or 1 when a controller is present at it, else -1.
    int32_t GetControllerIndex(int32_t slot) const;
    // No privileges, account class CHILD. Answers SUCCESS.
    uint32_t ResetPrivileges();
    // Kind 1 makes now the last-activity time; any other kind does nothing.
    void SetActivity(int32_t kind);
    // Appends a copy of the list to the queue (the pointer array doubles from 1).
    uint32_t* PushFieldList(uint32_t* result, const XQFIELDLIST* list);
    // Moves the oldest queued list into `out` (its previous contents are freed); NOT_FOUND when
    // the queue is empty, and then `out` is untouched.
    uint32_t* PopFieldList(uint32_t* result, XQFIELDLIST* out);
};

// Tells whether a user's time value still counts: Compare answers at least 1 while it does.
class XQUSER_TIME_REFERENCE {
public:
    virtual ~XQUSER_TIME_REFERENCE() = default;
    virtual int32_t Compare(int64_t now, int64_t recordTime) const = 0;
};

// Clears everything, account class CHILD, the three values -1, the heap stored, self-linked.
XQUSER* XQUserRecord_Init(XQUSER* record, XQHEAPINTERFACE* heap);
// Frees the property lists and queued lists the record holds and unlinks it (self-linked).
void XQUserRecord_Clear(XQUSER* record);
// Clears and frees every other record linked to this one, then clears it.
void XQUserRecord_ClearAll(XQUSER* record);
// SUCCESS when the id is held or added; OUT_OF_MEMORY when 32 ids are held already.
uint32_t* XQIdSet_Add(XQIDSET* set, uint32_t* result, uint32_t id);
// SUCCESS when the record holds the id, else NOT_ALLOWED.
uint32_t* XQUserRecord_HasId(const XQUSER* record, uint32_t* result, uint32_t id);
// Copies the source's data into the target (which keeps its heap, links and queue); property
// lists are copied onto the target's heap, and one that cannot be copied is left out.
// INVALID_PARAMETER without a target or source.
uint32_t* XQUserRecord_Copy(const XQUSER* source, uint32_t* result, XQUSER* target);
// True unless the reference judges the record's time value still current.
bool XQUserRecord_IsExpired(const XQUSER* record, const XQUSER_TIME_REFERENCE* reference);
// Appends a copy of the list to the record's property lists (capacity doubling from 1).
uint32_t* XQUserRecord_AddProperties(XQUSER* record, uint32_t* result, const XQFIELDLIST* list);
// Unlinks the record from the list it is in and links it before `head` (at the list's end).
void XQUserRecord_LinkBefore(XQUSER* record, XQUSER* head);
void XQUserRecord_Unlink(XQUSER* record);
