#include "engine/base/file/folder_cache.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_system.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_dump.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqfilesystem_folder_cache");
constexpr uint32_t kAllocFlags = XQHEAP_FLAG_NO_OOM_HANDLERS;
constexpr uint32_t kSuccess = XQFILE_SUCCESS;
constexpr uint32_t kOutOfMemory = XQFILE_OUT_OF_MEMORY;
constexpr int32_t kNoIndex = 0x7FFFFFFF;
constexpr uint64_t kMaxPath = 4096;

void RecordError(uint32_t* first, uint32_t* last, uint32_t code) {
    if (*first == 0) *first = code;
    *last = code;
}

void* Allocate(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t size, bool zero) {
    if (cache->Heap == nullptr) return nullptr;
    return XQHeap_Allocate(cache->Heap, size, 16, kAllocFlags | (zero ? XQHEAP_FLAG_ZERO : 0), kFileHash, __LINE__, 0);
}

void Release(XQFILESYSTEM_FOLDER_CACHE* cache, void* block) {
    if (block != nullptr && cache->Heap != nullptr) XQHeap_FreeIn(cache->Heap, block, kFileHash, __LINE__);
}

size_t NameLength(const char* name) { return strnlen(name, 232); }

bool SameName(const XQFILESYSTEM_ENTRY* entry, const char* name, size_t length) {
    return length <= 232 && NameLength(entry->Name) == length && std::memcmp(entry->Name, name, length) == 0;
}

void Unlink(XQFILESYSTEM_FOLDER_NODE* node) {
    if (node->Older != nullptr && node->Newer != nullptr) {
        node->Older->Newer = node->Newer;
        node->Newer->Older = node->Older;
    }
    node->Older = node->Newer = nullptr;
}

void MoveToFront(XQFILESYSTEM_FOLDER_CACHE* cache, XQFILESYSTEM_FOLDER_NODE* node) {
    Unlink(node);
    XQFILESYSTEM_FOLDER_NODE* head = &cache->List;
    node->Older = head->Older;
    node->Newer = head;
    head->Older->Newer = node;
    head->Older = node;
}

bool ListEmpty(const XQFILESYSTEM_FOLDER_CACHE* cache) { return cache->List.Older == &cache->List; }

XQFILESYSTEM_FOLDER_NODE* LeastRecent(XQFILESYSTEM_FOLDER_CACHE* cache) {
    return ListEmpty(cache) ? nullptr : cache->List.Newer;
}

void FreeNode(XQFILESYSTEM_FOLDER_CACHE* cache, XQFILESYSTEM_FOLDER_NODE* node, uint32_t code) {
    XQFolderNode_Destroy(node, code);
    node->~XQFILESYSTEM_FOLDER_NODE();
    Release(cache, node);
}

