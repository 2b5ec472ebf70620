#include "engine/gamebase/online/firstparty/first_party.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/events/event_manager.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/firstparty/first_party_null.h"
#include "engine/gamebase/users/friend_entry.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqonline_first_party");
constexpr uint32_t kShutDown = 0x65BFB3B6u;
constexpr int32_t kUserIdListSize = 32;
constexpr uint64_t kPrivateHeapSize = 0x2000;

void CopyText(char* field, uint64_t size, const char* text) {
    const uint64_t length = strnlen(text, size - 1);
    std::memcpy(field, text, length);
    field[length] = 0;
}

std::atomic<XQONLINE_FIRST_PARTY_FACTORY> s_factory{nullptr};

// Holds the layer's lock for a scope when there is one.
class LAYER_SCOPE {
public:
    explicit LAYER_SCOPE(XQCRITICAL_SECTION* lock) : lock_(lock) {
        if (lock_ != nullptr) XQCriticalSection_Enter(lock_);
    }
    ~LAYER_SCOPE() {
        if (lock_ != nullptr) XQCriticalSection_Leave(lock_);
    }
    LAYER_SCOPE(const LAYER_SCOPE&) = delete;
    LAYER_SCOPE& operator=(const LAYER_SCOPE&) = delete;

private:
    XQCRITICAL_SECTION* lock_;
};

void DestroyPlatform(XQONLINE_FIRST_PARTY_PLATFORM* platform) {
    if (platform == nullptr) return;
    platform->~XQONLINE_FIRST_PARTY_PLATFORM();
    XQHeap_Free(platform);
}

}  // namespace

uint32_t* XQONLINE_FIRST_PARTY_PLATFORM::RecordResult(uint32_t* result, uint32_t code) {
    if (code != 0) {
        if (firstFailure_ == 0) firstFailure_ = code;
        lastFailure_ = code;
    }
    *result = firstFailure_;
    return result;
}

XQONLINE_FIRST_PARTY::XQONLINE_FIRST_PARTY(XQEVENT_MANAGER* events, XQSYSTEM* system)
    : events_(events), system_(system) {}

XQONLINE_FIRST_PARTY::~XQONLINE_FIRST_PARTY() {
    uint32_t result = 0;
    Deinit(&result, kShutDown);
}

void XQONLINE_FIRST_PARTY::NoteError(uint32_t code) {
    if (code == 0) return;
    if (firstError_ == 0) firstError_ = code;
    lastError_ = code;
}

XQHEAPINTERFACE* XQONLINE_FIRST_PARTY::GetHeap() const { return heap_; }

uint32_t* XQONLINE_FIRST_PARTY::Init(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t heapSize) {
    if (events_ == nullptr) return Deinit(result, XQFIRSTPARTY_NO_EVENT_MANAGER);
    if (system_ == nullptr) return Deinit(result, XQFIRSTPARTY_NO_SYSTEM);
    if (initialized_ || heap_ != nullptr || users_ != nullptr) {
        *result = XQFIRSTPARTY_ALREADY_INITIALIZED;
        return result;
    }
    if (heap == nullptr) {
        *result = XQFIRSTPARTY_NO_HEAP;
        return result;
    }
    if (heapSize == 0) {
        *result = XQFIRSTPARTY_NO_HEAP_MEMORY;
        return result;
    }
    initialized_ = true;
    void* heapMemory = XQHeap_Allocate(heap, sizeof(XQHEAP), 16, 0, kFileTag, __LINE__, 0);
    heapBlock_ = XQHeap_Allocate(heap, heapSize, 16, 0, kFileTag, __LINE__, 0);
    if (heapMemory == nullptr || heapBlock_ == nullptr) {
        XQHeap_Free(heapMemory);
        return Deinit(result, XQFIRSTPARTY_OUT_OF_MEMORY);
    }
    parentHeap_ = heap;
    heap_ = new (heapMemory) XQHEAP(0, heap, "XQONLINE_FIRST_PARTY::Init");
    if (heap_->_AddRegion(heapBlock_, heapSize, kFileTag, __LINE__, 0, nullptr) == 0)
        return Deinit(result, XQFIRSTPARTY_OUT_OF_MEMORY);
    users_ = static_cast<XQONLINE_FIRST_PARTY_USER**>(
        XQHeap_Allocate(heap_, sizeof(XQONLINE_FIRST_PARTY_USER*), 16, 0, kFileTag, __LINE__, 0));
    if (users_ == nullptr) return Deinit(result, XQFIRSTPARTY_OUT_OF_MEMORY);
    userCapacity_ = 1;
    userCount_ = 0;
    XQCriticalSection_Init(&lock_, 1);
    hasLock_ = true;
    *result = XQFIRSTPARTY_SUCCESS;
    return result;
}

