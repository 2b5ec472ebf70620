#pragma once
// XQONLINE_FIRST_PARTY_NULL: the store-client implementation used when no store client can be
// used. One fixed local user (id 0xBEEF0001, "<null_user>", not signed in, data folder under the
// user's data home), no friends, no voice, no cloud files, refusals for invitations and
// achievements: the game runs offline against a predictable user.

#include "engine/gamebase/online/firstparty/first_party.h"

inline constexpr uint64_t XQFIRSTPARTY_NULL_USER_ID = 0xBEEF0001u;
inline constexpr const char* XQFIRSTPARTY_NULL_USER_NAME = "<null_user>";
// Answers of the null implementation.
inline constexpr uint32_t XQFIRSTPARTY_NOT_SUPPORTED = 0xC675348Du;
inline constexpr uint32_t XQFIRSTPARTY_NO_USER_ID_LIST = 0x8839F991u;
inline constexpr uint32_t XQFIRSTPARTY_INVALID_MAX_USER_IDS = 0x3EA1D337u;
inline constexpr uint32_t XQFIRSTPARTY_NO_NUMBER_OF_USER_IDS_OUTPUT = 0x17A42363u;
inline constexpr uint32_t XQFIRSTPARTY_UNKNOWN_USER_ID = 0x6F5E7E85u;
inline constexpr uint32_t XQFIRSTPARTY_NO_USER_ACCOUNT_OUTPUT = 0x842C5FB3u;
inline constexpr uint32_t XQFIRSTPARTY_NO_VOICE_DEVICE = 0x263F45BDu;
inline constexpr uint32_t XQFIRSTPARTY_NO_COMPRESSED_DATA = 0x591107E3u;
inline constexpr uint32_t XQFIRSTPARTY_NO_CLOUD_FILE_NAME = 0xB2F9FBCFu;
inline constexpr uint32_t XQFIRSTPARTY_INVALID_FRIEND_CAPACITY = 0x42C80328u;
inline constexpr uint32_t XQFIRSTPARTY_NO_RECENT_PLAYER_LIST = 0x789FCB29u;
inline constexpr uint32_t XQFIRSTPARTY_INVALID_RECENT_PLAYER_CAPACITY = 0x78943475u;
inline constexpr uint32_t XQFIRSTPARTY_NO_RECENT_PLAYER_COUNT_OUTPUT = 0x52E6EC5Fu;

// The null user's data folder: "<data home>/fullcourt/users/<id>/" where the data home is
// $XDG_DATA_HOME, else ~/.local/share, else the temporary folder. Writes at most size - 1 bytes.
void XQOnlineFirstPartyNull_GetDataFolder(char* out, uint64_t size);

class XQONLINE_FIRST_PARTY_NULL : public XQONLINE_FIRST_PARTY_PLATFORM {
public:
    static constexpr uint32_t TYPE_ID = 0x1C27B1A4u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_FIRST_PARTY_NULL, XQONLINE_FIRST_PARTY_PLATFORM);

    uint32_t* Init(uint32_t* result, XQHEAPINTERFACE* heap, uint64_t* userIds, int32_t capacity,
                   int32_t* count) override;
    uint32_t* GetLocalUserIds(uint32_t* result, uint64_t* userIds, int32_t capacity, int32_t* count) override;
    uint32_t* GetUserAccount(uint32_t* result, uint64_t userId, XQONLINE_FIRST_PARTY_USER* user) override;
    uint32_t* SetRichPresence(uint32_t* result, uint64_t userId, const char* status, const char* gameValue,
                              const char* gameData) override;
    uint32_t* InviteUserToGame(uint32_t* result, uint64_t userId, uint64_t invitee, const char* message) override;
    uint32_t* GetAchievement(uint32_t* result, uint64_t userId, const char* name, int32_t* achieved) override;
    uint32_t* SetAchievement(uint32_t* result, uint64_t userId, const char* name) override;
    uint32_t* ClearAchievement(uint32_t* result, uint64_t userId, const char* name) override;
    uint32_t GetVoiceSampleRate() override { return 8192; }
    uint32_t* StartVoiceRecording(uint32_t* result, uint64_t userId) override;
    uint32_t* StopVoiceRecording(uint32_t* result, uint64_t userId) override;
    uint32_t* GetVoice(uint32_t* result, uint64_t userId, XQSTRING* output) override;
    uint32_t* DecompressVoice(uint32_t* result, XQSTRING* input, XQSTRING* output, uint32_t sampleRate) override;
    uint32_t* GetCloudQuota(uint32_t* result, uint64_t userId, uint64_t* total, uint64_t* available) override;
    uint32_t* EnumerateCloudFiles(uint32_t* result, uint64_t userId, XQHEAPINTERFACE* heap,
                                  XQONLINE_CLOUD_FILE_INFO** files, int32_t* count) override;
    uint32_t* GetCloudFileInfo(uint32_t* result, uint64_t userId, XQONLINE_CLOUD_FILE_INFO* info,
                               const char* name) override;
    uint32_t* DeleteCloudFile(uint32_t* result, uint64_t userId, const char* name) override;
    uint32_t* ReadCloudFile(uint32_t* result, uint64_t userId, const char* name, XQSTRING* output) override;
    uint32_t* WriteCloudFile(uint32_t* result, uint64_t userId, const char* name, XQSTRING* data) override;
    uint32_t* GetFriends(uint32_t* result, uint64_t userId, XQFRIEND_ENTRY* friends, int32_t capacity, int32_t* count,
                         int32_t onlineOnly) override;
    uint32_t* GetRecentPlayers(uint32_t* result, uint64_t userId, XQFRIEND_ENTRY* players, int32_t capacity,
                               int32_t* count) override;
};
