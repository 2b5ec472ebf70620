#include "engine/graphics/resource/context_manager.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/update_list.h"
#include "engine/graphics/debugtext/debug_text.h"
#include "engine/graphics/resource/resource_database.h"

namespace {

// A context's request id is written by the queuing thread and cleared by the one that releases the
// load, so it is read and written atomically.
int64_t RequestIdOf(const XQRESOURCECONTEXT* context) {
    return __atomic_load_n(&context->AsyncThreadRequestId, __ATOMIC_ACQUIRE);
}

constexpr uint32_t kFileHash = XQHash_Const8("xqcontextmanager");
constexpr uint32_t kSuccess = XQRESOURCE_SUCCESS;
constexpr uint32_t kAbort = XQRESOURCE_ABORT;
constexpr uint32_t kOutOfMemory = XQRESOURCE_OUT_OF_MEMORY;
constexpr float kForever = 1.0e9f;

const char* CallbackNote(const XQCONTEXTMANAGER_DESC& desc) { return desc.HasCallback() ? "" : ": no callback"; }

// One line on the channel "XQCONTEXTMANAGER": {0} the context name, {1} the file name, then the
// further values in order.
void Line(const char* function, const char16_t* message, uint32_t name, const char* file, const char* note,
          const uint32_t* code = nullptr) {
    if (XQLog_IsEnabled() == 0) return;
    const char* fileText = file ? file : "";
    if (code != nullptr) {
        XQFORMAT_ARGUMENTS<4> args{
            XQFORMAT_ARGUMENT{&name, XQFormat_NameHash}, XQFORMAT_ARGUMENT{&fileText, XQFormat_String8},
            XQFORMAT_ARGUMENT{code, XQFormat_NameHash}, XQFORMAT_ARGUMENT{&note, XQFormat_String8}};
        XQLog_Print("xqcontextmanager", function, __LINE__, "XQCONTEXTMANAGER", message, args.List());
    } else {
        XQFORMAT_ARGUMENTS<3> args{XQFORMAT_ARGUMENT{&name, XQFormat_NameHash},
                                   XQFORMAT_ARGUMENT{&fileText, XQFormat_String8},
                                   XQFORMAT_ARGUMENT{&note, XQFormat_String8}};
        XQLog_Print("xqcontextmanager", function, __LINE__, "XQCONTEXTMANAGER", message, args.List());
    }
}

void Assert(const char* function, const char16_t* message, uint32_t name = 0) {
    XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{&name, XQFormat_NameHash}};
    XQDebugMessage_Assert("false", "XQLIBRARY", "XQRESOURCE", function, "xqcontextmanager", __LINE__, message,
                          args.List());
}

// Unlinks the request; the manager frees only the requests it allocated.
void DeleteRequest(XQCONTEXTMANAGER::REQUEST* request) {
    if (request->Manager != nullptr) request->Manager->UnlinkPending(request);
    if (request->OwnedByManager) XQBaseClass_Delete(request, XQBASECLASS_DELETE_FREE);
}

void DeleteContextWhenFlagged(XQRESOURCECONTEXT* context) {
    if (context != nullptr && context->DeleteContextOnDestroy) XQBaseClass_Delete(context, XQBASECLASS_DELETE_FREE);
}

}  // namespace

XQCONTEXTMANAGER_RESULT XQContextManager_MapResult(uint32_t code) {
    if (code == kSuccess) return XQCONTEXTMANAGER_RESULT_SUCCESS;
    if (code == kAbort) return XQCONTEXTMANAGER_RESULT_ABORTED;
    return XQCONTEXTMANAGER_RESULT_FAILED;
}

bool XQContextManager_IsStreamingContext(const XQRESOURCECONTEXT* context) {
    return context != nullptr && context->Cast(XQHash_Const8("XQSTREAMINGCONTEXT"), context) != nullptr;
}

void XQContextManager_MarkObjectsForDelete(XQRESOURCECONTEXT* context) {
    if (context == nullptr || XQContextManager_IsStreamingContext(context)) return;
    if (XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader) {
        for (int32_t i = 0; table->Items != nullptr && i < table->ItemCount; ++i)
            if (table->Items[i] != nullptr) table->Items[i]->Flags |= XQRESOURCE_OBJECT::HIDDEN;
    }
    if (XQRESOURCECONTEXT* head = context->SubContextList) {
        XQRESOURCECONTEXT* c = head;
        do {
            XQContextManager_MarkObjectsForDelete(c);
            c = c->Anchor.Next;
        } while (c != head && c != nullptr);
    }
}

