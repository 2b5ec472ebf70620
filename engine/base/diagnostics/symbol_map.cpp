#include "engine/base/diagnostics/symbol_map.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/boot/boot.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/sort/sort.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqsymbolmap");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = 0x213A9091u;
constexpr uint32_t kCannotOpen = 0xEFD6BCEDu;
constexpr uint64_t kNamePoolBlock = 64 * 1024;

bool IsBlank(char c) { return c >= 1 && c <= 32; }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A cursor over text that is not terminated.
struct CURSOR {
    const char* at;
    const char* end;

    bool AtEnd() const { return at >= end; }
    void SkipBlanks() {
        while (at < end && IsBlank(*at)) ++at;
    }
    bool StartsWith(const char* word) const {
        size_t n = std::strlen(word);
        return static_cast<size_t>(end - at) >= n && std::memcmp(at, word, n) == 0;
    }
    bool Find(const char* word) {
        size_t n = std::strlen(word);
        for (const char* p = at; static_cast<size_t>(end - p) >= n; ++p) {
            if (std::memcmp(p, word, n) == 0) {
                at = p + n;
                return true;
            }
        }
        return false;
    }
    bool Take(char c) {
        if (at < end && *at == c) {
            ++at;
            return true;
        }
        return false;
    }
    // Blanks, then hexadecimal digits (at most 256 characters); false without a digit.
    bool Hex(uint64_t* value) {
        SkipBlanks();
        if (at >= end || !IsHex(*at)) return false;
        uint64_t v = 0;
        int n = 0;
        while (at < end && IsHex(*at) && n < 256) {
            char c = *at++;
            v = v * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            ++n;
        }
        *value = v;
        return true;
    }
    // A blank, then any further blanks.
    bool Blanks() {
        if (at >= end || !IsBlank(*at)) return false;
        SkipBlanks();
        return true;
    }
    void Word(const char** start, uint64_t* length) {
        *start = at;
        while (at < end && !IsBlank(*at)) ++at;
        *length = static_cast<uint64_t>(at - *start);
    }
    void SkipLine() {
        while (at < end && *at != '\n') ++at;
        if (at < end) ++at;
    }
    const char* LineEnd() const {
        const char* p = at;
        while (p < end && *p != '\n' && *p != '\r') ++p;
        return p;
    }
};

const char* Intern(XQSYMBOLMAP* map, const char* text, uint64_t length) {
    if (length == 0) return nullptr;
    uint64_t need = length + 1;
    if (map->namePool == nullptr || map->namePoolUsed + need > map->namePoolSize) {
        uint64_t size = need + 16 > kNamePoolBlock ? need + 16 : kNamePoolBlock;
        void* block = XQHeap_Allocate(map->heap, size, 16, 0, kFileTag, __LINE__, 0);
        if (block == nullptr) return nullptr;
        *static_cast<void**>(block) = map->namePool;
        map->namePool = block;
        map->namePoolUsed = 16;
        map->namePoolSize = size;
    }
    char* at = static_cast<char*>(map->namePool) + map->namePoolUsed;
    std::memcpy(at, text, length);
    at[length] = 0;
    map->namePoolUsed += need;
    return at;
}

template <class T>
bool GrowArray(XQHEAPINTERFACE* heap, T** array, uint64_t count, uint64_t capacity) {
    (void)count;
    T* grown = static_cast<T*>(XQHeap_Reallocate(heap, *array, sizeof(T) * capacity, 16, 0, kFileTag, __LINE__, 0));
    if (grown == nullptr) return false;
    *array = grown;
    return true;
}

}  // namespace

void XQSymbolMap_Init(XQSYMBOLMAP* map, XQHEAPINTERFACE* heap) {
    std::memset(map, 0, sizeof *map);
    map->heap = heap != nullptr ? heap : get_global_heap();
}

void XQSymbolMap_Release(XQSYMBOLMAP* map) {
    XQHeap_Free(map->symbols);
    XQHeap_Free(map->ranges);
    void* block = map->namePool;
    while (block != nullptr) {
        void* next = *static_cast<void**>(block);
        XQHeap_Free(block);
        block = next;
    }
    XQSymbolMap_Init(map, map->heap);
}

