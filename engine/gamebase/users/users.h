#pragma once
// XQUSERS: the process-wide list of local users. The primary (active) user is the user signed in
// to the store client; further users wait in a circular list behind a sentinel record. Users are
// found by their 64-bit store id: the primary user first, then the further users in list order.
// Listeners hear when the primary user changes, and the primary user's id and name go into the
// crash-report annotations ("PUID", "Name"). The list is an update-list entry: every frame it
// refreshes the primary user from the first-party layer and has the store client's user list
// refreshed on the global asynchronous thread.
//
//   XQUSERS* users = XQUsers_Get();              // created on first use, null when it cannot be
//   uint32_t result = 0;
//   users->HasId(&result, userId, 0x40E37DBB);   // SUCCESS, NOT_ALLOWED or NO_USER
//
// Every operation holds the list's lock; listeners run under it and must not wait for threads
// that need it.

#include <atomic>
#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/update_list.h"
#include "engine/gamebase/users/user_record.h"
#include "engine/gamebase/users/user_record_list.h"

class XQSTRING;
class XQONLINE_FIRST_PARTY;
struct XQFIELDLIST_FIELD;

inline constexpr uint32_t XQUSERS_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQUSERS_NULL = 0x135E11FBu;
inline constexpr uint32_t XQUSERS_NO_USER = 0x5757D518u;
inline constexpr uint32_t XQUSERS_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQUSERS_NOT_SUPPORTED = 0xDF7F513Eu;
inline constexpr uint32_t XQUSERS_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQUSERS_INVALID = 0xC4DC849Au;
inline constexpr uint32_t XQUSERS_NO_FIRST_PARTY_ONLINE = 0x83C78E03u;
// The heap of the process's list: 8 MiB from the global heap.
inline constexpr uint64_t XQUSERS_HEAP_SIZE = 0x800000;
// The rights of a signed-in store-client user, in the order they are granted.
inline constexpr int32_t XQUSERS_RIGHT_COUNT = 25;
extern const uint32_t XQUSERS_RIGHTS[XQUSERS_RIGHT_COUNT];

class XQUSERS : public XQUPDATE_LIST_ENTRY {
public:
    XQBASECLASS_DECLARE(XQUSERS, "XQUSERS", XQ_UNREFLECTED, XQUPDATE_LIST_ENTRY);

    // Told when the primary user changed. Owned by its creator, which removes it before it is
    // destroyed; one still linked at its destruction unlinks itself (without the list's lock).
    class LISTENER : public XQBASECLASS {
    public:
        XQBASECLASS_DECLARE(LISTENER, "XQUSERS::LISTENER", XQ_UNREFLECTED, XQBASECLASS);
        LISTENER() = default;
        ~LISTENER() override {
            Prev->Next = Next;
            Next->Prev = Prev;
        }
        LISTENER(const LISTENER&) = delete;
        LISTENER& operator=(const LISTENER&) = delete;
        virtual void Update() {}
        LISTENER* Prev = this;
        LISTENER* Next = this;
    };

    // Receives the answer of a store-client request made for the primary user.
    class CALLBACK {
    public:
        virtual ~CALLBACK() = default;
        virtual void Complete(uint64_t userId, uint32_t result, const XQFRIEND_ENTRY* friends, int32_t count,
                              int32_t total) = 0;
    };

    // `reference` judges the primary user's time value for the status text (may be null);
    // `firstParty` is the store-client front the platform operations use (may be null).
    XQUSERS(XQHEAPINTERFACE* heap, const XQUSER_TIME_REFERENCE* reference, XQONLINE_FIRST_PARTY* firstParty);
    ~XQUSERS() override;
    XQUSERS(const XQUSERS&) = delete;
    XQUSERS& operator=(const XQUSERS&) = delete;

    // Per frame: the platform refresh, then the time of this update is kept.
    void Update() override;

    // Queries and changes by user id.
    uint32_t* HasId(uint32_t* result, uint64_t userId, uint32_t id);
    uint32_t* CheckPrivilege(uint32_t* result, uint64_t userId, uint32_t privilege) {
        return HasId(result, userId, privilege);
    }
    // The account class (ADULT or CHILD), or NO_USER.
    uint32_t GetAgeClass(uint64_t userId);
    uint32_t* CopyUser(uint32_t* result, uint64_t userId, XQUSER* target);
    uint32_t* FindUser(uint32_t* result, uint64_t userId, XQUSER* target) { return CopyUser(result, userId, target); }
    uint32_t* CopyPrimaryUser(uint32_t* result, XQUSER* target);
    uint32_t* GetActiveUser(uint32_t* result, XQUSER* target) { return CopyPrimaryUser(result, target); }
    uint32_t* AddUserProperties(uint32_t* result, uint64_t userId, const XQFIELDLIST* list);
    // Mode 1 makes now the user's last-activity time; other modes change nothing.
    uint32_t* MarkUserTime(uint32_t* result, uint64_t userId, int32_t mode);
    uint32_t* SetUserActivity(uint32_t* result, uint64_t userId, int32_t flag) {
        return MarkUserTime(result, userId, flag);
    }
    // NOT_SUPPORTED for a known user (nothing to do on this platform), NO_USER otherwise.
    uint32_t* SetUserMode(uint32_t* result, uint64_t userId, uint32_t value);
    // Adds a copy of a record as a further user (at the end): INVALID_USER without an id,
    // DUPLICATE when the user is listed, OUT_OF_MEMORY when the list's heap is full.
    uint32_t* AddOtherUser(uint32_t* result, const XQUSER* record);
    // A further user (never the primary one), or null. The record stays the list's.
    XQUSER* FindOtherUser(uint64_t userId);
    // The ids of the further users in list order; OUT_OF_MEMORY (with the ids that fitted) when
    // there are more than `capacity`.
    uint32_t* GetOtherUserIds(uint32_t* result, uint64_t* ids, int32_t capacity, int32_t* count);
    // Copies of the primary user and the further users, allocated from `heap`; null when the
    // snapshot cannot be allocated. Free it with XQUserSnapshot_Destroy.
    XQUSER_SNAPSHOT* CreateSnapshot(XQHEAPINTERFACE* heap);
    // Appends a copy of the field list to the user's queue / takes the oldest one out.
    uint32_t* PushUserFieldList(uint32_t* result, uint64_t userId, const XQFIELDLIST* list);
    uint32_t* PopUserFieldList(uint32_t* result, uint64_t userId, XQFIELDLIST* out);

