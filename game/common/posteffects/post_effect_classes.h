#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class POSTEFFECT_STAGE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(POSTEFFECT_STAGE, "POSTEFFECT_STAGE", XQ_UNREFLECTED, ::XQBASECLASS);
};

class POSTEFFECTS : public ::POSTEFFECT_STAGE {
public:
    XQBASECLASS_DECLARE(POSTEFFECTS, "POSTEFFECTS", XQ_UNREFLECTED, ::POSTEFFECT_STAGE);
    class VARIABLE;
};

class POSTEFFECTS::VARIABLE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(VARIABLE, "POSTEFFECTS::VARIABLE", XQ_UNREFLECTED, ::XQBASECLASS);
};
