#pragma once
// A skeleton description: what the joint-limit routines read of it so far (joint count, parents,
// bone offsets and the optional per-joint limits). The animation code grows this record.

#include <cstdint>

struct XQVECTOR4;
struct IK_HINGE_LIMIT;
struct IK_CONE_LIMIT;

struct ANIMATION_SKELETON {
    int32_t jointCount = 0;
    const int32_t* parents = nullptr;                    // one per joint, parents before children, -1 for the root
    const XQVECTOR4* boneOffsets = nullptr;              // a joint's position relative to its parent
    const IK_HINGE_LIMIT* const* hingeLimits = nullptr;  // may be null, as may any entry
    const IK_CONE_LIMIT* const* coneLimits = nullptr;
};
