#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

namespace ZT_WORLD {
class priorityQueue : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(priorityQueue, "ZT_WORLD::priorityQueue", XQ_UNREFLECTED, ::XQBASECLASS);
};
}  // namespace ZT_WORLD
