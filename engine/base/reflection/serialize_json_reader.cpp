// The reader of the JSON form: regions named by their paths, values read member by member under
// their names into the registered types, pointers resolved by path, texts gathered into string
// tables that the root receives.
#include <cmath>

#include "engine/base/json/json_value.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/serialize.h"
#include "engine/base/reflection/serialize_internal.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;
using R = XQREFLECTIONDATA;
using xqreflection_hash::NameHash;
using namespace xqserialize;

namespace {

constexpr uint32_t kNotAnObject = 0x097AEF0Au;
constexpr uint32_t kNoTypes = 0x0E9F2F6Fu;
constexpr uint32_t kInvalidRegionType = 0xA6D15EEFu;
constexpr uint32_t kInvalidBitSize = 0x52541D19u;
constexpr uint32_t kBadPath = 0x93B5AEB8u;
constexpr uint32_t kInvalidStringCrc = 0xBA2E66B1u;
constexpr uint64_t kMaxText = 1ull << 30;
constexpr uint64_t kMaxRegionBytes = 1ull << 31;

const char* const kKindKeys[8] = {"Object", "VarObject", "Objects", "Pointers", "Floats", "Ints", "Bools", "Strings"};

bool IsNumber(const XQJSON_VALUE* v) {
    return v && (v->Kind() == XQJSON_INT || v->Kind() == XQJSON_FLOAT || v->Kind() == XQJSON_BOOL);
}

// Decodes one UTF-8 character; returns its length (at least 1 on bad input).
int DecodeUtf8(const unsigned char* s, uint32_t* cp) {
    unsigned char c = s[0];
    if (c < 0x80) return *cp = c, 1;
    int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    uint32_t v = n == 4 ? (c & 7) : n == 3 ? (c & 15) : n == 2 ? (c & 31) : c;
    for (int i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return *cp = 0xFFFD, 1;
        v = (v << 6) | (s[i] & 63);
    }
    *cp = v;
    return n;
}

// Appends `text` (UTF-8) in characters of `width` bytes; returns the units written.
uint64_t Encode(const char* text, uint32_t width, uint8_t* out) {
    uint64_t n = 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    if (width == 1) {
        n = std::strlen(text);
        if (out) std::memcpy(out, text, n);
        return n;
    }
    while (*s) {
        uint32_t cp;
        s += DecodeUtf8(s, &cp);
        if (width == 2 && cp >= 0x10000) {
            uint16_t units[2] = {static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)),
                                 static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF))};
            if (out) std::memcpy(out + n * 2, units, 4);
            n += 2;
        } else {
            if (out) std::memcpy(out + n * width, &cp, width);
            ++n;
        }
    }
    return n;
}

struct TEXT_REF {
    uint8_t* Slot;
    const char* Text;
    uint32_t Width;
};

}  // namespace

struct XQSERIALIZE_JSON_IN {
    XQSERIALIZE* S = nullptr;
    XQJSON_VALUE Document{};
    uint32_t* RegionKeys = nullptr;
    XQSERIALIZE_LIST<TEXT_REF> Texts;
    // End of the object being read: an open array holds what lies between it and this end.
    uint8_t* ObjectEnd = nullptr;
    uint64_t TextLength = ~0ull;  // of the document being loaded
    uint64_t RegionBytesLeft = 0;  // region memory still allowed to this load (RegionBudget)

    XQSERIALIZE_REGION& Region(uint64_t i) { return S->m_Regions[i]; }

    void Changed() { S->Warning(XQSERIALIZE::VALUE_CHANGED); }

    // ---- values ------------------------------------------------------------------------------

