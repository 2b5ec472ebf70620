#include "engine/gamebase/online/firstparty/first_party.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/events/event_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/firstparty/first_party_null.h"
#include "engine/gamebase/online/firstparty/test_store_test_support.h"
#include "engine/gamebase/users/friend_entry.h"

namespace {

// A store client with `users` local users whose ids start at 100; it records calls to the store.
class FAKE_STORE : public XQONLINE_FIRST_PARTY_NULL {
public:
    explicit FAKE_STORE(int32_t users, uint32_t initResult = XQFIRSTPARTY_SUCCESS)
        : users_(users), initResult_(initResult) {}
    uint32_t* Init(uint32_t* result, XQHEAPINTERFACE*, uint64_t* ids, int32_t capacity, int32_t* count) override {
        *count = 0;
        for (int32_t i = 0; i < users_ && i < capacity; ++i) ids[(*count)++] = 100 + static_cast<uint64_t>(i);
        *result = initResult_;
        return result;
    }
    uint32_t* GetLocalUserIds(uint32_t* result, uint64_t* ids, int32_t capacity, int32_t* count) override {
        return Init(result, nullptr, ids, capacity, count);
    }
    uint32_t* GetUserAccount(uint32_t* result, uint64_t id, XQONLINE_FIRST_PARTY_USER* user) override {
        user->userId = id;
        user->signInState = 1;
        std::snprintf(user->name, sizeof user->name, "user%llu", static_cast<unsigned long long>(id));
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    uint32_t* ReadCloudFile(uint32_t* result, uint64_t, const char*, XQSTRING*) override {
        ++storeCalls;
        *result = XQFIRSTPARTY_SUCCESS;
        return result;
    }
    int32_t users_;
    uint32_t initResult_;
    int storeCalls = 0;
};

template <class T, class... ARGS>
T* Make(ARGS... args) {
    void* memory = XQHeap_Allocate(get_global_heap(), sizeof(T), 16, 0, 0, __LINE__, 0);
    return new (memory) T(args...);
}

class FirstPartyTest : public ::testing::Test {
protected:
    void SetUp() override {
        uint32_t result = 0;
        layer_.Init(&result, get_global_heap(), 0x10000);
        ASSERT_EQ(result, XQFIRSTPARTY_SUCCESS);
    }
    XQONLINE_FIRST_PARTY layer_{XQEVENT_MANAGER::Get(), XQSystem()};
};

TEST_F(FirstPartyTest, NullStoreListsOneSignedOutUserAndRefusesTheRest) {
    uint32_t result = 0;
    layer_.SetImplementation(&result, Make<XQONLINE_FIRST_PARTY_NULL>());
    ASSERT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(layer_.GetUserCount(), 1);
    EXPECT_EQ(layer_.GetFirstUser(), 0xBEEF0001u);
    EXPECT_FALSE(layer_.IsFirstUserSignedIn());
    XQSTRING name;
    layer_.GetUserName(&result, &name);
    EXPECT_STREQ(name.GetText8(), "<null_user>");

    XQONLINE_FIRST_PARTY_USER user{};
    layer_.GetImplementation()->GetUserAccount(&result, 0xBEEF0002u, &user);
    EXPECT_EQ(result, XQFIRSTPARTY_UNKNOWN_USER_ID);

    // Cloud storage: no files, no quota, writing refused.
    uint64_t total = 7, available = 7;
    layer_.GetCloudQuota(&result, &total, &available);
    EXPECT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(total + available, 0u);
    XQONLINE_CLOUD_FILE_INFO* files = nullptr;
    int32_t count = 5;
    layer_.EnumerateCloudFiles(&result, get_global_heap(), &files, &count);
    EXPECT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(count, 0);
    XQSTRING data("x");
    layer_.WriteCloudFile(&result, "save.bin", &data);
    EXPECT_EQ(result, XQFIRSTPARTY_NOT_SUPPORTED);
    XQSTRING ticket;
    layer_.GetAuthTicket(&result, &ticket);
    EXPECT_EQ(result, XQFIRSTPARTY_NO_SECURITY_TOKEN);
}

TEST_F(FirstPartyTest, NullUserDataFolderLivesUnderTheDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    uint32_t result = 0;
    layer_.SetImplementation(&result, Make<XQONLINE_FIRST_PARTY_NULL>());
    XQSTRING folder;
    layer_.GetUserText(&result, &folder);
    EXPECT_STREQ(folder.GetText8(), "/data/home/fullcourt/users/3203334145/");
    if (old != nullptr)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(FirstPartyTest, UserTableDoublesAndRefreshRebuildsIt) {
    uint32_t result = 0;
    layer_.SetImplementation(&result, Make<FAKE_STORE>(1));
    EXPECT_EQ(layer_.GetUserCapacity(), 1);
    auto* store = Make<FAKE_STORE>(10);
    layer_.SetImplementation(&result, store);
    ASSERT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(layer_.GetUserCount(), 10);
    EXPECT_EQ(layer_.GetUserCapacity(), 16);
    EXPECT_EQ(layer_.GetUser(9)->userId, 109u);
    store->users_ = 3;
    layer_.RefreshUsers(&result);
    EXPECT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(layer_.GetUserCount(), 3);
    EXPECT_TRUE(layer_.IsFirstUserSignedIn());
}

TEST_F(FirstPartyTest, ArgumentChecksAnswerBeforeTheStoreIsAsked) {
    uint32_t result = 0;
    auto* store = Make<FAKE_STORE>(1);
    layer_.SetImplementation(&result, store);
    XQSTRING full("already here");
    layer_.ReadCloudFile(&result, "a", &full);
    EXPECT_EQ(result, XQFIRSTPARTY_OUTPUT_NOT_EMPTY);
    EXPECT_EQ(store->storeCalls, 0);
    XQSTRING empty;
    layer_.ReadCloudFile(&result, "a", &empty);
    EXPECT_EQ(store->storeCalls, 1);

    XQFRIEND_ENTRY friends[2];
    int32_t count = 0;
    XQSTRING emptyData;
    int32_t achieved = 1;
    const struct {
        uint32_t got;
        uint32_t expected;
    } cases[] = {
        {*layer_.GetFriends(&result, friends, 0, &count, 0), XQFIRSTPARTY_INVALID_MAX_FRIENDS},
        {*layer_.GetFriends(&result, nullptr, 2, &count, 0), XQFIRSTPARTY_NO_FRIEND_LIST},
        {*layer_.GetFriends(&result, friends, 2, nullptr, 0), XQFIRSTPARTY_NO_FRIEND_COUNT_OUTPUT},
        {*layer_.ReadCloudFile(&result, nullptr, &empty), XQFIRSTPARTY_NO_FILE_NAME},
        {*layer_.WriteCloudFile(&result, "a", nullptr), XQFIRSTPARTY_NO_FILE_DATA},
        {*layer_.WriteCloudFile(&result, "a", &emptyData), XQFIRSTPARTY_EMPTY_FILE_DATA},
        {*layer_.GetCloudQuota(&result, nullptr, nullptr), XQFIRSTPARTY_NO_TOTAL_BYTES_OUTPUT},
        {*layer_.InviteUserToGame(&result, 5, nullptr), XQFIRSTPARTY_NO_INVITE_MESSAGE},
        {*layer_.SetAchievement(&result, 100, nullptr), XQFIRSTPARTY_NO_ACHIVEMENT_NAME},
        {*layer_.SetAchievement(&result, 555, "WIN"), XQFIRSTPARTY_NOT_FOUND},
        {*layer_.GetAchievement(&result, 100, "WIN", &achieved), XQFIRSTPARTY_NOT_FOUND},
        {*layer_.SetRichPresence(&result, "s", nullptr, "d"), XQFIRSTPARTY_NO_GAME_VALUE},
        {*layer_.DecompressVoice(&result, nullptr, &empty, 8192), XQFIRSTPARTY_NO_COMPRESSED_INPUT},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    EXPECT_EQ(achieved, 0);
}

TEST_F(FirstPartyTest, FailedStoreLeavesNoImplementationAndForwardingSaysSo) {
    uint32_t result = 0;
    layer_.SetImplementation(&result, Make<FAKE_STORE>(1, 0x1234u));
    EXPECT_EQ(result, 0x1234u);
    EXPECT_EQ(layer_.GetImplementation(), nullptr);
    layer_.StopVoiceRecording(&result);
    EXPECT_EQ(result, XQFIRSTPARTY_NO_IMPLEMENTATION);
    EXPECT_EQ(layer_.GetVoiceSampleRate(), 8192u);
}

TEST_F(FirstPartyTest, RefreshKeepsRemainingUsersInPlaceDropsLeaversAndAppendsArrivals) {
    uint32_t result = 0;
    auto* store = MakeTestStore<TEST_STORE>(0, true);
    store->Ids = {7, 8};
    layer_.SetImplementation(&result, store);
    ASSERT_EQ(result, XQFIRSTPARTY_SUCCESS);
    const XQONLINE_FIRST_PARTY_USER* seven = layer_.GetUser(0);
    EXPECT_EQ(layer_.GetUserCapacity(), 2);

    store->Ids = {9, 7};  // 8 leaves, 9 arrives and is reported first
    layer_.RefreshUsers(&result);
    ASSERT_EQ(result, XQFIRSTPARTY_SUCCESS);
    ASSERT_EQ(layer_.GetUserCount(), 2);
    EXPECT_EQ(layer_.GetUser(0), seven);  // the first user keeps its record and its place
    EXPECT_EQ(layer_.GetUser(0)->userId, 7u);
    EXPECT_EQ(layer_.GetUser(1)->userId, 9u);

    store->Ids = {7, 9, 10};
    layer_.RefreshUsers(&result);
    EXPECT_EQ(layer_.GetUserCount(), 3);
    EXPECT_EQ(layer_.GetUserCapacity(), 4);

    // A user the store client cannot describe ends the refresh; its record keeps what it held.
    store->NamePrefix = "renamed";
    store->FailAccountFor = 9;
    layer_.RefreshUsers(&result);
    EXPECT_EQ(result, 0x1111u);
    EXPECT_STREQ(layer_.GetUser(0)->name, "renamed7");
    EXPECT_STREQ(layer_.GetUser(1)->name, "user9");

    store->FailAccountFor = 0;
    store->Ids = {};
    store->Users = 0;
    layer_.RefreshUsers(&result);
    EXPECT_EQ(result, XQFIRSTPARTY_SUCCESS);
    EXPECT_EQ(layer_.GetUserCount(), 0);
}

TEST(FirstPartyGlobal, StoreClientThatCannotStartFallsBackToTheNullUser) {
    XQOnlineFirstParty_SetFactory([](uint32_t platform, XQHEAPINTERFACE*) -> XQONLINE_FIRST_PARTY_PLATFORM* {
        EXPECT_EQ(platform, XQFIRSTPARTY_PLATFORM_STEAM);
        return Make<FAKE_STORE>(1, 0x1234u);
    });
    XQONLINE_FIRST_PARTY* layer = XQOnline_GetFirstParty();
    XQOnlineFirstParty_SetFactory(nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(IsFirstPartyAvailable());
    EXPECT_EQ(layer->GetFirstUser(), XQFIRSTPARTY_NULL_USER_ID);
    EXPECT_EQ(XQOnline_GetFirstParty(), layer);
    // Without a factory no store bridge exists in this build: every platform ends in null.
    EXPECT_EQ(XQOnlineFirstParty_CreatePlatform(XQFIRSTPARTY_PLATFORM_WEGAME, get_global_heap()), nullptr);
}

}  // namespace