int32_t Search(const XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key, bool* found) {
    int32_t lo = 0, hi = cache->Count;
    while (lo < hi) {
        int32_t mid = lo + (hi - lo) / 2;
        uint64_t k = cache->Nodes[mid]->Key;
        if (k == key) {
            *found = true;
            return mid;
        }
        if (k < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    *found = false;
    return lo;
}

// Removes the slot and halves the array when it falls below half use.
void RemoveSlot(XQFILESYSTEM_FOLDER_CACHE* cache, int32_t at) {
    std::memmove(cache->Nodes + at, cache->Nodes + at + 1,
                 sizeof(XQFILESYSTEM_FOLDER_NODE*) * static_cast<size_t>(cache->Count - at - 1));
    --cache->Count;
    cache->Nodes[cache->Count] = nullptr;
    if (cache->Capacity > 2 && cache->Count < cache->Capacity / 2) {
        int32_t capacity = cache->Capacity / 2;
        void* smaller = XQHeap_Reallocate(cache->Heap, cache->Nodes, sizeof(void*) * static_cast<uint64_t>(capacity),
                                          16, kAllocFlags, kFileHash, __LINE__, 0);
        if (smaller != nullptr) {
            cache->Nodes = static_cast<XQFILESYSTEM_FOLDER_NODE**>(smaller);
            cache->Capacity = capacity;
        }
    }
}

void RemoveNodeByKey(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key) {
    bool found = false;
    int32_t at = Search(cache, key, &found);
    if (!found) return;
    XQFILESYSTEM_FOLDER_NODE* node = cache->Nodes[at];
    RemoveSlot(cache, at);
    FreeNode(cache, node, XQFILESYSTEM_UNMOUNTED);
}

XQFILESYSTEM_FOLDER_NODE* NodeOfKey(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key) {
    if (key == cache->RootKey) return cache->Root;
    bool found = false;
    int32_t at = Search(cache, key, &found);
    return found ? cache->Nodes[at] : nullptr;
}

// Refreshes the parent's copy of a folder's own entry, when the parent is cached.
void RefreshInParent(XQFILESYSTEM_FOLDER_NODE* node) {
    if (node->ParentKey == 0) return;
    XQFILESYSTEM_FOLDER_NODE* parent = NodeOfKey(node->Cache, node->ParentKey);
    if (parent == nullptr) return;
    size_t length = NameLength(node->Entry.Name);
    for (int32_t i = 0; i < parent->Count(); ++i) {
        XQFILESYSTEM_ENTRY* e = parent->Entries[i];
        if (e != nullptr && SameName(e, node->Entry.Name, length)) {
            *e = node->Entry;
            return;
        }
    }
}

void FillRecord(XQFILESYSTEM_FOLDER_NODE* node, int32_t index, XQFILESYSTEM_ENTRY_REF* out) {
    XQFILESYSTEM* device = node->Cache->Device;
    out->Device = device;
    out->Node = node;
    out->Entry = node->Entries[index];
    out->Index = index;
    out->Location = device->ChainOffset(node->Entry.FirstSector, static_cast<uint64_t>(index) * 256);
}

}  // namespace

uint64_t XQFolderCache_Key(const char* normalisedPath) { return XQHash64_String8(normalisedPath); }

uint64_t XQFolderCache_ChildKey(uint64_t parentKey, bool parentIsRoot, const char* name) {
    uint64_t key = parentIsRoot ? parentKey : XQHash64_Combine8(parentKey, "/");
    return XQHash64_Combine8(key, name, static_cast<int32_t>(NameLength(name)));
}

bool XQFolderCache_Normalise(const char* path, char* out, uint64_t capacity) {
    if (capacity < 2) return false;
    uint64_t length = 1;
    out[0] = '/';
    const char* p = path;
    while (*p == '/') ++p;
    while (*p != 0) {
        const char* start = p;
        while (*p != 0 && *p != '/') ++p;
        uint64_t n = static_cast<uint64_t>(p - start);
        bool followed = *p == '/';
        while (*p == '/') ++p;
        if (followed && n == 1 && start[0] == '.') continue;
        if (followed && n == 2 && start[0] == '.' && start[1] == '.') {
            if (length > 1) {
                while (length > 1 && out[length - 1] != '/') --length;
                if (length > 1) --length;  // the separator before the removed segment
            }
            continue;
        }
        if (length > 1) {
            if (length + 1 >= capacity) return false;
            out[length++] = '/';
        }
        if (length + n >= capacity) return false;
        std::memcpy(out + length, start, n);
        length += n;
    }
    out[length] = 0;
    return true;
}

XQFILESYSTEM_FOLDER_CACHE::XQFILESYSTEM_FOLDER_CACHE() {
    List.Older = &List;
    List.Newer = &List;
}

XQFILESYSTEM_FOLDER_CACHE::~XQFILESYSTEM_FOLDER_CACHE() { Deinit(XQFILESYSTEM_UNMOUNTED); }

uint32_t XQFILESYSTEM_FOLDER_CACHE::Init(XQHEAPINTERFACE* parentHeap, uint64_t regionSize) {
    if (!ListEmpty(this) || Heap != nullptr) return XQFILESYSTEM_ALREADY_INITIALIZED;
    if (parentHeap == nullptr || regionSize == 0) return Deinit(kOutOfMemory);
    void* heapBlock =
        XQHeap_Allocate(parentHeap, sizeof(XQHEAP), 16, XQHEAP_FLAG_OBJECT | kAllocFlags, kFileHash, __LINE__, 0);
    if (heapBlock == nullptr) return Deinit(kOutOfMemory);
    ParentHeap = parentHeap;
    Heap = new (heapBlock) XQHEAP(1);
    Region = XQHeap_Allocate(parentHeap, regionSize, 16, kAllocFlags, kFileHash, __LINE__, 0);
    if (Region == nullptr) return Deinit(kOutOfMemory);
    RegionSize = regionSize;
    Heap->Configure(0, nullptr, "XQFILESYSTEM::FOLDER_CACHE::Init");
    if (!Heap->AddRegion(Region, RegionSize, kFileHash, __LINE__, 0, nullptr)) return Deinit(kOutOfMemory);
    Heap->fallback = nullptr;  // a full region shows as a failed allocation
    RootKey = XQFolderCache_Key("/");
    return kSuccess;
}

uint32_t XQFILESYSTEM_FOLDER_CACHE::Deinit(uint32_t code) {
    RecordError(&FirstError, &LastError, code);
    if (Heap != nullptr) {
        XQFolderCache_Clear(this);
        if (Heap->GetAllocatedBlockCount() != 0 && XQLog_IsEnabled() != 0) {
            XQSTRING dump(ParentHeap, 0, 1, true, kFileHash, __LINE__);
            XQHeap_DumpCsv(Heap, &dump, 0);
            const char* text = dump.GetText8();
            XQFORMAT_ARGUMENTS<1> list{XQFORMAT_ARGUMENT{&text, XQFormat_String8}};
            XQLog_Print("xqfilesystem_folder_cache", "XQFILESYSTEM::FOLDER_CACHE::Deinit", 134, "HEAP_DUMP", u"{0}",
                        list.List());
        }
        if (Region != nullptr) Heap->_RemoveRegion(Region);
        Heap->~XQHEAP();
        XQHeap_FreeIn(ParentHeap, Heap, kFileHash, __LINE__);
        Heap = nullptr;
    }
    if (Region != nullptr) XQHeap_FreeIn(ParentHeap, Region, kFileHash, __LINE__);
    Region = nullptr;
    RegionSize = 0;
    Nodes = nullptr;
    Root = nullptr;
    Count = Capacity = 0;
    List.Older = List.Newer = &List;
    return LastError;
}

void XQFolderCache_Clear(XQFILESYSTEM_FOLDER_CACHE* cache) {
    for (int32_t i = 0; i < cache->Count; ++i) FreeNode(cache, cache->Nodes[i], XQFILESYSTEM_UNMOUNTED);
    Release(cache, cache->Nodes);
    cache->Nodes = nullptr;
    cache->Count = cache->Capacity = 0;
    if (cache->Root != nullptr) FreeNode(cache, cache->Root, XQFILESYSTEM_UNMOUNTED);
    cache->Root = nullptr;
    cache->List.Older = cache->List.Newer = &cache->List;
}

uint32_t XQFolderCache_Reset(XQFILESYSTEM_FOLDER_CACHE* cache) {
    XQFolderCache_Clear(cache);
    if (cache->Heap == nullptr || cache->Device == nullptr) return kOutOfMemory;
    cache->Nodes = static_cast<XQFILESYSTEM_FOLDER_NODE**>(Allocate(cache, 2 * sizeof(void*), true));
    if (cache->Nodes == nullptr) return kOutOfMemory;
    cache->Capacity = 2;
    cache->RootKey = XQFolderCache_Key("/");
    void* block = Allocate(cache, sizeof(XQFILESYSTEM_FOLDER_NODE), true);
    if (block == nullptr) return kOutOfMemory;
    auto* root = new (block) XQFILESYSTEM_FOLDER_NODE();
    root->Cache = cache;
    root->Key = cache->RootKey;
    root->ParentKey = 0;
    root->Location = 32;
    root->Entry = cache->Device->Header.Root;
    root->Heap = cache->Heap;
    uint32_t code = XQFolderNode_Load(root, true);
    if (code != kSuccess) {
        // The root cannot be held: the device answers this until the next format or mount.
        root->~XQFILESYSTEM_FOLDER_NODE();
        Release(cache, root);
        return code;
    }
    cache->Root = root;
    return kSuccess;
}

uint32_t XQFolderNode_Destroy(XQFILESYSTEM_FOLDER_NODE* node, uint32_t code) {
    RecordError(&node->FirstError, &node->LastError, code);
    Unlink(node);
    int32_t count = static_cast<int32_t>(node->EntryArrayBytes / sizeof(void*));
    XQFILESYSTEM_FOLDER_CACHE* cache = node->Cache;
    if (node->Entries != nullptr) {
        for (int32_t i = 0; i < count; ++i) Release(cache, node->Entries[i]);
        Release(cache, node->Entries);
    }
    node->Entries = nullptr;
    node->EntryArrayBytes = 0;
    node->Location = 0;
    node->Entry.Size = 0;
    return code;
}

uint32_t XQFolderNode_Load(XQFILESYSTEM_FOLDER_NODE* node, bool allowSmallerBuffer) {
    XQFILESYSTEM_FOLDER_CACHE* cache = node->Cache;
    XQFILESYSTEM* device = cache->Device;
    uint64_t count = node->Entry.Size / 256;
    if (count == 0) return kSuccess;
    // Sizes come from the container: a folder can never hold more entries than the container has bytes.
    if (node->Entry.Size % 256 != 0 || node->Entry.Size >= device->Header.TotalSize)
        return XQFolderNode_Destroy(node, XQFILESYSTEM_CORRUPT);
    node->Entries = static_cast<XQFILESYSTEM_ENTRY**>(Allocate(cache, count * sizeof(void*), true));
    if (node->Entries == nullptr) return XQFolderNode_Destroy(node, kOutOfMemory);
    node->EntryArrayBytes = count * sizeof(void*);
    for (uint64_t i = 0; i < count; ++i) {
        node->Entries[i] = static_cast<XQFILESYSTEM_ENTRY*>(Allocate(cache, sizeof(XQFILESYSTEM_ENTRY), true));
        if (node->Entries[i] == nullptr) return XQFolderNode_Destroy(node, kOutOfMemory);
    }
    if (node->Entry.FirstSector == 0) return XQFolderNode_Destroy(node, XQFILESYSTEM_CORRUPT);
    uint64_t sector = device->Header.SectorSize;
    uint64_t bytes = count * 256;
    uint64_t want = static_cast<uint64_t>(device->LongestRun(node->Entry.FirstSector)) * sector;
    if (want > bytes) want = (bytes + 255) / 256 * 256;
    if (want < 256) want = 256;
    void* buffer = nullptr;
    // The buffer is temporary: it may come from the parent heap, leaving the region for nodes.
    for (;;) {
        buffer = XQHeap_Allocate(cache->ParentHeap, want, 16, kAllocFlags, kFileHash, __LINE__, 0);
        if (buffer != nullptr || !allowSmallerBuffer || want / 2 < sector) break;
        want = want / 2 / 256 * 256;
    }
    if (buffer == nullptr) return XQFolderNode_Destroy(node, kOutOfMemory);
    want = want / 256 * 256;
    uint64_t done = 0;
    uint32_t code = kSuccess;
    while (done < bytes) {
        uint64_t piece = bytes - done < want ? bytes - done : want;
        code = device->ReadChain(node->Entry.FirstSector, buffer, done, piece);
        if (code != kSuccess) break;
        for (uint64_t at = 0; at < piece; at += 256)
            std::memcpy(node->Entries[(done + at) / 256], static_cast<uint8_t*>(buffer) + at, 256);
        done += piece;
    }
    XQHeap_FreeIn(cache->ParentHeap, buffer, kFileHash, __LINE__);
    if (code != kSuccess) return XQFolderNode_Destroy(node, code);
    return kSuccess;
}

XQFILESYSTEM_FOLDER_NODE* XQFolderCache_FindNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key, int32_t* position) {
    if (key == cache->RootKey) return cache->Root;
    bool found = false;
    int32_t at = Search(cache, key, &found);
    if (found) {
        MoveToFront(cache, cache->Nodes[at]);
        return cache->Nodes[at];
    }
    if (position != nullptr) *position = at;
    return nullptr;
}