// ---- descriptor ----

void XQCONTEXTMANAGER_DESC::CallCompletionCallback(bool isDestroy, uint32_t code) {
    if (!HasCallback()) return;
    if (code == kOutOfMemory) {
        Assert("XQCONTEXTMANAGER_DESC::CallCompletionCallback", u"Out of memory while creating resource {0}",
               ContextName);
    } else if (!isDestroy && code != kSuccess && code != kAbort && code != XQRESOURCE_NOT_FOUND &&
               code != 0xB1748C4Du && code != 0xEFD6BCEDu) {
        Assert("XQCONTEXTMANAGER_DESC::CallCompletionCallback", u"CreateFailed");
    }
    if (RecordCallback != nullptr) {
        XQCONTEXTMANAGER_CALLBACK_RECORD record{code, isDestroy ? 1u : 0u, this};
        RecordCallback(&record);
        code = record.Result;
    }
    XQCONTEXTMANAGER_RESULT mapped = XQContextManager_MapResult(code);
    if (ArgumentCallback != nullptr)
        ArgumentCallback(mapped, isDestroy, ParentDatabase, ParentContext, Context, ContextName, FileName, UserData,
                         UserPointer, code);
    if (ResultCallback != nullptr) ResultCallback(mapped, UserData);
}

// ---- request ----

XQCONTEXTMANAGER::REQUEST::REQUEST(bool ownedByManager)
    : XQASYNCTHREAD_REQUEST(XQASYNCTHREAD_REQUEST::SELF_COMPLETING), OwnedByManager(ownedByManager ? 1 : 0) {
    Desc.AllocatorFilename = kFileHash;
    Desc.AllocatorLine = 25;
    Result = kSuccess;
}

XQCONTEXTMANAGER::REQUEST::~REQUEST() {
    if (Manager != nullptr) Manager->UnlinkPending(this);
}

void XQCONTEXTMANAGER::REQUEST::SetDesc(const XQCONTEXTMANAGER_DESC* desc) {
    Desc = *desc;
    FileNameBuffer[0] = 0;
    if (desc->FileName != nullptr) {
        std::strncpy(FileNameBuffer, desc->FileName, sizeof(FileNameBuffer) - 1);
        FileNameBuffer[sizeof(FileNameBuffer) - 1] = 0;
    }
    Desc.FileName = FileNameBuffer;
    Flags =
        static_cast<uint8_t>((Flags & ~0x18u) | (desc->RequestFlag4 ? 0x10u : 0u) | (desc->RequestFlag3 ? 0x08u : 0u));
    XQRESOURCE* db = XQResource_GetDatabase();
    if (Desc.ParentDatabase == nullptr) Desc.ParentDatabase = db;
    if (Desc.GlobalHandlerList == nullptr) Desc.GlobalHandlerList = &db->Handlers;
    if (Desc.GlobalAllocatorList == nullptr) Desc.GlobalAllocatorList = &db->Allocators;
    for (XQRESOURCEALLOCATOR_LIST* list : {Desc.LocalAllocatorList, Desc.GlobalAllocatorList}) {
        if (list == nullptr) continue;
        if (Desc.DramHeap == nullptr) Desc.DramHeap = list->FindHeap(XQRESOURCE_KIND_DRAM);
        if (Desc.VramHeap == nullptr) Desc.VramHeap = list->FindHeap(XQRESOURCE_KIND_VRAM);
        if (Desc.TempDramHeap == nullptr) Desc.TempDramHeap = list->FindHeap(XQRESOURCE_KIND_TEMP);
    }
    if (Desc.DramHeap == nullptr) Desc.DramHeap = get_global_heap();
    if (Desc.TempDramHeap == nullptr) Desc.TempDramHeap = GetTempHeap();
}

void XQCONTEXTMANAGER::REQUEST::CallCreateCallbacks(uint32_t code) {
    Desc.CallCompletionCallback(false, code);
    Desc.RecordCallback = nullptr;
    Desc.ArgumentCallback = nullptr;
}

void XQCONTEXTMANAGER::REQUEST::CallDestroyCallbacks(uint32_t code) {
    if (!HasDestroyReport) return;
    XQCONTEXTMANAGER_DESC copy = Desc;
    copy.UserData = DestroyUserData;
    copy.UserPointer = DestroyUserPointer;
    copy.RecordCallback = DestroyRecordCallback;
    copy.ArgumentCallback = DestroyArgumentCallback;
    copy.CallCompletionCallback(true, code);
    HasDestroyReport = 0;
    DestroyRecordCallback = nullptr;
    DestroyArgumentCallback = nullptr;
}

