#pragma once
// Resource packages, contexts and the resource database.
//
// A resource context (XQRESOURCECONTEXT) holds the objects loaded from one ".iff" package: a ZIP
// archive of name.type entries. Its object table keeps 64-byte records (XQRESOURCE_OBJECT) sorted
// by name hash; the handler registered for a record's type (XQRESOURCEHANDLER) turns the bytes
// into a live object. Contexts form trees and are registered in the process-wide database
// (XQRESOURCE), which indexes every record in a hash table keyed by its name hash.
//
// Packages are outside data: every count, size and offset of their directory is checked against
// the directory and the file before anything is allocated or read, decoded sizes are bounded by
// XQCOMPRESS_MAX_EXPANDED_SIZE, and "shared/" companion names cannot leave their folder.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQASYNCTHREAD;
class XQASYNCTHREAD_REQUEST;
class XQRESOURCE;
class XQRESOURCECONTEXT;
class XQRESOURCEHANDLER;
class XQSTREAM;
struct XQRESOURCECONTEXT_FILE_HEADER;
struct XQRESOURCECONTEXT_CREATE_DESC;

// Result codes.
inline constexpr uint32_t XQRESOURCE_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQRESOURCE_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQRESOURCE_ABORT = 0x0DE17694u;
inline constexpr uint32_t XQRESOURCE_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQRESOURCE_INVALID_NAME = 0xE71B236Au;      // a shared name that leaves its folder
inline constexpr uint32_t XQRESOURCE_NOT_A_PACKAGE = 0x5FA8FB58u;     // no ZIP end record
inline constexpr uint32_t XQRESOURCE_MULTI_DISK = 0x9DD2FF8Au;        // a multi-disk archive
inline constexpr uint32_t XQRESOURCE_BAD_HEADER = 0x2349EFEBu;        // bad directory or local record
inline constexpr uint32_t XQRESOURCE_EMPTY_ENTRY = 0xD80F1FF1u;       // empty entry that is not shared
inline constexpr uint32_t XQRESOURCE_BAD_SHARED_FILE = 0xF13ABE71u;   // neither gzip nor a local record
inline constexpr uint32_t XQRESOURCE_NOTHING_TO_PARSE = 0x4C806792u;  // no directory and no single image
inline constexpr uint32_t XQRESOURCE_BAD_GZIP = 0xAD7E4CACu;          // a gzip header that does not fit
inline constexpr uint32_t XQRESOURCE_UNKNOWN_ENCODING = 0xBDBDE09Fu;  // encoded bytes of another kind
inline constexpr uint32_t XQRESOURCE_UNKNOWN_METHOD = 0xD11C1686u;    // unsupported compression method
inline constexpr uint32_t XQRESOURCE_STORED_TOO_LARGE = 0x3649793Eu;  // stored data larger than its output
inline constexpr uint32_t XQRESOURCE_INFLATE_FAILED = 0x5B9333A2u;    // raw deflate failed
inline constexpr uint32_t XQRESOURCE_CRC_MISMATCH = 0x785C2250u;      // CRC-32 of the decoded bytes
inline constexpr uint32_t XQRESOURCE_CREATE_RUNNING = 0x07060A28u;    // a create is already running
inline constexpr uint32_t XQRESOURCE_BAD_DESCRIPTION = 0x2E3B7E0Du;   // no name, or neither file nor empty
inline constexpr uint32_t XQRESOURCE_NO_OBJECT_TABLE = 0xB6C78E9Du;   // loaded without an object table
inline constexpr uint32_t XQRESOURCE_INIT_FAILED = 0x23360CE8u;       // a handler's Init returned false
inline constexpr uint32_t XQRESOURCE_OPEN_CODE = 0x3E3509D0u;         // internal: open the package first

// Heap kinds.
inline constexpr uint32_t XQRESOURCE_KIND_DRAM = 0xBB05A9C1u;
inline constexpr uint32_t XQRESOURCE_KIND_VRAM = 0x411536D5u;
inline constexpr uint32_t XQRESOURCE_KIND_TEMP = 0x3DC6687Eu;
inline constexpr uint32_t XQRESOURCE_KIND_PTR = XQHash_Const8("PTR");

