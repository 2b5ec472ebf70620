#include "engine/base/heap/free_list_heap.h"

#include <atomic>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_check.h"
#include "engine/base/support/intrusive_list.h"
#include "host/os/debugger.h"
#include "host/os/stack_trace.h"

namespace {

using NODE = XQHEAP::NODE;
using REGION = XQHEAP::REGION;

static_assert(sizeof(NODE) == 16, "block headers are 16 bytes");
static_assert(sizeof(REGION) == 64, "region records are 64 bytes");
// The region records form a ring sorted by address, reached through the lowest.
using REGIONS = XQINTRUSIVE_LIST<REGION, &REGION::prev, &REGION::next>;

// This file's own hash, recorded for the heap's internal requests.
constexpr uint32_t kLibraryFile = XQHash_Const8("engine/base/heap/free_list_heap.cpp");
constexpr const char* kSourcePath = "engine/base/heap/free_list_heap";
// File field of every region's end sentinel.
constexpr uint32_t kSentinelFile = 0xE9531E86u;
constexpr uint64_t kLargestRequest = 0xFFFFFFFF0ull;

constexpr uint16_t kLineMask = 0x1FFF;
constexpr uint16_t kHasPadding = 0x2000;
constexpr uint32_t kPlacementBits = XQHEAP_FLAG_PLACE_HIGH | XQHEAP_FLAG_PLACE_LOW;
constexpr uint32_t kPreferLargest = 1u << 14;

constexpr uint8_t kFillRegion = 0x4E;
constexpr uint8_t kFillAllocated = 0x8E;
constexpr uint8_t kFillFreed = 0x86;
constexpr uint8_t kFillGuard = 0x87;
constexpr uint8_t kFillFragment = 0x85;

inline uintptr_t Addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
inline uint32_t State(const NODE* n) { return static_cast<uint32_t>(n->lineType >> 14); }
inline void SetState(NODE* n, uint32_t state) {
    n->lineType = static_cast<uint16_t>((n->lineType & 0x3FFF) | (state << 14));
}
inline bool HasPadding(const NODE* n) { return (n->lineType & kHasPadding) != 0; }
inline uint64_t Bytes(const NODE* n) { return static_cast<uint64_t>(n->nodeSize) * 16; }
inline NODE* NextNode(const NODE* n) { return reinterpret_cast<NODE*>(Addr(n) + Bytes(n)); }
inline NODE* PrevNode(const NODE* n) {
    return reinterpret_cast<NODE*>(Addr(n) - static_cast<uint64_t>(n->prevSize) * 16);
}
inline NODE* HeaderOf(const void* block) { return reinterpret_cast<NODE*>(Addr(block) - 16); }
inline uint8_t* EndOf(const NODE* n) { return reinterpret_cast<uint8_t*>(Addr(n) + Bytes(n)); }
inline uint64_t Slack(const NODE* n) { return HasPadding(n) ? EndOf(n)[-1] : 0; }
inline uint64_t Requested(const NODE* n) { return Bytes(n) - 16 - Slack(n); }
inline NODE*& LinkPrev(NODE* n) { return reinterpret_cast<NODE**>(n + 1)[0]; }
inline NODE*& LinkNext(NODE* n) { return reinterpret_cast<NODE**>(n + 1)[1]; }
inline uintptr_t AlignUp(uintptr_t v, uint64_t a) { return (v + a - 1) & ~(a - 1); }
inline uintptr_t AlignDown(uintptr_t v, uint64_t a) { return v & ~(a - 1); }
inline int HighestBit(uint64_t v) { return 63 - __builtin_clzll(v); }
inline uint16_t LineField(int line) {
    uint32_t l = line < 0 ? 0u : static_cast<uint32_t>(line);
    return static_cast<uint16_t>(l > kLineMask ? kLineMask : l);
}
inline bool IsRegionRecord(const NODE* n) { return State(n) == XQHEAP::STATE_POST_PADDING && n->prevSize == 0; }

// Free-list class of a free block of `bytes` bytes (at least 32): small classes 0-62 are exact
// sizes 32..1024, large classes 64 + (0..25) are powers of two of the payload.
inline int ClassOf(uint64_t bytes) {
    if (bytes <= 1024) return static_cast<int>(bytes / 16 - 2);
    int large = HighestBit(bytes - 16) - 10;
    return 64 + (large > 25 ? 25 : large);
}

void WriteFreedPattern(void* start, uint64_t bytes, uint32_t file, int line) {
    uint8_t unit[16];
    std::memset(unit, kFillFreed, 8);
    std::memcpy(unit + 8, &file, 4);
    uint16_t l = LineField(line);
    std::memcpy(unit + 12, &l, 2);
    unit[14] = unit[15] = kFillFreed;
    auto* p = static_cast<uint8_t*>(start);
    for (uint64_t i = 0; i < bytes; ++i) p[i] = unit[(Addr(p + i)) & 15];
}

// Whether blocks still in use when a region goes are also written to the channel log.
std::atomic<int> g_leakLogging{1};

}  // namespace

void XQHeap_SetLeakLogging(int enabled) { g_leakLogging.store(enabled != 0 ? 1 : 0, std::memory_order_relaxed); }
int XQHeap_GetLeakLogging() { return g_leakLogging.load(std::memory_order_relaxed); }

XQHEAP::XQHEAP(int lockEnabled) : XQHEAPINTERFACE(lockEnabled) {}

XQHEAP::XQHEAP(uint32_t trailer, XQHEAPINTERFACE* parentHeap, const char* heapName, int lockEnabled)
    : XQHEAPINTERFACE(lockEnabled) {
    Configure(trailer, parentHeap, heapName);
}

XQHEAP::~XQHEAP() {
    XQCriticalSection_Enter(&lock);
    if ((heapFlags & XQHEAP_REMOVE_ON_DESTROY) != 0)
        RemoveAllRegions();
    else
        UnregisterIndex();
    XQCriticalSection_Leave(&lock);
}

void XQHEAP::Configure(uint32_t trailer, XQHEAPINTERFACE* parentHeap, const char* heapName) {
    name = heapName;
    parent = parentHeap;
    uint32_t rounded = (trailer + 15) & ~15u;
    trailerSize = static_cast<uint8_t>(rounded > 240 ? 240 : rounded);
}

void XQHEAP::Report(const char* condition, const char* function, int line, const char16_t* message,
                    XQFORMAT_ARGUMENT_LIST* arguments) {
    if (XQDebugMessage_Assert(condition, "XQLIBRARY", "XQHEAP", function, kSourcePath, line, message, arguments))
        host::BreakIfDebuggerAttached();
}

void XQHEAP::ReportNode(const char* function, int line, const char16_t* message, const NODE* node, uint32_t code) {
    // {0} the check's result code, {1:X16} (or {0:X16} without a code) the block's address.
    const uint64_t address = Addr(node + 1);
    if (code != 0) {
        XQFORMAT_ARGUMENTS<2> arguments{XQFORMAT_ARGUMENT{&code, XQFormat_NameHash}, XQFormatArg(address)};
        Report("false", function, line, message, arguments.List());
    } else {
        XQFORMAT_ARGUMENTS<1> arguments{XQFormatArg(address)};
        Report("false", function, line, message, arguments.List());
    }
}

bool XQHEAP::Inside(const void* address) const {
    uintptr_t a = Addr(address);
    return a >= rangeLow && a + 16 <= rangeHigh;
}

