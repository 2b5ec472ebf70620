#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/service_request.h"

class XQONLINE_SESSION : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQONLINE_SESSION, "XQONLINE_SESSION", XQ_UNREFLECTED, ::XQBASECLASS);
};

class XQONLINE_PEER_TO_PEER_SESSION : public ::XQONLINE_SESSION {
public:
    XQBASECLASS_DECLARE(XQONLINE_PEER_TO_PEER_SESSION, "XQONLINE_PEER_TO_PEER_SESSION", XQ_UNREFLECTED,
                        ::XQONLINE_SESSION);
};

