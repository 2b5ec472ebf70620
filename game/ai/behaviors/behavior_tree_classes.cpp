#include "game/ai/behaviors/behavior_tree_classes.h"

#include <cstddef>
#include <cstring>
#include <new>

void DEFENSE_HELP_TARGET_Construct(void* storage) {
    if (storage == nullptr) return;
    auto* target = ::new (storage) DEFENSE_HELP_TARGET();
    // The bytes behind the last member up to the end of the object carry the padding marker.
    auto* bytes = reinterpret_cast<unsigned char*>(target);
    const size_t end = static_cast<size_t>(reinterpret_cast<unsigned char*>(&target->AlignLocationWithActor0) - bytes) +
                       sizeof target->AlignLocationWithActor0;
    std::memset(bytes + end, 0x4E, sizeof(DEFENSE_HELP_TARGET) - end);
}