int XQSymbolMap_CompareAddress(const void* a, const void* b) {
    uint64_t x = static_cast<const XQSYMBOLMAP::SYMBOL*>(a)->address;
    uint64_t y = static_cast<const XQSYMBOLMAP::SYMBOL*>(b)->address;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int XQSymbolMap_CompareRange(const void* a, const void* b) {
    const XQSYMBOLMAP::SEGMENT_RANGE* x = static_cast<const XQSYMBOLMAP::SEGMENT_RANGE*>(a);
    const XQSYMBOLMAP::SEGMENT_RANGE* y = static_cast<const XQSYMBOLMAP::SEGMENT_RANGE*>(b);
    if (x->first != y->first) return x->first < y->first ? -1 : 1;
    if (x->length != y->length) return x->length > y->length ? -1 : 1;  // the longer range first
    return 0;
}

uint32_t XQSymbolMap_Parse(XQSYMBOLMAP* map, const char* text, uint64_t length) {
    if (text == nullptr) return XQSYMBOLMAP_NO_PREFERRED_ADDRESS;
    if (length == 0) length = std::strlen(text);
    CURSOR c{text, text + length};
    uint64_t base = 0, size = 0;
    if (map->loadAddress == 0) {
        uint32_t found = 0;
        XQSystem_FindOwnModule(&found, &base, &size);
        map->loadAddress = base;
    }
    const uint64_t actual = map->loadAddress;

    if (!c.Find("Preferred load address is")) return XQSYMBOLMAP_NO_PREFERRED_ADDRESS;
    c.SkipBlanks();
    uint64_t preferred = 0;
    if (c.AtEnd() || !IsHex(*c.at) || !c.Hex(&preferred)) return XQSYMBOLMAP_BAD_PREFERRED_ADDRESS;
    if (!c.Find("Start         Length     Name                   Class")) return XQSYMBOLMAP_NO_SEGMENT_TABLE;

    uint32_t result = kSuccess;
    XQSYMBOLMAP::SEGMENT* segments = nullptr;
    uint64_t segmentCount = 0;
    bool reachedEnd = false;
    while (result == kSuccess) {
        c.SkipBlanks();
        if (c.AtEnd()) {
            reachedEnd = true;
            break;
        }
        if (c.StartsWith("Address")) break;
        if (!GrowArray(map->heap, &segments, segmentCount, segmentCount + 1)) {
            result = kOutOfMemory;
            break;
        }
        XQSYMBOLMAP::SEGMENT& segment = segments[segmentCount++];
        std::memset(&segment, 0, sizeof segment);
        uint64_t section = 0, offset = 0, segLength = 0;
        bool ok = c.Hex(&section) && c.Take(':') && c.Hex(&offset) && c.Blanks() && c.Hex(&segLength) && c.Take('H') &&
                  c.Blanks();
        if (ok) {
            c.Take('.');
            ok = !c.AtEnd() && ((*c.at >= 'A' && *c.at <= 'Z') || (*c.at >= 'a' && *c.at <= 'z') || *c.at == '_');
        }
        if (!ok) {
            result = XQSYMBOLMAP_BAD_SEGMENT_LINE;
            break;
        }
        const char* name = nullptr;
        uint64_t nameLength = 0;
        c.Word(&name, &nameLength);
        segment.section = static_cast<uint16_t>(section);
        segment.offset = static_cast<uint32_t>(offset);
        segment.length = static_cast<uint32_t>(segLength);
        segment.name = Intern(map, name, nameLength);
        c.SkipLine();
    }

    if (result == kSuccess && !reachedEnd) {
        c.SkipBlanks();
        if (!c.StartsWith("Address         Publics by Value              Rva+Base               Lib:Object")) {
            result = XQSYMBOLMAP_NO_PUBLICS_TABLE;
        } else {
            c.SkipLine();
        }
    } else if (result == kSuccess && reachedEnd) {
        result = XQSYMBOLMAP_NO_PUBLICS_TABLE;
    }

    uint64_t cursor = 0;
    uint64_t lastAddress = ~uint64_t{0};
    while (result == kSuccess) {
        c.SkipBlanks();
        if (c.AtEnd()) break;
        if (c.StartsWith("entry point at") || c.StartsWith("Static symbols")) {
            // The whole line is skipped (an entry point's address is no public).
            c.at += 14;
            cursor = 0;
            lastAddress = ~uint64_t{0};
            c.SkipLine();
            continue;
        }
        const char* lineEnd = c.LineEnd();
        CURSOR line{c.at, lineEnd};
        uint64_t section = 0, offset = 0, address = 0;
        const char* name = nullptr;
        uint64_t nameLength = 0;
        bool ok = line.Hex(&section) && line.Take(':') && line.Hex(&offset) && line.Blanks();
        if (ok) {
            line.Word(&name, &nameLength);
            ok = nameLength != 0 && line.Blanks() && line.Hex(&address);
        }
        if (!ok) {
            result = XQSYMBOLMAP_BAD_PUBLIC_LINE;
            break;
        }
        if (section != 0 || offset != 0) {
            if (address < preferred) {
                result = XQSYMBOLMAP_BAD_PUBLIC_LINE;
                break;
            }
            address = address - preferred + actual;
        } else {
            address = 0;
        }
        // The object is the last blank-free word of the line.
        const char* objectEnd = lineEnd;
        while (objectEnd > line.at && IsBlank(objectEnd[-1])) --objectEnd;
        const char* objectStart = objectEnd;
        while (objectStart > line.at && !IsBlank(objectStart[-1])) --objectStart;
        c.at = lineEnd;
        c.SkipLine();

        if (address == lastAddress || section == 0) continue;
        // The segment: skip lower sections, then among this section's run take the first range
        // holding the offset (else the last of the run), then the last of consecutive holders.
        while (cursor < segmentCount && segments[cursor].section < section) ++cursor;
        XQSYMBOLMAP::SEGMENT* found = nullptr;
        if (cursor < segmentCount && segments[cursor].section == section) {
            uint64_t pick = cursor;
            bool holds = false;
            for (uint64_t k = cursor; k < segmentCount && segments[k].section == section; ++k) {
                pick = k;
                if (offset >= segments[k].offset &&
                    offset <= static_cast<uint64_t>(segments[k].offset) + segments[k].length) {
                    holds = true;
                    break;
                }
            }
            while (holds && pick + 1 < segmentCount && segments[pick + 1].section == section &&
                   offset >= segments[pick + 1].offset &&
                   offset <= static_cast<uint64_t>(segments[pick + 1].offset) + segments[pick + 1].length)
                ++pick;
            found = &segments[pick];
        }
        const char* segmentName = nullptr;
        if (found != nullptr) {
            segmentName = found->name;
            if (found->sectionStart == 0) {
                found->sectionStart = address - offset;
                if (!GrowArray(map->heap, &map->ranges, map->rangeCount, map->rangeCount + 1)) {
                    result = kOutOfMemory;
                } else {
                    map->ranges[map->rangeCount++] = {address, found->length, found->name};
                }
            }
        } else {
            result = XQSYMBOLMAP_OUTSIDE_SEGMENTS;
        }
        if (map->count == map->capacity) {
            uint64_t capacity = map->count * 2 < 4096 ? 4096 : map->count * 2;
            if (!GrowArray(map->heap, &map->symbols, map->count, capacity)) {
                result = kOutOfMemory;
                continue;
            }
            map->capacity = capacity;
        }
        map->symbols[map->count++] = {address, segmentName, Intern(map, name, nameLength),
                                      Intern(map, objectStart, static_cast<uint64_t>(objectEnd - objectStart))};
        lastAddress = address;
    }
    XQHeap_Free(segments);
    return result;
}

void XQSymbolMap_Sort(XQSYMBOLMAP* map) {
    if (map->count != 0 && map->count < map->capacity) {
        XQSYMBOLMAP::SYMBOL* shrunk = static_cast<XQSYMBOLMAP::SYMBOL*>(XQHeap_Reallocate(
            map->heap, map->symbols, sizeof(XQSYMBOLMAP::SYMBOL) * map->count, 16, 0, kFileTag, __LINE__, 0));
        if (shrunk != nullptr) {
            map->symbols = shrunk;
            map->capacity = map->count;
        }
    }
    XQSort_SortDispatch(map->symbols, static_cast<int32_t>(map->count), sizeof(XQSYMBOLMAP::SYMBOL),
                        XQSymbolMap_CompareAddress, XQSORT_MODE_ASCENDING);
    XQSort_SortDispatch(map->ranges, static_cast<int32_t>(map->rangeCount), sizeof(XQSYMBOLMAP::SEGMENT_RANGE),
                        XQSymbolMap_CompareRange, XQSORT_MODE_ASCENDING);
}

uint32_t XQSymbolMap_LoadFile(XQSYMBOLMAP* map, const char* path) {
    uint32_t result = 0;
    XQFILE_DATA data;
    XQFILE::LoadByPath(&result, &data, path, map->heap, 0, -1);
    if (result != kSuccess) return result;
    result = XQSymbolMap_Parse(map, static_cast<const char*>(data.Data), data.Size);
    XQHeap_Free(data.Data);
    XQSymbolMap_Sort(map);
    return result;
}

uint32_t XQSymbolMap_Load(XQSYMBOLMAP* map) {
    XQSYSTEM* system = XQSystem();
    const char* build = system != nullptr && system->ExecutableName != nullptr ? system->ExecutableName : "";
    const char* suffixes[] = {".map", ".exe.map", ".dll.map"};
    uint32_t result = XQFILE_NOT_FOUND;
    for (const char* suffix : suffixes) {
        char path[1100];
        size_t n = std::strlen(build);
        if (n + std::strlen(suffix) + 1 > sizeof path) return XQFILE_NOT_FOUND;
        std::memcpy(path, build, n);
        std::strcpy(path + n, suffix);
        result = XQSymbolMap_LoadFile(map, path);
        if (result != XQFILE_NOT_FOUND && result != kCannotOpen) break;
    }
    return result;
}

XQSYMBOLMAP* XQSymbolMap_Get() {
    static std::atomic<XQSYMBOLMAP*> s_map{nullptr};
    XQSYMBOLMAP* map = s_map.load(std::memory_order_acquire);
    if (map != nullptr) return map;
    static XQCRITICAL_SECTION* s_lock = [] {
        static XQCRITICAL_SECTION lock;
        return XQCriticalSection_Init(&lock, 1);
    }();
    XQCRITICAL_SECTION_SCOPE scope(s_lock);
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    map = static_cast<XQSYMBOLMAP*>(boot->Find(XQSYMBOLMAP_KEY, nullptr));
    if (map == nullptr) {
        XQHEAPINTERFACE* heap = get_global_heap();
        void* memory = XQHeap_Allocate(heap, sizeof(XQSYMBOLMAP), 16, 0, kFileTag, __LINE__, 0);
        if (memory == nullptr) return nullptr;
        map = static_cast<XQSYMBOLMAP*>(memory);
        XQSymbolMap_Init(map, heap);
        XQSymbolMap_Load(map);
        map = static_cast<XQSYMBOLMAP*>(boot->Register(XQSYMBOLMAP_KEY, map));
    }
    s_map.store(map, std::memory_order_release);
    return map;
}

const XQSYMBOLMAP::SYMBOL* XQSymbolMap_FindAddress(const XQSYMBOLMAP* map, uint64_t address) {
    if (map == nullptr || map->count == 0) return nullptr;
    if (address < map->symbols[0].address || address > map->symbols[map->count - 1].address) return nullptr;
    uint64_t low = 0, high = map->count;  // the answer is the last index with address <= value
    while (high - low > 1) {
        uint64_t mid = low + (high - low) / 2;
        if (map->symbols[mid].address <= address)
            low = mid;
        else
            high = mid;
    }
    return &map->symbols[low];
}
