#pragma once
// AI_CHECKPOINTABLE: the empty marker of AI records whose state the match checkpoints. It has no
// members and no table; a class that has it answers its id with the address of its (empty) part,
// which lies right behind the data of the base before it, and it never counts as a root part.

#include "engine/base/typeid/base_class.h"

struct AI_CHECKPOINTABLE {
    XQBASECLASS_PLAIN("AI_CHECKPOINTABLE");
};
