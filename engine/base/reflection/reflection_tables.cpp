// Registration records, start-up groups and the registry consistency check.
#include "engine/base/reflection/reflection_tables.h"

#include <bit>
#include <cstring>

#include "engine/base/diagnostics/debug_message.h"

using xqreflection_hash::Crc32Update;
using xqreflection_hash::Crc64Update;
using xqreflection_hash::NameHash;
using xqreflection_hash::NameHashN;

namespace XQReflect {
namespace {

constexpr COUNTED_ENUM_VALUES MakeCountedEnumValues() {
    COUNTED_ENUM_VALUES table{};
    char text[16]{};
    for (uint32_t k = 0; k < COUNTED_ENUM_LIMIT; ++k) {
        size_t n = CountedValueName(k, text);
        table.Values[k] = DATA::ENUMVALUE{NameHashN(text, n), static_cast<int64_t>(k)};
    }
    return table;
}

}  // namespace

// Built by the compiler: the table lives in read-only data and costs nothing at start-up.
constinit const COUNTED_ENUM_VALUES kCountedEnumValues = MakeCountedEnumValues();

}  // namespace XQReflect

namespace {

XQREFLECTION_REGISTRATION_GROUP* g_Groups = nullptr;
bool g_EngineBaseDone = false;

// Gathers the declaration words in a buffer and runs each CRC over it once per 2 KiB: one
// call per word would cost more than the hashing itself, for 4,000 types at start-up.
struct HASHER {
    uint32_t crc32 = 0xFFFFFFFFu;
    uint64_t crc64 = ~0ull;
    uint8_t buffer[2048];
    size_t used = 0;
    void Word(uint64_t v, int bytes) {
        if (used + 8 > sizeof(buffer)) Flush();
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&buffer[used], &v, 8);  // the low `bytes` bytes count; the rest is overwritten
            used += static_cast<size_t>(bytes);
        } else {
            for (int i = 0; i < bytes; ++i) buffer[used++] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    void Flush() {
        if (used == 0) return;
        crc32 = Crc32Update(crc32, buffer, used);
        crc64 = Crc64Update(crc64, buffer, used);
        used = 0;
    }
};

// The declaration hashes: everything that decides how the bytes of an object are laid out and
// how they are written, so that equal hashes mean identical layouts.
void ComputeTypeHashes(XQREFLECTION_TYPE_REGISTRATION* r) {
    XQREFLECTIONDATA::HEADER& h = r->Header;
    HASHER hash;
    hash.Word(h.TypeName, 4);
    hash.Word(h.DataType, 1);
    hash.Word(h.Size, 4);
    hash.Word(h.SequentialEnum | (h.Unsigned << 1) | (h.HasZeroSizeArray << 2) | (h.BigEndian << 3), 1);
    hash.Word(h.MemberCount, 4);
    if (h.DataType == XQREFLECTIONDATA::ENUM) {
        for (uint32_t i = 0; i < h.MemberCount; ++i) {
            hash.Word(r->Values[i].Name, 4);
            hash.Word(static_cast<uint64_t>(r->Values[i].Value), 8);
        }
    } else {
        for (uint32_t i = 0; i < h.MemberCount; ++i) {
            const XQREFLECTIONDATA::MEMBER& m = r->Members[i];
            uint32_t typeName =
                m.IsScalarKind() ? XQReflect::BuiltinName(m.DataType, m.ElementSize, m.Unsigned) : m.TypeName;
            hash.Word(m.Name, 4);
            hash.Word(typeName, 4);
            hash.Word(m.Offset, 4);
            hash.Word(m.IsNamedKind() && m.Indirections == 0 ? 0 : m.ElementSize, 4);
            hash.Word(m.BitSize | (m.BitOffset << 8) | (m.DataType << 16), 4);
            hash.Word(m.Unsigned | (m.Virtual << 1) | (m.NonSerializable << 2) | (m.ArrayCountMarker << 3) |
                          (m.ZeroTerminate << 4) | (m.TypeSelector << 5) | (m.Extern << 6) | (m.BigEndian << 7),
                      1);
            hash.Word(m.Indirections | (m.Dimensions << 4), 1);
            for (int d = 0; d < m.Dimensions && m.Array != nullptr; ++d) {
                hash.Word(m.Array[d].Count, 4);
                hash.Word(m.Array[d].IndexType, 4);
            }
        }
    }
    hash.Flush();
    h.TypeHash32 = ~hash.crc32;
    h.TypeHash64 = ~hash.crc64;
}

void Problem(const char* what, const char* names) {
    char16_t text[200];
    size_t n = 0;
    for (const char* p = what; *p && n < 120; ++p) text[n++] = static_cast<unsigned char>(*p);
    text[n++] = ':';
    text[n++] = ' ';
    for (const char* p = names ? names : ""; *p && n < 199; ++p) text[n++] = static_cast<unsigned char>(*p);
    text[n] = 0;
    XQDebugMessage_Warning("registry consistency", "XQLIBRARY", "REFLECTION", "XQReflection_CheckRegistry", __FILE__,
                           __LINE__, text, nullptr);
}

}  // namespace

