#pragma once
// XQCONTEXTMANAGER: creates and destroys resource contexts in the background. A create request
// loads its package on an asynchronous thread; its completion runs on the thread that updates
// that thread (the main thread through the update list), where the context is registered in its
// database and the callbacks are called. Destroys run at once, are queued on the thread, or abort
// a create still pending. Creates that run out of memory are undone and retried one at a time.

#include <atomic>
#include <cstdint>

#include "engine/base/threads/async_thread.h"
#include "engine/graphics/resource/resource.h"

class XQCONTEXTMANAGER;
struct XQCONTEXTMANAGER_DESC;

// Result classes handed to the callbacks.
enum XQCONTEXTMANAGER_RESULT : int32_t {
    XQCONTEXTMANAGER_RESULT_SUCCESS = 0,
    XQCONTEXTMANAGER_RESULT_FAILED = 1,
    XQCONTEXTMANAGER_RESULT_ABORTED = 2,
};
XQCONTEXTMANAGER_RESULT XQContextManager_MapResult(uint32_t code);

// Result of a synchronous destroy that failed to unload.
inline constexpr uint32_t XQCONTEXTMANAGER_DESTROY_FAILED = 0xDC587CE9u;

struct XQCONTEXTMANAGER_CALLBACK_RECORD {
    uint32_t Result;  // the callback may overwrite it
    uint32_t IsDestroy;
    XQCONTEXTMANAGER_DESC* Desc;
};
using XQCONTEXTMANAGER_RECORD_CALLBACK = void (*)(XQCONTEXTMANAGER_CALLBACK_RECORD* record);
using XQCONTEXTMANAGER_ARGUMENT_CALLBACK = void (*)(XQCONTEXTMANAGER_RESULT result, bool isDestroy,
                                                    XQRESOURCE* database, XQRESOURCECONTEXT* parent,
                                                    XQRESOURCECONTEXT* context, uint32_t contextName,
                                                    const char* fileName, uint64_t userData, void* userPointer,
                                                    uint32_t code);
using XQCONTEXTMANAGER_RESULT_CALLBACK = void (*)(XQCONTEXTMANAGER_RESULT result, uint64_t userData);

// The description of a context to create; it begins with the create description of the load.
struct XQCONTEXTMANAGER_DESC : public XQRESOURCECONTEXT_CREATE_DESC {
    uint64_t Reserved = 0;
    XQRESOURCE* ParentDatabase = nullptr;
    XQRESOURCECONTEXT* ParentContext = nullptr;
    XQRESOURCECONTEXT* Context = nullptr;
    uint8_t RequestFlag4 = 0;  // copied into bit 4 of the request's flags
    uint8_t RequestFlag3 = 0;  // copied into bit 3
    int32_t InsertAtBack = 1;
    int32_t Priority = XQASYNCTHREAD::NORMAL;
    uint64_t UserData = 0;
    void* UserPointer = nullptr;
    XQCONTEXTMANAGER_RECORD_CALLBACK RecordCallback = nullptr;
    XQCONTEXTMANAGER_ARGUMENT_CALLBACK ArgumentCallback = nullptr;
    XQCONTEXTMANAGER_RESULT_CALLBACK ResultCallback = nullptr;

    void CallCompletionCallback(bool isDestroy, uint32_t code);
    bool HasCallback() const { return RecordCallback || ArgumentCallback || ResultCallback; }
};

class XQCONTEXTMANAGER {
public:
    enum STAGE : uint8_t { STAGE_QUEUED = 0, STAGE_CREATED = 1, STAGE_SELECTED = 2, STAGE_FAILED = 4, STAGE_NEW = 5 };
    enum OPERATION : uint8_t { CREATE = 0, SELECT = 1, NONE = 2 };

    class REQUEST : public XQASYNCTHREAD_REQUEST {
    public:
        XQBASECLASS_DECLARE(REQUEST, "XQCONTEXTMANAGER::REQUEST", XQ_UNREFLECTED, XQASYNCTHREAD_REQUEST);

        explicit REQUEST(bool ownedByManager = false);
        ~REQUEST() override;

        // Runs on the asynchronous thread.
        void Execute() override { Function(); }
        // Runs on the updating thread once the request completed.
        void Finish() override { Callback(); }
        void Function();
        void Callback();

        void SetDesc(const XQCONTEXTMANAGER_DESC* desc);
        void CallCreateCallbacks(uint32_t code);
        void CallDestroyCallbacks(uint32_t code);

        REQUEST* PendingNext = nullptr;
        REQUEST* PendingPrev = nullptr;
        // Written by the asynchronous thread while it runs the request, read by the updating thread.
        std::atomic<uint8_t> Stage{STAGE_NEW};
        uint8_t Operation = NONE;
        uint8_t MarkedForDestruction = 0;
        uint8_t OwnedByManager = 0;
        char FileNameBuffer[256] = {};
        XQCONTEXTMANAGER_DESC Desc;
        XQCONTEXTMANAGER* Manager = nullptr;
        // The destroy report stored while a create is pending.
        uint8_t HasDestroyReport = 0;
        uint64_t DestroyUserData = 0;
        void* DestroyUserPointer = nullptr;
        XQCONTEXTMANAGER_RECORD_CALLBACK DestroyRecordCallback = nullptr;
        XQCONTEXTMANAGER_ARGUMENT_CALLBACK DestroyArgumentCallback = nullptr;
    };

