// Fuzz target: field-list packets and field-list JSON text come from online services and files;
// any bytes must give a result code and a consistent list, never an over-read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/text_sink.h"

// Engine blocks end on red zones, so a read just past one is seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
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