int XQReflection_CheckType(XQREFLECTIONDATA* node, bool checkNames) {
    int problems = 0;
    XQREFLECTIONDATA::HEADER* h = node->Header;
    const char* names = node->Names;
    if (names == nullptr) {
        Problem("no name block", "?");
        return 1;
    }
    if (checkNames && NameHash(names) != h->TypeName) {
        Problem("type name differs from its name block", names);
        ++problems;
    }
    // Without the name check the name block is not walked at all.
    const char* p = checkNames ? names + std::strlen(names) + 1 : nullptr;
    if (h->DataType == XQREFLECTIONDATA::ENUM) {
        bool sequential = true, nonNegative = true;
        for (int i = 0; i < node->ValueCount; ++i) {
            if (p != nullptr) {
                if (*p == 0 || NameHash(p) != node->Values[i].Name) {
                    Problem("enumerator names differ from the name block", names);
                    return problems + 1;
                }
                p += std::strlen(p) + 1;
            }
            if (node->Values[i].Value != i) sequential = false;
            if (node->Values[i].Value < 0) nonNegative = false;
        }
        if (h->SequentialEnum && !sequential) {
            Problem("SequentialEnum set on an enumeration that is not sequential", names);
            ++problems;
        }
        if (h->Unsigned && !nonNegative) {
            Problem("Unsigned set on an enumeration with negative values", names);
            ++problems;
        }
        if (h->Size != 1 && h->Size != 2 && h->Size != 4 && h->Size != 8) {
            Problem("enumeration size is not 1, 2, 4 or 8", names);
            ++problems;
        }
        return problems;
    }
    if (h->DataType != XQREFLECTIONDATA::STRUCT && h->DataType != XQREFLECTIONDATA::UNION) {
        Problem("type registered with a kind that is neither STRUCT nor UNION", names);
        return problems + 1;
    }
    if (node->MemberCount > 0 && node->Members == nullptr) {
        Problem("members counted but no member table", names);
        return problems + 1;
    }
    for (int i = 0; i < node->MemberCount; ++i) {
        XQREFLECTIONDATA::MEMBER& m = node->Members[i];
        if (m.DataType > XQREFLECTIONDATA::UNION) {
            Problem("member of an unknown kind", names);
            ++problems;
            continue;
        }
        if (m.Dimensions > 0 && m.Array == nullptr) {
            Problem("array member without dimension records", names);
            ++problems;
            continue;
        }
        if (p != nullptr && !m.IsBaseClass()) {
            // Names of pointers to named types are preceded by the pointee's type name.
            if (m.Indirections > 0 && m.IsNamedKind()) {
                if (*p == 0 || NameHash(p) != m.TypeName) {
                    Problem("pointee type name differs from the name block", names);
                    return problems + 1;
                }
                p += std::strlen(p) + 1;
            }
            if (m.Name != 0) {
                if (*p == 0 || NameHash(p) != m.Name) {
                    Problem("member names differ from the name block", names);
                    return problems + 1;
                }
                p += std::strlen(p) + 1;
            } else if (*p != 0 && NameHash(p) != m.TypeName) {
                p += std::strlen(p) + 1;  // the source spelling of an unnamed member
            }
        }
        if (m.Virtual) continue;
        uint64_t slots = 1;
        bool open = false;
        for (int d = 0; d < m.Dimensions; ++d) {
            if (m.Array[d].Count == 0) open = true;
            slots *= m.Array[d].Count;
        }
        uint64_t element = m.Indirections ? 8 : m.ElementSize;
        uint64_t end = m.Offset + (open ? 0 : slots * element);
        if (m.BitOffset != 0 || (m.BitSize != 0 && m.BitSize != m.ElementSize * 8u && m.Indirections == 0)) {
            end = m.Offset + m.ElementSize;
            if (m.ElementSize <= 16 && m.BitOffset + m.BitSize > m.ElementSize * 8u) {
                Problem("bit-field outside its storage unit", names);
                ++problems;
            }
        }
        if (end > h->Size) {
            Problem("member outside its owner", names);
            ++problems;
        }
        if (open && !(m.ArrayCountMarker && i == node->MemberCount - 1)) {
            Problem("open array that is not a counted last member", names);
            ++problems;
        }
        if ((m.ArrayCountMarker && (m.Dimensions || m.Indirections) && m.GetCountMember() == nullptr)) {
            Problem("counted member without a valid count member before it", names);
            ++problems;
        }
    }
    if (p != nullptr && *p != 0) {
        Problem("name block holds more names than the table", names);
        ++problems;
    }
    return problems;
}

