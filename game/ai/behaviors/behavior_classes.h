#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_reference_counted_object.h"

class BHV_BASE : public ::AI_REFERENCE_COUNTED_OBJECT {
public:
    XQBASECLASS_DECLARE(BHV_BASE, "BHV_BASE", XQ_UNREFLECTED, ::AI_REFERENCE_COUNTED_OBJECT);
};

class BHV_QLX_BASE : public ::BHV_BASE {
public:
    XQBASECLASS_DECLARE(BHV_QLX_BASE, "BHV_QLX_BASE", XQ_UNREFLECTED, ::BHV_BASE);
};

class BHV_STORYBLOCK_WALKTOPOINT : public ::BHV_QLX_BASE {
public:
    XQBASECLASS_DECLARE(BHV_STORYBLOCK_WALKTOPOINT, "BHV_STORYBLOCK_WALKTOPOINT", XQ_REFLECTED, ::BHV_QLX_BASE);
};
