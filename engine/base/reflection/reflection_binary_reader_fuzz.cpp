// Fuzz target: the binary object reader takes downloaded and saved bytes in either byte order,
// with or without a header; any input must give a result code and an object that can be freed,
// never a read or write outside the stream, the object or the blocks it allocated.
//
// Input: one selector byte, then the stream. Selector bits: 0-1 the mode (0, 1 header; 2 no
// header; 3 no header, other byte order); 2 writes a valid header (magic, type name, layout
// hash) over the first 32 bytes; 3-4 choose the type; 5 writes that header in the other byte
// order; 6 reads into an existing object instead of letting the reader allocate one; 7 allows
// Extern members and forbids pointer levels.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus of valid streams there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection_binary_reader.h"
#include "engine/base/reflection/reflection_fuzz_types.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

using namespace xqfuzz_types;
using READER = XQREFLECTION_BINARY_READER;

namespace {

const char* const kTypes[4] = {"FZ_ROOT", "FZ_ITEM", "FZ_TAIL", "FZ_ANIMAL"};

void Put(std::vector<uint8_t>& out, uint64_t v, int n, bool big) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * (big ? n - 1 - i : i))));
}

void Header(std::vector<uint8_t>& out, R* type, bool big) {
    Put(out, READER::MAGIC, 4, big);
    Put(out, type->TypeName(), 4, big);
    Put(out, type->GetLayoutHash64(false), 8, big);
    Put(out, 0, 16, big);
}

// The blocks a read of one of the fuzz types may have allocated.
void FreeContents(R* type, void* object) {
    if (type != Find("FZ_ROOT")) return;
    auto* root = static_cast<FZ_ROOT*>(object);
    XQHeap_Free(root->values);
    XQHeap_Free(const_cast<char*>(root->name));
    XQHeap_Free(root->items);
    XQHeap_Free(root->second);
    XQHeap_Free(root->interior);
    XQHeap_Free(root->pet);
    XQHeap_Free(const_cast<char*>(root->StringTableChar8));
}

std::vector<uint8_t> ItemBody(bool big) {
    std::vector<uint8_t> b;
    Put(b, 5, 4, big);           // id
    Put(b, 0x40200000, 4, big);  // weight 2.5
    Put(b, 1, 2, big);           // pair
    Put(b, 0xFFFE, 2, big);
    Put(b, 2, 4, big);  // color
    return b;
}

std::vector<uint8_t> RootBody(bool big) {
    std::vector<uint8_t> b;
    auto item = ItemBody(big);
    Put(b, static_cast<uint32_t>(-42), 4, big);  // a
    Put(b, 0x40500000, 4, big);                  // b
    Put(b, 0x0965, 2, big);                      // low, high: 12 bits
    Put(b, 1, 4, big);                           // color
    Put(b, 3, 4, big);                           // shape
    Put(b, 2, 4, big);                           // valueCount
    Put(b, 2, 8, big);                           // values
    Put(b, 7, 4, big);
    Put(b, 8, 4, big);
    Put(b, 3, 8, big);  // name
    b.insert(b.end(), {'h', 'i', 0});
    Put(b, 1, 4, big);  // itemCount
    Put(b, 1, 8, big);  // items
    b.insert(b.end(), item.begin(), item.end());
    Put(b, 1, 8, big);  // second
    b.insert(b.end(), item.begin(), item.end());
    Put(b, 1, 8, big);  // interior
    Put(b, 9, 2, big);
    Put(b, 0x3FF0000000000000ull, 8, big);  // wide
    Put(b, 0, 8, big);
    for (int i = 0; i < 6; ++i) b.push_back(static_cast<uint8_t>(i));  // grid
    for (int i = 0; i < 3; ++i) Put(b, 0x3F800000, 4, big);            // byColor
    b.insert(b.end(), {'t', 'e', 'x', 't', 0, 0, 0, 0});               // text
    for (int i = 0; i < 4; ++i) Put(b, i ? 0 : 0xE9, 2, big);          // text16
    b.insert(b.end(), item.begin(), item.end());                       // inner
    Put(b, 2, 4, big);                                                 // choice: b
    Put(b, 0x3FA00000, 4, big);
    Put(b, ~0ull, 8, big);  // big
    b.push_back(1);         // on
    Put(b, 1, 8, big);      // pet: a dog
    Put(b, Find("FZ_DOG")->TypeName(), 4, big);
    Put(b, 3, 4, big);
    Put(b, 0x4029000000000000ull, 8, big);
    Put(b, 7, 4, big);
    Put(b, 2, 8, big);  // StringTableChar8
    b.insert(b.end(), {'s', 0});
    return b;
}