XQREFLECTIONDATA* XQREFLECTION_TYPE_REGISTRATION::Register() {
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    if (Node.Header != nullptr || registry == nullptr) return &Node;
    if (Header.TypeHash32 == 0 && Header.TypeHash64 == 0) ComputeTypeHashes(this);
    if (Header.DataType == XQREFLECTIONDATA::ENUM) return XQREFLECTION_RegisterEnum(&Node, &Header, Values, Names);
    return XQREFLECTION_RegisterType(&Node, &Header, Header.MemberCount ? Members : nullptr, Names, Construct);
}

void XQReflection_AddRegistrationGroup(XQREFLECTION_REGISTRATION_GROUP* group) {
    for (XQREFLECTION_REGISTRATION_GROUP* g = g_Groups; g != nullptr; g = g->Next)
        if (g == group) return;
    group->Next = g_Groups;
    g_Groups = group;
}

int XQReflection_RunRegistrations() {
    if (!g_EngineBaseDone) {
        g_EngineBaseDone = true;
        XQReflection_RegisterEngineBaseTypes();
    }
    int problems = 0;
    for (;;) {
        // The pending group with the lowest order key runs next.
        XQREFLECTION_REGISTRATION_GROUP* next = nullptr;
        for (XQREFLECTION_REGISTRATION_GROUP* g = g_Groups; g != nullptr; g = g->Next) {
            if (g->Done) continue;
            if (next == nullptr || g->Order < next->Order) {
                next = g;
            } else if (g->Order == next->Order) {
                Problem("two registration groups share an order key", g->Name);
                ++problems;
                if (std::strcmp(g->Name ? g->Name : "", next->Name ? next->Name : "") < 0) next = g;
            }
        }
        if (next == nullptr) break;
        next->Done = 1;
        if (next->Register) next->Register();
    }
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    if (registry) registry->BuildIndex(nullptr);
    return problems + XQReflection_CheckRegistry(false);
}

int XQReflection_CheckRegistry(bool names) {
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    if (registry == nullptr) return 1;
    registry->BuildIndex(nullptr);
    int problems = 0;
    for (XQREFLECTIONDATA* node = registry->Head; node != nullptr; node = node->Next)
        problems += XQReflection_CheckType(node, names);
    if (registry->DuplicateCount != 0) {
        Problem("type names registered more than once", "");
        problems += registry->DuplicateCount;
    }
    return problems;
}
