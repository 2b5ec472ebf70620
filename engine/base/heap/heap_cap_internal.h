#pragma once
// The growth cap's state, read on every allocation by the entry points.

#include <atomic>
#include <cstdint>

namespace xqheap_cap {

inline constexpr uint64_t kNoCap = ~uint64_t{0};
extern std::atomic<uint64_t> g_Cap;

[[noreturn]] void RefuseRequest(uint64_t size, const char* heapName, uint32_t fileHash, int line);

// Ends the process when a single request is above the cap.
inline void CheckRequest(uint64_t size, const char* heapName, uint32_t fileHash, int line) {
    if (__builtin_expect(size > g_Cap.load(std::memory_order_relaxed), 0))
        RefuseRequest(size, heapName, fileHash, line);
}

}  // namespace xqheap_cap
