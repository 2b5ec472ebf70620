#include "engine/gamebase/users/users.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/diagnostics/core_dump_annotations.h"
#include "engine/base/events/event_manager.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_value.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/thread.h"
#include "engine/gamebase/controllers/controllers.h"
#include "engine/gamebase/online/firstparty/invite_text.h"
#include "engine/gamebase/online/firstparty/test_store_test_support.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kNotFound = 0x4B5E8527u;
constexpr uint32_t kOutOfMemory = 0x213A9091u;
constexpr uint32_t kRight = 0x40E37DBBu;  // one of the rights of a signed-in user

// Listeners that record their calls in one shared order.
struct ORDERED_LISTENER : XQUSERS::LISTENER {
    ORDERED_LISTENER(std::vector<int>* calls, int id) : Calls(calls), Id(id) {}
    void Update() override { Calls->push_back(Id); }
    std::vector<int>* Calls;
    int Id;
};

struct RECORDING_CALLBACK : XQUSERS::CALLBACK {
    void Complete(uint64_t userId, uint32_t result, const XQFRIEND_ENTRY* friends, int32_t count,
                  int32_t total) override {
        ++Calls;
        UserId = userId;
        Result = result;
        Count = count;
        Total = total;
        FirstFriend = friends != nullptr && count > 0 ? friends[0].userId : 0;
    }
    int Calls = 0;
    uint64_t UserId = 0;
    uint32_t Result = 0;
    int32_t Count = -1;
    int32_t Total = -1;
    uint64_t FirstFriend = 0;
};

// A user list over a first-party layer of its own whose store client is a TEST_STORE.
class UsersTest : public ::testing::Test {
protected:
    void Start(int32_t users, bool signedIn) {
        uint32_t result = 0;
        layer_.Init(&result, get_global_heap(), 0x40000);
        ASSERT_EQ(result, kSuccess);
        store_ = MakeTestStore<TEST_STORE>(users, signedIn);
        layer_.SetImplementation(&result, store_);
        ASSERT_EQ(result, kSuccess);
        list_ = new XQUSERS(get_global_heap(), nullptr, &layer_);
        XQUpdateList_Remove(XQUpdateList_GetHandle(), list_);  // driven by the test, not by frames
    }
    void TearDown() override { delete list_; }

    XQUSER* AddOther(uint64_t id, const char* name) {
        XQUSER record;
        XQUserRecord_Init(&record, get_global_heap());
        uint32_t result = 0;
        XQFriendEntry_SetUserId(&record.Entry, &result, id);
        XQFriendEntry_SetName(&record.Entry, &result, name);
        list_->AddOtherUser(&result, &record);
        XQUserRecord_Clear(&record);
        EXPECT_EQ(result, kSuccess);
        return list_->FindOtherUser(id);
    }

    XQONLINE_FIRST_PARTY layer_{XQEVENT_MANAGER::Get(), XQSystem()};
    TEST_STORE* store_ = nullptr;
    XQUSERS* list_ = nullptr;
};

TEST_F(UsersTest, SignedInStoreUserBecomesAnAdultPrimaryUserWithTheRights) {
    Start(1, true);
    uint32_t result = 0;
    EXPECT_EQ(*list_->HasId(&result, 100, kRight), XQUSERS_NO_USER);  // before any user exists
    ASSERT_EQ(*list_->InitPlatformUsers(&result), kSuccess);
    XQUSER* primary = list_->GetPrimaryUser();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->Entry.userId, 100u);
    EXPECT_STREQ(primary->Entry.name, "user100");
    EXPECT_STREQ(primary->Entry.displayName, "user100");
    EXPECT_STREQ(primary->SyncedName, "user100");
    EXPECT_STREQ(primary->Text, "/tmp/users/100/");
    EXPECT_EQ(primary->Active, 1);
    EXPECT_EQ(primary->SignedIn, 1);
    EXPECT_EQ(list_->GetAgeClass(100), XQUSER_ADULT);
    EXPECT_EQ(primary->Privileges.Count, XQUSERS_RIGHT_COUNT);
    EXPECT_EQ(*list_->CheckPrivilege(&result, 100, kRight), kSuccess);
    EXPECT_EQ(*list_->HasId(&result, 100, 0x12345678u), XQUSER_NOT_ALLOWED);
    EXPECT_EQ(*list_->HasId(&result, 555, kRight), XQUSERS_NO_USER);
    EXPECT_EQ(list_->GetAgeClass(555), XQUSERS_NO_USER);

    // Signed out at the store: the next refresh takes the rights away.
    store_->SignedIn = false;
    layer_.RefreshUsers(&result);
    list_->UpdatePlatformUsers(&result);
    EXPECT_EQ(primary->SignedIn, 0);
    EXPECT_EQ(list_->GetAgeClass(100), XQUSER_CHILD);
    EXPECT_EQ(*list_->HasId(&result, 100, kRight), XQUSER_NOT_ALLOWED);
}

