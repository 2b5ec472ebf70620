#include "game/ai/stats/accolade_classes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"
#include "gamelib/reflection_groups.h"

namespace {

TEST(AccoladeWatchPlayerList, ConstructInPlaceClearsOnlyTheFiveCountBits) {
    ACCOLADE_WATCH_PLAYER_LIST_Construct(nullptr);  // does nothing
    alignas(ACCOLADE_WATCH_PLAYER_LIST) unsigned char storage[sizeof(ACCOLADE_WATCH_PLAYER_LIST)];
    std::memset(storage, 0, sizeof storage);
    storage[8] = 0xFF;
    storage[16] = 0x5A;  // the first list entry keeps whatever the storage held
    ACCOLADE_WATCH_PLAYER_LIST_Construct(storage);
    EXPECT_EQ(storage[8], 0xE0);
    EXPECT_EQ(storage[16], 0x5A);
    auto* list = reinterpret_cast<ACCOLADE_WATCH_PLAYER_LIST*>(storage);
    EXPECT_EQ(list->Count, 0u);
    EXPECT_EQ(list->TypeId(), ACCOLADE_WATCH_PLAYER_LIST::TYPE_ID);
    EXPECT_EQ(list->Cast(AI_CHECKPOINTABLE::TYPE_ID, list), storage + 8);
}

TEST(AccoladeWatchPlayerList, RegisteredNodeConstructsThroughTheEntry) {
    Gamelib_AddReflectionGroup();
    GameAi_AddReflectionGroup();
    XQReflection_RunRegistrations();
    XQREFLECTIONDATA* node = XQREFLECTION_Find(ACCOLADE_WATCH_PLAYER_LIST::TYPE_ID);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Size(), sizeof(ACCOLADE_WATCH_PLAYER_LIST));
    EXPECT_EQ(node->GetConstruct(), &ACCOLADE_WATCH_PLAYER_LIST_Construct);
    ACCOLADE_WATCH_PLAYER_LIST list;
    EXPECT_EQ(list.GetReflectionNode(), node);
    XQREFLECTIONDATA::MEMBER* entries = node->FindMember(XQHash_String8("List"));
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Offset,
              static_cast<uint32_t>(reinterpret_cast<char*>(&list.List[0]) - reinterpret_cast<char*>(&list)));
}

}  // namespace
