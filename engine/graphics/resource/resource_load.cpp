// Loading a package into a context: the create request, whole-file or entry-by-entry reading,
// serial decoding or a job graph that decodes on job-pool workers, and the finishing step on the
// resource handler thread.

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/heap/heap.h"
#include "engine/base/system/clock.h"
#include "engine/base/threads/job_pool.h"
#include "engine/graphics/dds/image_detect.h"
#include "engine/graphics/resource/resource_database.h"
#include "engine/graphics/resource/resource_internal.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqresourcecontext");

float SecondsSince(int64_t start) {
    return static_cast<float>(static_cast<double>(XQTime_GetTicks() - start) /
                              static_cast<double>(XQTime_GetTickFrequency()));
}

bool Aborted(XQRESOURCECONTEXT* context) { return __atomic_load_n(&context->AbortFlag, __ATOMIC_ACQUIRE) != 0; }

uint32_t LoadResult(XQRESOURCECONTEXT_CREATE_REQUEST* request) {
    return __atomic_load_n(&request->DecodeResult, __ATOMIC_ACQUIRE);
}

void Fail(XQRESOURCECONTEXT_CREATE_REQUEST* request, uint32_t code) {
    __atomic_store_n(&request->Context->LastError, code, __ATOMIC_RELEASE);
    __atomic_store_n(&request->DecodeResult, code, __ATOMIC_RELEASE);
}

// A record of a single image is initialised by the texture handler.
void PrepareSingleImageRecord(XQRESOURCE_OBJECT* object) {
    if (object->Type != XQRESOURCE_TYPE_TLD) object->Type = XQRESOURCE_TYPE_TXTR;
    object->Shared = 0;
}

struct XQRESOURCE_DECODE_JOB_DATA {
    XQRESOURCECONTEXT_CREATE_REQUEST* Request;
    int32_t First;
    int32_t Count;
};

void DecodeJob(void* data) {
    auto* job = static_cast<XQRESOURCE_DECODE_JOB_DATA*>(data);
    XQRESOURCECONTEXT_CREATE_REQUEST* request = job->Request;
    XQRESOURCECONTEXT* context = request->Context;
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    XQRESOURCEHANDLER* handler = nullptr;
    uint32_t handlerType = 0;
    bool haveHandler = false;
    for (int32_t i = job->First; i < job->First + job->Count; ++i) {
        if (Aborted(context) || LoadResult(request) != XQRESOURCE_SUCCESS) return;
        XQRESOURCE_OBJECT* object = table->Items[i];
        if (object == nullptr) continue;
        if (!haveHandler || object->Type != handlerType) {
            handler = XQResourceContext_FindHandler(context, object->Type);
            handlerType = object->Type;
            haveHandler = true;
        }
        uint32_t result = XQResourceContext_DecodeRecord(context, request, object, handler);
        if (result != XQRESOURCE_SUCCESS) Fail(request, result);
    }
}

void RootJob(void* data) {
    auto* request = static_cast<XQRESOURCECONTEXT_CREATE_REQUEST*>(data);
    if (request->OwnsDirectory && request->Directory != nullptr) XQHeap_Free(const_cast<uint8_t*>(request->Directory));
    request->Directory = nullptr;
    request->OwnsDirectory = 0;
    if (request->WholeFile != nullptr) XQHeap_Free(request->WholeFile);
    request->WholeFile = nullptr;
}