TEST_F(UsersTest, LookupsOfFurtherUsersAndTheirErrors) {
    Start(1, false);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    EXPECT_EQ(list_->GetAgeClass(100), XQUSER_CHILD);
    EXPECT_EQ(*list_->HasId(&result, 100, kRight), XQUSER_NOT_ALLOWED);
    AddOther(200, "Bea");
    XQUSER copy;
    XQUserRecord_Init(&copy, get_global_heap());
    EXPECT_EQ(*list_->AddOtherUser(&result, &copy), XQUSER_INVALID_USER);
    copy.Entry.userId = 200;
    EXPECT_EQ(*list_->AddOtherUser(&result, &copy), XQUSER_DUPLICATE);

    EXPECT_EQ(list_->FindOtherUser(100), nullptr);  // the primary user is not a further user
    ASSERT_NE(list_->FindOtherUser(200), nullptr);
    uint64_t ids[2] = {};
    int32_t count = -1;
    EXPECT_EQ(*list_->GetOtherUserIds(&result, ids, 0, &count), kOutOfMemory);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(*list_->GetOtherUserIds(&result, ids, 2, &count), kSuccess);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ids[0], 200u);

    EXPECT_EQ(*list_->CopyUser(&result, 200, &copy), kSuccess);
    EXPECT_STREQ(copy.Entry.name, "Bea");
    EXPECT_EQ(*list_->CopyUser(&result, 300, &copy), kNotFound);
    EXPECT_EQ(*list_->CopyPrimaryUser(&result, &copy), kSuccess);
    EXPECT_EQ(copy.Entry.userId, 100u);
    XQUserRecord_Clear(&copy);

    XQFIELDLIST list(get_global_heap());
    EXPECT_EQ(*list_->AddUserProperties(&result, 200, &list), kSuccess);
    EXPECT_EQ(*list_->AddUserProperties(&result, 300, &list), kNotFound);
    EXPECT_EQ(*list_->PushUserFieldList(&result, 200, &list), kSuccess);
    EXPECT_EQ(*list_->PopUserFieldList(&result, 200, &list), kSuccess);
    EXPECT_EQ(*list_->PopUserFieldList(&result, 200, &list), kNotFound);
    EXPECT_EQ(*list_->MarkUserTime(&result, 200, 0), kSuccess);
    EXPECT_EQ(list_->FindOtherUser(200)->ActivityTime, 0);
    EXPECT_EQ(*list_->SetUserActivity(&result, 200, 1), kSuccess);
    EXPECT_GT(list_->FindOtherUser(200)->ActivityTime, 0);
    EXPECT_EQ(*list_->MarkUserTime(&result, 300, 1), kNotFound);
    EXPECT_EQ(*list_->SetUserMode(&result, 200, 1), XQUSERS_NOT_SUPPORTED);
    EXPECT_EQ(*list_->SetUserMode(&result, 300, 1), XQUSERS_NO_USER);

    XQUSER_SNAPSHOT* snapshot = list_->CreateSnapshot(get_global_heap());
    ASSERT_NE(snapshot, nullptr);
    ASSERT_EQ(snapshot->Count, 2);
    EXPECT_EQ(snapshot->GetAt(0)->Entry.userId, 100u);
    EXPECT_EQ(snapshot->GetAt(1)->Entry.userId, 200u);
    EXPECT_EQ(snapshot->GetAt(1)->PropertyCount, 1);
    XQUserSnapshot_Destroy(snapshot);
}

