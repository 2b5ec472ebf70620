#pragma once
// Pieces shared by the serialiser's writer and reader: region records, bit streams, a small
// growable array over the engine heaps, and the rule that decides which members are written.

#include <cstdint>
#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/serialize.h"

struct XQSERIALIZE_REGION {
    uint8_t* Start;
    uint8_t* End;
    XQREFLECTIONDATA* Type;        // current type of typed regions
    XQREFLECTIONDATA* StreamType;  // the stream's type (reader)
    uint64_t ElementSize;
    uint64_t Count;
    uint32_t Number;
    uint32_t TypeIndex;
    uint8_t PointerLevel;  // non-zero: the region holds pointers
    uint8_t Kind;          // XQREFLECTIONDATA::DATATYPE of the elements
    uint8_t Unsigned;
    uint8_t BigEndian;
    uint8_t VarSize;
    uint8_t StringTable;  // character width of a string table, 0 otherwise
    uint8_t TableKind;    // XQSERIALIZE::REGION_KIND
    uint8_t IndexBits;
    int32_t Visit;
    uint8_t Owned;
    uint8_t Merged;
    XQREFLECTIONDATA::MEMBER* Member;  // pointer regions: the member whose levels they hold
    int Level;                         // pointer regions: level of their slots
    uint32_t Terminator;               // reader: zero bytes the region must end in (counted to a zero element)
    // Reader, pointer regions: the pointer member and level whose slots the region holds, as the
    // first pointer that reached it says; PointerSlotsFit checks the slots once they are read.
    XQREFLECTIONDATA::MEMBER* Expect;
    int ExpectLevel;
    uint8_t ExpectChecked;
};

// A growable array of plain records on a heap.
template <class T>
struct XQSERIALIZE_LIST {
    T* Data = nullptr;
    uint64_t Count = 0;
    uint64_t Capacity = 0;
    XQHEAPINTERFACE* Heap = nullptr;

    bool Reserve(uint64_t n) {
        if (n <= Capacity) return true;
        uint64_t capacity = Capacity ? Capacity * 2 : 16;
        while (capacity < n) capacity *= 2;
        void* p = XQHeap_Reallocate(Heap ? Heap : get_global_heap(), Data, capacity * sizeof(T), 16, 0, 0, __LINE__, 0);
        if (p == nullptr) return false;
        Data = static_cast<T*>(p);
        Capacity = capacity;
        return true;
    }
    bool Push(const T& value) {
        if (!Reserve(Count + 1)) return false;
        std::memcpy(static_cast<void*>(&Data[Count++]), &value, sizeof(T));
        return true;
    }
    T& operator[](uint64_t i) { return Data[i]; }
    void Free() {
        if (Data) XQHeap_Free(Data);
        Data = nullptr;
        Count = Capacity = 0;
    }
};

// Bit stream writer: fields fill each byte from its least significant bit upwards.
struct XQSERIALIZE_BITS {
    XQSERIALIZE_LIST<uint8_t> Bytes;
    uint64_t Position = 0;  // in bits
    bool Failed = false;

    void Write(uint64_t value, uint32_t bits) {
        if (bits == 0) return;
        if (!Bytes.Reserve((Position + bits + 7) / 8 + 8)) {
            Failed = true;
            return;
        }
        while (Bytes.Count < (Position + bits + 7) / 8) Bytes.Data[Bytes.Count++] = 0;
        for (uint32_t i = 0; i < bits; ++i, ++Position)
            if ((value >> i) & 1) Bytes.Data[Position >> 3] |= static_cast<uint8_t>(1u << (Position & 7));
    }
    void Write128(XQREFLECTION_UINT128 value, uint32_t bits) {
        if (bits > 64) {
            Write(static_cast<uint64_t>(value), 64);
            Write(static_cast<uint64_t>(value >> 64), bits - 64);
        } else {
            Write(static_cast<uint64_t>(value), bits);
        }
    }
};

// Bit stream reader over a complete buffer; never reads past its end (missing bits read as 0
// and mark the stream overrun). `MsbFirst` reads streams written most significant bit first.
struct XQSERIALIZE_BIT_READER {
    const uint8_t* Data = nullptr;
    uint64_t SizeBits = 0;
    uint64_t Position = 0;
    bool MsbFirst = false;
    bool Overrun = false;