void InitJob(void* data) {
    auto* job = static_cast<XQRESOURCE_DECODE_JOB_DATA*>(data);
    XQRESOURCECONTEXT_CREATE_REQUEST* request = job->Request;
    XQRESOURCECONTEXT* context = request->Context;
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    for (int32_t i = job->First; i < job->First + job->Count; ++i) {
        XQRESOURCE_OBJECT* object = table->Items[i];
        if (object == nullptr || Aborted(context) || LoadResult(request) != XQRESOURCE_SUCCESS) return;
        if (request->SingleImage) PrepareSingleImageRecord(object);
        if (object->Shared) continue;
        XQRESOURCEHANDLER* handler = XQResourceContext_FindHandler(context, object->Type);
        if (handler == nullptr || !handler->InitOnJobThreads()) continue;
        if (object->Data == nullptr) {
            Fail(request, XQRESOURCE_OUT_OF_MEMORY);
            XQResourceObject_FreeData(object);
            return;
        }
        uint32_t result = 0;
        handler->Init2(&result, object, context);
        if (result == XQRESOURCE_SUCCESS) {
            object->Initialised = 1;
        } else {
            Fail(request, result);
            XQResourceObject_FreeData(object);
        }
    }
}

void FinalJob(void* data) {
    auto* request = static_cast<XQRESOURCECONTEXT_CREATE_REQUEST*>(data);
    XQEvent_Set(&request->CompletionEvent, 0);
}

