#include "engine/base/json/json_value.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/atomic/string/text_to_number.h"
#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_internal.h"

const char* const XQJSON_KIND_NAMES[8] = {"NONE", "OBJECT", "ARRAY", "STRING", "STRING_CRC", "FLOAT", "INT", "BOOL"};

namespace {

constexpr uint32_t kFileHash = 0x3A50C1E7u;

// The arena behind a heap pointer when blocks may be carved from it directly: a parse into an
// arena makes one allocation per container and per text, and the entry points' lock, defaults
// and fallback walk would cost more than the carving itself. A heap with an allocation hook keeps
// the entry points so that the hook sees every block.
inline XQARENAHEAP* DirectArena(XQHEAPINTERFACE* heap) {
    if (heap == nullptr || heap->hook != nullptr || heap->TypeId() != XQARENAHEAP::TYPE_ID) return nullptr;
    return static_cast<XQARENAHEAP*>(heap);
}

bool IsContainer(XQJSON_KIND kind) { return kind == XQJSON_OBJECT || kind == XQJSON_ARRAY; }

// The node a scalar getter reads: a non-empty array stands for its first element, followed down.
// Null for an empty array (the getter then answers 0).
const XQJSON_VALUE* Scalar(const XQJSON_VALUE* node) {
    while (node->Kind() == XQJSON_ARRAY) {
        if (node->Count() == 0) return nullptr;
        node = &node->payload.children[0];
    }
    return node;
}

int64_t RoundToInt64(double value) {
    double r = std::nearbyint(value);  // ties to even in the default rounding mode
    if (!(r == r)) return 0;
    if (r >= 9223372036854775807.0) return INT64_MAX;
    if (r <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

double ReadTextNumber(const char* text) {
    if (text == nullptr) return 0.0;
    const char* end = text;
    int isFloat = 0;
    double v = XQText_ToFloat64(text, &end, 256, &isFloat);
    return end != text ? v : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Children arrays: each owned array carries its capacity in a 16-byte prefix, so growth does not
// depend on asking the heap for a block's size.

XQJSON_VALUE* XQJson_AllocateChildren(XQHEAPINTERFACE* heap, uint32_t capacity) {
    const uint64_t size = 16 + uint64_t(capacity) * sizeof(XQJSON_VALUE);
    XQARENAHEAP* arena = DirectArena(heap);
    uint8_t* block = static_cast<uint8_t*>(
        arena != nullptr ? arena->Carve(size)
                         : XQHeap_Allocate(heap ? heap : get_global_heap(), size, 16, 0, kFileHash, __LINE__, 0));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<uint64_t*>(block) = capacity;
    return reinterpret_cast<XQJSON_VALUE*>(block + 16);
}

uint32_t XQJson_ChildrenCapacity(const XQJSON_VALUE* children) {
    return static_cast<uint32_t>(*reinterpret_cast<const uint64_t*>(reinterpret_cast<const uint8_t*>(children) - 16));
}

void XQJson_FreeChildren(XQJSON_VALUE* children) {
    if (children) XQHeap_FreeEx(reinterpret_cast<uint8_t*>(children) - 16, kFileHash, __LINE__);
}

XQJSON_VALUE* XQJson_ResizeChildren(XQHEAPINTERFACE* heap, XQJSON_VALUE* children, uint32_t capacity) {
    if (children == nullptr) return XQJson_AllocateChildren(heap, capacity);
    uint8_t* block = static_cast<uint8_t*>(
        XQHeap_Reallocate(heap ? heap : get_global_heap(), reinterpret_cast<uint8_t*>(children) - 16,
                          16 + uint64_t(capacity) * sizeof(XQJSON_VALUE), 16, 0, kFileHash, __LINE__, 0));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<uint64_t*>(block) = capacity;
    return reinterpret_cast<XQJSON_VALUE*>(block + 16);
}

char* XQJson_CopyText(XQHEAPINTERFACE* heap, const char* text, uint64_t length) {
    XQARENAHEAP* arena = DirectArena(heap);
    char* copy = static_cast<char*>(
        arena != nullptr ? arena->Carve(length + 1)
                         : XQHeap_Allocate(heap ? heap : get_global_heap(), length + 1, 0, 0, kFileHash, __LINE__, 0));
    if (copy == nullptr) return nullptr;
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void XQJson_FreeText(char* text) {
    if (text) XQHeap_FreeEx(text, kFileHash, __LINE__);
}

uint32_t XQJson_HashBytes(const char* text, uint64_t length) {
    if (length == 0) return 0;
    uint32_t reg = 0xFFFFFFFFu;
    XQCrc32_Update(&reg, text, length);
    uint32_t hash = ~reg;
    return hash == 0 ? 0xFFFFFFFFu : hash;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool XQJSON_VALUE::AsBool(bool defaultValue) const {
    const XQJSON_VALUE* v = Scalar(this);
    if (v == nullptr) return false;
    switch (v->Kind()) {
        case XQJSON_STRING:
            return ReadTextNumber(v->payload.string) != 0.0;
        case XQJSON_FLOAT:
            return v->payload.number != 0.0 && v->payload.number == v->payload.number;
        case XQJSON_STRING_CRC:
            return v->payload.crc != 0;
        case XQJSON_INT:
        case XQJSON_BOOL:
            return v->payload.bits != 0;
        default:
            return defaultValue;
    }
}

double XQJSON_VALUE::AsDouble(double defaultValue) const {
    const XQJSON_VALUE* v = Scalar(this);
    if (v == nullptr) return 0.0;
    switch (v->Kind()) {
        case XQJSON_STRING:
            return ReadTextNumber(v->payload.string);
        case XQJSON_FLOAT:
            return v->payload.number;
        case XQJSON_STRING_CRC:
            return static_cast<double>(v->payload.crc);
        case XQJSON_INT:
        case XQJSON_BOOL:
            return v->IsNegative() ? static_cast<double>(v->payload.integer) : static_cast<double>(v->payload.bits);
        default:
            return defaultValue;
    }
}

float XQJSON_VALUE::AsFloat(float defaultValue) const { return static_cast<float>(AsDouble(defaultValue)); }

int32_t XQJSON_VALUE::AsInt(int32_t defaultValue) const {
    const XQJSON_VALUE* v = Scalar(this);
    if (v == nullptr) return 0;
    switch (v->Kind()) {
        case XQJSON_STRING:
            return static_cast<int32_t>(RoundToInt64(ReadTextNumber(v->payload.string)));
        case XQJSON_FLOAT:
            return static_cast<int32_t>(RoundToInt64(v->payload.number));
        case XQJSON_STRING_CRC:
            return static_cast<int32_t>(v->payload.crc);
        case XQJSON_INT:
        case XQJSON_BOOL:
            return static_cast<int32_t>(v->payload.bits);
        default:
            return defaultValue;
    }
}

int64_t XQJSON_VALUE::AsInt64(int64_t defaultValue) const {
    if (Kind() == XQJSON_ARRAY && Count() >= 2) {
        // A 64-bit integer carried as [low 32 bits, high 32 bits].
        uint64_t low = static_cast<uint32_t>(payload.children[0].AsInt(0));
        uint64_t high = static_cast<uint32_t>(payload.children[1].AsInt(0));
        return static_cast<int64_t>((high << 32) | low);
    }
    const XQJSON_VALUE* v = Scalar(this);
    if (v == nullptr) return 0;
    switch (v->Kind()) {
        case XQJSON_STRING: {
            int overflow = 0;
            return v->payload.string ? XQString_ToInt64From8(v->payload.string, nullptr, 256, &overflow) : 0;
        }
        case XQJSON_FLOAT:
            return RoundToInt64(v->payload.number);
        case XQJSON_STRING_CRC:
            return v->payload.crc;
        case XQJSON_INT:
        case XQJSON_BOOL:
            return v->payload.integer;
        default:
            return defaultValue;
    }
}

static XQJSON_UINT128 ReadText128(const char* text, bool* negative) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    *negative = false;
    if (*p == '-' || *p == '+') *negative = *p++ == '-';
    XQJSON_UINT128 v = 0;
    if ((p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) || p[0] == '$') {
        p += p[0] == '$' ? 1 : 2;
        for (;; ++p) {
            int d = (*p >= '0' && *p <= '9')   ? *p - '0'
                    : (*p >= 'a' && *p <= 'f') ? *p - 'a' + 10
                    : (*p >= 'A' && *p <= 'F') ? *p - 'A' + 10
                                               : -1;
            if (d < 0) break;
            v = (v << 4) | static_cast<unsigned>(d);
        }
    } else {
        for (; *p >= '0' && *p <= '9'; ++p) v = v * 10 + static_cast<unsigned>(*p - '0');
    }
    return v;
}

XQJSON_INT128 XQJSON_VALUE::AsInt128(const XQJSON_INT128* defaultValue) const {
    XQJSON_INT128 fallback = defaultValue ? *defaultValue : 0;
    const XQJSON_VALUE* v = Scalar(this);
    if (v != nullptr && v->Kind() == XQJSON_STRING) {
        bool negative = false;
        XQJSON_UINT128 m = ReadText128(v->payload.string, &negative);
        return negative ? -static_cast<XQJSON_INT128>(m) : static_cast<XQJSON_INT128>(m);
    }
    if (v != nullptr && (v->Kind() == XQJSON_NONE || v->Kind() == XQJSON_OBJECT)) return fallback;
    return static_cast<XQJSON_INT128>(AsInt64(static_cast<int64_t>(fallback)));
}

XQJSON_UINT128 XQJSON_VALUE::AsUInt128(const XQJSON_UINT128* defaultValue) const {
    XQJSON_UINT128 fallback = defaultValue ? *defaultValue : 0;
    const XQJSON_VALUE* v = Scalar(this);
    if (v != nullptr && v->Kind() == XQJSON_STRING) {
        bool negative = false;
        XQJSON_UINT128 m = ReadText128(v->payload.string, &negative);
        return negative ? static_cast<XQJSON_UINT128>(-static_cast<XQJSON_INT128>(m)) : m;
    }
    if (v != nullptr && (v->Kind() == XQJSON_NONE || v->Kind() == XQJSON_OBJECT)) return fallback;
    return static_cast<uint64_t>(AsInt64(static_cast<int64_t>(fallback)));
}

uint32_t XQJSON_VALUE::AsStringCrc() const {
    const XQJSON_VALUE* v = Scalar(this);
    if (v == nullptr) return 0;
    if (v->Kind() == XQJSON_STRING_CRC) return v->payload.crc;
    if (v->Kind() == XQJSON_STRING)
        return v->payload.string ? XQJson_HashBytes(v->payload.string, std::strlen(v->payload.string)) : 0;
    return 0;
}

XQFLOAT4 XQJSON_VALUE::AsVector4(const XQFLOAT4& defaultValue) const {
    XQFLOAT4 out = defaultValue;
    switch (Kind()) {
        case XQJSON_NONE:
        case XQJSON_OBJECT:
            return defaultValue;
        case XQJSON_ARRAY: {
            uint32_t n = Count() < 4 ? Count() : 4;
            float* components = &out.x;
            const float* defaults = &defaultValue.x;
            for (uint32_t i = 0; i < n; ++i) components[i] = payload.children[i].AsFloat(defaults[i]);
            return out;
        }
        default:
            out.x = AsFloat(defaultValue.x);
            return out;
    }
}

XQJSON_VALUE* XQJSON_VALUE::FindMemberNode(uint32_t hash) const {
    if (Kind() != XQJSON_OBJECT) return nullptr;
    uint32_t n = Count();
    for (uint32_t i = 0; i < n; ++i)
        if (payload.children[i].keyHash == hash) return &payload.children[i];
    return nullptr;
}

int32_t XQJSON_VALUE::FindMember(uint32_t hash) const {
    XQJSON_VALUE* member = FindMemberNode(hash);
    return member ? static_cast<int32_t>(member - payload.children) : -1;
}

bool XQJSON_VALUE::GetBool(uint32_t hash, bool defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsBool(defaultValue) : defaultValue;
}
double XQJSON_VALUE::GetDouble(uint32_t hash, double defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsDouble(defaultValue) : defaultValue;
}
float XQJSON_VALUE::GetFloat(uint32_t hash, float defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsFloat(defaultValue) : defaultValue;
}
int32_t XQJSON_VALUE::GetInt(uint32_t hash, int32_t defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsInt(defaultValue) : defaultValue;
}
int64_t XQJSON_VALUE::GetInt64(uint32_t hash, int64_t defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsInt64(defaultValue) : defaultValue;
}
uint32_t XQJSON_VALUE::GetStringCrc(uint32_t hash, uint32_t defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    uint32_t v = m ? m->AsStringCrc() : 0;
    return v ? v : defaultValue;
}
const char* XQJSON_VALUE::GetString(uint32_t hash, const char* defaultValue) const {
    const XQJSON_VALUE* m = FindMemberNode(hash);
    if (m == nullptr) return defaultValue;
    const XQJSON_VALUE* v = Scalar(m);
    if (v == nullptr || v->Kind() != XQJSON_STRING || v->payload.string == nullptr) return defaultValue;
    return v->payload.string;
}
XQFLOAT4 XQJSON_VALUE::GetVector4(uint32_t hash, const XQFLOAT4* defaultValue) const {
    XQFLOAT4 fallback = defaultValue ? *defaultValue : XQFLOAT4{0, 0, 0, 0};
    const XQJSON_VALUE* m = FindMemberNode(hash);
    return m ? m->AsVector4(fallback) : fallback;
}

// ---------------------------------------------------------------------------------------------
// Writing

static void PrepareFor(XQJSON_VALUE* node, XQJSON_KIND kind) {
    if (node->Kind() != XQJSON_NONE && node->Kind() != kind) node->Free(true);
    if (node->Kind() == XQJSON_STRING && kind == XQJSON_STRING) {
        XQJson_FreeText(node->payload.string);
        node->payload.string = nullptr;
    }
}

bool XQJSON_VALUE::SetBool(bool value) {
    PrepareFor(this, XQJSON_BOOL);
    type = XQJSON_BOOL;
    payload.bits = value ? 1 : 0;
    return value;
}

void XQJSON_VALUE::SetDouble(double value) {
    PrepareFor(this, XQJSON_FLOAT);
    type = XQJSON_FLOAT | (value >= 0 ? 0 : XQJSON_SIGN_FLAG);
    payload.number = value;
}

void XQJSON_VALUE::SetFloat(float value) { SetDouble(static_cast<double>(value)); }

void XQJSON_VALUE::SetInt(int32_t value) { SetInt64(value); }

void XQJSON_VALUE::SetInt64(int64_t value) {
    PrepareFor(this, XQJSON_INT);
    type = XQJSON_INT | (value < 0 ? XQJSON_SIGN_FLAG : 0);
    payload.integer = value;
}

void XQJSON_VALUE::SetUInt32(uint32_t value) { SetUInt64(value); }

void XQJSON_VALUE::SetUInt64(uint64_t value) {
    PrepareFor(this, XQJSON_INT);
    type = XQJSON_INT;
    payload.bits = value;
}

void XQJSON_VALUE::SetStringCrc(uint32_t value) {
    PrepareFor(this, XQJSON_STRING_CRC);
    type = XQJSON_STRING_CRC;
    payload.bits = value;
}

bool XQJSON_VALUE::SetStringN(const char* text, uint64_t length) {
    char* copy = nullptr;
    if (text != nullptr) {
        copy = XQJson_CopyText(heap, text, length);
        if (copy == nullptr) return false;
    }
    PrepareFor(this, XQJSON_STRING);
    type = XQJSON_STRING;
    payload.string = copy;
    return true;
}

bool XQJSON_VALUE::SetString(const char* text) { return SetStringN(text, text ? std::strlen(text) : 0); }

bool XQJSON_VALUE::SetInt128(XQJSON_INT128 value) {
    char text[48];
    char* p = text + sizeof(text);
    *--p = 0;
    bool negative = value < 0;
    if (negative) {
        XQJSON_UINT128 m = static_cast<XQJSON_UINT128>(-(value + 1)) + 1;
        do {
            *--p = static_cast<char>('0' + static_cast<int>(m % 10));
            m /= 10;
        } while (m);
        *--p = '-';
    } else {
        XQJSON_UINT128 m = static_cast<XQJSON_UINT128>(value);
        do {
            *--p = "0123456789abcdef"[static_cast<int>(m & 15)];
            m >>= 4;
        } while (m);
        *--p = 'x';
        *--p = '0';
    }
    if (!SetString(p)) return false;
    if (negative) type |= XQJSON_SIGN_FLAG;
    return true;
}

bool XQJSON_VALUE::SetUInt128(XQJSON_UINT128 value) {
    char text[48];
    char* p = text + sizeof(text);
    *--p = 0;
    do {
        *--p = "0123456789abcdef"[static_cast<int>(value & 15)];
        value >>= 4;
    } while (value);
    *--p = 'x';
    *--p = '0';
    return SetString(p);
}

bool XQJSON_VALUE::SetVector4(const XQFLOAT4& value) {
    Free(true);
    const float* c = &value.x;
    for (int i = 0; i < 4; ++i) {
        XQJSON_VALUE* e = AppendElement();
        if (e == nullptr) return false;
        e->SetFloat(c[i]);
    }
    return true;
}

bool XQJSON_VALUE::SetKey(const char* text) {
    XQJson_FreeText(key);
    key = nullptr;
    keyHash = 0;
    if (text == nullptr) return true;
    uint64_t length = std::strlen(text);
    key = XQJson_CopyText(heap, text, length);
    if (key == nullptr) return false;
    keyHash = XQJson_HashBytes(text, length);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Structure

XQJSON_VALUE* XQJSON_VALUE::AppendChild() {
    XQJSON_KIND kind = Kind();
    if (!IsContainer(kind)) {
        Free(true);
        type = XQJSON_OBJECT;
        payload.bits = 0;
    }
    uint32_t count = Count();
    if (count >= (1u << 27) - 1) return nullptr;
    XQJSON_VALUE* children = payload.children;
    bool owned = (type & XQJSON_OWNED_FLAG) != 0;
    if (!owned || children == nullptr || XQJson_ChildrenCapacity(children) <= count) {
        uint32_t capacity = 1;
        if (count > 0) {
            uint32_t top = 1;
            while (top <= count / 2) top <<= 1;  // 2^floor(log2(count))
            capacity = top * 2;
        }
        XQJSON_VALUE* grown;
        if (owned && children != nullptr) {
            grown = XQJson_ResizeChildren(heap, children, capacity);
        } else {
            grown = XQJson_AllocateChildren(heap, capacity);
            if (grown != nullptr && count > 0) std::memcpy(grown, children, count * sizeof(XQJSON_VALUE));
        }
        if (grown == nullptr) return nullptr;
        payload.children = grown;
        type |= XQJSON_OWNED_FLAG;
    }
    XQJSON_VALUE* child = &payload.children[count];
    child->InitEmpty(heap);
    type = (type & ((1u << XQJSON_COUNT_SHIFT) - 1)) | ((count + 1) << XQJSON_COUNT_SHIFT);
    return child;
}

XQJSON_VALUE* XQJSON_VALUE::AppendElement() {
    if (Kind() != XQJSON_ARRAY) {
        Free(true);
        type = XQJSON_ARRAY;
    }
    return AppendChild();
}

XQJSON_VALUE* XQJSON_VALUE::AddMember(const char* name) {
    if (Kind() != XQJSON_OBJECT) {
        Free(true);
        type = XQJSON_OBJECT;
    }
    if (name != nullptr) {
        XQJSON_VALUE* existing = FindMemberNode(XQJson_HashBytes(name, std::strlen(name)));
        if (existing) return existing;
    }
    XQJSON_VALUE* member = AppendChild();
    if (member == nullptr) return nullptr;
    if (name != nullptr && !member->SetKey(name)) {
        RemoveChild(static_cast<int32_t>(Count() - 1));
        return nullptr;
    }
    return member;
}

XQJSON_VALUE* XQJSON_VALUE::GetOrAddMember(const char* name, bool findOnly) {
    uint32_t hash = name ? XQJson_HashBytes(name, std::strlen(name)) : 0;
    XQJSON_VALUE* existing = FindMemberNode(hash);
    if (existing) return existing;
    if (findOnly) return nullptr;
    XQJSON_VALUE* member = AddMember(name);
    return member ? member : EmptyNode();
}

XQJSON_VALUE* XQJSON_VALUE::EmptyNode() {
    static XQJSON_VALUE empty = {nullptr, nullptr, 0, 0, {nullptr}};
    // Callers may have written into it; it must read as empty for everybody.
    if (empty.type != 0 || empty.key != nullptr) empty.Free(false);
    return &empty;
}

int32_t XQJSON_VALUE::IndexOf(const XQJSON_VALUE* child) const {
    if (!IsContainer(Kind()) || child == nullptr) return -1;
    if (child < payload.children || child >= payload.children + Count()) return -1;
    return static_cast<int32_t>(child - payload.children);
}

bool XQJSON_VALUE::RemoveChild(int32_t index) {
    if (!IsContainer(Kind()) || index < 0 || static_cast<uint32_t>(index) >= Count()) return false;
    uint32_t count = Count();
    payload.children[index].Free(false);
    std::memmove(&payload.children[index], &payload.children[index + 1], (count - index - 1) * sizeof(XQJSON_VALUE));
    --count;
    type = (type & ((1u << XQJSON_COUNT_SHIFT) - 1)) | (count << XQJSON_COUNT_SHIFT);
    if (count == 0) {
        if (type & XQJSON_OWNED_FLAG) XQJson_FreeChildren(payload.children);
        payload.children = nullptr;
        type &= ~XQJSON_OWNED_FLAG;
    }
    return true;
}

void XQJSON_VALUE::Free(bool keepKey) {
    XQJSON_KIND kind = Kind();
    if (IsContainer(kind)) {
        uint32_t n = Count();
        for (uint32_t i = 0; i < n; ++i) payload.children[i].Free(false);
        if (type & XQJSON_OWNED_FLAG) XQJson_FreeChildren(payload.children);
    } else if (kind == XQJSON_STRING) {
        XQJson_FreeText(payload.string);
    }
    payload.bits = 0;
    type = 0;
    if (!keepKey) {
        XQJson_FreeText(key);
        key = nullptr;
        keyHash = 0;
    }
}

void XQJSON_VALUE::CopyFrom(const XQJSON_VALUE* other) {
    if (other == this || other == nullptr) return;
    Free(false);
    if (heap == nullptr) heap = other->heap;
    keyHash = other->keyHash;
    if (other->key) key = XQJson_CopyText(heap, other->key, std::strlen(other->key));
    XQJSON_KIND kind = other->Kind();
    type = other->type & (XQJSON_KIND_MASK | XQJSON_SIGN_FLAG);
    switch (kind) {
        case XQJSON_OBJECT:
        case XQJSON_ARRAY: {
            uint32_t n = other->Count();
            if (n == 0) break;
            XQJSON_VALUE* children = XQJson_AllocateChildren(heap, n);
            if (children == nullptr) break;
            payload.children = children;
            type |= XQJSON_OWNED_FLAG;
            for (uint32_t i = 0; i < n; ++i) {
                children[i].InitEmpty(heap);
                children[i].CopyFrom(&other->payload.children[i]);
                type = (type & ((1u << XQJSON_COUNT_SHIFT) - 1)) | ((i + 1) << XQJSON_COUNT_SHIFT);
            }
            break;
        }
        case XQJSON_STRING:
            payload.string = other->payload.string
                                 ? XQJson_CopyText(heap, other->payload.string, std::strlen(other->payload.string))
                                 : nullptr;
            break;
        case XQJSON_STRING_CRC:
            payload.bits = other->payload.crc;
            break;
        default:
            payload.bits = other->payload.bits;
            break;
    }
}

void XQJSON_VALUE::MoveFrom(XQJSON_VALUE* other) {
    if (other == this || other == nullptr) return;
    Free(false);
    key = other->key;
    keyHash = other->keyHash;
    type = other->type;
    payload = other->payload;
    other->key = nullptr;
    other->keyHash = 0;
    other->type = 0;
    other->payload.bits = 0;
}

bool XQJSON_VALUE::OwnChildren() {
    if (!IsContainer(Kind())) return true;
    uint32_t count = Count();
    bool owned = (type & XQJSON_OWNED_FLAG) != 0;
    if (count == 0) {
        if (owned) XQJson_FreeChildren(payload.children);
        payload.children = nullptr;
        type &= ~XQJSON_OWNED_FLAG;
        return true;
    }
    if (owned) {
        if (XQJson_ChildrenCapacity(payload.children) == count) return true;
        XQJSON_VALUE* exact = XQJson_ResizeChildren(heap, payload.children, count);
        if (exact == nullptr) return false;
        payload.children = exact;
        return true;
    }
    XQJSON_VALUE* exact = XQJson_AllocateChildren(heap, count);
    if (exact == nullptr) return false;
    std::memcpy(exact, payload.children, count * sizeof(XQJSON_VALUE));
    payload.children = exact;
    type |= XQJSON_OWNED_FLAG;
    return true;
}