TEST_F(UsersTest, SwitchingUsersTellsListenersInOrderAndPublishesTheCrashIdentity) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    AddOther(200, "Bea");
    AddOther(300, "Cid");
    std::vector<int> calls;
    ORDERED_LISTENER first(&calls, 1), second(&calls, 2);
    EXPECT_EQ(list_->AddListener(&first), kSuccess);
    EXPECT_EQ(list_->AddListener(&second), kSuccess);

    EXPECT_EQ(*list_->SetActiveUser(&result, 999), XQUSER_INVALID_USER);
    EXPECT_EQ(list_->GetPrimaryUser()->Entry.userId, 100u);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(*list_->SetActiveUser(&result, 100), kSuccess);  // already active: nothing happens
    EXPECT_TRUE(calls.empty());

    ASSERT_EQ(*list_->SetPrimaryUser(&result, 200), kSuccess);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(list_->GetPrimaryUser()->Entry.userId, 200u);
    EXPECT_EQ(list_->GetPrimaryUser()->Active, 1);
    uint64_t ids[4] = {};
    int32_t count = 0;
    list_->GetOtherUserIds(&result, ids, 4, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(ids[0], 300u);
    EXPECT_EQ(ids[1], 100u);  // the old primary user goes to the end
    EXPECT_EQ(list_->FindOtherUser(100)->Active, 0);
    XQJSON_VALUE* annotations = XQCoreDump_Get();
    ASSERT_NE(annotations, nullptr);
    EXPECT_STREQ(annotations->GetOrAddMember("PUID", true)->String(), "200");
    EXPECT_STREQ(annotations->GetOrAddMember("Name", true)->String(), "Bea");

    EXPECT_EQ(list_->RemoveListener(&first), kSuccess);
    EXPECT_EQ(first.Next, &first);
    list_->NotifyActiveUserChanged();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(UsersTest, StatusTextListsThePrimaryUserThenTheOthers) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    XQUSER* primary = list_->GetPrimaryUser();
    XQFriendEntry_SetDisplayName(&primary->Entry, &result, "Shown");
    primary->ControllerCount = 1;
    primary->Controllers[0] = {3, 4};
    XQUSER* other = AddOther(200, "Bea");
    other->DeviceCount = 1;
    other->Devices[0] = {1, 2, 3, 4, 5, 6};

    XQSTRING text;
    ASSERT_EQ(*list_->Dump(&result, &text), kSuccess);
    const std::string dump = text.GetText8();
    const std::string expected =
        "XQUSERS: P:user100(Shown) I:100 ONLINE PREMUIM true C T:3 I:4)\n"
        "\tG:Bea I:200 OFFLINE PREMUIM true A( T:1 I:2 O:3 S:4 M:5 V:6)\n"
        " Heap:";
    EXPECT_EQ(dump.substr(0, expected.size()), expected);
    EXPECT_EQ(dump.back(), '\n');
    EXPECT_NE(dump.find_first_of("123456789", expected.size()), std::string::npos);
}

TEST(UserRecordTime, PrivilegesOfAUserJudgedCurrentByTheReferenceAreNotExpired) {
    struct ALWAYS : XQUSER_TIME_REFERENCE {
        int32_t Compare(int64_t, int64_t) const override { return 1; }
    } always;
    XQUSER user;
    XQUserRecord_Init(&user, get_global_heap());
    EXPECT_TRUE(XQUserRecord_IsExpired(&user, nullptr));
    EXPECT_FALSE(XQUserRecord_IsExpired(&user, &always));
}

