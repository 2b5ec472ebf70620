#pragma once
// XQDISPLAYLIST: the unit in which the graphics layer records GPU work. One thread records
// commands (command_stream.h) into the list's command memory; payload records that commands point
// to are taken from the top of the same blocks and never move until the list is reset. All memory
// comes from the list's own pools: a first block kept for the list's life and blocks added while
// a recording outgrows it, chained by a jump command and freed in one step at reset. Recording
// allocates nothing per command from the general heaps.
//
// When a block cannot be added, the recording operation that needed it records nothing, writes
// nothing past the block's top, and marks the pool failed. A failed pool records nothing more
// until it is reset (a stream with a hole in it would draw the wrong thing); the list ends with a
// well-formed stream that the walk treats as empty, so executing a failed list draws nothing. The
// next recycle makes the list usable again.

#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"
#include "engine/graphics/device/wait_queue.h"
#include "engine/graphics/view/view.h"

struct XQDISPLAYLIST;
struct XQTRANSITIONGROUP;
struct XQTARGETSET;
struct XQGPUTIMER;
struct XQDYNAMIC_BUFFER_LIST;
class XQTEXTURE;
namespace host::gpu {
class CommandAllocator;
class CommandList;
class Fence;
class DescriptorHeap;
class Resource12;
}  // namespace host::gpu

inline constexpr uint32_t XQDISPLAYLIST_KIND_COUNT = 5;
inline constexpr uint64_t XQDISPLAYLIST_DEFAULT_BLOCK_SIZE = 4096;
inline constexpr uint64_t XQDISPLAYLIST_RESERVE = 256;
inline constexpr uint32_t XQDISPLAYLIST_JUMP_SIZE = 13;

// Result codes (name hashes of the upper-case words).
inline constexpr uint32_t XQDISPLAYLIST_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQDISPLAYLIST_OUT_OF_MEMORY = 0x213A9091u;

// One chunk of pool memory. The command stream grows upward from base (cur), payload allocations
// downward from the end (top); the free space is the gap between them.
struct XQDISPLAYLIST_BLOCK {
    XQDISPLAYLIST_BLOCK* next;
    XQDISPLAYLIST_BLOCK* prev;
    uint8_t* cur;
    uint8_t* top;
    uint8_t* base;
    uint64_t size;
    void* backing;  // the heap allocation, or the upload buffer record
};

// A memory pool of a display list: command memory, or on the "12" device the upload memory from
// which payload data is taken.
class XQDISPLAYLIST_MEMORY : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQDISPLAYLIST_MEMORY, "XQDISPLAYLIST_MEMORY", XQ_UNREFLECTED, XQBASECLASS);

    XQDISPLAYLIST_MEMORY();
    ~XQDISPLAYLIST_MEMORY() override;

    // Gives the block memory of `size` bytes (rounded up to the block alignment); `first` says
    // whether it is the pool's first block. False on failure with nothing held.
    virtual bool AllocateBlock(XQDISPLAYLIST_BLOCK* block, uint64_t size, bool first);
    virtual void FreeBlock(XQDISPLAYLIST_BLOCK* block);

    XQDISPLAYLIST_BLOCK firstBlock;  // also the sentinel of the block list
    XQDISPLAYLIST_BLOCK* current;
    uint8_t* pendingHeader;  // inline data: where its command header goes
    uint8_t* pendingEnd;
    uint64_t defaultBlockSize = XQDISPLAYLIST_DEFAULT_BLOCK_SIZE;
    uint64_t reserve = XQDISPLAYLIST_RESERVE;
    uint64_t bytesUsed = 0;
    uint64_t highWaterMark = 0;
    uint32_t blockAlignment = 0;
    uint8_t writeHeaders = 1;
    uint8_t flag2 = 1;
    // Set when a block could not be added: the pool records nothing more until reset.
    uint8_t failed = 0;
    // Blocks this pool may add per recording (-1: no limit beyond the heap).
    int32_t addedBlockLimit = -1;
    int32_t addedBlocks = 0;
};

