#pragma once
// The create request of a loading context and the steps the loader, the package parser and the
// streaming context share.

#include <cstdint>

#include "engine/base/compression/compression.h"
#include "engine/base/file/file.h"
#include "engine/base/threads/async_thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/graphics/resource/resource.h"

// A heap the loader allocates from, with the flags of every request (no out-of-memory handlers
// unless the context is in low-memory mode, and the memory budget of the package).
struct XQRESOURCE_LOAD_HEAP {
    XQHEAPINTERFACE* Heap = nullptr;
    uint32_t Flags = 0;
    void* Allocate(uint64_t size, uint32_t alignment, uint32_t fileHash, uint32_t line) const;
};

enum : int32_t {
    XQRESOURCE_HEAP_DRAM = 0,
    XQRESOURCE_HEAP_VRAM = 1,
    XQRESOURCE_HEAP_TEMP = 2,
    XQRESOURCE_HEAP_SYSTEM = 3,
};

struct XQRESOURCE_DECODE_JOB;

struct XQRESOURCECONTEXT_CREATE_REQUEST : public XQASYNCTHREAD_REQUEST {
    XQBASECLASS_DECLARE(XQRESOURCECONTEXT_CREATE_REQUEST, "XQRESOURCECONTEXT::CREATE_REQUEST", XQ_UNREFLECTED,
                        XQASYNCTHREAD_REQUEST);

    XQRESOURCECONTEXT_CREATE_REQUEST();
    ~XQRESOURCECONTEXT_CREATE_REQUEST() override;

    // Runs Finish on the resource handler thread.
    void Execute() override;
    // Waits for the decoding jobs, initialises and links the remaining records; the result.
    uint32_t FinishLoad();

    XQRESOURCECONTEXT_CREATE_DESC Desc;
    uint32_t PackageHash = 0;
    XQRESOURCECONTEXT* Context = nullptr;
    void* JobMemory = nullptr;
    XQFILEHANDLE Stream;
    uint8_t StreamOpened = 0;
    XQASYNCTHREAD_REQUEST* Completion = nullptr;
    XQTHREADEVENT CompletionEvent;
    XQRESOURCE_LOAD_HEAP Heaps[4];
    int64_t StartTicks = 0;
    int64_t ParseTicks = 0;
    uint8_t Async = 0;
    XQZIP_END End{};
    uint8_t* WholeFile = nullptr;
    uint64_t FileSize = 0;
    uint8_t SingleImage = 0;
    uint8_t OwnsDirectory = 0;
    const uint8_t* Directory = nullptr;
    int32_t OldRecordCount = 0;
    XQRESOURCE_OBJECT* OldRecords = nullptr;
    uint32_t OldRecordsWhole = 0;  // the old block still holds records that leave with it
    // The decode result, written by the decoding jobs and read with atomics. It is kept apart from the
    // request's own Result, which the handler thread's queue resets while the jobs may still be running:
    // sharing one word let that reset erase a failure a job had just recorded.
    uint32_t DecodeResult = XQRESOURCE_SUCCESS;
};

// Parses the directory (or the single image) held by the request into the context's table.
uint32_t XQResourceContext_ParsePackage(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                        bool serial);
// Decodes one record the way the loader does (heap by shared flag, single image and handler).
uint32_t XQResourceContext_DecodeRecord(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                        XQRESOURCE_OBJECT* object, XQRESOURCEHANDLER* handler);
// Drops the shared records from the item array (into a new array on success).
uint32_t XQResourceContext_Compact(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                   uint32_t result);
void XQResourceContext_DeleteRequest(XQRESOURCECONTEXT* context);

// Reads the package end records through a stream or from memory.
uint32_t XQResource_ReadEndFromStream(XQSTREAM* stream, XQZIP_END* end);
uint32_t XQResource_ReadEndFromMemory(const uint8_t* data, uint64_t size, XQZIP_END* end);
// Checks an end record against the file: the directory inside the file and at least 46 bytes
// of directory per entry.
uint32_t XQResource_CheckEnd(const XQZIP_END* end, uint64_t fileSize);
// Fills a record from a central directory header: name, type, shared flag, source file and the
// offsets (checked against the file).
uint32_t XQResource_RecordFromCentral(XQRESOURCE_OBJECT* object, const uint8_t* central, uint64_t fileSize);

inline uint16_t XQResource_Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t XQResource_Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