void XQCONTEXTMANAGER::REQUEST::Function() {
    XQRESOURCECONTEXT* context = Desc.Context;
    if (Operation == CREATE) {
        context->LowMemoryMode = Priority == XQASYNCTHREAD::RETRY ? 1 : 0;
        Stage = STAGE_CREATED;
        if (XQResourceContext_Create(context, &Desc, this) != 0) return;  // the load completes this request
        Stage = STAGE_FAILED;
        if (Result == kSuccess) Result = context->LastError;
    } else if (Operation == SELECT) {
        Stage = STAGE_SELECTED;
        XQResourceContext_UnloadObjects(context, true);
        if (XQRESOURCECONTEXT* head = context->SubContextList) {
            XQRESOURCECONTEXT* c = head;
            do {
                XQResourceContext_UnloadObjects(c, true);
                c = c->Anchor.Next;
            } while (c != head && c != nullptr);
        }
    } else {
        Assert("XQCONTEXTMANAGER::REQUEST::Function",
               u"async function from ContextManager::Request must be CREATE or SELECT");
    }
    Complete();
}

void XQCONTEXTMANAGER::REQUEST::Callback() {
    XQCONTEXTMANAGER* manager = Manager;
    XQRESOURCECONTEXT* context = Desc.Context;
    uint32_t code = Result;
    // Out of memory: undo and retry alone from the retry queue, once.
    if (Operation == CREATE && (code == kOutOfMemory || manager->InLowMemoryMode) && !context->LowMemoryMode &&
        !MarkedForDestruction) {
        if (!manager->InLowMemoryMode) {
            manager->AsyncThread->InFlightLimit = 1;
            manager->InLowMemoryMode = 1;
        }
        context->WasCreatedByContextManager = 0;
        XQResourceContext_ReleaseRequest(context);
        XQResourceContext_Destroy(context, 0);
        Stage = STAGE_QUEUED;
        int64_t id = manager->AsyncThread->Queue(this, 1, XQASYNCTHREAD::RETRY);
        __atomic_store_n(&context->AsyncThreadRequestId, id, __ATOMIC_RELEASE);
        if (id != -1) {
            context->WasCreatedByContextManager = 1;
            return;
        }
        code = kOutOfMemory;
    }
    XQResourceContext_ReleaseRequest(context);
    manager->UnlinkPending(this);
    if (MarkedForDestruction && Stage != STAGE_SELECTED) code = kAbort;
    if (code != kSuccess) Stage = STAGE_FAILED;
    if (manager->InLowMemoryMode && manager->PendingRequestList == nullptr) {
        manager->InLowMemoryMode = 0;
        manager->AsyncThread->InFlightLimit = 16;
    }
    bool handled = false;
    if (Stage == STAGE_CREATED) {
        XQRESOURCE* db = Desc.ParentDatabase;
        if (db == nullptr && Desc.ParentContext != nullptr) db = Desc.ParentContext->ParentDatabase;
        if (db == nullptr) db = XQResource_GetDatabase();
        Desc.ParentDatabase = db;
        XQResource_AddContext(db, context, Desc.ParentContext);
        Line("XQCONTEXTMANAGER::REQUEST::Callback", u"CreateDone: {0}: {1}{2}\n", Desc.ContextName, Desc.FileName,
             CallbackNote(Desc));
        Desc.CallCompletionCallback(false, code);
        Desc.RecordCallback = nullptr;
        Desc.ArgumentCallback = nullptr;
        handled = true;
    } else if (Stage == STAGE_FAILED) {
        if (code == kAbort)
            Line("XQCONTEXTMANAGER::REQUEST::Callback", u"CreateAborted: {0}: {1}{2}\n", Desc.ContextName,
                 Desc.FileName, CallbackNote(Desc));
        else
            Line("XQCONTEXTMANAGER::REQUEST::Callback", u"CreateFailed: {0}: {1}: error code: {2}{3}\n",
                 Desc.ContextName, Desc.FileName, CallbackNote(Desc), &code);
        CallCreateCallbacks(code);
        MarkedForDestruction = 1;
        handled = true;
    } else if (Stage != STAGE_SELECTED) {
        MarkedForDestruction = 1;
    }
    if (MarkedForDestruction || Stage == STAGE_SELECTED) {
        context->WasCreatedByContextManager = 0;
        int destroyed = XQResourceContext_Destroy(context, 0);
        if (!destroyed)
            Line("XQCONTEXTMANAGER::REQUEST::Callback", u"DestroyFailed: {0}: {1}{2}\n", Desc.ContextName,
                 Desc.FileName, CallbackNote(Desc));
        else if (Stage == STAGE_SELECTED)
            Line("XQCONTEXTMANAGER::REQUEST::Callback", u"DestroyDone: {0}{2}\n", Desc.ContextName, Desc.FileName, "");
        CallDestroyCallbacks(destroyed ? code : XQCONTEXTMANAGER_DESTROY_FAILED);
        DeleteContextWhenFlagged(context);
        Desc.Context = nullptr;
        handled = true;
    }
    if (!handled)
        Line("XQCONTEXTMANAGER::REQUEST::Callback", u"UnknownCompletionError: {0}: {1}{2}\n", Desc.ContextName,
             Desc.FileName, "");
    if (Stage == STAGE_SELECTED) --manager->QueuedDestroyCount;
    DeleteRequest(this);
}

