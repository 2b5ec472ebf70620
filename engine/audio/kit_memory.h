#pragma once
// Memory hooks the effect kits allocate through: zero-filled blocks of the audio heap, tagged
// with the wrapper that installed the hooks.

#include <cstdint>

void* XQAudio_TrackPlugKitAllocate(uint64_t bytes);
void XQAudio_TrackPlugKitFree(void* block);
void* XQAudio_MasterVerbKitAllocate(uint64_t bytes);
void XQAudio_MasterVerbKitFree(void* block);
