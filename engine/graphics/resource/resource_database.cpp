#include "engine/graphics/resource/resource_database.h"

#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqresource");

bool IsPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// ---- context rings (Anchor links) ----

void RingInsertFront(XQRESOURCECONTEXT** head, XQRESOURCECONTEXT* context) {
    if (*head == nullptr) {
        context->Anchor.Next = context->Anchor.Prev = context;
    } else {
        XQRESOURCECONTEXT* first = *head;
        XQRESOURCECONTEXT* last = first->Anchor.Prev;
        context->Anchor.Next = first;
        context->Anchor.Prev = last;
        last->Anchor.Next = context;
        first->Anchor.Prev = context;
    }
    *head = context;
}

void RingUnlink(XQRESOURCECONTEXT** head, XQRESOURCECONTEXT* context) {
    if (context->Anchor.Next == nullptr) return;
    if (context->Anchor.Next == context) {
        if (*head == context) *head = nullptr;
    } else {
        context->Anchor.Prev->Anchor.Next = context->Anchor.Next;
        context->Anchor.Next->Anchor.Prev = context->Anchor.Prev;
        if (*head == context) *head = context->Anchor.Next;
    }
    context->Anchor.Next = context->Anchor.Prev = nullptr;
}

// ---- context hash chains (HashAnchor links) ----

void HashInsertFront(XQRESOURCECONTEXT** head, XQRESOURCECONTEXT* context) {
    if (*head == nullptr) {
        context->HashAnchor.Next = context->HashAnchor.Prev = context;
    } else {
        XQRESOURCECONTEXT* first = *head;
        XQRESOURCECONTEXT* last = first->HashAnchor.Prev;
        context->HashAnchor.Next = first;
        context->HashAnchor.Prev = last;
        last->HashAnchor.Next = context;
        first->HashAnchor.Prev = context;
    }
    *head = context;
}

void HashUnlink(XQRESOURCECONTEXT** head, XQRESOURCECONTEXT* context) {
    if (context->HashAnchor.Next == nullptr) return;
    if (context->HashAnchor.Next == context) {
        if (*head == context) *head = nullptr;
    } else {
        context->HashAnchor.Prev->HashAnchor.Next = context->HashAnchor.Next;
        context->HashAnchor.Next->HashAnchor.Prev = context->HashAnchor.Prev;
        if (*head == context) *head = context->HashAnchor.Next;
    }
    context->HashAnchor.Next = context->HashAnchor.Prev = nullptr;
}

XQRESOURCECONTEXT** ContextBucket(XQRESOURCE* db, uint32_t name) {
    return &db->ContextTable[name & (db->ContextBucketCount - 1)];
}
XQRESOURCE_OBJECT** ObjectBucket(XQRESOURCE* db, uint32_t name) {
    return &db->ObjectTable[name & (db->ObjectBucketCount - 1)];
}

bool IsProperAncestor(const XQRESOURCECONTEXT* ancestor, const XQRESOURCECONTEXT* context) {
    for (const XQRESOURCECONTEXT* c = context->ParentContext; c != nullptr; c = c->ParentContext)
        if (c == ancestor) return true;
    return false;
}

bool IsSelfOrAncestor(const XQRESOURCECONTEXT* ancestor, const XQRESOURCECONTEXT* context) {
    for (const XQRESOURCECONTEXT* c = context; c != nullptr; c = c->ParentContext)
        if (c == ancestor) return true;
    return false;
}

// True when the new candidate wins over the best one.
bool TieBreak(const XQRESOURCE_OBJECT* best, const XQRESOURCE_OBJECT* candidate) {
    const XQRESOURCECONTEXT* cb = best->Context;
    const XQRESOURCECONTEXT* cn = candidate->Context;
    if (cb != nullptr && cn != nullptr && IsProperAncestor(cb, cn)) return true;
    uint64_t ob = cb ? cb->OrdinalNumber : 0, on = cn ? cn->OrdinalNumber : 0;
    if (on > ob) return true;
    if (cn == cb) return candidate->Index < best->Index;
    return false;
}

void LinkContextObjects(XQRESOURCE* db, XQRESOURCECONTEXT* context) {
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    if (table != nullptr) XQResource_AddObjectsToHashTable(db, table->Items, table->ItemCount);
}

