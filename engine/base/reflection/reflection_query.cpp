// Descriptor queries over concrete objects: member and enumerator lookup, counts and strides of
// array and pointer levels, unions and their selectors, zero tests and value access.
#include <cstring>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_bits.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;

namespace {

const uint8_t* Bytes(const void* p) { return static_cast<const uint8_t*>(p); }

uint64_t LoadBytes(const void* element, uint32_t size, bool bigEndian) {
    const uint8_t* p = Bytes(element);
    uint64_t v = 0;
    if (bigEndian) {
        for (uint32_t i = 0; i < size; ++i) v = (v << 8) | p[i];
    } else {
        for (uint32_t i = size; i-- > 0;) v = (v << 8) | p[i];
    }
    return v;
}
void StoreBytes(void* element, uint32_t size, bool bigEndian, uint64_t v) {
    uint8_t* p = static_cast<uint8_t*>(element);
    for (uint32_t i = 0; i < size; ++i) {
        uint8_t b = static_cast<uint8_t>(v >> (8 * i));
        p[bigEndian ? size - 1 - i : i] = b;
    }
}
XQREFLECTION_UINT128 LoadBytes128(const void* element, uint32_t size, bool bigEndian) {
    const uint8_t* p = Bytes(element);
    XQREFLECTION_UINT128 v = 0;
    if (size > 16) size = 16;
    if (bigEndian) {
        for (uint32_t i = 0; i < size; ++i) v = (v << 8) | p[i];
    } else {
        for (uint32_t i = size; i-- > 0;) v = (v << 8) | p[i];
    }
    return v;
}
void StoreBytes128(void* element, uint32_t size, bool bigEndian, XQREFLECTION_UINT128 v) {
    uint8_t* p = static_cast<uint8_t*>(element);
    if (size > 16) size = 16;
    for (uint32_t i = 0; i < size; ++i) p[bigEndian ? size - 1 - i : i] = static_cast<uint8_t>(v >> (8 * i));
}

bool IsCountKind(uint32_t kind) {
    return kind == XQREFLECTIONDATA::INT || kind == XQREFLECTIONDATA::BOOL || kind == XQREFLECTIONDATA::CHAR ||
           kind == XQREFLECTIONDATA::ENUM;
}
bool ValidCount(const MEMBER* m, bool needMarker) {
    if (needMarker && !m->ArrayCountMarker) return false;
    return m->Dimensions == 0 && m->Indirections == 0 && IsCountKind(m->DataType) && m->BitSize <= 64;
}
bool IsWrapperMember(MEMBER* m) {
    if (m->DataType != XQREFLECTIONDATA::STRUCT) return false;
    XQREFLECTIONDATA* t = m->ResolveType();
    return t != nullptr && t->IsNameHashWrapper();
}
bool ValidSelector(MEMBER* m) {
    if (!m->TypeSelector || m->Dimensions != 0 || m->Indirections != 0) return false;
    if (IsWrapperMember(m)) return true;
    return IsCountKind(m->DataType) && m->BitSize <= 64;
}

// Half-precision conversions (IEEE 754 binary16), rounding to nearest even.
double HalfToDouble(uint16_t h) {
    int sign = (h >> 15) & 1;
    int exp = (h >> 10) & 0x1F;
    int mant = h & 0x3FF;
    double v;
    if (exp == 0)
        v = mant * (1.0 / 16777216.0);  // 2^-24
    else if (exp == 31)
        v = mant ? __builtin_nan("") : __builtin_inf();
    else
        v = (1.0 + mant / 1024.0) * __builtin_ldexp(1.0, exp - 15);
    return sign ? -v : v;
}
uint16_t DoubleToHalf(double d) {
    float f = static_cast<float>(d);
    uint32_t x;
    std::memcpy(&x, &f, 4);
    uint32_t sign = (x >> 16) & 0x8000u;
    uint32_t exp = (x >> 23) & 0xFF;
    uint32_t mant = x & 0x7FFFFFu;
    if (exp == 0xFF) return static_cast<uint16_t>(sign | 0x7C00u | (mant ? 0x200u : 0));
    int e = static_cast<int>(exp) - 127 + 15;
    if (e >= 31) return static_cast<uint16_t>(sign | 0x7C00u);
    if (e <= 0) {
        if (e < -10) return static_cast<uint16_t>(sign);
        mant |= 0x800000u;
        uint32_t shift = static_cast<uint32_t>(14 - e);
        uint32_t half = mant >> shift;
        uint32_t rem = mant & ((1u << shift) - 1);
        uint32_t mid = 1u << (shift - 1);
        if (rem > mid || (rem == mid && (half & 1))) ++half;
        return static_cast<uint16_t>(sign | half);
    }
    uint32_t half = (static_cast<uint32_t>(e) << 10) | (mant >> 13);
    uint32_t rem = mant & 0x1FFFu;
    if (rem > 0x1000u || (rem == 0x1000u && (half & 1))) ++half;
    return static_cast<uint16_t>(sign | half);
}

}  // namespace

