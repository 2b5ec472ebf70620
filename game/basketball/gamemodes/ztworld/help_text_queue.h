#pragma once
// The hub's help-text queue: the texts the help-text overlay wants to show, kept as a binary heap
// whose front entry is the current help text. The overlay fills and empties it; the hub's
// activities only read which text is current.

#include <cstdint>

namespace ZT_WORLD {

// Help-text id that stands for no help text (an entry that is removed gets it).
inline constexpr uint32_t HELP_TEXT_NONE = 125;
inline constexpr int32_t HELP_TEXT_QUEUE_CAPACITY = 20;

struct priorityQueue {
    struct ENTRY {
        uint32_t TextId;
        uint32_t Kind;
        uint32_t Data[4];
    };
    int32_t Count;
    ENTRY Entries[HELP_TEXT_QUEUE_CAPACITY];  // Entries[0] is the front
};
static_assert(sizeof(priorityQueue) == 4 + 20 * 24);

}  // namespace ZT_WORLD

// The one queue, owned by the help-text overlay.
ZT_WORLD::priorityQueue* ZtWorldHelpText_GetQueue();
// The current help text: the front entry's id, or HELP_TEXT_NONE when the queue is empty.
uint32_t ZtWorldHelpText_GetFrontTextId();