// Type hashes the loader knows.
inline constexpr uint32_t XQRESOURCE_TYPE_PNG = 0x83180390u;
inline constexpr uint32_t XQRESOURCE_TYPE_DDS = 0x780234CBu;
inline constexpr uint32_t XQRESOURCE_TYPE_TXT = 0x1C375F45u;
inline constexpr uint32_t XQRESOURCE_TYPE_TLD = 0x2F2E9874u;
inline constexpr uint32_t XQRESOURCE_TYPE_TXTR = 0x5C369069u;

// One object: 64 bytes.
struct XQRESOURCE_OBJECT {
    // Flag bits.
    static constexpr uint8_t ENCODED = 1;  // the bytes are a local record, a gzip member or a raw image
    static constexpr uint8_t PACKAGE = 2;  // the bytes came from the package (not from a shared file)
    static constexpr uint8_t HIDDEN = 4;   // never returned by a search

    uint32_t Name;
    uint32_t Type;
    uint32_t SourceFile;
    uint32_t Package;
    int32_t Offset;
    int32_t EndOffset;
    void* Data;
    uint8_t Initialised;
    uint8_t Shared;
    uint8_t OwnsData;
    uint8_t Flags;
    int32_t Index;
    XQRESOURCECONTEXT* Context;
    XQRESOURCE_OBJECT* HashNext;
    XQRESOURCE_OBJECT* HashPrev;
};
static_assert(sizeof(XQRESOURCE_OBJECT) == 64);

// Frees the record's data when it owns it (an object block is destroyed through its destructor).
void XQResourceObject_FreeData(XQRESOURCE_OBJECT* object);
// Frees owned data first, then stores the pointer, the owns flag and the encoded bit.
void XQResourceObject_SetData(XQRESOURCE_OBJECT* object, void* data, bool owned, bool encoded);
// Size in bytes of decoded, owned data (the heap block's size); 0 otherwise.
uint64_t XQResourceObject_GetDataSize(const XQRESOURCE_OBJECT* object);
// Fills name, type and shared flag from an entry name (split at the last '.'; a shared entry has
// 16 hexadecimal digits between its last two dots).
void XQResourceObject_ParseEntryName(XQRESOURCE_OBJECT* object, const char* name, int32_t length);
// Decodes the record's bytes (local record, gzip member or raw image) into the result heap (or
// the temporary heap for a shared record).
uint32_t XQResourceObject_Decode(XQRESOURCE_OBJECT* object, XQHEAPINTERFACE* resultHeap, XQHEAPINTERFACE* tempHeap,
                                 int32_t detailLevel, uint32_t allocFile, uint32_t allocLine);
// True for the types whose objects keep their bytes without a handler.
bool XQResource_IsDataOnlyType(uint32_t type);

// The object table.
struct XQRESOURCECONTEXT_FILE_HEADER {
    int32_t ItemCount;
    XQRESOURCE_OBJECT** Items;
    int32_t RecordCount;
    XQRESOURCE_OBJECT* Records;
    XQRESOURCECONTEXT* Owner;
};

bool XQResourceFileHeader_Init(XQRESOURCECONTEXT_FILE_HEADER* table, int32_t count, XQHEAPINTERFACE* heap,
                               uint32_t package, uint32_t allocFile, uint32_t allocLine);
XQRESOURCE_OBJECT* XQResourceFileHeader_Insert(XQRESOURCECONTEXT_FILE_HEADER* table, uint32_t name,
                                               XQHEAPINTERFACE* heap, bool append, uint32_t allocFile,
                                               uint32_t allocLine);
XQRESOURCE_OBJECT* XQResourceFileHeader_Search(const XQRESOURCECONTEXT_FILE_HEADER* table, uint32_t name,
                                               uint32_t type);
void XQResourceFileHeader_Sort(XQRESOURCECONTEXT_FILE_HEADER* table);
void XQResourceFileHeader_Free(XQRESOURCECONTEXT_FILE_HEADER* table);

// Circular handler lists; the head is a sentinel whose Owner is null.
struct XQRESOURCEHANDLER_LIST {
    XQRESOURCEHANDLER_LIST* Next = this;
    XQRESOURCEHANDLER_LIST* Prev = this;
    XQRESOURCEHANDLER* Owner = nullptr;