// ---- manager ----

XQCONTEXTMANAGER::~XQCONTEXTMANAGER() {
    Detach();
    if (PendingRequestList != nullptr) Assert("XQCONTEXTMANAGER::~XQCONTEXTMANAGER", u"PendingRequestList not empty");
}

bool XQCONTEXTMANAGER::Create(XQASYNCTHREAD* thread) {
    if (IsCreated) return false;
    if (thread == nullptr) thread = XQAsync_GetGlobalThread();
    if (thread == nullptr) Assert("XQCONTEXTMANAGER::Create", u"Missing async thread");
    if (PendingRequestList != nullptr) Assert("XQCONTEXTMANAGER::Create", u"List not empty");
    AsyncThread = thread;
    IsCreated = 1;
    return true;
}

bool XQCONTEXTMANAGER::Detach() {
    if (!IsCreated) return false;
    AsyncThread = nullptr;
    IsCreated = 0;
    return true;
}

void XQCONTEXTMANAGER::LinkPending(REQUEST* request) {
    if (request->PendingNext != nullptr) return;
    if (PendingRequestList == nullptr) {
        request->PendingNext = request->PendingPrev = request;
        PendingRequestList = request;
        return;
    }
    REQUEST* first = PendingRequestList;
    REQUEST* last = first->PendingPrev;
    request->PendingNext = first;
    request->PendingPrev = last;
    last->PendingNext = request;
    first->PendingPrev = request;
}

void XQCONTEXTMANAGER::UnlinkPending(REQUEST* request) {
    if (request->PendingNext == nullptr) return;
    if (request->PendingNext == request) {
        if (PendingRequestList == request) PendingRequestList = nullptr;
    } else {
        request->PendingPrev->PendingNext = request->PendingNext;
        request->PendingNext->PendingPrev = request->PendingPrev;
        if (PendingRequestList == request) PendingRequestList = request->PendingNext;
    }
    request->PendingNext = request->PendingPrev = nullptr;
}

XQCONTEXTMANAGER::REQUEST* XQCONTEXTMANAGER::FindRequest(uint32_t contextName) {
    REQUEST* head = PendingRequestList;
    if (head == nullptr) return nullptr;
    REQUEST* r = head;
    do {
        if (r->Desc.ContextName == contextName) return r;
        r = r->PendingNext;
    } while (r != head);
    return nullptr;
}

