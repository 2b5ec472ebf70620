// The reflection registry: registration of descriptor nodes, the sorted lookup index, type
// resolution, builtin type names and layout hashes.
#include <cstdio>
#include <cstring>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/sort/sort.h"

using xqreflection_hash::NameHash;

namespace {

constexpr uint32_t kSourceHash = xqreflection_hash::NameHash("reflection_registry.cpp");

XQREFLECTION_REGISTRY* g_Registry = nullptr;

int CompareKeys(const void* a, const void* b) {
    uint64_t x = *static_cast<const uint64_t*>(a), y = *static_cast<const uint64_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

void DropIndex(XQREFLECTION_REGISTRY* registry) {
    if (registry->IndexKeys != nullptr) XQHeap_Free(registry->IndexKeys);
    if (registry->IndexNodes != nullptr) XQHeap_Free(registry->IndexNodes);
    registry->IndexKeys = nullptr;
    registry->IndexNodes = nullptr;
}

void Link(XQREFLECTIONDATA* node) {
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    if (registry == nullptr) return;
    DropIndex(registry);
    node->Next = registry->Head;
    registry->Head = node;
    registry->Count++;
}

// Trailing empty members, judged with what can be decided without the lookup index (so that
// registering stays a constant-time push); the index build finishes the job for embedded types.
int TrailingEmptyWithoutLookup(XQREFLECTIONDATA* node) {
    int n = 0;
    for (int i = node->MemberCount - 1; i >= 0; --i) {
        XQREFLECTIONDATA::MEMBER& m = node->Members[i];
        bool empty = m.DataType == XQREFLECTIONDATA::VTABLE || m.NonSerializable;
        if (!empty && m.Indirections == 0 &&
            (m.DataType == XQREFLECTIONDATA::STRUCT || m.DataType == XQREFLECTIONDATA::UNION) &&
            m.ReflectionData != nullptr)
            empty = m.IsEmpty();
        if (!empty) break;
        ++n;
    }
    return n;
}

void SetStructMemberBits(XQREFLECTIONDATA* node, int trailingEmpty) {
    if (node->Header->DataType == XQREFLECTIONDATA::UNION)
        node->Header->MemberBits = 0;
    else
        node->Header->MemberBits = static_cast<uint32_t>(XQReflection_IndexWidth(node->MemberCount - trailingEmpty));
}

}  // namespace

int XQReflection_IndexWidth(uint64_t n) {
    if (n < 2) return 0;
    return 64 - __builtin_clzll(n - 1);
}
int XQReflection_ValueWidth(uint64_t n) {
    if (n < 1) return 0;
    return 64 - __builtin_clzll(n);
}
uint64_t XQReflection_NodeBytes(const XQREFLECTIONDATA* node) {
    return 40ull * static_cast<uint64_t>(node->MemberCount) + 12ull * static_cast<uint64_t>(node->ValueCount) + 104ull;
}

XQREFLECTION_REGISTRY* XQREFLECTION_GetRegistry() {
    // One registry per process, shared by every module through the object directory.
    if (g_Registry != nullptr) return g_Registry;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    void* found = boot ? boot->Find(XQREFLECTION_REGISTRY_KEY, nullptr) : nullptr;
    if (found == nullptr) {
        void* p = XQHeap_Allocate(get_global_heap(), sizeof(XQREFLECTION_REGISTRY), 8, XQHEAP_FLAG_ZERO, kSourceHash,
                                  __LINE__, 0);
        if (p == nullptr) return nullptr;
        std::memset(p, 0, sizeof(XQREFLECTION_REGISTRY));
        found = boot ? boot->Register(XQREFLECTION_REGISTRY_KEY, p) : p;
        if (found != p) XQHeap_Free(p);  // another module registered first
    }
    g_Registry = static_cast<XQREFLECTION_REGISTRY*>(found);
    return g_Registry;
}

XQREFLECTIONDATA* XQREFLECTION_Find(uint32_t typeName) {
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    return registry ? registry->Find(typeName) : nullptr;
}

XQREFLECTIONDATA* XQREFLECTION_RegisterEnum(XQREFLECTIONDATA* node, XQREFLECTIONDATA::HEADER* header,
                                            XQREFLECTIONDATA::ENUMVALUE* values, const char* names) {
    node->MemberCount = 0;
    node->Members = nullptr;
    node->ValueCount = static_cast<int32_t>(header->MemberCount);
    node->Values = values;
    node->Header = header;
    node->Names = names;
    node->Construct = nullptr;
    header->MemberBits = static_cast<uint32_t>(XQReflection_IndexWidth(header->MemberCount));
    Link(node);
    return node;
}

XQREFLECTIONDATA* XQREFLECTION_RegisterType(XQREFLECTIONDATA* node, XQREFLECTIONDATA::HEADER* header,
                                            XQREFLECTIONDATA::MEMBER* members, const char* names,
                                            XQREFLECTION_CONSTRUCT_FN construct) {
    node->MemberCount = static_cast<int32_t>(header->MemberCount);
    node->Members = members;
    node->ValueCount = 0;
    node->Values = nullptr;
    node->Header = header;
    node->Names = names;
    node->Construct = construct;
    for (int i = 0; i < node->MemberCount; ++i)
        if (members[i].Dimensions > 0) members[i].FixStrides();
    SetStructMemberBits(node, TrailingEmptyWithoutLookup(node));
    Link(node);
    return node;
}

void XQREFLECTION_REGISTRY::BuildIndex(XQHEAPINTERFACE* heap) {
    if (IndexKeys != nullptr) return;
    if (heap == nullptr) heap = get_global_heap();
    DropIndex(this);
    Count = 0;
    DuplicateCount = 0;
    DuplicateBytes = 0;
    TotalBytes = 0;
    for (XQREFLECTIONDATA* node = Head; node != nullptr; node = node->Next) {
        ++Count;
        TotalBytes += XQReflection_NodeBytes(node);
        for (int i = 0; i < node->MemberCount; ++i) {
            XQREFLECTIONDATA::MEMBER& m = node->Members[i];
            if (m.IsScalarKind()) m.TypeName = m.GetBuiltinTypeName();
            if (m.Dimensions > 0) m.FixStrides();
        }
    }
    if (Count == 0) return;
    const uint64_t n = static_cast<uint64_t>(Count);
    auto** nodes = static_cast<XQREFLECTIONDATA**>(
        XQHeap_Allocate(heap, n * sizeof(XQREFLECTIONDATA*), 8, 0, kSourceHash, __LINE__, 0));
    auto* order = static_cast<uint64_t*>(XQHeap_Allocate(heap, n * sizeof(uint64_t), 8, 0, kSourceHash, __LINE__, 0));
    if (nodes == nullptr || order == nullptr) {
        XQHeap_Free(nodes);
        XQHeap_Free(order);
        return;
    }
    // Registration order: the list head was registered last.
    uint64_t i = n;
    for (XQREFLECTIONDATA* node = Head; node != nullptr; node = node->Next) nodes[--i] = node;
    // Sort by name; among equal names the earlier registration comes first, so which one stays
    // reachable never depends on the sort.
    for (uint64_t k = 0; k < n; ++k) order[k] = (static_cast<uint64_t>(nodes[k]->Header->TypeName) << 32) | k;
    XQSort_SortDispatch(order, static_cast<int32_t>(n), sizeof(uint64_t), CompareKeys, XQSORT_MODE_ASCENDING);
    auto** sorted = static_cast<XQREFLECTIONDATA**>(
        XQHeap_Allocate(heap, n * sizeof(XQREFLECTIONDATA*), 8, 0, kSourceHash, __LINE__, 0));
    if (sorted == nullptr) {
        XQHeap_Free(nodes);
        XQHeap_Free(order);
        return;
    }
    uint64_t kept = 0;
    for (uint64_t k = 0; k < n; ++k) {
        XQREFLECTIONDATA* node = nodes[order[k] & 0xFFFFFFFFu];
        uint32_t name = node->Header->TypeName;
        if (name == 0) continue;
        if (kept > 0 && sorted[kept - 1]->Header->TypeName == name) {
            ++DuplicateCount;
            DuplicateBytes += XQReflection_NodeBytes(node);
            continue;
        }
        sorted[kept++] = node;
    }
    XQHeap_Free(nodes);
    XQHeap_Free(order);
    Count = static_cast<int32_t>(kept);
    auto* keys = static_cast<uint32_t*>(XQHeap_Allocate(heap, (kept ? kept : 1) * 4, 4, 0, kSourceHash, __LINE__, 0));
    if (keys == nullptr) {
        XQHeap_Free(sorted);
        return;
    }
    for (uint64_t k = 0; k < kept; ++k) keys[k] = sorted[k]->Header->TypeName;
    IndexNodes = sorted;
    IndexKeys = keys;
    // Now that every type can be found, finish the serialisable member widths of structures
    // whose trailing members are embedded types.
    for (XQREFLECTIONDATA* node = Head; node != nullptr; node = node->Next)
        if (node->Header->DataType != XQREFLECTIONDATA::ENUM)
            SetStructMemberBits(node, node->GetTrailingEmptyMemberCount());
}

XQREFLECTIONDATA* XQREFLECTION_REGISTRY::Find(uint32_t typeName) {
    if (typeName == 0) return nullptr;
    if (IndexKeys == nullptr) BuildIndex(nullptr);
    if (IndexKeys == nullptr || Count <= 0) return nullptr;
    int64_t lo = 0, hi = Count - 1;
    while (lo <= hi) {
        int64_t mid = (lo + hi) / 2;
        uint32_t key = IndexKeys[mid];
        if (key == typeName) return IndexNodes[mid];
        if (key < typeName)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

XQREFLECTIONDATA* XQREFLECTIONDATA::MEMBER::ResolveType() {
    if (ReflectionData != nullptr) return ReflectionData;
    if (TypeName == 0 || DataType < ENUM) return nullptr;
    XQREFLECTIONDATA* node = XQREFLECTION_Find(TypeName);
    if (node != nullptr) {
        ReflectionData = node;
        if (ElementSize == 0) ElementSize = node->Header->Size;
    }
    return node;
}

XQREFLECTIONDATA* XQREFLECTIONDATA::ARRAY::ResolveIndexType() {
    if (ReflectionData != nullptr) return ReflectionData;
    if (IndexType == 0) return nullptr;
    ReflectionData = XQREFLECTION_Find(IndexType);
    return ReflectionData;
}

void XQREFLECTIONDATA::MEMBER::FixStrides() {
    if (Dimensions == 0 || Array == nullptr) return;
    uint32_t stride = Indirections ? 8u : ElementSize;
    for (int d = Dimensions - 1; d >= 0; --d) {
        Array[d].Stride = stride;
        stride *= Array[d].Count;
    }
}

namespace {

// Canonical builtin names of the usual widths (1, 2, 4, 8 and 16 bytes), hashed by the compiler:
// start-up asks for one per scalar member of the catalogue.
struct BUILTIN_NAMES {
    uint32_t Hash[4][5][2];  // [FLOAT, INT, BOOL, CHAR][log2 of the size][unsigned]
};
constexpr BUILTIN_NAMES MakeBuiltinNames() {
    BUILTIN_NAMES t{};
    const char* prefixes[4][2] = {{"f", "f"}, {"s", "u"}, {"bool", "bool"}, {"char", "char"}};
    const char* widths[5] = {"8", "16", "32", "64", "128"};
    for (int k = 0; k < 4; ++k) {
        for (int w = 0; w < 5; ++w) {
            for (int u = 0; u < 2; ++u) {
                char text[16]{};
                int n = 0;
                for (const char* c = prefixes[k][u]; *c; ++c) text[n++] = *c;
                for (const char* c = widths[w]; *c; ++c) text[n++] = *c;
                t.Hash[k][w][u] = NameHash(text);
            }
        }
    }
    t.Hash[0][2][0] = t.Hash[0][2][1] = NameHash("float");
    t.Hash[1][2][0] = NameHash("int");
    return t;
}
constexpr BUILTIN_NAMES kBuiltinNames = MakeBuiltinNames();

}  // namespace

uint32_t XQREFLECTIONDATA::MEMBER::GetBuiltinTypeName() const {
    if (DataType >= FLOAT && DataType <= CHAR) {
        int w = -1;
        switch (ElementSize) {
            case 1:
                w = 0;
                break;
            case 2:
                w = 1;
                break;
            case 4:
                w = 2;
                break;
            case 8:
                w = 3;
                break;
            case 16:
                w = 4;
                break;
            default:
                break;
        }
        if (w >= 0) return kBuiltinNames.Hash[DataType - FLOAT][w][Unsigned ? 1 : 0];
    }
    char text[32];
    unsigned bits = ElementSize * 8u;
    switch (DataType) {
        case FLOAT:
            if (ElementSize == 4) return NameHash("float");
            std::snprintf(text, sizeof(text), "f%u", bits);
            break;
        case INT:
            if (!Unsigned && ElementSize == 4) return NameHash("int");
            std::snprintf(text, sizeof(text), Unsigned ? "u%u" : "s%u", bits);
            break;
        case BOOL:
            std::snprintf(text, sizeof(text), "bool%u", bits);
            break;
        case CHAR:
            std::snprintf(text, sizeof(text), "char%u", bits);
            break;
        default:
            return 0;
    }
    return NameHash(text);
}

bool XQREFLECTIONDATA::MEMBER::ParseBuiltinTypeName(const char* text) {
    if (text == nullptr || text[0] == 0) return false;
    struct NAMED {
        const char* name;
        uint8_t kind;
        uint8_t isUnsigned;
        uint8_t size;
    };
    // The C spellings. "char", "wchar_t" and "bool" name plain integers of these widths, and the
    // "unsigned ..." spellings leave Unsigned clear, as the generated tables always had them.
    static constexpr NAMED kNamed[] = {
        {"byte", INT, 0, 1},
        {"ubyte", INT, 0, 1},
        {"sbyte", INT, 0, 1},
        {"signed char", INT, 0, 1},
        {"unsigned char", INT, 0, 1},
        {"short", INT, 0, 2},
        {"int", INT, 0, 4},
        {"long", INT, 0, 4},
        {"long long", INT, 0, 8},
        {"unsigned short", INT, 0, 2},
        {"unsigned int", INT, 0, 4},
        {"unsigned long", INT, 0, 4},
        {"unsigned long long", INT, 0, 8},
        {"half", FLOAT, 0, 2},
        {"float", FLOAT, 0, 4},
        {"double", FLOAT, 0, 8},
        {"long double", FLOAT, 0, 8},
        {"char", INT, 1, 2},
        {"wchar_t", INT, 1, 2},
        {"bool", INT, 1, 4},
    };
    for (const NAMED& row : kNamed) {
        if (std::strcmp(text, row.name) == 0) {
            DataType = row.kind;
            Unsigned = row.isUnsigned;
            ElementSize = row.size;
            TypeName = GetBuiltinTypeName();
            return true;
        }
    }
    // Sized names: a prefix then a bit count that is a power of two from 8 to 512. Besides the
    // one-letter prefixes the word prefixes are accepted, so that the names this registry itself
    // prints ("bool8", "char16") parse back.
    struct PREFIX {
        const char* prefix;
        uint8_t length;
        uint8_t kind;
        uint8_t isUnsigned;
    };
    static constexpr PREFIX kPrefixes[] = {
        {"float", 5, FLOAT, 0}, {"uint", 4, INT, 1}, {"int", 3, INT, 0}, {"bool", 4, BOOL, 1}, {"char", 4, CHAR, 1},
        {"f", 1, FLOAT, 0},     {"u", 1, INT, 1},    {"s", 1, INT, 0},   {"b", 1, BOOL, 1},    {"c", 1, CHAR, 1},
    };
    for (const PREFIX& p : kPrefixes) {
        if (std::strncmp(text, p.prefix, p.length) != 0) continue;
        const char* digits = text + p.length;
        if (*digits < '0' || *digits > '9') continue;
        uint64_t bits = 0;
        for (; *digits >= '0' && *digits <= '9'; ++digits) {
            bits = bits * 10 + static_cast<uint64_t>(*digits - '0');
            if (bits > 512) return false;
        }
        if (*digits != 0) return false;
        if (bits < 8 || (bits & (bits - 1)) != 0) return false;
        DataType = p.kind;
        Unsigned = p.isUnsigned;
        ElementSize = static_cast<uint32_t>(bits / 8);
        TypeName = GetBuiltinTypeName();
        return true;
    }
    return false;
}

uint32_t XQREFLECTIONDATA::GetLayoutHash32(bool includePointers) {
    uint32_t crc = 0xFFFFFFFFu;
    uint8_t bytes[4];
    uint32_t h = Header->TypeHash32;
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(h >> (8 * i));
    crc = xqreflection_hash::Crc32Update(crc, bytes, 4);
    for (int i = 0; i < MemberCount; ++i) {
        MEMBER& m = Members[i];
        if (m.NonSerializable) continue;
        if (m.Indirections && !includePointers) continue;
        XQREFLECTIONDATA* type = m.ResolveType();
        if (type == nullptr) continue;
        h = type->GetLayoutHash32(includePointers);
        for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(h >> (8 * k));
        crc = xqreflection_hash::Crc32Update(crc, bytes, 4);
    }
    return ~crc;
}

uint64_t XQREFLECTIONDATA::GetLayoutHash64(bool includePointers) {
    uint64_t crc = ~0ull;
    uint8_t bytes[8];
    uint64_t h = Header->TypeHash64;
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(h >> (8 * i));
    crc = xqreflection_hash::Crc64Update(crc, bytes, 8);
    for (int i = 0; i < MemberCount; ++i) {
        MEMBER& m = Members[i];
        if (m.NonSerializable) continue;
        if (m.Indirections && !includePointers) continue;
        XQREFLECTIONDATA* type = m.ResolveType();
        if (type == nullptr) continue;
        h = type->GetLayoutHash64(includePointers);
        for (int k = 0; k < 8; ++k) bytes[k] = static_cast<uint8_t>(h >> (8 * k));
        crc = xqreflection_hash::Crc64Update(crc, bytes, 8);
    }
    return ~crc;
}

XQREFLECTION_CONSTRUCT_FN XQREFLECTIONDATA::GetConstruct() const {
    // Bit 63 of the field marks a type that the serialiser is walking.
    uint64_t raw = reinterpret_cast<uint64_t>(Construct) & ~(1ull << 63);
    return reinterpret_cast<XQREFLECTION_CONSTRUCT_FN>(raw);
}

void XQREFLECTIONDATA::ConstructObject(void* object) const {
    XQREFLECTION_CONSTRUCT_FN fn = GetConstruct();
    if (fn != nullptr) fn(object);
}