    void ReadEnum(R* e, MEMBER* m, uint8_t* address, const XQJSON_VALUE* v) {
        int index = -1;
        if (v->Kind() == XQJSON_STRING) {
            uint32_t name = NameHash(v->payload.string);
            index = e->GetEnumIndexByName(name);
            if (index < 0) {
                uint32_t answer = S->Ask(XQSERIALIZE::INVALID_ENUM_VALUE, &name, address, m, nullptr, nullptr, 0);
                index = answer == XQSERIALIZE::SUCCESS ? e->GetEnumIndexByName(name) : -1;
                if (index < 0) S->Error(answer == XQSERIALIZE::SUCCESS ? XQSERIALIZE::INVALID_ENUM_VALUE : answer);
            }
        } else if (IsNumber(v)) {
            int64_t i = v->AsInt64(-1);
            index = (i >= 0 && i < e->ValueCount) ? static_cast<int>(i) : -1;
            if (index < 0) S->Error(XQSERIALIZE::INVALID_ENUM_VALUE);
        } else {
            S->Error(XQSERIALIZE::INVALID_ENUM_VALUE);
        }
        if (index < 0 || e->ValueCount == 0) return;
        if (m)
            m->SetValue(address, static_cast<uint64_t>(e->Values[index].Value));
        else
            e->SetEnumValue(address, e->Values[index].Value);
    }

    void ReadElement(MEMBER* m, uint8_t* address, const XQJSON_VALUE* v) {
        switch (m->DataType) {
            case R::STRUCT:
            case R::UNION:
                ReadObject(m->ResolveType(), address, v);
                return;
            case R::ENUM: {
                R* e = m->ResolveType();
                if (e == nullptr) return S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                ReadEnum(e, m, address, v);
                return;
            }
            case R::BOOL: {
                uint64_t b = 0;
                if (v->Kind() == XQJSON_BOOL) {
                    b = v->AsBool(false);
                } else if (IsNumber(v)) {
                    double d = v->AsDouble(0);
                    b = d != 0;
                    if (d != 0 && d != 1) Changed();
                } else {
                    Changed();
                }
                m->SetValue(address, b);
                return;
            }
            case R::FLOAT: {
                if (!IsNumber(v)) return Changed();
                double d = v->AsDouble(0);
                m->SetFloat(address, d);
                if (std::isfinite(d) != std::isfinite(m->GetFloat(address))) Changed();
                return;
            }
            case R::CHAR:
                if (v->Kind() == XQJSON_STRING) {
                    uint32_t cp = 0;
                    DecodeUtf8(reinterpret_cast<const unsigned char*>(v->payload.string), &cp);
                    m->SetValue(address, cp);
                    return;
                }
                [[fallthrough]];
            case R::INT: {
                if (!IsNumber(v)) return Changed();
                if (m->ElementSize > 8) {
                    if (m->Unsigned) {
                        XQJSON_UINT128 zero = 0;
                        m->SetValue128(address, v->AsUInt128(&zero));
                    } else {
                        XQJSON_INT128 zero = 0;
                        m->SetValue128(address, static_cast<XQREFLECTION_UINT128>(v->AsInt128(&zero)));
                    }
                    return;
                }
                double d = v->AsDouble(0);
                if (d != std::floor(d)) Changed();
                uint64_t raw = v->Kind() == XQJSON_INT ? static_cast<uint64_t>(v->payload.integer)
                                                       : static_cast<uint64_t>(static_cast<int64_t>(d));
                m->SetValue(address, raw);
                uint64_t back = m->Unsigned ? m->GetValue(address) : static_cast<uint64_t>(m->GetSignedValue(address));
                if (back != raw) Changed();
                return;
            }
            default:
                return;
        }
    }

    void ReadObject(R* type, uint8_t* object, const XQJSON_VALUE* v) {
        if (type == nullptr) return S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
        if (type->IsEnum()) return ReadEnum(type, nullptr, object, v);
        if (type->IsNameHashWrapper()) {
            uint64_t value = 0;
            if (v->Kind() == XQJSON_STRING)
                value = type->Size() == 4 ? NameHash(v->payload.string) : 0;
            else if (IsNumber(v))
                value = static_cast<uint64_t>(v->AsInt64(0));
            if (type->Size() != 4 && type->Size() != 8) return S->Error(kInvalidStringCrc);
            type->Members[0].SetValue(object, value);
            return;
        }
        if (type->MemberCount == 1 && type->Members[0].Name == 0 && type->Members[0].Dimensions > 0) {
            ReadLevel(&type->Members[0], object, object, 0, v);
            return;
        }
        if (v->Kind() != XQJSON_OBJECT) return S->Error(XQSERIALIZE::CORRUPT_FILE);
        int last = LastWritableMember(type);
        if (type->IsUnion() && last > 0) last = 0;
        for (int i = 0; i <= last; ++i) {
            MEMBER* m = &type->Members[i];
            if (Skipped(m)) continue;
            const XQJSON_VALUE* child = v->FindMemberNode(m->Name ? m->Name : m->TypeName);
            if (child == nullptr) {
                S->Warning(XQSERIALIZE::MISSING_MEMBER);
                continue;
            }
            ReadMember(m, static_cast<uint8_t*>(m->AddressIn(object)), child);
        }
    }

