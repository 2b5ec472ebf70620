#pragma once
// A store client for tests: local users with ids from 100 (or a given list of ids), a sign-in switch,
// friends, an in-memory cloud and a record of the presence and invitations it was given. It
// stands on the null implementation for everything else. Tests only.

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/gamebase/online/firstparty/first_party_null.h"
#include "engine/gamebase/users/friend_entry.h"

class TEST_STORE : public XQONLINE_FIRST_PARTY_NULL {
public:
    TEST_STORE(int32_t users, bool signedIn) : Users(users), SignedIn(signedIn) {}

    uint32_t* Init(uint32_t* result, XQHEAPINTERFACE*, uint64_t* ids, int32_t capacity, int32_t* count) override {
        return GetLocalUserIds(result, ids, capacity, count);
    }
    uint32_t* GetLocalUserIds(uint32_t* result, uint64_t* ids, int32_t capacity, int32_t* count) override {
        *count = 0;
        if (!Ids.empty())
            for (size_t i = 0; i < Ids.size() && *count < capacity; ++i) ids[(*count)++] = Ids[i];
        else
            for (int32_t i = 0; i < Users && i < capacity; ++i) ids[(*count)++] = FirstId + static_cast<uint64_t>(i);
        ++Refreshes;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* GetUserAccount(uint32_t* result, uint64_t id, XQONLINE_FIRST_PARTY_USER* user) override {
        if (id == FailAccountFor) {
            std::snprintf(user->name, sizeof user->name, "half-written");
            *result = 0x1111u;
            return result;
        }
        user->userId = id;
        user->signInState = SignedIn ? 1 : 0;
        std::snprintf(user->name, sizeof user->name, "%s%llu", NamePrefix.c_str(), static_cast<unsigned long long>(id));
        std::snprintf(user->text, sizeof user->text, "/tmp/users/%llu/", static_cast<unsigned long long>(id));
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* SetRichPresence(uint32_t* result, uint64_t, const char* status, const char* gameValue,
                              const char* gameData) override {
        Status = status;
        GameValue = gameValue;
        GameData = gameData;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* InviteUserToGame(uint32_t* result, uint64_t, uint64_t invitee, const char* message) override {
        Invitee = invitee;
        InviteText = message;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* GetFriends(uint32_t* result, uint64_t, XQFRIEND_ENTRY* friends, int32_t capacity, int32_t* count,
                         int32_t onlineOnly) override {
        OnlineOnly = onlineOnly;
        *count = 0;
        for (int32_t i = 0; i < Friends && i < capacity; ++i) {
            uint32_t r = 0;
            XQFriendEntry_SetUserId(&friends[i], &r, 500 + static_cast<uint64_t>(i));
            (*count)++;
        }
        *result = FriendsResult;
        return result;
    }
    uint32_t* GetCloudQuota(uint32_t* result, uint64_t, uint64_t* total, uint64_t* available) override {
        *total = 1000;
        *available = 400;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* EnumerateCloudFiles(uint32_t* result, uint64_t, XQHEAPINTERFACE* heap, XQONLINE_CLOUD_FILE_INFO** files,
                                  int32_t* count) override {
        *count = 0;
        *files = nullptr;
        if (!Cloud.empty()) {
            *files = static_cast<XQONLINE_CLOUD_FILE_INFO*>(
                XQHeap_Allocate(heap, sizeof(XQONLINE_CLOUD_FILE_INFO) * Cloud.size(), 16, 0, 0, __LINE__, 0));
            for (const auto& [name, bytes] : Cloud) {
                XQONLINE_CLOUD_FILE_INFO& info = (*files)[(*count)++];
                std::memset(&info, 0, sizeof info);
                std::snprintf(info.name, sizeof info.name, "%s", name.c_str());
                info.size = bytes.size();
                info.time = 1234;
            }
        }
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* GetCloudFileInfo(uint32_t* result, uint64_t, XQONLINE_CLOUD_FILE_INFO* info, const char* name) override {
        std::memset(info, 0, sizeof *info);
        auto it = Cloud.find(name);
        if (it == Cloud.end()) {
            *result = XQFIRSTPARTY_NOT_FOUND;
            return result;
        }
        std::snprintf(info->name, sizeof info->name, "%s", name);
        info->size = it->second.size();
        info->time = 1234;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* DeleteCloudFile(uint32_t* result, uint64_t, const char* name) override {
        *result = Cloud.erase(name) != 0 ? XQFIRSTPARTY_SUCCESS : XQFIRSTPARTY_NOT_FOUND;
        return result;
    }
    uint32_t* ReadCloudFile(uint32_t* result, uint64_t, const char* name, XQSTRING* output) override {
        ++CloudReads;
        auto it = Cloud.find(name);
        if (it == Cloud.end()) {
            *result = XQFIRSTPARTY_NOT_FOUND;
            return result;
        }
        const uint64_t size = it->second.size();
        *result = output->WriteRaw(it->second.data(), size) == size ? XQFIRSTPARTY_SUCCESS : XQFIRSTPARTY_OUT_OF_MEMORY;
        return result;
    }
    uint32_t* WriteCloudFile(uint32_t* result, uint64_t, const char* name, XQSTRING* data) override {
        ++CloudWrites;
        Cloud[name].assign(static_cast<const char*>(data->GetBuffer()), data->GetSize());
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }

    int32_t Users;
    bool SignedIn;
    std::vector<uint64_t> Ids;  // when not empty, the ids reported in place of Users
    uint64_t FailAccountFor = 0;
    uint64_t FirstId = 100;
    std::string NamePrefix = "user";
    int32_t Friends = 0;
    uint32_t FriendsResult = XQFIRSTPARTY_SUCCESS;
    int32_t OnlineOnly = -1;
    int32_t Refreshes = 0;
    std::string Status, GameValue, GameData, InviteText;
    uint64_t Invitee = 0;
    std::map<std::string, std::string> Cloud;
    int32_t CloudReads = 0;
    int32_t CloudWrites = 0;
};

// A platform object allocated the way the layer frees it.
template <class T, class... ARGS>
T* MakeTestStore(ARGS... args) {
    void* memory = XQHeap_Allocate(get_global_heap(), sizeof(T), 16, 0, 0, __LINE__, 0);
    return new (memory) T(args...);
}
