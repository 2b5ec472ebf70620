#include "game/basketball/overlays/world_space_overlay.h"

namespace {

// Built, used and destroyed on the main thread with the presentation.
WORLD_SPACE_OVERLAY* g_overlays[WORLD_SPACE_OVERLAY_LIMIT] = {};
int32_t g_count = 0;

WORLD_SPACE_OVERLAY* Find(uint32_t id) {
    for (int32_t i = 0; i < g_count; ++i)
        if (g_overlays[i]->Id() == id) return g_overlays[i];
    return nullptr;
}

}  // namespace

WORLD_SPACE_OVERLAY::WORLD_SPACE_OVERLAY(uint32_t id) : id_(id) {
    if (g_count < WORLD_SPACE_OVERLAY_LIMIT) g_overlays[g_count++] = this;
}

WORLD_SPACE_OVERLAY::~WORLD_SPACE_OVERLAY() {
    for (int32_t i = 0; i < g_count; ++i) {
        if (g_overlays[i] != this) continue;
        for (int32_t j = i + 1; j < g_count; ++j) g_overlays[j - 1] = g_overlays[j];
        g_overlays[--g_count] = nullptr;
        return;
    }
}

bool WORLD_SPACE_OVERLAY::IsRegistered() const {
    for (int32_t i = 0; i < g_count; ++i)
        if (g_overlays[i] == this) return true;
    return false;
}

uint64_t WorldSpaceOverlay_Query(uint32_t id) {
    WORLD_SPACE_OVERLAY* overlay = Find(id);
    return overlay != nullptr ? overlay->QueryState() : 0;
}

void WorldSpaceOverlay_SetValue(uint32_t id, uint32_t value) {
    if (WORLD_SPACE_OVERLAY* overlay = Find(id)) overlay->SetValue(value);
}

void WorldSpaceOverlay_SetPosition(uint32_t id, float x, float y, float z) {
    if (WORLD_SPACE_OVERLAY* overlay = Find(id)) overlay->SetWorldPosition(x, y, z);
}

void WorldSpaceOverlay_UpdateAll(float frameTime) {
    for (int32_t i = 0; i < g_count; ++i) g_overlays[i]->Update(frameTime);
}

int32_t WorldSpaceOverlay_Count() { return g_count; }