XQHEAP::REGION* XQHEAP::RegionOf(const void* address) const {
    uintptr_t a = Addr(address);
    REGION* r = regions;
    if (r == nullptr) return nullptr;
    do {
        if (a >= Addr(r) && a < Addr(r->endSentinel) + 16) return r;
        r = r->next;
    } while (r != regions);
    return nullptr;
}

void XQHEAP::RecomputeRange() {
    if (regions == nullptr) {
        rangeLow = rangeHigh = 0;
        return;
    }
    rangeLow = Addr(regions);
    uintptr_t high = 0;
    REGION* r = regions;
    do {
        uintptr_t end = Addr(r->endSentinel) + 16;
        if (end > high) high = end;
        r = r->next;
    } while (r != regions);
    rangeHigh = high;
}

// ---- block check ----

namespace {

// The block check, inlined into the allocation and release paths that run it on every call.
[[gnu::always_inline]] inline uint32_t CheckHeader(const XQHEAP* heap, const NODE* n) {
    const uintptr_t rangeLow = heap->rangeLow;
    const uintptr_t rangeHigh = heap->rangeHigh;
    uintptr_t a = Addr(n);
    if (a < rangeLow || a + 16 > rangeHigh) return XQHEAP_NODE_OUTSIDE;
    if ((a & 15) != 0) return XQHEAP_NODE_MISALIGNED;
    uint64_t bytes = Bytes(n);
    uint64_t prevBytes = static_cast<uint64_t>(n->prevSize) * 16;
    if (bytes == 0 || bytes > rangeHigh - a - 16 || prevBytes > a - rangeLow) return XQHEAP_NODE_BAD_LINKS;
    if (NextNode(n)->prevSize != n->nodeSize) return XQHEAP_NODE_BAD_LINKS;
    if (n->prevSize != 0 && PrevNode(n)->nodeSize != n->prevSize) return XQHEAP_NODE_BAD_LINKS;
    if (n->heapIndex != heap->index) return XQHEAP_NODE_WRONG_HEAP;
    uint32_t state = State(n);
    if (state != XQHEAP::STATE_ALLOCATED && HasPadding(n)) return XQHEAP_NODE_SLACK_NOT_ALLOCATED;
    if (n->file == 0) return XQHEAP_NODE_NO_FILE;
    if (state != XQHEAP::STATE_FREE) {
        if (HasPadding(n)) {
            uint64_t slack = EndOf(n)[-1];
            if (slack > bytes - 16) return XQHEAP_NODE_SLACK_TOO_LARGE;
            if (slack == 0) return XQHEAP_NODE_SLACK_ZERO;
        }
        return XQHEAP_NODE_OK;
    }
    if (n->nodeSize == 1) return XQHEAP_NODE_OK;
    NODE* self = const_cast<NODE*>(n);
    NODE* links[2] = {LinkPrev(self), LinkNext(self)};
    for (NODE* l : links) {
        uintptr_t la = Addr(l);
        if ((la & 15) != 0 || la < rangeLow || la + 32 > rangeHigh) return XQHEAP_NODE_BAD_FREE_LINKS;
    }
    if (LinkNext(links[0]) != n || LinkPrev(links[1]) != n) return XQHEAP_NODE_BAD_FREE_LINKS;
    return XQHEAP_NODE_OK;
}

}  // namespace

uint32_t XQHEAP::CheckNode(const NODE* n) { return CheckHeader(this, n); }

int XQHEAP::FreeListClass(uint64_t bytes) { return ClassOf(bytes); }

int XQHEAP::_CheckIntegrity(int mode, uint32_t fileHash, int line) {
    if (regions == nullptr) return 1;
    if (mode != 0 && XQHeap_RepairFreeListHeap(this, fileHash, line) == 0) return 0;
    XQHeap_VerifyFreeListHeap(this, fileHash, line, mode);
    return 1;
}

// ---- free lists ----

[[gnu::always_inline]] inline void XQHEAP::LinkFree(NODE* n) {
    int c = ClassOf(Bytes(n));
    NODE** head = c < 64 ? &SmallFree[c] : &LargeFree[c - 64];
    if (c < 64)
        SmallFreeBitmap |= 1ull << c;
    else
        LargeFreeBitmap |= 1ull << (c - 64);
    NODE* h = *head;
    if (h == nullptr) {
        LinkPrev(n) = LinkNext(n) = n;
        *head = n;
        return;
    }
    NODE* before = h;  // insert before this entry; appending means before the head
    if ((heapFlags & XQHEAP_ADDRESS_ORDERED) != 0) {
        NODE* e = h;
        do {
            if (Addr(e) > Addr(n)) break;
            e = LinkNext(e);
        } while (e != h);
        before = e;
    }
    NODE* after = LinkPrev(before);
    LinkPrev(n) = after;
    LinkNext(n) = before;
    LinkNext(after) = n;
    LinkPrev(before) = n;
    if ((heapFlags & XQHEAP_ADDRESS_ORDERED) != 0 && Addr(n) < Addr(h)) *head = n;
}

[[gnu::always_inline]] inline void XQHEAP::UnlinkFree(NODE* n) {
    int c = ClassOf(Bytes(n));
    NODE** head = c < 64 ? &SmallFree[c] : &LargeFree[c - 64];
    if (LinkNext(n) == n) {
        *head = nullptr;
        if (c < 64)
            SmallFreeBitmap &= ~(1ull << c);
        else
            LargeFreeBitmap &= ~(1ull << (c - 64));
        return;
    }
    LinkNext(LinkPrev(n)) = LinkNext(n);
    LinkPrev(LinkNext(n)) = LinkPrev(n);
    if (*head == n) *head = LinkNext(n);
}

[[gnu::always_inline]] inline int XQHEAP::RemoveFreeNode(NODE* n) {
    if (uint32_t code = CheckHeader(this, n); code != XQHEAP_NODE_OK) {
        ReportNode("XQHEAP::RemoveFreeNode", 1114,
                   u"attempt to allocate memory from a free block that is corrupt: {0} {1:X16}", n, code);
        if (_CheckIntegrity(1, 0, 0) == 0) return 0;
    }
    if (State(n) != STATE_FREE) {
        ReportNode("XQHEAP::RemoveFreeNode", 1121, u"attempt to allocate memory from a block that is not free: {0:X16}",
                   n, 0);
        return 0;
    }
    if (n->nodeSize >= 2) {
        UnlinkFree(n);
        freeNodes_.Sub(1);
        freeSize_.Sub(Bytes(n));
    }
    if (largestFreeHint == n) largestFreeHint = nullptr;
    return 1;
}

// Writes the header of a free block whose merging is done and lists it (one-unit blocks stay
// off the lists).
[[gnu::always_inline]] inline void XQHEAP::FinishFreeNode(NODE* n, uint32_t file, int line, uint8_t mode, int list) {
    n->file = file;
    n->lineType = LineField(line);  // state FREE, no slack
    n->mode = static_cast<uint8_t>(mode & 0x7F);
    n->heapIndex = index;
    if (list != 0 && n->nodeSize >= 2) {
        LinkFree(n);
        const uint32_t freeNodes = freeNodes_.Get() + 1;
        freeNodes_.Set(freeNodes);
        peakFreeNodes_.Max(freeNodes);
        const uint64_t bytes = Bytes(n);
        const uint64_t freeSize = freeSize_.Get() + bytes;
        freeSize_.Set(freeSize);
        if (bytes > freeSize / 2 || (largestFreeHint != nullptr && bytes > Bytes(largestFreeHint))) largestFreeHint = n;
    }
}

