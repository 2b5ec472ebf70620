#include "engine/graphics/resource/streaming_context.h"

#include <cstring>
#include <new>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/resource/resource_internal.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqstreamingcontext");
constexpr float kForever = 1.0e9f;

}  // namespace

XQSTREAMINGCONTEXT::XQSTREAMINGCONTEXT() { UpdateNode.Owner = this; }

XQSTREAMINGCONTEXT::~XQSTREAMINGCONTEXT() { XQSTREAMINGCONTEXT::Destroy(0); }

void XQSTREAMINGCONTEXT::MoveToEnd(SLOT* slot) {
    UnlinkSlot(slot);
    slot->Next = &SlotList;
    slot->Prev = SlotList.Prev;
    SlotList.Prev->Next = slot;
    SlotList.Prev = slot;
}

void XQSTREAMINGCONTEXT::UnlinkSlot(SLOT* slot) {
    slot->Prev->Next = slot->Next;
    slot->Next->Prev = slot->Prev;
    slot->Next = slot->Prev = slot;
}

int XQSTREAMINGCONTEXT::Create(const XQRESOURCECONTEXT_CREATE_DESC* desc, XQASYNCTHREAD_REQUEST* completion) {
    if (desc == nullptr || desc->ContextName == 0 || (desc->FileName == nullptr && !desc->CreateEmpty)) {
        LastError = XQSTREAMINGCONTEXT_BAD_DESCRIPTION;
        return 0;
    }
    if (SlotCount < 1) {
        LastError = XQSTREAMINGCONTEXT_NO_SLOTS;
        return 0;
    }
    if (ReadThread == nullptr) ReadThread = XQAsync_GetGlobalThread();
    if (FinishThread == nullptr) FinishThread = XQResource_GetHandlerAsyncThread();
    XQResourceContext_ApplyDesc(this, desc);
    if (desc->FileName == nullptr) return XQRESOURCECONTEXT::Create(desc, completion);

    uint32_t code = XQRESOURCE_SUCCESS;
    XQRESOURCECONTEXT_FILE_HEADER* table = nullptr;
    int32_t count = 0;
    XQZIP_END end{};
    uint64_t fileSize = 0;
    const uint32_t package = XQHash_String8(desc->FileName);
    XQFILE::Get()->Open(&code, &Stream, desc->FileName, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code == XQRESOURCE_SUCCESS) {
        fileSize = Stream.GetSize();
        code = XQResource_ReadEndFromStream(&Stream, &end);
    }
    if (code == XQRESOURCE_SUCCESS) code = XQResource_CheckEnd(&end, fileSize);
    if (code == XQRESOURCE_SUCCESS) {
        count = static_cast<int32_t>(end.totalEntries);
        Directory = static_cast<uint8_t*>(XQHeap_Allocate(DramHeap, end.directorySize ? end.directorySize : 1, 16,
                                                          XQHEAP_FLAG_NO_OOM_HANDLERS, AllocatorFilename,
                                                          static_cast<int>(AllocatorLine), 0));
        EntryPointers = static_cast<const uint8_t**>(
            XQHeap_Allocate(DramHeap, sizeof(void*) * static_cast<uint64_t>(count > 0 ? count : 1), 8,
                            XQHEAP_FLAG_NO_OOM_HANDLERS, AllocatorFilename, static_cast<int>(AllocatorLine), 0));
        if (Directory == nullptr || EntryPointers == nullptr) code = XQRESOURCE_OUT_OF_MEMORY;
    }
    if (code == XQRESOURCE_SUCCESS) {
        uint64_t done = 0;
        Stream.Read(&code, Directory, end.directoryOffset, end.directorySize, &done, 0.0f);
        if (code == XQRESOURCE_SUCCESS && done != end.directorySize) code = XQRESOURCE_BAD_HEADER;
    }
    if (code == XQRESOURCE_SUCCESS) {
        table = static_cast<XQRESOURCECONTEXT_FILE_HEADER*>(
            XQHeap_Allocate(DramHeap, sizeof(XQRESOURCECONTEXT_FILE_HEADER), 8, XQHEAP_FLAG_ZERO, AllocatorFilename,
                            static_cast<int>(AllocatorLine), 0));
        if (table == nullptr) {
            code = XQRESOURCE_OUT_OF_MEMORY;
        } else {
            table->Owner = this;
            ContextFileHeader = table;
            if (!XQResourceFileHeader_Init(table, count, DramHeap, package, AllocatorFilename, AllocatorLine))
                code = XQRESOURCE_OUT_OF_MEMORY;
        }
    }
    const uint8_t* central = nullptr;
    for (int32_t i = 0; code == XQRESOURCE_SUCCESS && i < count; ++i) {
        const uint8_t* next = nullptr;
        if (XQZip_NextCentralEntry(&next, central, Directory, Directory + end.directorySize) != XQCOMPRESS_SUCCESS) {
            code = XQRESOURCE_BAD_HEADER;
            break;
        }
        central = next;
        XQRESOURCE_OBJECT* object = table->Items[i];
        code = XQResource_RecordFromCentral(object, central, fileSize);
        if (code != XQRESOURCE_SUCCESS) break;
        XQResourceObject_SetData(object, const_cast<uint8_t*>(central), false, false);
        bool handled = false;
        uint32_t special = XQResourceContext_ProcessSpecialEntry(this, object, &Stream, &handled);
        if (special != XQRESOURCE_SUCCESS) code = XQSTREAMINGCONTEXT_CONTROL_ENTRY_FAILED;
        if (handled) continue;
        object->Data = const_cast<uint8_t*>(central);
    }
    if (code == XQRESOURCE_SUCCESS) {
        int32_t kept = 0;
        for (int32_t i = 0; i < count; ++i) {
            XQRESOURCE_OBJECT* o = table->Items[i];
            if (o->Shared) {
                o->Data = nullptr;
                continue;
            }
            table->Items[kept++] = o;
        }
        table->ItemCount = kept;
        XQResourceFileHeader_Sort(table);
        for (int32_t i = 0; i < kept; ++i) {
            XQRESOURCE_OBJECT* o = table->Items[i];
            EntryPointers[i] = static_cast<const uint8_t*>(o->Data);
            o->Data = nullptr;
            o->OwnsData = 0;
        }
        void* memory =
            XQHeap_Allocate(DramHeap, sizeof(SLOT) * static_cast<uint64_t>(SlotCount), 16, XQHEAP_FLAG_NO_OOM_HANDLERS,
                            AllocatorFilename, static_cast<int>(AllocatorLine), 0);
        if (memory == nullptr) {
            code = XQRESOURCE_OUT_OF_MEMORY;
        } else {
            Slots = static_cast<SLOT*>(memory);
            for (int32_t i = 0; i < SlotCount; ++i) {
                SLOT* slot = new (&Slots[i]) SLOT();
                slot->Read.Context = this;
                slot->Read.Slot = slot;
                slot->FinishRequest.Owner = slot;
                MoveToEnd(slot);
            }
        }
    }
    if (code != XQRESOURCE_SUCCESS) {
        LastError = code;
        if (completion != nullptr) completion->Result = code;
        Destroy(1);
        return 0;
    }
    if (ReadThread != nullptr) {
        XQUpdateList_Add(nullptr, &UpdateNode, 0);
        UpdateRegistered = 1;
    }
    if (completion != nullptr) {
        Priority = completion->Priority;
        InsertPosition = completion->AtTail;
        for (int32_t i = 0; i < SlotCount; ++i) {
            Slots[i].Priority = Priority;
            Slots[i].InsertPosition = InsertPosition;
        }
        completion->Result = XQRESOURCE_SUCCESS;
        completion->Complete();
    }
    LastError = XQRESOURCE_SUCCESS;
    return 1;
}