bool XQCONTEXTMANAGER::AddCreateRequest(const XQCONTEXTMANAGER_DESC* desc, REQUEST* request) {
    constexpr const char* kFunction = "XQCONTEXTMANAGER::AddCreateRequest";
    if (desc == nullptr) {
        if (request != nullptr && request->OwnedByManager) XQBaseClass_Delete(request, XQBASECLASS_DELETE_FREE);
        return false;
    }
    if (request == nullptr) {
        void* memory = XQHeap_Allocate(GetTempHeap(), sizeof(REQUEST), 8, 0, desc->AllocatorFilename,
                                       static_cast<int>(desc->AllocatorLine), 0);
        if (memory == nullptr) {
            XQCONTEXTMANAGER_DESC copy = *desc;
            copy.CallCompletionCallback(false, kOutOfMemory);
            return false;
        }
        request = new (memory) REQUEST(true);
    }
    request->Operation = CREATE;
    request->Manager = this;
    request->SetDesc(desc);
    XQCONTEXTMANAGER_DESC& d = request->Desc;
    if (d.Context == nullptr) {
        void* memory = XQHeap_Allocate(d.DramHeap, sizeof(XQRESOURCECONTEXT), 8, 0, d.AllocatorFilename,
                                       static_cast<int>(d.AllocatorLine), 0);
        if (memory == nullptr) {
            d.CallCompletionCallback(false, kOutOfMemory);
            d.RecordCallback = nullptr;
            d.ArgumentCallback = nullptr;
            DeleteRequest(request);
            return false;
        }
        d.Context = new (memory) XQRESOURCECONTEXT();
        d.Context->DeleteContextOnDestroy = 1;
    }
    XQRESOURCECONTEXT* context = d.Context;
    if (d.GlobalHandlerList == nullptr) Assert(kFunction, u"Missing GlobalHandlerList");
    if (d.GlobalAllocatorList == nullptr) Assert(kFunction, u"Missing GlobalAllocatorList");
    if (d.ContextName == 0) Assert(kFunction, u"CreateRequest must have a valid ContextName");
    if (d.FileName == nullptr || d.FileName[0] == 0) {
        const char* name = d.FileName ? d.FileName : "";
        XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{&name, XQFormat_String8}};
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQRESOURCE", kFunction, "xqcontextmanager", __LINE__,
                              u"CreateRequest must have a valid filename: {0}", args.List());
    }
    Line(kFunction, u"CreateRequest: {0}: {1}{2}\n", d.ContextName, d.FileName, "");
    auto refuse = [&](const char16_t* line, const char16_t* assertText, const char* text) {
        Line(kFunction, line, d.ContextName, d.FileName, CallbackNote(d));
        Assert(kFunction, assertText);
        request->CallCreateCallbacks(XQHash_String8(text));
        DeleteRequest(request);
        DeleteContextWhenFlagged(context);
        return false;
    };
    if (context->ParentDatabase != nullptr)
        return refuse(u"CreateFailed: {0}: {1}: context is already a member of a database{2}\n",
                      u"context is already a member of a database", "context is already a member of a database");
    if (REQUEST* head = PendingRequestList) {
        REQUEST* r = head;
        do {
            if (r->Desc.Context == context) {
                if (r->MarkedForDestruction) break;
                return refuse(u"CreateFailed: {0}: {1} create followed by create without a destroy inbetween{2}\n",
                              u"create followed by create without a destroy inbetween",
                              "create followed by create without a destroy inbetween");
            }
            r = r->PendingNext;
        } while (r != head);
    }
    if (RequestIdOf(context) != -1 && AsyncThread != nullptr) AsyncThread->Wait(RequestIdOf(context), kForever, 1);
    request->Stage = STAGE_QUEUED;
    LinkPending(request);
    // The worker may run the request before Queue returns: the context is marked first, and its
    // request id is published atomically (a request id that is already done only makes a later wait return at once).
    const uint8_t wasCreatedByManager = context->WasCreatedByContextManager;
    context->WasCreatedByContextManager = 1;
    int64_t id = AsyncThread ? AsyncThread->Queue(request, d.InsertAtBack, d.Priority) : -1;
    if (id != -1) {
        __atomic_store_n(&context->AsyncThreadRequestId, id, __ATOMIC_RELEASE);
        return true;
    }
    context->WasCreatedByContextManager = wasCreatedByManager;
    return refuse(u"CreateFailed: {0}: {1}: XQASYNCTHREAD returned an invalid request ID{2}\n",
                  u"XQASYNCTHREAD returned an invalid request ID", "XQASYNCTHREAD returned an invalid request ID");
}

