#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class XQLOCALIZE_PARAMETER_HANDLER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQLOCALIZE_PARAMETER_HANDLER, "XQLOCALIZE_PARAMETER_HANDLER", XQ_UNREFLECTED, ::XQBASECLASS);
};
