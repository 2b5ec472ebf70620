#include "engine/graphics/device/external_heap.h"

#include <algorithm>
#include <vector>

#include "engine/base/heap/heap.h"
#include "host/os/debugger.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/graphics/device/external_heap.cpp");
constexpr uint32_t kBookkeepingFlags = 0x40000;
constexpr uint32_t kBackingFlags = 0x940000;
using NODE = XQEXTERNALHEAP_NODE;

int FloorLog2(uint64_t value) { return 63 - __builtin_clzll(value | 1); }
uint64_t RoundUp(uint64_t value, uint64_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }
uint32_t MakeKind(uint32_t kind, int line) { return (kind << 30) | (static_cast<uint32_t>(line) & 0x3FFFFFFFu); }
void SetKind(NODE* node, uint32_t kind) { node->kindAndLine = (node->kindAndLine & 0x3FFFFFFFu) | (kind << 30); }

}  // namespace

XQEXTERNALHEAP::XQEXTERNALHEAP(XQHEAPINTERFACE* bookkeepingHeap, XQHEAPINTERFACE* backingHeap, const char* heapName,
                               int lockEnabled)
    : XQHEAPINTERFACE(lockEnabled),
      backing(backingHeap),
      bookkeeping(bookkeepingHeap != nullptr ? bookkeepingHeap : get_global_heap()) {
    name = heapName;
    allocated.kind = NODE::KIND_ALLOCATED;
    freeBlocks.kind = NODE::KIND_FREE;
    freeBlocks.keepOrdered = 1;
    regions.kind = NODE::KIND_REGION;
    allocated.owner = freeBlocks.owner = regions.owner = this;
}

XQEXTERNALHEAP::~XQEXTERNALHEAP() {
    if (options & XQEXTERNALHEAP_OPTION_RELEASE_AT_DESTRUCTION) Clear();
    DropAllRecords();
    for (TABLE* table : {&allocated, &freeBlocks, &regions}) {
        if (table->array != nullptr) XQHeap_FreeIn(bookkeeping, table->array, kFileHash, __LINE__);
        table->array = nullptr;
    }
    UnregisterIndex();
}

// ---- records and tables ----

NODE* XQEXTERNALHEAP::NewNode(uint32_t nodeSize, uint32_t fileId, int line) {
    auto* node =
        static_cast<NODE*>(XQHeap_Allocate(bookkeeping, nodeSize, 8, kBookkeepingFlags,
                                           fileId != 0 ? fileId : kFileHash, line, reinterpret_cast<uintptr_t>(this)));
    if (node == nullptr) return nullptr;
    *node = NODE{};
    node->tablePosition = -1;
    node->heapIndex = index;
    return node;
}

void XQEXTERNALHEAP::DeleteNode(NODE* node) { XQHeap_FreeIn(bookkeeping, node, kFileHash, __LINE__); }

bool XQEXTERNALHEAP::TableInsert(TABLE& table, NODE* node) {
    if (table.count == table.capacity) {
        int32_t capacity = 256;
        while (capacity < table.capacity * 2) capacity *= 2;
        auto* array = static_cast<NODE**>(XQHeap_Allocate(bookkeeping, sizeof(NODE*) * static_cast<uint64_t>(capacity),
                                                          8, kBookkeepingFlags, kFileHash, __LINE__,
                                                          reinterpret_cast<uintptr_t>(this)));
        if (array == nullptr) return false;
        for (int32_t i = 0; i < table.count; ++i) array[i] = table.array[i];
        if (table.array != nullptr) XQHeap_FreeIn(bookkeeping, table.array, kFileHash, __LINE__);
        table.array = array;
        table.capacity = capacity;
    }
    int32_t position = table.count;
    if (table.keepOrdered) {
        if (!table.ordered) TableSort(table);
        if (NODE* near = TableFind(table, node->start, true)) {
            position = near->start > node->start ? near->tablePosition : near->tablePosition + 1;
        }
        for (int32_t i = table.count; i > position; --i) {
            table.array[i] = table.array[i - 1];
            table.array[i]->tablePosition = i;
        }
    } else if (table.count > 0 && table.array[table.count - 1]->start > node->start) {
        table.ordered = 0;
    }
    table.array[position] = node;
    node->tablePosition = position;
    ++table.count;
    table.peakCount = std::max(table.peakCount, table.count);
    table.total += node->size;
    table.peakTotal = std::max(table.peakTotal, table.total);
    table.lastFound = -1;
    return true;
}

void XQEXTERNALHEAP::TableRemove(TABLE& table, NODE* node) {
    int32_t position = node->tablePosition;
    if (position < 0 || position >= table.count || table.array[position] != node) return;
    if (table.keepOrdered && table.ordered) {
        for (int32_t i = position; i + 1 < table.count; ++i) {
            table.array[i] = table.array[i + 1];
            table.array[i]->tablePosition = i;
        }
    } else if (position != table.count - 1) {
        table.array[position] = table.array[table.count - 1];
        table.array[position]->tablePosition = position;
        table.ordered = 0;
    }
    --table.count;
    if (table.count <= 1) table.ordered = 1;
    table.total -= node->size;
    table.lastFound = -1;
    node->tablePosition = -1;
    if (&table == &regions) RenumberRegions();
}

