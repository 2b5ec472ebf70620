#include "engine/graphics/effect/scene_binary.h"

int XQSCENE_BINARY::ReadMember(const char*, XQSCENE_MEMBER* member) {
    if (member != nullptr) *member = XQSCENE_MEMBER{nullptr, 0, 0};
    return 0;
}