    XQRESOURCEHANDLER_LIST() = default;
    XQRESOURCEHANDLER_LIST(const XQRESOURCEHANDLER_LIST&) = delete;
    XQRESOURCEHANDLER_LIST& operator=(const XQRESOURCEHANDLER_LIST&) = delete;
    void Add(XQRESOURCEHANDLER* handler);
    void Remove(XQRESOURCEHANDLER* handler);
    XQRESOURCEHANDLER* Find(uint32_t type) const;
};

class XQRESOURCEHANDLER : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQRESOURCEHANDLER, "XQRESOURCEHANDLER", XQ_UNREFLECTED, XQBASECLASS);

    XQRESOURCEHANDLER() : XQRESOURCEHANDLER(0) {}
    explicit XQRESOURCEHANDLER(uint32_t type) : Type(type) { Links.Owner = this; }
    ~XQRESOURCEHANDLER() override;
    XQRESOURCEHANDLER(const XQRESOURCEHANDLER&) = delete;
    XQRESOURCEHANDLER& operator=(const XQRESOURCEHANDLER&) = delete;

    // True: Init2 runs on job threads, in parallel with other objects of the context.
    virtual bool InitOnJobThreads() { return false; }
    virtual bool QueryReserved() { return false; }
    // True: decoded bytes go to the temporary load heap (the handler does not keep them).
    virtual bool DecodeIntoTemp() { return false; }
    virtual bool Init(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER* table, XQRESOURCECONTEXT* context);
    virtual uint32_t* Init2(uint32_t* result, XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT* context);
    virtual bool Deinit(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER* table);
    virtual bool Deinit2(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER* table, int flag);
    // Runs after every object of the context is initialised.
    virtual uint32_t* Link(uint32_t* result, XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT* context);

    uint32_t Type;
    XQRESOURCEHANDLER_LIST Links;
};

// Allocator lists: (heap kind, heap) nodes in a circular list headed by a node of kind 0.
struct XQRESOURCEALLOCATOR {
    XQRESOURCEALLOCATOR* Next = this;
    XQRESOURCEALLOCATOR* Prev = this;
    uint32_t Kind = 0;
    XQHEAPINTERFACE* Heap = nullptr;

    XQRESOURCEALLOCATOR() = default;
    XQRESOURCEALLOCATOR(uint32_t kind, XQHEAPINTERFACE* heap) : Kind(kind), Heap(heap) {}
    XQRESOURCEALLOCATOR(const XQRESOURCEALLOCATOR&) = delete;
    XQRESOURCEALLOCATOR& operator=(const XQRESOURCEALLOCATOR&) = delete;
    // This node's heap, or the global heap when it has none.
    XQHEAPINTERFACE* GetHeap() const;
    void Add(XQRESOURCEALLOCATOR* node);
    void Remove(XQRESOURCEALLOCATOR* node);
    // The heap of the first node of that kind in the list headed here, or null.
    XQHEAPINTERFACE* FindHeap(uint32_t kind) const;
};
using XQRESOURCEALLOCATOR_LIST = XQRESOURCEALLOCATOR;

// Stage callback: (context, description, stage 0..3) -> result that replaces the current one.
using XQRESOURCE_STAGE_CALLBACK = uint32_t (*)(XQRESOURCECONTEXT* context, const XQRESOURCECONTEXT_CREATE_DESC* desc,
                                               int32_t stage);
using XQRESOURCE_CONTEXT_CALLBACK = uint32_t (*)(XQRESOURCECONTEXT* context, uint32_t result);
// Member callback of Get object member: (result, kind, context, record, user data).
using XQRESOURCE_MEMBER_CALLBACK = void* (*)(void* result, uint32_t kind, XQRESOURCECONTEXT* context,
                                             XQRESOURCE_OBJECT* object, void* userData);

