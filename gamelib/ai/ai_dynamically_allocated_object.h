#pragma once
// The base of AI records that are allocated one by one from the AI budget's heap and destroyed
// through their virtual destructor.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class AI_DYNAMICALLY_ALLOCATED_OBJECT : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("AI_DYNAMICALLY_ALLOCATED_OBJECT");
    XQBASECLASS_TYPE_OPERATIONS(AI_DYNAMICALLY_ALLOCATED_OBJECT, XQBASECLASS);
};