// Upload memory of the "12" device: each block is a mapped upload buffer, and the pool writes no
// jumps and no data headers.
class XQDISPLAYLIST_UPLOADMEMORY : public XQDISPLAYLIST_MEMORY {
public:
    XQBASECLASS_DECLARE(XQDISPLAYLIST_UPLOADMEMORY, "XQDISPLAYLIST_UPLOADMEMORY", XQ_UNREFLECTED, XQDISPLAYLIST_MEMORY);
    XQDISPLAYLIST_UPLOADMEMORY();
    ~XQDISPLAYLIST_UPLOADMEMORY() override;
    bool AllocateBlock(XQDISPLAYLIST_BLOCK* block, uint64_t size, bool first) override;
    void FreeBlock(XQDISPLAYLIST_BLOCK* block) override;
};

// The upload buffer behind one block of upload memory, and its two buffer views: the upload side
// over the mapped buffer, and the GPU side, empty until a GPU copy of the block is attached (the
// recording's end then copies the block's used parts into it).
struct XQDISPLAYLIST_UPLOADBUFFER {
    host::gpu::Resource12* resource;
    uint64_t gpuAddress;
    uint64_t size;
    XQTEXTURE* uploadView;
    XQTEXTURE* gpuView;
};

// A node of the callback lists.
using XQDISPLAYLIST_CALLBACK = void (*)(XQDISPLAYLIST* list, void* userData);
struct XQDISPLAYLIST_CALLBACK_NODE {
    XQDISPLAYLIST_CALLBACK_NODE* next;
    XQDISPLAYLIST_CALLBACK callback;
    void* userData;
};
struct XQDISPLAYLIST_CALLBACK_LIST {
    XQDISPLAYLIST_CALLBACK_NODE* first;
    XQDISPLAYLIST_CALLBACK_NODE* last;
};
enum XQDISPLAYLIST_CALLBACK_KIND : uint32_t {
    XQDLCB_JOB_GROUP = 0,
    XQDLCB_BUFFER_STATE = 1,
    XQDLCB_STAGING = 2,
    XQDLCB_SPARE = 3,
    XQDLCB_COMPLETION = 4,
    XQDLCB_RELEASE = 5,
    XQDLCB_COUNT = 6,
};

// A tracked group of copy records (the upload and readback sets).
struct XQDISPLAYLIST_COPYSET {
    uint32_t ownerId;
    uint32_t fileHash;
    int32_t line;
    uint16_t flags;
    uint32_t trackAtOnce;
    void* head;
};

struct XQDISPLAYLIST : public XQBASECLASS {
    XQBASECLASS_DECLARE(XQDISPLAYLIST, "XQDISPLAYLIST", XQ_UNREFLECTED, XQBASECLASS);

    XQDISPLAYLIST();
    ~XQDISPLAYLIST() override;

    // The list links come first, so that a display list is a node of the screen's wait queues
    // (self-linked while in none).
    XQWAITQUEUE_NODE links;