// ---- type queries ---------------------------------------------------------------------------

XQREFLECTIONDATA::MEMBER* XQREFLECTIONDATA::FindMember(uint32_t name) {
    int i = GetMemberIndex(name);
    return i < 0 ? nullptr : &Members[i];
}
int XQREFLECTIONDATA::GetMemberIndex(uint32_t name) {
    for (int i = 0; i < MemberCount; ++i)
        if (Members[i].Name == name) return i;
    return -1;
}
XQREFLECTIONDATA::ENUMVALUE* XQREFLECTIONDATA::FindEnumValueByName(uint32_t name) {
    int i = GetEnumIndexByName(name);
    return i < 0 ? nullptr : &Values[i];
}
int XQREFLECTIONDATA::GetEnumIndexByName(uint32_t name) {
    if (name == 0) return -1;
    for (int i = 0; i < ValueCount; ++i)
        if (Values[i].Name == name) return i;
    return -1;
}
XQREFLECTIONDATA::ENUMVALUE* XQREFLECTIONDATA::FindEnumValueByValue(int64_t value) {
    int i = GetEnumIndexByValue(value);
    return i < 0 ? nullptr : &Values[i];
}
int XQREFLECTIONDATA::GetEnumIndexByValue(int64_t value) {
    if (Header->SequentialEnum) return (value >= 0 && value < ValueCount) ? static_cast<int>(value) : -1;
    for (int i = 0; i < ValueCount; ++i)
        if (Values[i].Value == value) return i;
    return -1;
}
int XQREFLECTIONDATA::GetSerializableMemberCount() {
    int n = 0;
    for (int i = 0; i < MemberCount; ++i)
        if (!Members[i].IsEmpty()) ++n;
    return n;
}
int XQREFLECTIONDATA::GetTrailingEmptyMemberCount() {
    if (Header->DataType == UNION) return MemberCount;
    int n = 0;
    for (int i = MemberCount - 1; i >= 0 && Members[i].IsEmpty(); --i) ++n;
    return n;
}
bool XQREFLECTIONDATA::IsNameHashWrapper() const {
    if (MemberCount != 1 || Members == nullptr) return false;
    const MEMBER& m = Members[0];
    return m.Name == 0 && m.DataType == INT && m.Dimensions == 0 && (m.BitSize == 32 || m.BitSize == 64);
}
int64_t XQREFLECTIONDATA::GetBaseClassOffset(uint32_t typeName) {
    for (int i = 0; i < MemberCount; ++i) {
        MEMBER& m = Members[i];
        if (!m.IsBaseClass()) break;
        XQREFLECTIONDATA* base = m.ResolveType();
        if (base == nullptr) break;
        if (base->Header->TypeName == typeName) return m.Offset;
        int64_t inner = base->GetBaseClassOffset(typeName);
        if (inner >= 0) return inner + m.Offset;
    }
    return -1;
}
XQREFLECTIONDATA::MEMBER* XQREFLECTIONDATA::FindTrailingArray(uint64_t* offset) {
    if (offset) *offset = 0;
    if (!Header->HasZeroSizeArray || MemberCount == 0) return nullptr;
    uint64_t running = 0;
    MEMBER* m = &Members[MemberCount - 1];
    for (int depth = 0; m->Dimensions == 0; ++depth) {
        if (depth > 64) return nullptr;
        if ((m->DataType != STRUCT && m->DataType != UNION) || m->Indirections != 0) return nullptr;
        XQREFLECTIONDATA* t = m->ResolveType();
        if (t == nullptr || t->MemberCount == 0) return nullptr;
        running += m->Offset;
        m = &t->Members[t->MemberCount - 1];
    }
    if (m->Array == nullptr || m->Array[0].Count != 0 || !m->ArrayCountMarker) return nullptr;
    if (offset) *offset = running;
    return m;
}
uint64_t XQREFLECTIONDATA::GetTrailingArrayCount(const void* object) {
    uint64_t off = 0;
    MEMBER* m = FindTrailingArray(&off);
    if (m == nullptr) return Header->Size;
    const uint8_t* address = Bytes(object) + off + m->Offset;
    return m->GetCount(address, address, 0);
}
uint64_t XQREFLECTIONDATA::GetSizeWithTrailingArray(const void* object) {
    uint64_t off = 0;
    MEMBER* m = FindTrailingArray(&off);
    if (m == nullptr) return Header->Size;
    const uint8_t* address = Bytes(object) + off + m->Offset;
    return off + m->Offset + m->GetCount(address, address, 0) * m->Array[0].Stride;
}
uint64_t XQREFLECTIONDATA::GetSizeForTrailingCount(uint64_t count) {
    uint64_t off = 0;
    MEMBER* m = FindTrailingArray(&off);
    if (m == nullptr) return Header->Size;
    return off + m->Offset + count * m->Array[0].Stride;
}
bool XQREFLECTIONDATA::IsZero(const void* object, bool skip) {
    if (Header->DataType == ENUM) return GetEnumValue(object) == 0;
    for (int i = 0; i < MemberCount; ++i) {
        MEMBER& m = Members[i];
        if (skip && m.NonSerializable) continue;
        if (!m.IsZero(m.AddressIn(const_cast<void*>(object)), skip)) return false;
    }
    return true;
}
int64_t XQREFLECTIONDATA::GetEnumValue(const void* value) const {
    uint32_t size = Header->Size;
    if (size == 0) return 0;
    if (size > 8) size = 8;
    uint64_t v = LoadBytes(value, size, Header->BigEndian);
    if (!Header->Unsigned && size < 8) {
        uint64_t signBit = 1ull << (size * 8 - 1);
        if (v & signBit) v |= ~((signBit << 1) - 1);
    }
    return static_cast<int64_t>(v);
}
void XQREFLECTIONDATA::SetEnumValue(void* value, int64_t v) const {
    uint32_t size = Header->Size > 8 ? 8 : Header->Size;
    StoreBytes(value, size, Header->BigEndian, static_cast<uint64_t>(v));
}

