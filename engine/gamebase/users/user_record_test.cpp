#include "engine/gamebase/users/user_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/gamebase/controllers/controllers.h"
#include "engine/gamebase/users/user_record_list.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kOutOfMemory = 0x213A9091u;
constexpr uint32_t kNotFound = 0x4B5E8527u;
constexpr uint32_t kKey = 0x1234u;

// A record on the global heap, cleared at the end of the test.
struct RECORD {
    explicit RECORD(uint64_t id = 0) {
        XQUserRecord_Init(&user, get_global_heap());
        uint32_t r = 0;
        XQFriendEntry_SetUserId(&user.Entry, &r, id);
    }
    ~RECORD() { XQUserRecord_Clear(&user); }
    RECORD(const RECORD&) = delete;
    RECORD& operator=(const RECORD&) = delete;
    XQUSER user;
};

TEST(UserRecord, StartsAsAChildWithoutPrivilegesAndTheIdSetHoldsThirtyTwo) {
    RECORD record;
    XQUSER& user = record.user;
    EXPECT_EQ(user.Privileges.Kind, XQUSER_CHILD);
    EXPECT_EQ(user.Values[0], -1);
    EXPECT_EQ(user.Values[2], -1);
    EXPECT_EQ(user.Next, &user);
    uint32_t result = 0;
    EXPECT_EQ(*XQUserRecord_HasId(&user, &result, 7), XQUSER_NOT_ALLOWED);

    for (uint32_t id = 1; id <= 32; ++id) EXPECT_EQ(*XQIdSet_Add(&user.Privileges, &result, id), kSuccess);
    EXPECT_EQ(*XQIdSet_Add(&user.Privileges, &result, 5), kSuccess);  // held already: no change
    EXPECT_EQ(*XQIdSet_Add(&user.Privileges, &result, 33), kOutOfMemory);
    EXPECT_EQ(user.Privileges.Count, 32);
    EXPECT_EQ(*XQUserRecord_HasId(&user, &result, 32), kSuccess);
    EXPECT_EQ(*XQUserRecord_HasId(&user, &result, 33), XQUSER_NOT_ALLOWED);

    user.Privileges.Kind = XQUSER_ADULT;
    EXPECT_EQ(user.ResetPrivileges(), kSuccess);
    EXPECT_EQ(user.Privileges.Kind, XQUSER_CHILD);
    EXPECT_EQ(*XQUserRecord_HasId(&user, &result, 1), XQUSER_NOT_ALLOWED);
}

TEST(UserRecord, CopyTakesDataAndPropertiesButKeepsTheTargetsOwnState) {
    RECORD source(77);
    uint32_t result = 0;
    XQFriendEntry_SetName(&source.user.Entry, &result, "Ann");
    source.user.Privileges.Kind = XQUSER_ADULT;
    XQIdSet_Add(&source.user.Privileges, &result, 0x40E37DBBu);
    source.user.ControllerCount = 1;
    source.user.Controllers[0] = {1, 4};
    source.user.Values[1] = 9;
    source.user.UserData = 0xABCDu;
    std::strcpy(source.user.Text, "/data/77/");
    XQFIELDLIST properties(get_global_heap());
    properties.SetU32(&result, kKey, 42);
    ASSERT_EQ(*XQUserRecord_AddProperties(&source.user, &result, &properties), kSuccess);
    ASSERT_EQ(*XQUserRecord_AddProperties(&source.user, &result, &properties), kSuccess);
    EXPECT_EQ(source.user.PropertyCapacity, 2);

    RECORD target(5);
    XQFIELDLIST queued(get_global_heap());
    target.user.PushFieldList(&result, &queued);
    XQUSER other;
    XQUserRecord_Init(&other, get_global_heap());
    XQUserRecord_LinkBefore(&other, &target.user);

    EXPECT_EQ(*XQUserRecord_Copy(&source.user, &result, nullptr), XQUSER_INVALID_PARAMETER);
    ASSERT_EQ(*XQUserRecord_Copy(&source.user, &result, &target.user), kSuccess);
    EXPECT_EQ(target.user.Entry.userId, 77u);
    EXPECT_STREQ(target.user.Entry.name, "Ann");
    EXPECT_EQ(target.user.Privileges.Kind, XQUSER_ADULT);
    EXPECT_EQ(*XQUserRecord_HasId(&target.user, &result, 0x40E37DBBu), kSuccess);
    EXPECT_EQ(target.user.Controllers[0].Index, 4u);
    EXPECT_EQ(target.user.Values[1], 9);
    EXPECT_EQ(target.user.UserData, 0xABCDu);
    EXPECT_STREQ(target.user.Text, "/data/77/");
    ASSERT_EQ(target.user.PropertyCount, 2);
    EXPECT_NE(target.user.Properties[0], source.user.Properties[0]);  // copies, not shared
    EXPECT_EQ(target.user.Properties[1]->GetU32(kKey), 42u);
    EXPECT_EQ(target.user.QueueCount, 1);  // the target's queue and links stay its own
    EXPECT_EQ(target.user.Next, &other);
    XQUserRecord_Unlink(&other);
}

