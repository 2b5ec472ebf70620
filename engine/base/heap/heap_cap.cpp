// The growth cap: a limit on any single request and on the system memory the engine heaps hold,
// for fuzzing. Readers of outside data size their blocks from that data; a reader that trusts a
// size it should have bounded shows up as a crash that names the request, rather than as a
// process that quietly takes gigabytes in large chunks that the fuzzer cannot see.
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_cap_internal.h"
#include "host/os/os.h"

namespace xqheap_cap {

std::atomic<uint64_t> g_Cap{kNoCap};

namespace {

std::atomic<int64_t> g_SystemBytes{0};

[[noreturn]] void Refuse(const char* what, uint64_t request, uint64_t total, const char* heapName, uint32_t fileHash,
                         int line) {
    const uint64_t cap = g_Cap.load(std::memory_order_relaxed);
    if (total == 0)
        std::fprintf(stderr,
                     "XQHEAP growth cap: %s of %llu bytes (heap \"%s\", file hash 0x%08X, line %d) is above the cap of "
                     "%llu bytes (FULLCOURT_FUZZ_HEAP_CAP_MB)\n",
                     what, static_cast<unsigned long long>(request), heapName ? heapName : "?", fileHash, line,
                     static_cast<unsigned long long>(cap));
    else
        std::fprintf(stderr,
                     "XQHEAP growth cap: %s of %llu bytes (heap \"%s\", file hash 0x%08X, line %d) brings the engine "
                     "heaps' system memory to %llu bytes, above the cap of %llu bytes (FULLCOURT_FUZZ_HEAP_CAP_MB)\n",
                     what, static_cast<unsigned long long>(request), heapName ? heapName : "?", fileHash, line,
                     static_cast<unsigned long long>(total), static_cast<unsigned long long>(cap));
    std::fflush(stderr);
    std::abort();
}

}  // namespace

void RefuseRequest(uint64_t size, const char* heapName, uint32_t fileHash, int line) {
    Refuse("a request", size, 0, heapName, fileHash, line);
}

}  // namespace xqheap_cap

using namespace xqheap_cap;

void XQHeap_SetGrowthCap(uint64_t bytes) { g_Cap.store(bytes == 0 ? kNoCap : bytes, std::memory_order_relaxed); }

uint64_t XQHeap_GetGrowthCap() {
    uint64_t cap = g_Cap.load(std::memory_order_relaxed);
    return cap == kNoCap ? 0 : cap;
}

void XQHeap_ChargeSystemMemory(int64_t bytes, const char* heapName, uint32_t fileHash, int line) {
    const int64_t total = g_SystemBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    const uint64_t cap = g_Cap.load(std::memory_order_relaxed);
    if (bytes > 0 && total > 0 && static_cast<uint64_t>(total) > cap)
        Refuse("taking system memory", static_cast<uint64_t>(bytes), static_cast<uint64_t>(total), heapName, fileHash,
               line);
}

uint64_t XQHeap_GetSystemMemoryCharged() {
    const int64_t total = g_SystemBytes.load(std::memory_order_relaxed);
    return total > 0 ? static_cast<uint64_t>(total) : 0;
}

uint64_t XQHeap_GrowthCapFromEnvironment(uint64_t defaultMegabytes) {
    char text[32];
    int64_t length = host::GetEnvironment("FULLCOURT_FUZZ_HEAP_CAP_MB", text, sizeof text);
    if (length <= 0 || length >= static_cast<int64_t>(sizeof text)) return defaultMegabytes << 20;
    char* end = nullptr;
    unsigned long long megabytes = std::strtoull(text, &end, 10);
    if (end == text || *end != 0 || megabytes > (uint64_t{1} << 40)) return defaultMegabytes << 20;
    return static_cast<uint64_t>(megabytes) << 20;
}

#ifdef FULLCOURT_FUZZ_HEAP_CAP
// Fuzz builds: the cap is on from start-up in every program, set from the environment.
namespace {
const bool g_CapInstalled = [] {
    XQHeap_SetGrowthCap(XQHeap_GrowthCapFromEnvironment(FULLCOURT_FUZZ_HEAP_CAP));
    return true;
}();
}  // namespace
#endif
