#pragma once
// The players an accolade watches during a match: a count in five bits and up to 26 roster
// records.

#include <cstdint>

#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

struct PLAYERDATA;

class ACCOLADE_WATCH_PLAYER_LIST : public AI_DYNAMICALLY_ALLOCATED_OBJECT, public AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(ACCOLADE_WATCH_PLAYER_LIST, "ACCOLADE_WATCH_PLAYER_LIST", XQ_REFLECTED,
                        AI_DYNAMICALLY_ALLOCATED_OBJECT, AI_CHECKPOINTABLE);

    static constexpr int32_t CAPACITY = 26;

    uint8_t Count : 5;
    PLAYERDATA* List[CAPACITY];
};

// Construct-in-place entry of the reflection registry: stores the table pointer and clears the
// five bits of Count, leaving the other bits of its byte and every other member as they are (the
// registry zero-fills the storage first). Null does nothing.
void ACCOLADE_WATCH_PLAYER_LIST_Construct(void* storage);