void WriteSeed(const char* directory, int number, uint8_t selector, const std::vector<uint8_t>& stream) {
    XQFuzz_WriteSeed(directory, number, stream.data(), stream.size(), selector);
}

void WriteSeeds(const char* directory) {
    int n = 0;
    for (bool big : {false, true}) {
        std::vector<uint8_t> root, item, tail;
        Header(root, Find("FZ_ROOT"), big);
        auto body = RootBody(big);
        root.insert(root.end(), body.begin(), body.end());
        WriteSeed(directory, n++, 0, root);
        WriteSeed(directory, n++, big ? 3 : 2, body);
        Header(item, Find("FZ_ITEM"), big);
        body = ItemBody(big);
        item.insert(item.end(), body.begin(), body.end());
        WriteSeed(directory, n++, 1 << 3, item);
        Header(tail, Find("FZ_TAIL"), big);
        Put(tail, 2, 8, big);  // trailing count
        Put(tail, 4, 4, big);  // tag
        Put(tail, 2, 4, big);  // count
        Put(tail, 2, 8, big);  // open array
        Put(tail, 10, 4, big);
        Put(tail, 11, 4, big);
        WriteSeed(directory, n++, 2 << 3, tail);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    Register();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    const int mode = selector & 3;
    R* type = Find(kTypes[(selector >> 3) & 3]);
    std::vector<uint8_t> bytes(data + 1, data + size);
    if ((selector & 4) && mode < 2) {
        std::vector<uint8_t> header;
        Header(header, type, (selector & 32) != 0);
        for (size_t i = 0; i < header.size() && i < bytes.size(); ++i) bytes[i] = header[i];
    }
    // Only objects of the types above can be freed again here: a header naming another
    // registered type is left alone.
    if (mode < 2 && bytes.size() >= 8) {
        uint32_t name;
        std::memcpy(&name, bytes.data() + 4, 4);
        uint32_t swapped = __builtin_bswap32(name);
        bool known = false;
        for (const char* t : {"FZ_ROOT", "FZ_ITEM", "FZ_TAIL", "FZ_ANIMAL", "FZ_DOG", "FZ_CHOICE", "FZ_COLOR"})
            known = known || Find(t)->TypeName() == name || Find(t)->TypeName() == swapped;
        if (!known && XQREFLECTION_Find(name) != nullptr) return 0;
        if (!known && XQREFLECTION_Find(swapped) != nullptr) return 0;
    }
    READER reader;
    reader.AllowFlaggedMembers = (selector >> 7) & 1;
    reader.AllowDynamicArrays = !reader.AllowFlaggedMembers;
    alignas(16) uint8_t existing[sizeof(FZ_ROOT)] = {};
    void* target = (selector & 64) ? existing : nullptr;
    uint32_t result = 0;
    // With a header the stream names the type; without one the caller must.
    reader.ReadFromMemory(&result, mode < 2 && (selector & 8) ? nullptr : type, &target, bytes.data(), bytes.size(),
                          mode, 0, 0);
    if (target != nullptr) {
        // The header may have named another registered type; free by what was read.
        R* read = type;
        if (mode < 2 && bytes.size() >= 8) {
            uint32_t name;
            std::memcpy(&name, bytes.data() + 4, 4);
            if (reader.ByteSwap) name = __builtin_bswap32(name);
            if (R* named = XQREFLECTION_Find(name)) read = named;
        }
        FreeContents(read, target);
        if (target != existing) XQHeap_Free(target);
    }
    return 0;
}