// ---- member queries -------------------------------------------------------------------------

bool XQREFLECTIONDATA::MEMBER::IsBaseClass() const {
    return Name == TypeName && Name != 0 && DataType == STRUCT && Indirections == 0 && Dimensions == 0;
}
void* XQREFLECTIONDATA::MEMBER::AddressIn(void* object) const {
    uint8_t* p = static_cast<uint8_t*>(object) + Offset;
    if (Virtual) {
        int64_t rel;
        std::memcpy(&rel, p, 8);
        return static_cast<uint8_t*>(object) + rel;
    }
    return p;
}
bool XQREFLECTIONDATA::MEMBER::IsEmpty() {
    if (DataType == VTABLE || NonSerializable) return true;
    if (Indirections != 0 || (DataType != STRUCT && DataType != UNION)) return false;
    XQREFLECTIONDATA* t = ResolveType();
    if (t == nullptr) return false;
    for (int i = 0; i < t->MemberCount; ++i)
        if (!t->Members[i].IsEmpty()) return false;
    return true;
}
XQREFLECTIONDATA::MEMBER* XQREFLECTIONDATA::MEMBER::GetCountMember() {
    if (Dimensions == 0 && Indirections == 0) return ValidCount(this, false) ? this : nullptr;
    if (!ArrayCountMarker || Offset == 0) return nullptr;
    MEMBER* c = this - 1;
    if (c->TypeSelector) {
        if (c->Offset == 0) return nullptr;
        c = c - 1;
    }
    return ValidCount(c, true) ? c : nullptr;
}
XQREFLECTIONDATA::MEMBER* XQREFLECTIONDATA::MEMBER::GetSelectorMember() {
    bool selected = (DataType == UNION && Indirections == 0) || Indirections > 0;
    if (!selected) return ValidSelector(this) ? this : nullptr;
    if (Offset == 0) return nullptr;
    MEMBER* s = this - 1;
    if (s->ArrayCountMarker && !s->TypeSelector) {
        if (s->Offset == 0) return nullptr;
        s = s - 1;
    }
    return ValidSelector(s) ? s : nullptr;
}
bool XQREFLECTIONDATA::MEMBER::IsZeroTerminatedLevel(int level) const {
    int dims = Dimensions, ind = Indirections;
    if (ZeroTerminate) {
        if (dims > 0) return level == dims - 1 && !(ArrayCountMarker && dims == 1);
        if (ind > 0) return ArrayCountMarker ? (ind >= 2 && level == 1) : level == 0;
        return false;
    }
    return DataType == CHAR && ind > 0 && level == dims + ind;
}
uint64_t XQREFLECTIONDATA::MEMBER::GetZeroTerminatedCount(const void* buffer, int level) {
    if (buffer == nullptr) return 0;
    uint64_t limit = ~0ull;
    if (level < Dimensions && Array != nullptr) limit = Array[level].Count;
    uint64_t n = 0;
    const uint8_t* p = Bytes(buffer);
    if (level - Dimensions + 1 >= Indirections) {
        uint32_t s = ElementSize;
        if (DataType == STRUCT || DataType == UNION) {
            if (s == 0) return 0;
            while (n < limit && !IsZeroElement(p + n * s, false)) ++n;
            return n;
        }
        if (!(DataType >= FLOAT && DataType <= ENUM) || !(s == 1 || s == 2 || s == 4 || s == 8)) return 0;
        static const uint8_t kZero[8] = {};
        while (n < limit && std::memcmp(p + n * s, kZero, s) != 0) ++n;
        return n;
    }
    while (n < limit) {
        void* slot;
        std::memcpy(&slot, p + n * 8, 8);
        if (slot == nullptr) break;
        ++n;
    }
    return n;
}
uint64_t XQREFLECTIONDATA::MEMBER::GetCount(const void* memberAddress, const void* elementAddress, int level) {
    int total = Dimensions + Indirections;
    if (total == 0) return level == 0 ? 1 : 0;
    if (level == 0 && ArrayCountMarker && memberAddress != nullptr) {
        MEMBER* c = GetCountMember();
        if (c != nullptr && c != this) {
            const uint8_t* object = Bytes(memberAddress) - Offset;
            return c->GetValue(object + c->Offset);
        }
    }
    if (level > total) return 0;
    if (IsZeroTerminatedLevel(level)) {
        if (level < Dimensions) return GetZeroTerminatedCount(elementAddress, level);
        if (elementAddress == nullptr) return 0;
        const void* target;
        std::memcpy(&target, elementAddress, 8);
        return GetZeroTerminatedCount(target, level);
    }
    if (level < Dimensions) return Array ? Array[level].Count : 0;
    return 1;
}
uint64_t XQREFLECTIONDATA::MEMBER::GetTotalCount(const void* memberAddress) {
    if (Dimensions == 0) return 1;
    uint64_t n = GetCount(memberAddress, memberAddress, 0);
    for (int d = 1; d < Dimensions; ++d) n *= Array[d].Count;
    return n;
}
uint64_t XQREFLECTIONDATA::MEMBER::GetLevelStride(int level) const {
    int total = Dimensions + Indirections;
    if (level < Dimensions) return Array ? Array[level].Stride : 0;
    if (level < total) return 8;
    if (level == total) return ElementSize;
    return 0;
}
int XQREFLECTIONDATA::MEMBER::GetSelectedAlternative(const void* memberAddress) {
    if (DataType != UNION || !TypeSelector) return 0;
    MEMBER* sel = GetSelectorMember();
    if (sel == nullptr || sel == this) return -1;
    XQREFLECTIONDATA* un = ResolveType();
    if (un == nullptr) return -1;
    const uint8_t* object = Bytes(memberAddress) - Offset;
    uint64_t v = sel->GetValue(object + sel->Offset);
    uint32_t sought = 0;
    bool byName = false;
    if (sel->DataType == ENUM) {
        XQREFLECTIONDATA* e = sel->ResolveType();
        if (e == nullptr) return -1;
        int i = e->GetEnumIndexByValue(static_cast<int64_t>(v));
        if (i < 0) return -1;
        if (i < un->MemberCount && un->Members[i].Name == e->Values[i].Name) return i;
        sought = e->Values[i].Name;
        byName = true;
    } else if (IsWrapperMember(sel)) {
        sought = static_cast<uint32_t>(v);
        byName = true;
    }
    if (byName) {
        for (int i = 0; i < un->MemberCount; ++i)
            if (un->Members[i].Name == sought || un->Members[i].TypeName == sought) return i;
        return -1;
    }
    return v < static_cast<uint64_t>(un->MemberCount) ? static_cast<int>(v) : -1;
}
uint32_t XQREFLECTIONDATA::MEMBER::GetSelectorName(const void* memberAddress) {
    uint64_t v;
    if (BitSize != ElementSize * 8u || BitOffset != 0 || ElementSize > 8) {
        v = GetValue(memberAddress);
    } else {
        v = LoadBytes(memberAddress, ElementSize, BigEndian);
        if (ElementSize < 8 && ElementSize > 0) {
            uint64_t signBit = 1ull << (ElementSize * 8 - 1);
            if (v & signBit) v |= ~((signBit << 1) - 1);
        }
    }
    if (IsWrapperMember(this)) return static_cast<uint32_t>(v);
    if (DataType == ENUM) {
        XQREFLECTIONDATA* e = ResolveType();
        if (e == nullptr) return 0;
        ENUMVALUE* ev = e->FindEnumValueByValue(static_cast<int64_t>(v));
        return ev ? ev->Name : 0;
    }
    return 0;
}
bool XQREFLECTIONDATA::MEMBER::IsZero(const void* memberAddress, bool skip) {
    if (Indirections > 0) {
        uint64_t slots = 1;
        if (Dimensions > 0 && !ArrayCountMarker)
            for (int d = 0; d < Dimensions; ++d) slots *= Array ? Array[d].Count : 0;
        const uint8_t* p = Bytes(memberAddress);
        for (uint64_t i = 0; i < slots; ++i) {
            void* slot;
            std::memcpy(&slot, p + i * 8, 8);
            if (slot != nullptr) return false;
        }
        return true;
    }
    uint64_t count = GetTotalCount(memberAddress);
    uint32_t s = ElementSize;
    if (s == 0 && (DataType == STRUCT || DataType == UNION)) {
        ResolveType();
        s = ElementSize;
    }
    const uint8_t* p = Bytes(memberAddress);
    for (uint64_t i = 0; i < count; ++i)
        if (!IsZeroElement(p + i * s, skip)) return false;
    return true;
}
bool XQREFLECTIONDATA::MEMBER::IsZeroElement(const void* element, bool skip) {
    if ((DataType == STRUCT || DataType == UNION) && Indirections == 0) {
        XQREFLECTIONDATA* t = ResolveType();
        if (t != nullptr) return t->IsZero(element, skip);
        const uint8_t* p = Bytes(element);
        for (uint32_t i = 0; i < ElementSize; ++i)
            if (p[i]) return false;
        return true;
    }
    if (ElementSize <= 8) return GetValue(element) == 0;
    if (ElementSize <= 16) return GetValue128(element) == 0;
    const uint8_t* p = Bytes(element);
    for (uint32_t i = 0; i < ElementSize; ++i)
        if (p[i]) return false;
    return true;
}

