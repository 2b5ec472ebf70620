#pragma once
// Early heaps: a free-list heap over a caller's static region, usable before the game's heaps
// exist. Each is created once per process on first use and shared through the object directory,
// so every module of the process finds the same heap; a creator that loses the race to register
// uses the heap that won.

#include <cstdint>

struct XQHEAPINTERFACE;

class XQSTATIC_REGION_HEAP {
public:
    // Returns the heap registered under `key`, creating it over [region, region + size) with the
    // given display name when nobody has registered one yet.
    XQHEAPINTERFACE* Get(uint32_t key, const char* name, void* region, uint64_t size, uint32_t fileHash);

private:
    static constexpr uint64_t kHeapBytes = 2048;
    // Read and written with atomic builtins (heap headers stay free of <atomic>).
    XQHEAPINTERFACE* cached_ = nullptr;
    int built_ = 0;
    alignas(16) unsigned char heap_[kHeapBytes];
};
