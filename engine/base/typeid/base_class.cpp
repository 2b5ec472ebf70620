#include "engine/base/typeid/base_class.h"

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"

// The shared defaults: every table holds these unless a class answers otherwise.
uint32_t* XQBASECLASS::GetNameHash(uint32_t* out) const {
    *out = 0;
    return out;
}
void* XQBASECLASS::QueryPointer0() const { return nullptr; }
void* XQBASECLASS::QueryPointer1() const { return nullptr; }
void XQBASECLASS::Describe(XQSTRING*, int32_t) const {}
uint32_t* XQBASECLASS::QueryWord0(uint32_t* out) const {
    *out = 0;
    return out;
}
uint32_t* XQBASECLASS::QueryWord1(uint32_t* out) const {
    *out = 0;
    return out;
}
uint32_t XQBASECLASS::QueryZero0() const { return 0; }
uint32_t XQBASECLASS::QueryZero1() const { return 0; }

void XQBaseClass_Delete(XQBASECLASS* object, uint32_t flags) {
    if (object == nullptr) return;
    // The complete object starts where a cast to its own id points, whichever part `object` is.
    void* start = object->Cast(object->TypeId(), object);
    object->~XQBASECLASS();
    if ((flags & XQBASECLASS_DELETE_FREE) != 0 && (flags & XQBASECLASS_DELETE_KEEP) == 0)
        XQHeap_Free(start != nullptr ? start : object);
}

bool XQBaseClass_SameClass(const XQBASECLASS* a, const XQBASECLASS* b) {
    if (a == nullptr || b == nullptr) return false;
    return a->TypeId() == b->TypeId();
}

XQREFLECTIONDATA* XQBaseClass_FindReflectionNode(uint32_t typeName) {
    return typeName != 0 ? XQREFLECTION_Find(typeName) : nullptr;
}

namespace {
const XQTYPEID_CLASS_LINK* g_firstClass = nullptr;
}

// Links run from static initialisers before main, one thread.
XQTYPEID_CLASS_LINK::XQTYPEID_CLASS_LINK(const XQTYPEID_CLASS_INFO* (*info)()) : Info(info), Next(g_firstClass) {
    g_firstClass = this;
}

const XQTYPEID_CLASS_LINK* XQTypeId_FirstClass() { return g_firstClass; }