namespace {

XQCONTEXTMANAGER_DESC FrontEndDesc(XQRESOURCE* database, XQRESOURCECONTEXT* parent, XQRESOURCECONTEXT* context,
                                   uint32_t contextName, const char* fileName, XQRESOURCEHANDLER_LIST* globalHandlers,
                                   XQRESOURCEALLOCATOR_LIST* globalAllocators, XQRESOURCEHANDLER_LIST* localHandlers,
                                   XQRESOURCEALLOCATOR_LIST* localAllocators,
                                   XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer,
                                   uint32_t loadOption, uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack,
                                   int32_t priority) {
    XQCONTEXTMANAGER_DESC d;
    d.ParentDatabase = database;
    d.ParentContext = parent;
    d.Context = context;
    d.ContextName = contextName;
    d.FileName = fileName;
    d.GlobalHandlerList = globalHandlers;
    d.GlobalAllocatorList = globalAllocators;
    d.LocalHandlerList = localHandlers;
    d.LocalAllocatorList = localAllocators;
    d.ArgumentCallback = callback;
    d.UserData = userData;
    d.UserPointer = userPointer;
    d.DetailLevel = loadOption;
    d.AllocatorFilename = allocFile;
    d.AllocatorLine = allocLine;
    d.InsertAtBack = insertAtBack;
    d.Priority = priority;
    return d;
}

}  // namespace

bool XQCONTEXTMANAGER::AddCreateRequestWithDatabase(
    REQUEST* request, XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t contextName, const char* fileName,
    XQRESOURCEHANDLER_LIST* globalHandlers, XQRESOURCEALLOCATOR_LIST* globalAllocators,
    XQRESOURCEHANDLER_LIST* localHandlers, XQRESOURCEALLOCATOR_LIST* localAllocators,
    XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer, uint32_t loadOption,
    uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack, int32_t priority) {
    XQCONTEXTMANAGER_DESC d = FrontEndDesc(database, nullptr, context, contextName, fileName, globalHandlers,
                                           globalAllocators, localHandlers, localAllocators, callback, userData,
                                           userPointer, loadOption, allocFile, allocLine, insertAtBack, priority);
    return AddCreateRequest(&d, request);
}

bool XQCONTEXTMANAGER::AddCreateRequestWithParent(
    REQUEST* request, XQRESOURCECONTEXT* parent, XQRESOURCECONTEXT* context, uint32_t contextName, const char* fileName,
    XQRESOURCEHANDLER_LIST* globalHandlers, XQRESOURCEALLOCATOR_LIST* globalAllocators,
    XQRESOURCEHANDLER_LIST* localHandlers, XQRESOURCEALLOCATOR_LIST* localAllocators,
    XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer, uint32_t loadOption,
    uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack, int32_t priority) {
    XQCONTEXTMANAGER_DESC d = FrontEndDesc(nullptr, parent, context, contextName, fileName, globalHandlers,
                                           globalAllocators, localHandlers, localAllocators, callback, userData,
                                           userPointer, loadOption, allocFile, allocLine, insertAtBack, priority);
    return AddCreateRequest(&d, request);
}

bool XQCONTEXTMANAGER::AddCreateRequestWithDatabase16(
    REQUEST* request, XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t contextName, const char16_t* fileName,
    XQRESOURCEHANDLER_LIST* globalHandlers, XQRESOURCEALLOCATOR_LIST* globalAllocators,
    XQRESOURCEHANDLER_LIST* localHandlers, XQRESOURCEALLOCATOR_LIST* localAllocators,
    XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer, uint32_t loadOption,
    uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack, int32_t priority) {
    char name[512] = {};
    if (fileName != nullptr) XQString_Convert16To8(name, fileName, sizeof(name));
    return AddCreateRequestWithDatabase(request, database, context, contextName, name, globalHandlers, globalAllocators,
                                        localHandlers, localAllocators, callback, userData, userPointer, loadOption,
                                        allocFile, allocLine, insertAtBack, priority);
}

bool XQCONTEXTMANAGER::AddCreateRequestWithParent16(
    REQUEST* request, XQRESOURCECONTEXT* parent, XQRESOURCECONTEXT* context, uint32_t contextName,
    const char16_t* fileName, XQRESOURCEHANDLER_LIST* globalHandlers, XQRESOURCEALLOCATOR_LIST* globalAllocators,
    XQRESOURCEHANDLER_LIST* localHandlers, XQRESOURCEALLOCATOR_LIST* localAllocators,
    XQCONTEXTMANAGER_ARGUMENT_CALLBACK callback, uint64_t userData, void* userPointer, uint32_t loadOption,
    uint32_t allocFile, uint32_t allocLine, int32_t insertAtBack, int32_t priority) {
    char name[512] = {};
    if (fileName != nullptr) XQString_Convert16To8(name, fileName, sizeof(name));
    return AddCreateRequestWithParent(request, parent, context, contextName, name, globalHandlers, globalAllocators,
                                      localHandlers, localAllocators, callback, userData, userPointer, loadOption,
                                      allocFile, allocLine, insertAtBack, priority);
}

