#include "game/common/director2/director.h"

namespace {

uint64_t g_presentationFlags = 0;

}  // namespace

bool Director_TestPresentationFlag(int32_t bit) {
    if (bit < 0 || bit > 63) return false;
    return ((__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) >> bit) & 1) != 0;
}

uint64_t Director_GetPresentationFlags() { return __atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE); }

void Director_SetPresentationFlags(uint64_t flags) { __atomic_store_n(&g_presentationFlags, flags, __ATOMIC_RELEASE); }