[[gnu::always_inline]] inline XQHEAP::NODE* XQHEAP::MergeFreeNode(NODE* n, uint32_t file, int line, uint8_t mode,
                                                                  int list, int noBackwardMerge) {
    // Forward: absorb following free blocks and trailing fragments.
    for (;;) {
        NODE* next = NextNode(n);
        uint32_t state = State(next);
        if (next->nodeSize == 0) break;  // end sentinel
        const uint32_t absorbed = next->nodeSize;
        if (state == STATE_FREE) {
            if (!RemoveFreeNode(next)) break;
        } else if (state == STATE_POST_PADDING) {
            if (uint32_t code = CheckHeader(this, next); code != XQHEAP_NODE_OK) {
                ReportNode("XQHEAP::AddFreeNode", 1193, u"attempt to merge with corrupt free block: {0} {1:X16}", next,
                           code);
                if (_CheckIntegrity(1, 0, 0) == 0) break;
            }
        } else {
            break;
        }
        if (fillLevel >= 1) {
            uint64_t bytes = static_cast<uint64_t>(absorbed) * 16;
            WriteFreedPattern(next, state == STATE_FREE && bytes > 32 ? 32 : bytes, file, line);
        }
        n->nodeSize += absorbed;
        NextNode(n)->prevSize = n->nodeSize;
    }
    // Backward: join free blocks and the leading fragment before.
    if (noBackwardMerge == 0) {
        while (n->prevSize != 0) {
            NODE* prev = PrevNode(n);
            uint32_t state = State(prev);
            if (state == STATE_FREE) {
                if (!RemoveFreeNode(prev)) break;
            } else if (state == STATE_PRE_PADDING) {
                if (CheckHeader(this, prev) != XQHEAP_NODE_OK) {
                    ReportNode("XQHEAP::AddFreeNode", 1228, u"attempt to merge with corrupt free block: {0:X16}", prev,
                               0);
                    if (_CheckIntegrity(1, 0, 0) == 0) break;
                }
            } else {
                break;
            }
            prev->nodeSize += n->nodeSize;
            NextNode(prev)->prevSize = prev->nodeSize;
            // The absorbed header is no block any more.
            if (fillLevel >= 1)
                WriteFreedPattern(n, 16, file, line);
            else
                SetState(n, STATE_FREE);
            n = prev;
        }
    }
    FinishFreeNode(n, file, line, mode, list);
    return n;
}

XQHEAP::NODE* XQHEAP::AddFreeNode(NODE* n, uint32_t file, int line, uint8_t mode, int list, int noBackwardMerge) {
    return MergeFreeNode(n, file, line, mode, list, noBackwardMerge);
}

bool XQHEAP::CheckSafeAreaAfterData(const NODE* n) {
    uint64_t slack = Slack(n);
    if (slack == 0) return true;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(n + 1) + Requested(n);
    const uint8_t* end = EndOf(n) - (slack >= 8 ? 8 : 1);
    if (int depth = GetBlockStackDepth(n + 1); depth != 0) end -= 8 * depth;  // up to the recorded stack
    for (; p < end; ++p)
        if (*p != kFillGuard) return false;
    return true;
}

[[gnu::always_inline]] inline int XQHEAP::RemoveAllocatedNode(NODE* n) {
    // The usual case: an allocated block of this heap whose header passes the check, with no
    // trailer to verify. Its neighbours are only read once the header looks like one of ours.
    const uintptr_t a = Addr(n);
    if (__builtin_expect(a >= rangeLow && a + 16 <= rangeHigh && (a & 15) == 0 && n->heapIndex == index &&
                             State(n) == STATE_ALLOCATED && n->nodeSize != 0 && Bytes(n) <= rangeHigh - a - 16 &&
                             fillLevel < 3,
                         1) &&
        CheckHeader(this, n) == XQHEAP_NODE_OK) {
        allocatedNodes_.Sub(1);
        allocatedSize_.Sub(Requested(n) + 16);
        return 1;
    }
    return RemoveAllocatedNodeChecked(n);
}

int XQHEAP::RemoveAllocatedNodeChecked(NODE* n) {
    // The heap's range may span gaps between its regions. A header that does not look like one
    // of this heap's allocated blocks is only followed further when it lies inside a region, so
    // that a foreign pointer is reported instead of leading the check into unmapped memory.
    const bool plausible = Inside(n) && n->heapIndex == index && State(n) == STATE_ALLOCATED && n->nodeSize != 0 &&
                           Bytes(n) <= rangeHigh - Addr(n) - 16;
    if (!Inside(n) || (Addr(n) & 15) != 0 || (!plausible && RegionOf(n) == nullptr)) {
        ReportNode("XQHEAP::RemoveAllocatedNode", 653, u"attempt to free memory that is not in this heap: {0:X16}", n,
                   0);
        return 0;
    }
    if (uint32_t code = CheckHeader(this, n); code != XQHEAP_NODE_OK) {
        ReportNode("XQHEAP::RemoveAllocatedNode", 660, u"attempt to free corrupt memory block: {0} {1:X16}", n, code);
        if (_CheckIntegrity(1, 0, 0) == 0) return 0;
        if (uint32_t again = CheckHeader(this, n); again != XQHEAP_NODE_OK) {
            ReportNode("XQHEAP::RemoveAllocatedNode", 668,
                       u"attempt to free memory that is not in this heap: {0} {1:X16}", n, again);
            return 0;
        }
    }
    if (State(n) != STATE_ALLOCATED) {
        ReportNode("XQHEAP::RemoveAllocatedNode", 676, u"attempt to free memory that was not allocated: {0:X16}", n, 0);
        return 0;
    }
    if (fillLevel >= 3 && trailerSize != 0 && !CheckSafeAreaAfterData(n))
        Report("CheckSafeAreaAfterData( Node )", "XQHEAP::RemoveAllocatedNode", 682, u"corrupt safe area", nullptr);
    allocatedNodes_.Sub(1);
    allocatedSize_.Sub(Requested(n) + 16);
    return 1;
}

// ---- placing blocks ----

void XQHEAP::WriteTrailer(NODE* n, uint64_t requested, const uint64_t* stack, uint32_t depth) {
    uint64_t slack = Slack(n);
    if (slack == 0) return;
    uint8_t* p = reinterpret_cast<uint8_t*>(n + 1) + requested;
    uint8_t* end = EndOf(n) - (slack >= 8 ? 8 : 1);
    if (stack != nullptr && depth != 0 && slack >= 16 && end > p) {
        // Return addresses right before the tag, oldest caller last; when they do not all fit the
        // innermost are dropped. The top byte of the last one holds their count.
        uint64_t room = static_cast<uint64_t>(end - p) / 8;
        uint32_t count = depth < room ? depth : static_cast<uint32_t>(room);
        if (count > 255) count = 255;
        if (count != 0) {
            const uint64_t* kept = stack + (depth - count);
            uint8_t* first = end - 8 * count;
            std::memcpy(first, kept, 8 * count);
            end[-1] = static_cast<uint8_t>(count);
            end = first;
        }
    }
    if (end > p) std::memset(p, kFillGuard, static_cast<size_t>(end - p));
}