bool XQCONTEXTMANAGER::MarkRequestForDestruction(REQUEST* request, XQCONTEXTMANAGER_RECORD_CALLBACK recordCallback,
                                                 XQCONTEXTMANAGER_ARGUMENT_CALLBACK argumentCallback, uint64_t userData,
                                                 void* userPointer, bool onlyIfNotStarted) {
    if (request->MarkedForDestruction) return false;
    if (!onlyIfNotStarted) {
        request->HasDestroyReport = 1;
        request->DestroyRecordCallback = recordCallback;
        request->DestroyArgumentCallback = argumentCallback;
        request->DestroyUserData = userData;
        request->DestroyUserPointer = userPointer;
        request->MarkedForDestruction = 1;
    }
    XQRESOURCECONTEXT* context = request->Desc.Context;
    if (request->Stage != STAGE_QUEUED || AsyncThread == nullptr || AsyncThread->Cancel(request->Id, 0, 0.0f) != 1) {
        if (!onlyIfNotStarted) XQResourceContext_Abort(context);
        return false;
    }
    if (onlyIfNotStarted) {
        // Cancelled before it ran: report as the full form does.
        request->MarkedForDestruction = 1;
    }
    __atomic_store_n(&context->AsyncThreadRequestId, int64_t{-1}, __ATOMIC_RELEASE);
    UnlinkPending(request);
    Line("XQCONTEXTMANAGER::MarkRequestForDestruction", u"CreateAborted: {0}: {1}{2}\n", request->Desc.ContextName,
         request->Desc.FileName, CallbackNote(request->Desc));
    request->CallCreateCallbacks(kAbort);
    context->WasCreatedByContextManager = 0;
    XQResourceContext_Destroy(context, 0);
    request->CallDestroyCallbacks(kAbort);
    if (context->DeleteContextOnDestroy) {
        DeleteContextWhenFlagged(context);
        request->Desc.Context = nullptr;
    }
    DeleteRequest(request);
    return true;
}

void XQCONTEXTMANAGER::AbortAllRequests() {
    // Marking may unlink requests from the list: look for the next unmarked one each time.
    for (;;) {
        REQUEST* unmarked = nullptr;
        if (REQUEST* head = PendingRequestList) {
            REQUEST* r = head;
            do {
                if (!r->MarkedForDestruction) {
                    unmarked = r;
                    break;
                }
                r = r->PendingNext;
            } while (r != head);
        }
        if (unmarked == nullptr) return;
        MarkRequestForDestruction(unmarked, nullptr, nullptr, 0, nullptr, false);
    }
}

