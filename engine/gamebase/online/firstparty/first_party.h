#pragma once
// XQONLINE_FIRST_PARTY: the platform-neutral front of the store client. It owns one platform
// implementation (XQONLINE_FIRST_PARTY_PLATFORM) that speaks to a store client, keeps the store
// client's local users in a table, and offers the rest of the game one set of operations with
// uniform argument checks and result codes. Until a store-client bridge exists every platform
// choice ends in the null implementation (first_party_null.h), which answers without one.
//
//   XQONLINE_FIRST_PARTY* firstParty = XQOnline_GetFirstParty();   // null when it cannot start
//   uint64_t user = firstParty->GetFirstUser();

#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQHEAP;
class XQSTRING;
class XQEVENT_MANAGER;
class XQSYSTEM;
struct XQFRIEND_ENTRY;

// Result codes of the layer and its implementations.
inline constexpr uint32_t XQFIRSTPARTY_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQFIRSTPARTY_NULL = 0x135E11FBu;
inline constexpr uint32_t XQFIRSTPARTY_ALREADY_INITIALIZED = 0xBA484D66u;
inline constexpr uint32_t XQFIRSTPARTY_NO_EVENT_MANAGER = 0xA29626A8u;
inline constexpr uint32_t XQFIRSTPARTY_NO_SYSTEM = 0x5D0EF28Au;
inline constexpr uint32_t XQFIRSTPARTY_NO_HEAP = 0x67ED21B0u;
inline constexpr uint32_t XQFIRSTPARTY_NO_HEAP_MEMORY = 0x799641D7u;
inline constexpr uint32_t XQFIRSTPARTY_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQFIRSTPARTY_NO_MUTEX = 0xC9153786u;
inline constexpr uint32_t XQFIRSTPARTY_NO_IMPLEMENTATION = 0x98C88212u;
inline constexpr uint32_t XQFIRSTPARTY_NO_USER = 0x8C2730E7u;
inline constexpr uint32_t XQFIRSTPARTY_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQFIRSTPARTY_NO_SECURITY_TOKEN = 0x21BC9EEDu;
inline constexpr uint32_t XQFIRSTPARTY_NO_OUTPUT = 0x589DF79Fu;
inline constexpr uint32_t XQFIRSTPARTY_NO_ACHIVEMENT_NAME = 0xCBF24AE8u;
inline constexpr uint32_t XQFIRSTPARTY_NO_INVITE_MESSAGE = 0xC5A70797u;
inline constexpr uint32_t XQFIRSTPARTY_NO_STATUS_TEXT = 0x8551F7F2u;
inline constexpr uint32_t XQFIRSTPARTY_NO_GAME_VALUE = 0xCF2B1079u;
inline constexpr uint32_t XQFIRSTPARTY_NO_GAME_DATA = 0xFC3E4365u;
inline constexpr uint32_t XQFIRSTPARTY_NO_COMPRESSED_INPUT = 0xB8844989u;
inline constexpr uint32_t XQFIRSTPARTY_NO_TOTAL_BYTES_OUTPUT = 0x6485ADD4u;
inline constexpr uint32_t XQFIRSTPARTY_NO_FILE_LIST_OUTPUT = 0x5EACA0E4u;
inline constexpr uint32_t XQFIRSTPARTY_FILE_LIST_OUTPUT_NOT_EMPTY = 0x409E6525u;
inline constexpr uint32_t XQFIRSTPARTY_NO_FILE_COUNT_OUTPUT = 0x4599AB5Au;
inline constexpr uint32_t XQFIRSTPARTY_NO_FILE_INFO_OUTPUT = 0xEC62B208u;
inline constexpr uint32_t XQFIRSTPARTY_NO_FILE_NAME = 0x1BFDA140u;
inline constexpr uint32_t XQFIRSTPARTY_OUTPUT_NOT_EMPTY = 0x77A2DA9Fu;
inline constexpr uint32_t XQFIRSTPARTY_NO_FILE_DATA = 0xE82D2C25u;
inline constexpr uint32_t XQFIRSTPARTY_EMPTY_FILE_DATA = 0xE2F29795u;
inline constexpr uint32_t XQFIRSTPARTY_NO_FRIEND_LIST = 0x687C7467u;
inline constexpr uint32_t XQFIRSTPARTY_INVALID_MAX_FRIENDS = 0x7E03798Eu;
inline constexpr uint32_t XQFIRSTPARTY_NO_FRIEND_COUNT_OUTPUT = 0x4DCBD502u;

