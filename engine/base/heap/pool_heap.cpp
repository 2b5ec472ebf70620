#include "engine/base/heap/pool_heap.h"

#include <atomic>
#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/heap/pool_heap.cpp");
constexpr uint8_t kFillNewPage = 0x4E;
constexpr uint8_t kFillAllocated = 0x8E;
constexpr uint8_t kFillReleased = 0x86;

std::atomic<uint8_t> g_debugFill{0};

using LINK = XQPOOLHEAP::LINK;
using PAGE = XQPOOLHEAP::PAGE;

using LINKS = XQINTRUSIVE_LIST<LINK, &LINK::prev, &LINK::next>;
inline void InitList(LINK* head) { LINKS::Init(head); }
inline void Unlink(LINK* link) { LINKS::Unlink(link); }
inline void LinkFront(LINK* head, LINK* link) { LINKS::PushFront(head, link); }
inline void LinkBack(LINK* head, LINK* link) { LINKS::PushBack(head, link); }
inline PAGE* PageFromLink(LINK* link) { return reinterpret_cast<PAGE*>(link); }

inline uintptr_t AlignUp(uintptr_t value, uintptr_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

inline uint32_t BitmapWords(uint32_t count) { return (count + 31) / 32; }

}  // namespace

void XQHeap_SetDebugFill(int on) { g_debugFill.store(on != 0 ? 1 : 0, std::memory_order_relaxed); }
int XQHeap_GetDebugFill() { return g_debugFill.load(std::memory_order_relaxed); }

// ---- construction ------------------------------------------------------------------------------

void XQPOOLHEAP::Init(uint64_t size, uint32_t align, int withBitmaps) {
    // At least the two links of a free block, in whole 8-byte units so that every block's links
    // are aligned.
    blockSize = size < 16 ? 16 : (size + 7) & ~uint64_t{7};
    alignment = align < 8 ? 8 : align;
    bitmaps = withBitmaps != 0 ? 1 : 0;
    debugFill = static_cast<uint8_t>(XQHeap_GetDebugFill());
    InitList(&pages);
    InitList(&freeList);
}

XQPOOLHEAP::XQPOOLHEAP(void* region, uint64_t regionLength, uint64_t size, uint32_t align, int withBitmaps,
                       int lockEnabled)
    : XQHEAPINTERFACE(lockEnabled) {
    Init(size, align, withBitmaps);
    creatorSupplied = 1;
    name = "XQPOOLHEAP";
    AddRegion(region, regionLength, kFileHash, __LINE__, 0, nullptr);
}

XQPOOLHEAP::XQPOOLHEAP(uint64_t size, uint32_t align, XQHEAPINTERFACE* parentHeap, uint64_t pageBytes,
                       int withBitmaps, int lockEnabled)
    : XQHEAPINTERFACE(lockEnabled) {
    Init(size, align, withBitmaps);
    parent = parentHeap;
    pageSize = pageBytes;
    name = "XQPOOLHEAP";
}

XQPOOLHEAP::~XQPOOLHEAP() {
    XQCriticalSection_Enter(&lock);
    while (pages.next != &pages) {
        PAGE* page = PageFromLink(pages.next);
        // With blocks still in use the free list is abandoned as it is; otherwise it is emptied
        // page by page.
        if (usedBlocks == 0 && creatorSupplied == 0) UnlinkPageBlocks(page, page->firstBlock);
        Unlink(&page->link);
        if (page->owned) XQHeap_FreeIn(parent, page->start, kFileHash, __LINE__);
    }
    cachedPage = nullptr;
    XQCriticalSection_Leave(&lock);
}

// ---- pages ---------------------------------------------------------------------------------------

