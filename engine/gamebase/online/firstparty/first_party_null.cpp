#include "engine/gamebase/online/firstparty/first_party_null.h"

#include <cstdio>
#include <cstring>

#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "host/os/os.h"

namespace {

uint32_t* Answer(uint32_t* result, uint32_t code) {
    *result = code;
    return result;
}

uint32_t* ListUser(uint32_t* result, uint64_t* userIds, int32_t capacity, int32_t* count) {
    if (userIds == nullptr) return Answer(result, XQFIRSTPARTY_NO_USER_ID_LIST);
    if (capacity <= 0) return Answer(result, XQFIRSTPARTY_INVALID_MAX_USER_IDS);
    if (count == nullptr) return Answer(result, XQFIRSTPARTY_NO_NUMBER_OF_USER_IDS_OUTPUT);
    userIds[0] = XQFIRSTPARTY_NULL_USER_ID;
    *count = 1;
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

}  // namespace

void XQOnlineFirstPartyNull_GetDataFolder(char* out, uint64_t size) {
    if (out == nullptr || size == 0) return;
    char base[768];
    if (host::GetEnvironment("XDG_DATA_HOME", base, sizeof base) > 0 && base[0] == '/') {
        std::snprintf(out, size, "%s/fullcourt/users/%llu/", base,
                      static_cast<unsigned long long>(XQFIRSTPARTY_NULL_USER_ID));
    } else if (host::GetEnvironment("HOME", base, sizeof base) > 0 && base[0] != 0) {
        std::snprintf(out, size, "%s/.local/share/fullcourt/users/%llu/", base,
                      static_cast<unsigned long long>(XQFIRSTPARTY_NULL_USER_ID));
    } else {
        const char* temp = XQSystem()->TempDirectory;
        std::snprintf(out, size, "%sfullcourt/users/%llu/", temp != nullptr && temp[0] != 0 ? temp : "/tmp/",
                      static_cast<unsigned long long>(XQFIRSTPARTY_NULL_USER_ID));
    }
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::Init(uint32_t* result, XQHEAPINTERFACE*, uint64_t* userIds, int32_t capacity,
                                          int32_t* count) {
    return ListUser(result, userIds, capacity, count);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetLocalUserIds(uint32_t* result, uint64_t* userIds, int32_t capacity,
                                                     int32_t* count) {
    return ListUser(result, userIds, capacity, count);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetUserAccount(uint32_t* result, uint64_t userId,
                                                    XQONLINE_FIRST_PARTY_USER* user) {
    if (userId != XQFIRSTPARTY_NULL_USER_ID) return Answer(result, XQFIRSTPARTY_UNKNOWN_USER_ID);
    if (user == nullptr) return Answer(result, XQFIRSTPARTY_NO_USER_ACCOUNT_OUTPUT);
    user->userId = XQFIRSTPARTY_NULL_USER_ID;
    user->signInState = 0;
    std::snprintf(user->name, sizeof user->name, "%s", XQFIRSTPARTY_NULL_USER_NAME);
    std::snprintf(user->displayText, sizeof user->displayText, "%s", XQFIRSTPARTY_NULL_USER_NAME);
    XQOnlineFirstPartyNull_GetDataFolder(user->text, sizeof user->text);
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::SetRichPresence(uint32_t* result, uint64_t, const char*, const char*,
                                                     const char*) {
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::InviteUserToGame(uint32_t* result, uint64_t, uint64_t, const char*) {
    return Answer(result, XQFIRSTPARTY_NOT_SUPPORTED);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetAchievement(uint32_t* result, uint64_t, const char*, int32_t*) {
    return Answer(result, XQFIRSTPARTY_NOT_FOUND);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::SetAchievement(uint32_t* result, uint64_t, const char*) {
    return Answer(result, XQFIRSTPARTY_NOT_SUPPORTED);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::ClearAchievement(uint32_t* result, uint64_t, const char*) {
    return Answer(result, XQFIRSTPARTY_NOT_SUPPORTED);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::StartVoiceRecording(uint32_t* result, uint64_t) {
    return Answer(result, XQFIRSTPARTY_NO_VOICE_DEVICE);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::StopVoiceRecording(uint32_t* result, uint64_t) {
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetVoice(uint32_t* result, uint64_t, XQSTRING*) {
    return Answer(result, XQFIRSTPARTY_NO_VOICE_DEVICE);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::DecompressVoice(uint32_t* result, XQSTRING* input, XQSTRING* output, uint32_t) {
    if (input == nullptr) return Answer(result, XQFIRSTPARTY_NO_COMPRESSED_DATA);
    if (output == nullptr) return Answer(result, XQFIRSTPARTY_NO_OUTPUT);
    const uint64_t size = input->GetSize();
    const uint64_t written = size == 0 ? 0 : output->WriteRaw(input->GetBuffer(), size);
    return Answer(result, written == size ? XQFIRSTPARTY_SUCCESS : XQFIRSTPARTY_OUT_OF_MEMORY);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetCloudQuota(uint32_t* result, uint64_t, uint64_t* total, uint64_t* available) {
    if (total == nullptr || available == nullptr) return Answer(result, XQFIRSTPARTY_NO_TOTAL_BYTES_OUTPUT);
    *total = 0;
    *available = 0;
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::EnumerateCloudFiles(uint32_t* result, uint64_t, XQHEAPINTERFACE*,
                                                         XQONLINE_CLOUD_FILE_INFO** files, int32_t* count) {
    if (files == nullptr) return Answer(result, XQFIRSTPARTY_NO_FILE_LIST_OUTPUT);
    if (count == nullptr) return Answer(result, XQFIRSTPARTY_NO_FILE_COUNT_OUTPUT);
    *count = 0;
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetCloudFileInfo(uint32_t* result, uint64_t, XQONLINE_CLOUD_FILE_INFO* info,
                                                      const char* name) {
    if (info == nullptr) return Answer(result, XQFIRSTPARTY_NO_FILE_LIST_OUTPUT);
    if (name == nullptr) return Answer(result, XQFIRSTPARTY_NO_CLOUD_FILE_NAME);
    std::memset(info, 0, sizeof *info);
    return Answer(result, XQFIRSTPARTY_NOT_FOUND);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::DeleteCloudFile(uint32_t* result, uint64_t, const char*) {
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::ReadCloudFile(uint32_t* result, uint64_t, const char*, XQSTRING*) {
    return Answer(result, XQFIRSTPARTY_NOT_FOUND);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::WriteCloudFile(uint32_t* result, uint64_t, const char*, XQSTRING*) {
    return Answer(result, XQFIRSTPARTY_NOT_SUPPORTED);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetFriends(uint32_t* result, uint64_t, XQFRIEND_ENTRY* friends, int32_t capacity,
                                                int32_t* count, int32_t) {
    if (friends == nullptr) return Answer(result, XQFIRSTPARTY_NO_FRIEND_LIST);
    if (capacity <= 0) return Answer(result, XQFIRSTPARTY_INVALID_FRIEND_CAPACITY);
    if (count == nullptr) return Answer(result, XQFIRSTPARTY_NO_FRIEND_COUNT_OUTPUT);
    *count = 0;
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}

uint32_t* XQONLINE_FIRST_PARTY_NULL::GetRecentPlayers(uint32_t* result, uint64_t, XQFRIEND_ENTRY* players,
                                                      int32_t capacity, int32_t* count) {
    if (players == nullptr) return Answer(result, XQFIRSTPARTY_NO_RECENT_PLAYER_LIST);
    if (capacity <= 0) return Answer(result, XQFIRSTPARTY_INVALID_RECENT_PLAYER_CAPACITY);
    if (count == nullptr) return Answer(result, XQFIRSTPARTY_NO_RECENT_PLAYER_COUNT_OUTPUT);
    *count = 0;
    return Answer(result, XQFIRSTPARTY_SUCCESS);
}