TEST(UserRecord, FieldListQueueGrowsByDoublingAndHandsListsOutOldestFirst) {
    RECORD record(1);
    XQUSER& user = record.user;
    uint32_t result = 0;
    XQFIELDLIST out(get_global_heap());
    out.SetU32(&result, kKey, 99);
    EXPECT_EQ(*user.PopFieldList(&result, &out), kNotFound);
    EXPECT_EQ(out.GetU32(kKey), 99u);  // untouched

    const int32_t capacities[] = {1, 2, 4};
    for (uint32_t i = 0; i < 3; ++i) {
        XQFIELDLIST list(get_global_heap());
        list.SetU32(&result, kKey, i);
        ASSERT_EQ(*user.PushFieldList(&result, &list), kSuccess);
        EXPECT_EQ(user.QueueCapacity, capacities[i]);
    }
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(*user.PopFieldList(&result, &out), kSuccess);
        EXPECT_EQ(out.GetU32(kKey), i);
    }
    EXPECT_EQ(user.QueueCount, 0);
    // Lists still queued when the record is cleared are freed with it (the leak check sees it).
    XQFIELDLIST left(get_global_heap());
    user.PushFieldList(&result, &left);
}

TEST(UserRecord, ControllerSlotsAnswerOnlyForPresentControllers) {
    RECORD record(1);
    XQUSER& user = record.user;
    user.ControllerCount = 2;
    user.Controllers[0] = {0, 6};
    user.Controllers[1] = {0, 12};
    CONTROLLER_PLATFORM_STATE state;
    state.device = 0x55;
    Controllers_PublishState(6, &state);
    EXPECT_EQ(user.GetControllerIndex(0), 6);
    EXPECT_EQ(user.GetControllerIndex(1), -1);  // index above 8
    EXPECT_EQ(user.GetControllerIndex(2), -1);  // only two slots
    user.ControllerCount = 0;
    EXPECT_EQ(user.GetControllerIndex(0), -1);  // slot not filled
    const CONTROLLER_PLATFORM_STATE empty;
    Controllers_PublishState(6, &empty);
    user.ControllerCount = 1;
    EXPECT_EQ(user.GetControllerIndex(0), -1);  // no controller there any more

    user.SetActivity(0);
    EXPECT_EQ(user.ActivityTime, 0);
    user.SetActivity(1);
    EXPECT_GT(user.ActivityTime, 0);
}

TEST(UserRecord, ClearAllFreesEveryLinkedRecordWithItsLists) {
    RECORD head(1);
    uint32_t result = 0;
    XQFIELDLIST list(get_global_heap());
    for (uint64_t id = 2; id <= 3; ++id) {
        auto* other = static_cast<XQUSER*>(XQHeap_Allocate(get_global_heap(), sizeof(XQUSER), 16, 0, 0, __LINE__, 0));
        XQUserRecord_Init(other, get_global_heap());
        other->Entry.userId = id;
        XQUserRecord_AddProperties(other, &result, &list);
        other->PushFieldList(&result, &list);
        XQUserRecord_LinkBefore(other, &head.user);
    }
    ASSERT_EQ(head.user.Next->Entry.userId, 2u);
    ASSERT_EQ(head.user.Previous->Entry.userId, 3u);
    XQUserRecord_ClearAll(&head.user);  // the leak check sees anything left behind
    EXPECT_EQ(head.user.Next, &head.user);
}

TEST(UserRecordList, KeepsOneRecordPerUserAndRelinksRecordsWhenTheyMove) {
    XQUSER_RECORD_LIST list{get_global_heap()};
    RECORD a(10), b(20), c(30), none(0);
    uint32_t result = 0;
    EXPECT_EQ(*list.AddUnique(&result, &none.user), XQUSER_INVALID_USER);
    EXPECT_EQ(*list.AddUnique(&result, &a.user), kSuccess);
    EXPECT_EQ(*list.AddUnique(&result, &a.user), XQUSER_DUPLICATE);
    EXPECT_EQ(*list.Add(&result, &a.user), kSuccess);
    EXPECT_EQ(list.Count, 1);
    XQFIELDLIST properties(get_global_heap());
    XQUserRecord_AddProperties(&b.user, &result, &properties);
    EXPECT_EQ(*list.Add(&result, &b.user), kSuccess);
    EXPECT_EQ(*list.Add(&result, &c.user), kSuccess);
    ASSERT_EQ(list.Count, 3);
    for (int32_t i = 0; i < list.Count; ++i) EXPECT_EQ(list.GetAt(i)->Next, list.GetAt(i));
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(1)->PropertyCount, 1);

    EXPECT_EQ(*list.Remove(&result, 99), kNotFound);
    EXPECT_EQ(*list.Remove(&result, 20), kSuccess);
    ASSERT_EQ(list.Count, 2);
    EXPECT_EQ(list.GetAt(1)->Entry.userId, 30u);
    EXPECT_EQ(list.GetAt(1)->Next, list.GetAt(1));
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Records, nullptr);
}

}  // namespace
