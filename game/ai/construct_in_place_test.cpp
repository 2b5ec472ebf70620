// Construct-in-place entries of the match's reflected types, reached through the registry as the
// reflection reader reaches them: null does nothing; on zero-filled storage each entry leaves its
// table pointers, its defaults and its 0x4E padding, and nothing else.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_binary_reader.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/actors/actor_classes.h"
#include "game/ai/actors/match_classes.h"
#include "game/ai/coaching/coaching_classes.h"
#include "game/ai/events/event_classes.h"
#include "game/ai/moves/move_data.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/world/ai_timer.h"
#include "game/ai/ztworld/shootaround.h"
#include "gamelib/animation/animation_classes.h"
#include "gamelib/reflection_groups.h"

namespace {

void RegisterAll() {
    static const bool once = [] {
        Gamelib_AddReflectionGroup();
        GameAi_AddReflectionGroup();
        XQReflection_RunRegistrations();
        return true;
    }();
    (void)once;
}

XQREFLECTIONDATA* Node(const char* name) { return XQREFLECTION_Find(XQHash_String8(name)); }

// Zero-filled storage of a registered type, built by its entry.
struct BUILT {
    XQREFLECTIONDATA* Type = nullptr;
    unsigned char* Bytes = nullptr;
    explicit BUILT(const char* name) : Type(Node(name)) {
        if (Type == nullptr || Type->GetConstruct() == nullptr) return;
        const size_t size = (Type->Size() + 63u) & ~size_t{63};
        Bytes = static_cast<unsigned char*>(std::aligned_alloc(64, size));
        std::memset(Bytes, 0, size);
        Type->ConstructObject(Bytes);
    }
    ~BUILT() {
        if (Bytes != nullptr && Type->Header->Polymorphic) XQBaseClass_Delete(Object(), 0);
        std::free(Bytes);
    }
    BUILT(const BUILT&) = delete;
    BUILT& operator=(const BUILT&) = delete;
    XQBASECLASS* Object() const { return reinterpret_cast<XQBASECLASS*>(Bytes); }
    template <class T>
    T* As() const {
        return reinterpret_cast<T*>(Bytes);
    }
    // Bytes [from, to) that are not zero.
    int NonZero(size_t from, size_t to) const {
        int n = 0;
        for (size_t i = from; i < to; ++i) n += Bytes[i] != 0;
        return n;
    }
};

const char* const kEntries[] = {
    "AI_ASSISTANT_COACH_DATA",
    "AI_BALL_SETTINGS_QLX",
    "AI_INJURY_GAME_DATA",
    "AI_INJURY_LOOP_ID_FILTER",
    "AI_INJURY_PROBABILITY_FILTER",
    "AI_TIMER",
    "CCH_ENDGAME_FILTER",
    "CCH_ENDGAME_OFFENSE_FILTER",
    "CCH_GAME_WORLD_DATA",
    "CONTROLLABLE_AMBIENT_SYSTEM",
    "DEFENSE_113ZONE_SET",
    "DEFENSE_21_SET",
    "DEFENSE_ACTION_MONITOR",
    "DEFENSE_EXTENDED_TRAP_SET",
    "DEFENSE_FULL_COURT_PRESS_SET",
    "DEFENSE_HELP_ACTION_FILTER",
    "DEFENSE_HELP_ALERT_FILTER",
    "DEFENSE_HELP_BALL_LANDMARK_FILTER",
    "DEFENSE_HELP_DEFENDER_FILTER",
    "DEFENSE_HELP_DEFENDER_LANDMARK_FILTER",
    "DEFENSE_HELP_OVERRIDE_FILTER",
    "DEFENSE_HELP_POSITION_ACTION_FILTER",
    "DEFENSE_HELP_POSITION_ALERT_FILTER",
    "DEFENSE_HELP_POSITION_FILTER",
    "DEFENSE_HELP_POSITION_SCORE_FILTER",
    "DEFENSE_HELP_PRESSURE_FILTER",
    "DEFENSE_HELP_SCORE_FILTER",
    "DEFENSE_MAN2MAN_SET",
    "DEFENSE_PRESS_SET",
    "DEFENSE_ROTATE_ACTION_FILTER",
    "DEFENSE_ROTATE_ALERT_FILTER",
    "DEFENSE_ROTATE_DEFENDER_FILTER",
    "DEFENSE_ROTATE_OVERRIDE_FILTER",
    "DEFENSE_ROTATE_SCORE_FILTER",
    "DEFENSE_TRANSITION_DATA",
    "DEFENSE_TRANSITION_SET",
    "DEFENSE_TRAP_SET",
    "DEFENSE_ZONE_SET",
    "EVT_GAME_FLOW_SUBSCRIBER",
    "FACIAL_ANIM_STATE",
    "FACIAL_EXPRESSION_DATA_FILTER",
    "FACIAL_EXPRESSION_SIGID_FILTER",
    "FACIAL_EXPRESSION_TEMPLATE_FILTER",
    "FACIAL_EXPRESSION_TOKEN_FILTER",
    "SFX_EVENT_DATA",
    "MVS_MULTI_ANIM_MOVE_DATA",
    "MVS_HANDOFF_MOVE_DATA",
    "MVS_MM2_SEARCH_MATCH",
    "MVS_CATCH_DATA",
    "MVS_BLOCK_COLLISION_MODEL",
    "AI_SHOOTAROUND",
};

// Head-tracking states and the flags their entries set.
struct HEAD_CASE {
    const char* Name;
    uint32_t Flags;
};
const HEAD_CASE kHeadTracking[] = {
    {"HEADTRACKING_AMBIENT", 0},
    {"HEADTRACKING_BLOCKSHOT", 0},
    {"HEADTRACKING_DEFENSECHECKDIRECTION", 0},
    {"HEADTRACKING_JUMPBALL", 0},
    {"HEADTRACKING_JUMPBALLSETUP", 0},
    {"HEADTRACKING_LOOKATACTOR", 0},
    {"HEADTRACKING_LOOKATBASKET", 0},
    {"HEADTRACKING_LOOKATCAMERA", 0},
    {"HEADTRACKING_LOOKATPOINT", 0},
    {"HEADTRACKING_LOOKCOMBINE", 0},
    {"HEADTRACKING_LOOKDRILLS", 0},
    {"HEADTRACKING_LOOKINDIRECTION", 0},
    {"HEADTRACKING_MULTIAMBIENT", 0},
    {"HEADTRACKING_SITTRANSITION", 0},
    {"HEADTRACKING_DEFENSE", 2},
    {"HEADTRACKING_LOOKATBALL", 2},
    {"HEADTRACKING_NULL_STATE", 2},
    {"HEADTRACKING_OFFENSE", 2},
    {"HEADTRACKING_FREETHROWPLAYERCHAT", 4},
    {"HEADTRACKING_FREETHROWREFCHAT", 4},
    {"HEADTRACKING_FREETHROWIDLE", 6},
    {"HEADTRACKING_NOLOOKPASSLEFT", 8},
    {"HEADTRACKING_NOLOOKPASSRIGHT", 8},
    {"HEADTRACKING_LOOKATREFEREE", 16},
    {"HEADTRACKING_PASS", 16},
    {"HEADTRACKING_RECEIVEPASS", 16},
    {"HEADTRACKING_LOOKATCOACH", 17},
    {"HEADTRACKING_LOOKATSCOREBOARD", 17},
    {"HEADTRACKING_LOOKATSHOTCLOCK", 17},
    {"HEADTRACKING_SCANCOURT", 17},
};

TEST(MatchConstructInPlace, EveryEntryIsRegisteredIgnoresNullAndBuildsItsOwnClass) {
    RegisterAll();
    std::vector<std::string> names(std::begin(kEntries), std::end(kEntries));
    for (const HEAD_CASE& c : kHeadTracking) names.emplace_back(c.Name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        XQREFLECTIONDATA* node = Node(name.c_str());
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetConstruct(), nullptr);
        EXPECT_TRUE(node->Header->Constructable);
        node->GetConstruct()(nullptr);  // does nothing, does not fail
        BUILT built(name.c_str());
        if (!node->Header->Polymorphic) continue;
        // The table stored last is the class's own, whatever its bases stored before it.
        EXPECT_EQ(built.Object()->TypeId(), node->TypeName());
        EXPECT_EQ(built.Object()->GetSize(), node->Size());
        EXPECT_EQ(built.Object()->GetReflectionNode(), node);
    }
    // The state the head tracker finds idle has no entry.
    XQREFLECTIONDATA* inactive = Node("HEADTRACKING_INACTIVE");
    ASSERT_NE(inactive, nullptr);
    EXPECT_EQ(inactive->GetConstruct(), nullptr);
}

