#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class alignas(16) CAMERA_GAMEPLAY_BASE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(CAMERA_GAMEPLAY_BASE, "CAMERA_GAMEPLAY_BASE", XQ_REFLECTED, ::XQBASECLASS);

    // The registered layout's storage until the class gets its members.
    uint8_t Layout[320 - sizeof(XQTYPEID_BASES<::XQBASECLASS>)] = {};
};