PAGE* XQPOOLHEAP::AddPage(void* memory, uint64_t length, int owned) {
    if (memory == nullptr) return nullptr;
    auto* start = static_cast<uint8_t*>(memory);
    const uintptr_t base = reinterpret_cast<uintptr_t>(start);
    if (length < sizeof(PAGE) + 8) return nullptr;
    const uintptr_t trailer = (base + length - sizeof(PAGE)) & ~uintptr_t{7};
    const uintptr_t first = AlignUp(base, alignment);
    if (trailer < first + 4) return nullptr;
    const uint64_t space = trailer - first - 4;
    const uint64_t count = bitmaps ? (8 * space) / (8 * blockSize + 1) : space / blockSize;
    if (count == 0 || count > 0xFFFFFFFFu) return nullptr;

    if (debugFill) std::memset(start, kFillNewPage, length);
    PAGE* page = reinterpret_cast<PAGE*>(trailer);
    page->firstBlock = reinterpret_cast<uint8_t*>(first);
    page->lastBlock = page->firstBlock + (count - 1) * blockSize;
    page->blockCount = static_cast<uint32_t>(count);
    page->bitmap = nullptr;
    if (bitmaps) {
        page->bitmap = reinterpret_cast<uint32_t*>(page->lastBlock + blockSize);
        std::memset(page->bitmap, 0, BitmapWords(page->blockCount) * 4u);
    }
    page->highestUsedEnd = page->firstBlock;
    page->start = start;
    page->freeCount = page->blockCount;
    page->owned = owned != 0 ? 1 : 0;
    page->reserved = 0;

    freeBlocks += static_cast<int32_t>(count);
    // Each block goes to the front: taken from the back, the new page's blocks come in address
    // order after the blocks that were free already.
    for (uint8_t* block = page->firstBlock; block <= page->lastBlock; block += blockSize)
        LinkFront(&freeList, reinterpret_cast<LINK*>(block));
    LinkFront(&pages, &page->link);
    bitmapsStale = 1;
    return page;
}

PAGE* XQPOOLHEAP::PageOf(const void* address) {
    const auto* a = static_cast<const uint8_t*>(address);
    if (cachedPage != nullptr && a >= cachedPage->firstBlock && a <= cachedPage->lastBlock) return cachedPage;
    for (LINK* l = pages.next; l != &pages; l = l->next) {
        PAGE* page = PageFromLink(l);
        if (a >= page->firstBlock && a <= page->lastBlock) {
            cachedPage = page;
            return page;
        }
    }
    return nullptr;
}

// Takes the page's blocks from `from` to its last block off the free list. Only blocks that are
// free may be passed (the caller knows, or the pool is being torn down).
void XQPOOLHEAP::UnlinkPageBlocks(PAGE* page, uint8_t* from) {
    for (uint8_t* block = from; block <= page->lastBlock; block += blockSize) {
        Unlink(reinterpret_cast<LINK*>(block));
        --freeBlocks;
    }
}

void XQPOOLHEAP::ReleasePage(PAGE* page) {
    UnlinkPageBlocks(page, page->firstBlock);
    Unlink(&page->link);
    if (cachedPage == page) cachedPage = nullptr;
    XQHeap_FreeIn(parent, page->start, kFileHash, __LINE__);
}

void XQPOOLHEAP::RefreshBitmaps() {
    if (!bitmapsStale) return;
    for (LINK* l = pages.next; l != &pages; l = l->next) {
        PAGE* page = PageFromLink(l);
        page->freeCount = 0;
        if (page->bitmap == nullptr) continue;
        const uint32_t words = BitmapWords(page->blockCount);
        std::memset(page->bitmap, 0xFF, words * 4u);
        const uint32_t tail = page->blockCount & 31;
        if (tail != 0) page->bitmap[words - 1] = (1u << tail) - 1;
    }
    for (LINK* l = freeList.next; l != &freeList; l = l->next) {
        PAGE* page = PageOf(l);
        if (page == nullptr) continue;
        ++page->freeCount;
        if (page->bitmap != nullptr) {
            const uint64_t i = (reinterpret_cast<uint8_t*>(l) - page->firstBlock) / blockSize;
            page->bitmap[i / 32] &= ~(1u << (i % 32));
        }
    }
    if (bitmaps) {
        for (LINK* l = pages.next; l != &pages; l = l->next) {
            PAGE* page = PageFromLink(l);
            page->highestUsedEnd = page->firstBlock;
            if (page->freeCount == page->blockCount || page->bitmap == nullptr) continue;
            for (int32_t w = static_cast<int32_t>(BitmapWords(page->blockCount)) - 1; w >= 0; --w) {
                const uint32_t bitsHere = page->bitmap[w];
                if (bitsHere == 0) continue;
                const uint32_t highest = static_cast<uint32_t>(w) * 32 + 31 - __builtin_clz(bitsHere);
                page->highestUsedEnd = page->firstBlock + (highest + 1) * blockSize;
                break;
            }
        }
    }
    bitmapsStale = 0;
}