    uint32_t kind = 0;
    uint32_t executionState = 0;
    uint32_t id = 0;
    uint32_t sequence = 0;
    uint32_t frameNumber = 0;
    uint8_t mainFrame = 0;
    uint8_t stateFlags[3] = {};
    void* statistics = nullptr;
    XQDISPLAYLIST_MEMORY commandMemory;
    XQDISPLAYLIST_MEMORY* dataMemory;
    XQDISPLAYLIST_UPLOADMEMORY* uploadMemory = nullptr;  // owned; "12" device only
    uint32_t screenValues[3] = {};
    XQJOB_LIST jobGroup;  // jobs created through the list, in its command memory
    XQDISPLAYLIST_CALLBACK_LIST callbacks[XQDLCB_COUNT] = {};
    XQTHREADEVENT jobEvent;
    XQTHREADEVENT completionEvent;
    XQTRANSITIONGROUP* currentTransitionGroup = nullptr;
    XQTARGETSET* openTargetSet = nullptr;
    // The set the binding operations edit; begun lazily by the first draw, clear or group.
    XQTARGETSET* currentBindingSet = nullptr;
    XQDISPLAYLIST_COPYSET uploadSet;
    XQDISPLAYLIST_COPYSET readbackSet;
    XQCRITICAL_SECTION lock;
    // The resource-ops command that opens the recording (its payload names the upload set).
    uint8_t* resourceOpsCommand = nullptr;
    // The resource-ops command the end of the recording submits the readback set with.
    uint8_t* readbackCommand = nullptr;
    // Set when the recording began with the whole begin body (lists of the frame cycle): its end
    // then runs the end body too.
    uint8_t bodyBegun = 0;
    uint8_t open = 0;
    // CPU timing of the list's execution, in performance-counter ticks.
    int64_t executionStartTicks = 0;
    int64_t executionElapsedTicks = 0;
    // Back-end objects.
    XQGPUTIMER* timers[2] = {};
    host::gpu::CommandAllocator* commandAllocator = nullptr;
    host::gpu::CommandList* commandList = nullptr;
    host::gpu::Fence* fence = nullptr;
    host::gpu::DescriptorHeap* samplerHeap = nullptr;

    // Draw state. The recorders flush it before each draw or dispatch: the deferred calls run
    // first (the view-constant upload is one), then what changed is recorded.
    uint8_t stateDirty = 0;
    uint8_t constantsDirty = 0;
    uint8_t scissorActive = 0;
    uint8_t rectangleActive = 0;
    uint8_t rectangleDirty = 0;
    uint16_t scissor[4] = {};  // x, y, width, height
    float scissorDepth = 0.0f;
    XQVIEWPORT_RECT viewportRect = {};
    uint32_t clearCount = 0;
    int32_t pendingViewUploads = 0;
    XQDISPLAYLIST_CALLBACK_LIST deferredCalls = {};
    // Cached draw-state pointers: the two shader programs and their constant buffers last set.
    void* cachedPrograms[2] = {};
    void* cachedConstants[2] = {};
    // Current and last-recorded vertex description, vertex buffer set, index buffer and object
    // transform.
    void* vertexDescription = nullptr;
    void* vertexBufferSet = nullptr;
    void* indexBuffer = nullptr;
    void* objectTransform = nullptr;
    void* recordedVertexDescription = nullptr;
    void* recordedVertexBufferSet = nullptr;
    void* recordedIndexBuffer = nullptr;
    void* recordedObjectTransform = nullptr;
    // Re-entry guard of drawing that bypasses the list's draw recorders.
    uint8_t directDraw = 0;
    // The constant block: 25 slots of four floats, copied into the frame's constant memory at each
    // flush (slots 0-20 hold the current view, the rest belong to other users).
    alignas(16) float constants[25][4] = {};
    // The view last made current, always clean.
    XQVIEW view = {};
    // Draws, dispatches and recorded clears since the recording began.
    uint32_t drawCount = 0;
    // Per-draw constants of the mesh being drawn.
    void* drawConstants = nullptr;
    // Pooled structured buffers by size class ("11" device palettes): free and in use.
    uint32_t dynamicClassCount = 0;
    XQDYNAMIC_BUFFER_LIST* dynamicFree = nullptr;
    XQDYNAMIC_BUFFER_LIST* dynamicUsed = nullptr;
};

// --- set-up -------------------------------------------------------------------------------------

// Gives the list its kind and its first block of `commandSize` bytes; on the "12" device also
// the upload memory (when uploadSize is non-zero), the GPU timers, the command allocator and
// list, the fence and the sampler heap. XQDISPLAYLIST_SUCCESS or XQDISPLAYLIST_OUT_OF_MEMORY.
uint32_t XQDisplayList_Init(XQDISPLAYLIST* list, uint32_t kind, uint64_t commandSize, uint64_t uploadSize);
void XQDisplayList_ReleaseGpuObjects(XQDISPLAYLIST* list);