bool XQSTREAMINGCONTEXT::ReleaseObject(XQRESOURCE_OBJECT* object) {
    XQRESOURCEHANDLER* handler = XQResourceContext_FindHandler(this, object->Type);
    if (handler == nullptr || !object->Initialised) {
        XQResourceObject_FreeData(object);
        object->Initialised = 0;
        return true;
    }
    if (!handler->Deinit(object, ContextFileHeader)) return false;
    object->Initialised = 0;
    XQResourceObject_FreeData(object);
    return true;
}

void* XQSTREAMINGCONTEXT::RequestObject(XQSTREAMINGCONTEXT* context, XQRESOURCE_OBJECT* object, uint32_t tag,
                                        CALLBACK callback, void* userValue) {
    if (context == nullptr || object == nullptr || context->Slots == nullptr) {
        if (callback) callback(nullptr, tag, context, object, userValue);
        return nullptr;
    }
    SLOT* head = &context->SlotList;
    for (SLOT* s = head->Next; s != head; s = s->Next) {
        if (s->Previous == object) {
            if (callback) callback(nullptr, tag, context, object, userValue);
            return nullptr;
        }
        if (s->Current == object) {
            context->MoveToEnd(s);
            if (s->GetState() == READY) {
                if (callback) callback(object->Data, tag, context, object, userValue);
                return object->Data;
            }
            return nullptr;
        }
    }
    SLOT* slot = head->Next;
    int32_t state = slot->GetState();
    if (state == READY) {
        slot->Previous = slot->Current;
    } else if (state != FREE) {
        if (callback) callback(nullptr, tag, context, object, userValue);
        return nullptr;
    }
    slot->Tag = tag;
    slot->Current = object;
    slot->InsertPosition = context->InsertPosition;
    slot->Priority = context->Priority;
    slot->UserValue = userValue;
    slot->Callback = callback;
    slot->SetState(REQUESTED);
    context->MoveToEnd(slot);
    return nullptr;
}

