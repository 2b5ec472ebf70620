#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class HEADTRACKING_BASE_STATE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_BASE_STATE, "HEADTRACKING_BASE_STATE", XQ_UNREFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT);

    HEADTRACKING_BASE_STATE() = default;
    // Each state passes the flags that say how the head tracker treats it.
    explicit HEADTRACKING_BASE_STATE(uint32_t flags) : Flags(flags) {}

    uint32_t Flags = 0;
};

class HEADTRACKING_TIMED_STATE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_TIMED_STATE, "HEADTRACKING_TIMED_STATE", XQ_UNREFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_TIMED_STATE() = default;
    explicit HEADTRACKING_TIMED_STATE(uint32_t flags) : HEADTRACKING_BASE_STATE(flags) {}
};