// --- memory -------------------------------------------------------------------------------------

bool XQDisplayListMemory_Init(XQDISPLAYLIST_MEMORY* pool, uint64_t size, uint32_t alignment);
// Adds a block of `size` bytes at the end of the pool and makes it current; with headers a jump to
// it is written at the old block's cur. Null when the block record or memory cannot be had.
XQDISPLAYLIST_BLOCK* XQDisplayListMemory_AddBlock(XQDISPLAYLIST_MEMORY* pool, uint64_t size, uint32_t fileHash,
                                                  int line);
// Payload memory of `length` bytes from the top of the current block; null (pool failed) when a
// block was needed and could not be added.
void* XQDisplayList_Alloc(XQDISPLAYLIST_MEMORY* pool, uint64_t length, uint64_t alignment, int zero, uint32_t fileHash,
                          int line);
// The position at which `length` bytes of commands may be written, keeping the reserve free
// after them; null when the pool has failed or a needed block could not be added.
uint8_t* XQDisplayListMemory_Reserve(XQDISPLAYLIST_MEMORY* pool, uint64_t length, uint32_t fileHash, int line);
// Ends the command written at cur (its size is read from its header).
void XQDisplayListMemory_Commit(XQDISPLAYLIST_MEMORY* pool, const uint8_t* command);
void XQDisplayListMemory_Reset(XQDISPLAYLIST_MEMORY* pool);
// Free bytes of the current block (top - cur).
uint64_t XQDisplayListMemory_Free(const XQDISPLAYLIST_MEMORY* pool);

// Inline data in the list's data memory: an aligned pointer with room for `length` bytes, closed
// by EndInlineData at the end actually written. Null when no block could be had.
void* XQDisplayList_BeginInlineData(XQDISPLAYLIST* list, uint64_t alignment, uint64_t length);
void XQDisplayList_EndInlineData(XQDISPLAYLIST* list, void* end);

// --- recording life -----------------------------------------------------------------------------

void XQDisplayList_Reset(XQDISPLAYLIST* list);
void XQDisplayList_Begin(XQDISPLAYLIST* list, uint32_t id);
void XQDisplayList_End(XQDISPLAYLIST* list);
void XQDisplayList_Recycle(XQDISPLAYLIST* list, int full);
// True when a block could not be had during this recording (nothing of the failed operation nor
// after it was recorded).
bool XQDisplayList_HasFailed(const XQDISPLAYLIST* list);

// Adds a node to the release list (`atEnd` appends, else prepends). With `replace`, an existing
// node with the same callback only gets the new user data. 1 when a node was added.
int XQDisplayList_AddCallback(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK callback, void* userData, int atEnd,
                              int replace);
// The same on any of the six lists.
int XQDisplayList_AddCallbackTo(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK_KIND which, XQDISPLAYLIST_CALLBACK callback,
                                void* userData, int atEnd, int replace);
// Pops and calls every node of the release list (callbacks may add nodes while it runs).
void XQDisplayList_RunCallbacks(XQDISPLAYLIST* list);
void XQDisplayList_RunCallbackList(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK_KIND which);

// A job in the list's job group, its record and `dependencySlots` successor slots taken from the
// command memory (freed with it at reset, never by the job system). The caller links dependencies
// (XQJob_AddDependency). Null when no block could be had.
XQJOB* XQDisplayList_CreateJob(XQDISPLAYLIST* list, XQJOB_FUNCTION function, void* data, uint32_t dependencySlots);
// Runs every queued job of the list's group on the calling thread in dependency order; returns
// the number run.
int XQDisplayList_RunJobGroup(XQDISPLAYLIST* list);