void XQONLINE_FIRST_PARTY::DestroyImplementation() {
    DestroyPlatform(implementation_);
    implementation_ = nullptr;
}

void XQONLINE_FIRST_PARTY::FreeUsers() {
    for (int32_t i = 0; i < userCount_; ++i) XQHeap_Free(users_[i]);
    userCount_ = 0;
}

uint32_t* XQONLINE_FIRST_PARTY::Deinit(uint32_t* result, uint32_t reason) {
    NoteError(reason);
    {
        LAYER_SCOPE scope(GetLock());
        DestroyImplementation();
        if (users_ != nullptr) {
            FreeUsers();
            XQHeap_Free(users_);
            users_ = nullptr;
        }
        userCapacity_ = 0;
    }
    if (hasLock_) {
        XQCriticalSection_Destroy(&lock_);
        hasLock_ = false;
    }
    if (heap_ != nullptr) {
        heap_->~XQHEAP();
        XQHeap_Free(heap_);
        heap_ = nullptr;
    }
    XQHeap_Free(heapBlock_);
    heapBlock_ = nullptr;
    *result = firstError_;
    return result;
}

uint32_t XQONLINE_FIRST_PARTY::AddUsers(const uint64_t* ids, int32_t count) {
    uint32_t result = XQFIRSTPARTY_SUCCESS;
    for (int32_t i = 0; i < count; ++i) {
        if (userCount_ == userCapacity_) {
            const int32_t capacity = userCapacity_ * 2;
            void* grown = XQHeap_Reallocate(heap_, users_, sizeof(XQONLINE_FIRST_PARTY_USER*) * capacity, 16, 0,
                                            kFileTag, __LINE__, 0);
            if (grown == nullptr) return XQFIRSTPARTY_OUT_OF_MEMORY;
            users_ = static_cast<XQONLINE_FIRST_PARTY_USER**>(grown);
            userCapacity_ = capacity;
        }
        auto* user = static_cast<XQONLINE_FIRST_PARTY_USER*>(
            XQHeap_Allocate(heap_, sizeof(XQONLINE_FIRST_PARTY_USER), 16, 0, kFileTag, __LINE__, 0));
        if (user == nullptr) return XQFIRSTPARTY_OUT_OF_MEMORY;
        std::memset(user, 0, sizeof *user);
        implementation_->GetUserAccount(&result, ids[i], user);
        if (result != XQFIRSTPARTY_SUCCESS) {
            XQHeap_Free(user);
            return result;
        }
        users_[userCount_++] = user;
    }
    return XQFIRSTPARTY_SUCCESS;
}