TEST_F(UsersTest, OnlyConnectTextsFromTheCommandLineReachTheInvitationHandler) {
    Start(1, true);
    const struct {
        const char* argument;
        bool handed;
    } cases[] = {
        {"12,H4sIAAAAAAAA", true},
        {"0,x", true},
        {"+user12,abc", false},
        {"12,abc+user", false},
        {"--gtest_filter=Users*", false},
        {"-windowed", false},
        {"12,", false},
        {",abc", false},
        {"a12,abc", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const char* arguments[] = {c.argument};
        EXPECT_EQ(list_->HandOverInvitations(arguments, 1), c.handed ? 1 : 0) << c.argument;
    }
    uint32_t result = 0;
    EXPECT_EQ(*list_->SteamInvites_Received(&result, ""), XQUSERS_INVALID);
}

TEST_F(UsersTest, PresenceTakesTheSystemLanguageElseEnglish) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    XQSYSTEM* system = XQSystem();
    const uint32_t language = system->Language;
    RECORDING_CALLBACK callback;

    XQFIELDLIST texts(get_global_heap());
    texts.SetString8(&result, XQHash_Const8("ENGLISH"), "Playing");
    texts.SetString8(&result, XQHash_Const8("GERMAN"), "Spielt");
    XQFIELDLIST onlyGerman(get_global_heap());
    onlyGerman.SetString8(&result, XQHash_Const8("GERMAN"), "Spielt");
    const uint8_t data[] = {1, 2, 3};
    const struct {
        uint32_t language;
        const XQFIELDLIST* texts;
        uint32_t answer;
        const char* status;
    } cases[] = {
        {0xA5984597u /* German */, &texts, kSuccess, "Spielt"},
        {0x98045053u /* Italian */, &texts, kSuccess, "Playing"},
        {0xE33E3B9Cu /* English */, &onlyGerman, XQUSERS_INVALID, nullptr},
        {0xA5984597u /* German */, &onlyGerman, kSuccess, "Spielt"},
    };
    for (const auto& c : cases) {
        system->Language = c.language;
        store_->Status = "-";
        EXPECT_EQ(*list_->SetPresence(&result, &callback, "court", c.texts, data, sizeof data), c.answer);
        if (c.status != nullptr) {
            EXPECT_EQ(store_->Status, c.status);
            EXPECT_STREQ(list_->GetPrimaryUser()->PresenceText, c.status);
        } else {
            EXPECT_EQ(store_->Status, "-");
        }
    }
    system->Language = language;
    EXPECT_EQ(store_->GameValue, "court");
    EXPECT_EQ(store_->GameData, "AQID");  // the data as standard base64
    EXPECT_EQ(list_->GetPrimaryUser()->PresenceValue, 3u);
    EXPECT_EQ(callback.Calls, 3);
    EXPECT_EQ(callback.UserId, 100u);
    EXPECT_EQ(*list_->SetPresence(&result, &callback, nullptr, nullptr, nullptr, 0), XQUSERS_INVALID);
    const std::vector<uint8_t> tooLong(190, 7);
    EXPECT_EQ(*list_->SetPresence(&result, &callback, "court", nullptr, tooLong.data(), tooLong.size()),
              XQFRIENDENTRY_DATA_TEXT_CUT);
}

TEST_F(UsersTest, FriendsAreHandedToTheCallbackAndRequestsCompleteAtOnce) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    store_->Friends = 2;
    RECORDING_CALLBACK callback;
    ASSERT_EQ(*list_->GetFriends(&result, &callback, get_global_heap(), 8, 1), kSuccess);
    EXPECT_EQ(store_->OnlineOnly, 1);
    EXPECT_EQ(callback.Count, 2);
    EXPECT_EQ(callback.Total, 2);
    EXPECT_EQ(callback.FirstFriend, 500u);
    EXPECT_EQ(callback.UserId, 100u);
    list_->GetFriends(&result, &callback, get_global_heap(), 8, 2);
    EXPECT_EQ(store_->OnlineOnly, 0);

    store_->FriendsResult = 0x1111u;
    EXPECT_EQ(*list_->GetFriends(&result, &callback, get_global_heap(), 8, 0), 0x1111u);
    EXPECT_EQ(callback.Calls, 2);  // no answer for a failure

    EXPECT_EQ(*list_->CompleteRequest(&result, &callback), kSuccess);
    EXPECT_EQ(callback.Calls, 3);
    EXPECT_EQ(callback.Count, 0);
    EXPECT_EQ(callback.Result, kSuccess);
}

