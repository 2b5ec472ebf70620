#pragma once
// The base of AI records that are allocated one by one from the AI budget's heap and destroyed
// through their virtual destructor.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class AI_DYNAMICALLY_ALLOCATED_OBJECT : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_DYNAMICALLY_ALLOCATED_OBJECT, "AI_DYNAMICALLY_ALLOCATED_OBJECT", XQ_REFLECTED, XQBASECLASS);
};