uint32_t XQFolderCache_EvictLeastRecent(XQFILESYSTEM_FOLDER_CACHE* cache) {
    if (cache->Root != nullptr) MoveToFront(cache, cache->Root);
    XQFILESYSTEM_FOLDER_NODE* victim = LeastRecent(cache);
    if (victim == nullptr || victim == cache->Root) return XQFolderCache_Reset(cache);
    bool found = false;
    int32_t at = Search(cache, victim->Key, &found);
    if (!found) return XQFILE_NOT_FOUND;
    RemoveSlot(cache, at);
    FreeNode(cache, victim, XQFILESYSTEM_UNMOUNTED);
    return kSuccess;
}

uint32_t XQFolderCache_DropNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key) {
    bool found = false;
    int32_t at = Search(cache, key, &found);
    if (!found) return XQFILE_NOT_FOUND;
    XQFILESYSTEM_FOLDER_NODE* node = cache->Nodes[at];
    RemoveSlot(cache, at);
    FreeNode(cache, node, XQFILESYSTEM_UNMOUNTED);
    return kSuccess;
}

uint32_t XQFolderCache_AddNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t parentKey, uint64_t key,
                               const XQFILESYSTEM_ENTRY_REF* record, XQFILESYSTEM_FOLDER_NODE** out, int32_t position) {
    if (key == 0) return XQFILE_INVALID_NAME;
    if (record == nullptr || out == nullptr || record->Entry == nullptr || record->Location == 0 ||
        record->Location == -1)
        return XQFILESYSTEM_INVALID_PARAMETER;
    *out = nullptr;
    // Eviction may free the node the record points into: keep what is needed.
    const XQFILESYSTEM_ENTRY entry = *record->Entry;
    const int64_t location = record->Location;
    for (;;) {
        if (cache->Heap == nullptr) return kOutOfMemory;
        if (cache->Count >= cache->Capacity) {
            void* larger =
                XQHeap_Reallocate(cache->Heap, cache->Nodes, sizeof(void*) * static_cast<uint64_t>(cache->Capacity + 1),
                                  16, kAllocFlags, kFileHash, __LINE__, 0);
            if (larger == nullptr) {
                if (ListEmpty(cache) && cache->Root == nullptr) return kOutOfMemory;
                uint32_t evicted = XQFolderCache_EvictLeastRecent(cache);
                if (evicted != kSuccess) return evicted;
                position = kNoIndex;
                continue;
            }
            cache->Nodes = static_cast<XQFILESYSTEM_FOLDER_NODE**>(larger);
            cache->Nodes[cache->Capacity] = nullptr;
            ++cache->Capacity;
        }
        void* block = Allocate(cache, sizeof(XQFILESYSTEM_FOLDER_NODE), true);
        uint32_t code = kOutOfMemory;
        XQFILESYSTEM_FOLDER_NODE* node = nullptr;
        if (block != nullptr) {
            node = new (block) XQFILESYSTEM_FOLDER_NODE();
            node->Cache = cache;
            node->Key = key;
            node->ParentKey = parentKey;
            node->Location = static_cast<uint64_t>(location);
            node->Entry = entry;
            node->Heap = cache->Heap;
            code = XQFolderNode_Load(node, false);
        }
        if (code == kSuccess) {
            bool found = false;
            int32_t at = position != kNoIndex && position <= cache->Count ? position : Search(cache, key, &found);
            std::memmove(cache->Nodes + at + 1, cache->Nodes + at,
                         sizeof(void*) * static_cast<size_t>(cache->Count - at));
            cache->Nodes[at] = node;
            ++cache->Count;
            MoveToFront(cache, node);
            *out = node;
            return kSuccess;
        }
        if (node != nullptr) {
            node->~XQFILESYSTEM_FOLDER_NODE();
            Release(cache, node);
        }
        if (code != kOutOfMemory) return code;
        if (ListEmpty(cache)) return kOutOfMemory;
        bool rootOnly = cache->List.Older == cache->Root && cache->List.Newer == cache->Root;
        uint32_t evicted = XQFolderCache_EvictLeastRecent(cache);
        if (evicted != kSuccess) return evicted;
        if (rootOnly) {
            // The whole cache was reset and still the node does not fit.
            if (cache->Root != nullptr) Unlink(cache->Root);
            return kOutOfMemory;
        }
        position = kNoIndex;
    }
}

