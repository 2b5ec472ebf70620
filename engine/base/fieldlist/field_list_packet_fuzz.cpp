// Fuzz target: field-list packets and field-list JSON text come from online services and files;
// any bytes must give a result code and a consistent list, never an over-read.
//
// Input: one selector byte (bits 0-1: the packet's compression, 0 none, 1 gzip, 2 zlib, 3 either
// or none), then the packet. The whole input is also read as field-list JSON text.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/compression.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

// A list of most field types, a nested list and a field of key 0, as a packet in each
// compression and as JSON text.
void WriteSeeds(const char* directory) {
    XQFIELDLIST list;
    uint32_t r = 0;
    for (uint32_t i = 0; i < 3; ++i) list.SetU32(&r, XQHash_Const8("u"), i + 1, i);
    list.SetS8(&r, XQHash_Const8("s"), -1);
    const float v[4] = {1, 2, 3, 4};
    list.SetVector4(&r, XQHash_Const8("v"), v);
    list.SetBool8(&r, XQHash_Const8("b"), 1);
    list.SetBinary(&r, XQHash_Const8("bin"), "\1\2\3\4\5", 5);
    list.SetString8(&r, XQHash_Const8("text"), "outer");
    list.SetU8(&r, 0, 42);
    XQFIELDLIST* nested = list.CreateXQFieldList(XQHash_Const8("child"));
    if (nested != nullptr) nested->SetString8(&r, XQHash_Const8("name"), "inner");
    void* packet = nullptr;
    uint64_t size = 0;
    if (list.ToBinaryPacket(&r, &packet, &size, nullptr) != XQFIELDLIST_SUCCESS) return;
    XQFuzz_WriteSeed(directory, 0, packet, size, 0);
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, packet, size, 8, 9, nullptr, nullptr, 0, 0);
    XQFuzz_WriteSeed(directory, 1, gz.Text(), gz.Length(), 1);
    XQFuzz_WriteSeed(directory, 2, gz.Text(), gz.Length(), 3);
    std::vector<uint8_t> z(compressBound(size));
    uLongf zSize = z.size();
    if (compress(z.data(), &zSize, static_cast<const Bytef*>(packet), size) == Z_OK)
        XQFuzz_WriteSeed(directory, 3, z.data(), zSize, 2);
    XQHeap_Free(packet);
    XQTEXT_BUFFER json;
    list.WriteJSON(&json, nullptr);
    XQFuzz_WriteSeed(directory, 4, json.Text(), json.Length());
}

}  // namespace

// Engine blocks end on red zones, so a read just past one is seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint32_t result = 0;
    XQFIELDLIST list;
    list.DoErrorOnUndefinedField = 0;
    list.FromBinaryPacket(&result, data + 1, size - 1, data[0] & 3);
    // Whatever was read must write and read back.
    void* packet = nullptr;
    uint64_t packetSize = 0;
    if (list.ToBinaryPacket(&result, &packet, &packetSize, nullptr) == XQFIELDLIST_SUCCESS) {
        XQFIELDLIST again;
        again.ParseBinaryPacket(packet, packetSize);
        XQHeap_Free(packet);
    }
    XQTEXT_BUFFER text;
    list.WriteJSON(&text, nullptr);

    std::vector<char> json(data, data + size);
    json.push_back(0);
    XQFIELDLIST fromText;
    XQFIELDLIST names;
    fromText.FromJSON(&result, json.data(), &names);
    return 0;
}