void LinkTreeObjects(XQRESOURCE* db, XQRESOURCECONTEXT* head) {
    if (head == nullptr) return;
    XQRESOURCECONTEXT* c = head;
    do {
        LinkTreeObjects(db, c->SubContextList);
        LinkContextObjects(db, c);
        c = c->Anchor.Next;
    } while (c != head && c != nullptr);
}

void UnlinkTreeObjects(XQRESOURCE* db, XQRESOURCECONTEXT* context) {
    XQRESOURCECONTEXT* head = context->SubContextList;
    if (head != nullptr) {
        XQRESOURCECONTEXT* c = head;
        do {
            UnlinkTreeObjects(db, c);
            c = c->Anchor.Next;
        } while (c != head && c != nullptr);
    }
    if (context->ContextFileHeader != nullptr)
        XQResource_RemoveObjectsFromHashTable(db, context->ContextFileHeader->Items,
                                              context->ContextFileHeader->ItemCount);
}

void RaiseDuplicate(uint32_t name, uint32_t type, uint32_t contextA, uint32_t contextB) {
    XQFORMAT_ARGUMENTS<4> args{XQFORMAT_ARGUMENT{&name, XQFormat_NameHash}, XQFORMAT_ARGUMENT{&type, XQFormat_NameHash},
                               XQFORMAT_ARGUMENT{&contextA, XQFormat_NameHash},
                               XQFORMAT_ARGUMENT{&contextB, XQFormat_NameHash}};
    XQDebugMessage_Assert("false", "XQLIBRARY", "XQRESOURCE", "XQRESOURCE::GetObjectFromHashTable", "xqresource",
                          __LINE__,
                          u"Found more than one object with the same ObjectName and ObjectType. Did you forget "
                          u"to specify the Context? (Name={0}, Type={1}, ContextA={2}, ContextB={3})",
                          args.List());
}

}  // namespace

XQRESOURCE* XQResource_GetDatabase() {
    static XQRESOURCE* database = [] {
        void* memory = XQHeap_AllocateDefault(sizeof(XQRESOURCE), kFileHash, __LINE__, alignof(XQRESOURCE), 0);
        XQRESOURCE* db = new (memory) XQRESOURCE();
        // The memory kinds of every context: object data, video data and temporary data.
        static XQRESOURCEALLOCATOR dram(XQRESOURCE_KIND_DRAM, get_global_heap());
        static XQRESOURCEALLOCATOR vram(XQRESOURCE_KIND_VRAM, XQHeap_GetSystemAllocatorHeap());
        static XQRESOURCEALLOCATOR temp(XQRESOURCE_KIND_TEMP, GetTempHeap());
        db->Allocators.Add(&dram);
        db->Allocators.Add(&vram);
        db->Allocators.Add(&temp);
        return db;
    }();
    return database;
}

