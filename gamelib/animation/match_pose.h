#pragma once
// The pose a match search compares against: up to sixty frames of twelve points and a root
// translation per frame for one actor, the actor's facing per frame, its body position and scales.

#include <cstdint>

#include "gamelib/animation/animation_body_position.h"

struct ANM_MATCH_POSE {
    static constexpr int ACTORS = 1;
    static constexpr int FRAMES = 60;
    static constexpr int POINTS = 12;

    // Scales 1, the default body position, nothing recorded; takes the facing work buffers (one
    // row pointer per actor and a zeroed row of a facing per frame) from the AI budget's heap.
    ANM_MATCH_POSE();
    ~ANM_MATCH_POSE();
    ANM_MATCH_POSE(const ANM_MATCH_POSE&) = delete;
    ANM_MATCH_POSE& operator=(const ANM_MATCH_POSE&) = delete;

    alignas(16) float pointArray[ACTORS][FRAMES][POINTS][4] = {};
    alignas(16) float frameTranslation[ACTORS][FRAMES][4] = {};
    int32_t** facing = nullptr;  // [actor][frame], angles
    ANIMATION_BODY_POSITION bodyPosition;
    ANIMATION_ACTOR_SCALES scales;
    uint32_t frameCount = 0;
    uint32_t actorCount = 0;
    float windowMin = 0.0f;
    float windowMax = 0.0f;
};
