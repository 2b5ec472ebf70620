#include "engine/base/heap/range_allocator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct FIXTURE {
    explicit FIXTURE(uint32_t flags = 0) {
        XQRangeAllocator_Init(&a);
        a.flags = flags;
        XQRangeAllocator_AddMemory(&a, memory, sizeof(memory));
    }
    uintptr_t Base() const { return reinterpret_cast<uintptr_t>(memory); }
    std::vector<std::pair<uintptr_t, uintptr_t>> FreeBlocks() const {
        std::vector<std::pair<uintptr_t, uintptr_t>> out;
        for (uintptr_t b = a.firstFree; b != XQRANGE_NONE; b = reinterpret_cast<const uintptr_t*>(b)[0])
            out.emplace_back(b - Base(), reinterpret_cast<const uintptr_t*>(b)[1] - Base());
        return out;
    }
    alignas(64) uint8_t memory[1024];
    XQRANGE_ALLOCATOR a;
};

TEST(RangeAllocator, AddedMemoryIsOneFreeBlock) {
    FIXTURE f;
    EXPECT_EQ(f.a.bytesFree, 1024u);
    EXPECT_EQ(f.a.bytesInUse, 0u);
    EXPECT_EQ(f.a.freeBlocks, 1u);
    EXPECT_EQ(f.FreeBlocks(), (std::vector<std::pair<uintptr_t, uintptr_t>>{{0, 1024}}));
    uint64_t got = 99;
    EXPECT_EQ(XQRangeAllocator_Allocate(&f.a, 0, &got, 8, 0, 0), nullptr);
    EXPECT_EQ(got, 0u);
}

TEST(RangeAllocator, SmallRemaindersGoWithTheAllocation) {
    FIXTURE f;
    uint64_t got = 0;
    void* p = XQRangeAllocator_Allocate(&f.a, 1016, &got, 8, 0, XQRANGE_FIRST_FIT);
    EXPECT_EQ(p, f.memory);
    EXPECT_EQ(got, 1024u);  // the 8 bytes left could not be a free block
    EXPECT_EQ(f.a.freeBlocks, 0u);
    uint64_t none = 0;
    EXPECT_EQ(XQRangeAllocator_Allocate(&f.a, 8, &none, 8, 0, 0), nullptr);
    EXPECT_EQ(XQRangeAllocator_Free(&f.a, p, got), 1024u);
    EXPECT_EQ(f.a.freeBlocks, 1u);
}

TEST(RangeAllocator, PlacementModes) {
    FIXTURE f;
    uint64_t got = 0;
    // Last fit: at the top; the free part stays at the bottom.
    void* top = XQRangeAllocator_Allocate(&f.a, 100, &got, 8, 0, XQRANGE_LAST_FIT);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(top) - f.Base(), 1024u - 104u);
    EXPECT_EQ(f.FreeBlocks(), (std::vector<std::pair<uintptr_t, uintptr_t>>{{0, 920}}));
    // Carve holes of 64 and 32 bytes; best fit takes the 32-byte one for 24 bytes.
    void* a = XQRangeAllocator_Allocate(&f.a, 64, &got, 8, 0, 0);
    void* b = XQRangeAllocator_Allocate(&f.a, 64, &got, 8, 0, 0);
    void* c = XQRangeAllocator_Allocate(&f.a, 32, &got, 8, 0, 0);
    void* d = XQRangeAllocator_Allocate(&f.a, 64, &got, 8, 0, 0);
    XQRangeAllocator_Free(&f.a, a, 64);
    XQRangeAllocator_Free(&f.a, c, 32);
    void* best = XQRangeAllocator_Allocate(&f.a, 24, &got, 8, 0, XQRANGE_BEST_FIT);
    EXPECT_EQ(best, c);
    EXPECT_EQ(got, 32u);
    void* first = XQRangeAllocator_Allocate(&f.a, 24, &got, 8, 0, XQRANGE_FIRST_FIT);
    EXPECT_EQ(first, a);
    (void)b;
    (void)d;
}

