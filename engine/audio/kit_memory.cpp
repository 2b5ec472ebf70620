#include "engine/audio/kit_memory.h"

#include "engine/audio/audio_global.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_kit_memory");
constexpr uint64_t kTrackPlugTag = XQHash_Const8("TRACKPLUG");
constexpr uint64_t kMasterVerbTag = XQHash_Const8("MASTERVERB");

void* Allocate(uint64_t bytes, uint64_t tag) {
    return XQHeap_Allocate(XQAudio_GetHeap(), bytes, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, tag);
}
}  // namespace

void* XQAudio_TrackPlugKitAllocate(uint64_t bytes) { return Allocate(bytes, kTrackPlugTag); }
void XQAudio_TrackPlugKitFree(void* block) {
    if (block != nullptr) XQHeap_Free(block);
}
void* XQAudio_MasterVerbKitAllocate(uint64_t bytes) { return Allocate(bytes, kMasterVerbTag); }
void XQAudio_MasterVerbKitFree(void* block) { XQAudio_TrackPlugKitFree(block); }