NODE* XQEXTERNALHEAP::TableFind(TABLE& table, uint64_t address, bool nearest) {
    if (table.count == 0) return nullptr;
    if (nearest) {
        if (table.count == 1) return table.array[0];
        if (!table.ordered) TableSort(table);
    } else if (table.lastFound >= 0 && table.lastFound < table.count) {
        NODE* cached = table.array[table.lastFound];
        if (cached->start <= address && address - cached->start < cached->size) return cached;
    }
    if (table.ordered) {
        // Last record whose start is not above the address.
        int32_t low = 0, high = table.count;
        while (low < high) {
            int32_t mid = low + (high - low) / 2;
            if (table.array[mid]->start <= address)
                low = mid + 1;
            else
                high = mid;
        }
        int32_t found = low - 1;
        if (nearest) {
            if (found < 0) found = 0;
            table.lastFound = found;
            return table.array[found];
        }
        if (found < 0) return nullptr;
        NODE* node = table.array[found];
        if (address - node->start >= node->size) return nullptr;
        table.lastFound = found;
        return node;
    }
    for (int32_t i = 0; i < table.count; ++i) {
        NODE* node = table.array[i];
        if (node->start <= address && address - node->start < node->size) {
            table.lastFound = i;
            return node;
        }
    }
    return nullptr;
}

void XQEXTERNALHEAP::TableSort(TABLE& table) {
    std::stable_sort(table.array, table.array + table.count,
                     [](const NODE* a, const NODE* b) { return a->start < b->start; });
    for (int32_t i = 0; i < table.count; ++i) table.array[i]->tablePosition = i;
    table.ordered = 1;
    table.lastFound = -1;
    if (&table == &regions) RenumberRegions();
}

// Makes every region's key its position and remaps the region keys of all blocks to match.
void XQEXTERNALHEAP::RenumberRegions() {
    int32_t maxKey = -1;
    for (int32_t i = 0; i < regions.count; ++i) maxKey = std::max(maxKey, regions.array[i]->regionIndex);
    std::vector<int32_t> map(static_cast<size_t>(maxKey + 1), -1);
    bool changed = false;
    for (int32_t i = 0; i < regions.count; ++i) {
        NODE* region = regions.array[i];
        if (region->regionIndex >= 0) map[static_cast<size_t>(region->regionIndex)] = i;
        changed |= region->regionIndex != i;
    }
    if (!changed) return;
    for (TABLE* table : {&allocated, &freeBlocks}) {
        for (int32_t i = 0; i < table->count; ++i) {
            NODE* node = table->array[i];
            if (node->regionIndex >= 0 && node->regionIndex <= maxKey)
                node->regionIndex = map[static_cast<size_t>(node->regionIndex)];
        }
    }
    for (int32_t i = 0; i < regions.count; ++i) regions.array[i]->regionIndex = i;
}

void XQEXTERNALHEAP::RingInsert(NODE* node) {
    int sizeClass = FloorLog2(std::max<uint64_t>(node->size, 1));
    NODE*& head = rings[sizeClass];
    if (head == nullptr) {
        node->link = node;
        node->second = reinterpret_cast<uintptr_t>(node);
        head = node;
        classBitmap |= uint64_t{1} << sizeClass;
    } else {
        NODE* tail = head->Prev();
        node->link = head;
        node->second = reinterpret_cast<uintptr_t>(tail);
        tail->link = node;
        head->second = reinterpret_cast<uintptr_t>(node);
    }
}

void XQEXTERNALHEAP::RingRemove(NODE* node) {
    int sizeClass = FloorLog2(std::max<uint64_t>(node->size, 1));
    NODE*& head = rings[sizeClass];
    if (node->Next() == node) {
        if (head == node) head = nullptr;
        classBitmap &= ~(uint64_t{1} << sizeClass);
    } else {
        node->Prev()->link = node->link;
        node->Next()->second = node->second;
        if (head == node) head = node->Next();
    }
    node->link = nullptr;
    node->second = 0;
}

void XQEXTERNALHEAP::ResizeFree(NODE* node, uint64_t start, uint64_t size) {
    RingRemove(node);
    freeBlocks.total = freeBlocks.total - node->size + size;
    node->start = start;
    node->size = size;
    RingInsert(node);
}

bool XQEXTERNALHEAP::InsertFree(NODE* node) {
    SetKind(node, NODE::KIND_FREE);
    node->link = nullptr;
    node->second = 0;
    if (!TableInsert(freeBlocks, node)) return false;
    RingInsert(node);
    return true;
}

void XQEXTERNALHEAP::RemoveFree(NODE* node) {
    RingRemove(node);
    TableRemove(freeBlocks, node);
}

NODE* XQEXTERNALHEAP::FindAllocated(uint64_t address) { return TableFind(allocated, address, false); }
NODE* XQEXTERNALHEAP::FindFree(uint64_t address) { return TableFind(freeBlocks, address, false); }
NODE* XQEXTERNALHEAP::FindRegion(uint64_t address) { return TableFind(regions, address, false); }

// ---- regions ----