[[gnu::always_inline]] inline XQHEAP::NODE* XQHEAP::SplitBlock(NODE* f, uintptr_t user, uint64_t size, uint32_t file,
                                                               int line, uint32_t flags, uint64_t extra, int listFront,
                                                               int listBack, bool stampObject, const uint64_t* stack,
                                                               uint32_t depth) {
    const uintptr_t fStart = Addr(f);
    const uintptr_t fEnd = fStart + Bytes(f);
    const uintptr_t aStart = user - 16;
    const uintptr_t aEnd = AlignUp(user + size + extra, 16);
    const uint32_t frontUnits = static_cast<uint32_t>((aStart - fStart) / 16);
    const uint32_t backUnits = static_cast<uint32_t>((fEnd - aEnd) / 16);
    const uint32_t fPrev = f->prevSize;
    const uint8_t mode = static_cast<uint8_t>(flags & XQHEAP_FLAG_MODE_MASK);

    NODE* a = reinterpret_cast<NODE*>(aStart);
    NODE* front = frontUnits != 0 ? f : nullptr;
    if (front != nullptr) {
        front->prevSize = fPrev;
        front->nodeSize = frontUnits;
    }
    a->prevSize = frontUnits != 0 ? frontUnits : fPrev;
    a->nodeSize = static_cast<uint32_t>((aEnd - aStart) / 16);
    NODE* back = backUnits != 0 ? reinterpret_cast<NODE*>(aEnd) : nullptr;
    if (back != nullptr) {
        back->prevSize = a->nodeSize;
        back->nodeSize = backUnits;
    }
    reinterpret_cast<NODE*>(fEnd)->prevSize = backUnits != 0 ? backUnits : a->nodeSize;

    a->file = file;
    a->lineType = static_cast<uint16_t>(LineField(line) | (STATE_ALLOCATED << 14));
    a->mode = static_cast<uint8_t>(mode | ((flags & XQHEAP_FLAG_OBJECT) != 0 ? 0x80 : 0));
    a->heapIndex = index;
    uint64_t slack = Bytes(a) - 16 - size;
    if (slack > 0) {
        a->lineType |= kHasPadding;
        EndOf(a)[-1] = static_cast<uint8_t>(slack);
        if (slack >= 8) std::memset(EndOf(a) - 8, 0, 7);  // no tag yet
    }
    if (fillLevel >= 2) WriteTrailer(a, size, stack, depth);
    if ((a->mode & 0x80) != 0) {
        if (size < 8) {
            a->mode &= 0x7F;
        } else if (stampObject) {
            std::memcpy(reinterpret_cast<void*>(user), "vptrvptr", 8);
            if (size >= 16) {
                uint32_t field = (flags & XQHEAP_FLAG_ALIGN_MASK) >> XQHEAP_FLAG_ALIGN_SHIFT;
                uint64_t alignment = field == 31 ? 8 : (1ull << field);
                std::memcpy(reinterpret_cast<void*>(user + 8), &alignment, 8);
            }
        }
    }

    auto makeFragment = [&](NODE* piece, uint32_t state) {
        piece->file = file;
        piece->lineType = static_cast<uint16_t>(LineField(line) | (state << 14));
        piece->mode = mode;
        piece->heapIndex = index;
        if (fillLevel >= 1) std::memset(piece + 1, kFillFragment, static_cast<size_t>(Bytes(piece) - 16));
    };
    if (front != nullptr) {
        if (listFront != 0 && Bytes(front) >= 32)
            AddFreeNode(front, file, line, mode, 1, 0);
        else
            makeFragment(front, STATE_PRE_PADDING);
    }
    if (back != nullptr) {
        if (listBack != 0 && Bytes(back) >= 32) {
            // The block before the back piece is the new allocated block; when the one after it
            // cannot be absorbed either (the usual case) there is nothing to merge.
            const NODE* next = NextNode(back);
            const uint32_t nextState = State(next);
            if (next->nodeSize == 0 || (nextState != STATE_FREE && nextState != STATE_POST_PADDING))
                FinishFreeNode(back, file, line, mode, 1);
            else
                AddFreeNode(back, file, line, mode, 1, 0);
        } else {
            makeFragment(back, STATE_POST_PADDING);
        }
    }

    const uint32_t allocatedNodes = allocatedNodes_.Get() + 1;
    allocatedNodes_.Set(allocatedNodes);
    peakAllocatedNodes_.Max(allocatedNodes);
    const uint64_t allocatedSize = allocatedSize_.Get() + size + 16;
    allocatedSize_.Set(allocatedSize);
    peakAllocatedSize_.Max(allocatedSize);
    lowestFreeSize_.Min(freeSize_.Get());
    return a;
}

XQHEAP::NODE* XQHEAP::FindFreeBlock(uint64_t size, uint64_t alignment, uint32_t flags, uint64_t extra) {
    const uint64_t need = size + extra;
    auto fits = [&](NODE* b) {
        uintptr_t start = AlignUp(Addr(b) + 16, alignment);
        uintptr_t end = Addr(b) + Bytes(b);
        return end > start && end - start >= need;
    };
    // At the default alignment a block fits when its payload holds the request: a size compare.
    const uint64_t needUnits = need / 16 + ((need & 15) != 0 ? 1 : 0) + 1;
    auto firstFit = [&](NODE* head) -> NODE* {
        NODE* e = head;
        if (alignment <= 16) {
            do {
                if (e->nodeSize >= needUnits) return e;
                e = LinkNext(e);
            } while (e != head);
            return nullptr;
        }
        do {
            if (fits(e)) return e;
            e = LinkNext(e);
        } while (e != head);
        return nullptr;
    };
    const uint32_t placement = flags & kPlacementBits;
    uint64_t m = AlignUp(need, 16) + 16;
    if (m < need) m = need;
    if (m < 32) m = 32;

    if ((flags & kPreferLargest) != 0 && placement == 0) {
        if (largestFreeHint != nullptr && fits(largestFreeHint)) return largestFreeHint;
        for (uint64_t bits = LargeFreeBitmap; bits != 0;) {
            int c = HighestBit(bits);
            bits &= ~(1ull << c);
            if (NODE* b = firstFit(LargeFree[c])) return b;
        }
    }

    const int smallStart = m <= 1024 ? static_cast<int>(m / 16 - 2) : kSmallClasses;
    int largeStart = 0;
    if (m > 1024) {
        largeStart = HighestBit(m - 16) - 10;
        if (largeStart > 25) return nullptr;
    }
    uint64_t smallBits = smallStart < kSmallClasses ? (SmallFreeBitmap >> smallStart) << smallStart : 0;
    uint64_t largeBits = (LargeFreeBitmap >> largeStart) << largeStart;

    if (placement == 0) {
        while (smallBits != 0) {
            int c = __builtin_ctzll(smallBits);
            smallBits &= smallBits - 1;
            if (NODE* b = firstFit(SmallFree[c])) return b;
        }
        while (largeBits != 0) {
            int c = __builtin_ctzll(largeBits);
            largeBits &= largeBits - 1;
            if (NODE* b = firstFit(LargeFree[c])) return b;
        }
        return nullptr;
    }

    const bool high = (placement & XQHEAP_FLAG_PLACE_HIGH) != 0;
    const bool ordered = (heapFlags & XQHEAP_ADDRESS_ORDERED) != 0;
    NODE* best = nullptr;
    auto consider = [&](NODE* head) {
        if (ordered) {
            // Sorted lists: the first fitting entry from the matching end is the list's best.
            NODE* e = high ? LinkPrev(head) : head;
            NODE* stop = e;
            do {
                if (fits(e)) {
                    if (best == nullptr || (high ? Addr(e) > Addr(best) : Addr(e) < Addr(best))) best = e;
                    return;
                }
                e = high ? LinkPrev(e) : LinkNext(e);
            } while (e != stop);
            return;
        }
        NODE* e = head;
        do {
            if (fits(e) && (best == nullptr || (high ? Addr(e) > Addr(best) : Addr(e) < Addr(best)))) best = e;
            e = LinkNext(e);
        } while (e != head);
    };
    while (smallBits != 0) {
        int c = __builtin_ctzll(smallBits);
        smallBits &= smallBits - 1;
        consider(SmallFree[c]);
    }
    while (largeBits != 0) {
        int c = __builtin_ctzll(largeBits);
        largeBits &= largeBits - 1;
        consider(LargeFree[c]);
    }
    return best;
}

