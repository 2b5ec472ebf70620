#include "game/ai/stats/accolade_classes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_binary_reader.h"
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

TEST(AccoladeWatchPlayerList, BinaryReaderBuildsTheListThroughItsEntry) {
    Gamelib_AddReflectionGroup();
    GameAi_AddReflectionGroup();
    XQReflection_RunRegistrations();
    XQREFLECTIONDATA* node = XQREFLECTION_Find(ACCOLADE_WATCH_PLAYER_LIST::TYPE_ID);
    ASSERT_NE(node, nullptr);
    // The object and its polymorphic base parts open with their type names; then the five bits of
    // Count in one byte and an empty pointer (count 0) for each list entry.
    std::vector<unsigned char> stream;
    auto put = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) stream.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    put(ACCOLADE_WATCH_PLAYER_LIST::TYPE_ID, 4);
    put(XQHash_String8("AI_DYNAMICALLY_ALLOCATED_OBJECT"), 4);
    put(XQHash_String8("XQBASECLASS"), 4);
    put(7, 1);
    for (int i = 0; i < ACCOLADE_WATCH_PLAYER_LIST::CAPACITY; ++i) put(0, 8);
    XQREFLECTION_BINARY_READER reader;
    void* target = nullptr;
    uint32_t result = 0;
    reader.ReadFromMemory(&result, node, &target, stream.data(), stream.size(), 2, 0, 0);
    ASSERT_EQ(result, XQREFLECTION_BINARY_READER::SUCCESS);
    ASSERT_NE(target, nullptr);
    auto* list = static_cast<ACCOLADE_WATCH_PLAYER_LIST*>(target);
    EXPECT_EQ(list->TypeId(), ACCOLADE_WATCH_PLAYER_LIST::TYPE_ID);  // the table the entry stored
    EXPECT_EQ(list->Count, 7u);
    EXPECT_EQ(list->List[0], nullptr);
    XQBaseClass_Delete(list, XQBASECLASS_DELETE_KEEP);
    XQHeap_FreeEx(target, 0, 0);
}

}  // namespace