NODE* XQEXTERNALHEAP::AddRegionNode(uint64_t address, uint64_t size, uint32_t fileId, int line, uint32_t tag,
                                    XQHEAPINTERFACE* owner) {
    if (size == 0 || address + size < address) return nullptr;
    if (index == 0) RegisterIndex();
    if (options & XQEXTERNALHEAP_OPTION_TAG_ADDRESSES)
        address = (address & ~(uint64_t{0xFF} << 48)) | (static_cast<uint64_t>(index) << 48);
    NODE* region = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
    NODE* freeNode = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
    if (region == nullptr || freeNode == nullptr) {
        if (region != nullptr) DeleteNode(region);
        if (freeNode != nullptr) DeleteNode(freeNode);
        return nullptr;
    }
    region->start = address;
    region->size = size;
    region->fileId = fileId;
    region->kindAndLine = MakeKind(NODE::KIND_REGION, line);
    region->link = owner;
    region->second = tag;
    region->regionIndex = regions.count;
    if (!TableInsert(regions, region)) {
        DeleteNode(region);
        DeleteNode(freeNode);
        return nullptr;
    }
    region->regionIndex = region->tablePosition;
    *freeNode = *region;
    freeNode->tablePosition = -1;
    freeNode->link = nullptr;
    freeNode->second = 0;
    if (!InsertFree(freeNode)) {
        DeleteNode(freeNode);  // the region stays registered without free space
        return nullptr;
    }
    return freeNode;
}

void XQEXTERNALHEAP::ReleaseRegion(NODE* region, NODE* freeNode) {
    if (freeNode != nullptr) {
        if (freeNode->Kind() == NODE::KIND_FREE && freeNode->tablePosition >= 0) RemoveFree(freeNode);
        DeleteNode(freeNode);
    }
    if (region->link != nullptr && region->link == backing)
        XQHeap_FreeIn(backing, reinterpret_cast<void*>(region->start), kFileHash, __LINE__);
    TableRemove(regions, region);
    DeleteNode(region);
}

int XQEXTERNALHEAP::RemoveRegionAt(uint64_t address) {
    NODE* region = nullptr;
    NODE* freeNode = FindFree(address);
    if (freeNode != nullptr && freeNode->regionIndex >= 0 && freeNode->regionIndex < regions.count)
        region = regions.array[freeNode->regionIndex];
    if (region == nullptr) {
        freeNode = nullptr;
        region = FindRegion(address);
    }
    if (region == nullptr) return 0;
    ReleaseRegion(region, freeNode);
    return 1;
}

bool XQEXTERNALHEAP::ExtendRegion(NODE* region, uint64_t newStart, uint64_t newEnd, uint32_t fileId, int line) {
    uint64_t oldStart = region->start, oldEnd = region->End();
    NODE* pieces[2] = {};
    bool ok = true;
    if (newStart < oldStart) {
        pieces[0] = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
        if (pieces[0] == nullptr)
            ok = false;
        else {
            pieces[0]->start = newStart;
            pieces[0]->size = oldStart - newStart;
        }
    }
    if (newEnd > oldEnd) {
        pieces[1] = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
        if (pieces[1] == nullptr)
            ok = false;
        else {
            pieces[1]->start = oldEnd;
            pieces[1]->size = newEnd - oldEnd;
        }
    }
    uint64_t newSize = std::max(newEnd, oldEnd) - std::min(newStart, oldStart);
    regions.total += newSize - region->size;
    regions.peakTotal = std::max(regions.peakTotal, regions.total);
    region->start = std::min(newStart, oldStart);
    region->size = newSize;
    if (regions.count > 1) regions.ordered = 0;
    for (NODE* piece : pieces) {
        if (piece == nullptr) continue;
        piece->regionIndex = region->regionIndex;
        piece->fileId = fileId;
        piece->kindAndLine = MakeKind(NODE::KIND_ALLOCATED, line);
        if (!TableInsert(allocated, piece)) {
            DeleteNode(piece);
            ok = false;
            continue;
        }
        if (!FreeNode(piece, fileId, line)) ok = false;
    }
    return ok;
}

// ---- allocation ----

