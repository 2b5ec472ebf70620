#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

namespace COACHSCLIPBOARD {
class QUICKPLAYS_BEHAVIOR_COMPONENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(QUICKPLAYS_BEHAVIOR_COMPONENT, "COACHSCLIPBOARD::QUICKPLAYS_BEHAVIOR_COMPONENT", XQ_UNREFLECTED,
                        ::XQBASECLASS);
};
}  // namespace COACHSCLIPBOARD