// Platform hashes of the builds.
inline constexpr uint32_t XQFIRSTPARTY_PLATFORM_WEGAME = 0x04A04DF1u;
inline constexpr uint32_t XQFIRSTPARTY_PLATFORM_STEAM = 0x6AA0D6B1u;
// This build's platform.
inline constexpr uint32_t XQFIRSTPARTY_BUILD_PLATFORM = XQFIRSTPARTY_PLATFORM_STEAM;

// One local user of the store client, as the implementation fills it.
struct XQONLINE_FIRST_PARTY_USER {
    uint64_t userId;
    uint32_t signInState;  // 1: signed in
    char name[256];
    char text[256];  // the user's data folder
    uint8_t authTicket[1024];
    uint32_t authTicketLength;
    uint8_t authText[1024];
    uint32_t authTextLength;
    char displayText[256];
    char statusText[256];
    char gameValue[257];
    char gameData[256];
};

// A cloud file as the store client lists it.
struct XQONLINE_CLOUD_FILE_INFO {
    char name[260];
    uint64_t size;
    int64_t time;
};

// The store-client interface. Every operation but GetVoiceSampleRate writes a result code to its
// first argument and answers it; implementations may ignore the user id.
class XQONLINE_FIRST_PARTY_PLATFORM : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xB5B4AE56u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_FIRST_PARTY_PLATFORM, XQBASECLASS);

    XQONLINE_FIRST_PARTY_PLATFORM() = default;
    ~XQONLINE_FIRST_PARTY_PLATFORM() override = default;
    XQONLINE_FIRST_PARTY_PLATFORM(const XQONLINE_FIRST_PARTY_PLATFORM&) = delete;
    XQONLINE_FIRST_PARTY_PLATFORM& operator=(const XQONLINE_FIRST_PARTY_PLATFORM&) = delete;

    virtual uint32_t* Init(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t* userIds, int32_t capacity,
                           int32_t* count) = 0;
    virtual uint32_t* GetLocalUserIds(uint32_t* result, uint64_t* userIds, int32_t capacity, int32_t* count) = 0;
    virtual uint32_t* GetUserAccount(uint32_t* result, uint64_t userId, XQONLINE_FIRST_PARTY_USER* user) = 0;
    virtual uint32_t* SetRichPresence(uint32_t* result, uint64_t userId, const char* status, const char* gameValue,
                                      const char* gameData) = 0;
    virtual uint32_t* InviteUserToGame(uint32_t* result, uint64_t userId, uint64_t invitee, const char* message) = 0;
    virtual uint32_t* GetAchievement(uint32_t* result, uint64_t userId, const char* name, int32_t* achieved) = 0;
    virtual uint32_t* SetAchievement(uint32_t* result, uint64_t userId, const char* name) = 0;
    virtual uint32_t* ClearAchievement(uint32_t* result, uint64_t userId, const char* name) = 0;
    virtual uint32_t GetVoiceSampleRate() = 0;
    virtual uint32_t* StartVoiceRecording(uint32_t* result, uint64_t userId) = 0;
    virtual uint32_t* StopVoiceRecording(uint32_t* result, uint64_t userId) = 0;
    virtual uint32_t* GetVoice(uint32_t* result, uint64_t userId, XQSTRING* output) = 0;
    virtual uint32_t* DecompressVoice(uint32_t* result, XQSTRING* input, XQSTRING* output, uint32_t sampleRate) = 0;
    virtual uint32_t* GetCloudQuota(uint32_t* result, uint64_t userId, uint64_t* total, uint64_t* available) = 0;
    virtual uint32_t* EnumerateCloudFiles(uint32_t* result, uint64_t userId, XQHEAPINTERFACE* heap,
                                          XQONLINE_CLOUD_FILE_INFO** files, int32_t* count) = 0;
    virtual uint32_t* GetCloudFileInfo(uint32_t* result, uint64_t userId, XQONLINE_CLOUD_FILE_INFO* info,
                                       const char* name) = 0;
    virtual uint32_t* DeleteCloudFile(uint32_t* result, uint64_t userId, const char* name) = 0;
    virtual uint32_t* ReadCloudFile(uint32_t* result, uint64_t userId, const char* name, XQSTRING* output) = 0;
    virtual uint32_t* WriteCloudFile(uint32_t* result, uint64_t userId, const char* name, XQSTRING* data) = 0;
    virtual uint32_t* GetFriends(uint32_t* result, uint64_t userId, XQFRIEND_ENTRY* friends, int32_t capacity,
                                 int32_t* count, int32_t onlineOnly) = 0;
    virtual uint32_t* GetRecentPlayers(uint32_t* result, uint64_t userId, XQFRIEND_ENTRY* players, int32_t capacity,
                                       int32_t* count) = 0;

    // Notes a failure: a non-zero code becomes the first failure when none is recorded yet, and
    // always the last one. Answers the first failure.
    uint32_t* RecordResult(uint32_t* result, uint32_t code);
    uint32_t GetFirstFailure() const { return firstFailure_; }
    uint32_t GetLastFailure() const { return lastFailure_; }

