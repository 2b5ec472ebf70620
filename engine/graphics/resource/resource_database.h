#pragma once
// XQRESOURCE: the process-wide index of loaded resources. It anchors the ring of registered
// handlers, the ring of allocators and the ring of top-level contexts, and (once created) a
// hash table of object records keyed by name hash and one of top-level contexts. Lookups across
// contexts prefer the deeper context, then the later-registered one, then the smaller table
// index. The database takes no lock: callers serialise registration with lookups.

#include <cstdint>

#include "engine/graphics/resource/resource.h"

class XQRESOURCE {
public:
    XQRESOURCE() = default;
    XQRESOURCE(const XQRESOURCE&) = delete;
    XQRESOURCE& operator=(const XQRESOURCE&) = delete;

    XQRESOURCE_OBJECT* GetObjectFromHashTable(XQRESOURCECONTEXT* context, uint32_t name, uint32_t type,
                                              bool searchParents);
    XQRESOURCE_OBJECT* GetObjectFromHashTable(uint32_t contextName, uint32_t name, uint32_t type);

    XQRESOURCEHANDLER_LIST Handlers;  // the handler ring, anchored here
    XQRESOURCEALLOCATOR_LIST Allocators;
    XQRESOURCECONTEXT* Contexts = nullptr;  // newest first
    XQRESOURCE_OBJECT** ObjectTable = nullptr;
    XQRESOURCECONTEXT** ContextTable = nullptr;
    uint64_t ObjectBucketCount = 0;
    uint64_t ContextBucketCount = 0;
    uint64_t OrdinalCounter = 0;
    int64_t ObjectCount = 0;
    int64_t ObjectHighWater = 0;
    XQHEAPINTERFACE* TableHeap = nullptr;
};

XQRESOURCE* XQResource_GetDatabase();
// Both counts must be non-zero powers of two; 0 when they are not, when the tables exist or
// when memory runs out (nothing changes then).
int XQResource_CreateHashTables(XQRESOURCE* database, uint64_t objectBuckets, uint64_t contextBuckets,
                                XQHEAPINTERFACE* heap);
void XQResource_DestroyHashTables(XQRESOURCE* database);
void XQResource_AddHandler(XQRESOURCE* database, XQRESOURCEHANDLER* handler);
void XQResource_RemoveHandler(XQRESOURCE* database, XQRESOURCEHANDLER* handler);

int XQResource_AddObjectToHashTable(XQRESOURCE* database, XQRESOURCE_OBJECT* object);
void XQResource_AddObjectsToHashTable(XQRESOURCE* database, XQRESOURCE_OBJECT** objects, int32_t count);
int XQResource_RemoveObjectFromHashTable(XQRESOURCE* database, XQRESOURCE_OBJECT* object);
void XQResource_RemoveObjectsFromHashTable(XQRESOURCE* database, XQRESOURCE_OBJECT** objects, int32_t count);

// Registration (at the front of the parent's ring or the root ring).
void XQResource_AddContext(XQRESOURCE* database, XQRESOURCECONTEXT* context, XQRESOURCECONTEXT* parent);
void XQResource_RegisterContextUnder(XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t parentName);
void XQResource_RemoveContext(XQRESOURCE* database, XQRESOURCECONTEXT* context);

int XQResource_CreateContext(XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t name, const char* fileName,
                             uint32_t parentName, XQRESOURCEHANDLER_LIST* localHandlers,
                             XQRESOURCEALLOCATOR_LIST* localAllocators, uint32_t detailLevel, uint32_t sourceHash,
                             uint32_t line);
int XQResource_CreateEmptyContext(XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t name, uint32_t parentName,
                                  XQRESOURCEALLOCATOR_LIST* localAllocators, uint32_t sourceHash, uint32_t line);
int XQResource_DestroyContext(XQRESOURCE* database, uint32_t name);
void XQResource_Shutdown(XQRESOURCE* database);

XQRESOURCECONTEXT* XQResource_FindContext(XQRESOURCE* database, uint32_t name);
XQRESOURCE_OBJECT* XQResource_FindObjectRecord(XQRESOURCE* database, uint32_t contextName, uint32_t name,
                                               uint32_t type);
XQRESOURCE_OBJECT* XQResource_FindObjectRecordAndContext(XQRESOURCE* database, uint32_t contextName, uint32_t name,
                                                         uint32_t type, XQRESOURCECONTEXT** contextOut);
void* XQResource_FindObject(XQRESOURCE* database, uint32_t kind, uint32_t contextName, uint32_t name, uint32_t type,
                            XQRESOURCE_MEMBER_CALLBACK callback, void* userData);
XQRESOURCE_OBJECT* XQResource_FindObjectFrom(XQRESOURCE* database, XQRESOURCECONTEXT* context, uint32_t name,
                                             uint32_t type, bool searchParents);

// Object iteration over one context or every top-level context.
struct XQRESOURCE_ITERATOR {
    XQRESOURCE_OBJECT* Object = nullptr;
    XQRESOURCECONTEXT* Context = nullptr;
    XQRESOURCECONTEXT* Owner = nullptr;
    XQRESOURCE* Database = nullptr;
    uint32_t Name = 0;
    uint32_t Type = 0;
    uint32_t Ordinal = 0;
};
XQRESOURCE_OBJECT* XQResourceIterator_BeginInContext(XQRESOURCE_ITERATOR* it, XQRESOURCECONTEXT* context, uint32_t name,
                                                     uint32_t type);
XQRESOURCE_OBJECT* XQResourceIterator_Begin(XQRESOURCE_ITERATOR* it, XQRESOURCE* database, uint32_t contextName,
                                            uint32_t name, uint32_t type);
XQRESOURCE_OBJECT* XQResourceIterator_Next(XQRESOURCE_ITERATOR* it);
void* XQResourceIterator_GetObject(XQRESOURCE_ITERATOR* it, uint32_t kind, XQRESOURCE_MEMBER_CALLBACK callback,
                                   void* userData);