// ---- allocation and release ----

void* XQHEAP::_Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) {
    return AllocateInternal(size, alignment, flags, fileHash, line);
}

[[gnu::always_inline]] inline void* XQHEAP::AllocateInternal(uint64_t size, uint32_t alignment, uint32_t flags,
                                                             uint32_t fileHash, int line) {
    if (size > kLargestRequest) return nullptr;
    if (fileHash == 0) {
        fileHash = kLibraryFile;
        line = 1509;
    }
    if (fillLevel >= 10) _CheckIntegrity(1, fileHash, line);
    uint64_t extra = (flags & XQHEAP_FLAG_NO_TRAILER) != 0 ? 0 : trailerSize;
    const uint64_t a = alignment < 16 ? 16 : alignment;
    uint64_t stack[64];
    uint32_t depth = 0;
    if ((heapFlags & XQHEAP_CAPTURE_STACK) != 0 && extra != 0 && fillLevel >= 2 &&
        (flags & XQHEAP_FLAG_NO_STACK) == 0) {
        uint32_t count = host::CaptureStack(stack, 64, 2);
        extra = extra + 8ull * count;
        if (extra > 240) extra = 240;
        depth = static_cast<uint32_t>((extra - trailerSize) / 8);
    }

    NODE* f = nullptr;
    if (regions != nullptr) {
        const uint64_t need = size + extra;
        if ((flags & (kPlacementBits | kPreferLargest)) == 0 && a == 16 && need <= 1024 - 16) {
            // Default placement and alignment for a block of at most 1024 bytes: every block of the
            // request's own small class or above fits, so the first fit is the head of the lowest
            // non-empty class, found from the bitmaps alone.
            const uint64_t units = AlignUp(need, 16) / 16;
            const int start = units == 0 ? 0 : static_cast<int>(units - 1);
            if (const uint64_t small = SmallFreeBitmap >> start; small != 0)
                f = SmallFree[start + __builtin_ctzll(small)];
            else if (LargeFreeBitmap != 0)
                f = LargeFree[__builtin_ctzll(LargeFreeBitmap)];
        } else {
            f = FindFreeBlock(size, a, flags, extra);
        }
    }
    if (f == nullptr) {
        if (parent == nullptr) return nullptr;
        if ((heapFlags & XQHEAP_SIGNAL_GROWTH) != 0) host::BreakIfDebuggerAttached();
        uint64_t growth = size + extra + a + 240;
        if (growth < growthSize) growth = growthSize;
        growth = AlignUp(growth, 16);
        uint64_t managed = managedSize_.Get();
        if (growth > maximumManagedBytes || managed > maximumManagedBytes - growth) return nullptr;
        void* memory = XQHeap_Allocate(parent, growth, 0, 0x940000u, kLibraryFile, 1479, 0);
        if (memory == nullptr) return nullptr;
        uint64_t regionSize = growth;
        if (fillLevel >= 1) {
            std::memset(static_cast<uint8_t*>(memory) + growth - 128, kFillGuard, 128);
            regionSize -= 128;
        }
        if (AddRegion(memory, regionSize, kLibraryFile, 1491, 3, parent) == 0) {
            XQHeap_FreeIn(parent, memory, kLibraryFile, 1493);
            return nullptr;
        }
        f = FindFreeBlock(size, a, flags, extra);
        if (f == nullptr) return nullptr;
    }
    if (RemoveFreeNode(f) == 0) return nullptr;
    const bool high = (flags & XQHEAP_FLAG_PLACE_HIGH) != 0;
    const uintptr_t user = high ? AlignDown(Addr(f) + Bytes(f) - (size + extra), a) : AlignUp(Addr(f) + 16, a);
    if (fillLevel >= 1 && (flags & (XQHEAP_FLAG_ZERO | XQHEAP_FLAG_NO_DEBUG_FILL)) == 0)
        std::memset(reinterpret_cast<void*>(user), kFillAllocated, static_cast<size_t>(size));
    const int both = (heapFlags & XQHEAP_LIST_BOTH_REMAINDERS) != 0;
    SplitBlock(f, user, size, fileHash, line, flags, extra, high || both, !high || both, true,
               depth != 0 ? stack : nullptr, depth);
    return reinterpret_cast<void*>(user);
}

void XQHEAP::_Free(void* block, uint32_t fileHash, int line) { FreeInternal(block, fileHash, line); }

[[gnu::always_inline]] inline void XQHEAP::FreeInternal(void* block, uint32_t fileHash, int line) {
    if (block == nullptr) return;
    if (fillLevel >= 10) _CheckIntegrity(0, fileHash, line);
    NODE* n = HeaderOf(block);
    if (fileHash == 0 && Inside(n)) {
        fileHash = n->file;
        line = n->lineType & kLineMask;
    }
    if (RemoveAllocatedNode(n) == 0) return;
    if (fillLevel >= 1) WriteFreedPattern(block, Bytes(n) - 16, fileHash, line);
    NODE* merged = MergeFreeNode(n, fileHash, line, static_cast<uint8_t>(n->mode & 0x7F), 1, 0);

    // A grown region that became entirely free goes back to the parent, unless it is the only
    // region left (giving that one back would make the next allocation grow again at once).
    if (parent == nullptr || (heapFlags & XQHEAP_RETURN_FREE_REGIONS) == 0 || regions == nullptr ||
        regions->next == regions || merged->prevSize != 4)
        return;
    auto* record = reinterpret_cast<REGION*>(PrevNode(merged));
    if (!IsRegionRecord(&record->node) || record->endSentinel != NextNode(merged) || (record->regionFlags & 2) == 0)
        return;
    if (RegionOf(record) != record) return;
    RemoveRegionRecord(record);
}

void* XQHEAP::_Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) {
    if (size > kLargestRequest) return nullptr;
    flags |= kPreferLargest;
    if (block == nullptr) return AllocateInternal(size, alignment, flags, fileHash, line);
    if (void* resized = ResizeInPlace(block, nullptr, size, alignment, fileHash, line, 1, flags)) return resized;
    NODE* old = HeaderOf(block);
    if (!Inside(old) || State(old) != STATE_ALLOCATED) return nullptr;
    const uint64_t oldSize = Requested(old);
    const uint32_t oldFile = old->file;
    const int oldLine = old->lineType & kLineMask;
    void* moved = AllocateInternal(size, alignment, flags, fileHash, line);
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, block, static_cast<size_t>(size < oldSize ? size : oldSize));
    FreeInternal(block, oldFile, oldLine);
    return moved;
}

