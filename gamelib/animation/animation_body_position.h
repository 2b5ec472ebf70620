#pragma once
// An actor's pose as the animation runtime holds it (the skeleton and one local transform per
// channel) and the actor's skeleton scales.

#include <cstdint>

struct ANIMATION_SKELETON;
struct ANM_CHANNEL_RESULT;

struct ANIMATION_BODY_POSITION {
    const ANIMATION_SKELETON* Skeleton = nullptr;
    ANM_CHANNEL_RESULT* ChannelData = nullptr;  // one local transform per channel
    uint32_t IsChannelDataOwner = 0;
};

// The default body position: no skeleton and no channel data until the body model provides one.
const ANIMATION_BODY_POSITION* ANM_GetDefaultBodyPosition();
void ANM_SetDefaultBodyPosition(const ANIMATION_BODY_POSITION* position);

struct ANIMATION_ACTOR_SCALES {
    float Scales[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // by ANIMATION_SKELETON_SCALE_GROUP
    float GlobalScale = 1.0f;
    float WingspanScale = 1.0f;
};