    bool SkipPointers = false;

    void ReadMember(MEMBER* m, uint8_t* address, const XQJSON_VALUE* v) {
        if (SkipPointers && m->Indirections) {
            S->Warning(XQSERIALIZE::SKIPPED_POINTER);
            return;
        }
        if (m->DataType == R::UNION && m->Indirections == 0 && m->Dimensions == 0) {
            R* u = m->ResolveType();
            int alternative = u && m->TypeSelector ? m->GetSelectedAlternative(address) : 0;
            if (u == nullptr || alternative < 0 || alternative >= u->MemberCount)
                return S->Error(XQSERIALIZE::MISSING_MEMBER);
            MEMBER* chosen = &u->Members[alternative];
            if (chosen->Dimensions + chosen->Indirections)
                ReadLevel(chosen, address + chosen->Offset, address + chosen->Offset, 0, v);
            else
                ReadElement(chosen, address + chosen->Offset, v);
            return;
        }
        if (m->Dimensions + m->Indirections == 0) return ReadElement(m, address, v);
        ReadLevel(m, address, address, 0, v);
    }

    void ReadLevel(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level, const XQJSON_VALUE* v) {
        if (level >= m->Dimensions) return ReadPointer(m, address, v);
        uint64_t stride = m->GetLevelStride(level);
        uint64_t capacity = m->Array[level].Count;
        if (capacity == 0)
            capacity = address < ObjectEnd && stride ? static_cast<uint64_t>(ObjectEnd - address) / stride : 0;
        const bool inner = level + 1 == m->Dimensions && m->Indirections == 0;
        R* indexEnum = m->Array[level].IndexType ? m->Array[level].ResolveIndexType() : nullptr;
        if (inner && m->DataType == R::CHAR && indexEnum == nullptr && v->Kind() == XQJSON_ARRAY) {
            // Strings, each with its terminator, fill the array in order; numbers are one character.
            uint64_t at = 0;
            for (uint32_t k = 0; k < v->Count() && at < capacity; ++k) {
                const XQJSON_VALUE* part = v->Child(k);
                if (part->Kind() == XQJSON_STRING) {
                    uint64_t units = Encode(part->payload.string, m->ElementSize, nullptr);
                    uint8_t* scratch = static_cast<uint8_t*>(S->AllocWorking(units * m->ElementSize + 4));
                    if (scratch == nullptr) return S->Error(XQSERIALIZE::OUT_OF_MEMORY);
                    Encode(part->payload.string, m->ElementSize, scratch);
                    if (at + units + 1 > capacity) {
                        Changed();  // cut to fit, terminator included
                        units = capacity - at - 1;
                    }
                    std::memcpy(address + at * m->ElementSize, scratch, units * m->ElementSize);
                    at += units + 1;
                } else if (IsNumber(part)) {
                    m->SetValue(address + at * m->ElementSize, static_cast<uint64_t>(part->AsInt64(0)));
                    ++at;
                }
            }
            return;
        }
        uint64_t n = capacity;
        if (!m->IsZeroTerminatedLevel(level)) {
            uint64_t counted = m->GetCount(level == 0 ? memberAddress : nullptr, address, level);
            if (counted > n) S->Error(XQSERIALIZE::CORRUPT_FILE);  // a count the array cannot hold
            if (counted < n) n = counted;
        }
        for (uint64_t i = 0; i < n; ++i) {
            const XQJSON_VALUE* child = nullptr;
            if (indexEnum != nullptr) {
                if (i >= static_cast<uint64_t>(indexEnum->ValueCount)) break;
                child = v->Kind() == XQJSON_OBJECT ? v->FindMemberNode(indexEnum->Values[i].Name) : nullptr;
            } else {
                if (v->Kind() != XQJSON_ARRAY || i >= v->Count()) break;
                child = v->Child(static_cast<uint32_t>(i));
            }
            if (child == nullptr) {
                S->Warning(XQSERIALIZE::MISSING_MEMBER);
                continue;
            }
            uint8_t* e = address + i * stride;
            if (!inner)
                ReadLevel(m, memberAddress, e, level + 1, child);
            else
                ReadElement(m, e, child);
        }
    }

