// JSON parse and write speed against RapidJSON's DOM on one generated 10 MB document (objects,
// arrays, strings with escapes, integers and decimals). Prints the times, the ratios
// (target: at most 1.5) and the allocations made per parse, for the parse on the global heap and
// for the parse into an arena heap that is reset as a whole afterwards.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/allocation_calls.h"
#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_value.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/text_sink.h"

namespace {

std::string MakeDocument(size_t target) {
    std::string s = "{\"players\": [\n";
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    bool first = true;
    int id = 0;
    while (s.size() < target) {
        if (!first) s += ",\n";
        first = false;
        char buffer[512];
        uint32_t r = next();
        std::snprintf(buffer, sizeof(buffer),
                      "{\"id\": %d, \"name\": \"Player %u\", \"team\": \"T%u\\tline\", \"rating\": %u.%02u, "
                      "\"height\": %u, \"active\": %s, \"position\": [%u, %u, %u], "
                      "\"stats\": {\"points\": %u, \"assists\": %u, \"ratio\": 0.%04u, \"minutes\": %u.5}, "
                      "\"tags\": [\"fast\", \"tall\", \"clutch\"], \"note\": null}",
                      id++, r % 100000, r % 30, r % 100, next() % 100, 180 + r % 40, (r & 1) ? "true" : "false",
                      next() % 94, next() % 50, next() % 10, next() % 3000, next() % 1000, next() % 10000,
                      next() % 3000);
        s += buffer;
    }
    s += "\n]}\n";
    return s;
}

// RapidJSON allocator that counts the blocks its pool asks for.
struct CountingAllocator {
    static constexpr bool kNeedFree = true;
    static inline uint64_t count = 0;
    void* Malloc(size_t size) {
        ++count;
        return size ? std::malloc(size) : nullptr;
    }
    void* Realloc(void* p, size_t, size_t newSize) {
        ++count;
        return std::realloc(p, newSize);
    }
    static void Free(void* p) { std::free(p); }
    bool operator==(const CountingAllocator&) const { return true; }
    bool operator!=(const CountingAllocator&) const { return false; }
};
using Pool = rapidjson::MemoryPoolAllocator<CountingAllocator>;
using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, Pool, CountingAllocator>;

template <class F>
double Best(int runs, F&& f) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

// One parse of the document with one parser, for instruction counts under callgrind:
// "global", "arena" or "rapidjson".
int ParseOnce(const std::string& text, const std::string& which) {
    uint32_t result = 0;
    if (which == "global" || which == "arena") {
        XQARENAHEAP arena;
        XQHEAPINTERFACE* heap = which == "arena" ? &arena : nullptr;
        XQJSON_VALUE root;
        root.InitEmpty(heap);
        XQJSON_PARSER parser;
        parser.heap = heap;
        parser.ParseIntoN(&result, &root, text.data(), text.size());
        if (heap == nullptr) root.Free(false);
        return result == XQJSON_SUCCESS ? 0 : 1;
    }
    if (which == "rapidjson") {
        Document d;
        d.Parse(text.c_str(), text.size());
        return d.HasParseError() ? 1 : 0;
    }
    std::printf("unknown parser %s (global, arena or rapidjson)\n", which.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string text = MakeDocument(10u << 20);
    if (argc > 1) return ParseOnce(text, argv[1]);
    const int runs = 7;
    std::printf("document: %.1f MB\n", text.size() / 1048576.0);

    // Parse.
    XQHEAPINTERFACE* heap = get_global_heap();
    // Only the parse is timed; releasing the trees is timed apart.
    uint64_t ours = 0;
    double ourParse = 1e30, ourFree = 1e30;
    for (int i = 0; i < runs; ++i) {
        XQJSON_VALUE root;
        root.InitEmpty(nullptr);
        XQJSON_PARSER parser;
        uint32_t result = 0;
        ourParse = std::min(ourParse, Best(1, [&] { parser.ParseIntoN(&result, &root, text.data(), text.size()); }));
        if (result != XQJSON_SUCCESS) std::printf("parse failed: %08x line %d\n", result, parser.line);
        ourFree = std::min(ourFree, Best(1, [&] { root.Free(false); }));
    }
    // The same parse with the nodes and texts on the heap over the C allocator.
    double systemParse = 1e30;
    for (int i = 0; i < runs; ++i) {
        XQJSON_VALUE root;
        root.InitEmpty(XQHeap_GetSystemAllocatorHeap());
        XQJSON_PARSER parser;
        parser.heap = XQHeap_GetSystemAllocatorHeap();
        uint32_t result = 0;
        systemParse =
            std::min(systemParse, Best(1, [&] { parser.ParseIntoN(&result, &root, text.data(), text.size()); }));
        root.Free(false);
    }
    // The same parse into an arena: the tree is thrown away by resetting the arena (its chunks are
    // kept for the next parse, as a caller parsing document after document would).
    XQARENAHEAP arena;
    double arenaParse = 1e30, arenaReset = 1e30;
    uint64_t arenaBlocks = 0, arenaBytes = 0, arenaGlobal = 0;
    for (int i = 0; i < runs; ++i) {
        XQJSON_VALUE root;
        root.InitEmpty(&arena);
        XQJSON_PARSER parser;
        parser.heap = &arena;
        uint32_t result = 0;
        arenaParse =
            std::min(arenaParse, Best(1, [&] { parser.ParseIntoN(&result, &root, text.data(), text.size()); }));
        if (result != XQJSON_SUCCESS) std::printf("arena parse failed: %08x line %d\n", result, parser.line);
        arenaBlocks = arena.GetAllocatedBlockCount();
        arenaBytes = arena.GetAllocatedBytes();
        arenaReset = std::min(arenaReset, Best(1, [&] {
                                  arena.Reset();
                                  root.InitEmpty(&arena);
                              }));
    }
    // Allocation calls of one parse each, counted apart from the timed runs (the counting hook costs
    // time): on the global heap, and the global-heap calls of a parse into the arena.
    {
        XQJSON_VALUE root;
        root.InitEmpty(nullptr);
        XQJSON_PARSER parser;
        uint32_t result = 0;
        {
            ALLOCATION_CALLS counted;
            parser.ParseIntoN(&result, &root, text.data(), text.size());
            ours = counted.Calls();
        }
        root.Free(false);
        arena.Reset();
        XQJSON_VALUE arenaRoot;
        arenaRoot.InitEmpty(&arena);
        XQJSON_PARSER arenaParser;
        arenaParser.heap = &arena;
        {
            ALLOCATION_CALLS counted(heap);
            arenaParser.ParseIntoN(&result, &arenaRoot, text.data(), text.size());
            arenaGlobal = counted.Calls();
        }
        arena.Reset();
        arenaRoot.InitEmpty(&arena);
    }
    uint64_t theirs = 0;
    double rapidParse = 1e30, rapidFree = 1e30;
    for (int i = 0; i < runs; ++i) {
        CountingAllocator::count = 0;
        auto* d = new Document;
        rapidParse = std::min(rapidParse, Best(1, [&] { d->Parse(text.c_str(), text.size()); }));
        if (d->HasParseError()) std::printf("rapidjson parse failed\n");
        theirs = CountingAllocator::count;
        rapidFree = std::min(rapidFree, Best(1, [&] { delete d; }));
    }

    // Write (tree to text) with both, from documents parsed once.
    XQJSON_VALUE root;
    root.InitEmpty(nullptr);
    XQJSON_PARSER parser;
    uint32_t result = 0;
    parser.ParseIntoN(&result, &root, text.data(), text.size());
    uint64_t ourLength = 0;
    double ourWrite = Best(runs, [&] {
        XQTEXT_BUFFER out;
        out.Reserve(text.size() * 2);
        root.ToText(&out, XQJSON_FORMAT_COMPACT);
        ourLength = out.Length();
    });
    Document d;
    d.Parse(text.c_str(), text.size());
    uint64_t rapidLength = 0;
    double rapidWrite = Best(runs, [&] {
        rapidjson::StringBuffer buffer;
        buffer.Reserve(text.size() * 2);
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        rapidLength = buffer.GetSize();
    });
    root.Free(false);

    std::printf("parse:  ours %8.2f ms   rapidjson %8.2f ms   ratio %.2f (target <= 1.5)\n", ourParse, rapidParse,
                ourParse / rapidParse);
    std::printf("parse on the C-allocator heap: %8.2f ms   ratio %.2f\n", systemParse, systemParse / rapidParse);
    std::printf("parse into an arena:           %8.2f ms   ratio %.2f (target <= 1.5)\n", arenaParse,
                arenaParse / rapidParse);
    std::printf("free:   ours %8.2f ms   rapidjson %8.2f ms\n", ourFree, rapidFree);
    std::printf("arena reset: %8.3f ms  (%llu blocks carved, %.1f MB, %u chunks, %llu global-heap allocation calls)\n",
                arenaReset, static_cast<unsigned long long>(arenaBlocks), arenaBytes / 1048576.0, arena.GetChunkCount(),
                static_cast<unsigned long long>(arenaGlobal));
    std::printf("write:  ours %8.2f ms   rapidjson %8.2f ms   ratio %.2f (target <= 1.5)  [%llu / %llu bytes]\n",
                ourWrite, rapidWrite, ourWrite / rapidWrite, static_cast<unsigned long long>(ourLength),
                static_cast<unsigned long long>(rapidLength));
    std::printf(
        "allocation calls per parse: ours %llu (texts and children arrays are carved from chunks of the "
        "global heap), rapidjson %llu\n",
        static_cast<unsigned long long>(ours), static_cast<unsigned long long>(theirs));
    return 0;
}