NODE* XQEXTERNALHEAP::Carve(NODE* freeNode, uint64_t address, uint64_t size, uint64_t requested, uint32_t flags,
                            uint32_t fileId, int line, uint32_t nodeSize) {
    uint64_t freeStart = freeNode->start, freeEnd = freeNode->End();
    if (address < freeStart || address >= freeEnd || size > freeEnd - address) return nullptr;
    uint64_t blockStart = address, blockEnd = address + size;
    if (!(options & XQEXTERNALHEAP_OPTION_EXACT_BLOCKS)) {
        if (flags & XQEXTERNALHEAP_FLAG_BOTTOM)
            blockStart = freeStart;
        else if (flags & XQEXTERNALHEAP_FLAG_HIGHEST)
            blockEnd = freeEnd;
    }
    if (fileId == 0) {
        fileId = kFileHash;
        line = __LINE__;
    }
    NODE* remainder = nullptr;
    if (blockEnd < freeEnd) {
        remainder = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
        if (remainder == nullptr) return nullptr;
        remainder->start = blockEnd;
        remainder->size = freeEnd - blockEnd;
        remainder->regionIndex = freeNode->regionIndex;
        remainder->fileId = fileId;
        remainder->kindAndLine = MakeKind(NODE::KIND_FREE, line);
    }
    int32_t regionIndex = freeNode->regionIndex;
    NODE* block;
    if (blockStart == freeStart && nodeSize == XQEXTERNALHEAP_STANDARD_NODE_SIZE) {
        block = freeNode;
        RemoveFree(freeNode);
    } else {
        block = NewNode(nodeSize, fileId, line);
        if (block == nullptr) {
            if (remainder != nullptr) DeleteNode(remainder);
            return nullptr;
        }
        if (blockStart == freeStart) {
            RemoveFree(freeNode);
            DeleteNode(freeNode);
        } else {
            ResizeFree(freeNode, freeStart, blockStart - freeStart);
        }
    }
    if (remainder != nullptr && !InsertFree(remainder)) DeleteNode(remainder);
    block->start = blockStart;
    block->size = blockEnd - blockStart;
    block->regionIndex = regionIndex;
    block->second = static_cast<uint32_t>(block->size - requested);
    block->link = nullptr;
    block->frontGap = blockStart < address ? 1 : 0;
    block->alignment =
        static_cast<uint8_t>(((flags >> 24) & 0x1F) | (nodeSize > XQEXTERNALHEAP_STANDARD_NODE_SIZE ? 0x20 : 0));
    block->category = static_cast<uint8_t>((flags & 0x7F) | (((flags >> 21) & 1) << 7));
    block->fileId = fileId;
    block->kindAndLine = MakeKind(NODE::KIND_ALLOCATED, line);
    block->heapIndex = index;
    if (!TableInsert(allocated, block)) {
        DeleteNode(block);
        return nullptr;
    }
    return block;
}

NODE* XQEXTERNALHEAP::AllocateNode(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileId, int line,
                                   uint32_t nodeSize) {
    if (alignment != 0) {
        flags = (flags & ~(0x1Fu << 24)) | (static_cast<uint32_t>(FloorLog2(alignment)) << 24);
    } else {
        alignment = std::max(1u << ((flags >> 24) & 0x1F), 8u);
    }
    uint64_t wanted = std::max<uint64_t>(size, 1);
    if (wanted > freeBlocks.total) return nullptr;
    if ((alignment & (alignment - 1)) != 0 || alignment > (1u << 30)) return nullptr;
    const bool compareAll = (flags & 0x34000) != 0;
    NODE* choice = nullptr;
    for (int attempt = 0; attempt < 2 && choice == nullptr; ++attempt) {
        uint64_t classes = classBitmap & (~uint64_t{0} << FloorLog2(wanted));
        while (classes != 0) {
            int sizeClass = __builtin_ctzll(classes);
            classes &= classes - 1;
            NODE* head = rings[sizeClass];
            NODE* node = head;
            do {
                uint64_t aligned = RoundUp(node->start, alignment);
                bool fits = aligned >= node->start && aligned - node->start <= node->size &&
                            size <= node->size - (aligned - node->start);
                if (fits) {
                    bool better;
                    if (choice == nullptr)
                        better = true;
                    else if (flags & XQEXTERNALHEAP_FLAG_LARGEST)
                        better = node->size > choice->size;
                    else if (flags & XQEXTERNALHEAP_FLAG_HIGHEST)
                        better = node->start > choice->start;
                    else
                        better = node->start < choice->start;
                    if (better) choice = node;
                    if (!compareAll) break;
                }
                node = node->Next();
            } while (node != head);
        }
        if (choice != nullptr || attempt == 1) break;
        if (backing == nullptr) {
            if (!(growthFlags & XQEXTERNALHEAP_GROW_SINGLE_REGION) || regions.count != 1) return nullptr;
            NODE* region = regions.array[0];
            uint64_t end = RoundUp(region->End(), alignment) + size;
            if (end < region->End() || !ExtendRegion(region, region->start, end, fileId, line)) return nullptr;
            continue;
        }
        if (options & XQEXTERNALHEAP_OPTION_BREAK_ON_GROWTH) host::BreakIfDebuggerAttached();
        if (regions.total > sizeLimit) return nullptr;
        uint64_t chunk = std::min(std::max(chunkSize, size), sizeLimit - regions.total);
        if (chunk == 0) return nullptr;
        void* memory = XQHeap_Allocate(backing, chunk, std::max(alignment, 1u), kBackingFlags, kFileHash, __LINE__, 0);
        if (memory == nullptr) return nullptr;
        NODE* added = AddRegionNode(reinterpret_cast<uintptr_t>(memory), chunk, fileId, line, regionTag, backing);
        if (added == nullptr) {
            if (NODE* orphan = FindRegion(reinterpret_cast<uintptr_t>(memory))) {
                ReleaseRegion(orphan, nullptr);  // gives the chunk back
            } else {
                XQHeap_FreeIn(backing, memory, kFileHash, __LINE__);
            }
            return nullptr;
        }
        uint64_t aligned = RoundUp(added->start, alignment);
        if (aligned - added->start <= added->size && size <= added->size - (aligned - added->start)) choice = added;
        break;
    }
    if (choice == nullptr) return nullptr;
    const bool top = (flags & 0x18000) != 0 && (flags & XQEXTERNALHEAP_FLAG_BOTTOM) == 0;
    uint64_t address = top ? ((choice->End() - size) & ~(uint64_t{alignment} - 1)) : RoundUp(choice->start, alignment);
    uint32_t carveFlags = (flags & ~0x30000u) | (top ? XQEXTERNALHEAP_FLAG_HIGHEST : XQEXTERNALHEAP_FLAG_BOTTOM);
    return Carve(choice, address, size, size, carveFlags, fileId, line, nodeSize);
}