TEST_F(UsersTest, InvitationsCheckRecipientAndSessionBeforeTheStoreIsAsked) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    XQFIELDLIST fields(get_global_heap());
    fields.SetU64(&result, 1, 777);
    fields.SetU64(&result, 2, 0);
    fields.SetU64(&result, 3, 12);
    fields.SetU32(&result, 4, 12);
    const XQFIELDLIST_FIELD* invitee = fields.FindField(1);
    const XQFIELDLIST_FIELD* zero = fields.FindField(2);
    const XQFIELDLIST_FIELD* session = fields.FindField(3);
    const XQFIELDLIST_FIELD* narrow = fields.FindField(4);
    const char payload[] = "match payload";
    const struct {
        const XQFIELDLIST_FIELD* recipients;
        const XQFIELDLIST_FIELD* session;
        uint32_t answer;
    } cases[] = {
        {nullptr, session, XQINVITE_NO_USER}, {narrow, session, XQINVITE_NO_USER},
        {zero, session, XQINVITE_NO_INVITEE}, {invitee, nullptr, XQINVITE_NO_SESSION},
        {invitee, zero, XQINVITE_NO_SESSION}, {invitee, narrow, XQINVITE_NO_SESSION},
    };
    for (const auto& c : cases)
        EXPECT_EQ(*list_->ShowSendInviteDialog(&result, c.recipients, c.session, payload, sizeof payload), c.answer);
    EXPECT_EQ(store_->Invitee, 0u);

    ASSERT_EQ(*list_->ShowSendInviteDialog(&result, invitee, session, payload, sizeof payload), kSuccess);
    EXPECT_EQ(store_->Invitee, 777u);
    ASSERT_GT(store_->InviteText.size(), 3u);
    EXPECT_EQ(store_->InviteText.substr(0, 3), "12,");
    EXPECT_EQ(
        store_->InviteText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=", 3),
        std::string::npos);
}

TEST_F(UsersTest, FrameRefreshRunsTheStoreRefreshOnceAtATimeAndOwnsControllers) {
    Start(1, true);
    uint32_t result = 0;
    list_->InitPlatformUsers(&result);
    CONTROLLER_PLATFORM_STATE state;
    state.device = 0x77;
    Controllers_PublishState(5, &state);
    const int32_t before = store_->Refreshes;
    store_->NamePrefix = "renamed";
    ASSERT_EQ(*list_->UpdatePlatformUsers(&result), kSuccess);
    for (int i = 0; i < 5000 && list_->IsRefreshRunning(); ++i) XQThread_SleepMicroseconds(1000);
    EXPECT_FALSE(list_->IsRefreshRunning());
    EXPECT_EQ(store_->Refreshes, before + 1);
    EXPECT_EQ(Controller_GetStoreClientOwner(5), 100u);
    EXPECT_EQ(Controller_SetStoreClientOwner(9, 1), kNotFound);
    // The store's new name reaches the primary user on the next frame.
    list_->UpdatePlatformUsers(&result);
    EXPECT_STREQ(list_->GetPrimaryUser()->SyncedName, "renamed100");
    const CONTROLLER_PLATFORM_STATE empty;
    Controllers_PublishState(5, &empty);

    // A list destroyed while its refresh is pending leaves nothing behind that runs on it.
    for (int i = 0; i < 20; ++i) {
        list_->UpdatePlatformUsers(&result);
        delete list_;
        list_ = new XQUSERS(get_global_heap(), nullptr, &layer_);
        XQUpdateList_Remove(XQUpdateList_GetHandle(), list_);
        list_->InitPlatformUsers(&result);
    }
}

TEST(UsersGlobal, TheProcessListHoldsTheNullUserAndTellsTheSecuritySessionOfChanges) {
    static int notified = 0;
    XQUsers_SetUsersChangedNotifier([] { ++notified; });
    XQUSERS* users = XQUsers_Get();
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(XQUsers_Get(), users);
    EXPECT_STREQ(users->GetHeap()->name, "XQUsers");
    ASSERT_NE(users->GetPrimaryUser(), nullptr);
    EXPECT_EQ(users->GetPrimaryUser()->Entry.userId, 0xBEEF0001u);
    EXPECT_STREQ(users->GetPrimaryUser()->Entry.name, "<null_user>");
    const int before = notified;
    users->NotifyActiveUserChanged();
    EXPECT_EQ(notified, before + 1);
    XQUsers_SetUsersChangedNotifier(nullptr);
    EXPECT_STREQ(XQCoreDump_Get()->GetOrAddMember("PUID", true)->String(), "3203334145");
}

}  // namespace