uint32_t XQFolderCache_FindFolder(XQFILESYSTEM_FOLDER_CACHE* cache, const char* path, XQFILESYSTEM_FOLDER_NODE** out) {
    if (cache == nullptr) return kOutOfMemory;
    if (out == nullptr || path == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    *out = nullptr;
    char normal[kMaxPath];
    if (!XQFolderCache_Normalise(path, normal, sizeof normal)) return XQFILE_INVALID_NAME;
    if (cache->Root == nullptr) {
        uint32_t code = XQFolderCache_Reset(cache);
        if (code != kSuccess) return code;
    }
    uint64_t key = XQFolderCache_Key(normal);
    if (key == 0 || key == cache->RootKey) return *out = cache->Root, kSuccess;
    if (XQFILESYSTEM_FOLDER_NODE* node = XQFolderCache_FindNode(cache, key, nullptr)) return *out = node, kSuccess;
    XQFILESYSTEM_FOLDER_NODE* current = cache->Root;
    uint64_t currentKey = cache->RootKey;
    const char* p = normal + 1;
    while (*p != 0) {
        const char* end = p;
        while (*end != 0 && *end != '/') ++end;
        uint64_t childKey = XQHash64_String8(normal, static_cast<int32_t>(end - normal));
        int32_t position = kNoIndex;
        XQFILESYSTEM_FOLDER_NODE* child = XQFolderCache_FindNode(cache, childKey, &position);
        if (child == nullptr) {
            size_t length = static_cast<size_t>(end - p);
            int32_t index = -1;
            for (int32_t i = 0; i < current->Count(); ++i)
                if (current->Entries[i] != nullptr && SameName(current->Entries[i], p, length)) {
                    index = i;
                    break;
                }
            if (index < 0) return XQFILE_NOT_FOUND;
            if (current->Entries[index]->Kind != XQFILE_ENTRY_FOLDER) return XQFILE_INVALID_TYPE;
            XQFILESYSTEM_ENTRY_REF record;
            FillRecord(current, index, &record);
            uint32_t code = XQFolderCache_AddNode(cache, currentKey, childKey, &record, &child, position);
            if (code != kSuccess) return code;
        }
        current = child;
        currentKey = childKey;
        p = *end == '/' ? end + 1 : end;
    }
    *out = current;
    return kSuccess;
}

uint32_t XQFolderNode_FindEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, XQFILESYSTEM_ENTRY_REF* out) {
    if (node == nullptr || name == nullptr || out == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    size_t length = strnlen(name, 233);
    for (int32_t i = 0; i < node->Count(); ++i)
        if (node->Entries[i] != nullptr && SameName(node->Entries[i], name, length)) {
            FillRecord(node, i, out);
            return kSuccess;
        }
    return XQFILE_NOT_FOUND;
}

uint32_t XQFolderCache_FindEntry(XQFILESYSTEM_FOLDER_CACHE* cache, const char* path, XQFILESYSTEM_ENTRY_REF* out) {
    if (cache == nullptr) return kOutOfMemory;
    if (path == nullptr || out == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    *out = XQFILESYSTEM_ENTRY_REF{};
    const char* slash = std::strrchr(path, '/');
    char folder[kMaxPath];
    const char* name = path;
    if (slash != nullptr) {
        uint64_t n = static_cast<uint64_t>(slash - path);
        if (n + 1 > sizeof folder) return XQFILE_INVALID_NAME;
        std::memcpy(folder, path, n);
        folder[n] = 0;
        name = slash + 1;
    } else {
        folder[0] = 0;
    }
    XQFILESYSTEM_FOLDER_NODE* node = nullptr;
    uint32_t code = XQFolderCache_FindFolder(cache, folder, &node);
    if (code != kSuccess) return code;
    while (*name == '/') ++name;
    return XQFolderNode_FindEntry(node, name, out);
}

uint32_t XQFolderNode_GetEntryAt(XQFILESYSTEM_FOLDER_NODE* node, int32_t index, XQFILESYSTEM_ENTRY_REF* out) {
    if (node == nullptr || out == nullptr || index < 0 || index >= node->Count()) return XQFILESYSTEM_INVALID_PARAMETER;
    FillRecord(node, index, out);
    return kSuccess;
}

uint32_t XQFolderNode_ListEntries(XQFILESYSTEM_FOLDER_NODE* node, XQFILE_INFO* array, int32_t first, int32_t count) {
    if (node == nullptr || first < 0 || count < 0 || first > node->Count() || count > node->Count() - first)
        return XQFILESYSTEM_INVALID_INDEX;
    for (int32_t i = 0; i < count; ++i) {
        XQFILE_INFO* info = &array[i];
        const XQFILESYSTEM_ENTRY* e = node->Entries[first + i];
        XQPath_Init(info);
        size_t n = NameLength(e->Name);
        if (n > 231) n = 231;
        std::memcpy(info->Name, e->Name, n);
        info->Name[n] = 0;
        info->Size = e->Size;
        info->ModifiedTime = e->Time;
        info->Attributes = e->Kind == XQFILE_ENTRY_FOLDER ? XQFILE_ATTRIBUTES_FOLDER : 0;
    }
    return kSuccess;
}

uint32_t XQFolderNode_AddEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, uint32_t kind,
                               XQFILESYSTEM_ENTRY_REF* out) {
    if (name == nullptr) return XQFILE_INVALID_NAME;
    if (out == nullptr || node == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    XQFILESYSTEM_ENTRY_REF existing;
    if (XQFolderNode_FindEntry(node, name, &existing) == kSuccess) return XQFILE_ALREADY_EXISTS;
    XQFILESYSTEM_FOLDER_CACHE* cache = node->Cache;
    int32_t a = node->Count();
    uint64_t needed = static_cast<uint64_t>(a + 1) * sizeof(void*);
    if (node->EntryArrayBytes < needed) {
        void* larger = XQHeap_Reallocate(cache->Heap, node->Entries, needed, 16, kAllocFlags, kFileHash, __LINE__, 0);
        if (larger == nullptr) return kOutOfMemory;
        node->Entries = static_cast<XQFILESYSTEM_ENTRY**>(larger);
        std::memset(reinterpret_cast<uint8_t*>(node->Entries) + node->EntryArrayBytes, 0,
                    needed - node->EntryArrayBytes);
        node->EntryArrayBytes = needed;
    }
    auto* entry = static_cast<XQFILESYSTEM_ENTRY*>(Allocate(cache, sizeof(XQFILESYSTEM_ENTRY), true));
    if (entry == nullptr) return kOutOfMemory;
    size_t n = strnlen(name, 232);
    std::memcpy(entry->Name, name, n);
    entry->Kind = kind;
    entry->Time = cache->Device->Now();
    XQFILESYSTEM_ENTRY_REF self;
    self.Device = cache->Device;
    self.Node = node;
    self.Entry = &node->Entry;
    self.Location = static_cast<int64_t>(node->Location);
    self.Index = kNoIndex;
    uint32_t code = node->Location == 0
                        ? XQFILESYSTEM_INTERNAL_ERROR
                        : cache->Device->WriteFolderEntry(&self, entry, static_cast<uint64_t>(a) * 256, 256);
    if (code != kSuccess) {
        Release(cache, entry);
        node->Entries[a] = nullptr;
        // The folder's own entry may have changed in the container: load it again when next asked.
        return code;
    }
    node->Entries[a] = entry;
    RefreshInParent(node);
    FillRecord(node, a, out);
    return kSuccess;
}

uint32_t XQFolderNode_InsertEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, uint32_t kind,
                                  XQFILESYSTEM_ENTRY_REF* out) {
    if (name == nullptr) return XQFILE_INVALID_NAME;
    if (out == nullptr || node == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    XQFILESYSTEM_ENTRY_REF existing;
    if (XQFolderNode_FindEntry(node, name, &existing) == kSuccess) return XQFILE_ALREADY_EXISTS;
    XQFILESYSTEM_FOLDER_CACHE* cache = node->Cache;
    for (;;) {
        uint32_t code = XQFolderNode_AddEntry(node, name, kind, out);
        if (code != kOutOfMemory) return code;
        MoveToFront(cache, node);
        if (LeastRecent(cache) == node) {
            // The only node: start the cache afresh and build this folder again.
            XQFILESYSTEM_ENTRY entry = node->Entry;
            uint64_t key = node->Key, parentKey = node->ParentKey;
            int64_t location = static_cast<int64_t>(node->Location);
            bool isRoot = node == cache->Root;
            code = XQFolderCache_Reset(cache);
            if (code != kSuccess) return code;
            if (isRoot) {
                node = cache->Root;
            } else {
                XQFILESYSTEM_ENTRY_REF record;
                record.Device = cache->Device;
                record.Entry = &entry;
                record.Location = location;
                code = XQFolderCache_AddNode(cache, parentKey, key, &record, &node, kNoIndex);
                if (code != kSuccess) return code;
            }
            return XQFolderNode_AddEntry(node, name, kind, out);
        }
        code = XQFolderCache_EvictLeastRecent(cache);
        if (code != kSuccess) return code;
    }
}

uint32_t XQFolderNode_RemoveLastEntry(XQFILESYSTEM_FOLDER_NODE* node) {
    if (node == nullptr) return XQFILESYSTEM_INVALID_PARAMETER;
    XQFILESYSTEM_FOLDER_CACHE* cache = node->Cache;
    int32_t count = node->Count();
    if (count <= 0) {
        node->Entry.Size = 0;
        return XQFILE_NOT_FOUND;
    }
    XQFILESYSTEM_ENTRY* last = node->Entries[count - 1];
    if (last != nullptr && last->Kind == XQFILE_ENTRY_FOLDER)
        RemoveNodeByKey(cache, XQFolderCache_ChildKey(node->Key, node == cache->Root, last->Name));
    XQFILESYSTEM_ENTRY saved = node->Entry;
    node->Entry.Size -= 256;
    node->Entry.Time = cache->Device->Now();
    uint32_t code = node->Location == 0
                        ? XQFILESYSTEM_INTERNAL_ERROR
                        : cache->Device->WriteEntryAt(static_cast<int64_t>(node->Location), &node->Entry);
    if (code != kSuccess) {
        // The container still holds the folder as it was: drop the node so that the next lookup
        // loads it again from there.
        node->Entry = saved;
        if (node == cache->Root) {
            XQFolderCache_Reset(cache);
        } else {
            XQFolderCache_DropNode(cache, node->Key);
        }
        return code;
    }
    Release(cache, last);
    node->Entries[count - 1] = nullptr;
    RefreshInParent(node);
    return kSuccess;
}