NODE* XQEXTERNALHEAP::AllocateNodeAt(uint64_t address, uint64_t size, uint32_t flags, uint32_t fileId, int line,
                                     uint32_t nodeSize) {
    if (size == 0 || address + size < address) return nullptr;
    NODE* freeNode = FindFree(address);
    if (freeNode == nullptr && (growthFlags & XQEXTERNALHEAP_GROW_SINGLE_REGION)) {
        if (regions.count == 0 && AddRegionNode(address, size, fileId, line, 0, nullptr) == nullptr) return nullptr;
        if (regions.count == 0) return nullptr;
        NODE* region = regions.array[0];
        if (!ExtendRegion(region, std::min(address, region->start), std::max(address + size, region->End()), fileId,
                          line))
            return nullptr;
        freeNode = FindFree(address);
    }
    if (freeNode == nullptr) return nullptr;
    return Carve(freeNode, address, size, size, flags & ~0x30000u, fileId, line, nodeSize);
}

int XQEXTERNALHEAP::FreeNode(NODE* node, uint32_t fileId, int line) {
    if (node == nullptr || node->Kind() != NODE::KIND_ALLOCATED) return 0;
    if (XQTypeCast<XQEXTERNALHEAP>(XQHeap_LookUpIndex(node->heapIndex)) != this) return 0;
    if (node->tablePosition < 0 || node->tablePosition >= allocated.count ||
        allocated.array[node->tablePosition] != node)
        return 0;
    if (fileId == 0) {
        fileId = node->fileId;
        line = static_cast<int>(node->Line());
    }
    TableRemove(allocated, node);
    NODE* before = TableFind(freeBlocks, node->start, true);
    NODE* after = nullptr;
    if (before != nullptr && before->start > node->start) {
        after = before;
        before = nullptr;
    } else if (before != nullptr && before->tablePosition + 1 < freeBlocks.count) {
        after = freeBlocks.array[before->tablePosition + 1];
    }
    if (before != nullptr && before->regionIndex != node->regionIndex) before = nullptr;
    if (after != nullptr && after->regionIndex != node->regionIndex) after = nullptr;
    bool ok = true;
    NODE* result = nullptr;
    if (before != nullptr && before->End() == node->start) {
        ResizeFree(before, before->start, before->size + node->size);
        result = before;
        if (after != nullptr && after->start == before->End()) {
            uint64_t extra = after->size;
            RemoveFree(after);
            DeleteNode(after);
            ResizeFree(before, before->start, before->size + extra);
        }
        DeleteNode(node);
    } else if (after != nullptr && after->start == node->End()) {
        // Its start moves down; the free table stays in order because nothing lies in between.
        ResizeFree(after, node->start, after->size + node->size);
        result = after;
        DeleteNode(node);
    } else {
        NODE* freeNode = node;
        if (node->alignment & 0x20) {
            freeNode = NewNode(XQEXTERNALHEAP_STANDARD_NODE_SIZE, fileId, line);
            if (freeNode == nullptr) {
                DeleteNode(node);
                return 0;
            }
            freeNode->start = node->start;
            freeNode->size = node->size;
            freeNode->regionIndex = node->regionIndex;
            DeleteNode(node);
        }
        freeNode->fileId = fileId;
        freeNode->kindAndLine = MakeKind(NODE::KIND_FREE, line);
        freeNode->frontGap = 0;
        freeNode->alignment = 0;
        freeNode->category = 0;
        if (!InsertFree(freeNode)) {
            DeleteNode(freeNode);
            return 0;
        }
        result = freeNode;
    }
    if ((options & XQEXTERNALHEAP_OPTION_RETURN_FREE_REGIONS) && backing != nullptr && result != nullptr &&
        result->regionIndex >= 0 && result->regionIndex < regions.count) {
        NODE* region = regions.array[result->regionIndex];
        if (region->start == result->start && region->size == result->size && region->link == backing)
            ReleaseRegion(region, result);
    }
    return ok ? 1 : 0;
}

XQEXTERNALHEAP_NODE* XQEXTERNALHEAP::AllocateNodeLocked(uint64_t size, uint32_t alignment, uint32_t flags,
                                                        uint32_t fileId, int line) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    if (alignment != 0) flags = (flags & ~(0x1Fu << 24)) | (static_cast<uint32_t>(FloorLog2(alignment)) << 24);
    return AllocateNode(size, alignment, flags, fileId, line, XQEXTERNALHEAP_STANDARD_NODE_SIZE);
}

int XQEXTERNALHEAP::FreeNodeLocked(XQEXTERNALHEAP_NODE* node, uint32_t fileId, int line) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return FreeNode(node, fileId, line);
}

// ---- whole-heap operations ----

