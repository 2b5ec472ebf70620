#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/platform/file_device.h"
#include "engine/base/typeid/base_class.h"

class NEIGHBORHOOD_CDN_FILE_DEVICE_BASE : public ::XQFILEDEVICE {
public:
    XQBASECLASS_DECLARE(NEIGHBORHOOD_CDN_FILE_DEVICE_BASE, "NEIGHBORHOOD_CDN_FILE_DEVICE_BASE", XQ_UNREFLECTED,
                        ::XQFILEDEVICE);
};

class NEIGHBORHOOD_CDN_FILE_DEVICE : public ::NEIGHBORHOOD_CDN_FILE_DEVICE_BASE {
public:
    XQBASECLASS_DECLARE(NEIGHBORHOOD_CDN_FILE_DEVICE, "NEIGHBORHOOD_CDN_FILE_DEVICE", XQ_UNREFLECTED,
                        ::NEIGHBORHOOD_CDN_FILE_DEVICE_BASE);
};