int XQCONTEXTMANAGER::AddDestroyRequest(XQRESOURCECONTEXT* context, XQCONTEXTMANAGER_RECORD_CALLBACK recordCallback,
                                        uint64_t userData, void* userPointer, bool onlyIfPending, float waitSeconds,
                                        bool allowQueued, XQCONTEXTMANAGER_ARGUMENT_CALLBACK argumentCallback) {
    if (context == nullptr) return 4;
    REQUEST* pending = nullptr;
    if (REQUEST* head = PendingRequestList) {
        REQUEST* r = head;
        do {
            if (r->Desc.Context == context && r->Operation == CREATE) {
                pending = r;
                break;
            }
            r = r->PendingNext;
        } while (r != head);
    }
    if (pending == nullptr && onlyIfPending) return 4;
    // Children are aborted first.
    for (;;) {
        REQUEST* child = nullptr;
        if (REQUEST* head = PendingRequestList) {
            REQUEST* r = head;
            do {
                if (r->Desc.ParentContext == context && !r->MarkedForDestruction) {
                    child = r;
                    break;
                }
                r = r->PendingNext;
            } while (r != head);
        }
        if (child == nullptr) break;
        MarkRequestForDestruction(child, recordCallback, argumentCallback, userData, userPointer, false);
    }
    if (pending != nullptr) {
        // The request's own copy of the name: a load in progress writes the context's fields.
        Line("XQCONTEXTMANAGER::AddDestroyRequest", u"DestroyRequest: {0}{2}\n", pending->Desc.ContextName, "", "");
        if (MarkRequestForDestruction(pending, recordCallback, argumentCallback, userData, userPointer, onlyIfPending))
            return 1;
        if (onlyIfPending) return 4;
        if (waitSeconds > 0.0f) {
            int64_t id = pending->Id;
            int64_t first = id;
            const uint32_t name = pending->Desc.ContextName;  // the completion may delete the context
            // Completed during the wait: the completion carried out the destroy. Still pending, or
            // queued again from the retry queue: pending.
            int still = AsyncThread ? AsyncThread->Wait(id, waitSeconds, 1) : 0;
            if (still != 0) return 2;
            return FindRequest(name) == pending && pending->Id != first ? 2 : 1;
        }
        return 2;
    }
    if (RequestIdOf(context) != -1 && AsyncThread != nullptr) {
        AsyncThread->Wait(RequestIdOf(context), kForever, 1);
        __atomic_store_n(&context->AsyncThreadRequestId, int64_t{-1}, __ATOMIC_RELEASE);
    }
    if (context->ContextFileHeader != nullptr && allowQueued && RequestIdOf(context) == -1 &&
        context->CreateRequest == nullptr && !XQContextManager_IsStreamingContext(context) && AsyncThread != nullptr) {
        void* memory = XQHeap_Allocate(GetTempHeap(), sizeof(REQUEST), 8, 0, kFileHash, 713, 0);
        if (memory != nullptr) {
            auto* request = new (memory) REQUEST(true);
            XQResourceContext_DetachFromParent(context);
            XQContextManager_MarkObjectsForDelete(context);
            request->Operation = SELECT;
            request->MarkedForDestruction = 1;
            request->Manager = this;
            request->Desc.Context = context;
            request->Desc.ContextName = context->Name;
            request->Desc.FileName = request->FileNameBuffer;
            request->HasDestroyReport = 1;
            request->DestroyRecordCallback = recordCallback;
            request->DestroyArgumentCallback = argumentCallback;
            request->DestroyUserData = userData;
            request->DestroyUserPointer = userPointer;
            request->Desc.InsertAtBack = 1;
            request->Desc.Priority = XQASYNCTHREAD::RETRY;
            int64_t id = AsyncThread->Queue(request, 1, XQASYNCTHREAD::RETRY);
            if (id != -1) {
                __atomic_store_n(&context->AsyncThreadRequestId, id, __ATOMIC_RELEASE);
                Line("XQCONTEXTMANAGER::AddDestroyRequest", u"DestroyQueued: {0}{2}\n", context->Name, "", "");
                ++QueuedDestroyCount;
                return 2;
            }
            request->Manager = nullptr;
            XQBaseClass_Delete(request, XQBASECLASS_DELETE_FREE);
        }
    }
    context->WasCreatedByContextManager = 0;
    bool hadTable = context->ContextFileHeader != nullptr;
    uint32_t name = context->Name;
    int destroyed = XQResourceContext_Destroy(context, 0);
    if (!destroyed)
        Line("XQCONTEXTMANAGER::AddDestroyRequest", u"DestroyFailed: {0}{2}\n", name, "", "");
    else if (hadTable)
        Line("XQCONTEXTMANAGER::AddDestroyRequest", u"Destroy: {0}{2}\n", name, "", "");
    if (recordCallback != nullptr || argumentCallback != nullptr) {
        XQCONTEXTMANAGER_DESC d;
        d.ContextName = name;
        d.FileName = "";
        d.UserData = userData;
        d.UserPointer = userPointer;
        d.RecordCallback = recordCallback;
        d.ArgumentCallback = argumentCallback;
        d.Context = context;
        d.CallCompletionCallback(true, destroyed ? kSuccess : XQCONTEXTMANAGER_DESTROY_FAILED);
    }
    DeleteContextWhenFlagged(context);
    return 1;
}

bool XQCONTEXTMANAGER::WaitUntilIdle() {
    while (!IsIdle()) {
        XQUpdateList_UpdateAll(nullptr);
        if (IsIdle()) break;
        if (AsyncThread != nullptr) AsyncThread->ProcessCompletions();
        if (IsIdle()) break;
        XQThread_SleepMicroseconds(16666);
    }
    return true;
}

void XQCONTEXTMANAGER::DrawPendingRequests(float x, float y, float z, const void* transform, const void* material,
                                           uint32_t colour) {
    REQUEST* head = PendingRequestList;
    if (head == nullptr) return;
    REQUEST* r = head;
    do {
        if (r->Stage != STAGE_QUEUED) {
            XQDebugText_Print8(r->Desc.FileName, x, y, z, colour, 0, transform, material, 5127, 0, 0.0f, 0.0f);
            y += 16.0f;
        }
        r = r->PendingNext;
    } while (r != head);
}