void XQEXTERNALHEAP::DropAllRecords() {
    for (TABLE* table : {&allocated, &freeBlocks}) {
        for (int32_t i = 0; i < table->count; ++i) DeleteNode(table->array[i]);
        table->count = 0;
        table->total = 0;
        table->ordered = 1;
        table->lastFound = -1;
    }
    for (int32_t i = 0; i < regions.count; ++i) {
        NODE* region = regions.array[i];
        if (region->link != nullptr && region->link == backing)
            XQHeap_FreeIn(backing, reinterpret_cast<void*>(region->start), kFileHash, __LINE__);
        DeleteNode(region);
    }
    regions.count = 0;
    regions.total = 0;
    regions.ordered = 1;
    regions.lastFound = -1;
    classBitmap = 0;
    for (NODE*& head : rings) head = nullptr;
}

void XQEXTERNALHEAP::Clear() {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    while (regions.count > 0) {
        NODE* region = regions.array[regions.count - 1];
        NODE* freeNode = nullptr;
        if (!(options & XQEXTERNALHEAP_OPTION_NO_LOOKUP_AT_RELEASE)) {
            freeNode = FindFree(region->start);
            if (freeNode != nullptr && freeNode->regionIndex != region->regionIndex) freeNode = nullptr;
        }
        ReleaseRegion(region, freeNode);
    }
    // Records left over (blocks still allocated, free space split by them) lie in regions that
    // no longer exist: drop them so that none keeps a stale region key.
    DropAllRecords();
    UnregisterIndex();
}

void XQEXTERNALHEAP::Reset(XQHEAPINTERFACE* bookkeepingHeap, XQHEAPINTERFACE* backingHeap, const char* heapName) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    Clear();
    for (TABLE* table : {&allocated, &freeBlocks, &regions}) {
        if (table->array != nullptr) XQHeap_FreeIn(bookkeeping, table->array, kFileHash, __LINE__);
        table->array = nullptr;
        table->capacity = 0;
        table->peakCount = 0;
        table->peakTotal = 0;
    }
    bookkeeping = bookkeepingHeap != nullptr ? bookkeepingHeap : get_global_heap();
    backing = backingHeap;
    name = heapName;
}

void XQEXTERNALHEAP::GetAddressRange(uintptr_t* low, uintptr_t* high) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    *low = 0;
    *high = 0;
    if (regions.count == 0) return;
    if (!regions.ordered) TableSort(regions);
    *low = regions.array[0]->start;
    uint64_t end = 0;
    for (int32_t i = 0; i < regions.count; ++i) end = std::max(end, regions.array[i]->End());
    *high = end;
}

uint64_t XQEXTERNALHEAP::GetLargestFreeBlock(uint32_t alignment) {
    uint64_t a = std::max(alignment, 1u);
    uint64_t best = 0;
    NODE* bestNode = nullptr;
    for (NODE* head : rings) {
        if (head == nullptr) continue;
        NODE* node = head;
        do {
            uint64_t aligned = RoundUp(node->start, a);
            if (aligned >= node->start && aligned < node->End() && (bestNode == nullptr || node->size > best)) {
                best = node->size;
                bestNode = node;
            }
            node = node->Next();
        } while (node != head);
    }
    return bestNode == nullptr ? 0 : bestNode->End() - RoundUp(bestNode->start, a);
}

int XQEXTERNALHEAP::_CheckIntegrity(int, uint32_t, int) {
    uint64_t seen = 0;
    for (int c = 0; c < 64; ++c) {
        NODE* head = rings[c];
        if (head == nullptr) continue;
        seen |= uint64_t{1} << c;
        NODE* node = head;
        int64_t steps = 0;
        do {
            if (node->size == 0 || FloorLog2(node->size) != c) return 0;
            if (node->Next()->Prev() != node || node->Prev()->Next() != node) return 0;
            if (node->tablePosition < 0 || node->tablePosition >= freeBlocks.count ||
                freeBlocks.array[node->tablePosition] != node)
                return 0;
            node = node->Next();
            if (++steps > freeBlocks.count) return 0;
        } while (node != head);
    }
    if (seen != classBitmap) return 0;
    for (TABLE* table : {&allocated, &regions, &freeBlocks}) {
        if (table->count < 0 || table->capacity < table->count) return 0;
        if (table->count > 0 && table->array == nullptr) return 0;
        NODE* previousFree[1] = {nullptr};
        for (int32_t i = 0; i < table->count; ++i) {
            NODE* node = table->array[i];
            if (node == nullptr || node->tablePosition != i || node->Kind() != table->kind) return 0;
            if (node->size == 0 || node->start + node->size < node->start) return 0;
            if (node->regionIndex < 0 || node->regionIndex >= regions.count) return 0;
            NODE* region = regions.array[node->regionIndex];
            if (node->start < region->start || node->End() > region->End()) return 0;
            if (table->keepOrdered && table->ordered && i > 0 && table->array[i - 1]->start >= node->start) return 0;
            if (table == &allocated) {
                if (node->Slack() >= node->size) return 0;
                if (XQTypeCast<XQEXTERNALHEAP>(XQHeap_LookUpIndex(node->heapIndex)) != this) return 0;
            }
            if (table == &freeBlocks) {
                if (node->Next() == nullptr || node->Next()->Prev() != node) return 0;
                NODE* previous = previousFree[0];
                if (previous != nullptr && previous->regionIndex == node->regionIndex && previous->End() >= node->start)
                    return 0;
                previousFree[0] = node;
            }
        }
    }
    return 1;
}