private:
    uint32_t firstFailure_ = 0;
    uint32_t lastFailure_ = 0;
};

class XQONLINE_FIRST_PARTY {
public:
    XQONLINE_FIRST_PARTY(XQEVENT_MANAGER* events, XQSYSTEM* system);
    ~XQONLINE_FIRST_PARTY();
    XQONLINE_FIRST_PARTY(const XQONLINE_FIRST_PARTY&) = delete;
    XQONLINE_FIRST_PARTY& operator=(const XQONLINE_FIRST_PARTY&) = delete;

    uint32_t* Init(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t heapSize);
    // Installs the implementation (owned from now on, also on failure) and lists its users anew.
    uint32_t* SetImplementation(uint32_t* result, XQONLINE_FIRST_PARTY_PLATFORM* implementation);
    uint32_t* Deinit(uint32_t* result, uint32_t reason);
    // Asks the store client for its local users again and rebuilds the table from them.
    uint32_t* RefreshUsers(uint32_t* result);

    uint64_t GetFirstUser();
    bool IsFirstUserSignedIn();
    uint32_t* GetUserName(uint32_t* result, XQSTRING* output);
    uint32_t* GetUserText(uint32_t* result, XQSTRING* output);
    uint32_t* GetAuthTicket(uint32_t* result, XQSTRING* output);
    uint32_t* GetAuthText(uint32_t* result, XQSTRING* output);

