#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class ANIMATION_EVENT_SUBSCRIBER_BASE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(ANIMATION_EVENT_SUBSCRIBER_BASE, "ANIMATION_EVENT_SUBSCRIBER_BASE", XQ_UNREFLECTED,
                        ::XQBASECLASS);
};

class ANIMATION_EVENT_SUBSCRIBER : public ::ANIMATION_EVENT_SUBSCRIBER_BASE {
public:
    XQBASECLASS_DECLARE(ANIMATION_EVENT_SUBSCRIBER, "ANIMATION_EVENT_SUBSCRIBER", XQ_UNREFLECTED,
                        ::ANIMATION_EVENT_SUBSCRIBER_BASE);
};