void XQSTREAMINGCONTEXT::Update() {
    SLOT* head = &SlotList;
    for (SLOT* s = head->Next; s != head; s = s->Next) {
        int32_t state = s->GetState();
        if (state == READY_TO_REPORT || state == FAILED) {
            XQRESOURCE_OBJECT* object = s->Current;
            if (state == FAILED) {
                s->Current = nullptr;
                s->SetState(FREE);
            } else {
                s->SetState(READY);
            }
            if (s->Callback) s->Callback(state == FAILED ? nullptr : object->Data, s->Tag, this, object, s->UserValue);
        } else if (state == REQUESTED) {
            if (s->Previous != nullptr) {
                if (!ReleaseObject(s->Previous)) continue;  // try again next frame
                s->Previous = nullptr;
            }
            s->SetState(READING);
            int64_t id = ReadThread ? ReadThread->Queue(&s->Read, s->InsertPosition, s->Priority) : -1;
            if (id == -1) s->SetState(FAILED);
        }
    }
}

void XQSTREAMINGCONTEXT::READ_REQUEST::Execute() { Context->ReadObject(Slot); }

void XQSTREAMINGCONTEXT::FINISH_REQUEST::Execute() {
    XQSTREAMINGCONTEXT* context = Owner->Read.Context;
    context->FinishObject(Owner, true);
}

void XQSTREAMINGCONTEXT::ReadObject(SLOT* slot) {
    XQRESOURCE_OBJECT* object = slot->Current;
    bool ok = false;
    if (object != nullptr && object->Index >= 0 && ContextFileHeader != nullptr &&
        object->Index < ContextFileHeader->ItemCount) {
        XQResourceObject_SetData(object, const_cast<uint8_t*>(EntryPointers[object->Index]), false, false);
        uint32_t result = LoadObjectFileData(object, &Stream, XQResourceContext_FindHandler(this, object->Type));
        ok = result == XQRESOURCE_SUCCESS;
        if (!ok) XQResourceObject_SetData(object, nullptr, false, false);
    }
    slot->SetState(READ);
    if (!ok || FinishThread == nullptr || FinishThread->Queue(&slot->FinishRequest, 1, XQASYNCTHREAD::NORMAL) == -1)
        FinishObject(slot, ok);
}

void XQSTREAMINGCONTEXT::FinishObject(SLOT* slot, bool success) {
    XQRESOURCE_OBJECT* object = slot->Current;
    XQHEAPINTERFACE* dram = DramHeap ? DramHeap : get_global_heap();
    XQHEAPINTERFACE* temp = TempDramHeap ? TempDramHeap : GetTempHeap();
    bool ok = success && object != nullptr && object->Data != nullptr;
    XQRESOURCEHANDLER* handler = object ? XQResourceContext_FindHandler(this, object->Type) : nullptr;
    if (ok) {
        bool temporary = object->Shared || (handler != nullptr && handler->DecodeIntoTemp());
        uint32_t result = XQResourceObject_Decode(object, temporary ? temp : dram, temp, DetailLevel, AllocatorFilename,
                                                  AllocatorLine);
        if (result != XQRESOURCE_SUCCESS) {
            XQResourceObject_FreeData(object);
            ok = false;
        }
    }
    if (ok) {
        if (handler == nullptr) {
            XQResourceObject_FreeData(object);
        } else {
            uint32_t init = 0, link = 0;
            handler->Init2(&init, object, this);
            if (init == XQRESOURCE_SUCCESS) handler->Link(&link, object, this);
            if (init == XQRESOURCE_SUCCESS && link == XQRESOURCE_SUCCESS) {
                object->Initialised = 1;
            } else {
                if (init == XQRESOURCE_SUCCESS) handler->Deinit(object, ContextFileHeader);
                XQResourceObject_FreeData(object);
                ok = false;
            }
        }
    } else if (object != nullptr) {
        XQResourceObject_FreeData(object);
    }
    slot->SetState(ok ? READY_TO_REPORT : FAILED);
}

