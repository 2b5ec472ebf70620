#include "engine/base/heap/heap_check.h"

#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/free_list_heap.h"
#include "host/os/debugger.h"

namespace {

using NODE = XQHEAP::NODE;
using REGION = XQHEAP::REGION;

constexpr const char* kPath = "engine/base/heap/heap_check";
constexpr const char* kFunction = "XQHEAP::_CheckIntegrity";
constexpr uint32_t kSentinelFile = 0xE9531E86u;
constexpr uint16_t kHasPadding = 0x2000;

uintptr_t Addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uint32_t State(const NODE* n) { return n->lineType >> 14; }
uint64_t Bytes(const NODE* n) { return static_cast<uint64_t>(n->nodeSize) * 16; }
NODE* Next(const NODE* n) { return reinterpret_cast<NODE*>(Addr(n) + Bytes(n)); }
NODE* Prev(const NODE* n) { return reinterpret_cast<NODE*>(Addr(n) - static_cast<uint64_t>(n->prevSize) * 16); }
bool HasPadding(const NODE* n) { return (n->lineType & kHasPadding) != 0; }
uint64_t Slack(const NODE* n) { return HasPadding(n) ? reinterpret_cast<const uint8_t*>(Next(n))[-1] : 0; }
NODE*& LinkPrev(NODE* n) { return reinterpret_cast<NODE**>(n + 1)[0]; }
NODE*& LinkNext(NODE* n) { return reinterpret_cast<NODE**>(n + 1)[1]; }

// Upper bound on the regions (64-byte records) and blocks the range can hold: every walk stops
// there, so a ring bent into a loop cannot hold the check forever.
uint64_t RegionLimit(const XQHEAP* heap) { return (heap->rangeHigh - heap->rangeLow) / 64 + 1; }
uint64_t BlockLimit(const XQHEAP* heap) { return (heap->rangeHigh - heap->rangeLow) / 16 + 1; }

// 16-aligned and `bytes` long inside the heap's address range.
bool InRange(const XQHEAP* heap, const void* p, uint64_t bytes) {
    uintptr_t a = Addr(p);
    return (a & 15) == 0 && a >= heap->rangeLow && a <= heap->rangeHigh && bytes <= heap->rangeHigh - a;
}

// InRange, and inside one of the regions: the range may span gaps between regions that are not
// this heap's memory. The ring is walked with a bound and only through plausible records.
bool Readable(const XQHEAP* heap, const void* p, uint64_t bytes) {
    if (!InRange(heap, p, bytes)) return false;
    const REGION* r = heap->regions;
    if (r->next == r) return true;
    uint64_t steps = 0;
    do {
        if (!InRange(heap, r, sizeof(REGION)) || !InRange(heap, r->endSentinel, 16)) return false;
        if (Addr(p) >= Addr(r) && Addr(p) + bytes <= Addr(r->endSentinel) + 16) return true;
        r = r->next;
    } while (r != heap->regions && ++steps < RegionLimit(heap));
    return false;
}

struct REPORTER {
    int findings = 0;
    void Report(const char* condition, int line, const char16_t* message, uint64_t a = 0, uint64_t b = 0,
                uint64_t c = 0) {
        ++findings;
        XQFORMAT_ARGUMENTS<3> args{XQFormatArg(a), XQFormatArg(b), XQFormatArg(c)};
        if (XQDebugMessage_Assert(condition, "XQLIBRARY", "XQHEAP", kFunction, kPath, line, message, args.List()))
            host::BreakIfDebuggerAttached();
    }
    void ReportCode(const char* condition, int line, const char16_t* message, uint32_t code, uint64_t address) {
        ++findings;
        XQFORMAT_ARGUMENTS<2> args{XQFORMAT_ARGUMENT{&code, XQFormat_NameHash}, XQFormatArg(address)};
        if (XQDebugMessage_Assert(condition, "XQLIBRARY", "XQHEAP", kFunction, kPath, line, message, args.List()))
            host::BreakIfDebuggerAttached();
    }
};

// A fresh end sentinel keeping the given PrevSize, as a region is laid out with.
NODE FreshSentinel(const XQHEAP* heap, uint32_t prevSize) {
    NODE s{};
    s.prevSize = prevSize;
    s.nodeSize = 0;
    s.file = kSentinelFile;
    s.lineType = static_cast<uint16_t>(XQHEAP::STATE_PRE_PADDING << 14);
    s.mode = 0;
    s.heapIndex = heap->index;
    return s;
}

// A region record as the heap lays it out; its blocks can be walked when this holds.
bool IsRegionValid(const XQHEAP* heap, const REGION* region) {
    if (!InRange(heap, region, sizeof(REGION)) || Addr(region) != Addr(&region->node)) return false;
    const NODE* record = &region->node;
    if (State(record) != XQHEAP::STATE_POST_PADDING || record->nodeSize != 4 || record->prevSize != 0) return false;
    const NODE* tail = region->endSentinel;
    const NODE* first = Next(record);
    if (!InRange(heap, tail, 16) || Addr(tail) < Addr(first) + 16) return false;
    if (first->nodeSize == 0 || Addr(Next(first)) > Addr(tail)) return false;
    if (State(tail) < 1 || tail->file != kSentinelFile || tail->nodeSize != 0) return false;
    if (region->allocatedMemory != nullptr && ((Addr(region->allocatedMemory) + 15) & ~uintptr_t{15}) != Addr(region))
        return false;
    if (!InRange(heap, region->prev, sizeof(REGION)) || !InRange(heap, region->next, sizeof(REGION))) return false;
    return region->prev->next == region && region->next->prev == region;
}

}  // namespace

