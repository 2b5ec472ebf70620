#include "gamelib/animation/match_pose.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "gamelib/reflection_groups.h"

namespace {

TEST(MatchPose, BuildsInPlaceWithUnitScalesTheDefaultBodyAndAZeroedFacingRow) {
    Gamelib_AddReflectionGroup();
    XQReflection_RunRegistrations();
    XQREFLECTIONDATA* node = XQREFLECTION_Find(XQHash_String8("ANM_MATCH_POSE"));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->Size(), sizeof(ANM_MATCH_POSE));
    ASSERT_NE(node->GetConstruct(), nullptr);
    node->GetConstruct()(nullptr);  // does nothing

    const ANIMATION_BODY_POSITION body = {reinterpret_cast<const ANIMATION_SKELETON*>(uintptr_t{0x40}), nullptr, 1};
    ANM_SetDefaultBodyPosition(&body);
    auto* storage = static_cast<unsigned char*>(std::aligned_alloc(64, (sizeof(ANM_MATCH_POSE) + 63) & ~size_t{63}));
    std::memset(storage, 0, sizeof(ANM_MATCH_POSE));
    node->ConstructObject(storage);
    ANM_SetDefaultBodyPosition(nullptr);
    auto* pose = reinterpret_cast<ANM_MATCH_POSE*>(storage);

    for (float scale : pose->scales.Scales) EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(pose->scales.GlobalScale, 1.0f);
    EXPECT_EQ(pose->scales.WingspanScale, 1.0f);
    EXPECT_EQ(pose->bodyPosition.Skeleton, body.Skeleton);
    EXPECT_EQ(pose->bodyPosition.IsChannelDataOwner, 1u);
    EXPECT_EQ(pose->frameCount, 0u);
    EXPECT_EQ(pose->actorCount, 0u);
    EXPECT_EQ(pose->windowMax, 0.0f);
    EXPECT_EQ(pose->pointArray[0][59][11][3], 0.0f);
    ASSERT_NE(pose->facing, nullptr);
    ASSERT_NE(pose->facing[0], nullptr);
    for (int frame = 0; frame < ANM_MATCH_POSE::FRAMES; ++frame) EXPECT_EQ(pose->facing[0][frame], 0);

    pose->~ANM_MATCH_POSE();  // gives the work buffers back
    std::free(storage);
}

}  // namespace
