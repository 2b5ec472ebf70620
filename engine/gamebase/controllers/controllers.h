#pragma once
// The platform's controllers as the game reads them: per controller index (0 to 8) a device
// reference, a flags word, one value, 15 row values and up to two sub-records of four vectors.
// Indices outside 0 to 8 read as empty. Until the device layer feeds them, every controller reads
// as empty; the device layer (and tests) publish a controller's state with
// Controllers_PublishState.

#include <cstdint>

inline constexpr int32_t CONTROLLERS_MAX = 9;
inline constexpr int32_t CONTROLLERS_ROWS = 15;

struct alignas(16) CONTROLLER_SUB_RECORD {
    float v[4][4];
};

struct CONTROLLER_PLATFORM_STATE {
    uint64_t device = 0;
    uint32_t flags = 0;
    uint32_t value = 0;
    int32_t rows[CONTROLLERS_ROWS] = {};
    int32_t subRecordCount = 0;
    CONTROLLER_SUB_RECORD subRecords[2] = {};
};

uint64_t GetControllerDevice(int32_t index);
uint32_t GetControllerFlags(int32_t index);
uint32_t GetControllerValue(int32_t index);
int32_t GetControllerRowValue(int32_t index, int32_t row);
int32_t GetControllerSubRecordCount(int32_t index);
// Null for an index outside 0 to 8 or a sub-record beyond the count.
const CONTROLLER_SUB_RECORD* GetControllerSubRecord(int32_t index, int32_t i);

// Replaces what the controller with this index reads (ignored outside 0 to 8).
void Controllers_PublishState(int32_t index, const CONTROLLER_PLATFORM_STATE* state);

// The index when a controller is present there (a published state with a device), else -1.
int32_t XQController_IsPresent(int32_t index);
// The store-client user that owns a port's controller: SUCCESS, or NOT_FOUND for a port outside 0
// to 8 or without a controller.
uint32_t Controller_SetStoreClientOwner(int32_t port, uint64_t owner);
// The owner last set for a port (0 for none or a port outside 0 to 8).
uint64_t Controller_GetStoreClientOwner(int32_t port);
