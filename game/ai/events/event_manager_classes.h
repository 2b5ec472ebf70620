#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class AI_GAME_FLOW_EVENT_MANAGER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_GAME_FLOW_EVENT_MANAGER, "AI_GAME_FLOW_EVENT_MANAGER", XQ_UNREFLECTED, ::XQBASECLASS);
    class SUBSCRIBER_LIST_NODE;
    struct EVENT_LIST_NODE;

    // The subscribers: a circular doubly linked list of nodes; First is its head, null when empty.
    struct SUBSCRIBER_LIST {
        SUBSCRIBER_LIST_NODE* First = nullptr;
    };
    struct EVENT_LIST {
        EVENT_LIST_NODE* First = nullptr;
    };

    SUBSCRIBER_LIST EventSubscriberList;
    EVENT_LIST EventList;
};

// The game-flow event manager of the match. Until the match world holds its own, the match code
// shares this one.
AI_GAME_FLOW_EVENT_MANAGER* AI_GetGameFlowEventManager();

class AI_SHOT_EVENT_MANAGER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_SHOT_EVENT_MANAGER, "AI_SHOT_EVENT_MANAGER", XQ_UNREFLECTED, ::XQBASECLASS);
    class SUBSCRIBER_LIST_NODE;
};

class BEHAVIOR_EVENT_MANAGER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(BEHAVIOR_EVENT_MANAGER, "BEHAVIOR_EVENT_MANAGER", XQ_UNREFLECTED, ::XQBASECLASS);
    class SUBSCRIBER_LIST_NODE;
};

class CCH_ACTION_EVENT_MANAGER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(CCH_ACTION_EVENT_MANAGER, "CCH_ACTION_EVENT_MANAGER", XQ_UNREFLECTED, ::XQBASECLASS);
    class SUBSCRIBER_LIST_NODE;
};

class SCOREKEEPER_EVENT_MANAGER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(SCOREKEEPER_EVENT_MANAGER, "SCOREKEEPER_EVENT_MANAGER", XQ_UNREFLECTED, ::XQBASECLASS);
    class SUBSCRIBER_LIST_NODE;
};