int XQHeap_RepairFreeListHeap(XQHEAP* heap, uint32_t, int) {
    if (heap == nullptr || heap->regions == nullptr) return 1;
    REPORTER r;
    REGION* first = heap->regions;
    if (!InRange(heap, first, sizeof(REGION)) || Addr(first) != heap->rangeLow) {
        r.Report("false", 51, u"invalid heap region list: {0:X16} {1:X16}", Addr(first), heap->rangeLow);
        return 0;
    }

    // The region ring: whichever direction still closes is the truth for the other.
    const uint64_t regionLimit = RegionLimit(heap);
    auto closes = [&](bool forward) {
        const REGION* x = first;
        uint64_t steps = 0;
        do {
            x = forward ? x->next : x->prev;
            if (!InRange(heap, x, sizeof(REGION)) || ++steps > regionLimit) return false;
        } while (x != first);
        return true;
    };
    const bool forwardIntact = closes(true);
    const bool backwardIntact = closes(false);
    if (!forwardIntact && !backwardIntact) {
        r.Report("false", 75, u"bad region links: {0:X16} {1:X16} {2:X16}", Addr(first), Addr(first->next),
                 Addr(first->prev));
        return 0;
    }
    if (backwardIntact) {
        REGION* x = first;
        do {
            REGION* p = x->prev;
            if (p->next != x) {
                r.Report("false", 81, u"bad region links: {0:X16}", Addr(p));
                p->next = x;
            }
            x = p;
        } while (x != first);
    }
    if (forwardIntact) {
        REGION* x = first;
        do {
            REGION* n = x->next;
            if (n->prev != x) {
                r.Report("false", 90, u"bad region links: {0:X16}", Addr(n));
                n->prev = x;
            }
            x = n;
        } while (x != first);
    }
    REGION* last = first->prev;
    if (Addr(last->endSentinel) != heap->rangeHigh - 16) {
        r.Report("false", 114, u"bad region tail ptr");
        last->endSentinel = reinterpret_cast<NODE*>(heap->rangeHigh - 16);
    }

    REGION* region = first;
    do {
        if (void* memory = region->allocatedMemory;
            memory != nullptr && ((Addr(memory) + 15) & ~uintptr_t{15}) != Addr(region)) {
            r.Report("false", 119, u"bad region AllocatedMemory ptr: {0:X16}", Addr(region));
            region->allocatedMemory = nullptr;
        }
        if (heap->parent != nullptr && region->allocatedMemory != nullptr &&
            heap->parent->IsValidBlock(region->allocatedMemory) == 0)
            r.Report("false", 124, u"bad region AllocatedMemory: {0:X16}", Addr(region));

        NODE* record = &region->node;
        NODE* tail = region->endSentinel;
        if (!InRange(heap, tail, 16) || Addr(tail) <= Addr(region) + sizeof(REGION)) {
            r.Report("false", 141, u"bad region tail ptr: {0:X16}", Addr(region));
            return 0;
        }
        if (NODE fresh = FreshSentinel(heap, tail->prevSize); std::memcmp(tail, &fresh, sizeof(NODE)) != 0) {
            r.Report("false", 148, u"bad region tail: {0:X16}", Addr(tail));
            std::memcpy(tail, &fresh, sizeof(NODE));
        }

        // Sizes: the forward walk by NodeSize mends PrevSize; failing that the backward walk by
        // PrevSize mends NodeSize.
        bool forward = true;
        for (const NODE* n = record; n != tail; n = Next(n)) {
            if (n->nodeSize == 0 || Bytes(n) > Addr(tail) - Addr(n)) {
                forward = false;
                break;
            }
        }
        if (forward) {
            for (NODE* n = record; n != tail; n = Next(n)) {
                NODE* next = Next(n);
                if (next->prevSize != n->nodeSize) {
                    r.Report("false", 178, u"bad PrevSize: {0:X16}", Addr(next + 1));
                    next->prevSize = n->nodeSize;
                }
            }
        } else {
            bool backward = true;
            for (const NODE* n = tail; n != record; n = Prev(n)) {
                if (n->prevSize == 0 || static_cast<uint64_t>(n->prevSize) * 16 > Addr(n) - Addr(record)) {
                    backward = false;
                    break;
                }
            }
            if (!backward) {
                r.Report("false", 204, u"bad node links: {0:X16} {1:X16}", Addr(region), Addr(tail));
                return 0;
            }
            for (NODE* n = tail; n != record; n = Prev(n)) {
                NODE* prev = Prev(n);
                if (prev->nodeSize != n->prevSize) {
                    r.Report("false", 191, u"bad NodeSize: {0:X16}", Addr(prev + 1));
                    prev->nodeSize = n->prevSize;
                }
            }
        }

        for (NODE* n = Next(record); n != tail; n = Next(n)) {
            const uint64_t user = Addr(n + 1);
            if (n->heapIndex != heap->index) {
                r.Report("false", 245, u"bad HeapIndex: {0:X16}", user);
                n->heapIndex = heap->index;
            }
            if (State(n) != XQHEAP::STATE_ALLOCATED) {
                if (HasPadding(n)) {
                    r.Report("false", 251, u"unexpected HasPadding: {0:X16}", user);
                    n->lineType = static_cast<uint16_t>(n->lineType & ~kHasPadding);
                }
            } else if (HasPadding(n)) {
                const uint64_t slack = Slack(n);
                if (slack == 0 || slack + 16 > Bytes(n)) {
                    r.Report("false", 259, u"bad padding size: {0:X16}", user);
                    n->lineType = static_cast<uint16_t>(n->lineType & ~kHasPadding);
                } else if (heap->fillLevel >= 3 && !heap->CheckSafeAreaAfterData(n)) {
                    r.Report("false", 264, u"corrupt safe area: {0:X16}", user);
                    n->lineType = static_cast<uint16_t>(n->lineType & ~kHasPadding);
                }
            }
            if (State(n) == XQHEAP::STATE_FREE && n->nodeSize >= 2) {
                NODE* p = LinkPrev(n);
                NODE* x = LinkNext(n);
                if (!Readable(heap, p, 32))
                    r.Report("false", 273, u"bad free node links: {0:X16}", user);
                else if (LinkNext(p) != n)
                    r.Report("false", 276, u"bad free node links: {0:X16}", user);
                if (!Readable(heap, x, 32))
                    r.Report("false", 279, u"bad free node links: {0:X16}", user);
                else if (LinkPrev(x) != n)
                    r.Report("false", 282, u"bad free node links: {0:X16}", user);
            }
        }
        region = region->next;
    } while (region != first);

    // Rebuild every free list in address order of the regions and blocks.
    heap->largestFreeHint = nullptr;
    heap->SmallFreeBitmap = 0;
    heap->LargeFreeBitmap = 0;
    for (NODE*& head : heap->SmallFree) head = nullptr;
    for (NODE*& head : heap->LargeFree) head = nullptr;
    region = first;
    do {
        for (NODE* n = Next(&region->node); n != region->endSentinel; n = Next(n)) {
            if (State(n) != XQHEAP::STATE_FREE || n->nodeSize < 2) continue;
            const int c = XQHEAP::FreeListClass(Bytes(n));
            NODE** head = c < 64 ? &heap->SmallFree[c] : &heap->LargeFree[c - 64];
            if (c < 64)
                heap->SmallFreeBitmap |= 1ull << c;
            else
                heap->LargeFreeBitmap |= 1ull << (c - 64);
            if (*head == nullptr) {
                LinkPrev(n) = LinkNext(n) = n;
                *head = n;
            } else {
                NODE* tail = LinkPrev(*head);
                LinkPrev(n) = tail;
                LinkNext(n) = *head;
                LinkNext(tail) = n;
                LinkPrev(*head) = n;
            }
        }
        region = region->next;
    } while (region != first);
    return 1;
}

