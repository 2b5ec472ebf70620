#pragma once
// XQSYMBOLMAP: the public symbols of the linker's map file that lies beside the executable
// ("<build name>.map", else ".exe.map", else ".dll.map"), relocated to where the program is
// loaded, so that a code address can be named (the heap dump names allocation sites with it).
// The map is loaded once per process; a missing or broken file leaves it empty or partial.

#include <cstdint>

struct XQHEAPINTERFACE;

// Parser results.
inline constexpr uint32_t XQSYMBOLMAP_NO_PREFERRED_ADDRESS = 0xCDA671E5u;
inline constexpr uint32_t XQSYMBOLMAP_BAD_PREFERRED_ADDRESS = 0xFE6F93A5u;
inline constexpr uint32_t XQSYMBOLMAP_NO_SEGMENT_TABLE = 0x50A62CE1u;
inline constexpr uint32_t XQSYMBOLMAP_BAD_SEGMENT_LINE = 0xAECC4A68u;
inline constexpr uint32_t XQSYMBOLMAP_NO_PUBLICS_TABLE = 0x1E4D06F2u;
inline constexpr uint32_t XQSYMBOLMAP_BAD_PUBLIC_LINE = 0xA030F96Au;
inline constexpr uint32_t XQSYMBOLMAP_OUTSIDE_SEGMENTS = 0x8419CA7Du;
inline constexpr uint32_t XQSYMBOLMAP_KEY = 0x7317A94Fu;

struct XQSYMBOLMAP {
    struct SYMBOL {
        uint64_t address;
        const char* segment;
        const char* name;
        const char* object;
    };
    struct SEGMENT_RANGE {
        uint64_t first;
        uint64_t length;
        const char* segment;
    };
    struct SEGMENT {
        uint16_t section;
        uint32_t offset;
        uint32_t length;
        uint64_t sectionStart;
        const char* name;
    };

    XQHEAPINTERFACE* heap;
    uint64_t capacity;
    uint64_t count;
    SYMBOL* symbols;
    uint64_t rangeCount;
    SEGMENT_RANGE* ranges;
    // Storage of the names (blocks chained through their first word).
    void* namePool;
    uint64_t namePoolUsed;
    uint64_t namePoolSize;
    // The program's actual load address (0 until a parse asks the system for it).
    uint64_t loadAddress;
};

// The process's map, created and loaded on first use.
XQSYMBOLMAP* XQSymbolMap_Get();
// A cleared map on the heap (null: the global heap).
void XQSymbolMap_Init(XQSYMBOLMAP* map, XQHEAPINTERFACE* heap);
// Frees the map's symbols, ranges and names.
void XQSymbolMap_Release(XQSYMBOLMAP* map);
uint32_t XQSymbolMap_Load(XQSYMBOLMAP* map);
uint32_t XQSymbolMap_LoadFile(XQSYMBOLMAP* map, const char* path);
// Parses map-file text (length 0: up to a terminator). The text need not be terminated.
uint32_t XQSymbolMap_Parse(XQSYMBOLMAP* map, const char* text, uint64_t length);
// Sorts what was parsed (LoadFile does this).
void XQSymbolMap_Sort(XQSYMBOLMAP* map);
// The symbol containing the address: an equal address, else the last one below it; null below
// the first or above the last symbol.
const XQSYMBOLMAP::SYMBOL* XQSymbolMap_FindAddress(const XQSYMBOLMAP* map, uint64_t address);
int XQSymbolMap_CompareAddress(const void* a, const void* b);
int XQSymbolMap_CompareRange(const void* a, const void* b);
