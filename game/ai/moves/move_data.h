#pragma once
// Per-move data records of the move states: the ball data of catches and hand-offs, the animation
// data of multi-animation moves, the best match of a motion-matching search, and the collision
// model of blocks. Plain records without a table; their default constructors are the defaults the
// reflection reader builds them with.

#include <cstddef>
#include <cstdint>

#include "game/ai/actors/body_spheres.h"

class ANIMATION_IK_CONTROL;
struct MVS_MOVE_BALL_DATA_RECORD;
struct MVS_MULTI_ANIM;
struct ANM_ANIMATION;
struct ANM_AUGMENT;
struct MVS_HANDOFF_DATA;
struct MM2_ANIM;
struct MM2_TABLE;
struct MM2_SAMPLE;

// The ball of a move: its data and the IK controls that hold it in each hand.
struct MVS_MOVE_BALL_DATA {
    const MVS_MOVE_BALL_DATA_RECORD* data = nullptr;
    ANIMATION_IK_CONTROL* rightIkControl = nullptr;
    ANIMATION_IK_CONTROL* leftIkControl = nullptr;
};

// A move played from a multi-animation: the animation, its anchor and the physics scale.
struct MVS_MULTI_ANIM_MOVE_DATA {
    const MVS_MULTI_ANIM* multiAnim = nullptr;
    uint32_t animFlags = 0;
    uint32_t actorFlags = 0;
    const ANM_ANIMATION* animation = nullptr;
    int32_t anchor = 0;
    float physicsScale = 1.0f;
    float anchorPosition[4] = {};
    const ANM_AUGMENT* augment = nullptr;
};

// A hand-off: the multi-animation move and the branch it took.
struct MVS_HANDOFF_MOVE_DATA : MVS_MULTI_ANIM_MOVE_DATA {
    uint32_t branchFromLeft = 0;
    uint32_t touchPassBranchHandled = 0;
    const MVS_HANDOFF_DATA* handoffData = nullptr;
};

// The bucket of a motion-matching item: its action (MVS_MM2_ACTION) in the first byte.
struct MVS_MM2_BUCKET {
    uint8_t action = 0;
    uint8_t Spare[3] = {};
};

// How a motion-matching candidate scored: the additive terms, the multipliers (1 when neutral)
// and whether it was rejected.
struct MVS_MM2_SCORE_BREAKDOWN {
    uint32_t reject = 0;
    float sameAnim = 0.0f;
    float leftFoot = 0.0f;
    float rightFoot = 0.0f;
    float movement = 0.0f;
    float facing = 0.0f;
    float initialVelocity = 0.0f;
    float finalSpeed = 0.0f;
    float ballState = 0.0f;
    float ballHand = 0.0f;
    float curAnimMult = 1.0f;
    float mmFlagsMult = 1.0f;
    float userFlagsMult = 1.0f;
    float loopingMult = 1.0f;
    float sigMult = 1.0f;
    float totalAdditive = 0.0f;
};

// The match a motion-matching search accepted. The padding words and the bytes behind the score
// breakdown hold the marker 0x4E.
struct alignas(16) MVS_MM2_SEARCH_MATCH {
    const MM2_ANIM* anim = nullptr;
    const MM2_TABLE* table = nullptr;
    int32_t tableIndex = 0;
    uint32_t Pad0 = 0x4E4E4E4Eu;  // registered as __pad0
    const MM2_SAMPLE* sample = nullptr;
    MVS_MM2_BUCKET bucket;
    uint32_t Pad1 = 0x4E4E4E4Eu;  // __pad1
    uint32_t Pad2 = 0x4E4E4E4Eu;  // __pad2
    uint32_t Pad3 = 0x4E4E4E4Eu;  // __pad3
    float wsPathMovement[4] = {};
    int32_t wsPathEndFacing = 0;  // angle
    MVS_MM2_SCORE_BREAKDOWN scoreBreakdown;
    uint8_t Tail[12] = {0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E};
};

// A catch: the ball and the augmentation of a post-up face-up.
struct MVS_CATCH_DATA {
    MVS_MOVE_BALL_DATA ballData;
    uint64_t Spacer0 = 0;  // registered as __spacer0
    float postupFaceupAugmentation = 0.0f;
    uint8_t Tail[4] = {0x4E, 0x4E, 0x4E, 0x4E};
};
static_assert(sizeof(MVS_CATCH_DATA) % alignof(MVS_CATCH_DATA) == 0 &&
                  offsetof(MVS_CATCH_DATA, Tail) + 4 == sizeof(MVS_CATCH_DATA),
              "the marker bytes end the record");

// The collision model of a block: its 29 spheres copied from the engine's block-collision set.
struct MVS_BLOCK_COLLISION_MODEL {
    enum COLLISION_MODE : uint32_t { NONE = 0, ATTACHED_BOTH_HANDS, ATTACHED_SINGLE_HAND, DETACHED };

    MVS_BLOCK_COLLISION_MODEL();
    MVS_BLOCK_COLLISION_MODEL(const MVS_BLOCK_COLLISION_MODEL&) = delete;
    MVS_BLOCK_COLLISION_MODEL& operator=(const MVS_BLOCK_COLLISION_MODEL&) = delete;

    uint32_t mode = NONE;
    uint32_t ballAttachedIgnoreNodeMask = 0x360;
    uint32_t isLeftHandBlock = 0;
    uint32_t isRightHandBlock = 0;
    AI_BODY_SPHERE_TABLE model = {};  // describes `spheres`
    AI_BODY_SPHERE spheres[AI_BODY_SPHERE_COUNT] = {};
};