void* XQHEAP::_Trim(void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line) {
    return ResizeInPlace(block, newStart, newSize, 1, fileHash, line, 0, XQHEAP_FLAG_NO_STACK);
}

void* XQHEAP::ResizeInPlace(void* block, void* newStart, uint64_t size, uint32_t alignment, uint32_t fileHash, int line,
                            int copy, uint32_t flags) {
    if (block == nullptr || size > kLargestRequest || alignment == 0 || (alignment & (alignment - 1)) != 0)
        return nullptr;
    if (fillLevel >= 10) _CheckIntegrity(1, fileHash, line);
    const uint64_t a = alignment < 16 ? 16 : alignment;
    NODE* n = HeaderOf(block);
    if (!Inside(n) || (Addr(n) & 15) != 0 || State(n) != STATE_ALLOCATED) {
        ReportNode("XQHEAP::ResizeInPlace", __LINE__, u"attempt to resize memory that was not allocated: {0:X16}", n,
                   0);
        return nullptr;
    }
    const uintptr_t blockAddr = Addr(block);
    const uintptr_t blockEnd = Addr(EndOf(n));
    const uint64_t oldSlack = Slack(n);
    const uint64_t oldSize = Requested(n);
    uint64_t extra = (flags & XQHEAP_FLAG_NO_TRAILER) != 0 ? 0 : trailerSize;
    if (extra > oldSlack) extra = oldSlack;
    const uint32_t oldFile = n->file;
    const int oldLine = n->lineType & kLineMask;
    const uint8_t oldModeByte = n->mode;
    if (fileHash == 0) {
        fileHash = oldFile;
        line = oldLine;
    }
    if ((flags & XQHEAP_FLAG_MODE_MASK) == 0) flags |= oldModeByte & 0x7F;
    flags = (flags & ~XQHEAP_FLAG_OBJECT) | ((oldModeByte & 0x80) != 0 ? XQHEAP_FLAG_OBJECT : 0);
    const uint64_t tag = GetBlockTag(block);

    if (newStart != nullptr) {
        uintptr_t s = Addr(newStart);
        if (s < blockAddr || s >= blockEnd || (s & (a - 1)) != 0) return nullptr;
    } else if ((flags & XQHEAP_FLAG_PLACE_HIGH) != 0) {
        uintptr_t s = AlignUp(blockAddr, a);
        if (s + size + extra <= blockEnd) newStart = reinterpret_cast<void*>(s);
    }

    if (RemoveAllocatedNode(n) == 0) return nullptr;
    NODE* merged = AddFreeNode(n, fileHash, line, static_cast<uint8_t>(flags & XQHEAP_FLAG_MODE_MASK), 0, 0);
    const uintptr_t mStart = Addr(merged);
    const uintptr_t mEnd = mStart + Bytes(merged);

    uintptr_t place;
    if (newStart != nullptr)
        place = Addr(newStart);
    else if ((flags & XQHEAP_FLAG_PLACE_HIGH) != 0)
        place = mEnd >= size + extra ? AlignDown(mEnd - (size + extra), a) : 0;
    else if (copy != 0 && (blockAddr & (a - 1)) == 0 && AlignUp(blockAddr + size + extra, 16) <= mEnd)
        place = blockAddr;
    else
        place = AlignUp(mStart + 16, a);
    const bool fits =
        place >= mStart + 16 && AlignUp(place + size + extra, 16) <= mEnd && place + size + extra >= place;

    if (!fits) {
        // Rebuild the old block exactly where it was: same size, slack, file, line, mode and tag.
        uint32_t oldFlags = (oldModeByte & 0x7Fu) | ((oldModeByte & 0x80) != 0 ? XQHEAP_FLAG_OBJECT : 0);
        SplitBlock(merged, blockAddr, oldSize, oldFile, oldLine, oldFlags, oldSlack, 1, 1, false, nullptr, 0);
        if (oldSlack >= 8) SetBlockTag(block, tag);
        return nullptr;
    }
    const uint64_t kept = size < oldSize ? size : oldSize;
    const bool filling = fillLevel >= 1 && (flags & (XQHEAP_FLAG_ZERO | XQHEAP_FLAG_NO_DEBUG_FILL)) == 0;
    if (copy != 0 && place != blockAddr) std::memmove(reinterpret_cast<void*>(place), block, static_cast<size_t>(kept));
    if (filling) {
        // Old payload outside the new block gets the freed pattern; new bytes not copied 0x8E.
        uintptr_t oldEnd = blockAddr + oldSize, newEnd = place + size;
        if (blockAddr < place) WriteFreedPattern(block, (place < oldEnd ? place : oldEnd) - blockAddr, fileHash, line);
        if (oldEnd > newEnd && oldEnd > place) {
            uintptr_t from = newEnd > blockAddr ? newEnd : blockAddr;
            WriteFreedPattern(reinterpret_cast<void*>(from), oldEnd - from, fileHash, line);
        }
        // Bytes that still hold the old contents start at the new place in both cases.
        uint64_t valid = copy != 0 ? kept : (oldEnd > place ? (oldEnd < newEnd ? oldEnd : newEnd) - place : 0);
        if (size > valid) std::memset(reinterpret_cast<void*>(place + valid), kFillAllocated, size - valid);
    }
    SplitBlock(merged, place, size, fileHash, line, flags, extra, 1, 1, false, nullptr, 0);
    SetBlockTag(reinterpret_cast<void*>(place), tag);
    return reinterpret_cast<void*>(place);
}

// ---- regions ----

int XQHEAP::_AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                       XQHEAPINTERFACE* memoryOwner) {
    const uintptr_t original = Addr(start);
    const uintptr_t s = AlignUp(original, 16);
    if (original + size < original) return 0;
    const uintptr_t e = AlignDown(original + size, 16);
    if (e < 16 || s + 96 >= e - 16) return 0;
    if (RegisterIndex() == 0) {
        Report("false", "XQHEAP::AddRegion", __LINE__, u"no heap index left: the region is refused", nullptr);
        return 0;
    }
    if (fillLevel >= 1) std::memset(reinterpret_cast<void*>(s), kFillRegion, e - s);
    if (fileHash == 0) {
        fileHash = kLibraryFile;
        line = 1888;
    }
    auto* record = reinterpret_cast<REGION*>(s);
    std::memset(record, 0, sizeof(REGION));
    record->node.prevSize = 0;
    record->node.nodeSize = 4;
    record->node.file = fileHash;
    record->node.lineType = static_cast<uint16_t>(LineField(line) | (STATE_POST_PADDING << 14));
    record->node.heapIndex = index;
    record->allocatedMemory = (regionFlags != 0 || memoryOwner != nullptr) ? start : nullptr;
    record->memoryOwner = memoryOwner;
    record->regionFlags = regionFlags;
    NODE* sentinel = reinterpret_cast<NODE*>(e - 16);
    record->endSentinel = sentinel;
    NODE* first = reinterpret_cast<NODE*>(s + 64);
    first->prevSize = 4;
    first->nodeSize = static_cast<uint32_t>((Addr(sentinel) - Addr(first)) / 16);
    first->file = fileHash;
    first->lineType = LineField(line);
    first->mode = 0;
    first->heapIndex = index;
    sentinel->prevSize = first->nodeSize;
    sentinel->nodeSize = 0;
    sentinel->file = kSentinelFile;
    sentinel->lineType = static_cast<uint16_t>(STATE_PRE_PADDING << 14);
    sentinel->mode = 0;
    sentinel->heapIndex = index;

    if (regions == nullptr) {
        REGIONS::Init(record);
        regions = record;
    } else {
        REGION* after = regions->prev;  // highest by default
        REGION* r = regions;
        do {
            if (Addr(r) > s) {
                after = r->prev;
                break;
            }
            r = r->next;
        } while (r != regions);
        REGIONS::InsertAfter(after, record);
        if (s < Addr(regions)) regions = record;
    }
    RecomputeRange();
    AddFreeNode(first, fileHash, line, 0, 1, 1);
    lowestFreeSize_.Set(freeSize_.Get());
    managedSize_.Add(Bytes(first));
    return 1;
}