// Builds the job graph (decode, release the package buffers, initialise on job threads, set the
// completion event) and submits it to the pool or runs it here. The result of building it.
uint32_t RunJobGraph(XQRESOURCECONTEXT_CREATE_REQUEST* request, bool submit) {
    XQRESOURCECONTEXT* context = request->Context;
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    XQResourceFileHeader_Sort(table);
    int32_t n = table->ItemCount;
    int32_t share = n <= 63 ? 1 : (n + 63) / 64;
    int32_t decodeJobs = n == 0 ? 0 : (n + share - 1) / share;
    // Records initialised on job threads, in groups of the same share.
    int32_t initJobs = decodeJobs;
    auto* jobData = static_cast<XQRESOURCE_DECODE_JOB_DATA*>(request->Heaps[XQRESOURCE_HEAP_TEMP].Allocate(
        sizeof(XQRESOURCE_DECODE_JOB_DATA) * static_cast<uint64_t>(decodeJobs + 1), 8, kFileHash, __LINE__));
    if (jobData == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
    request->JobMemory = jobData;
    XQHEAPINTERFACE* heap = request->Heaps[XQRESOURCE_HEAP_TEMP].Heap;
    XQJOB_LIST list;
    XQJOB* root =
        XQJob_Create(&list, RootJob, request, nullptr, static_cast<uint32_t>(initJobs + 1), heap, kFileHash, __LINE__);
    XQJOB* final = XQJob_Create(&list, FinalJob, request, nullptr, 0, heap, kFileHash, __LINE__);
    bool ok = root != nullptr && final != nullptr && XQJob_AddDependency(final, root);
    for (int32_t j = 0; ok && j < decodeJobs; ++j) {
        jobData[j] = {request, j * share, (j + 1) * share <= n ? share : n - j * share};
        XQJOB* decode = XQJob_Create(&list, DecodeJob, &jobData[j], nullptr, 1, heap, kFileHash, __LINE__);
        XQJOB* init = XQJob_Create(&list, InitJob, &jobData[j], nullptr, 1, heap, kFileHash, __LINE__);
        ok = decode != nullptr && init != nullptr && XQJob_AddDependency(root, decode) &&
             XQJob_AddDependency(init, root) && XQJob_AddDependency(final, init);
    }
    if (!ok) {
        // Nothing has run: drop the jobs built so far.
        XQJOB_LINK* heads[2] = {&list.Ready, &list.Waiting};
        for (XQJOB_LINK* head : heads) {
            while (head->Next != head) {
                XQJOB_LINK* link = head->Next;
                link->Prev->Next = link->Next;
                link->Next->Prev = link->Prev;
                XQJOB* job = static_cast<XQJOB*>(link);
                job->~XQJOB();
                XQHeap_Free(job);
            }
        }
        return XQRESOURCE_OUT_OF_MEMORY;
    }
    XQJOBPOOL* pool = XQJob_GetPool();
    if (submit && pool != nullptr && !Aborted(context) && !context->LowMemoryMode) {
        request->Async = 1;
        XQJobPool_Submit(pool, &list, 1);
    } else {
        XQJobList_RunInline(&list);
    }
    return XQRESOURCE_SUCCESS;
}

// Reads the whole file, or the directory alone; fills the request for the parser.
uint32_t ReadPackage(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request, bool wholeFile) {
    uint64_t size = request->Stream.GetSize();
    request->FileSize = size;
    if (wholeFile) {
        void* buffer = size <= 0x7FFFFFFFull
                           ? request->Heaps[XQRESOURCE_HEAP_TEMP].Allocate(size ? size : 1, 16, kFileHash, __LINE__)
                           : nullptr;
        if (buffer != nullptr) {
            uint32_t result = 0;
            uint64_t done = 0;
            request->Stream.Read(&result, buffer, 0, size, &done, 0.0f);
            if (result != XQRESOURCE_SUCCESS || done != size) {
                XQHeap_Free(buffer);
                return result != XQRESOURCE_SUCCESS ? result : XQRESOURCE_NOT_A_PACKAGE;
            }
            request->WholeFile = static_cast<uint8_t*>(buffer);
            const uint8_t* p = request->WholeFile;
            if ((size >= 2 && p[0] == 0x1F && p[1] == 0x8B) || XQImage_DetectSingleFile(p, size) != XQIMAGE_FILE_NONE) {
                request->SingleImage = 1;
                return XQRESOURCE_SUCCESS;
            }
            uint32_t end = XQResource_ReadEndFromMemory(p, size, &request->End);
            if (end != XQRESOURCE_SUCCESS) return end;
            uint32_t check = XQResource_CheckEnd(&request->End, size);
            if (check != XQRESOURCE_SUCCESS) return check;
            request->Directory = p + request->End.directoryOffset;
            return XQRESOURCE_SUCCESS;
        }
        if (!request->Desc.AllowPartialRead) return XQRESOURCE_NOTHING_TO_PARSE;
    }
    uint32_t end = XQResource_ReadEndFromStream(&request->Stream, &request->End);
    if (end == XQRESOURCE_SUCCESS) {
        uint32_t check = XQResource_CheckEnd(&request->End, size);
        if (check != XQRESOURCE_SUCCESS) return check;
        uint64_t directorySize = request->End.directorySize;
        void* directory =
            request->Heaps[XQRESOURCE_HEAP_TEMP].Allocate(directorySize ? directorySize : 1, 16, kFileHash, __LINE__);
        if (directory == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
        uint32_t result = 0;
        uint64_t done = 0;
        request->Stream.Read(&result, directory, request->End.directoryOffset, directorySize, &done, 0.0f);
        if (result != XQRESOURCE_SUCCESS || done != directorySize) {
            XQHeap_Free(directory);
            return result != XQRESOURCE_SUCCESS ? result : XQRESOURCE_BAD_HEADER;
        }
        request->Directory = static_cast<uint8_t*>(directory);
        request->OwnsDirectory = 1;
        return XQRESOURCE_SUCCESS;
    }
    if (end == XQRESOURCE_MULTI_DISK) return end;
    // Not a package: a lone gzip member, DDS or PNG is read whole as a single image.
    uint8_t head[128] = {};
    uint64_t headSize = size < sizeof(head) ? size : sizeof(head);
    uint32_t result = 0;
    uint64_t done = 0;
    request->Stream.Read(&result, head, 0, headSize, &done, 0.0f);
    bool gzip = done >= 2 && head[0] == 0x1F && head[1] == 0x8B;
    bool image = !gzip && size <= 0x7FFFFFFFull;
    if (!gzip && !image) return XQRESOURCE_NOT_A_PACKAGE;
    if (size > 0x7FFFFFFFull) return XQRESOURCE_NOT_A_PACKAGE;
    void* buffer = request->Heaps[XQRESOURCE_HEAP_TEMP].Allocate(size ? size : 1, 16, kFileHash, __LINE__);
    if (buffer == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
    request->Stream.Read(&result, buffer, 0, size, &done, 0.0f);
    if (result != XQRESOURCE_SUCCESS || done != size ||
        (!gzip && XQImage_DetectSingleFile(buffer, size) == XQIMAGE_FILE_NONE)) {
        XQHeap_Free(buffer);
        return XQRESOURCE_NOT_A_PACKAGE;
    }
    (void)context;
    request->WholeFile = static_cast<uint8_t*>(buffer);
    request->SingleImage = 1;
    return XQRESOURCE_SUCCESS;
}

void FreePackageBuffers(XQRESOURCECONTEXT_CREATE_REQUEST* request) {
    if (request->OwnsDirectory && request->Directory != nullptr) XQHeap_Free(const_cast<uint8_t*>(request->Directory));
    request->Directory = nullptr;
    request->OwnsDirectory = 0;
    if (request->WholeFile != nullptr) XQHeap_Free(request->WholeFile);
    request->WholeFile = nullptr;
}

void CompleteCompletion(XQASYNCTHREAD_REQUEST* completion, uint32_t result) {
    if (completion == nullptr) return;
    completion->Result = result;
    completion->Complete();
}

// One pass of the load: open, read, parse, then decode serially or through the job graph.
// Returns 1 when the load went asynchronous or succeeded; the context may be gone when it returns 0.
int LoadStep(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request, uint32_t code) {
    const XQRESOURCECONTEXT_CREATE_DESC& desc = request->Desc;
    bool serial = desc.Serial || context->LowMemoryMode || XQJob_GetPool() == nullptr;
    bool wholeFile =
        !desc.AllowPartialRead || (desc.PreferWholeFile && !context->DoLoadFilePartially && !context->LowMemoryMode);
    if (code == XQRESOURCE_OPEN_CODE) {
        request->Stream.Reset();
        XQFILE::Get()->Open(&code, &request->Stream, desc.FileName, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
        request->StreamOpened = code == XQRESOURCE_SUCCESS ? 1 : 0;
        if (code == XQRESOURCE_SUCCESS && desc.StageCallback) code = desc.StageCallback(context, &request->Desc, 0);
    }
    if (code == XQRESOURCE_SUCCESS && Aborted(context)) code = XQRESOURCE_ABORT;
    if (code == XQRESOURCE_SUCCESS) code = ReadPackage(context, request, wholeFile);
    if (code == XQRESOURCE_SUCCESS) code = XQResourceContext_ParsePackage(context, request, serial);
    if (request->StreamOpened) {
        request->Stream.Close();
        request->StreamOpened = 0;
    }
    request->ParseTicks = XQTime_GetTicks();
    context->LoadTime = SecondsSince(request->StartTicks);
    if (code == XQRESOURCE_SUCCESS && Aborted(context)) code = XQRESOURCE_ABORT;
    XQASYNCTHREAD_REQUEST* completion = request->Completion;
    if (code != XQRESOURCE_SUCCESS) {
        FreePackageBuffers(request);
        context->LastError = code;
        request->Result = code;
        if (completion != nullptr)
            CompleteCompletion(completion, code);
        else
            context->Destroy(1);
        return 0;
    }
    if (serial) {
        FreePackageBuffers(request);
        XQResourceFileHeader_Sort(context->ContextFileHeader);
        XQEvent_Set(&request->CompletionEvent, 0);
        request->Completion = nullptr;
        code = request->FinishLoad();
        request->Result = code;
        if (code == XQRESOURCE_SUCCESS) {
            CompleteCompletion(completion, code);
            if (completion == nullptr) XQResourceContext_DeleteRequest(context);
            return 1;
        }
        if (completion != nullptr)
            CompleteCompletion(completion, code);
        else
            context->Destroy(1);
        return 0;
    }
    XQEvent_Reset(&request->CompletionEvent);
    request->Result = XQRESOURCE_SUCCESS;
    __atomic_store_n(&request->DecodeResult, XQRESOURCE_SUCCESS, __ATOMIC_RELEASE);
    code = RunJobGraph(request, true);
    if (code != XQRESOURCE_SUCCESS) {
        FreePackageBuffers(request);
        request->Result = code;
        context->LastError = code;
        XQEvent_Set(&request->CompletionEvent, 0);
    } else if (!request->Async) {
        code = LoadResult(request);
    }
    const bool async = request->Async != 0;
    int64_t id = -1;
    if (completion != nullptr && !Aborted(context) && code == XQRESOURCE_SUCCESS) {
        if (XQASYNCTHREAD* thread = XQResource_GetHandlerAsyncThread()) {
            id = thread->Queue(request, 1, XQASYNCTHREAD::NORMAL);
            context->CreateRequestId = id;
        }
    }
    if (id == -1) {
        request->Completion = nullptr;
        code = request->FinishLoad();
        request->Result = code;
        if (completion != nullptr) {
            CompleteCompletion(completion, code);
        } else if (code == XQRESOURCE_SUCCESS) {
            XQResourceContext_DeleteRequest(context);
        } else {
            context->Destroy(1);
            return 0;
        }
    }
    if (async) return 1;
    context->LastError = code;
    return code == XQRESOURCE_SUCCESS ? 1 : 0;
}

}  // namespace

XQRESOURCECONTEXT_CREATE_REQUEST::XQRESOURCECONTEXT_CREATE_REQUEST()
    : XQASYNCTHREAD_REQUEST(XQASYNCTHREAD_REQUEST::AUTO_FINISH) {
    XQEvent_Create(&CompletionEvent, 0);
}

XQRESOURCECONTEXT_CREATE_REQUEST::~XQRESOURCECONTEXT_CREATE_REQUEST() {
    FreePackageBuffers(this);
    if (StreamOpened) Stream.Close();
    if (JobMemory != nullptr) XQHeap_Free(JobMemory);
    if (OldRecords != nullptr) XQHeap_Free(OldRecords);
    XQEvent_Destroy(&CompletionEvent);
}

void XQRESOURCECONTEXT_CREATE_REQUEST::Execute() {
    XQASYNCTHREAD_REQUEST* completion = Completion;
    uint32_t result = FinishLoad();
    Result = result;
    CompleteCompletion(completion, result);
}

uint32_t XQRESOURCECONTEXT_CREATE_REQUEST::FinishLoad() {
    XQRESOURCECONTEXT* context = Context;
    PauseTiming();
    XQEvent_Wait(&CompletionEvent, XQEVENT_WAIT_FOREVER);
    ResumeTiming();
    uint32_t result = LoadResult(this);
    if (result == XQRESOURCE_SUCCESS && Desc.StageCallback) result = Desc.StageCallback(context, &Desc, 2);
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    for (int32_t i = 0; table != nullptr && i < table->ItemCount; ++i) {
        if (Aborted(context) || result != XQRESOURCE_SUCCESS) break;
        XQRESOURCE_OBJECT* object = table->Items[i];
        if (object == nullptr || object->Initialised) continue;
        if (SingleImage) PrepareSingleImageRecord(object);
        if (object->Shared) continue;
        XQRESOURCEHANDLER* handler = XQResourceContext_FindHandler(context, object->Type);
        if (handler == nullptr) {
            bool keep = XQResource_IsDataOnlyType(object->Type) || context->AllowMissingResourceHandler ||
                        Desc.AllowMissingHandler;
            if (!keep) XQResourceObject_FreeData(object);
            object->Initialised = 1;
            continue;
        }
        uint32_t init = 0;
        handler->Init2(&init, object, context);
        if (init == XQRESOURCE_SUCCESS) {
            object->Initialised = 1;
        } else {
            result = init;
            XQResourceObject_FreeData(object);
        }
    }
    for (int32_t i = 0; table != nullptr && i < table->ItemCount; ++i) {
        if (Aborted(context) || result != XQRESOURCE_SUCCESS) break;
        XQRESOURCE_OBJECT* object = table->Items[i];
        if (object == nullptr || !object->Initialised || object->Shared) continue;
        XQRESOURCEHANDLER* handler = XQResourceContext_FindHandler(context, object->Type);
        if (handler == nullptr) continue;
        uint32_t linked = 0;
        handler->Link(&linked, object, context);
        if (linked != XQRESOURCE_SUCCESS) result = linked;
    }
    if (result == XQRESOURCE_SUCCESS && Desc.StageCallback) result = Desc.StageCallback(context, &Desc, 3);
    if (Aborted(context))
        result = XQRESOURCE_ABORT;
    else if (result == XQRESOURCE_SUCCESS && context->ContextFileHeader == nullptr)
        result = XQRESOURCE_NO_OBJECT_TABLE;
    if (!SingleImage) result = XQResourceContext_Compact(context, this, result);
    if (result != XQRESOURCE_SUCCESS) XQResourceContext_UnloadObjects(context, false);
    if (context->OnThreadCompletionCallback) result = context->OnThreadCompletionCallback(context, result);
    context->CreateTime = SecondsSince(ParseTicks);
    context->LastError = result;
    return result;
}

uint32_t XQResourceContext_Compact(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                   uint32_t result) {
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    if (table == nullptr || table->Items == nullptr || request == nullptr || request->SingleImage) {
        if (request != nullptr && request->OldRecords != nullptr) {
            XQHeap_Free(request->OldRecords);
            request->OldRecords = nullptr;
        }
        return result;
    }
    XQRESOURCE_OBJECT* old = request->OldRecords;
    auto inside = [](const XQRESOURCE_OBJECT* o, const XQRESOURCE_OBJECT* block, int32_t count) {
        return block != nullptr && o >= block && o < block + count;
    };
    int32_t kept = 0;
    for (int32_t i = 0; i < table->ItemCount; ++i) {
        XQRESOURCE_OBJECT* o = table->Items[i];
        if (o == nullptr) continue;
        if (o->Shared) {
            if (context->ParentDatabase) XQResource_RemoveObjectFromHashTable(context->ParentDatabase, o);
            XQResourceObject_FreeData(o);
            if (!inside(o, old, request->OldRecordCount) && !inside(o, table->Records, table->RecordCount))
                XQHeap_Free(o);
            continue;
        }
        table->Items[kept] = o;
        o->Index = kept;
        ++kept;
    }
    if (kept != table->ItemCount && result == XQRESOURCE_SUCCESS) {
        auto* items = static_cast<XQRESOURCE_OBJECT**>(request->Heaps[XQRESOURCE_HEAP_DRAM].Allocate(
            sizeof(void*) * static_cast<uint64_t>(kept > 0 ? kept : 1), 8, kFileHash, __LINE__));
        if (items == nullptr) {
            result = XQRESOURCE_OUT_OF_MEMORY;
        } else {
            std::memcpy(items, table->Items, sizeof(void*) * static_cast<uint64_t>(kept));
            XQHeap_Free(table->Items);
            table->Items = items;
        }
    }
    table->ItemCount = kept;
    if (old != nullptr) {
        XQHeap_Free(old);
        request->OldRecords = nullptr;
        request->OldRecordCount = 0;
    }
    return result;
}

void XQResourceContext_DeleteRequest(XQRESOURCECONTEXT* context) {
    XQRESOURCECONTEXT_CREATE_REQUEST* request = context->CreateRequest;
    if (request == nullptr) return;
    if (context->ContextFileHeader != nullptr && request->OldRecords != nullptr)
        XQResourceContext_Compact(context, request, XQRESOURCE_ABORT);
    context->CreateRequest = nullptr;
    XQBaseClass_Delete(request, XQBASECLASS_DELETE_FREE);
}

void XQResourceContext_ReleaseRequest(XQRESOURCECONTEXT* context) {
    if (context == nullptr) return;
    if (context->CreateRequestId != -1) {
        if (XQASYNCTHREAD* thread = XQResource_GetHandlerAsyncThread())
            thread->Wait(context->CreateRequestId, 1.0e9f, 0);
    }
    XQResourceContext_DeleteRequest(context);
    context->CreateRequestId = -1;
    __atomic_store_n(&context->AsyncThreadRequestId, int64_t{-1}, __ATOMIC_RELEASE);
}

void XQResourceContext_ApplyDesc(XQRESOURCECONTEXT* context, const XQRESOURCECONTEXT_CREATE_DESC* desc) {
    context->Name = desc->ContextName;
    context->DetailLevel = static_cast<int32_t>(desc->DetailLevel);
    context->LocalHandlerList = desc->LocalHandlerList;
    context->GlobalHandlerList = desc->GlobalHandlerList;
    context->AllocatorFilename = desc->AllocatorFilename;
    context->AllocatorLine = desc->AllocatorLine;
    auto pick = [&](XQHEAPINTERFACE* given, uint32_t kind) -> XQHEAPINTERFACE* {
        if (given) return given;
        if (desc->LocalAllocatorList)
            if (XQHEAPINTERFACE* h = desc->LocalAllocatorList->FindHeap(kind)) return h;
        if (desc->GlobalAllocatorList)
            if (XQHEAPINTERFACE* h = desc->GlobalAllocatorList->FindHeap(kind)) return h;
        return nullptr;
    };
    context->DramHeap = pick(desc->DramHeap, XQRESOURCE_KIND_DRAM);
    context->VramHeap = pick(desc->VramHeap, XQRESOURCE_KIND_VRAM);
    context->TempDramHeap = pick(desc->TempDramHeap, XQRESOURCE_KIND_TEMP);
    context->TempVramHeap = desc->TempVramHeap;
    if (context->DramHeap == nullptr) context->DramHeap = get_global_heap();
    if (context->VramHeap == nullptr) context->VramHeap = XQHeap_GetSystemAllocatorHeap();
    if (context->TempDramHeap == nullptr) context->TempDramHeap = GetTempHeap();
}

int XQResourceContext_Create(XQRESOURCECONTEXT* context, const XQRESOURCECONTEXT_CREATE_DESC* desc,
                             XQASYNCTHREAD_REQUEST* completion) {
    return context ? context->Create(desc, completion) : 0;
}

int XQResourceContext_CreateEmpty(XQRESOURCECONTEXT* context, uint32_t name, XQRESOURCEALLOCATOR_LIST* localAllocators,
                                  XQRESOURCEALLOCATOR_LIST* globalAllocators, uint32_t allocFile, uint32_t allocLine) {
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = name;
    desc.LocalAllocatorList = localAllocators;
    desc.GlobalAllocatorList = globalAllocators;
    desc.CreateEmpty = 1;
    desc.AllocatorFilename = allocFile;
    desc.AllocatorLine = allocLine;
    return context->Create(&desc, nullptr);
}

int XQRESOURCECONTEXT::Create(const XQRESOURCECONTEXT_CREATE_DESC* desc, XQASYNCTHREAD_REQUEST* completion) {
    if (CreateRequest != nullptr) {
        LastError = XQRESOURCE_CREATE_RUNNING;
        return 0;
    }
    if (desc == nullptr || desc->ContextName == 0 || (desc->FileName == nullptr && !desc->CreateEmpty)) {
        LastError = XQRESOURCE_BAD_DESCRIPTION;
        return 0;
    }
    uint8_t abortBefore = __atomic_load_n(&AbortFlag, __ATOMIC_ACQUIRE);
    uint8_t byManager = WasCreatedByContextManager;
    // Unload what an earlier create loaded; keep the registration links of the caller.
    if (ContextFileHeader != nullptr) XQResourceContext_UnloadObjects(this, false);
    WasCreatedByContextManager = byManager;
    XQResourceContext_ApplyDesc(this, desc);
    if (desc->FileName == nullptr) {
        auto* table = static_cast<XQRESOURCECONTEXT_FILE_HEADER*>(
            XQHeap_Allocate(DramHeap, sizeof(XQRESOURCECONTEXT_FILE_HEADER), 8, XQHEAP_FLAG_ZERO, AllocatorFilename,
                            static_cast<int>(AllocatorLine), 0));
        if (table == nullptr) {
            LastError = XQRESOURCE_OUT_OF_MEMORY;
            return 0;
        }
        table->Owner = this;
        ContextFileHeader = table;
        LastError = XQRESOURCE_SUCCESS;
        CompleteCompletion(completion, XQRESOURCE_SUCCESS);
        return 1;
    }
    if (abortBefore || __atomic_load_n(&AbortFlag, __ATOMIC_ACQUIRE)) {
        if (completion) completion->Result = XQRESOURCE_ABORT;
        __atomic_store_n(&AbortFlag, 0, __ATOMIC_RELEASE);
        LastError = XQRESOURCE_ABORT;
        return 0;
    }
    void* memory = XQHeap_Allocate(TempDramHeap, sizeof(XQRESOURCECONTEXT_CREATE_REQUEST), 16,
                                   XQHEAP_FLAG_NO_OOM_HANDLERS, AllocatorFilename, static_cast<int>(AllocatorLine), 0);
    if (memory == nullptr) {
        if (completion) completion->Result = XQRESOURCE_OUT_OF_MEMORY;
        __atomic_store_n(&AbortFlag, 0, __ATOMIC_RELEASE);
        LastError = XQRESOURCE_OUT_OF_MEMORY;
        return 0;
    }
    auto* request = new (memory) XQRESOURCECONTEXT_CREATE_REQUEST();
    request->Desc = *desc;
    request->Context = this;
    request->Completion = completion;
    request->PackageHash = XQHash_String8(desc->FileName);
    uint32_t flags = LowMemoryMode ? 0 : XQHEAP_FLAG_NO_OOM_HANDLERS;
    request->Heaps[XQRESOURCE_HEAP_DRAM] = {DramHeap ? DramHeap : get_global_heap(), flags};
    request->Heaps[XQRESOURCE_HEAP_VRAM] = {VramHeap ? VramHeap : XQHeap_GetSystemAllocatorHeap(), flags};
    request->Heaps[XQRESOURCE_HEAP_TEMP] = {TempDramHeap ? TempDramHeap : GetTempHeap(), flags};
    request->Heaps[XQRESOURCE_HEAP_SYSTEM] = {DramHeap ? DramHeap : XQHeap_GetSystemAllocatorHeap(), flags};
    CreateRequest = request;
    CreateRequestId = -1;
    request->StartTicks = XQTime_GetTicks();
    // The load may have destroyed (and deleted) this context when it fails.
    return LoadStep(this, request, XQRESOURCE_OPEN_CODE);
}

XQASYNCTHREAD* XQResource_GetHandlerAsyncThread() {
    static XQASYNCTHREAD* thread = [] {
        void* memory = XQHeap_AllocateDefault(sizeof(XQASYNCTHREAD), kFileHash, __LINE__, alignof(XQASYNCTHREAD), 1);
        if (memory == nullptr) return static_cast<XQASYNCTHREAD*>(nullptr);
        auto* t = new (memory) XQASYNCTHREAD();
        t->Start("XQResourceHandlerAsyncThread", 0, 0x20000, ~0ull);
        return t;
    }();
    return thread;
}
