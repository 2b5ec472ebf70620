// Fuzz target: the decompressors and header readers take arbitrary bytes and must answer with a
// result code, never reading or writing outside their buffers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"

// Engine blocks end on red zones, so a read just past one is seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t selector = data[0];
    const uint8_t* body = data + 1;
    uint64_t length = size - 1;

    // Whole-buffer decompression into a small caller buffer and into an allocated one.
    static const uint32_t methods[] = {0, 8, 14, 23};
    uint32_t method = methods[selector & 3];
    uint8_t fixed[512];
    void* buffer = fixed;
    uint64_t bufferSize = (selector >> 2) * 8 % sizeof(fixed);
    XQDecompress_Buffer(&buffer, &bufferSize, body, length, method, nullptr, 0, __LINE__);
    void* allocated = nullptr;
    uint64_t expected = 4096;
    XQDecompress_Buffer(&allocated, &expected, body, length, method, nullptr, 0, __LINE__);
    XQHeap_Free(allocated);

    void* out = nullptr;
    uint64_t outLength = 0;
    if (XQInflate_Stream(&out, &outLength, body, length, nullptr, selector & 3, 1 << 20)) XQHeap_Free(out);

    const uint8_t* payload = nullptr;
    uint64_t payloadSize = 0;
    const char* name = nullptr;
    const char* comment = nullptr;
    if (XQGzip_ParseHeader(body, length, &payload, &payloadSize, nullptr, nullptr, nullptr, &name, &comment)) {
        if (name) (void)std::strlen(name);
        if (comment) (void)std::strlen(comment);
        volatile uint8_t sink = 0;
        for (uint64_t i = 0; i < payloadSize; ++i) sink = sink ^ payload[i];
    }

    const uint8_t* entry = nullptr;
    const uint8_t* end = body + length;
    for (int guard = 0; guard < 1000; ++guard) {
        if (XQZip_NextCentralEntry(&entry, entry, body, end) != XQCOMPRESS_SUCCESS) break;
    }
    return 0;
}
