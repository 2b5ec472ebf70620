#pragma once
// The folder cache of a container file system (XQFILESYSTEM): for every folder that has been
// looked up, a node holds copies of all its 256-byte entries, so path lookups, listings and entry
// changes do not reread the container. Nodes are found by the CRC-64 of the folder's normalised
// path (kept in an array sorted by that key) and kept in a most-recently-used list. Nodes and
// entry copies come from a private heap over a fixed region; when the region is full, the least
// recently used nodes are dropped and the operation is tried again. The cache has no lock of its
// own: every call comes from an operation of its device, under the device lock.

#include <cstdint>

#include "engine/base/platform/file_device.h"

struct XQHEAPINTERFACE;
class XQHEAP;
class XQFILESYSTEM;

// One entry of a container folder, in memory and on disk (little-endian).
struct XQFILESYSTEM_ENTRY {
    char Name[232];  // NUL-terminated when shorter
    uint64_t Size;   // a folder's is 256 x its entry count
    int64_t Time;    // engine milliseconds of the last change
    uint32_t Kind;   // XQFILE_ENTRY_FILE or XQFILE_ENTRY_FOLDER
    uint32_t FirstSector;
};
static_assert(sizeof(XQFILESYSTEM_ENTRY) == 256);

struct XQFILESYSTEM_FOLDER_CACHE;

struct XQFILESYSTEM_FOLDER_NODE {
    XQFILESYSTEM_FOLDER_NODE* Older = nullptr;  // list links
    XQFILESYSTEM_FOLDER_NODE* Newer = nullptr;
    XQFILESYSTEM_FOLDER_CACHE* Cache = nullptr;
    uint64_t Key = 0;
    uint64_t ParentKey = 0;
    uint64_t EntryArrayBytes = 0;
    XQFILESYSTEM_ENTRY** Entries = nullptr;
    uint32_t FirstError = 0;
    uint32_t LastError = 0;
    uint64_t Location = 0;  // of the folder's own entry; 32 for the root, 0 when torn down
    XQFILESYSTEM_ENTRY Entry{};
    XQHEAPINTERFACE* Heap = nullptr;

    int32_t Count() const { return static_cast<int32_t>(Entry.Size / 256); }
};

// Where an entry lives: its folder's node, its copy there, its file offset and index.
struct XQFILESYSTEM_ENTRY_REF {
    XQFILESYSTEM* Device = nullptr;
    XQFILESYSTEM_FOLDER_NODE* Node = nullptr;
    XQFILESYSTEM_ENTRY* Entry = nullptr;
    int64_t Location = -1;
    int32_t Index = 0x7FFFFFFF;
};

struct XQFILESYSTEM_FOLDER_CACHE {
    XQFILESYSTEM_FOLDER_CACHE();
    ~XQFILESYSTEM_FOLDER_CACHE();
    XQFILESYSTEM_FOLDER_CACHE(const XQFILESYSTEM_FOLDER_CACHE&) = delete;
    XQFILESYSTEM_FOLDER_CACHE& operator=(const XQFILESYSTEM_FOLDER_CACHE&) = delete;

    uint32_t Init(XQHEAPINTERFACE* parentHeap, uint64_t regionSize);
    uint32_t Deinit(uint32_t code);

    int32_t Count = 0;
    int32_t Capacity = 0;
    uint64_t RootKey = 0;
    XQFILESYSTEM_FOLDER_NODE* Root = nullptr;
    XQFILESYSTEM_FOLDER_NODE** Nodes = nullptr;
    XQFILESYSTEM_FOLDER_NODE List;  // List.Older: most recently used, List.Newer: least recently used
    XQFILESYSTEM* Device = nullptr;
    XQHEAP* Heap = nullptr;
    void* Region = nullptr;
    uint64_t RegionSize = 0;
    XQHEAPINTERFACE* ParentHeap = nullptr;
    uint32_t FirstError = 0;
    uint32_t LastError = 0;
};

// The key of a normalised path, and a child's key from its parent's.
uint64_t XQFolderCache_Key(const char* normalisedPath);
uint64_t XQFolderCache_ChildKey(uint64_t parentKey, bool parentIsRoot, const char* name);
// Writes the normalised form of a path (at most capacity bytes with the NUL); false when it does not fit.
bool XQFolderCache_Normalise(const char* path, char* out, uint64_t capacity);

uint32_t XQFolderCache_Reset(XQFILESYSTEM_FOLDER_CACHE* cache);
void XQFolderCache_Clear(XQFILESYSTEM_FOLDER_CACHE* cache);
uint32_t XQFolderCache_FindFolder(XQFILESYSTEM_FOLDER_CACHE* cache, const char* path, XQFILESYSTEM_FOLDER_NODE** out);
uint32_t XQFolderCache_FindEntry(XQFILESYSTEM_FOLDER_CACHE* cache, const char* path, XQFILESYSTEM_ENTRY_REF* out);
XQFILESYSTEM_FOLDER_NODE* XQFolderCache_FindNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key, int32_t* position);
uint32_t XQFolderCache_AddNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t parentKey, uint64_t key,
                               const XQFILESYSTEM_ENTRY_REF* record, XQFILESYSTEM_FOLDER_NODE** out, int32_t position);
uint32_t XQFolderCache_EvictLeastRecent(XQFILESYSTEM_FOLDER_CACHE* cache);
uint32_t XQFolderCache_DropNode(XQFILESYSTEM_FOLDER_CACHE* cache, uint64_t key);

uint32_t XQFolderNode_Load(XQFILESYSTEM_FOLDER_NODE* node, bool allowSmallerBuffer);
uint32_t XQFolderNode_Destroy(XQFILESYSTEM_FOLDER_NODE* node, uint32_t code);
uint32_t XQFolderNode_FindEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, XQFILESYSTEM_ENTRY_REF* out);
uint32_t XQFolderNode_GetEntryAt(XQFILESYSTEM_FOLDER_NODE* node, int32_t index, XQFILESYSTEM_ENTRY_REF* out);
uint32_t XQFolderNode_ListEntries(XQFILESYSTEM_FOLDER_NODE* node, XQFILE_INFO* array, int32_t first, int32_t count);
uint32_t XQFolderNode_InsertEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, uint32_t kind,
                                  XQFILESYSTEM_ENTRY_REF* out);
uint32_t XQFolderNode_AddEntry(XQFILESYSTEM_FOLDER_NODE* node, const char* name, uint32_t kind,
                               XQFILESYSTEM_ENTRY_REF* out);
uint32_t XQFolderNode_RemoveLastEntry(XQFILESYSTEM_FOLDER_NODE* node);
