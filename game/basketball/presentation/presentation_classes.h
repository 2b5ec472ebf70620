#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/common/presentation/task_graph_classes.h"
#include "gamelib/animation/animation_event_subscriber.h"

class TSHIRT_GATLING_GUN : public ::PRESENTATION::TASK_GRAPH_NODE, public ::ANIMATION_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(TSHIRT_GATLING_GUN, "TSHIRT_GATLING_GUN", XQ_UNREFLECTED, ::PRESENTATION::TASK_GRAPH_NODE,
                        ::ANIMATION_EVENT_SUBSCRIBER);
};
