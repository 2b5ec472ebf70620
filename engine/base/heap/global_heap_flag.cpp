#include "engine/base/heap/heap.h"

uint8_t& XQHeap_UseGlobalHeap() {
    static uint8_t flag = 0;
    return flag;
}