int XQHeap_VerifyFreeListHeap(XQHEAP* heap, uint32_t, int, int writeTotals) {
    if (heap == nullptr || heap->regions == nullptr) return 0;
    REPORTER r;
    // Free blocks of one unit are on no list and in no counter; the tallies leave them out too.
    uint32_t allocatedNodes = 0, freeNodes = 0;
    uint64_t allocatedSize = 0, freeSize = 0;
    const REGION* region = heap->regions;
    const REGION* last = nullptr;
    uint64_t steps = 0;
    bool walkedAll = true;  // the block tallies are whole
    do {
        if (!IsRegionValid(heap, region)) {
            r.Report("IsRegionValid(Region)", 343, u"bad region: {0:X16}", Addr(region));
            walkedAll = false;
            break;  // its blocks cannot be walked safely, nor can the ring be followed
        }
        if (last != nullptr && !(Addr(last) < Addr(region)))
            r.Report("LastRegion < Region", 344, u"bad region ordering: {0:X16} {1:X16}", Addr(last), Addr(region));
        last = region;

        const NODE* prev = &region->node;
        for (const NODE* n = Next(&region->node); n != region->endSentinel; n = Next(n)) {
            uint32_t code = heap->CheckNode(n);
            if (code != XQHEAP_NODE_OK) {
                r.ReportCode("err == \"SUCCESS\"", 352, u"bad node '{0}': {1:X16}", code, Addr(n + 1));
                walkedAll = false;
                break;  // sizes can no longer be trusted in this region
            }
            const NODE* next = Next(n);
            if (State(n) == XQHEAP::STATE_FREE) {
                if (n->nodeSize >= 2) {
                    ++freeNodes;
                    freeSize += Bytes(n);
                }
                if (State(prev) == XQHEAP::STATE_FREE || State(prev) == XQHEAP::STATE_PRE_PADDING)
                    r.Report("Prev->Type != FREE && Prev->Type != PRE_PADDING", 356, u"bad node padding type: {0:X16}",
                             Addr(n + 1));
                if (next != region->endSentinel &&
                    (State(next) == XQHEAP::STATE_FREE || State(next) == XQHEAP::STATE_POST_PADDING))
                    r.Report("Next->Type != FREE && Next->Type != POST_PADDING", 357, u"bad node padding type: {0:X16}",
                             Addr(n + 1));
            } else if (State(n) == XQHEAP::STATE_ALLOCATED) {
                ++allocatedNodes;
                allocatedSize += Bytes(n) - Slack(n);
                if (heap->fillLevel >= 3 && !heap->CheckSafeAreaAfterData(n))
                    r.Report("CheckSafeAreaAfterData( Node )", 359, u"corrupt safe area: {0:X16}", Addr(n + 1));
            }
            prev = n;
        }
        region = region->next;
    } while (region != heap->regions && ++steps < RegionLimit(heap));

    if (allocatedNodes != heap->GetAllocatedBlockCount())
        r.Report("AllocatedNodes == Diagnostics.AllocatedNodes", 380, u"incorrect AllocatedNodes");
    if (allocatedSize != heap->GetAllocatedBytes())
        r.Report("AllocatedSize == Diagnostics.AllocatedSize", 381, u"incorrect AllocatedSize");
    if (freeNodes != heap->GetFreeBlockCount())
        r.Report("FreeNodes == Diagnostics.FreeNodes", 382, u"incorrect FreeNodes");
    if (freeSize != heap->GetFreeBytes()) r.Report("FreeSize == Diagnostics.FreeSize", 383, u"incorrect FreeSize");

    // The lists: bitmaps against heads, every entry in its own class.
    uint32_t listNodes = 0;
    uint64_t listSize = 0;
    auto walkList = [&](NODE* head, int slot, int line) {
        const uint64_t limit = BlockLimit(heap);
        NODE* e = head;
        uint64_t count = 0;
        while (e != nullptr && Readable(heap, e, 32) && count++ < limit) {
            if (State(e) != XQHEAP::STATE_FREE || e->nodeSize < 2 || XQHEAP::FreeListClass(Bytes(e)) != slot)
                r.Report(line == 400 ? "GetSmallFreeIndex( Node->GetNodeSize() ) == i"
                                     : "GetLargeFreeIndex( Node->GetNodeSize() ) == i",
                         line, u"free node is in the wrong slot: {0:X16}", Addr(e + 1));
            ++listNodes;
            listSize += Bytes(e);
            e = LinkNext(e);
            if (e == head) break;
        }
    };
    for (int i = 0; i < XQHEAP::kSmallClasses; ++i) {
        bool bit = (heap->SmallFreeBitmap >> i) & 1u;
        if (bit != (heap->SmallFree[i] != nullptr))
            r.Report("((SmallFreeBitmap & Mask) != 0) == (SmallFree[i] != null)", 397, u"incorrect SmallFreeBitmap");
        walkList(heap->SmallFree[i], i, 400);
    }
    if ((heap->SmallFreeBitmap >> XQHEAP::kSmallClasses) != 0)
        r.Report("(SmallFreeBitmap & ~Mask) == 0", 407, u"incorrect SmallFreeBitmap");
    for (int i = 0; i < XQHEAP::kLargeClasses; ++i) {
        bool bit = (heap->LargeFreeBitmap >> i) & 1u;
        if (bit != (heap->LargeFree[i] != nullptr))
            r.Report("((LargeFreeBitmap & Mask) != 0) == (LargeFree[i] != null)", 412, u"incorrect LargeFreeBitmap");
        walkList(heap->LargeFree[i], 64 + i, 415);
    }
    if ((heap->LargeFreeBitmap >> XQHEAP::kLargeClasses) != 0)
        r.Report("(LargeFreeBitmap & ~Mask) == 0", 422, u"incorrect LargeFreeBitmap");
    if (listNodes != heap->GetFreeBlockCount())
        r.Report("FreeNodes == Diagnostics.FreeNodes", 429, u"incorrect FreeNodes");
    if (listSize != heap->GetFreeBytes()) r.Report("FreeSize == Diagnostics.FreeSize", 430, u"incorrect FreeSize");
    if (writeTotals != 0) {
        heap->freeNodes_.Set(listNodes);
        heap->freeSize_.Set(listSize);
        // A repaired slack flag changes the size a block was counted with; without this the
        // release of such a block would take more off the allocated bytes than were ever added.
        if (walkedAll) {
            heap->allocatedNodes_.Set(allocatedNodes);
            heap->allocatedSize_.Set(allocatedSize);
        }
    }
    return r.findings;
}
