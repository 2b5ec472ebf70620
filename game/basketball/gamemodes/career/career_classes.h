#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

namespace ZOLTU_TIPS {
class GAME_EVENT_HANDLER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(GAME_EVENT_HANDLER, "ZOLTU_TIPS::GAME_EVENT_HANDLER", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        16 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 16 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};
}  // namespace ZOLTU_TIPS

namespace ZOLTU_TIPS {
class TIP_SYSTEM : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(TIP_SYSTEM, "ZOLTU_TIPS::TIP_SYSTEM", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        288 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 288 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};
}  // namespace ZOLTU_TIPS