// ---- value access ---------------------------------------------------------------------------

uint64_t XQREFLECTIONDATA::MEMBER::GetValue(const void* element) const {
    if (ElementSize > 8)
        return static_cast<uint64_t>(Unsigned ? GetValue128(element)
                                              : static_cast<XQREFLECTION_UINT128>(GetSignedValue128(element)));
    if (ElementSize == 0) return 0;
    uint64_t v = LoadBytes(element, ElementSize, BigEndian);
    uint32_t o = BitOffset, b = BitSize;
    v = o >= 64 ? 0 : v >> o;
    if (b == 0 || b >= 64) return v;
    uint64_t mask = (1ull << b) - 1;
    v &= mask;
    if (!Unsigned && (v >> (b - 1)) & 1) v |= ~mask;
    return v;
}
int64_t XQREFLECTIONDATA::MEMBER::GetSignedValue(const void* element) const {
    if (ElementSize > 8) return static_cast<int64_t>(GetSignedValue128(element));
    if (ElementSize == 0) return 0;
    uint64_t v = LoadBytes(element, ElementSize, BigEndian);
    uint32_t o = BitOffset, b = BitSize;
    v = o >= 64 ? 0 : v >> o;
    if (b == 0 || b >= 64) {
        // A full-width value of fewer than 8 bytes is sign-extended from its own width.
        uint32_t width = ElementSize * 8 > o ? ElementSize * 8 - o : 0;
        if (width == 0) return 0;
        if (width < 64 && ((v >> (width - 1)) & 1)) v |= ~((1ull << width) - 1);
        return static_cast<int64_t>(v);
    }
    uint64_t mask = (1ull << b) - 1;
    v &= mask;
    if ((v >> (b - 1)) & 1) v |= ~mask;
    return static_cast<int64_t>(v);
}
void XQREFLECTIONDATA::MEMBER::SetValue(void* element, uint64_t value) const {
    if (ElementSize > 8) {
        SetValue128(element, static_cast<XQREFLECTION_UINT128>(value));
        return;
    }
    if (ElementSize == 0) return;
    uint32_t o = BitOffset, b = BitSize;
    if (o >= 64) return;
    // A bit size of 0 (no width recorded) stands for the whole element.
    uint64_t mask = (b == 0 || b >= 64) ? ~0ull : ((1ull << b) - 1);
    mask <<= o;
    uint64_t old = LoadBytes(element, ElementSize, BigEndian);
    uint64_t v = (old & ~mask) | ((value << o) & mask);
    StoreBytes(element, ElementSize, BigEndian, v);
}
XQREFLECTION_UINT128 XQREFLECTIONDATA::MEMBER::GetValue128(const void* element) const {
    if (Unsigned) {
        XQREFLECTION_UINT128 v = LoadBytes128(element, ElementSize, BigEndian);
        uint32_t o = BitOffset, b = BitSize;
        v = o >= 128 ? 0 : v >> o;
        if (b == 0 || b >= 128) return v;
        return v & ((static_cast<XQREFLECTION_UINT128>(1) << b) - 1);
    }
    return static_cast<XQREFLECTION_UINT128>(GetSignedValue128(element));
}
XQREFLECTION_INT128 XQREFLECTIONDATA::MEMBER::GetSignedValue128(const void* element) const {
    uint32_t size = ElementSize > 16 ? 16 : ElementSize;
    if (size == 0) return 0;
    XQREFLECTION_UINT128 v = LoadBytes128(element, size, BigEndian);
    uint32_t o = BitOffset, b = BitSize;
    uint32_t width = size * 8;
    if (o >= 128) {
        bool negative = (v >> (width - 1)) & 1;
        return negative ? -1 : 0;
    }
    v >>= o;
    width = width > o ? width - o : 0;
    if (b != 0 && b < 128 && b < width) width = b;
    if (width == 0) return 0;
    if (width < 128) {
        XQREFLECTION_UINT128 mask = (static_cast<XQREFLECTION_UINT128>(1) << width) - 1;
        v &= mask;
        if ((v >> (width - 1)) & 1) v |= ~mask;
    }
    return static_cast<XQREFLECTION_INT128>(v);
}
void XQREFLECTIONDATA::MEMBER::SetValue128(void* element, XQREFLECTION_UINT128 value) const {
    uint32_t size = ElementSize > 16 ? 16 : ElementSize;
    if (size == 0) return;
    uint32_t o = BitOffset, b = BitSize;
    if (o >= 128) return;
    XQREFLECTION_UINT128 mask = (b == 0 || b >= 128) ? ~static_cast<XQREFLECTION_UINT128>(0)
                                                     : XQREFLECTION_ShiftLeft128(1, static_cast<int32_t>(b)) - 1;
    mask = XQREFLECTION_ShiftLeft128(mask, static_cast<int32_t>(o));
    XQREFLECTION_UINT128 old = LoadBytes128(element, size, BigEndian);
    StoreBytes128(element, size, BigEndian,
                  (old & ~mask) | (XQREFLECTION_ShiftLeft128(value, static_cast<int32_t>(o)) & mask));
}
double XQREFLECTIONDATA::MEMBER::GetFloat(const void* element) const {
    if (ElementSize < 4) {
        uint16_t h = static_cast<uint16_t>(LoadBytes(element, 2, BigEndian));
        return HalfToDouble(h);
    }
    if (ElementSize < 8) {
        uint32_t bits = static_cast<uint32_t>(LoadBytes(element, 4, BigEndian));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    // An 8-byte float in the other byte order is read as stored and swapped whole.
    double d;
    std::memcpy(&d, element, 8);
    return BigEndian ? XQREFLECTION_SwapDouble(d) : d;
}
void XQREFLECTIONDATA::MEMBER::SetFloat(void* element, double value) const {
    if (ElementSize < 4) {
        StoreBytes(element, 2, BigEndian, DoubleToHalf(value));
        return;
    }
    if (ElementSize < 8) {
        float f = static_cast<float>(value);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        StoreBytes(element, 4, BigEndian, bits);
        return;
    }
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    StoreBytes(element, 8, BigEndian, bits);
}