uint32_t* XQONLINE_FIRST_PARTY::SetImplementation(uint32_t* result, XQONLINE_FIRST_PARTY_PLATFORM* implementation) {
    if (!hasLock_) {
        DestroyPlatform(implementation);
        *result = XQFIRSTPARTY_NO_MUTEX;
        return result;
    }
    LAYER_SCOPE scope(&lock_);
    DestroyImplementation();
    FreeUsers();
    implementation_ = implementation;
    if (implementation_ == nullptr) {
        *result = XQFIRSTPARTY_NO_IMPLEMENTATION;
        return result;
    }
    uint64_t ids[kUserIdListSize] = {};
    int32_t count = 0;
    implementation_->Init(result, heap_, ids, kUserIdListSize, &count);
    if (*result != XQFIRSTPARTY_SUCCESS) {
        DestroyImplementation();
        return result;
    }
    if (count > kUserIdListSize) count = kUserIdListSize;
    *result = AddUsers(ids, count);
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::RefreshUsers(uint32_t* result) {
    if (!CheckLayer(result, true)) return result;
    LAYER_SCOPE scope(&lock_);
    uint64_t ids[kUserIdListSize] = {};
    int32_t count = 0;
    implementation_->GetLocalUserIds(result, ids, kUserIdListSize, &count);
    if (*result != XQFIRSTPARTY_SUCCESS) return result;
    if (count < 0) count = 0;
    if (count > kUserIdListSize) count = kUserIdListSize;
    auto reported = [&](uint64_t id) {
        for (int32_t j = 0; j < count; ++j)
            if (ids[j] == id) return true;
        return false;
    };
    // Users still reported keep their place and are filled anew; users gone are dropped. A
    // record is only replaced by a complete answer, so a failure leaves it as it was.
    for (int32_t i = 0; i < userCount_;) {
        XQONLINE_FIRST_PARTY_USER* user = users_[i];
        if (reported(user->userId)) {
            XQONLINE_FIRST_PARTY_USER fresh{};
            implementation_->GetUserAccount(result, user->userId, &fresh);
            if (*result != XQFIRSTPARTY_SUCCESS) return result;
            *user = fresh;
            ++i;
            continue;
        }
        XQHeap_Free(user);
        for (int32_t j = i + 1; j < userCount_; ++j) users_[j - 1] = users_[j];
        users_[--userCount_] = nullptr;
    }
    // New users follow in the order the store client reports them.
    uint64_t added[kUserIdListSize];
    int32_t addedCount = 0;
    for (int32_t j = 0; j < count; ++j) {
        bool known = false;
        for (int32_t i = 0; i < userCount_ && !known; ++i) known = users_[i]->userId == ids[j];
        for (int32_t k = 0; k < addedCount && !known; ++k) known = added[k] == ids[j];
        if (!known) added[addedCount++] = ids[j];
    }
    *result = AddUsers(added, addedCount);
    return result;
}

XQONLINE_FIRST_PARTY_USER* XQONLINE_FIRST_PARTY::FirstUser() const {
    return users_ != nullptr && userCount_ > 0 ? users_[0] : nullptr;
}

const XQONLINE_FIRST_PARTY_USER* XQONLINE_FIRST_PARTY::GetUser(int32_t index) const {
    return users_ != nullptr && index >= 0 && index < userCount_ ? users_[index] : nullptr;
}

uint64_t XQONLINE_FIRST_PARTY::GetFirstUser() {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    return user != nullptr ? user->userId : 0;
}

bool XQONLINE_FIRST_PARTY::IsFirstUserSignedIn() {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    return user != nullptr && user->signInState == 1;
}

uint32_t* XQONLINE_FIRST_PARTY::GetUserName(uint32_t* result, XQSTRING* output) {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    *result = output == nullptr ? XQFIRSTPARTY_NO_OUTPUT
              : user == nullptr ? XQFIRSTPARTY_NO_USER
                                : XQFIRSTPARTY_SUCCESS;
    if (*result == XQFIRSTPARTY_SUCCESS) {
        output->Clear();
        output->Append8(user->name, -1);
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::GetUserText(uint32_t* result, XQSTRING* output) {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    *result = output == nullptr ? XQFIRSTPARTY_NO_OUTPUT
              : user == nullptr ? XQFIRSTPARTY_NO_USER
                                : XQFIRSTPARTY_SUCCESS;
    if (*result == XQFIRSTPARTY_SUCCESS) {
        output->Clear();
        output->Append8(user->text, -1);
    }
    return result;
}

namespace {

uint32_t AppendBytes(XQSTRING* output, const uint8_t* bytes, uint32_t length) {
    if (output == nullptr) return XQFIRSTPARTY_NO_OUTPUT;
    if (length == 0) return XQFIRSTPARTY_NO_SECURITY_TOKEN;
    return output->WriteRaw(bytes, length) == length ? XQFIRSTPARTY_SUCCESS : XQFIRSTPARTY_OUT_OF_MEMORY;
}

}  // namespace

uint32_t* XQONLINE_FIRST_PARTY::GetAuthTicket(uint32_t* result, XQSTRING* output) {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    *result = user == nullptr ? XQFIRSTPARTY_NO_USER : AppendBytes(output, user->authTicket, user->authTicketLength);
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::GetAuthText(uint32_t* result, XQSTRING* output) {
    LAYER_SCOPE scope(GetLock());
    XQONLINE_FIRST_PARTY_USER* user = FirstUser();
    *result = user == nullptr ? XQFIRSTPARTY_NO_USER : AppendBytes(output, user->authText, user->authTextLength);
    return result;
}

bool XQONLINE_FIRST_PARTY::CheckLayer(uint32_t* result, bool needLock) {
    if (needLock && !hasLock_) {
        *result = XQFIRSTPARTY_NO_MUTEX;
        return false;
    }
    if (implementation_ == nullptr) {
        *result = XQFIRSTPARTY_NO_IMPLEMENTATION;
        return false;
    }
    return true;
}

// Runs `call` with the first user's id under the lock; no user answers XQFIRSTPARTY_NO_USER.
#define XQ_FIRST_USER_CALL(call)                   \
    LAYER_SCOPE scope(&lock_);                     \
    XQONLINE_FIRST_PARTY_USER* user = FirstUser(); \
    if (user == nullptr) {                         \
        *result = XQFIRSTPARTY_NO_USER;            \
        return result;                             \
    }                                              \
    const uint64_t userId = user->userId;          \
    return implementation_->call;

uint32_t* XQONLINE_FIRST_PARTY::SetRichPresence(uint32_t* result, const char* status, const char* gameValue,
                                                const char* gameData) {
    if (!CheckLayer(result, true)) return result;
    if (status == nullptr)
        *result = XQFIRSTPARTY_NO_STATUS_TEXT;
    else if (gameValue == nullptr)
        *result = XQFIRSTPARTY_NO_GAME_VALUE;
    else if (gameData == nullptr)
        *result = XQFIRSTPARTY_NO_GAME_DATA;
    else {
        LAYER_SCOPE scope(&lock_);
        XQONLINE_FIRST_PARTY_USER* user = FirstUser();
        if (user == nullptr) {
            *result = XQFIRSTPARTY_NO_USER;
            return result;
        }
        CopyText(user->statusText, sizeof user->statusText, status);
        CopyText(user->gameData, sizeof user->gameData, gameData);
        CopyText(user->gameValue, sizeof user->gameValue, gameValue);
        return implementation_->SetRichPresence(result, user->userId, status, gameValue, gameData);
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::InviteUserToGame(uint32_t* result, uint64_t invitee, const char* message) {
    if (!CheckLayer(result, true)) return result;
    if (message == nullptr) {
        *result = XQFIRSTPARTY_NO_INVITE_MESSAGE;
        return result;
    }
    XQ_FIRST_USER_CALL(InviteUserToGame(result, userId, invitee, message))
}

namespace {

bool HasUser(XQONLINE_FIRST_PARTY* layer, uint64_t userId) {
    for (int32_t i = 0; i < layer->GetUserCount(); ++i)
        if (const XQONLINE_FIRST_PARTY_USER* user = layer->GetUser(i); user != nullptr && user->userId == userId)
            return true;
    return false;
}

}  // namespace

uint32_t* XQONLINE_FIRST_PARTY::GetAchievement(uint32_t* result, uint64_t userId, const char* name, int32_t* achieved) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr)
        *result = XQFIRSTPARTY_NO_ACHIVEMENT_NAME;
    else if (achieved == nullptr)
        *result = XQFIRSTPARTY_NO_OUTPUT;
    else {
        *achieved = 0;
        LAYER_SCOPE scope(&lock_);
        if (users_ == nullptr || userCount_ == 0)
            *result = XQFIRSTPARTY_NO_USER;
        else if (!HasUser(this, userId))
            *result = XQFIRSTPARTY_NOT_FOUND;
        else
            implementation_->GetAchievement(result, userId, name, achieved);
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::SetAchievement(uint32_t* result, uint64_t userId, const char* name) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr)
        *result = XQFIRSTPARTY_NO_ACHIVEMENT_NAME;
    else {
        LAYER_SCOPE scope(&lock_);
        if (users_ == nullptr || userCount_ == 0)
            *result = XQFIRSTPARTY_NO_USER;
        else if (!HasUser(this, userId))
            *result = XQFIRSTPARTY_NOT_FOUND;
        else
            implementation_->SetAchievement(result, userId, name);
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::ClearAchievement(uint32_t* result, uint64_t userId, const char* name) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr)
        *result = XQFIRSTPARTY_NO_ACHIVEMENT_NAME;
    else {
        LAYER_SCOPE scope(&lock_);
        if (users_ == nullptr || userCount_ == 0)
            *result = XQFIRSTPARTY_NO_USER;
        else if (!HasUser(this, userId))
            *result = XQFIRSTPARTY_NOT_FOUND;
        else
            implementation_->ClearAchievement(result, userId, name);
    }
    return result;
}

uint32_t XQONLINE_FIRST_PARTY::GetVoiceSampleRate() {
    if (implementation_ == nullptr) return 8192;
    return implementation_->GetVoiceSampleRate();
}

uint32_t* XQONLINE_FIRST_PARTY::StartVoiceRecording(uint32_t* result) {
    if (!CheckLayer(result, true)) return result;
    XQ_FIRST_USER_CALL(StartVoiceRecording(result, userId))
}

uint32_t* XQONLINE_FIRST_PARTY::StopVoiceRecording(uint32_t* result) {
    if (!CheckLayer(result, true)) return result;
    XQ_FIRST_USER_CALL(StopVoiceRecording(result, userId))
}

uint32_t* XQONLINE_FIRST_PARTY::GetVoice(uint32_t* result, XQSTRING* output) {
    if (!CheckLayer(result, true)) return result;
    if (output == nullptr) {
        *result = XQFIRSTPARTY_NO_OUTPUT;
        return result;
    }
    XQ_FIRST_USER_CALL(GetVoice(result, userId, output))
}

uint32_t* XQONLINE_FIRST_PARTY::DecompressVoice(uint32_t* result, XQSTRING* input, XQSTRING* output,
                                                uint32_t sampleRate) {
    if (!CheckLayer(result, false)) return result;
    if (input == nullptr)
        *result = XQFIRSTPARTY_NO_COMPRESSED_INPUT;
    else if (output == nullptr)
        *result = XQFIRSTPARTY_NO_OUTPUT;
    else
        implementation_->DecompressVoice(result, input, output, sampleRate);
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::GetCloudQuota(uint32_t* result, uint64_t* total, uint64_t* available) {
    if (!CheckLayer(result, true)) return result;
    if (total == nullptr || available == nullptr) {
        *result = XQFIRSTPARTY_NO_TOTAL_BYTES_OUTPUT;
        return result;
    }
    *total = 0;
    *available = 0;
    XQ_FIRST_USER_CALL(GetCloudQuota(result, userId, total, available))
}

uint32_t* XQONLINE_FIRST_PARTY::EnumerateCloudFiles(uint32_t* result, XQHEAPINTERFACE* heap,
                                                    XQONLINE_CLOUD_FILE_INFO** files, int32_t* count) {
    if (!CheckLayer(result, true)) return result;
    if (heap == nullptr)
        *result = XQFIRSTPARTY_NO_HEAP;
    else if (files == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_LIST_OUTPUT;
    else if (*files != nullptr)
        *result = XQFIRSTPARTY_FILE_LIST_OUTPUT_NOT_EMPTY;
    else if (count == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_COUNT_OUTPUT;
    else {
        *count = 0;
        XQ_FIRST_USER_CALL(EnumerateCloudFiles(result, userId, heap, files, count))
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::GetCloudFileInfo(uint32_t* result, XQONLINE_CLOUD_FILE_INFO* info, const char* name) {
    if (!CheckLayer(result, true)) return result;
    if (info == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_INFO_OUTPUT;
    else if (name == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_NAME;
    else {
        XQ_FIRST_USER_CALL(GetCloudFileInfo(result, userId, info, name))
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::DeleteCloudFile(uint32_t* result, const char* name) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr) {
        *result = XQFIRSTPARTY_NO_FILE_NAME;
        return result;
    }
    XQ_FIRST_USER_CALL(DeleteCloudFile(result, userId, name))
}

uint32_t* XQONLINE_FIRST_PARTY::ReadCloudFile(uint32_t* result, const char* name, XQSTRING* output) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_NAME;
    else if (output == nullptr)
        *result = XQFIRSTPARTY_NO_OUTPUT;
    else if (output->GetSize() != 0)
        *result = XQFIRSTPARTY_OUTPUT_NOT_EMPTY;
    else {
        XQ_FIRST_USER_CALL(ReadCloudFile(result, userId, name, output))
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::WriteCloudFile(uint32_t* result, const char* name, XQSTRING* data) {
    if (!CheckLayer(result, true)) return result;
    if (name == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_NAME;
    else if (data == nullptr)
        *result = XQFIRSTPARTY_NO_FILE_DATA;
    else if (data->GetSize() == 0)
        *result = XQFIRSTPARTY_EMPTY_FILE_DATA;
    else {
        XQ_FIRST_USER_CALL(WriteCloudFile(result, userId, name, data))
    }
    return result;
}

uint32_t* XQONLINE_FIRST_PARTY::GetFriends(uint32_t* result, XQFRIEND_ENTRY* friends, int32_t capacity, int32_t* count,
                                           int32_t onlineOnly) {
    if (!CheckLayer(result, true)) return result;
    if (friends == nullptr)
        *result = XQFIRSTPARTY_NO_FRIEND_LIST;
    else if (capacity <= 0)
        *result = XQFIRSTPARTY_INVALID_MAX_FRIENDS;
    else if (count == nullptr)
        *result = XQFIRSTPARTY_NO_FRIEND_COUNT_OUTPUT;
    else {
        *count = 0;
        for (int32_t i = 0; i < capacity; ++i) XQFriendEntry_Clear(&friends[i]);
        XQ_FIRST_USER_CALL(GetFriends(result, userId, friends, capacity, count, onlineOnly))
    }
    return result;
}

#undef XQ_FIRST_USER_CALL

// ---------------------------------------------------------------------------------------------
// The process's layer

XQONLINE_FIRST_PARTY_PLATFORM* XQOnlineFirstParty_CreatePlatform(uint32_t platformHash, XQHEAPINTERFACE* heap) {
    if (XQONLINE_FIRST_PARTY_FACTORY factory = s_factory.load(); factory != nullptr) return factory(platformHash, heap);
    // The Steam and WeGame bridges are not part of this build: their store clients cannot be
    // used, so the caller falls back to the null implementation.
    if (platformHash == XQFIRSTPARTY_PLATFORM_STEAM || platformHash == XQFIRSTPARTY_PLATFORM_WEGAME) return nullptr;
    void* memory = XQHeap_Allocate(heap, sizeof(XQONLINE_FIRST_PARTY_NULL), 16, 0, kFileTag, __LINE__, 0);
    return memory != nullptr ? new (memory) XQONLINE_FIRST_PARTY_NULL() : nullptr;
}

void XQOnlineFirstParty_SetFactory(XQONLINE_FIRST_PARTY_FACTORY factory) { s_factory.store(factory); }

namespace {

std::atomic<XQONLINE_FIRST_PARTY*> s_layer{nullptr};

XQCRITICAL_SECTION* CreateLock() {
    static XQCRITICAL_SECTION lock;
    return XQCriticalSection_Init(&lock, 1);
}

}  // namespace

XQONLINE_FIRST_PARTY* XQOnline_GetFirstParty() {
    if (XQONLINE_FIRST_PARTY* layer = s_layer.load(std::memory_order_acquire)) return layer;
    static XQCRITICAL_SECTION* s_lock = CreateLock();
    XQCRITICAL_SECTION_SCOPE scope(s_lock);
    if (XQONLINE_FIRST_PARTY* layer = s_layer.load(std::memory_order_acquire)) return layer;
    XQHEAPINTERFACE* heap = get_global_heap();
    if (heap == nullptr) return nullptr;
    void* memory = XQHeap_Allocate(heap, sizeof(XQONLINE_FIRST_PARTY), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* layer = new (memory) XQONLINE_FIRST_PARTY(XQEVENT_MANAGER::Get(), XQSystem());
    uint32_t result = 0;
    layer->Init(&result, heap, kPrivateHeapSize);
    if (result == XQFIRSTPARTY_SUCCESS) {
        XQONLINE_FIRST_PARTY_PLATFORM* implementation =
            XQOnlineFirstParty_CreatePlatform(XQFIRSTPARTY_BUILD_PLATFORM, layer->GetHeap());
        if (implementation != nullptr) layer->SetImplementation(&result, implementation);
        if (implementation == nullptr || result != XQFIRSTPARTY_SUCCESS) {
            void* nullMemory =
                XQHeap_Allocate(layer->GetHeap(), sizeof(XQONLINE_FIRST_PARTY_NULL), 16, 0, kFileTag, __LINE__, 0);
            if (nullMemory != nullptr)
                layer->SetImplementation(&result, new (nullMemory) XQONLINE_FIRST_PARTY_NULL());
            else
                result = XQFIRSTPARTY_OUT_OF_MEMORY;
        }
    }
    if (result != XQFIRSTPARTY_SUCCESS) {
        layer->Deinit(&result, kShutDown);
        layer->~XQONLINE_FIRST_PARTY();
        XQHeap_Free(layer);
        return nullptr;
    }
    s_layer.store(layer, std::memory_order_release);
    return layer;
}

bool IsFirstPartyAvailable() { return XQOnline_GetFirstParty() != nullptr; }