struct XQRESOURCECONTEXT_CREATE_DESC {
    uint32_t ContextName = 0;
    const char* FileName = nullptr;
    XQHEAPINTERFACE* DramHeap = nullptr;
    XQHEAPINTERFACE* VramHeap = nullptr;
    XQHEAPINTERFACE* TempDramHeap = nullptr;
    XQHEAPINTERFACE* TempVramHeap = nullptr;
    XQRESOURCEALLOCATOR_LIST* LocalAllocatorList = nullptr;
    XQRESOURCEALLOCATOR_LIST* GlobalAllocatorList = nullptr;
    XQRESOURCEHANDLER_LIST* LocalHandlerList = nullptr;
    XQRESOURCEHANDLER_LIST* GlobalHandlerList = nullptr;
    uint8_t CreateEmpty = 0;
    uint8_t PreferWholeFile = 1;
    uint8_t AllowPartialRead = 1;
    uint8_t Serial = 0;
    uint8_t AllowMissingHandler = 0;
    uint32_t DetailLevel = 0;
    uint32_t AllocatorFilename = 0;
    uint32_t AllocatorLine = 0;
    XQRESOURCE_STAGE_CALLBACK StageCallback = nullptr;
};

struct XQRESOURCECONTEXT_LINKS {
    XQRESOURCECONTEXT* Next = nullptr;
    XQRESOURCECONTEXT* Prev = nullptr;
};

struct XQRESOURCECONTEXT_CREATE_REQUEST;

class XQRESOURCECONTEXT : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQRESOURCECONTEXT, "XQRESOURCECONTEXT", XQ_UNREFLECTED, XQBASECLASS);

    XQRESOURCECONTEXT();
    ~XQRESOURCECONTEXT() override;
    XQRESOURCECONTEXT(const XQRESOURCECONTEXT&) = delete;
    XQRESOURCECONTEXT& operator=(const XQRESOURCECONTEXT&) = delete;

    // Unloads everything, detaches and (with deleteWhenFlagged and DeleteContextOnDestroy)
    // deletes the context. Returns 1.
    virtual int Destroy(int deleteWhenFlagged);
    // Starts loading a package; 1 when loaded or still loading, 0 on failure (LastError).
    virtual int Create(const XQRESOURCECONTEXT_CREATE_DESC* desc, XQASYNCTHREAD_REQUEST* completion);
    virtual XQRESOURCE_OBJECT* GetObjectByOrdinal(uint32_t index);
    virtual XQRESOURCE_OBJECT* FindObject(uint32_t name, uint32_t type, bool searchParents, bool useDatabase);
    virtual int32_t GetObjectCount();
    virtual void* FindObjectMember(uint32_t name, uint32_t type, uint32_t kind, XQRESOURCE_MEMBER_CALLBACK callback,
                                   void* userData);
    virtual void* GetObjectMember(XQRESOURCE_OBJECT* object, uint32_t kind, XQRESOURCE_MEMBER_CALLBACK callback,
                                  void* userData);
    virtual XQRESOURCE_OBJECT* FindNextObjectInTree(XQRESOURCE_OBJECT* after, XQRESOURCECONTEXT* afterContext,
                                                    uint32_t name, uint32_t type);
    virtual XQRESOURCE_OBJECT* FindNextObject(XQRESOURCE_OBJECT* after, uint32_t name, uint32_t type);
    virtual XQRESOURCECONTEXT* NextSubContext(XQRESOURCECONTEXT* after);

    XQHEAPINTERFACE* GetHeapByKind(uint32_t kind) const;
    XQHEAPINTERFACE* GetAllocationHeap() const;
    XQHEAPINTERFACE* GetTemporaryHeap() const;
    XQHEAPINTERFACE* GetVramHeap() const;
    XQRESOURCE_OBJECT* AddObject(uint32_t name, XQHEAPINTERFACE* heap, bool append, uint32_t allocFile,
                                 uint32_t allocLine);
    XQRESOURCE_OBJECT* FindObjectWithContext(uint32_t name, uint32_t type, XQRESOURCECONTEXT** owner);
    // Loads one record's bytes: from the package stream, from memory or from a "shared/" file.
    uint32_t LoadObjectFileData(XQRESOURCE_OBJECT* object, XQSTREAM* stream, XQRESOURCEHANDLER* handler);

    XQRESOURCECONTEXT_LINKS Anchor;      // links in the parent's sub-context ring or the root ring
    XQRESOURCECONTEXT_LINKS HashAnchor;  // links in the database's context hash chain
    XQRESOURCEHANDLER_LIST* LocalHandlerList = nullptr;
    XQRESOURCE_CONTEXT_CALLBACK OnThreadCompletionCallback = nullptr;
    XQRESOURCE_CONTEXT_CALLBACK PreDecompressionCallback = nullptr;
    void* OnThreadCompletionCallbackUserData = nullptr;
    XQRESOURCEHANDLER_LIST* GlobalHandlerList = nullptr;
    uint32_t Name = 0;
    uint32_t AllocatorFilename = 0;
    uint32_t AllocatorLine = 0;
    XQHEAPINTERFACE* DramHeap = nullptr;
    XQHEAPINTERFACE* VramHeap = nullptr;
    XQHEAPINTERFACE* TempDramHeap = nullptr;
    XQHEAPINTERFACE* TempVramHeap = nullptr;
    XQRESOURCECONTEXT_FILE_HEADER* ContextFileHeader = nullptr;
    float LoadTime = 0;
    float CreateTime = 0;
    uint32_t LastError = 0;
    XQRESOURCECONTEXT* SubContextList = nullptr;  // first child of a circular ring
    XQRESOURCECONTEXT* ParentContext = nullptr;
    XQRESOURCE* ParentDatabase = nullptr;
    uint64_t OrdinalNumber = 0;
    int32_t DetailLevel = 0;
    uint8_t AbortFlag = 0;
    uint8_t AllowMissingResourceHandler = 0;
    uint8_t WasCreatedByContextManager = 0;
    uint8_t LowMemoryMode = 0;
    uint8_t DeleteContextOnDestroy = 0;
    uint8_t DoLoadFilePartially = 0;
    XQRESOURCECONTEXT_CREATE_REQUEST* CreateRequest = nullptr;
    int64_t CreateRequestId = -1;
    int64_t AsyncThreadRequestId = -1;
};