    uint64_t ReadRaw(uint32_t bits) {
        uint64_t v = 0;
        if (Position + bits > SizeBits) {
            Overrun = true;
            Position = SizeBits;
            return 0;
        }
        if (!MsbFirst) {
            for (uint32_t i = 0; i < bits; ++i, ++Position)
                if ((Data[Position >> 3] >> (Position & 7)) & 1) v |= 1ull << i;
        } else {
            for (uint32_t i = 0; i < bits; ++i, ++Position)
                v = (v << 1) | ((Data[Position >> 3] >> (7 - (Position & 7))) & 1);
        }
        return v;
    }
    uint64_t Read(uint32_t bits) {
        if (bits == 0) return 0;
        if (bits > 57 && bits <= 64) {
            // Written as the low 32 bits, then the rest (the high part first when reversed).
            if (!MsbFirst) {
                uint64_t low = ReadRaw(32);
                return low | (ReadRaw(bits - 32) << 32);
            }
            uint64_t high = ReadRaw(bits - 32);
            return (high << 32) | ReadRaw(32);
        }
        return ReadRaw(bits);
    }
    XQREFLECTION_UINT128 Read128(uint32_t bits) {
        if (bits <= 64) return Read(bits);
        if (!MsbFirst) {
            XQREFLECTION_UINT128 low = Read(64);
            return low | (static_cast<XQREFLECTION_UINT128>(Read(bits - 64)) << 64);
        }
        XQREFLECTION_UINT128 high = Read(bits - 64);
        return (high << 64) | Read(64);
    }
};

namespace xqserialize {

// Region memory a load may take: what a stream describes is filled from the stream, so past a
// fixed allowance (small streams of large objects) the regions may hold at most a small multiple
// of the stream's own size. A stream that asks for more is refused as corrupt before anything
// large is allocated, whatever its counts and sizes say.
inline constexpr uint64_t kRegionAllowance = uint64_t{8} << 20;
inline constexpr uint64_t kRegionBytesPerStreamByte = 64;
inline uint64_t RegionBudget(uint64_t streamBytes) {
    const uint64_t cap = uint64_t{1} << 40;
    uint64_t scaled = streamBytes > cap / kRegionBytesPerStreamByte ? cap : streamBytes * kRegionBytesPerStreamByte;
    return kRegionAllowance + scaled;
}

inline bool IsEmbedded(const XQREFLECTIONDATA::MEMBER* m) {
    return m->Indirections == 0 && (m->DataType == XQREFLECTIONDATA::STRUCT || m->DataType == XQREFLECTIONDATA::UNION);
}
inline bool IsFullWidthScalar(const XQREFLECTIONDATA::MEMBER* m) {
    return m->IsScalarKind() && m->Indirections == 0 && m->BitOffset == 0 &&
           (m->BitSize == 0 || m->BitSize == m->ElementSize * 8u);
}
bool Skipped(XQREFLECTIONDATA::MEMBER* m);
bool HasWritableMember(XQREFLECTIONDATA* type);
int LastWritableMember(XQREFLECTIONDATA* type);  // index of the last written member, -1 when none
XQREFLECTIONDATA* Descriptor(const char* name);
uint32_t FileFormatHash();
// Whether a pointer stored in `slot` (pointer level `level` of member m) may lead to `target`
// inside region r of a load: the region must hold every element the pointer's count promises, a
// text must lie in a string table of its width, and a polymorphic object must be one of the
// region's objects of a class derived from the pointer's. A pointer to elements counted up to a
// zero one marks the region: it must end in such an element (TerminatorsPresent checks it once
// the contents are read).
bool TargetFits(XQREFLECTIONDATA::MEMBER* m, uint8_t* slot, int level, const uint8_t* target, XQSERIALIZE_REGION& r);
// Whether pointer level `level` of member m, stored in `slot`, is a counted pointer whose count
// member says 0: it leads to no element at all. No region holds zero elements, so the writer
// collects nothing for it and writes it as null, and the reader refuses such a pointer that is
// not null as it refuses an empty region.
bool CountsNoElements(XQREFLECTIONDATA::MEMBER* m, const uint8_t* slot, int level);
bool TerminatorsPresent(XQSERIALIZE_REGION* regions, uint64_t count);
// Records that pointer region r holds the slots of level `level` of member m; false when a
// pointer of another shape reached it first.
bool ExpectSlots(XQSERIALIZE_REGION& r, XQREFLECTIONDATA::MEMBER* m, int level);
// Checks the slots of every pointer region a pointer reached, level by level: each non-null slot
// inside a region must fit it as TargetFits says for its member and level (a slot outside every
// region was stored by the caller's callback). `order` is scratch for `count` indices. False when
// one does not fit.
bool PointerSlotsFit(XQSERIALIZE_REGION* regions, uint64_t count, uint64_t* order);
// Whether the count of the trailing open array of an object of `type` fits the `bytes` it has.
bool TrailingCountFits(XQREFLECTIONDATA* type, const uint8_t* object, uint64_t bytes);

}  // namespace xqserialize

// Loads the JSON form; `head` holds the first bytes already taken from `source`.
uint32_t XQSerialize_LoadText(XQSERIALIZE* serializer, const uint8_t* head, uint64_t headLength,
                              XQREFLECTION_STREAM* source);