TEST(MatchConstructInPlace, HeadTrackingStatesHoldTheirFlags) {
    RegisterAll();
    for (const HEAD_CASE& c : kHeadTracking) {
        BUILT built(c.Name);
        ASSERT_NE(built.Bytes, nullptr) << c.Name;
        auto* state = XQTypeCast<HEADTRACKING_BASE_STATE>(built.Object());
        ASSERT_NE(state, nullptr) << c.Name;
        EXPECT_EQ(state->Flags, c.Flags) << c.Name;
        EXPECT_EQ(built.NonZero(sizeof(void*), built.Type->Size()), c.Flags ? 1 : 0) << c.Name;
    }
}

TEST(MatchConstructInPlace, DataFreeClassesHoldOnlyTheirTablePointer) {
    RegisterAll();
    // Filters, sets and systems whose defaults are all zero: beyond the table pointer every byte
    // keeps the zero fill.
    for (const char* name : kEntries) {
        const std::string n = name;
        if (n == "AI_INJURY_GAME_DATA" || n == "CCH_GAME_WORLD_DATA" || n == "FACIAL_ANIM_STATE" ||
            n == "EVT_GAME_FLOW_SUBSCRIBER" || n == "AI_SHOOTAROUND" || n.rfind("MVS_", 0) == 0)
            continue;  // defaults of their own, below
        BUILT built(name);
        ASSERT_NE(built.Bytes, nullptr) << name;
        const size_t from = built.Type->Header->Polymorphic ? sizeof(void*) : 0;
        EXPECT_EQ(built.NonZero(from, built.Type->Size()), 0) << name;
    }
}

