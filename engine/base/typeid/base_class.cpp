#include "engine/base/typeid/base_class.h"

#include "engine/base/heap/heap.h"

void XQBaseClass_Delete(XQBASECLASS* object, uint32_t flags) {
    if (object == nullptr) return;
    object->~XQBASECLASS();
    if ((flags & XQBASECLASS_DELETE_FREE) != 0 && (flags & XQBASECLASS_DELETE_KEEP) == 0) XQHeap_Free(object);
}
