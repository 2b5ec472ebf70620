#include "gamelib/support/controller_state_source.h"

#include <cstring>

#include "engine/gamebase/controllers/controllers.h"

namespace {

CONTROLLER_STATE_SOURCE_REGISTRY* gRegistry = nullptr;

// The device source and the registry are made by this start-up initialiser, the device source
// first (definition order within one file), so the registry finds its sentinel ready.
CONTROLLER_DEVICE_SOURCE gDeviceSource;
CONTROLLER_STATE_SOURCE_REGISTRY gStartupRegistry(&gDeviceSource);

}  // namespace

void CONTROLLER_DEVICE_SOURCE::GetControllerState(int32_t index, CONTROLLER_STATE* out) {
    if (out == nullptr) return;
    std::memset(out, 0, sizeof *out);
    out->Device = GetControllerDevice(index);
    out->Flags = GetControllerFlags(index);
    out->Value = GetControllerValue(index);
    for (int32_t row = 0; row < 15; ++row) out->Rows[row] = GetControllerRowValue(index, row);
    const int32_t count = GetControllerSubRecordCount(index);
    out->SubRecordCount = count < 0 ? 0 : (count > 2 ? 2 : count);
    for (int32_t i = 0; i < out->SubRecordCount; ++i) {
        const CONTROLLER_SUB_RECORD* record = GetControllerSubRecord(index, i);
        if (record != nullptr) std::memcpy(out->SubRecords[i], record->v, sizeof out->SubRecords[i]);
    }
}

CONTROLLER_STATE_SOURCE_REGISTRY::CONTROLLER_STATE_SOURCE_REGISTRY(CONTROLLER_DEVICE_SOURCE* device) : Device(device) {
    gRegistry = this;
}

CONTROLLER_STATE_SOURCE_REGISTRY::~CONTROLLER_STATE_SOURCE_REGISTRY() {
    if (gRegistry == this) gRegistry = nullptr;
}

void CONTROLLER_STATE_SOURCE_REGISTRY::GetControllerState(int32_t index, CONTROLLER_STATE* out) {
    Device->Next->GetControllerState(index, out);
}

bool CONTROLLER_STATE_SOURCE_REGISTRY::AddSource(CONTROLLER_STATE_SOURCE* source) {
    if (source == nullptr || source == Device || source->IsLinked()) return false;
    source->Previous = Device;
    source->Next = Device->Next;
    Device->Next->Previous = source;
    Device->Next = source;
    return true;
}

bool CONTROLLER_STATE_SOURCE_REGISTRY::RemoveSource(CONTROLLER_STATE_SOURCE* source) {
    for (CONTROLLER_STATE_SOURCE* s = Device->Next; s != Device; s = s->Next) {
        if (s == source) {
            source->Unlink();
            return true;
        }
    }
    return false;
}

CONTROLLER_STATE_SOURCE_REGISTRY* ControllerStateSources_Get() { return gRegistry; }