    int64_t FindRegion(uint32_t key) {
        for (uint64_t i = 0; i < S->m_RegionCount; ++i)
            if (RegionKeys[i] == key) return static_cast<int64_t>(i);
        return -1;
    }

    void ReadPointer(MEMBER* m, uint8_t* slot, const XQJSON_VALUE* v) {
        void* result = nullptr;
        std::memcpy(slot, &result, 8);
        if (v->Kind() == XQJSON_NONE) return;
        if (v->Kind() == XQJSON_STRING) {
            uint32_t width = m && m->DataType == R::CHAR && m->Indirections == 1 ? m->ElementSize : 0;
            if (width != 1 && width != 2 && width != 4) return S->Error(kBadPath);
            if (!Texts.Push(TEXT_REF{slot, v->payload.string, width})) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return;
        }
        if (v->Kind() != XQJSON_ARRAY || v->Count() == 0 || v->Child(0)->Kind() != XQJSON_STRING)
            return S->Error(kBadPath);
        const char* head = v->Child(0)->payload.string;
        if (std::strcmp(head, "ext") == 0) {
            auto part = [&](uint32_t i) -> uint64_t {
                const XQJSON_VALUE* p = v->Child(i);
                if (p == nullptr) return 0;
                if (p->Kind() == XQJSON_STRING) return NameHash(p->payload.string);
                return static_cast<uint32_t>(p->AsInt64(0));
            };
            uint64_t id = part(1) | (part(2) << 32);
            uint32_t answer = S->Ask(XQSERIALIZE::MISSING_POINTER, &id, slot, m, nullptr, nullptr, 0);
            if (answer != XQSERIALIZE::SUCCESS) S->Error(answer);
            return;
        }
        int64_t index = FindRegion(NameHash(head));
        if (index < 0) return S->Error(kBadPath);
        XQSERIALIZE_REGION& r = Region(static_cast<uint64_t>(index));
        uint32_t next = 1;
        uint64_t element = 0;
        if (r.IndexBits) {
            const XQJSON_VALUE* e = v->Child(next++);
            if (!IsNumber(e)) return S->Error(kBadPath);
            int64_t at = e->AsInt64(-1);
            if (at < 0 || static_cast<uint64_t>(at) >= r.Count) return S->Error(kBadPath);
            element = static_cast<uint64_t>(at);
        }
        uint8_t* address = r.Start + element * (r.PointerLevel ? 8 : r.ElementSize);
        R* type = r.Type;
        while (next < v->Count()) {
            if (type == nullptr || type->IsEnum() || type->MemberCount == 0) return S->Error(kBadPath);
            MEMBER* member;
            const XQJSON_VALUE* step = v->Child(next);
            if (type->MemberCount == 1 && type->Members[0].Name == 0 && step->Kind() != XQJSON_STRING) {
                member = &type->Members[0];
            } else {
                if (step->Kind() != XQJSON_STRING) return S->Error(kBadPath);
                member = type->FindMember(NameHash(step->payload.string));
                ++next;
                if (member == nullptr) return S->Error(kBadPath);
            }
            address += member->Offset;
            uint64_t flat = 0;
            for (int d = 0; d < member->Dimensions; ++d) {
                const XQJSON_VALUE* at = v->Child(next++);
                if (at == nullptr) return S->Error(kBadPath);
                int64_t i = -1;
                R* e = member->Array[d].IndexType ? member->Array[d].ResolveIndexType() : nullptr;
                if (at->Kind() == XQJSON_STRING && e != nullptr)
                    i = e->GetEnumIndexByName(NameHash(at->payload.string));
                else if (IsNumber(at))
                    i = at->AsInt64(-1);
                uint32_t count = member->Array[d].Count;
                if (i < 0 || (count != 0 && static_cast<uint64_t>(i) >= count)) return S->Error(kBadPath);
                // An open dimension has no count of its own: its index cannot reach past the region.
                if (count == 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(r.End - r.Start))
                    return S->Error(kBadPath);
                flat = flat * (count ? count : 1) + static_cast<uint64_t>(i);
            }
            member->ResolveType();
            address += flat * member->ElementSize;
            type = IsEmbedded(member) ? member->ResolveType() : nullptr;
            if (!IsEmbedded(member) && next < v->Count()) return S->Error(kBadPath);
        }
        if (address >= r.End) return S->Error(kBadPath);
        if (m != nullptr && CountsNoElements(m, slot, m->Dimensions)) return S->Error(XQSERIALIZE::EMPTY_REGION);
        if (m != nullptr && !TargetFits(m, slot, m->Dimensions, address, r)) return S->Error(kBadPath);
        if (m != nullptr && m->Indirections > 1 && !ExpectSlots(r, m, m->Dimensions + 1)) return S->Error(kBadPath);
        result = address;
        std::memcpy(slot, &result, 8);
        r.Visit = r.Visit < 0 ? 1 : r.Visit;
    }