int XQHEAP::RemoveRegionRecord(REGION* region) {
    const uint64_t space = Addr(region->endSentinel) - (Addr(region) + 64);
    managedSize_.Sub(space);
    bool inUse = false;
    NODE* n = NextNode(&region->node);
    while (n != region->endSentinel && Addr(n) < Addr(region->endSentinel)) {
        NODE* next = NextNode(n);
        uint32_t state = State(n);
        if (state == STATE_FREE) {
            RemoveFreeNode(n);
        } else if (state == STATE_ALLOCATED) {
            inUse = true;
            if ((heapFlags & XQHEAP_QUIET_LEAKS) == 0) {
                uint32_t file = n->file;
                int32_t blockLine = n->lineType & kLineMask;
                uint32_t mode = n->mode & 0x7Fu;
                XQFORMAT_ARGUMENTS<3> arguments{XQFORMAT_ARGUMENT{&file, XQFormat_NameHash}, XQFormatArg(blockLine),
                                                XQFormatArg(mode)};
                Report("false", "XQHEAP::RemoveRegion", 2026, u"removing memory that's still in use (L:{0}:{1} B:{2})",
                       arguments.List());
                if (XQHeap_GetLeakLogging() != 0)
                    XQLog_Print("xqheap", "XQHEAP::RemoveRegion", 2027, "XQHEAP",
                                u"removing memory that's still in use (L:{0}:{1} B:{2})", arguments.List());
            }
            RemoveAllocatedNode(n);
        }
        if (n->nodeSize == 0) break;
        n = next;
    }
    if (inUse && (heapFlags & XQHEAP_QUIET_LEAKS) == 0) {
        // The leak lines reach the log before a debugger stops the process.
        XQLog_Flush();
        host::BreakIfDebuggerAttached();
    }

    if (!REGIONS::IsLinked(region)) {
        regions = nullptr;
    } else {
        if (regions == region) regions = region->next;
        REGIONS::Unlink(region);
    }
    void* memory = region->allocatedMemory;
    XQHEAPINTERFACE* owner = region->memoryOwner;
    RecomputeRange();
    if (memory != nullptr) {
        if (owner != nullptr)
            XQHeap_FreeIn(owner, memory, kLibraryFile, 2057);
        else
            XQHeap_FreeEx(memory, kLibraryFile, 2057);
    }
    return inUse ? 0 : 1;
}

void XQHEAP::RemoveAllRegions() {
    while (regions != nullptr) RemoveRegionRecord(regions);
    peakAllocatedSize_.Set(0);
    rangeLow = rangeHigh = 0;
    UnregisterIndex();
}

int XQHEAP::_RemoveRegion(void* start, uint64_t) { return _RemoveRegion(start); }

int XQHEAP::_RemoveRegion(void* start) {
    uintptr_t s = AlignUp(Addr(start), 16);
    REGION* r = regions;
    if (r == nullptr) return 0;
    do {
        if (Addr(r) == s) return RemoveRegionRecord(r);
        r = r->next;
    } while (r != regions);
    return 0;
}

// ---- queries ----

uint64_t XQHEAP::GetLargestAllocatableSize(uint32_t alignment) {
    uint64_t a = alignment == 0 ? AlignUp(GetDefaultAlignment(), 16) : alignment;
    if ((a & (a - 1)) != 0) return 0;
    if (a < 16) a = 16;
    NODE* candidate = largestFreeHint;
    if (candidate == nullptr && LargeFreeBitmap != 0) {
        NODE* head = LargeFree[HighestBit(LargeFreeBitmap)];
        NODE* e = head;
        candidate = head;
        do {
            if (Bytes(e) > Bytes(candidate)) candidate = e;
            e = LinkNext(e);
        } while (e != head);
        largestFreeHint = candidate;
    } else if (candidate == nullptr && SmallFreeBitmap != 0) {
        candidate = SmallFree[HighestBit(SmallFreeBitmap)];
        largestFreeHint = candidate;
    }
    if (candidate == nullptr) return 0;
    uintptr_t start = AlignUp(Addr(candidate) + 16, a);
    uintptr_t end = Addr(candidate) + Bytes(candidate);
    uint64_t usable = end > start ? end - start : 0;
    return usable > trailerSize ? usable - trailerSize : 0;
}

uint64_t XQHEAP::GetBlockSize(const void* block) {
    if (block == nullptr) return 0;
    const NODE* n = HeaderOf(block);
    if (IsRegionRecord(n)) {
        const auto* record = reinterpret_cast<const REGION*>(n);
        return Addr(record->endSentinel) - (Addr(record) + 64);
    }
    switch (State(n)) {
        case STATE_ALLOCATED:
            return Requested(n);
        case STATE_FREE:
            return Bytes(n) >= 16u + trailerSize ? Bytes(n) - 16u - trailerSize : 0;
        default:
            return Bytes(n) - 16;
    }
}

uint64_t XQHEAP::GetSpareSize(const void* block) {
    if (block == nullptr) return 0;
    const NODE* n = HeaderOf(block);
    if (State(n) != STATE_ALLOCATED) return 0;
    uint64_t total = Bytes(n);
    if (n->prevSize != 0 && State(PrevNode(n)) == STATE_PRE_PADDING) total += Bytes(PrevNode(n));
    const NODE* next = NextNode(n);
    if (next->nodeSize != 0 && State(next) == STATE_POST_PADDING) total += Bytes(next);
    return total - GetBlockSize(block);
}

int XQHEAP::IsObjectBlock(const void* block) { return block != nullptr && (HeaderOf(block)->mode & 0x80) != 0; }

uint32_t* XQHEAP::GetBlockFile(uint32_t* out, const void* block) {
    *out = block != nullptr ? HeaderOf(block)->file : 0;
    return out;
}

int XQHEAP::GetBlockLine(const void* block) { return block != nullptr ? HeaderOf(block)->lineType & kLineMask : 0; }

uint8_t XQHEAP::GetBlockMode(const void* block) {
    return block != nullptr ? static_cast<uint8_t>(HeaderOf(block)->mode & 0x7F) : 0;
}

void XQHEAP::SetBlockMode(void* block, uint8_t mode) {
    if (block == nullptr) return;
    NODE* n = HeaderOf(block);
    n->mode = static_cast<uint8_t>((n->mode & 0x80) | (mode & 0x7F));
}

int XQHEAP::GetBlockStackDepth(const void* block) {
    if (block == nullptr || fillLevel < 2 || trailerSize == 0) return 0;
    const NODE* n = HeaderOf(block);
    uint64_t slack = Slack(n);
    if (slack < 16) return 0;
    uint64_t count = EndOf(n)[-9];
    if (count == 0 || (count + 1) * 8 > slack) return 0;
    return static_cast<int>(count);
}

