#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class ANIMATION_OBJECT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(ANIMATION_OBJECT, "ANIMATION_OBJECT", XQ_UNREFLECTED, ::XQBASECLASS);
};

class ANIMATION_ACTOR : public ::ANIMATION_OBJECT {
public:
    XQBASECLASS_DECLARE(ANIMATION_ACTOR, "ANIMATION_ACTOR", XQ_UNREFLECTED, ::ANIMATION_OBJECT);
};
