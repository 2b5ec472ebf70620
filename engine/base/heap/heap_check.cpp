#include "engine/base/heap/heap_check.h"

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/free_list_heap.h"

namespace {

using NODE = XQHEAP::NODE;
using REGION = XQHEAP::REGION;

constexpr const char* kPath = "engine/base/heap/heap_check.cpp";
constexpr const char* kFunction = "XQHEAP::_CheckIntegrity";

uintptr_t Addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uint32_t State(const NODE* n) { return n->lineType >> 14; }
const NODE* Next(const NODE* n) {
    return reinterpret_cast<const NODE*>(Addr(n) + static_cast<uint64_t>(n->nodeSize) * 16);
}

struct REPORTER {
    int findings = 0;
    void Report(const char* condition, int line, const char16_t* message, uint64_t a = 0, uint64_t b = 0) {
        ++findings;
        XQFORMAT_ARGUMENTS<2> args{XQFormatArg(a), XQFormatArg(b)};
        XQFORMAT_ARGUMENT_LIST* list = args.List();
        XQDebugMessage_Assert(condition, "XQLIBRARY", "XQHEAP", kFunction, kPath, line, message, list);
    }
};

}  // namespace

int XQHeap_VerifyFreeListHeap(XQHEAP* heap, uint32_t, int) {
    if (heap == nullptr || heap->regions == nullptr) return 0;
    REPORTER r;
    uint32_t allocatedNodes = 0, freeNodes = 0;
    const REGION* region = heap->regions;
    const REGION* last = nullptr;
    int guard = 0;
    do {
        uintptr_t a = Addr(region);
        if ((a & 15) != 0 || a < heap->rangeLow || a >= heap->rangeHigh ||
            State(&region->node) != XQHEAP::STATE_POST_PADDING || region->node.nodeSize != 4 ||
            region->node.prevSize != 0 || region->endSentinel == nullptr ||
            Addr(region->endSentinel) + 16 > heap->rangeHigh || (Addr(region->endSentinel) & 15) != 0) {
            r.Report("IsRegionValid(Region)", 343, u"bad region: {0:X16}", Addr(region));
            break;  // its blocks cannot be walked safely
        }
        if (last != nullptr && !(Addr(last) < a))
            r.Report("LastRegion < Region", 344, u"bad region ordering: {0:X16} {1:X16}", Addr(last), Addr(region));
        last = region;

        const NODE* prev = &region->node;
        for (const NODE* n = Next(&region->node); n != region->endSentinel; n = Next(n)) {
            uint32_t code = heap->CheckNode(n);
            if (code != XQHEAP_NODE_OK) {
                r.Report("err == \"SUCCESS\"", 352, u"bad node '{0}': {1:X16}", code, Addr(n));
                break;  // sizes can no longer be trusted in this region
            }
            const NODE* next = Next(n);
            if (State(n) == XQHEAP::STATE_FREE) {
                ++freeNodes;
                if (State(prev) == XQHEAP::STATE_FREE || State(prev) == XQHEAP::STATE_PRE_PADDING)
                    r.Report("Prev->Type != FREE && Prev->Type != PRE_PADDING", 356, u"bad node padding type: {0:X16}",
                             Addr(n));
                if (next != region->endSentinel &&
                    (State(next) == XQHEAP::STATE_FREE || State(next) == XQHEAP::STATE_POST_PADDING))
                    r.Report("Next->Type != FREE && Next->Type != POST_PADDING", 357, u"bad node padding type: {0:X16}",
                             Addr(n));
            } else if (State(n) == XQHEAP::STATE_ALLOCATED) {
                ++allocatedNodes;
            }
            prev = n;
        }
        region = region->next;
    } while (region != nullptr && region != heap->regions && ++guard < 1000000);

    if (allocatedNodes != heap->GetAllocatedBlockCount())
        r.Report("AllocatedNodes == Diagnostics.AllocatedNodes", 380, u"incorrect AllocatedNodes");
    if (freeNodes != heap->GetFreeBlockCount())
        r.Report("FreeNodes == Diagnostics.FreeNodes", 382, u"incorrect FreeNodes");

    for (int i = 0; i < XQHEAP::kSmallClasses; ++i) {
        bool bit = (heap->SmallFreeBitmap >> i) & 1u;
        if (bit != (heap->SmallFree[i] != nullptr))
            r.Report("((SmallFreeBitmap & Mask) != 0) == (SmallFree[i] != null)", 397, u"incorrect SmallFreeBitmap");
    }
    if ((heap->SmallFreeBitmap >> XQHEAP::kSmallClasses) != 0)
        r.Report("(SmallFreeBitmap & ~Mask) == 0", 407, u"incorrect SmallFreeBitmap");
    for (int i = 0; i < XQHEAP::kLargeClasses; ++i) {
        bool bit = (heap->LargeFreeBitmap >> i) & 1u;
        if (bit != (heap->LargeFree[i] != nullptr))
            r.Report("((LargeFreeBitmap & Mask) != 0) == (LargeFree[i] != null)", 412, u"incorrect LargeFreeBitmap");
    }
    if ((heap->LargeFreeBitmap >> XQHEAP::kLargeClasses) != 0)
        r.Report("(LargeFreeBitmap & ~Mask) == 0", 422, u"incorrect LargeFreeBitmap");
    return r.findings;
}