// ---- heap operations -----------------------------------------------------------------------------

void* XQPOOLHEAP::_Allocate(uint64_t, uint32_t, uint32_t, uint32_t fileHash, int line) {
    if (freeList.prev == &freeList && parent != nullptr && pageSize != 0) {
        // The parent's own out-of-memory handlers are not asked: the pool asks its handler, or the
        // process-wide one, for a heap to take the page from instead.
        constexpr uint32_t kPageFlags = XQHEAP_FLAG_NO_OOM_HANDLERS;
        void* memory = XQHeap_Allocate(parent, pageSize, alignment, kPageFlags, fileHash, line, 0);
        if (memory == nullptr) {
            XQHEAP_OUT_OF_MEMORY_HANDLER handler =
                outOfMemoryHandler != nullptr ? outOfMemoryHandler : XQHeap_GetOutOfMemoryHandler();
            if (handler != nullptr) {
                if (XQHEAPINTERFACE* fallbackHeap = handler(this, pageSize, alignment, 0, fileHash, line))
                    memory = XQHeap_Allocate(fallbackHeap, pageSize, alignment, kPageFlags, fileHash, line, 0);
            }
        }
        if (memory != nullptr && AddPage(memory, pageSize, 1) == nullptr)
            XQHeap_FreeIn(parent, memory, kFileHash, __LINE__);  // a page size too small for one block
    }
    LINK* block = freeList.prev;
    if (block == &freeList) return nullptr;
    Unlink(block);
    ++usedBlocks;
    --freeBlocks;
    if (usedBlocks > peakUsedBlocks) peakUsedBlocks = usedBlocks;
    bitmapsStale = 1;
    if (debugFill) std::memset(block, kFillAllocated, blockSize);
    return block;
}

void XQPOOLHEAP::_Free(void* block, uint32_t, int) {
    if (block == nullptr) return;
    ++freeBlocks;
    --usedBlocks;
    bitmapsStale = 1;
    if (debugFill) std::memset(block, kFillReleased, blockSize);
    LinkBack(&freeList, static_cast<LINK*>(block));
}

int XQPOOLHEAP::_AddRegion(void* start, uint64_t size, uint32_t, int, uint32_t, XQHEAPINTERFACE*) {
    return AddPage(start, size, 0) != nullptr ? 1 : 0;
}

int XQPOOLHEAP::_RemoveRegion(void* address) {
    const auto* a = static_cast<const uint8_t*>(address);
    for (LINK* l = pages.next; l != &pages; l = l->next) {
        PAGE* page = PageFromLink(l);
        if (page->start > a) continue;
        if (page->owned) return 0;
        UnlinkPageBlocks(page, page->firstBlock);
        Unlink(&page->link);
        cachedPage = nullptr;
        bitmapsStale = 1;
        return 1;
    }
    return 0;
}

uint64_t XQPOOLHEAP::GetManagedBytes() {
    uint64_t total = 0;
    for (LINK* l = pages.next; l != &pages; l = l->next) {
        PAGE* page = PageFromLink(l);
        total += static_cast<uint64_t>(page->lastBlock - page->firstBlock) + blockSize;
    }
    return total;
}

uint64_t XQPOOLHEAP::GetBlockSize(const void* block) { return PageOf(block) != nullptr ? blockSize : 0; }

