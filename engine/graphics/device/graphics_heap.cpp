#include "engine/graphics/device/graphics_heap.h"

#include "engine/base/heap/heap.h"

XQHEAPINTERFACE* XQGraphics_GetHeap() {
    return XQHeap_UseGlobalHeap() != 0 ? get_global_heap() : XQHeap_GetMallocHeap();
}
