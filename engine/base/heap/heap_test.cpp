#include "engine/base/heap/heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap_interface.h"
#include "host/os/os.h"

namespace {

void* Malloc(uint64_t size) { return std::malloc(size); }
void* Realloc(void* p, uint64_t size) { return std::realloc(p, size); }
void* FailingRealloc(void*, uint64_t) { return nullptr; }
void Release(void* p) { std::free(p); }

// A heap over the C allocator that records what the entry points ask of it and stamps every
// new block with 0xAB.
class RECORDING_HEAP : public XQHEAP_CALLBACK {
public:
    explicit RECORDING_HEAP(int64_t budget = INT64_MAX, REALLOCATE_FUNCTION realloc = &Realloc)
        : XQHEAP_CALLBACK(&Malloc, realloc, &Release, nullptr, budget) {}
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override {
        ++calls;
        lastAlignment = alignment;
        lastFlags = flags;
        void* block = XQHEAP_CALLBACK::_Allocate(size, alignment, flags, fileHash, line);
        if (block != nullptr) std::memset(block, 0xAB, size);
        return block;
    }
    int calls = 0;
    uint32_t lastAlignment = 0;
    uint32_t lastFlags = 0;
};

// A reserve heap that only the second pass of an allocation may use.
class RESERVE_HEAP : public RECORDING_HEAP {
public:
    static constexpr uint32_t TYPE_ID = XQHEAP_FALLBACK_KIND_TYPE_ID;
    XQBASECLASS_TYPE_OPERATIONS(RESERVE_HEAP, RECORDING_HEAP);
};

struct HOOK_CALL {
    XQHEAPINTERFACE* heap;
    void* block;
    int64_t delta;
    uint32_t event;
};
std::vector<HOOK_CALL> g_hookCalls;
void RecordHook(XQHEAPINTERFACE* heap, void* block, int64_t delta, uint32_t, uint32_t, uint32_t, int, uint32_t event) {
    g_hookCalls.push_back({heap, block, delta, event});
}

uint32_t AlignField(uint32_t flags) { return (flags & XQHEAP_FLAG_ALIGN_MASK) >> XQHEAP_FLAG_ALIGN_SHIFT; }

TEST(HeapEntryPoints, AlignmentComesFromArgumentFlagsOrDefaultAndMustBeAPowerOfTwo) {
    RECORDING_HEAP heap;
    void* block = XQHeap_Allocate(&heap, 10, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heap.lastAlignment, 8u);
    XQHeap_Free(block);

    block = XQHeap_Allocate(&heap, 10, 64, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heap.lastAlignment, 64u);
    EXPECT_EQ(AlignField(heap.lastFlags), 6u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    XQHeap_Free(block);

    block = XQHeap_Allocate(&heap, 10, 0, 7u << XQHEAP_FLAG_ALIGN_SHIFT, 1, __LINE__, 0);
    EXPECT_EQ(heap.lastAlignment, 128u);
    XQHeap_Free(block);

    heap.hook = &RecordHook;
    g_hookCalls.clear();
    int before = heap.calls;
    EXPECT_EQ(XQHeap_Allocate(&heap, 10, 12, 0, 1, __LINE__, 0), nullptr);
    EXPECT_EQ(heap.calls, before);
    EXPECT_TRUE(g_hookCalls.empty());
}

TEST(HeapEntryPoints, HeapDefaultsFillOnlyWhatTheRequestLeavesEmpty) {
    RECORDING_HEAP heap;
    heap.defaultSettings.setMask = 9u | XQHEAP_FLAG_PLACE_LOW | XQHEAP_FLAG_NO_STACK;
    struct CASE {
        uint32_t flags;
        uint32_t mode;
        uint32_t placement;
    } cases[] = {
        {5u, 5u, XQHEAP_FLAG_PLACE_LOW},
        {0u, 9u, XQHEAP_FLAG_PLACE_LOW},
        {XQHEAP_FLAG_PLACE_HIGH, 9u, XQHEAP_FLAG_PLACE_HIGH},
        {XQHEAP_FLAG_CLEAR_PLACEMENT, 9u, 0u},
        {XQHEAP_FLAG_CLEAR_PLACEMENT | XQHEAP_FLAG_PLACE_HIGH, 9u, 0u},
    };
    for (const CASE& c : cases) {
        void* block = XQHeap_Allocate(&heap, 32, 0, c.flags, 1, __LINE__, 0);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(heap.lastFlags & XQHEAP_FLAG_MODE_MASK, c.mode) << c.flags;
        EXPECT_EQ(heap.lastFlags & (XQHEAP_FLAG_PLACE_HIGH | XQHEAP_FLAG_PLACE_LOW), c.placement) << c.flags;
        EXPECT_NE(heap.lastFlags & XQHEAP_FLAG_NO_STACK, 0u);
        XQHeap_Free(block);
    }
}

TEST(HeapEntryPoints, ThreadSettingsOverrideTheHeapDefaultsOnThatThreadOnly) {
    RECORDING_HEAP heap;
    heap.defaultSettings.setMask = 9u;
    XQHEAP_SETTINGS* own = heap.GetThreadSettings(1);
    ASSERT_NE(own, nullptr);
    own->clearMask = XQHEAP_FLAG_MODE_MASK;
    own->setMask = 7u;
    void* block = XQHeap_Allocate(&heap, 32, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(heap.lastFlags & XQHEAP_FLAG_MODE_MASK, 7u);
    XQHeap_Free(block);
    std::thread([&] {
        void* other = XQHeap_Allocate(&heap, 32, 0, 0, 1, __LINE__, 0);
        EXPECT_EQ(heap.lastFlags & XQHEAP_FLAG_MODE_MASK, 9u);
        XQHeap_Free(other);
    }).join();
}

TEST(HeapEntryPoints, ZeroFillSkipsTheObjectHeader) {
    RECORDING_HEAP heap;
    auto* block =
        static_cast<uint8_t*>(XQHeap_Allocate(&heap, 64, 0, XQHEAP_FLAG_ZERO | XQHEAP_FLAG_OBJECT, 1, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(block[i], 0xAB) << i;
    for (int i = 16; i < 64; ++i) EXPECT_EQ(block[i], 0) << i;
    XQHeap_Free(block);
    block = static_cast<uint8_t*>(XQHeap_AllocateIn(64, &heap, XQHEAP_FLAG_ZERO, 1, __LINE__, 0, 0));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(block[i], 0) << i;
    XQHeap_Free(block);
}

TEST(HeapEntryPoints, ReserveHeapServesOnlyAfterEveryOtherHeapOfTheRingFailed) {
    RESERVE_HEAP reserve;
    RECORDING_HEAP normal;
    reserve.fallback = &normal;
    normal.fallback = &reserve;

    void* block = XQHeap_Allocate(&reserve, 100, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), &normal);
    EXPECT_EQ(reserve.calls, 0);
    XQHeap_Free(block);

    RECORDING_HEAP empty(0);  // a budget of 0 refuses every request of non-zero size
    reserve.fallback = &empty;
    empty.fallback = &reserve;
    block = XQHeap_Allocate(&empty, 100, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), &reserve);
    EXPECT_NE(reserve.lastFlags & XQHEAP_FLAG_FALLBACK_PASS, 0u);
    XQHeap_Free(block);
}

XQHEAPINTERFACE* g_retryHeap = nullptr;
int g_handlerCalls = 0;
XQHEAPINTERFACE* RetryHandler(XQHEAPINTERFACE* heap, uint64_t, uint32_t, uint32_t, uint32_t, int) {
    ++g_handlerCalls;
    // A handler that allocates from its own heap finds its flag set and does not recurse.
    void* again = XQHeap_Allocate(heap, 500, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(again, nullptr);
    return g_retryHeap;
}

TEST(HeapEntryPoints, OutOfMemoryHandlersRunOnceUnlessForbidden) {
    RECORDING_HEAP empty(0);
    RECORDING_HEAP spare;
    empty.outOfMemoryHandler = &RetryHandler;
    g_retryHeap = &spare;
    g_handlerCalls = 0;

    EXPECT_EQ(XQHeap_Allocate(&empty, 500, 0, XQHEAP_FLAG_NO_OOM_HANDLERS, 1, __LINE__, 0), nullptr);
    EXPECT_EQ(g_handlerCalls, 0);
    EXPECT_EQ(empty.calls, 1);  // a heap alone in its ring is tried once, not once per pass

    void* block = XQHeap_Allocate(&empty, 500, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(g_handlerCalls, 1);
    EXPECT_EQ(XQHeap_GetOwner(block), &spare);
    EXPECT_EQ(empty.inHandler, 0);
    XQHeap_Free(block);

    g_retryHeap = nullptr;
    EXPECT_EQ(XQHeap_Allocate(&empty, 500, 0, 0, 1, __LINE__, 0), nullptr);
}

TEST(HeapEntryPoints, ReleaseOfInvalidPointersIsIgnored) {
    XQHeap_Free(nullptr);
    XQHeap_Free(reinterpret_cast<void*>(0x800));
    alignas(16) static uint8_t buffer[32] = {};
    XQHeap_Free(buffer + 8);
    XQHeap_FreeEx(buffer + 16, 1, 1);  // index byte 0: no heap
    EXPECT_EQ(XQHeap_GetOwner(buffer + 8), nullptr);
    EXPECT_EQ(XQHeap_GetOwner(reinterpret_cast<void*>(0x800)), nullptr);
}

TEST(HeapEntryPoints, HookSeesAllocationAndReleaseWithSizes) {
    RECORDING_HEAP heap;
    heap.hook = &RecordHook;
    g_hookCalls.clear();
    void* block = XQHeap_Allocate(&heap, 48, 0, 0, 1, __LINE__, 0);
    XQHeap_Free(block);
    ASSERT_EQ(g_hookCalls.size(), 2u);
    EXPECT_EQ(g_hookCalls[0].event, XQHEAP_EVENT_ALLOCATE);
    EXPECT_EQ(g_hookCalls[0].delta, 48);
    EXPECT_EQ(g_hookCalls[1].event, XQHEAP_EVENT_FREE);
    EXPECT_EQ(g_hookCalls[1].delta, -48);
    EXPECT_EQ(g_hookCalls[1].block, block);
}

TEST(HeapEntryPoints, ReallocateKeepsContentsAndHandlesNullAndZeroSizes) {
    RECORDING_HEAP heap;
    auto* block = static_cast<char*>(XQHeap_Reallocate(&heap, nullptr, 20, 0, 0, 1, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "contents survive!!!", 20);
    block = static_cast<char*>(XQHeap_Reallocate(&heap, block, 4000, 0, XQHEAP_FLAG_ZERO, 1, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "contents survive!!!");
    EXPECT_EQ(block[3999], 0);
    uint32_t before = heap.GetAllocatedBlockCount();
    void* empty = XQHeap_Reallocate(&heap, block, 0, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), before);
    EXPECT_EQ(heap.GetBlockSize(empty), 0u);
    XQHeap_Free(empty);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), before - 1);
}

TEST(HeapEntryPoints, FailedReallocationOfAnEmptyBlockKeepsIt) {
    RECORDING_HEAP heap(1000);
    void* empty = XQHeap_Allocate(&heap, 0, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(XQHeap_Reallocate(&heap, empty, 5000, 0, XQHEAP_FLAG_NO_OOM_HANDLERS, 1, __LINE__, 0), nullptr);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 1u);
    EXPECT_EQ(heap.IsValidBlock(empty), 1);
    XQHeap_Free(empty);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
}

TEST(HeapEntryPoints, FailedInPlaceReallocationReportsOldBlockOutAndBackBeforeTheMove) {
    RECORDING_HEAP heap(INT64_MAX, &FailingRealloc);
    heap.hook = &RecordHook;
    void* block = XQHeap_Allocate(&heap, 32, 0, 0, 1, __LINE__, 0);
    g_hookCalls.clear();
    void* moved = XQHeap_Reallocate(&heap, block, 64, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(g_hookCalls.size(), 4u);
    EXPECT_EQ(g_hookCalls[0].event, XQHEAP_EVENT_REALLOCATE);
    EXPECT_EQ(g_hookCalls[0].delta, -32);
    EXPECT_EQ(g_hookCalls[1].event, XQHEAP_EVENT_REALLOCATE);
    EXPECT_EQ(g_hookCalls[1].delta, 32);
    EXPECT_EQ(g_hookCalls[2].event, XQHEAP_EVENT_ALLOCATE);
    EXPECT_EQ(g_hookCalls[2].delta, 64);
    EXPECT_EQ(g_hookCalls[3].event, XQHEAP_EVENT_FREE);
    EXPECT_EQ(g_hookCalls[3].block, block);
    XQHeap_Free(moved);
}

TEST(HeapEntryPoints, DefaultEntryPointsUseTheGlobalHeap) {
    void* block = XQHeap_AllocateDefault(100, 1, __LINE__, 0, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), get_global_heap());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    XQHeap_FreeIn(nullptr, block, 1, __LINE__);
    block = XQHeap_Allocate(nullptr, 100, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(XQHeap_GetOwner(block), get_global_heap());
    XQHeap_Free(block);
    ASSERT_NE(XQHeap_GetSystemAllocatorHeap(), nullptr);
    ASSERT_NE(GetTempHeap(), nullptr);
}

}  // namespace

// The growth cap ends the process on a single request above it, and on system memory held by
// the engine heaps beyond it in all, naming the request.
TEST(HeapGrowthCapDeathTest, AbortsOnRequestsAndTotalsAboveTheCap) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            XQHeap_SetGrowthCap(uint64_t{1} << 20);
            XQHeap_Allocate(get_global_heap(), uint64_t{3} << 20, 16, 0, 0x1234ABCDu, 77, 0);
        },
        "a request of 3145728 bytes \\(heap \"get_global_heap\", file hash 0x1234ABCD, line 77\\) is above the cap");
    EXPECT_DEATH(
        {
            XQHEAPINTERFACE* system = XQHeap_GetSystemAllocatorHeap();
            XQHeap_SetGrowthCap(XQHeap_GetSystemMemoryCharged() + (uint64_t{3} << 20));
            void* first = XQHeap_Allocate(system, uint64_t{2} << 20, 16, 0, 0, 1, 0);
            if (first != nullptr) XQHeap_Allocate(system, uint64_t{2} << 20, 16, 0, 0, 2, 0);
        },
        "brings the engine heaps' system memory to [0-9]+ bytes, above the cap");
    // A reallocation is a request of its new size.
    EXPECT_DEATH(
        {
            void* block = XQHeap_Allocate(get_global_heap(), 64, 16, 0, 0, 1, 0);
            XQHeap_SetGrowthCap(uint64_t{1} << 20);
            XQHeap_Reallocate(get_global_heap(), block, uint64_t{2} << 20, 16, 0, 0, 3, 0);
        },
        "a request of 2097152 bytes");
}

TEST(Heap, GrowthCapIsOffUnlessSetAndReadsItsEnvironmentVariable) {
    EXPECT_EQ(XQHeap_GetGrowthCap(), 0u);
    void* block = XQHeap_Allocate(get_global_heap(), uint64_t{2} << 20, 16, 0, 0, __LINE__, 0);
    EXPECT_NE(block, nullptr);
    XQHeap_Free(block);
    const struct {
        const char* value;  // null: unset
        uint64_t bytes;
    } cases[] = {{nullptr, uint64_t{256} << 20}, {"64", uint64_t{64} << 20}, {"0", 0}, {"lots", uint64_t{256} << 20},
                 {"12x", uint64_t{256} << 20}};
    for (const auto& c : cases) {
        host::SetEnvironment("FULLCOURT_FUZZ_HEAP_CAP_MB", c.value);
        EXPECT_EQ(XQHeap_GrowthCapFromEnvironment(256), c.bytes) << (c.value ? c.value : "unset");
    }
    host::SetEnvironment("FULLCOURT_FUZZ_HEAP_CAP_MB", nullptr);
}
