#pragma once
// The presentation state shared by presentation and menus, and the presentation queries camera
// triggers ask. The presentation subsystem fills them; until it is built their owners set them.

#include <cstdint>

namespace PRESENTATION {

struct SHARED_STATE {
    int32_t ActivityFlags[2];
    const void* CurrentEntry;
};

// The shared state, created on first use.
SHARED_STATE* GetSharedState();

}  // namespace PRESENTATION

// A global presentation object's answer about an entry of the shared state (1: allowed).
int32_t Presentation_QueryEntry(const void* entry);
void Presentation_SetEntryQuery(int32_t (*query)(const void* entry));
// True while a game is running for presentation purposes.
bool PresentationUtil_IsGameActive();
void PresentationUtil_SetGameActive(bool active);