TEST(MatchConstructInPlace, DefaultsAndPaddingLandWhereTheClassesPutThem) {
    RegisterAll();
    {
        BUILT built("AI_INJURY_GAME_DATA");
        auto* data = built.As<AI_INJURY_GAME_DATA>();
        EXPECT_EQ(data->Slot, -1);
        EXPECT_EQ(data->InjuredPlayer, nullptr);
        EXPECT_EQ(built.NonZero(sizeof(void*), built.Type->Size()), 4);  // the four bytes of Slot
    }
    {
        BUILT built("FACIAL_ANIM_STATE");
        auto* state = built.As<FACIAL_ANIM_STATE>();
        EXPECT_EQ(state->BlendTime, -1.0f);
        EXPECT_EQ(state->Actor, nullptr);
        EXPECT_EQ(state->MoveName, 0u);
        EXPECT_EQ(built.NonZero(sizeof(void*), built.Type->Size()), 2);  // the two bytes of -1.0f
    }
    {
        BUILT built("CCH_GAME_WORLD_DATA");
        auto* data = built.As<CCH_GAME_WORLD_DATA>();
        EXPECT_EQ(data->Name, XQHash_String8("AI_COMPONENT_CCH_GAME_DATA"));
        EXPECT_EQ(data->Name, 0xD14AD280u);
        EXPECT_EQ(data->AccelType, 5u);
        EXPECT_EQ(data->World, nullptr);
        EXPECT_EQ(data->Next, nullptr);
        EXPECT_EQ(data->KeepLastInTheList, 0u);
        EXPECT_EQ(data->JumpBallInfo.AttemptCount, 0);
        // __pad0, __pad1, the end of the component part and the end of the object.
        const auto at = [&](const void* member) {
            return static_cast<size_t>(static_cast<const unsigned char*>(member) - built.Bytes);
        };
        const size_t marked[] = {at(&data->Pad0), at(&data->Pad1), sizeof(AI_SYSTEM_COMPONENT) - 4,
                                 sizeof(CCH_GAME_WORLD_DATA) - 4};
        for (size_t at : marked)
            for (size_t i = at; i < at + 4; ++i) EXPECT_EQ(built.Bytes[i], 0x4E) << "byte " << i;
        // Nothing else: name, type and the sixteen marker bytes.
        EXPECT_EQ(built.NonZero(sizeof(void*), built.Type->Size()), 4 + 1 + 16);
        XQREFLECTIONDATA* component = Node("AI_SYSTEM_COMPONENT");
        ASSERT_NE(component, nullptr);
        XQREFLECTIONDATA::MEMBER* pad = component->FindMember(XQHash_String8("__pad1"));
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->Offset, at(&data->Pad1));
    }
}