// Context operations used by the loader, the database and the context manager.
int XQResourceContext_Create(XQRESOURCECONTEXT* context, const XQRESOURCECONTEXT_CREATE_DESC* desc,
                             XQASYNCTHREAD_REQUEST* completion);
int XQResourceContext_CreateEmpty(XQRESOURCECONTEXT* context, uint32_t name, XQRESOURCEALLOCATOR_LIST* localAllocators,
                                  XQRESOURCEALLOCATOR_LIST* globalAllocators, uint32_t allocFile, uint32_t allocLine);
int XQResourceContext_Destroy(XQRESOURCECONTEXT* context, int deleteWhenFlagged);
void XQResourceContext_ApplyDesc(XQRESOURCECONTEXT* context, const XQRESOURCECONTEXT_CREATE_DESC* desc);
XQRESOURCEHANDLER* XQResourceContext_FindHandler(const XQRESOURCECONTEXT* context, uint32_t type);
// Unloads the objects; with parallelOnly only the objects of job-thread handlers are
// de-initialised and the table stays.
void XQResourceContext_UnloadObjects(XQRESOURCECONTEXT* context, bool parallelOnly);
void XQResourceContext_ReleaseRequest(XQRESOURCECONTEXT* context);
void XQResourceContext_Abort(XQRESOURCECONTEXT* context);
void XQResourceContext_DetachFromParent(XQRESOURCECONTEXT* context);
XQRESOURCECONTEXT* XQResourceContext_FindByName(XQRESOURCECONTEXT* list, uint32_t name);
// Processes "budget.txt" and "stringtable.txt"; *handled false for any other record. The stream
// reads a streamed entry (null: the create request's package stream).
uint32_t XQResourceContext_ProcessSpecialEntry(XQRESOURCECONTEXT* context, XQRESOURCE_OBJECT* object, XQSTREAM* stream,
                                               bool* handled);
// The resource handler asynchronous thread "XQResourceHandlerAsyncThread", started on first use.
XQASYNCTHREAD* XQResource_GetHandlerAsyncThread();
// Whether a shared entry name may be joined to a folder: no "..", no leading separator, no
// backslash and no device colon.
bool XQResource_IsSafeSharedName(const char* name, int32_t length);
