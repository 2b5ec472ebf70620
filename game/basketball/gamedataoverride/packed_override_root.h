#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT, "PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT", XQ_REFLECTED,
                        ::XQBASECLASS);

    // The registered layout's storage until the class gets its members.
    uint8_t Layout[2892000 - sizeof(XQTYPEID_BASES<::XQBASECLASS>)] = {};
};