TEST(MatchConstructInPlace, ZoneSetEntryEndsWithTheDerivedTable) {
    RegisterAll();
    BUILT built("DEFENSE_113ZONE_SET");
    EXPECT_EQ(built.Object()->TypeId(), DEFENSE_113ZONE_SET::TYPE_ID);
    EXPECT_NE(built.Object()->TypeId(), DEFENSE_ZONE_SET::TYPE_ID);
    EXPECT_NE(XQTypeCast<DEFENSE_ZONE_SET>(built.Object()), nullptr);
}

TEST(MatchConstructInPlace, GameFlowSubscribersJoinTheListAtItsTail) {
    RegisterAll();
    AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST& list = AI_GetGameFlowEventManager()->EventSubscriberList;
    ASSERT_EQ(list.First, nullptr);
    auto* first = new BUILT("EVT_GAME_FLOW_SUBSCRIBER");
    ASSERT_NE(list.First, nullptr);
    EXPECT_EQ(list.First->Next, list.First);  // one node, linked to itself
    EXPECT_EQ(list.First->Prev, list.First);
    auto* second = new BUILT("EVT_GAME_FLOW_SUBSCRIBER");
    auto subscriber = [](const BUILT* b) {
        return static_cast<AI_GAME_FLOW_EVENT_SUBSCRIBER*>(b->As<EVT_GAME_FLOW_SUBSCRIBER>());
    };
    EXPECT_EQ(list.First->Data, subscriber(first));
    EXPECT_EQ(list.First->Prev->Data, subscriber(second));  // the tail
    EXPECT_EQ(list.First->Next->Data, subscriber(second));
    EXPECT_EQ(list.First->Prev->CallbackHasBeenCalled, 1u);
    EXPECT_EQ(list.First->Prev->TypeId(), AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE::TYPE_ID);
    // The node of the new object is the only change: the object itself holds only its tables.
    EXPECT_EQ(XQTypeCast<AI_GAME_FLOW_EVENT_SUBSCRIBER>(first->Object()), subscriber(first));
    delete first;
    EXPECT_EQ(list.First->Data, subscriber(second));
    EXPECT_EQ(list.First->Next, list.First);
    delete second;
    EXPECT_EQ(list.First, nullptr);
}

