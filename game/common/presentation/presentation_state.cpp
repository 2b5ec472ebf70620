#include "game/common/presentation/presentation_state.h"

namespace {

int32_t (*g_entryQuery)(const void*) = nullptr;
bool g_gameActive = false;

}  // namespace

PRESENTATION::SHARED_STATE* PRESENTATION::GetSharedState() {
    static SHARED_STATE state = {};
    return &state;
}

int32_t Presentation_QueryEntry(const void* entry) { return g_entryQuery != nullptr ? g_entryQuery(entry) : 0; }

void Presentation_SetEntryQuery(int32_t (*query)(const void* entry)) { g_entryQuery = query; }

bool PresentationUtil_IsGameActive() { return g_gameActive; }

void PresentationUtil_SetGameActive(bool active) { g_gameActive = active; }