    uint32_t* SetRichPresence(uint32_t* result, const char* status, const char* gameValue, const char* gameData);
    uint32_t* InviteUserToGame(uint32_t* result, uint64_t invitee, const char* message);
    uint32_t* GetAchievement(uint32_t* result, uint64_t userId, const char* name, int32_t* achieved);
    uint32_t* SetAchievement(uint32_t* result, uint64_t userId, const char* name);
    uint32_t* ClearAchievement(uint32_t* result, uint64_t userId, const char* name);
    uint32_t GetVoiceSampleRate();
    uint32_t* StartVoiceRecording(uint32_t* result);
    uint32_t* StopVoiceRecording(uint32_t* result);
    uint32_t* GetVoice(uint32_t* result, XQSTRING* output);
    uint32_t* DecompressVoice(uint32_t* result, XQSTRING* input, XQSTRING* output, uint32_t sampleRate);
    uint32_t* GetCloudQuota(uint32_t* result, uint64_t* total, uint64_t* available);
    uint32_t* EnumerateCloudFiles(uint32_t* result, XQHEAPINTERFACE* heap, XQONLINE_CLOUD_FILE_INFO** files,
                                  int32_t* count);
    uint32_t* GetCloudFileInfo(uint32_t* result, XQONLINE_CLOUD_FILE_INFO* info, const char* name);
    uint32_t* DeleteCloudFile(uint32_t* result, const char* name);
    uint32_t* ReadCloudFile(uint32_t* result, const char* name, XQSTRING* output);
    uint32_t* WriteCloudFile(uint32_t* result, const char* name, XQSTRING* data);
    uint32_t* GetFriends(uint32_t* result, XQFRIEND_ENTRY* friends, int32_t capacity, int32_t* count,
                         int32_t onlineOnly);

    int32_t GetUserCount() const { return userCount_; }
    int32_t GetUserCapacity() const { return userCapacity_; }
    // The user at a table index (null outside the table); read under GetLock.
    const XQONLINE_FIRST_PARTY_USER* GetUser(int32_t index) const;
    XQONLINE_FIRST_PARTY_PLATFORM* GetImplementation() const { return implementation_; }
    XQHEAPINTERFACE* GetHeap() const;
    XQCRITICAL_SECTION* GetLock() { return hasLock_ ? &lock_ : nullptr; }
    uint32_t GetFirstError() const { return firstError_; }
    uint32_t GetLastError() const { return lastError_; }

private:
    void NoteError(uint32_t code);
    void DestroyImplementation();
    void FreeUsers();
    // Adds users for the ids in order (growing the table by doubling); the first failure ends it.
    uint32_t AddUsers(const uint64_t* ids, int32_t count);
    // Common first checks of the forwarding operations: layer, lock, implementation.
    bool CheckLayer(uint32_t* result, bool needLock);
    XQONLINE_FIRST_PARTY_USER* FirstUser() const;

    int32_t userCount_ = 0;
    int32_t userCapacity_ = 0;
    XQONLINE_FIRST_PARTY_USER** users_ = nullptr;
    XQONLINE_FIRST_PARTY_PLATFORM* implementation_ = nullptr;
    XQEVENT_MANAGER* events_;
    XQSYSTEM* system_;
    XQHEAP* heap_ = nullptr;
    void* heapBlock_ = nullptr;
    XQHEAPINTERFACE* parentHeap_ = nullptr;
    XQCRITICAL_SECTION lock_;
    bool hasLock_ = false;
    bool initialized_ = false;
    uint32_t firstError_ = 0;
    uint32_t lastError_ = 0;
};

// The process's layer: created on first use on the global heap with a 0x2000-byte private heap and
// the implementation of the build's platform (the null implementation in its place when that one
// cannot start). Null when the layer cannot start; the next call tries again.
XQONLINE_FIRST_PARTY* XQOnline_GetFirstParty();
bool IsFirstPartyAvailable();
// The implementation XQOnline_GetFirstParty installs for a platform hash. A store client that
// cannot be used answers null, and the null implementation is installed in its place.
XQONLINE_FIRST_PARTY_PLATFORM* XQOnlineFirstParty_CreatePlatform(uint32_t platformHash, XQHEAPINTERFACE* heap);
// Replaces the factory of store-client implementations (tests; the store bridges when they come).
// Null restores the built-in choice.
using XQONLINE_FIRST_PARTY_FACTORY = XQONLINE_FIRST_PARTY_PLATFORM* (*)(uint32_t platformHash, XQHEAPINTERFACE* heap);
void XQOnlineFirstParty_SetFactory(XQONLINE_FIRST_PARTY_FACTORY factory);