    // ---- the document ------------------------------------------------------------------------

    bool AllocateRegion(XQSERIALIZE_REGION& r, uint64_t elements, uint32_t alignment) {
        if (r.ElementSize == 0 || r.ElementSize > kMaxRegionBytes / (elements ? elements : 1)) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        uint64_t bytes = r.ElementSize * elements;
        if (bytes > RegionBytesLeft) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        RegionBytesLeft -= bytes;
        XQHEAPINTERFACE* heap = S->ObjectHeap ? S->ObjectHeap : get_global_heap();
        r.Start = static_cast<uint8_t*>(XQHeap_Allocate(heap, bytes ? bytes : 1, alignment < 16 ? 16 : alignment,
                                                        XQHEAP_FLAG_ZERO, S->AllocationFile, S->AllocationLine, 0));
        if (r.Start == nullptr) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return false;
        }
        std::memset(r.Start, 0, bytes);
        r.End = r.Start + bytes;
        r.Owned = 1;
        return true;
    }

    bool DescribeRegion(XQSERIALIZE_REGION& r, const XQJSON_VALUE* node, const XQJSON_VALUE** content) {
        int kind = -1;
        for (int k = 0; k < 8 && kind < 0; ++k)
            if ((*content = node->FindMemberNode(NameHash(kKindKeys[k]))) != nullptr) kind = k;
        if (kind < 0) return S->Error(kInvalidRegionType), false;
        bool single = kind <= XQSERIALIZE::VAROBJECT;
        if ((single && (*content)->Kind() != XQJSON_OBJECT) || (!single && (*content)->Kind() != XQJSON_ARRAY))
            return S->Error(kInvalidRegionType), false;
        r.TableKind = static_cast<uint8_t>(kind);
        const XQJSON_VALUE* arrayCount = node->FindMemberNode(NameHash("ArrayCount"));
        r.Count = arrayCount ? static_cast<uint64_t>(arrayCount->AsInt64(0)) : (single ? 1 : (*content)->Count());
        if (r.Count == 0 || r.Count > (1ull << 28)) return S->Error(XQSERIALIZE::EMPTY_REGION), false;
        // Every element the document describes takes some of its text: a count beyond the text's
        // length only asks for memory.
        if (r.Count > TextLength) return S->Error(XQSERIALIZE::CORRUPT_FILE), false;
        const char* dataType = node->GetString(NameHash("DataType"), "");
        if (kind <= XQSERIALIZE::OBJECTS) {
            r.Type = XQREFLECTION_Find(NameHash(dataType));
            if (r.Type == nullptr) return S->Error(XQSERIALIZE::TYPE_NOT_FOUND), false;
            r.StreamType = r.Type;
            r.Kind = static_cast<uint8_t>(r.Type->Kind());
            r.ElementSize = kind == XQSERIALIZE::VAROBJECT ? r.Type->GetSizeForTrailingCount(r.Count) : r.Type->Size();
            r.VarSize = kind == XQSERIALIZE::VAROBJECT;
            if (!AllocateRegion(r, single ? 1 : r.Count, 1u << r.Type->Header->AlignLog2)) return false;
            if (!r.Type->IsEnum())
                for (uint64_t e = 0; e < (single ? 1 : r.Count); ++e)
                    r.Type->ConstructObject(r.Start + e * r.ElementSize);
            return true;
        }
        if (kind == XQSERIALIZE::POINTERS) {
            r.PointerLevel = 1;
            r.ElementSize = 8;
        } else {
            int64_t bits = node->GetInt64(NameHash("BitSize"), 8);
            static const int64_t kMaxBits[8] = {0, 0, 0, 0, 64, 128, 32, 32};
            if (bits < 8 || (bits & (bits - 1)) != 0 || bits > kMaxBits[kind]) return S->Error(kInvalidBitSize), false;
            r.ElementSize = static_cast<uint64_t>(bits / 8);
            static const uint8_t kKinds[8] = {0, 0, 0, 0, R::FLOAT, R::INT, R::BOOL, R::CHAR};
            r.Kind = kKinds[kind];
            bool defaultUnsigned = kind != XQSERIALIZE::FLOATS && kind != XQSERIALIZE::INTS;
            r.Unsigned = node->GetBool(NameHash("Unsigned"), defaultUnsigned) ? 1 : 0;
        }
        return AllocateRegion(r, r.Count, 8);
    }

    void ReadContents(XQSERIALIZE_REGION& r, const XQJSON_VALUE* content) {
        if (r.TableKind <= XQSERIALIZE::VAROBJECT) {
            ObjectEnd = r.End;
            ReadObject(r.Type, r.Start, content);
            if (!TrailingCountFits(r.Type, r.Start, r.ElementSize)) S->Error(XQSERIALIZE::CORRUPT_FILE);
            return;
        }
        for (uint32_t e = 0; e < content->Count() && e < r.Count; ++e) {
            uint8_t* address = r.Start + e * r.ElementSize;
            const XQJSON_VALUE* v = content->Child(e);
            ObjectEnd = address + r.ElementSize;
            if (r.Type != nullptr) {
                ReadObject(r.Type, address, v);
                if (!TrailingCountFits(r.Type, address, r.ElementSize)) S->Error(XQSERIALIZE::CORRUPT_FILE);
            } else if (r.PointerLevel) {
                ReadPointer(nullptr, address, v);
            } else {
                MEMBER element{};
                element.DataType = r.Kind;
                element.ElementSize = static_cast<uint32_t>(r.ElementSize);
                element.BitSize = static_cast<uint8_t>(r.ElementSize * 8 < 256 ? r.ElementSize * 8 : 0);
                element.Unsigned = r.Unsigned;
                ReadElement(&element, address, v);
            }
        }
    }

    // Texts read for character pointers become string tables (leading empty string, each text
    // with its terminator, a closing zero), appended as the last regions.
    void BuildStringTables() {
        static const uint32_t kMemberNames[3] = {0x5B38401Cu, 0xD820A552u, 0xED7B03C9u};
        static const uint32_t kMissing[3] = {XQSERIALIZE::MISSING_STRING_TABLE_8, XQSERIALIZE::MISSING_STRING_TABLE_16,
                                             XQSERIALIZE::MISSING_STRING_TABLE_32};
        for (int table = 0; table < 3; ++table) {
            uint32_t width = 1u << table;
            uint64_t units = 2;
            bool any = false;
            for (uint64_t i = 0; i < Texts.Count; ++i) {
                if (Texts[i].Width != width) continue;
                any = true;
                units += Encode(Texts[i].Text, width, nullptr) + 1;
                if (units > kMaxText) return S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            }
            if (!any) continue;
            XQSERIALIZE_REGION& r = Region(S->m_RegionCount);
            std::memset(static_cast<void*>(&r), 0, sizeof(r));
            r.TableKind = XQSERIALIZE::STRINGS;
            r.Kind = R::CHAR;
            r.Unsigned = 1;
            r.ElementSize = width;
            r.Count = units;
            r.StringTable = static_cast<uint8_t>(width);
            r.Visit = 1;
            if (!AllocateRegion(r, units, 16)) return;
            ++S->m_RegionCount;
            uint64_t at = 1;
            for (uint64_t i = 0; i < Texts.Count; ++i) {
                if (Texts[i].Width != width) continue;
                uint8_t* text = r.Start + at * width;
                uint64_t n = Encode(Texts[i].Text, width, text);
                if (n == 0) text = r.Start;  // empty texts share the leading empty string
                std::memcpy(Texts[i].Slot, &text, 8);
                at += n + 1;
            }
            R* root = S->m_RootType;
            MEMBER* m = root->FindMember(kMemberNames[table]);
            if (m == nullptr || m->Indirections != 1 || m->Dimensions != 0 || m->ElementSize != width) {
                if (!(S->m_Flags & XQSERIALIZE::FLAG_BORROWED)) S->Error(kMissing[table]);
                continue;
            }
            uint8_t* slot = static_cast<uint8_t*>(m->AddressIn(S->m_Root));
            void* existing;
            std::memcpy(&existing, slot, 8);
            if (existing != nullptr) {
                S->Error(XQSERIALIZE::INVALID_STRING_TABLE);
                continue;
            }
            std::memcpy(slot, &r.Start, 8);
            if (m->ArrayCountMarker) {
                MEMBER* count = m->GetCountMember();
                if (count != nullptr && count != m)
                    count->SetValue(static_cast<uint8_t*>(S->m_Root) + count->Offset, r.Count);
            }
        }
    }

    uint32_t Run(const uint8_t* head, uint64_t headLength, XQREFLECTION_STREAM* source) {
        XQSERIALIZE_LIST<char> text;
        text.Heap = S->WorkingHeap;
        Texts.Heap = S->WorkingHeap;
        for (uint64_t i = 0; i < headLength; ++i) text.Push(static_cast<char>(head[i]));
        char chunk[4096];
        for (;;) {
            uint64_t n = source->Read(chunk, sizeof(chunk));
            if (n == 0) break;
            if (text.Count + n > kMaxText || !text.Reserve(text.Count + n + 1)) {
                text.Free();
                S->Error(XQSERIALIZE::OUT_OF_MEMORY);
                return S->Outcome();
            }
            std::memcpy(text.Data + text.Count, chunk, n);
            text.Count += n;
        }
        text.Push(0);
        TextLength = text.Count;
        RegionBytesLeft = RegionBudget(TextLength);
        uint32_t result = Parse(text.Data);
        text.Free();
        return result;
    }

    uint32_t Parse(const char* text) {
        const char* p = text;
        while (*p && static_cast<unsigned char>(*p) < 33) ++p;
        if (*p == 0) return S->Error(XQSERIALIZE::NO_INPUT), S->Outcome();
        if (*p != '{') return S->Error(kNotAnObject), S->Outcome();
        Document.InitEmpty(S->WorkingHeap);
        Document.Parse(p, true, false);
        if (Document.Kind() != XQJSON_OBJECT || Document.Count() == 0) return S->Error(kNoTypes), S->Outcome();
        S->m_Flags = static_cast<uint32_t>(Document.GetInt64(NameHash("Flags"), 114));

        // Regions: every member with a "DataType" text; "Root" is region 0.
        uint32_t count = 0;
        for (uint32_t i = 0; i < Document.Count(); ++i) {
            const XQJSON_VALUE* c = Document.Child(i);
            if (c->Kind() == XQJSON_OBJECT && c->GetString(NameHash("DataType"), "")[0] != 0) ++count;
        }
        const uint32_t rootKey = NameHash("Root");
        if (count == 0 || Document.FindMemberNode(rootKey) == nullptr) return S->Error(kNoTypes), S->Outcome();
        XQHEAPINTERFACE* heap = S->WorkingHeap ? S->WorkingHeap : get_global_heap();
        uint64_t slots = count + 3;  // room for the string tables
        S->m_Regions = static_cast<XQSERIALIZE_REGION*>(
            XQHeap_Allocate(heap, slots * sizeof(XQSERIALIZE_REGION), 16, XQHEAP_FLAG_ZERO, 0, __LINE__, 0));
        RegionKeys = static_cast<uint32_t*>(S->AllocWorking(slots * 4));
        const XQJSON_VALUE** contents = static_cast<const XQJSON_VALUE**>(S->AllocWorking(slots * 8));
        if (S->m_Regions == nullptr || RegionKeys == nullptr || contents == nullptr)
            return S->Error(XQSERIALIZE::OUT_OF_MEMORY), S->Outcome();
        std::memset(static_cast<void*>(S->m_Regions), 0, slots * sizeof(XQSERIALIZE_REGION));
        const XQJSON_VALUE* order[2] = {Document.FindMemberNode(rootKey), nullptr};
        (void)order;
        uint64_t n = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (uint32_t i = 0; i < Document.Count(); ++i) {
                const XQJSON_VALUE* c = Document.Child(i);
                if (c->Kind() != XQJSON_OBJECT || c->GetString(NameHash("DataType"), "")[0] == 0) continue;
                if ((c->keyHash == rootKey) != (pass == 0)) continue;
                XQSERIALIZE_REGION& r = Region(n);
                r.Visit = -1;
                RegionKeys[n] = c->keyHash;
                S->m_RegionCount = ++n;
                if (!DescribeRegion(r, c, &contents[n - 1])) return S->Outcome();
                r.IndexBits = r.TableKind <= XQSERIALIZE::VAROBJECT ? 0 : 1;
            }
        }
        XQSERIALIZE_REGION& root = Region(0);
        if (root.Type == nullptr || root.Type->IsEnum()) return S->Error(XQSERIALIZE::BAD_ROOT_REGION), S->Outcome();
        S->m_Root = root.Start;
        S->m_RootType = root.Type;
        for (uint64_t i = 0; i < n; ++i) ReadContents(Region(i), contents[i]);
        if (!TerminatorsPresent(S->m_Regions, n)) S->Error(XQSERIALIZE::CORRUPT_FILE);
        if (!PointerSlotsFit(S->m_Regions, n, static_cast<uint64_t*>(S->AllocWorking(n * sizeof(uint64_t)))))
            S->Error(XQSERIALIZE::INVALID_POINTER);
        BuildStringTables();
        return S->Outcome();
    }

    void Free() {
        Document.Free(false);
        Texts.Free();
    }
};

uint32_t XQSerialize_LoadText(XQSERIALIZE* serializer, const uint8_t* head, uint64_t headLength,
                              XQREFLECTION_STREAM* source) {
    XQSERIALIZE_JSON_IN reader;
    reader.S = serializer;
    uint32_t result = reader.Run(head, headLength, source);
    reader.Free();
    return result;
}

uint32_t XQSERIALIZE::ReadSingleObject(const XQJSON_VALUE* value, void* object, XQREFLECTIONDATA* type) {
    m_FirstError = m_LastError = m_FirstWarning = m_LastWarning = SUCCESS;
    if (value == nullptr) return Error(NO_INPUT), Outcome();
    if (object == nullptr) return Error(NO_OUTPUT), Outcome();
    if (type == nullptr || type->Header == nullptr) return Error(0x9ED63CCCu), Outcome();
    std::memset(object, 0, type->Size());
    type->ConstructObject(object);
    XQSERIALIZE_JSON_IN reader;
    reader.S = this;
    reader.SkipPointers = true;
    reader.ObjectEnd = static_cast<uint8_t*>(object) + type->Size();
    reader.ReadObject(type, static_cast<uint8_t*>(object), value);
    return Outcome();
}