// ---- heap interface ----

void* XQEXTERNALHEAP::_Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) {
    NODE* node = AllocateNode(size, alignment, flags, fileHash, line, XQEXTERNALHEAP_STANDARD_NODE_SIZE);
    if (node != nullptr) return reinterpret_cast<void*>(node->Address());
    XQHEAP_OUT_OF_MEMORY_HANDLER handler =
        outOfMemoryHandler != nullptr ? outOfMemoryHandler : XQHeap_GetOutOfMemoryHandler();
    if (handler != nullptr) {
        XQHEAPINTERFACE* retry = handler(this, size, alignment, flags, fileHash, line);
        if (retry == this) {
            node = AllocateNode(size, alignment, flags, fileHash, line, XQEXTERNALHEAP_STANDARD_NODE_SIZE);
            if (node != nullptr) return reinterpret_cast<void*>(node->Address());
        } else if (retry != nullptr) {
            if (void* block = XQHeap_Allocate(retry, size, alignment, flags, fileHash, line, 0)) return block;
        }
    }
    if (breakOnFailure) host::BreakIfDebuggerAttached();
    return nullptr;
}

void XQEXTERNALHEAP::_Free(void* block, uint32_t fileHash, int line) {
    NODE* node = FindAllocated(reinterpret_cast<uintptr_t>(block));
    if (node != nullptr && node->Address() == reinterpret_cast<uintptr_t>(block)) FreeNode(node, fileHash, line);
}

int XQEXTERNALHEAP::_AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                               XQHEAPINTERFACE* memoryOwner) {
    return AddRegionNode(reinterpret_cast<uintptr_t>(start), size, fileHash, line, regionFlags, memoryOwner) != nullptr;
}
int XQEXTERNALHEAP::_RemoveRegion(void* start, uint64_t) { return RemoveRegionAt(reinterpret_cast<uintptr_t>(start)); }
int XQEXTERNALHEAP::_RemoveRegion(void* start) { return RemoveRegionAt(reinterpret_cast<uintptr_t>(start)); }

XQEXTERNALHEAP_NODE* XQEXTERNALHEAP::WalkCurrent(XQHEAP_WALK* walk) const {
    return walk == nullptr ? nullptr : reinterpret_cast<NODE*>(walk->cursor[4]);
}

namespace {
uint64_t Where(const void* address) { return reinterpret_cast<uintptr_t>(address); }
}  // namespace

uint64_t XQEXTERNALHEAP::GetBlockSize(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    if (node == nullptr) return 0;
    return node->Kind() == NODE::KIND_ALLOCATED ? node->size - node->Slack() : node->size;
}
uint64_t XQEXTERNALHEAP::GetBlockSize(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node == nullptr ? 0 : node->size - node->Slack();
}
uint64_t XQEXTERNALHEAP::GetSpareSize(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node == nullptr ? 0 : node->Slack();
}
uint64_t XQEXTERNALHEAP::GetBlockAlignment(XQHEAP_WALK* walk) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_ALLOCATED ? uint64_t{1} << (node->alignment & 0x1F) : 1;
}
uint64_t XQEXTERNALHEAP::GetBlockAlignment(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node != nullptr ? uint64_t{1} << (node->alignment & 0x1F) : 1;
}
int XQEXTERNALHEAP::IsObjectBlock(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_ALLOCATED ? node->category >> 7 : 0;
}
int XQEXTERNALHEAP::IsObjectBlock(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node != nullptr ? node->category >> 7 : 0;
}
uint32_t* XQEXTERNALHEAP::GetBlockFile(XQHEAP_WALK* walk, uint32_t* out, const void*) {
    NODE* node = WalkCurrent(walk);
    *out = node != nullptr ? node->fileId : 0;
    return out;
}
uint32_t* XQEXTERNALHEAP::GetBlockFile(uint32_t* out, const void* address) {
    NODE* node = FindAllocated(Where(address));
    *out = node != nullptr ? node->fileId : 0;
    return out;
}
int XQEXTERNALHEAP::GetBlockLine(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr ? static_cast<int>(node->Line()) : 0;
}
int XQEXTERNALHEAP::GetBlockLine(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node != nullptr ? static_cast<int>(node->Line()) : 0;
}
uint8_t XQEXTERNALHEAP::GetBlockMode(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_ALLOCATED ? node->category & 0x7F : 0;
}
uint8_t XQEXTERNALHEAP::GetBlockMode(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node != nullptr ? node->category & 0x7F : 0;
}
uint64_t XQEXTERNALHEAP::GetBlockTag(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_ALLOCATED ? reinterpret_cast<uintptr_t>(node->link) : 0;
}
uint64_t XQEXTERNALHEAP::GetBlockTag(const void* address) {
    NODE* node = FindAllocated(Where(address));
    return node != nullptr ? reinterpret_cast<uintptr_t>(node->link) : 0;
}
void XQEXTERNALHEAP::SetBlockTag(void* address, uint64_t tag) {
    if (NODE* node = FindAllocated(Where(address))) node->link = reinterpret_cast<void*>(tag);
}
int XQEXTERNALHEAP::IsFreeBlock(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_FREE;
}
int XQEXTERNALHEAP::IsFreeBlock(const void* address) { return FindFree(Where(address)) != nullptr; }
int XQEXTERNALHEAP::IsAllocatedBlock(XQHEAP_WALK* walk, const void*) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_ALLOCATED;
}
int XQEXTERNALHEAP::IsAllocatedBlock(const void* address) { return FindAllocated(Where(address)) != nullptr; }
int XQEXTERNALHEAP::IsRegion(XQHEAP_WALK* walk) {
    NODE* node = WalkCurrent(walk);
    return node != nullptr && node->Kind() == NODE::KIND_REGION;
}
int XQEXTERNALHEAP::_IsValidBlock(const void* address) {
    return FindAllocated(Where(address)) != nullptr || FindFree(Where(address)) != nullptr;
}
int XQEXTERNALHEAP::_Contains(const void* address) { return FindRegion(Where(address)) != nullptr; }

