// Fuzz target: ZIP reading from one stream or from several volumes. Every entry small enough is
// loaded (and decompressed), looked up by name, and the archive is written back out.
//
// Input: one selector byte, then the archive. Selector bits 0-1: the number of volumes (the bytes
// cut into that many near-equal parts, 0 and 1 meaning one); bit 2: scan local headers; bit 3:
// accept a lone gzip file; bit 4: keep volumes in memory; bit 5: reference volume memory; bit 6:
// NUL-terminate data; bit 7: skip CRC checks.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/compression/zip.h"
#include "engine/base/compression/zlib_streams.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void WriteSeeds(const char* directory) {
    int n = 0;
    const std::string text = "{\"name\": \"seed\", \"values\": [1, 2, 3, 1, 2, 3, 1, 2, 3], \"more\": \"abcabcabc\"}";
    for (uint32_t flags : {0u, 8u | (0x1Fu << 8) | (0x3Fu << 13), 14u | (0x1Fu << 8) | (0x3Fu << 13)}) {
        XQZIP zip;
        uint32_t r = 0;
        zip.AddFile(&r, "a.json", text.data(), text.size(), flags, "src/a.json");
        zip.AddFile(&r, "b.bin", "0123456789", 10, flags, nullptr);
        XQSTRING out;
        zip.SaveWithStringTable(&r, &out, false);
        for (int selector : {0, 2, 4, 0x30}) XQFuzz_WriteSeed(directory, n++, out.GetBuffer(), out.GetSize(), selector);
    }
    XQZLIB_ENCODER encoder;
    void* buffer = nullptr;
    uint64_t count = 0;
    uint64_t size = encoder.XQZlib_CompressBufferAs(&buffer, &count, text.data(), text.size(), 9, 3, 0, 0, 0);
    XQFuzz_WriteSeed(directory, n++, buffer, size, 8);
    XQHeap_Free(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t selector = data[0];
    const uint8_t* body = data + 1;
    uint64_t length = size - 1;
    uint32_t parts = selector & 3;
    if (parts == 0) parts = 1;
    uint32_t flags = 0;
    if (selector & 4) flags |= XQZIP_FLAG_SCAN_LOCAL_HEADERS;
    if (selector & 8) flags |= XQZIP_FLAG_ACCEPT_GZIP;
    if (selector & 16) flags |= XQZIP_FLAG_KEEP_VOLUMES;
    if (selector & 32) flags |= XQZIP_FLAG_REFERENCE_MEMORY;
    if (selector & 64) flags |= XQZIP_FLAG_NUL_TERMINATE;
    if (selector & 128) flags |= XQZIP_FLAG_SKIP_CRC;

    XQSTRING volumes[3];
    XQSTREAM* streams[3];
    for (uint32_t i = 0; i < parts; ++i) {
        uint64_t from = length * i / parts, to = length * (i + 1) / parts;
        volumes[i].Attach(const_cast<uint8_t*>(body + from), to - from, 0, false, true, 1, false);
        streams[i] = &volumes[i];
    }
    XQZIP zip;
    uint32_t r = 0;
    zip.OpenVolumesForRead(&r, streams, parts, flags);
    if (r != XQZIP_RESULT_SUCCESS) return 0;
    for (uint32_t i = 0; i < zip.EntryCount; ++i) {
        XQZIP::FILE* e = zip.Entries[i];
        if (e == nullptr) continue;
        if (e->Name) (void)zip.FindEntry(e->Name, (i & 1) != 0);
        // Entries whose stated size would pass the fuzz heap cap are left unloaded.
        if (e->UncompressedSize > (64u << 20)) continue;
        void* bytes = e->GetData(flags, 0, __LINE__);
        if (bytes && e->UncompressedSize) {
            volatile uint8_t sink = static_cast<uint8_t*>(bytes)[e->UncompressedSize - 1];
            (void)sink;
        }
    }
    XQSTRING out;
    zip.Save(&r, &out, XQZIP_FLAG_FIXED_TIME);
    return 0;
}