void XQSTREAMINGCONTEXT::CancelAll(XQSTREAMINGCONTEXT* context) {
    if (context->ReadThread == nullptr) context->ReadThread = XQAsync_GetGlobalThread();
    if (context->FinishThread == nullptr) context->FinishThread = XQResource_GetHandlerAsyncThread();
    if (context->Slots == nullptr) return;
    for (int32_t i = 0; i < context->SlotCount; ++i) {
        SLOT* s = &context->Slots[i];
        if (s->Read.Id != -1 && context->ReadThread) context->ReadThread->Cancel(s->Read.Id, 1, kForever);
        if (s->FinishRequest.Id != -1 && context->FinishThread)
            context->FinishThread->Cancel(s->FinishRequest.Id, 1, kForever);
    }
    for (int32_t i = 0; i < context->SlotCount; ++i) {
        SLOT* s = &context->Slots[i];
        if (s->Previous != nullptr) context->ReleaseObject(s->Previous);
        int32_t state = s->GetState();
        if ((state == READY_TO_REPORT || state == READY) && s->Current != nullptr)
            context->ReleaseObject(s->Current);
        else if (s->Current != nullptr)
            XQResourceObject_FreeData(s->Current);
        s->Previous = nullptr;
        s->Current = nullptr;
        s->SetState(FREE);
    }
}

int XQSTREAMINGCONTEXT::Destroy(int deleteWhenFlagged) {
    WasCreatedByContextManager = 0;
    XQResourceContext_Abort(this);
    if (const int64_t pending = __atomic_load_n(&AsyncThreadRequestId, __ATOMIC_ACQUIRE); pending != -1) {
        XQASYNCTHREAD* global = XQAsync_GetGlobalThread();
        if (global != nullptr && !global->IsWorkerThread()) global->Wait(pending, kForever, 1);
    }
    __atomic_store_n(&AbortFlag, 0, __ATOMIC_RELEASE);
    XQResourceContext_DetachFromParent(this);
    if (UpdateRegistered) {
        XQUpdateList_Remove(nullptr, &UpdateNode);
        UpdateRegistered = 0;
    }
    while (XQRESOURCECONTEXT* child = SubContextList) {
        child->WasCreatedByContextManager = 0;
        child->Destroy(1);
        if (SubContextList == child) XQResourceContext_DetachFromParent(child);
    }
    if (Slots != nullptr) {
        CancelAll(this);
        for (int32_t i = 0; i < SlotCount; ++i) {
            UnlinkSlot(&Slots[i]);
            Slots[i].~SLOT();
        }
        XQHeap_Free(Slots);
        Slots = nullptr;
    }
    if (ContextFileHeader != nullptr) {
        // Items that were dropped as shared still lie in the record block: the table frees it.
        XQResourceFileHeader_Free(ContextFileHeader);
        XQHeap_Free(ContextFileHeader);
        ContextFileHeader = nullptr;
    }
    if (Directory != nullptr) XQHeap_Free(Directory);
    Directory = nullptr;
    if (EntryPointers != nullptr) XQHeap_Free(EntryPointers);
    EntryPointers = nullptr;
    Stream.Close();
    ParentContext = nullptr;
    ParentDatabase = nullptr;
    __atomic_store_n(&AsyncThreadRequestId, int64_t{-1}, __ATOMIC_RELEASE);
    if (deleteWhenFlagged && DeleteContextOnDestroy) XQBaseClass_Delete(this, XQBASECLASS_DELETE_FREE);
    return 1;
}
