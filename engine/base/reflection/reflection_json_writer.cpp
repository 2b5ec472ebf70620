#include "engine/base/reflection/reflection_json_writer.h"

#include <cstring>
#include <new>

#include "engine/base/heap/heap.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/support/base64.h"
#include "engine/base/support/text_sink.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;
using R = XQREFLECTIONDATA;

// ---- name tables ----------------------------------------------------------------------------

namespace {
// A save names a few thousand texts at most: small blocks keep a private table cheap.
constexpr int32_t kNameTableBlockBytes = 16 * 1024;

bool StartsLikeName(const XQSTRING_TABLE_ENTRY* e) {
    char c = e->Text[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
}
bool Preferred(const XQSTRING_TABLE_ENTRY* a, const XQSTRING_TABLE_ENTRY* b) {
    if (StartsLikeName(a) != StartsLikeName(b)) return StartsLikeName(a);
    if (a->Length != b->Length) return a->Length < b->Length;
    return a->Ordinal < b->Ordinal;
}
}  // namespace

XQSTRING_TABLE* XQReflectionNameTable_Create(XQHEAPINTERFACE* heap) {
    if (heap == nullptr) heap = GetTempHeap();
    void* memory = XQHeap_Allocate(heap, sizeof(XQSTRING_TABLE), alignof(XQSTRING_TABLE), 0, 0, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* table = new (memory) XQSTRING_TABLE();
    table->SetHeap(heap);
    table->BlockSize = kNameTableBlockBytes;
    return table;
}

void XQReflectionNameTable_Destroy(XQSTRING_TABLE* table) {
    if (table == nullptr) return;
    table->~XQSTRING_TABLE();
    XQHeap_Free(table);
}

bool XQReflectionNameTable_Add(XQSTRING_TABLE* table, const char* text) {
    if (table == nullptr || text == nullptr || text[0] == 0) return false;
    return table->AddString8(text) != nullptr;
}

const char* XQReflectionNameTable_Find(XQSTRING_TABLE* table, uint32_t hash) {
    if (table == nullptr) return nullptr;
    XQCRITICAL_SECTION_SCOPE scope(&table->Lock);
    if (table->Buckets == nullptr || table->BucketCount <= 0) return nullptr;
    const XQSTRING_TABLE_ENTRY* best = nullptr;
    for (const XQSTRING_TABLE_ENTRY* e = table->Buckets[static_cast<uint32_t>(table->BucketCount - 1) & hash];
         e != nullptr; e = e->Next)
        if (e->Hash == hash && (best == nullptr || Preferred(e, best))) best = e;
    return best != nullptr ? best->Text : nullptr;
}

const char* XQReflectionNameTable_FindValue(XQSTRING_TABLE* table, uint32_t hash) {
    const char* text = XQReflectionNameTable_Find(table, hash);
    return text != nullptr ? text : XQReflectionNameTable_Find(XQStringTable_GetGlobal(), hash);
}

// ---- helpers --------------------------------------------------------------------------------

uint64_t XQReflection_GetDimensionStride(const MEMBER* m, int dimension) {
    int total = m->Dimensions + m->Indirections;
    if (dimension < m->Dimensions) return m->Array ? m->Array[dimension].Stride : 0;
    if (dimension == total - 1) return m->ElementSize;
    if (dimension < total) return 8;
    return 0;
}

int XQMemory_IsAllZero(const void* data, uint64_t count, uint64_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (uint64_t i = 0; i < count * size; ++i)
        if (p[i]) return 1;
    return 0;
}

namespace {

bool HasContent(R* type) {
    if (type == nullptr) return false;
    for (int i = 0; i < type->MemberCount; ++i)
        if (!type->Members[i].IsEmpty()) return true;
    return false;
}

}  // namespace

// ---- writer ---------------------------------------------------------------------------------

void XQREFLECTION_JSON_WRITER::SetTable(XQSTRING_TABLE* table) {
    ReleaseTable();
    Table = table;
    OwnsTable = 0;
}

void XQREFLECTION_JSON_WRITER::ReleaseTable() {
    if (OwnsTable) XQReflectionNameTable_Destroy(Table);
    if (OwnsTable) Table = nullptr;
    OwnsTable = 0;
}

int XQREFLECTION_JSON_WRITER::AddTypeNames(R* type) {
    if (type == nullptr) return 1;
    if (Table == nullptr) {
        Table = XQReflectionNameTable_Create(Heap);
        if (Table == nullptr) return Fail(OUT_OF_MEMORY);
        OwnsTable = 1;
    }
    if (XQReflectionNameTable_Find(Table, type->TypeName()) != nullptr) return 1;
    if (type->Names != nullptr)
        for (const char* p = type->Names; *p; p += std::strlen(p) + 1)
            if (!XQReflectionNameTable_Add(Table, p)) return Fail(OUT_OF_MEMORY);
    for (int i = 0; i < type->MemberCount; ++i) {
        MEMBER& m = type->Members[i];
        if (m.Indirections || m.Dimensions ||
            !(m.DataType == R::STRUCT || m.DataType == R::UNION || m.DataType == R::ENUM))
            continue;
        R* t = m.ResolveType();
        if (t != nullptr && XQReflectionNameTable_Find(Table, t->TypeName()) == nullptr && !AddTypeNames(t)) return 0;
    }
    return 1;
}

const char* XQREFLECTION_JSON_WRITER::GetName(uint32_t hash, R* type) {
    if (hash == 0) return "";
    const char* text = XQReflectionNameTable_Find(Table, hash);
    if (text == nullptr && type != nullptr) {
        if (Table == nullptr || XQReflectionNameTable_Find(Table, type->TypeName()) == nullptr) AddTypeNames(type);
        text = XQReflectionNameTable_Find(Table, hash);
    }
    return text;
}

const char* XQREFLECTION_JSON_WRITER::IndexKey(MEMBER* m, int dimension, uint64_t index, bool* ok) {
    *ok = true;
    if (dimension >= m->Dimensions || m->Array[dimension].IndexType == 0) return nullptr;
    R* e = m->Array[dimension].ResolveIndexType();
    if (e == nullptr || index >= static_cast<uint64_t>(e->ValueCount)) {
        *ok = false;
        Fail(INDEX_BEYOND_ENUM);
        return nullptr;
    }
    const char* text = GetName(e->Values[index].Name, e);
    if (text == nullptr) {
        *ok = false;
        Fail(NAME_WITHOUT_TEXT);
    }
    return text;
}

uint32_t XQREFLECTION_JSON_WRITER::Write(uint32_t* result, R* type, const void* object, XQJSON_WRITER* json, int mode) {
    Result = SUCCESS;
    FormatMode = mode;
    ReleaseTable();
    if (object == nullptr || json == nullptr) {
        Result = MISSING_INPUT;
    } else if (type == nullptr || type->Header == nullptr) {
        Result = NO_DESCRIPTOR;
    } else if (mode == 0) {
        Result = MODE_ZERO;
    } else if (WriteObject(type, object, json, nullptr, true, true, 0) && json->HasError()) {
        Result = OUT_OF_MEMORY;
    }
    if (result) *result = Result;
    return Result;
}

int XQREFLECTION_JSON_WRITER::WriteObject(R* type, const void* object, XQJSON_WRITER* json, const char* key,
                                          bool asMember, bool outermost, int firstMember) {
    if (type == nullptr || type->Header == nullptr) return Fail(NO_DESCRIPTOR);
    const uint8_t* base = static_cast<const uint8_t*>(object);
    if (type->IsEnum()) {
        MEMBER element{};
        element.DataType = R::ENUM;
        element.ElementSize = type->Size();
        element.BitSize = static_cast<uint8_t>(type->Size() * 8);
        element.Unsigned = type->Header->Unsigned;
        element.BigEndian = type->Header->BigEndian;
        return WriteBasic(&element, type, base, key, false, 1, type->Size(), json);
    }
    if (type->IsNameHashWrapper() && type->Size() == 4) {
        uint32_t value;
        std::memcpy(&value, base, 4);
        if (value == 0) {
            json->WriteString(key, "");
            return 1;
        }
        const char* text = XQReflectionNameTable_FindValue(Table, value);
        if (text != nullptr) {
            json->WriteString(key, text);
            return 1;
        }
    }
    if (type->Kind() != R::STRUCT && type->Kind() != R::UNION) return Fail(BAD_KIND);
    if (!AddTypeNames(type)) return 0;
    const bool single = type->MemberCount == 1 && type->Members[0].Name == 0;
    const bool begin = !(FormatMode == 2 && outermost) && !single;
    if (begin) {
        json->BeginObject(key);
        if (type->Header->Polymorphic && (asMember || outermost)) {
            const char* name = GetName(type->TypeName(), type);
            if (name == nullptr) {
                json->End();
                return Fail(NAME_WITHOUT_TEXT);
            }
            json->WriteString("__type_name", name);
        }
    }
    int last = type->MemberCount;
    if (type->IsUnion() && last > firstMember + 1) last = firstMember + 1;
    int ok = 1;
    for (int i = firstMember; i < last && ok; ++i) {
        MEMBER* m = &type->Members[i];
        if (m->NonSerializable || m->DataType == R::VTABLE) continue;
        if (m->Indirections == 0 && (m->DataType == R::STRUCT || m->DataType == R::UNION) &&
            m->ResolveType() != nullptr && !HasContent(m->ResolveType()))
            continue;
        if (m->Extern && !AllowFlaggedMembers) {
            ok = Fail(FLAGGED_MEMBER);
            break;
        }
        const char* memberKey = single && !begin ? key : nullptr;
        if (m->Name != 0) {
            memberKey = GetName(m->Name, type);
            if (memberKey == nullptr) {
                ok = Fail(NAME_WITHOUT_TEXT);
                break;
            }
        }
        const uint8_t* address = static_cast<const uint8_t*>(m->AddressIn(const_cast<uint8_t*>(base)));
        if (m->Indirections && !AllowDynamicArrays) {
            ok = Fail(DYNAMIC_ARRAY);
            break;
        }
        if (m->Dimensions || m->Indirections) {
            ok = WriteArray(m, memberKey, 0, address, json, address);
        } else if (m->DataType == R::STRUCT || m->DataType == R::UNION) {
            R* t = m->ResolveType();
            if (t == nullptr) {
                ok = Fail(NO_DESCRIPTOR);
            } else if (t->IsUnion() && m->TypeSelector) {
                int alternative = m->GetSelectedAlternative(address);
                if (alternative < 0 || alternative >= t->MemberCount)
                    ok = Fail(BAD_SELECTOR);
                else
                    ok = WriteObject(t, address, json, memberKey, true, false, alternative);
            } else {
                ok = WriteObject(t, address, json, memberKey, true, false, 0);
            }
        } else {
            ok = WriteBasic(m, m->DataType == R::ENUM ? m->ResolveType() : nullptr, address, memberKey, false, 1,
                            m->ElementSize, json);
        }
    }
    if (begin) json->End();
    return ok;
}

int XQREFLECTION_JSON_WRITER::WriteArray(MEMBER* m, const char* key, int d, const uint8_t* data, XQJSON_WRITER* json,
                                         const uint8_t* memberAddress) {
    const int total = m->Dimensions + m->Indirections;
    R* type = m->IsNamedKind() ? m->ResolveType() : nullptr;
    if (m->IsNamedKind() && type == nullptr) return Fail(NO_DESCRIPTOR);
    uint64_t count;
    const uint8_t* elements = data;
    if (d >= m->Dimensions) {
        const uint8_t* target;
        std::memcpy(&target, data, 8);
        if (target == nullptr) {
            json->WriteNull(key);
            return 1;
        }
        count = m->GetCount(d == m->Dimensions ? memberAddress : nullptr, data, d);
        if (d + 1 == total && m->IsZeroTerminatedLevel(total)) count = m->GetCount(nullptr, data, total);
        elements = target;
    } else {
        count = m->GetCount(d == 0 ? memberAddress : nullptr, data, d);
    }
    const uint64_t stride = XQReflection_GetDimensionStride(m, d);
    const bool indexed = d < m->Dimensions && m->Array[d].IndexType != 0;
    const bool basic = !m->IsNamedKind() || m->DataType == R::ENUM;
    if (d + 1 == total && basic && !indexed)
        return WriteBasic(m, type, elements, key, true, count, d < m->Dimensions ? stride : m->ElementSize, json);
    if (indexed)
        json->BeginObject(key);
    else
        json->BeginArray(key);
    int ok = 1;
    for (uint64_t i = 0; i < count && ok; ++i) {
        bool keyOk = true;
        const char* elementKey = IndexKey(m, d, i, &keyOk);
        if (!keyOk) {
            ok = 0;
            break;
        }
        const uint8_t* e = elements + i * (d < m->Dimensions ? stride : (d + 1 < total ? 8 : m->ElementSize));
        if (d + 1 < total)
            ok = WriteArray(m, elementKey, d + 1, e, json, memberAddress);
        else if (basic)
            ok = WriteBasic(m, type, e, elementKey, false, 1, m->ElementSize, json);
        else
            ok = WriteObject(type, e, json, elementKey, true, false, 0);
    }
    json->End();
    return ok;
}

int XQREFLECTION_JSON_WRITER::WriteBasic(MEMBER* m, R* type, const uint8_t* data, const char* key, bool asArray,
                                         uint64_t count, uint64_t stride, XQJSON_WRITER* json) {
    const uint32_t size = m->ElementSize;
    if (m->DataType == R::CHAR && size == stride && asArray) {
        const bool text = m->Indirections > 0 || m->ZeroTerminate;
        uint64_t length = 0;
        while (length < count) {
            uint32_t unit = 0;
            std::memcpy(&unit, data + length * size, size);
            if (unit == 0) break;
            ++length;
        }
        if (text || XQMemory_IsAllZero(data, count, size)) {
            if (size == 1)
                json->WriteStringN(key, reinterpret_cast<const char*>(data), length);
            else if (size == 2)
                json->WriteString16N(key, reinterpret_cast<const char16_t*>(data), length);
            else
                json->WriteString32N(key, reinterpret_cast<const char32_t*>(data), length);
            return 1;
        }
    }
    if (SplitByteText && m->DataType == R::INT && m->Unsigned && size == 1 && stride == 1 && count > 0 && asArray) {
        XQTEXT_BUFFER text(Heap ? Heap : GetTempHeap());
        if (!text.Reserve(1024)) return Fail(OUT_OF_MEMORY);
        XQBASE64 codec(&text);
        codec.SetAlphabet('-', '_', '=', 128);
        codec.Encode(data, count, true);
        if (text.Failed()) return Fail(OUT_OF_MEMORY);
        const char* all = text.Text();
        if (std::strchr(all, '\n') == nullptr) {
            json->WriteString(key, all);
            return 1;
        }
        json->BeginArray(key);
        for (const char* line = all; *line;) {
            const char* end = line;
            while (*end && *end != '\n' && *end != '\r') ++end;
            if (end > line) json->WriteStringN(nullptr, line, static_cast<uint64_t>(end - line));
            line = *end ? end + 1 : end;
        }
        json->End();
        return 1;
    }
    if (asArray) json->BeginArray(key);
    const char* elementKey = asArray ? nullptr : key;
    int ok = 1;
    for (uint64_t i = 0; i < count && ok; ++i) {
        const uint8_t* e = data + i * stride;
        switch (m->DataType) {
            case R::FLOAT:
                json->WriteDouble(elementKey, m->GetFloat(e));
                break;
            case R::INT:
            case R::CHAR:
                if (size > 8) {
                    if (m->Unsigned || m->DataType == R::CHAR)
                        json->WriteUInt128(elementKey, m->GetValue128(e));
                    else
                        json->WriteInt128(elementKey, m->GetSignedValue128(e));
                } else if (m->Unsigned || m->DataType == R::CHAR) {
                    json->WriteUInt64(elementKey, m->GetValue(e));
                } else {
                    json->WriteInt64(elementKey, m->GetSignedValue(e));
                }
                break;
            case R::BOOL:
                json->WriteBool(elementKey, m->GetValue(e) != 0);
                break;
            case R::ENUM: {
                if (type == nullptr) {
                    ok = Fail(NO_DESCRIPTOR);
                    break;
                }
                int64_t value = m->Unsigned ? static_cast<int64_t>(m->GetValue(e)) : m->GetSignedValue(e);
                R::ENUMVALUE* ev = type->FindEnumValueByValue(value);
                const char* name = ev ? GetName(ev->Name, type) : nullptr;
                if (name != nullptr)
                    json->WriteString(elementKey, name);
                else
                    json->WriteInt64(elementKey, value);
                break;
            }
            default:
                ok = Fail(BAD_BASIC_KIND);
                break;
        }
    }
    if (asArray) json->End();
    return ok;
}