TEST(MatchConstructInPlace, BinaryReaderBuildsObjectsThroughTheEntries) {
    RegisterAll();
    // A coaching component read from a stream of its members: the reader allocates it, zero-fills
    // it and runs the entry (tables, name, accelerator type, marker bytes) before it reads the
    // members over it. The padding is not in the stream, so the marker bytes stay.
    XQREFLECTIONDATA* type = Node("CCH_GAME_WORLD_DATA");
    ASSERT_NE(type, nullptr);
    std::vector<unsigned char> stream;
    auto put = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) stream.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    // The object and each of its polymorphic base parts open with their type names.
    put(CCH_GAME_WORLD_DATA::TYPE_ID, 4);
    put(XQHash_String8("AI_SYSTEM_COMPONENT"), 4);
    put(XQHash_String8("XQBASECLASS"), 4);
    put(0x12345678u, 4);  // Name
    put(0, 8);            // World: no element
    put(5, 4);            // AccelType
    put(0, 4);            // TimeSpendUpdating
    put(0, 4);            // TotalTimeSpendUpdating
    put(0, 8);            // Next
    put(0, 8);            // Prev
    put(1, 4);            // KeepLastInTheList
    put(2, 4);            // JumpBallInfo.AttemptCount
    put(0, 4);
    put(1, 4);
    XQREFLECTION_BINARY_READER reader;
    void* target = nullptr;
    uint32_t result = 0;
    reader.ReadFromMemory(&result, type, &target, stream.data(), stream.size(), 2, 0, 0);
    ASSERT_EQ(result, XQREFLECTION_BINARY_READER::SUCCESS);
    ASSERT_NE(target, nullptr);
    auto* data = static_cast<CCH_GAME_WORLD_DATA*>(target);
    EXPECT_EQ(data->TypeId(), CCH_GAME_WORLD_DATA::TYPE_ID);
    EXPECT_EQ(data->Name, 0x12345678u);
    EXPECT_EQ(data->KeepLastInTheList, 1u);
    EXPECT_EQ(data->JumpBallInfo.AttemptCount, 2);
    EXPECT_EQ(data->JumpBallInfo.FullResetAndWarpNeeded, 1u);
    EXPECT_EQ(data->Pad0, 0x4E4E4E4Eu);
    EXPECT_EQ(data->Pad1, 0x4E4E4E4Eu);
    EXPECT_EQ(data->Tail[3], 0x4E);
    XQBaseClass_Delete(data, XQBASECLASS_DELETE_KEEP);
    XQHeap_FreeEx(target, 0, 0);
}

TEST(MatchConstructInPlace, MoveDataHoldsItsDefaultsAndMarkers) {
    RegisterAll();
    {
        BUILT built("MVS_MULTI_ANIM_MOVE_DATA");
        EXPECT_EQ(built.As<MVS_MULTI_ANIM_MOVE_DATA>()->physicsScale, 1.0f);
        EXPECT_EQ(built.NonZero(0, built.Type->Size()), 2);  // the two bytes of 1.0f
    }
    {
        BUILT built("MVS_HANDOFF_MOVE_DATA");
        auto* handoff = built.As<MVS_HANDOFF_MOVE_DATA>();
        EXPECT_EQ(handoff->physicsScale, 1.0f);
        EXPECT_EQ(handoff->handoffData, nullptr);
        EXPECT_EQ(built.NonZero(0, built.Type->Size()), 2);
    }
    {
        BUILT built("MVS_MM2_SEARCH_MATCH");
        auto* match = built.As<MVS_MM2_SEARCH_MATCH>();
        const MVS_MM2_SCORE_BREAKDOWN& score = match->scoreBreakdown;
        for (float multiplier :
             {score.curAnimMult, score.mmFlagsMult, score.userFlagsMult, score.loopingMult, score.sigMult})
            EXPECT_EQ(multiplier, 1.0f);
        EXPECT_EQ(score.reject, 0u);
        EXPECT_EQ(score.totalAdditive, 0.0f);
        EXPECT_EQ(match->anim, nullptr);
        const uint32_t pads[] = {match->Pad0, match->Pad1, match->Pad2, match->Pad3};
        for (uint32_t pad : pads) EXPECT_EQ(pad, 0x4E4E4E4Eu);
        const size_t size = built.Type->Size();
        ASSERT_EQ(size, sizeof(MVS_MM2_SEARCH_MATCH));
        for (size_t i = size - 12; i < size; ++i) EXPECT_EQ(built.Bytes[i], 0x4E) << "byte " << i;
        // Markers (4 x 4 + 12) and five multipliers of two bytes each; nothing else.
        EXPECT_EQ(built.NonZero(0, size), 16 + 12 + 10);
        XQREFLECTIONDATA::MEMBER* pad3 = built.Type->FindMember(XQHash_String8("__pad3"));
        ASSERT_NE(pad3, nullptr);
        EXPECT_EQ(built.Bytes + pad3->Offset, reinterpret_cast<unsigned char*>(&match->Pad3));
    }
    {
        BUILT built("MVS_CATCH_DATA");
        auto* data = built.As<MVS_CATCH_DATA>();
        EXPECT_EQ(data->ballData.data, nullptr);
        EXPECT_EQ(data->ballData.rightIkControl, nullptr);
        const size_t size = built.Type->Size();
        for (size_t i = size - 4; i < size; ++i) EXPECT_EQ(built.Bytes[i], 0x4E) << "byte " << i;
        EXPECT_EQ(built.NonZero(0, size), 4);
    }
}