    XQCONTEXTMANAGER() = default;
    ~XQCONTEXTMANAGER();
    XQCONTEXTMANAGER(const XQCONTEXTMANAGER&) = delete;
    XQCONTEXTMANAGER& operator=(const XQCONTEXTMANAGER&) = delete;

    // Attaches to the thread (null: the global asynchronous thread); false when attached already.
    bool Create(XQASYNCTHREAD* thread);
    bool Detach();

    bool AddCreateRequest(const XQCONTEXTMANAGER_DESC* desc, REQUEST* request);
    bool AddCreateRequestWithDatabase(REQUEST* request, XQRESOURCE* database, XQRESOURCECONTEXT* context,
                                      uint32_t contextName, const char* fileName,
                                      XQRESOURCEHANDLER_LIST* globalHandlers,
                                      XQRESOURCEALLOCATOR_LIST* globalAllocators, XQRESOURCEHANDLER_LIST* localHandlers,
                                      XQRESOURCEALLOCATOR_LIST* localAllocators,
                                      XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer,
                                      uint32_t loadOption, uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack,
                                      int32_t priority);
    bool AddCreateRequestWithParent(REQUEST* request, XQRESOURCECONTEXT* parent, XQRESOURCECONTEXT* context,
                                    uint32_t contextName, const char* fileName, XQRESOURCEHANDLER_LIST* globalHandlers,
                                    XQRESOURCEALLOCATOR_LIST* globalAllocators, XQRESOURCEHANDLER_LIST* localHandlers,
                                    XQRESOURCEALLOCATOR_LIST* localAllocators,
                                    XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer,
                                    uint32_t loadOption, uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack,
                                    int32_t priority);
    bool AddCreateRequestWithDatabase16(
        REQUEST* request, XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t contextName,
        const char16_t* fileName, XQRESOURCEHANDLER_LIST* globalHandlers, XQRESOURCEALLOCATOR_LIST* globalAllocators,
        XQRESOURCEHANDLER_LIST* localHandlers, XQRESOURCEALLOCATOR_LIST* localAllocators,
        XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer, uint32_t loadOption,
        uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack, int32_t priority);
    bool AddCreateRequestWithParent16(REQUEST* request, XQRESOURCECONTEXT* parent, XQRESOURCECONTEXT* context,
                                      uint32_t contextName, const char16_t* fileName,
                                      XQRESOURCEHANDLER_LIST* globalHandlers,
                                      XQRESOURCEALLOCATOR_LIST* globalAllocators, XQRESOURCEHANDLER_LIST* localHandlers,
                                      XQRESOURCEALLOCATOR_LIST* localAllocators,
                                      XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer,
                                      uint32_t loadOption, uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack,
                                      int32_t priority);

    // 1 done, 2 pending, 4 nothing pending and onlyIfPending set. After a wait for a running
    // create: 1 when it completed (and the destroy was carried out) during the wait, 2 when it
    // is still pending or was queued again.
    int AddDestroyRequest(XQRESOURCECONTEXT* context, XQCONTEXTMANAGER_RECORD_CALLBACK recordCallback,
                          uint64_t userData, void* userPointer, bool onlyIfPending, float waitSeconds, bool allowQueued,
                          XQCONTEXTMANAGER_ARGUMENT_CALLBACK argumentCallback);
    bool MarkRequestForDestruction(REQUEST* request, XQCONTEXTMANAGER_RECORD_CALLBACK recordCallback,
                                   XQCONTEXTMANAGER_ARGUMENT_CALLBACK argumentCallback, uint64_t userData,
                                   void* userPointer, bool onlyIfNotStarted);
    void AbortAllRequests();
    bool IsIdle() const { return QueuedDestroyCount == 0 && PendingRequestList == nullptr; }
    bool WaitUntilIdle();
    REQUEST* FindRequest(uint32_t contextName);
    // Draws the file names of the requests that are not merely queued, one line each, 16 apart.
    void DrawPendingRequests(float x, float y, float z, const void* transform, const void* material, uint32_t colour);

    void LinkPending(REQUEST* request);
    void UnlinkPending(REQUEST* request);

    REQUEST* PendingRequestList = nullptr;
    XQASYNCTHREAD* AsyncThread = nullptr;
    uint8_t IsCreated = 0;
    uint8_t InLowMemoryMode = 0;
    int32_t QueuedDestroyCount = 0;
};

// Hides every object of the context and its sub-contexts (to be deleted).
void XQContextManager_MarkObjectsForDelete(XQRESOURCECONTEXT* context);
// Type ids of context classes the manager never destroys asynchronously (the streaming context).
bool XQContextManager_IsStreamingContext(const XQRESOURCECONTEXT* context);
