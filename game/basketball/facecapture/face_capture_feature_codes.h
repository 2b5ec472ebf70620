#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/typeid/base_class.h"

class XQFEATURECODE_KILL_HEADSCAN : public ::XQFEATURECODE_INSTANCE {
public:
    XQBASECLASS_DECLARE(XQFEATURECODE_KILL_HEADSCAN, "XQFEATURECODE_KILL_HEADSCAN", XQ_UNREFLECTED,
                        ::XQFEATURECODE_INSTANCE);
    using XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE;
};

class XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE : public ::XQFEATURECODE_INSTANCE {
public:
    XQBASECLASS_DECLARE(XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE, "XQFEATURECODE_KILL_HEADSCAN_IN_PRELUDE",
                        XQ_UNREFLECTED, ::XQFEATURECODE_INSTANCE);
    using XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE;
};
