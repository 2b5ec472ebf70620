#include "engine/gamebase/controllers/controllers.h"

namespace {

CONTROLLER_PLATFORM_STATE gStates[CONTROLLERS_MAX];

const CONTROLLER_PLATFORM_STATE* At(int32_t index) {
    return index >= 0 && index < CONTROLLERS_MAX ? &gStates[index] : nullptr;
}

}  // namespace

uint64_t GetControllerDevice(int32_t index) { return At(index) != nullptr ? At(index)->device : 0; }
uint32_t GetControllerFlags(int32_t index) { return At(index) != nullptr ? At(index)->flags : 0; }
uint32_t GetControllerValue(int32_t index) { return At(index) != nullptr ? At(index)->value : 0; }

int32_t GetControllerRowValue(int32_t index, int32_t row) {
    if (At(index) == nullptr || row < 0 || row >= CONTROLLERS_ROWS) return 0;
    return At(index)->rows[row];
}

int32_t GetControllerSubRecordCount(int32_t index) {
    if (At(index) == nullptr) return 0;
    const int32_t count = At(index)->subRecordCount;
    return count < 0 ? 0 : (count > 2 ? 2 : count);
}

const CONTROLLER_SUB_RECORD* GetControllerSubRecord(int32_t index, int32_t i) {
    if (i < 0 || i >= GetControllerSubRecordCount(index)) return nullptr;
    return &At(index)->subRecords[i];
}

void Controllers_PublishState(int32_t index, const CONTROLLER_PLATFORM_STATE* state) {
    if (index < 0 || index >= CONTROLLERS_MAX || state == nullptr) return;
    gStates[index] = *state;
}

namespace {

uint64_t gOwners[CONTROLLERS_MAX];

}  // namespace

int32_t XQController_IsPresent(int32_t index) { return GetControllerDevice(index) != 0 ? index : -1; }

uint32_t Controller_SetStoreClientOwner(int32_t port, uint64_t owner) {
    if (XQController_IsPresent(port) < 0) return 0x4B5E8527u;  // NOT_FOUND
    gOwners[port] = owner;
    return 0x504521A8u;  // SUCCESS
}

uint64_t Controller_GetStoreClientOwner(int32_t port) {
    return port >= 0 && port < CONTROLLERS_MAX ? gOwners[port] : 0;
}
