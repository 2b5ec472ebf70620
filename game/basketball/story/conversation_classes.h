#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class CONVERSATION_ENGINE_ENVIRONMENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(CONVERSATION_ENGINE_ENVIRONMENT, "CONVERSATION_ENGINE_ENVIRONMENT", XQ_UNREFLECTED,
                        ::XQBASECLASS);
};

class CONVERSATION_ENGINE_STORY_ENVIRONMENT : public ::CONVERSATION_ENGINE_ENVIRONMENT {
public:
    XQBASECLASS_DECLARE(CONVERSATION_ENGINE_STORY_ENVIRONMENT, "CONVERSATION_ENGINE_STORY_ENVIRONMENT", XQ_UNREFLECTED,
                        ::CONVERSATION_ENGINE_ENVIRONMENT);
};
