#include "engine/base/typeid/base_class.h"

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"

void XQBaseClass_Delete(XQBASECLASS* object, uint32_t flags) {
    if (object == nullptr) return;
    object->~XQBASECLASS();
    if ((flags & XQBASECLASS_DELETE_FREE) != 0 && (flags & XQBASECLASS_DELETE_KEEP) == 0) XQHeap_Free(object);
}

XQREFLECTIONDATA* XQBaseClass_FindReflectionData(uint32_t typeName) {
    return typeName != 0 ? XQREFLECTION_Find(typeName) : nullptr;
}