// ---- walks ----
// Cursor words: 0 mode (0 regions, 1 all blocks, 2 free blocks), 1 free position, 2 allocated
// position, 3 region position plus one (0: not started), 4 current record.

XQEXTERNALHEAP_NODE* XQEXTERNALHEAP::WalkBegin(XQHEAP_WALK* walk) {
    for (uint64_t& word : walk->cursor) word = 0;
    walk->cursor[0] = walk->blocks == 0 ? 0 : (walk->freeOnly ? 2 : 1);
    return WalkNext(walk);
}

XQEXTERNALHEAP_NODE* XQEXTERNALHEAP::WalkNext(XQHEAP_WALK* walk) {
    uint64_t* c = walk->cursor;
    NODE* result = nullptr;
    if (c[0] == 0) {
        if (c[3] == 0 && !regions.ordered) TableSort(regions);
        if (c[3] == 0) c[3] = 1;
        if (c[3] - 1 < static_cast<uint64_t>(regions.count)) {
            result = regions.array[c[3] - 1];
            ++c[3];
        } else {
            c[0] = walk->freeOnly ? 2 : 1;
            c[1] = c[2] = 0;
        }
    }
    if (result == nullptr && c[0] != 0) {
        if (c[1] == 0 && c[2] == 0) {
            if (!freeBlocks.ordered) TableSort(freeBlocks);
            if (c[0] == 1 && !allocated.ordered) TableSort(allocated);
        }
        NODE* f = c[1] < static_cast<uint64_t>(freeBlocks.count) ? freeBlocks.array[c[1]] : nullptr;
        NODE* a = c[0] == 1 && c[2] < static_cast<uint64_t>(allocated.count) ? allocated.array[c[2]] : nullptr;
        if (a != nullptr && (f == nullptr || a->start <= f->start)) {
            result = a;
            ++c[2];
        } else if (f != nullptr) {
            result = f;
            ++c[1];
        }
    }
    c[4] = reinterpret_cast<uintptr_t>(result);
    return result;
}

// ---- hooks ----

int XQEXTERNALHEAP::BlockHook1(NODE*, uint64_t, uint64_t, uint64_t, uint64_t) { return 0; }
int XQEXTERNALHEAP::BlockHook2(NODE*, uint64_t) { return 0; }
int XQEXTERNALHEAP::BlockHook3(NODE*, uint64_t) { return 0; }
int XQEXTERNALHEAP::BlockHook4(NODE*) { return 1; }

int XQEXTERNALHEAP::BlockHook1Locked(uint64_t address, uint64_t a, uint64_t b, uint64_t c) {
    NODE* node;
    {
        XQCRITICAL_SECTION_SCOPE hold(&lock);
        node = FindAllocated(address);
    }
    return node == nullptr ? 0 : BlockHook1(node, address, a, b, c);
}
int XQEXTERNALHEAP::BlockHook2Locked(uint64_t address) {
    NODE* node;
    {
        XQCRITICAL_SECTION_SCOPE hold(&lock);
        node = FindAllocated(address);
    }
    return node == nullptr ? 0 : BlockHook2(node, address);
}
int XQEXTERNALHEAP::BlockHook3Locked(uint64_t address) {
    NODE* node;
    {
        XQCRITICAL_SECTION_SCOPE hold(&lock);
        node = FindAllocated(address);
    }
    return node == nullptr ? 0 : BlockHook3(node, address);
}
int XQEXTERNALHEAP::BlockHook4Locked(uint64_t address) {
    NODE* node;
    {
        XQCRITICAL_SECTION_SCOPE hold(&lock);
        node = FindAllocated(address);
    }
    return node == nullptr ? 0 : BlockHook4(node);
}

XQEXTERNALHEAP* XQExternalHeapNode_GetHeap(const XQEXTERNALHEAP_NODE* node) {
    if (node == nullptr || node->Kind() != XQEXTERNALHEAP_NODE::KIND_ALLOCATED) return nullptr;
    return XQTypeCast<XQEXTERNALHEAP>(XQHeap_LookUpIndex(node->heapIndex));
}