TEST(RangeAllocator, HeaderAlignmentAndExactPlacement) {
    FIXTURE f(XQRANGE_FLAG_EXACT);
    uint64_t got = 0;
    auto* start = static_cast<uint8_t*>(XQRangeAllocator_Allocate(&f.a, 40, &got, 64, 8, 0));
    ASSERT_NE(start, nullptr);
    // The data is 64-aligned after an 8-byte header; the bytes in front are too few to stay free.
    EXPECT_EQ((reinterpret_cast<uintptr_t>(start) + 8) % 64, 0u);
    EXPECT_EQ(XQRangeAllocator_Allocate(&f.a, 8, &got, 7 + 1, 0, 0) != nullptr, true);
    EXPECT_EQ(XQRangeAllocator_Allocate(&f.a, 8, &got, 24, 0, 0), nullptr);  // not a power of two
}

TEST(RangeAllocator, FreeingBetweenTwoFreeBlocksJoinsThem) {
    FIXTURE f;
    uint64_t got = 0;
    void* a = XQRangeAllocator_Allocate(&f.a, 128, &got, 8, 0, 0);
    void* b = XQRangeAllocator_Allocate(&f.a, 128, &got, 8, 0, 0);
    void* c = XQRangeAllocator_Allocate(&f.a, 128, &got, 8, 0, 0);
    XQRangeAllocator_Free(&f.a, a, 128);
    EXPECT_EQ(f.a.freeBlocks, 2u);
    EXPECT_EQ(XQRangeAllocator_Free(&f.a, b, 128), 128u);
    EXPECT_EQ(f.a.freeBlocks, 2u);
    EXPECT_EQ(f.FreeBlocks(), (std::vector<std::pair<uintptr_t, uintptr_t>>{{0, 256}, {384, 1024}}));
    // A range that overlaps free memory only frees the part in use.
    EXPECT_EQ(XQRangeAllocator_Free(&f.a, f.memory + 128, 512), 128u);
    EXPECT_EQ(f.a.freeBlocks, 1u);
    EXPECT_EQ(f.a.bytesFree, 1024u);
    EXPECT_EQ(f.a.bytesInUse, 0u);
    EXPECT_EQ(f.a.peakBytesInUse, 384u);
    (void)c;
}

TEST(RangeAllocator, FillPatternsFollowAddresses) {
    FIXTURE f(XQRANGE_FLAG_FILL_ALLOCATED | XQRANGE_FLAG_FILL_FREED);
    uint64_t got = 0;
    auto* p = static_cast<uint8_t*>(XQRangeAllocator_Allocate(&f.a, 64, &got, 8, 0, 0));
    for (int i = 0; i < 64; ++i) ASSERT_EQ(p[i], 0x8E);
    XQRangeAllocator_Free(&f.a, p + 16, 32);
    EXPECT_EQ(p[16 + 20], 0x86);
    uint8_t bytes[11];
    XQRangeAllocator_Fill(bytes, 0x0706050403020100ull, sizeof(bytes));
    for (int i = 0; i < 11; ++i) EXPECT_EQ(bytes[i], reinterpret_cast<uintptr_t>(bytes + i) % 8);
}

TEST(RangeAllocator, RandomWorkKeepsBytesAccounted) {
    FIXTURE f;
    std::mt19937 rng(3);
    std::vector<std::pair<void*, uint64_t>> live;
    for (int i = 0; i < 2000; ++i) {
        if (live.empty() || rng() % 2 == 0) {
            uint64_t got = 0;
            void* p = XQRangeAllocator_Allocate(&f.a, 8 + rng() % 100, &got, 8u << (rng() % 3), rng() % 2 * 8,
                                                static_cast<int>(rng() % 3));
            if (p != nullptr) live.emplace_back(p, got);
        } else {
            size_t k = rng() % live.size();
            EXPECT_EQ(XQRangeAllocator_Free(&f.a, live[k].first, live[k].second), live[k].second);
            live.erase(live.begin() + static_cast<long>(k));
        }
        ASSERT_EQ(f.a.bytesFree + f.a.bytesInUse, 1024u);
        uint64_t free = 0;
        uintptr_t lastEnd = 0;
        bool first = true;
        for (auto [s, e] : f.FreeBlocks()) {
            if (!first) {
                ASSERT_GT(s, lastEnd);  // sorted, never touching
            }
            first = false;
            free += e - s;
            lastEnd = e;
        }
        ASSERT_EQ(free, f.a.bytesFree);
    }
}

}  // namespace