    uint32_t AddListener(LISTENER* listener);
    uint32_t RemoveListener(LISTENER* listener);
    // Tells every listener that the primary user changed, then publishes the primary user's id
    // and name in the crash-report annotations.
    uint32_t UpdateReportIdentity();
    uint32_t NotifyActiveUserChanged() { return UpdateReportIdentity(); }

    // The status text (below); PrintStatus is the same.
    uint32_t* Dump(uint32_t* result, XQSTRING* text);
    uint32_t* PrintStatus(uint32_t* result, XQSTRING* text) { return Dump(result, text); }

    // Platform operations through the first-party layer.
    // Creates the primary user from the store client's first user and hands connect texts given on
    // the command line to the invitation handler.
    uint32_t* InitPlatformUsers(uint32_t* result);
    // Per frame: refreshes the primary user from the store client, has the store client's user
    // list refreshed on the global asynchronous thread (one refresh at a time), and makes the
    // primary user the owner of every present controller.
    uint32_t* UpdatePlatformUsers(uint32_t* result);
    // Makes a further user the primary one (the old one goes to the end of the further users) and
    // tells the listeners; INVALID_USER when the id is not among the further users.
    uint32_t* SetActiveUser(uint32_t* result, uint64_t userId);
    uint32_t* SetPrimaryUser(uint32_t* result, uint64_t userId) { return SetActiveUser(result, userId); }
    // Publishes presence for the primary user: the status text in the system language (else
    // ENGLISH) from `presenceTexts`, the game value, and `data` (`length` bytes, kept as the
    // record's presence data).
    uint32_t* SetPresence(uint32_t* result, CALLBACK* callback, const char* gameValue, const XQFIELDLIST* presenceTexts,
                          const void* data, uint64_t length);
    // Lists the primary user's friends (online ones only with flag 1) into an array of `capacity`
    // entries from `heap`, hands them to the callback and frees them.
    uint32_t* GetFriends(uint32_t* result, CALLBACK* callback, XQHEAPINTERFACE* heap, int32_t capacity, int32_t flag);
    // Answers the callback at once (requests that need no store-client work here).
    uint32_t* CompleteRequest(uint32_t* result, CALLBACK* callback);
    // Sends a join invitation to the user whose id is the first element of `recipients`, for the
    // session whose id is the first element of `session`.
    uint32_t* ShowSendInviteDialog(uint32_t* result, const XQFIELDLIST_FIELD* recipients,
                                   const XQFIELDLIST_FIELD* session, const void* payload, uint64_t length);
    // Hands every argument of connect-text form ("<number>,<data>", never one holding "+user")
    // to SteamInvites_Received, in order; returns how many were handed over.
    int32_t HandOverInvitations(const char* const* arguments, int32_t count);
    // Takes the connect text of a store invitation the local player accepted.
    uint32_t* SteamInvites_Received(uint32_t* result, const char* connectText);

    XQUSER* GetPrimaryUser() const { return Primary; }
    XQCRITICAL_SECTION* GetLock() { return &Lock; }
    XQHEAPINTERFACE* GetHeap() const { return Heap; }
    XQONLINE_FIRST_PARTY* GetFirstParty() const { return FirstParty; }
    int64_t GetLastUpdate() const { return LastUpdate; }
    void SetLastUpdate(int64_t ticks) { LastUpdate = ticks; }
    bool IsRefreshRunning() const { return RefreshRunning.load() != 0; }

private:
    // The primary user, then the further users in order; null when absent.
    XQUSER* FindLocked(uint64_t userId);
    // Takes id, name and rights of the store client's first user into the record; true when
    // the record's user id changed.
    bool SyncFromStore(XQUSER* user);
    // Creates the primary user from the store client's first user (none when it has no user).
    uint32_t CreatePrimaryLocked();
    uint32_t* Answer(uint32_t* result, uint32_t code) {
        *result = code;
        return result;
    }

    XQCRITICAL_SECTION Lock{};
    XQHEAPINTERFACE* Heap;
    const XQUSER_TIME_REFERENCE* Reference;
    XQONLINE_FIRST_PARTY* FirstParty;
    XQUSER* Primary = nullptr;
    XQUSER Others{};  // sentinel of the further users
    LISTENER Listeners;
    int64_t LastUpdate = 0;
    std::atomic<int32_t> RefreshRunning{0};
    int64_t RefreshRequestId = -1;  // the last refresh queued on the asynchronous thread
};

// The process's list, created on first use on a heap "XQUsers" of 8 MiB from the global heap,
// initialised from the store client and registered with the security session's user listener.
// Null when it cannot be created; the next call tries again.
XQUSERS* XQUsers_Get();
// Replaces what the process's list calls when its primary user changes (tests). Null restores
// the default, which tells the security session to log in again.
void XQUsers_SetUsersChangedNotifier(void (*notifier)());