TEST(MatchConstructInPlace, BlockCollisionModelCopiesTheDefaultSpheresOrZeroes) {
    RegisterAll();
    const AI_BODY_SPHERE_TABLE* saved = AiBodySpheres_GetDefault();
    {
        BUILT built("MVS_BLOCK_COLLISION_MODEL");  // no default set: zeroed spheres
        auto* block = built.As<MVS_BLOCK_COLLISION_MODEL>();
        EXPECT_EQ(block->mode, MVS_BLOCK_COLLISION_MODEL::NONE);
        EXPECT_EQ(block->ballAttachedIgnoreNodeMask, 0x360u);
        EXPECT_EQ(block->isLeftHandBlock, 0u);
        EXPECT_EQ(block->model.Count, AI_BODY_SPHERE_COUNT);
        EXPECT_EQ(block->model.Spheres, block->spheres);
        EXPECT_EQ(block->spheres[AI_BODY_SPHERE_COUNT - 1].Radius, 0.0f);
    }
    AI_BODY_SPHERE spheres[AI_BODY_SPHERE_COUNT] = {};
    for (int i = 0; i < AI_BODY_SPHERE_COUNT; ++i) spheres[i] = {1.0f * i, 2.0f, 3.0f, 1.0f, 4.0f + i, i % 17 + 1};
    const AI_BODY_SPHERE_TABLE table = {AI_BODY_SPHERE_COUNT, spheres};
    AiBodySpheres_SetDefault(&table);
    {
        BUILT built("MVS_BLOCK_COLLISION_MODEL");
        auto* block = built.As<MVS_BLOCK_COLLISION_MODEL>();
        EXPECT_EQ(block->model.Spheres, block->spheres);
        EXPECT_EQ(block->spheres[0].Radius, 4.0f);
        EXPECT_EQ(block->spheres[AI_BODY_SPHERE_COUNT - 1].X, 28.0f);
        EXPECT_EQ(std::memcmp(block->spheres, spheres, sizeof spheres), 0);
    }
    AiBodySpheres_SetDefault(saved);
}

TEST(MatchConstructInPlace, ShootaroundStartsWithShotsOnAndTheUserPlayer) {
    RegisterAll();
    {
        BUILT built("AI_SHOOTAROUND");
        auto* drill = built.As<AI_SHOOTAROUND>();
        EXPECT_EQ(drill->TypeId(), AI_SHOOTAROUND::TYPE_ID);
        EXPECT_EQ(drill->AreShotsEnabled, 1u);
        EXPECT_EQ(drill->ClearBasketOverrideEnabled, 1u);
        EXPECT_EQ(drill->IgnoreTakenOverUsers, 1u);
        EXPECT_EQ(drill->ShouldRetainSpacing, 0u);
        EXPECT_EQ(drill->TOVRIN, nullptr);  // no game record: no user player
        EXPECT_EQ(built.NonZero(sizeof(void*), built.Type->Size()), 3);
    }
    static AI_PLAYER* user = reinterpret_cast<AI_PLAYER*>(uintptr_t{0x1000});
    AI_SHOOTAROUND::CurrentUserActor = [] { return user; };
    {
        BUILT built("AI_SHOOTAROUND");
        auto* drill = built.As<AI_SHOOTAROUND>();
        EXPECT_EQ(drill->TOVRIN, user);
        drill->NumberShooters = 3;
        drill->LastShotTime[4] = 2.0f;
        drill->AreShotsEnabled = 0;
        drill->Reset();  // a reset keeps the settings and forgets the shooters and times
        EXPECT_EQ(drill->NumberShooters, 0);
        EXPECT_EQ(drill->LastShotTime[4], 0.0f);
        EXPECT_EQ(drill->AreShotsEnabled, 0u);
    }
    AI_SHOOTAROUND::CurrentUserActor = nullptr;
}

}  // namespace
