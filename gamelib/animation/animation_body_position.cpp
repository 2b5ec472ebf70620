#include "gamelib/animation/animation_body_position.h"

namespace {
const ANIMATION_BODY_POSITION kEmpty{};
const ANIMATION_BODY_POSITION* g_default = &kEmpty;
}  // namespace

const ANIMATION_BODY_POSITION* ANM_GetDefaultBodyPosition() { return g_default; }

void ANM_SetDefaultBodyPosition(const ANIMATION_BODY_POSITION* position) {
    g_default = position != nullptr ? position : &kEmpty;
}
