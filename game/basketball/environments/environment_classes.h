#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class LOCKER_ROOM : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(LOCKER_ROOM, "LOCKER_ROOM", XQ_UNREFLECTED, ::XQBASECLASS);
};

class SUPER_TUNNEL : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(SUPER_TUNNEL, "SUPER_TUNNEL", XQ_UNREFLECTED, ::XQBASECLASS);
};

class PHONE_ENVIRONMENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(PHONE_ENVIRONMENT, "PHONE_ENVIRONMENT", XQ_UNREFLECTED, ::XQBASECLASS);
};