const uint64_t* XQHEAP::GetBlockStack(const void* block) {
    int depth = GetBlockStackDepth(block);
    if (depth == 0) return nullptr;
    return reinterpret_cast<const uint64_t*>(EndOf(HeaderOf(block)) - 8 - 8 * static_cast<uint64_t>(depth));
}

uint64_t XQHEAP::GetBlockTag(const void* block) {
    if (block == nullptr) return 0;
    const NODE* n = HeaderOf(block);
    if (State(n) != STATE_ALLOCATED || Slack(n) < 8) return 0;
    uint64_t tag = 0;
    std::memcpy(&tag, EndOf(n) - 8, 7);
    return tag;
}

void XQHEAP::SetBlockTag(void* block, uint64_t tag) {
    if (block == nullptr) return;
    NODE* n = HeaderOf(block);
    if (State(n) != STATE_ALLOCATED || Slack(n) < 8) return;
    std::memcpy(EndOf(n) - 8, &tag, 7);
}

int XQHEAP::IsFreeBlock(const void* block) { return block != nullptr && State(HeaderOf(block)) == STATE_FREE; }

int XQHEAP::IsAllocatedBlock(const void* block) {
    return block != nullptr && State(HeaderOf(block)) == STATE_ALLOCATED;
}

int XQHEAP::_IsValidBlock(const void* block) {
    if (regions == nullptr) return fallback != nullptr && fallback != this ? fallback->IsValidBlock(block) : 0;
    if ((Addr(block) & 15) != 0 || RegionOf(HeaderOf(block)) == nullptr) return 0;
    return CheckNode(HeaderOf(block)) == XQHEAP_NODE_OK;
}

int XQHEAP::_Contains(const void* address) {
    if (regions == nullptr) return fallback != nullptr && fallback != this ? fallback->Contains(address) : 0;
    REGION* r = regions;
    uintptr_t a = Addr(address);
    do {
        if (a >= Addr(r) + 64 && a < Addr(r->endSentinel)) return 1;
        r = r->next;
    } while (r != regions);
    return 0;
}

void* XQHEAP::FindBlock(const void* address) {
    REGION* r = RegionOf(address);
    if (r == nullptr) return nullptr;
    uintptr_t a = Addr(address);
    NODE* found = nullptr;
    NODE* n = &r->node;
    while (n != r->endSentinel && Addr(n) + 16 <= a) {
        NODE* next = NextNode(n);
        if (next->prevSize != n->nodeSize || Addr(next) <= Addr(n)) break;  // inconsistent: stop
        found = n;
        n = next;
    }
    if (found == nullptr) return nullptr;
    uint32_t state = State(found);
    if (state == STATE_PRE_PADDING && !IsRegionRecord(found))
        found = NextNode(found);  // owned by the next block
    else if (state == STATE_POST_PADDING && !IsRegionRecord(found))
        found = PrevNode(found);  // by the block before
    return found + 1;
}

void XQHEAP::GetAddressRange(uintptr_t* low, uintptr_t* high) {
    *low = rangeLow;
    *high = rangeHigh;
}

// ---- walking ----
// Cursor: [0] phase (0 regions, 1 blocks, 2 free lists, 3 done), [1] class, [2] region,
// [3] node, [4] head of the class list being walked.

void* XQHEAP::FirstBlock(XQHEAP_WALK* walk) {
    for (uint64_t& c : walk->cursor) c = 0;
    walk->cursor[0] = walk->blocks == 0 ? 0 : (walk->freeOnly != 0 ? 2 : 1);
    walk->cursor[1] = ~0ull;
    return NextBlock(walk);
}

void* XQHEAP::NextBlock(XQHEAP_WALK* walk) {
    uint64_t* c = walk->cursor;
    for (;;) {
        if (c[0] == 0) {  // region records
            REGION* r = c[2] == 0 ? regions : reinterpret_cast<REGION*>(c[2])->next;
            if (r == nullptr || (c[2] != 0 && r == regions)) {
                c[0] = walk->freeOnly != 0 ? 2 : 1;
                c[2] = c[3] = 0;
                continue;
            }
            c[2] = Addr(r);
            return &r->node + 1;
        }
        if (c[0] == 1) {  // every free and allocated block in address order
            if (regions == nullptr) return nullptr;
            REGION* r = c[2] == 0 ? regions : reinterpret_cast<REGION*>(c[2]);
            NODE* n = c[3] == 0 ? NextNode(&r->node) : NextNode(reinterpret_cast<NODE*>(c[3]));
            c[2] = Addr(r);
            while (n == r->endSentinel) {
                r = r->next;
                if (r == regions) {
                    c[0] = 3;
                    return nullptr;
                }
                c[2] = Addr(r);
                n = NextNode(&r->node);
            }
            c[3] = Addr(n);
            uint32_t state = State(n);
            if (state == STATE_ALLOCATED || (state == STATE_FREE && n->nodeSize >= 2)) return n + 1;
            continue;
        }
        if (c[0] == 2) {  // free lists in class order
            NODE* n = c[3] == 0 ? nullptr : LinkNext(reinterpret_cast<NODE*>(c[3]));
            if (n != nullptr && Addr(n) == c[4]) n = nullptr;  // back at the list head
            while (n == nullptr) {
                uint64_t cls = c[1] + 1;
                while (cls < 64 + kLargeClasses) {
                    // Classes whose largest block is below the minimum are skipped.
                    uint64_t maxPayload =
                        cls < 64 ? (cls + 1) * 16 : (cls - 64 >= 25 ? ~0ull : (1ull << (11 + cls - 64)) - 1);
                    NODE* head = cls < 64 ? (cls < kSmallClasses ? SmallFree[cls] : nullptr) : LargeFree[cls - 64];
                    if (head != nullptr && maxPayload >= walk->minimumSize) break;
                    ++cls;
                }
                if (cls >= 64 + kLargeClasses) {
                    c[0] = 3;
                    return nullptr;
                }
                c[1] = cls;
                n = cls < 64 ? SmallFree[cls] : LargeFree[cls - 64];
                c[4] = Addr(n);
            }
            c[3] = Addr(n);
            if (Bytes(n) - 16 >= walk->minimumSize) return n + 1;
            continue;
        }
        return nullptr;
    }
}

// Every free-list heap of the ring is asked for the block's size, header included; a heap that
// does not hold the block as an allocated block answers nothing. Only one heap can hold it, but
// the largest answer is taken so that the walk needs no early exit.
uint64_t XQHeap_GetBlockSize(const void* block) {
    if (block == nullptr) return 0;
    uint64_t largest = 0;
    for (XQHEAPINTERFACE* h = XQHeap_GetFirstHeap(1); h != nullptr; h = XQHeap_GetNextHeap(h)) {
        XQHEAP* heap = XQTypeCast<XQHEAP>(h);
        if (heap == nullptr) continue;
        XQCRITICAL_SECTION_SCOPE hold(&heap->lock);
        if (heap->regions == nullptr || heap->_IsValidBlock(block) == 0 || heap->IsAllocatedBlock(block) == 0) continue;
        const uint64_t withHeader = heap->GetBlockSize(block) + 16;
        if (withHeader > largest) largest = withHeader;
    }
    return largest > 16 ? largest - 16 : 0;
}
