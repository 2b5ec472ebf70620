// Fuzz target: saves are outside input. The serialiser's loader takes any bytes (the binary
// stream in either byte order, or its JSON form) and must end with a result code, a complete
// graph or nothing, never reading outside its buffers; a graph it accepted must save again.
// The single-object JSON reader is fed the same bytes as JSON text.
//
// Input: one selector byte, then the stream. Selector bits: 0 mends the binary header's size
// and checksum so that mutations reach the schema and the regions; 1 loads into the stream's own
// types; 2 installs a callback that accepts every conversion question; 3 also reads the bytes as
// one JSON object into each registered structure; 4 serves the stream from a source that cannot
// tell its size, in pieces of up to 7 bytes.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus of valid streams there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/json/json_value.h"
#include "engine/base/reflection/reflection_fuzz_types.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/serialize.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

using namespace xqfuzz_types;
using S = XQSERIALIZE;

namespace {

// Memory served in small pieces by a source that cannot tell its size.
struct UNSIZED_STREAM final : XQREFLECTION_STREAM {
    const uint8_t* data;
    uint64_t size, position = 0;
    UNSIZED_STREAM(const uint8_t* d, uint64_t n) : data(d), size(n) {}
    uint64_t Read(void* destination, uint64_t n) override {
        if (n > size - position) n = size - position;
        if (n > 7) n = 7;
        std::memcpy(destination, data + position, n);
        position += n;
        return n;
    }
    uint64_t Write(const void*, uint64_t) override { return 0; }
};

uint32_t AcceptAll(uint32_t, void*, void*, R::MEMBER*, void*, R::MEMBER*, int, void*) { return S::SUCCESS; }

void MendHeader(std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12) return;
    uint32_t signature;
    std::memcpy(&signature, bytes.data(), 4);
    const bool swapped = signature == S::SIGNATURE_SWAPPED;
    if (!swapped && signature != S::SIGNATURE) return;
    uint32_t size = static_cast<uint32_t>(bytes.size());
    uint32_t hash = xqreflection_hash::Crc32(bytes.data() + 12, bytes.size() - 12);
    if (swapped) {
        size = __builtin_bswap32(size);
        hash = __builtin_bswap32(hash);
    }
    std::memcpy(bytes.data() + 4, &size, 4);
    std::memcpy(bytes.data() + 8, &hash, 4);
}

std::vector<uint8_t> SaveBytes(void* root, R* type, int form, uint32_t flags) {
    S s;
    XQREFLECTION_MEMORY_STREAM out;
    if (s.Save(&out, root, type, form, flags) != S::SUCCESS) return {};
    return std::vector<uint8_t>(out.Data(), out.Data() + out.Size());
}

void WriteSeed(const char* directory, int number, uint8_t selector, const std::vector<uint8_t>& stream) {
    if (!stream.empty()) XQFuzz_WriteSeed(directory, number, stream.data(), stream.size(), selector);
}

void WriteSeeds(const char* directory) {
    int32_t values[3] = {7, -8, 9};
    FZ_ITEM items[3] = {
        {1, 0.5f, {1, 2}, FZ_COLOR::RED}, {2, 1.5f, {3, 4}, FZ_COLOR::GREEN}, {3, 2.5f, {5, 6}, FZ_COLOR::BLUE}};
    FZ_DOG dog;
    dog.weight = 12.5;
    dog.tricks = 3;
    FZ_ROOT root{};
    root.a = -42;
    root.b = 3.25f;
    root.flags = static_cast<uint16_t>(5 | (300 << 3));
    root.color = FZ_COLOR::BLUE;
    root.shape = -5;
    root.valueCount = 3;
    root.values = values;
    root.name = "hello";
    root.itemCount = 3;
    root.items = items;
    root.second = &items[1];
    root.interior = &items[2].pair[1];
    root.wide[0] = 1e300;
    root.grid[1][2] = -3;
    root.byColor[2] = 4.0f;
    std::memcpy(root.text, "text", 5);
    root.text16[0] = u'\u00e9';
    root.inner = items[0];
    root.choice.kind = 2;
    root.choice.u.b = 1.25f;
    root.big = ~0ull;
    root.on = true;
    root.pet = &dog;
    R* type = Register();
    int n = 0;
    WriteSeed(directory, n++, 1, SaveBytes(&root, type, 0, S::FLAG_BORROWED));
    WriteSeed(directory, n++, 1, SaveBytes(&root, type, 0, S::FLAG_BORROWED | S::FLAG_COMPACT_SCHEMA));
    WriteSeed(directory, n++, 7, SaveBytes(&root, type, 0, S::FLAG_BORROWED));
    WriteSeed(directory, n++, 0, SaveBytes(&root, type, 1, S::FLAG_BORROWED));
    alignas(8) uint8_t tailBytes[sizeof(FZ_TAIL) + 8] = {};
    auto* tail = reinterpret_cast<FZ_TAIL*>(tailBytes);
    tail->tag = 9;
    tail->count = 3;
    tail->data[0] = 1;
    WriteSeed(directory, n++, 1, SaveBytes(tail, Find("FZ_TAIL"), 0, S::FLAG_BORROWED));
    WriteSeed(directory, n++, 0, SaveBytes(tail, Find("FZ_TAIL"), 1, S::FLAG_BORROWED));
    WriteSeed(directory, n++, 1, SaveBytes(&dog, Find("FZ_ANIMAL"), 0, S::FLAG_BORROWED));
    char chars[] = "abc";
    int16_t terms[] = {4, -5, 0};
    FZ_TEXTS texts{chars, terms};
    WriteSeed(directory, n++, 1, SaveBytes(&texts, Find("FZ_TEXTS"), 0, S::FLAG_BORROWED));
    WriteSeed(directory, n++, 0, SaveBytes(&texts, Find("FZ_TEXTS"), 1, S::FLAG_BORROWED));
    const char* single = "{\"id\": 5, \"weight\": 2.5, \"pair\": [1, -2], \"color\": \"GREEN\", \"a\": 3, \"low\": 2}";
    WriteSeed(directory, n++, 8, std::vector<uint8_t>(single, single + std::strlen(single)));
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
    std::vector<uint8_t> bytes(data + 1, data + size);
    if (selector & 1) MendHeader(bytes);
    {
        S s;
        if (selector & 4) s.Callback = AcceptAll;
        XQREFLECTION_MEMORY_STREAM in(bytes.data(), bytes.size());
        UNSIZED_STREAM unsized(bytes.data(), bytes.size());
        s.Load((selector & 16) ? static_cast<XQREFLECTION_STREAM*>(&unsized) : &in, (selector & 2) != 0, 0, 0);
        if (s.Root() != nullptr) {
            // An accepted graph is complete: it saves again in both forms.
            for (int form : {0, 1}) {
                S writer;
                writer.Callback = AcceptAll;
                XQREFLECTION_MEMORY_STREAM out;
                writer.Save(&out, s.Root(), s.RootType(), form, S::FLAG_BORROWED);
            }
        }
    }
    if (selector & 8) {
        std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        XQJSON_VALUE value;
        value.InitEmpty(nullptr);
        value.Parse(text.c_str(), true, false);
        S s;
        for (const char* name : {"FZ_ITEM", "FZ_ROOT", "FZ_CHOICE", "FZ_TAIL"}) {
            alignas(16) uint8_t object[sizeof(FZ_ROOT)] = {};
            s.ReadSingleObject(&value, object, Find(name));
        }
        value.Free(false);
    }
    return 0;
}
