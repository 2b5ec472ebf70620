#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class XQRESOURCEHANDLER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQRESOURCEHANDLER, "XQRESOURCEHANDLER", XQ_UNREFLECTED, ::XQBASECLASS);
};