int XQResource_CreateHashTables(XQRESOURCE* db, uint64_t objectBuckets, uint64_t contextBuckets,
                                XQHEAPINTERFACE* heap) {
    if (db == nullptr || !IsPowerOfTwo(objectBuckets) || !IsPowerOfTwo(contextBuckets)) return 0;
    if (db->ObjectTable != nullptr || db->ContextTable != nullptr) return 0;
    if (objectBuckets > (1ull << 28) || contextBuckets > (1ull << 28)) return 0;
    if (heap == nullptr) heap = get_global_heap();
    auto allocate = [&](uint64_t count) -> void** {
        auto* block =
            static_cast<uint64_t*>(XQHeap_Allocate(heap, (count + 1) * 8, 8, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
        if (block == nullptr) return nullptr;
        block[0] = count;
        return reinterpret_cast<void**>(block + 1);
    };
    void** objects = allocate(objectBuckets);
    void** contexts = allocate(contextBuckets);
    if (objects == nullptr || contexts == nullptr) {
        if (objects) XQHeap_Free(reinterpret_cast<uint64_t*>(objects) - 1);
        if (contexts) XQHeap_Free(reinterpret_cast<uint64_t*>(contexts) - 1);
        db->ObjectTable = nullptr;
        db->ContextTable = nullptr;
        db->ObjectBucketCount = db->ContextBucketCount = 0;
        return 0;
    }
    db->ObjectTable = reinterpret_cast<XQRESOURCE_OBJECT**>(objects);
    db->ContextTable = reinterpret_cast<XQRESOURCECONTEXT**>(contexts);
    db->ObjectBucketCount = objectBuckets;
    db->ContextBucketCount = contextBuckets;
    db->TableHeap = heap;
    // Oldest first, so that the newest ends up first in each bucket.
    if (XQRESOURCECONTEXT* head = db->Contexts) {
        XQRESOURCECONTEXT* c = head->Anchor.Prev;
        for (;;) {
            if (c->Name != 0) HashInsertFront(ContextBucket(db, c->Name), c);
            if (c == head) break;
            c = c->Anchor.Prev;
        }
    }
    LinkTreeObjects(db, db->Contexts);
    return 1;
}

void XQResource_DestroyHashTables(XQRESOURCE* db) {
    if (db == nullptr || db->ObjectTable == nullptr) return;
    for (uint64_t i = 0; i < db->ObjectBucketCount; ++i) {
        while (XQRESOURCE_OBJECT* head = db->ObjectTable[i]) {
            XQRESOURCE_OBJECT* o = head;
            if (o->HashNext == o) {
                db->ObjectTable[i] = nullptr;
            } else {
                o->HashPrev->HashNext = o->HashNext;
                o->HashNext->HashPrev = o->HashPrev;
                db->ObjectTable[i] = o->HashNext;
            }
            o->HashNext = o->HashPrev = nullptr;
        }
    }
    for (uint64_t i = 0; i < db->ContextBucketCount; ++i)
        while (XQRESOURCECONTEXT* head = db->ContextTable[i]) HashUnlink(&db->ContextTable[i], head);
    XQHeap_Free(reinterpret_cast<uint64_t*>(db->ObjectTable) - 1);
    XQHeap_Free(reinterpret_cast<uint64_t*>(db->ContextTable) - 1);
    db->ObjectTable = nullptr;
    db->ContextTable = nullptr;
    db->ObjectBucketCount = db->ContextBucketCount = 0;
    db->ObjectCount = 0;
}

void XQResource_AddHandler(XQRESOURCE* db, XQRESOURCEHANDLER* handler) { db->Handlers.Add(handler); }
void XQResource_RemoveHandler(XQRESOURCE* db, XQRESOURCEHANDLER* handler) { db->Handlers.Remove(handler); }

int XQResource_AddObjectToHashTable(XQRESOURCE* db, XQRESOURCE_OBJECT* o) {
    if (db == nullptr || db->ObjectTable == nullptr || o == nullptr || o->HashNext != nullptr) return 0;
    XQRESOURCE_OBJECT** head = ObjectBucket(db, o->Name);
    if (*head == nullptr) {
        o->HashNext = o->HashPrev = o;
        *head = o;
    } else {
        XQRESOURCE_OBJECT* first = *head;
        XQRESOURCE_OBJECT* last = first->HashPrev;
        o->HashNext = first;
        o->HashPrev = last;
        last->HashNext = o;
        first->HashPrev = o;
    }
    if (++db->ObjectCount > db->ObjectHighWater) db->ObjectHighWater = db->ObjectCount;
    return 1;
}

void XQResource_AddObjectsToHashTable(XQRESOURCE* db, XQRESOURCE_OBJECT** objects, int32_t count) {
    if (objects == nullptr) return;
    for (int32_t i = 0; i < count; ++i)
        if (objects[i] != nullptr) XQResource_AddObjectToHashTable(db, objects[i]);
}

int XQResource_RemoveObjectFromHashTable(XQRESOURCE* db, XQRESOURCE_OBJECT* o) {
    if (db == nullptr || db->ObjectTable == nullptr || o == nullptr || o->HashNext == nullptr) return 0;
    XQRESOURCE_OBJECT** head = ObjectBucket(db, o->Name);
    if (o->HashNext == o) {
        if (*head == o) *head = nullptr;
    } else {
        o->HashPrev->HashNext = o->HashNext;
        o->HashNext->HashPrev = o->HashPrev;
        if (*head == o) *head = o->HashNext;
    }
    o->HashNext = o->HashPrev = nullptr;
    --db->ObjectCount;
    return 1;
}

void XQResource_RemoveObjectsFromHashTable(XQRESOURCE* db, XQRESOURCE_OBJECT** objects, int32_t count) {
    if (objects == nullptr) return;
    for (int32_t i = 0; i < count; ++i)
        if (objects[i] != nullptr) XQResource_RemoveObjectFromHashTable(db, objects[i]);
}

void XQResource_AddContext(XQRESOURCE* db, XQRESOURCECONTEXT* context, XQRESOURCECONTEXT* parent) {
    if (db == nullptr || context == nullptr) return;
    RingInsertFront(parent ? &parent->SubContextList : &db->Contexts, context);
    context->ParentDatabase = db;
    context->ParentContext = parent;
    context->OrdinalNumber = ++db->OrdinalCounter;
    if (db->ObjectTable != nullptr) LinkContextObjects(db, context);
    if (parent == nullptr && context->Name != 0 && db->ContextTable != nullptr)
        HashInsertFront(ContextBucket(db, context->Name), context);
}

void XQResource_RegisterContextUnder(XQRESOURCE* db, XQRESOURCECONTEXT* context, uint32_t parentName) {
    XQRESOURCECONTEXT* parent = parentName != 0 ? XQResource_FindContext(db, parentName) : nullptr;
    XQResource_AddContext(db, context, parent);
}

void XQResource_RemoveContext(XQRESOURCE* db, XQRESOURCECONTEXT* context) {
    if (db == nullptr || context == nullptr) return;
    XQRESOURCECONTEXT* parent = context->ParentContext;
    if (db->ObjectTable != nullptr) UnlinkTreeObjects(db, context);
    RingUnlink(parent ? &parent->SubContextList : &db->Contexts, context);
    if (parent == nullptr && db->ContextTable != nullptr && context->Name != 0)
        HashUnlink(ContextBucket(db, context->Name), context);
    context->ParentContext = nullptr;
    context->ParentDatabase = nullptr;
}

namespace {

int CreateCommon(XQRESOURCE* db, XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_DESC* desc, uint32_t parentName) {
    bool allocated = false;
    if (context == nullptr) {
        XQHEAPINTERFACE* heap =
            desc->LocalAllocatorList ? desc->LocalAllocatorList->FindHeap(XQRESOURCE_KIND_DRAM) : nullptr;
        if (heap == nullptr) heap = get_global_heap();
        void* memory = XQHeap_Allocate(heap, sizeof(XQRESOURCECONTEXT), 8, 0, kFileHash, __LINE__, 0);
        if (memory == nullptr) return 0;
        context = new (memory) XQRESOURCECONTEXT();
        context->DeleteContextOnDestroy = 1;
        allocated = true;
    }
    if (context->Create(desc, nullptr) == 0) {
        (void)allocated;  // a failed create destroyed (and, when flagged, deleted) the context
        return 0;
    }
    XQResource_RegisterContextUnder(db, context, parentName);
    return 1;
}

}  // namespace

int XQResource_CreateContext(XQRESOURCE* db, XQRESOURCECONTEXT* context, uint32_t name, const char* fileName,
                             uint32_t parentName, XQRESOURCEHANDLER_LIST* localHandlers,
                             XQRESOURCEALLOCATOR_LIST* localAllocators, uint32_t detailLevel, uint32_t sourceHash,
                             uint32_t line) {
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = name;
    desc.FileName = fileName;
    desc.LocalAllocatorList = localAllocators;
    desc.GlobalAllocatorList = &db->Allocators;
    desc.LocalHandlerList = localHandlers;
    desc.GlobalHandlerList = &db->Handlers;
    desc.DetailLevel = detailLevel;
    desc.AllocatorFilename = sourceHash;
    desc.AllocatorLine = line;
    return CreateCommon(db, context, &desc, parentName);
}

int XQResource_CreateEmptyContext(XQRESOURCE* db, XQRESOURCECONTEXT* context, uint32_t name, uint32_t parentName,
                                  XQRESOURCEALLOCATOR_LIST* localAllocators, uint32_t sourceHash, uint32_t line) {
    XQRESOURCECONTEXT_CREATE_DESC desc;
    desc.ContextName = name;
    desc.LocalAllocatorList = localAllocators;
    desc.GlobalAllocatorList = &db->Allocators;
    desc.GlobalHandlerList = &db->Handlers;
    desc.CreateEmpty = 1;
    desc.AllocatorFilename = sourceHash;
    desc.AllocatorLine = line;
    return CreateCommon(db, context, &desc, parentName);
}

int XQResource_DestroyContext(XQRESOURCE* db, uint32_t name) {
    if (name == 0) return 0;
    XQRESOURCECONTEXT* context = XQResource_FindContext(db, name);
    return context ? context->Destroy(1) : 0;
}

void XQResource_Shutdown(XQRESOURCE* db) {
    while (XQRESOURCECONTEXT* c = db->Contexts) {
        XQResource_RemoveContext(db, c);
        c->Destroy(1);
    }
    while (db->Allocators.Next != &db->Allocators) db->Allocators.Remove(db->Allocators.Next);
    while (db->Handlers.Next != &db->Handlers) db->Handlers.Remove(db->Handlers.Next->Owner);
}

XQRESOURCECONTEXT* XQResource_FindContext(XQRESOURCE* db, uint32_t name) {
    if (db == nullptr || name == 0) return nullptr;
    if (db->ContextTable != nullptr) {
        XQRESOURCECONTEXT* head = *ContextBucket(db, name);
        if (head == nullptr) return nullptr;
        XQRESOURCECONTEXT* c = head;
        do {
            if (c->Name == name) return c;
            c = c->HashAnchor.Next;
        } while (c != head);
        return nullptr;
    }
    return XQResourceContext_FindByName(db->Contexts, name);
}

XQRESOURCE_OBJECT* XQRESOURCE::GetObjectFromHashTable(uint32_t contextName, uint32_t name, uint32_t type) {
    if (contextName != 0) {
        XQRESOURCECONTEXT* context = XQResource_FindContext(this, contextName);
        return context ? GetObjectFromHashTable(context, name, type, false) : nullptr;
    }
    XQRESOURCE_OBJECT* head = *ObjectBucket(this, name);
    if (head == nullptr) return nullptr;
    XQRESOURCE_OBJECT* best = nullptr;
    XQRESOURCE_OBJECT* o = head;
    do {
        if ((o->Flags & XQRESOURCE_OBJECT::HIDDEN) == 0 && o->Name == name && (type == 0 || o->Type == type)) {
            if (best == nullptr) {
                best = o;
            } else {
                RaiseDuplicate(name, type, best->Context ? best->Context->Name : 0, o->Context ? o->Context->Name : 0);
                if (TieBreak(best, o)) best = o;
            }
        }
        o = o->HashNext;
    } while (o != head);
    return best;
}

XQRESOURCE_OBJECT* XQRESOURCE::GetObjectFromHashTable(XQRESOURCECONTEXT* context, uint32_t name, uint32_t type,
                                                      bool searchParents) {
    XQRESOURCE_OBJECT* head = *ObjectBucket(this, name);
    if (head == nullptr || context == nullptr) return nullptr;
    XQRESOURCE_OBJECT* best = nullptr;
    XQRESOURCE_OBJECT* o = head;
    do {
        if ((o->Flags & XQRESOURCE_OBJECT::HIDDEN) == 0 && o->Name == name) {
            bool candidate = false;
            if (searchParents) {
                if (type == 0 || o->Type == type) {
                    if (o->Context == context) return o;
                    candidate = o->Context != nullptr && IsProperAncestor(o->Context, context);
                }
            } else {
                candidate = o->Type == type && o->Context != nullptr && IsSelfOrAncestor(context, o->Context);
            }
            if (candidate) {
                if (best == nullptr || TieBreak(best, o)) best = o;
            }
        }
        o = o->HashNext;
    } while (o != head);
    return best;
}

XQRESOURCE_OBJECT* XQResource_FindObjectRecord(XQRESOURCE* db, uint32_t contextName, uint32_t name, uint32_t type) {
    if (db == nullptr) return nullptr;
    if (db->ObjectTable != nullptr && name != 0) return db->GetObjectFromHashTable(contextName, name, type);
    if (contextName != 0) {
        XQRESOURCECONTEXT* context = XQResource_FindContext(db, contextName);
        return context ? context->FindObject(name, type, false, false) : nullptr;
    }
    if (XQRESOURCECONTEXT* head = db->Contexts) {
        XQRESOURCECONTEXT* c = head;
        do {
            XQRESOURCE_OBJECT* o = c->FindObject(name, type, false, false);
            if (o != nullptr && (o->Flags & XQRESOURCE_OBJECT::HIDDEN) == 0) return o;
            c = c->Anchor.Next;
        } while (c != head);
    }
    return nullptr;
}

XQRESOURCE_OBJECT* XQResource_FindObjectRecordAndContext(XQRESOURCE* db, uint32_t contextName, uint32_t name,
                                                         uint32_t type, XQRESOURCECONTEXT** contextOut) {
    XQRESOURCE_OBJECT* o = XQResource_FindObjectRecord(db, contextName, name, type);
    if (contextOut != nullptr) *contextOut = o ? o->Context : nullptr;
    return o;
}

void* XQResource_FindObject(XQRESOURCE* db, uint32_t kind, uint32_t contextName, uint32_t name, uint32_t type,
                            XQRESOURCE_MEMBER_CALLBACK callback, void* userData) {
    XQRESOURCE_OBJECT* o = XQResource_FindObjectRecord(db, contextName, name, type);
    if (o == nullptr || o->Context == nullptr) return nullptr;
    return o->Context->GetObjectMember(o, kind, callback, userData);
}

XQRESOURCE_OBJECT* XQResource_FindObjectFrom(XQRESOURCE* db, XQRESOURCECONTEXT* context, uint32_t name, uint32_t type,
                                             bool searchParents) {
    if (context == nullptr) return nullptr;
    if (db != nullptr && db->ObjectTable != nullptr && name != 0)
        return db->GetObjectFromHashTable(context, name, type, searchParents);
    return context->FindObject(name, type, false, true);
}

// ---- iteration ----

XQRESOURCE_OBJECT* XQResourceIterator_BeginInContext(XQRESOURCE_ITERATOR* it, XQRESOURCECONTEXT* context, uint32_t name,
                                                     uint32_t type) {
    it->Database = nullptr;
    it->Context = context;
    it->Name = name;
    it->Type = type;
    it->Ordinal = 0;
    it->Object = nullptr;
    it->Owner = nullptr;
    if (context == nullptr) return nullptr;
    XQRESOURCE_OBJECT* o =
        (name != 0 || type != 0) ? context->FindObject(name, type, false, true) : context->GetObjectByOrdinal(0);
    it->Object = o;
    it->Owner = o ? o->Context : nullptr;
    return o;
}

XQRESOURCE_OBJECT* XQResourceIterator_Begin(XQRESOURCE_ITERATOR* it, XQRESOURCE* db, uint32_t contextName,
                                            uint32_t name, uint32_t type) {
    if (contextName != 0)
        return XQResourceIterator_BeginInContext(it, XQResource_FindContext(db, contextName), name, type);
    XQRESOURCECONTEXT* head = db ? db->Contexts : nullptr;
    if (head == nullptr) {
        XQResourceIterator_BeginInContext(it, nullptr, name, type);
        return nullptr;
    }
    XQRESOURCECONTEXT* c = head;
    do {
        if (XQRESOURCE_OBJECT* o = XQResourceIterator_BeginInContext(it, c, name, type)) {
            it->Database = db;
            return o;
        }
        c = c->Anchor.Next;
    } while (c != head);
    it->Database = db;
    it->Object = nullptr;
    return nullptr;
}

XQRESOURCE_OBJECT* XQResourceIterator_Next(XQRESOURCE_ITERATOR* it) {
    if (it->Object == nullptr || it->Context == nullptr) return nullptr;
    XQRESOURCE_OBJECT* o = nullptr;
    if (it->Name != 0 || it->Type != 0) {
        o = it->Context->FindNextObjectInTree(it->Object, it->Owner, it->Name, it->Type);
    } else {
        o = it->Context->GetObjectByOrdinal(++it->Ordinal);
    }
    while (o == nullptr && it->Database != nullptr) {
        XQRESOURCECONTEXT* next = it->Context->Anchor.Next;
        if (next == nullptr || next == it->Database->Contexts) break;
        it->Context = next;
        it->Ordinal = 0;
        o = (it->Name != 0 || it->Type != 0) ? next->FindObject(it->Name, it->Type, false, true)
                                             : next->GetObjectByOrdinal(0);
    }
    it->Object = o;
    it->Owner = o ? o->Context : nullptr;
    return o;
}

void* XQResourceIterator_GetObject(XQRESOURCE_ITERATOR* it, uint32_t kind, XQRESOURCE_MEMBER_CALLBACK callback,
                                   void* userData) {
    if (it->Object == nullptr || it->Owner == nullptr) return nullptr;
    return it->Owner->GetObjectMember(it->Object, kind, callback, userData);
}
