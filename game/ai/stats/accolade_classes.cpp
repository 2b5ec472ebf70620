#include "game/ai/stats/accolade_classes.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace {
// The byte that holds Count, right behind the table pointer.
constexpr size_t kCountByte = sizeof(AI_DYNAMICALLY_ALLOCATED_OBJECT);
}  // namespace

void ACCOLADE_WATCH_PLAYER_LIST_Construct(void* storage) {
    if (storage == nullptr) return;
    auto* bytes = static_cast<unsigned char*>(storage);
    // The class's constructor gives its members no value, so building the object in place stores
    // only the table pointer; the byte of Count is kept and only its five bits cleared.
    const unsigned char countByte = bytes[kCountByte];
    ::new (storage) ACCOLADE_WATCH_PLAYER_LIST;
    bytes[kCountByte] = static_cast<unsigned char>(countByte & ~0x1Fu);
}
