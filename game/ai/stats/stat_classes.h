#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/ai/events/event_manager_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class SCOREKEEPER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SCOREKEEPER, "SCOREKEEPER", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        40 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 40 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST_NODE : public ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE {
public:
    XQBASECLASS_DECLARE(SUBSCRIBER_LIST_NODE, "SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", XQ_REFLECTED,
                        ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(40 > sizeof(XQTYPEID_BASES<::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE>)
                                               ? 40 - sizeof(XQTYPEID_BASES<::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE>)
                                               : 0)>
        Layout;
};
