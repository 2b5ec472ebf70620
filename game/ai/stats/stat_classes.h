#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "game/ai/events/event_manager_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

// The score settings of the current game that the scorekeeper follows.
struct SCOREKEEPER_SCORE_SETTINGS {
    int32_t FreeThrowPoints = 1;
    int32_t TwoPointShotPoints = 2;
    int32_t ThreePointShotPoints = 3;
    uint32_t FourPointBonus = 0;         // a bonus point on special shots
    uint32_t DoubledFourPointBonus = 0;  // with the bonus: threes and the bonus count 2
};

// The score settings of the game being played, or null while no game's settings are known. The
// game-settings layer is not built yet: until then there are none.
const SCOREKEEPER_SCORE_SETTINGS* Scorekeeper_GetCurrentScoreSettings();

class SCOREKEEPER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SCOREKEEPER, "SCOREKEEPER", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // Points of 1, 2 and 3 and no four-point bonus, then the current game's score settings.
    SCOREKEEPER();

    // Takes the amounts from the game's score settings; without settings the amounts stay.
    void ApplyScoreSettings(const SCOREKEEPER_SCORE_SETTINGS* settings);

    int32_t FreeThrowScoreAmount = 1;
    int32_t TwoPointShotScoreAmount = 2;
    int32_t ThreePointShotScoreAmount = 3;
    int32_t SpecialFourPointShotBonusScoreAmount = 0;
    // The event manager's subscriber and event lists, both empty.
    void* EventManager[2] = {nullptr, nullptr};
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