int XQPOOLHEAP::IsFreeBlock(const void* block) {
    if (!bitmaps) return 0;
    RefreshBitmaps();
    PAGE* page = PageOf(block);
    if (page == nullptr) return 0;
    const uint64_t i = (static_cast<const uint8_t*>(block) - page->firstBlock) / blockSize;
    return (page->bitmap[i / 32] >> (i % 32) & 1u) == 0 ? 1 : 0;
}

int XQPOOLHEAP::_Contains(const void* address) { return PageOf(address) != nullptr ? 1 : 0; }

// The walk keeps its page in cursor[1] and the current block in cursor[0].
void* XQPOOLHEAP::FirstBlock(XQHEAP_WALK* walk) {
    if (pages.prev == &pages) {
        walk->cursor[0] = walk->cursor[1] = 0;
        return nullptr;
    }
    PAGE* oldest = PageFromLink(pages.prev);
    cachedPage = oldest;
    walk->cursor[1] = reinterpret_cast<uintptr_t>(oldest);
    walk->cursor[0] = reinterpret_cast<uintptr_t>(oldest->firstBlock);
    return oldest->firstBlock;
}

void* XQPOOLHEAP::NextBlock(XQHEAP_WALK* walk) {
    auto* page = reinterpret_cast<PAGE*>(walk->cursor[1]);
    auto* block = reinterpret_cast<uint8_t*>(walk->cursor[0]);
    if (page == nullptr || block == nullptr) return nullptr;
    if (block < page->lastBlock) {
        block += blockSize;
    } else if (page->link.prev != &pages) {
        page = PageFromLink(page->link.prev);
        block = page->firstBlock;
    } else {
        page = nullptr;
        block = nullptr;
    }
    walk->cursor[1] = reinterpret_cast<uintptr_t>(page);
    walk->cursor[0] = reinterpret_cast<uintptr_t>(block);
    return block;
}

void XQPOOLHEAP::ReleaseEmptyPages(int compact) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    RefreshBitmaps();
    for (LINK* l = pages.prev; l != &pages;) {
        PAGE* page = PageFromLink(l);
        l = l->prev;
        if (!page->owned) continue;
        if (page->freeCount == page->blockCount) {
            ReleasePage(page);
            continue;
        }
        if (!compact || page->bitmap == nullptr || page->highestUsedEnd >= page->lastBlock) continue;
        // Keep the blocks up to the one after the highest block in use; the bitmap and the
        // trailer move down behind them and the page's memory is shrunk in place.
        uint8_t* newLast = page->highestUsedEnd;
        UnlinkPageBlocks(page, newLast + blockSize);
        const uint32_t newCount = static_cast<uint32_t>((newLast - page->firstBlock) / blockSize) + 1;
        auto* newBitmap = reinterpret_cast<uint32_t*>(newLast + blockSize);
        std::memmove(newBitmap, page->bitmap, BitmapWords(newCount) * 4u);
        if ((newCount & 31) != 0) newBitmap[BitmapWords(newCount) - 1] &= (1u << (newCount & 31)) - 1;
        const uintptr_t trailer =
            AlignUp(reinterpret_cast<uintptr_t>(newBitmap) + BitmapWords(newCount) * 4u, 8);
        PAGE* moved = reinterpret_cast<PAGE*>(trailer);
        PAGE copy = *page;
        copy.lastBlock = newLast;
        copy.blockCount = newCount;
        copy.bitmap = newBitmap;
        copy.freeCount = page->freeCount - (page->blockCount - newCount);
        LINK* before = page->link.prev;
        Unlink(&page->link);
        *moved = copy;
        LinkFront(before, &moved->link);
        const uint64_t newLength = trailer + sizeof(PAGE) - reinterpret_cast<uintptr_t>(moved->start);
        XQHeap_Trim(parent, moved->start, moved->start, newLength, kFileHash, __LINE__);
        bitmapsStale = 1;
    }
    cachedPage = nullptr;
}
