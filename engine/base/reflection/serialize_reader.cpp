// The stream reader: checks the stream, rebuilds the stream's own types from its schema,
// allocates every region, reads the contents with pointers patched to the new addresses and,
// where a type changed since the stream was written, converts member by member by name.
#include <algorithm>
#include <cmath>

#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/serialize.h"
#include "engine/base/reflection/serialize_internal.h"
#include "engine/base/reflection/serialize_walk_internal.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;
using R = XQREFLECTIONDATA;
using namespace xqserialize;

namespace {

constexpr uint64_t kMaxRegionBytes = 1ull << 31;

int MemberIndexBits(R* type) {
    if (type == nullptr || type->IsUnion()) return 0;
    return XQReflection_IndexWidth(static_cast<uint64_t>(LastWritableMember(type) + 1));
}

bool IsCharPointerMember(const MEMBER* m, uint32_t width) {
    return m != nullptr && m->Indirections == 1 && m->Dimensions == 0 && m->ElementSize == width &&
           (m->DataType == R::CHAR || m->DataType == R::INT);
}

}  // namespace

struct XQSERIALIZE_READER {
    XQSERIALIZE* S = nullptr;
    XQSERIALIZE_BIT_READER Bits;
    XQSERIALIZE::FILEHEADER Header{};
    uint64_t TypeCount = 0;
    R* StreamTypes = nullptr;  // one node per schema type
    R** Working = nullptr;     // the type each stream type is read into
    uint32_t* Keys = nullptr;
    bool Identical = true;
    int NextVisit = 1;
    // End of the object being read and of the two sides of a conversion: an open array never
    // runs past them, whatever its count member says.
    uint8_t* ObjectEnd = nullptr;
    uint8_t* DestinationEnd = nullptr;
    uint8_t* SourceEnd = nullptr;

    // Scratch memory for objects read in the stream's own layout before conversion.
    uint8_t* Scratch = nullptr;
    uint64_t ScratchSize = 0;

    ~XQSERIALIZE_READER() {
        if (Scratch != nullptr) XQHeap_Free(Scratch);
    }

    // Bytes of an object of a stream type that reading and converting touch: up to the end of its
    // furthest member (an enumeration: its value).
    static uint64_t ReadExtent(R* type) {
        if (type->IsEnum()) return type->Size();
        uint64_t end = 0;
        for (int k = 0; k < type->MemberCount; ++k) {
            MEMBER& m = type->Members[k];
            uint64_t bytes = m.Indirections ? 8 : m.ElementSize;
            for (int d = 0; d < m.Dimensions; ++d) bytes *= m.Array[d].Count;  // checked with the schema
            if (m.Offset + bytes > end) end = m.Offset + bytes;
        }
        return end;
    }

    static uint64_t Room(const uint8_t* at, const uint8_t* end, uint64_t stride) {
        if (end == nullptr || at >= end || stride == 0) return 0;
        return static_cast<uint64_t>(end - at) / stride;
    }
    bool TextForm = false;

    XQSERIALIZE_REGION& Region(uint64_t i) { return S->m_Regions[i]; }

    // ---- values ------------------------------------------------------------------------------

    // Work done for the stream, in values read and 64-byte blocks cleared. A stream can describe
    // values that take no bits (an enumeration of one value) and objects far larger than itself;
    // past the limit it counts as overrun, which ends every loop and refuses the load.
    uint64_t Work = 0;
    uint64_t WorkLimit = 0;
    // Region memory still allowed to this load (RegionBudget), and the whole allowance.
    uint64_t RegionBytesLeft = 0;
    uint64_t RegionBytesAllowed = 0;
    void Spend(uint64_t units) {
        Work += units;
        if (Work > WorkLimit) Bits.Overrun = true;
    }

    void ReadEnumValue(R* type, MEMBER* m, uint8_t* address) {
        Spend(1);
        uint64_t index = Bits.Read(type->Header->MemberBits);
        if (index >= static_cast<uint64_t>(type->ValueCount)) {
            S->Error(XQSERIALIZE::INVALID_ENUM_VALUE);
            index = 0;
        }
        int64_t value = type->ValueCount ? type->Values[index].Value : 0;
        if (m != nullptr)
            m->SetValue(address, static_cast<uint64_t>(value));
        else
            type->SetEnumValue(address, value);
    }

    // ---- the shared member walk (serialize_walk_internal.h) -----------------------------------

    XQSERIALIZE_MEMBER_WALK<XQSERIALIZE_READER> Walk{this};

    void ReadObject(R* type, uint8_t* object) { Walk.Object(type, object); }
    void ReadElement(MEMBER* m, uint8_t* address) { Walk.Element(m, address); }

    bool Stopped() const { return Bits.Overrun; }
    void Error(uint32_t code) { S->Error(code); }
    void NonConstructable() { S->Error(XQSERIALIZE::NON_CONSTRUCTABLE_TYPE); }
    void OnElement() { Spend(1); }
    void EnumValue(R* type, MEMBER* m, uint8_t* address) { ReadEnumValue(type, m, address); }
    void Scalar(MEMBER* m, uint8_t* address, uint32_t bits) {
        if (bits > 64)
            m->SetValue128(address, Bits.Read128(bits));
        else
            m->SetValue(address, Bits.Read(bits));
    }
    void Pointer(MEMBER* m, uint8_t* slot, int level) { ReadPointer(m, slot, level); }
    // A level reads no more elements than its array holds (an open array: what its object holds),
    // whatever a count member says; a zero-terminated level ends after its first zero element.
    void ArrayLevel(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level) {
        uint64_t capacity = m->Array ? m->Array[level].Count : 0;
        uint64_t stride = m->GetLevelStride(level);
        if (capacity == 0) capacity = Room(address, ObjectEnd, stride);  // an open array holds what its object holds
        const bool inner = Walk.IsInnermost(m, level);
        if (m->IsZeroTerminatedLevel(level)) {
            for (uint64_t i = 0; i < capacity && !Bits.Overrun; ++i) {
                uint8_t* e = address + i * stride;
                Walk.Next(m, memberAddress, e, level);
                if (inner && m->IsZeroElement(e, false)) break;
            }
            return;
        }
        uint64_t n = m->GetCount(level == 0 ? memberAddress : nullptr, address, level);
        if (n > capacity) {
            // A count member that promises more than the array holds.
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            n = capacity;
        }
        for (uint64_t i = 0; i < n && !Bits.Overrun; ++i) Walk.Next(m, memberAddress, address + i * stride, level);
    }

    void MarkVisited(uint64_t region) {
        if (Region(region).Visit < 0) Region(region).Visit = NextVisit++;
    }

    void ReadPointer(MEMBER* m, uint8_t* slot, int level) {
        Spend(1);
        uint64_t tag = Bits.Read(2);
        void* result = nullptr;
        if (tag == 0) {
            std::memcpy(slot, &result, 8);
            return;
        }
        if (tag == 1) {
            uint32_t bits = 1u << (S->m_Flags & XQSERIALIZE::FLAG_EXTERNAL_BITS_MASK);
            uint64_t id = Bits.Read(bits > 64 ? 64 : bits);
            if (bits > 64) Bits.Read(bits - 64);
            uint32_t answer = S->Ask(XQSERIALIZE::MISSING_POINTER, &id, slot, m, nullptr, nullptr, level);
            if (answer != XQSERIALIZE::SUCCESS) {
                S->Error(answer);
                std::memcpy(slot, &result, 8);
            }
            return;
        }
        uint64_t regionIndex = Bits.Read(Header.RegionBits);
        if (regionIndex >= S->m_RegionCount) {
            S->Error(XQSERIALIZE::INVALID_POINTER);
            regionIndex = S->m_RegionCount - 1;
        }
        XQSERIALIZE_REGION& r = Region(regionIndex);
        uint64_t element = Bits.Read(r.IndexBits);
        bool bad = false;
        if (element >= r.Count && !(r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT)) {
            bad = true;
        }
        uint64_t stride = r.PointerLevel ? 8 : r.ElementSize;
        uint8_t* address = r.Start;
        if (r.TableKind != XQSERIALIZE::OBJECT && r.TableKind != XQSERIALIZE::VAROBJECT) address += element * stride;
        if (tag == 3) {
            R* st = r.StreamType;
            R* wt = r.Type;
            if (st == nullptr || wt == nullptr) {
                bad = true;
            } else {
                uint64_t index = Bits.Read(static_cast<uint32_t>(MemberIndexBits(st)));
                for (int depth = 0; depth < 64 && !bad; ++depth) {
                    if (index >= static_cast<uint64_t>(st->MemberCount)) {
                        bad = true;
                        break;
                    }
                    MEMBER* sm = &st->Members[index];
                    MEMBER* wm = st == wt ? sm : (sm->Name ? wt->FindMember(sm->Name) : &wt->Members[0]);
                    if (wm == nullptr || wt->MemberCount == 0) {
                        bad = true;
                        break;
                    }
                    address += wm->Offset;
                    bool deeper = IsEmbedded(sm) ? Bits.Read(1) != 0 : false;
                    if (sm->Dimensions) {
                        bool open = sm->Array[0].Count == 0;
                        uint64_t count = 1;
                        for (int d = 0; d < sm->Dimensions; ++d) count *= sm->Array[d].Count;
                        uint64_t e = Bits.Read(open ? 32 : static_cast<uint32_t>(XQReflection_IndexWidth(count)));
                        if (!open && e >= count) bad = true;
                        wm->ResolveType();
                        address += e * wm->ElementSize;
                    }
                    if (!deeper) break;
                    st = sm->ResolveType();
                    wt = wm->ResolveType();
                    if (st == nullptr || wt == nullptr || st->MemberCount == 0) {
                        bad = true;
                        break;
                    }
                    bool single = st->MemberCount == 1 && st->Members[0].Name == 0;
                    index = single ? 0 : Bits.Read(static_cast<uint32_t>(MemberIndexBits(st)));
                }
            }
        }
        if (!bad && CountsNoElements(m, slot, level)) {
            S->Error(XQSERIALIZE::EMPTY_REGION);
            result = reinterpret_cast<void*>(~0ull);
            std::memcpy(slot, &result, 8);
            return;
        }
        if (!TargetFits(m, slot, level, address, r)) bad = true;
        // The slots a pointer to pointers reaches are checked once every region is read.
        if (!bad && level + 1 < m->Dimensions + m->Indirections && !ExpectSlots(r, m, level + 1)) bad = true;
        if (bad) {
            S->Error(XQSERIALIZE::INVALID_POINTER);
            result = reinterpret_cast<void*>(~0ull);
            std::memcpy(slot, &result, 8);
            return;
        }
        result = address;
        std::memcpy(slot, &result, 8);
        MarkVisited(regionIndex);
    }

    // ---- conversion --------------------------------------------------------------------------

    // Region indices by start address, built on first use.
    uint64_t* Order = nullptr;

    // The region holding an address, or null.
    XQSERIALIZE_REGION* RegionAt(const uint8_t* address) {
        const uint64_t n = S->m_RegionCount;
        if (Order == nullptr) {
            Order = static_cast<uint64_t*>(S->AllocWorking(n * sizeof(uint64_t)));
            if (Order == nullptr) return nullptr;
            for (uint64_t i = 0; i < n; ++i) Order[i] = i;
            std::sort(Order, Order + n, [this](uint64_t a, uint64_t b) { return Region(a).Start < Region(b).Start; });
        }
        uint64_t lo = 0, hi = n;  // the first region starting after the address
        while (lo < hi) {
            uint64_t mid = (lo + hi) / 2;
            if (Region(Order[mid]).Start <= address)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == 0) return nullptr;
        XQSERIALIZE_REGION& r = Region(Order[lo - 1]);
        return r.Start != nullptr && address < r.End ? &r : nullptr;
    }

    void ValueChanged(uint8_t* destination, MEMBER* d, uint8_t* source, MEMBER* s) {
        uint32_t answer = S->Ask(XQSERIALIZE::VALUE_CHANGED, nullptr, destination, d, source, s, 0);
        if (answer == XQSERIALIZE::SUCCESS) return;
        if (answer == XQSERIALIZE::CALLBACK_ANSWERED_ZERO)
            S->Error(answer);
        else
            S->Warning(answer);
    }

    void ConvertNumber(MEMBER* d, uint8_t* a, MEMBER* s, uint8_t* b) {
        const bool wide = d->ElementSize > 8 || s->ElementSize > 8;
        if (s->DataType == R::FLOAT) {
            double v = s->GetFloat(b);
            if (d->DataType == R::FLOAT) {
                d->SetFloat(a, v);
                if (std::isfinite(v) != std::isfinite(d->GetFloat(a))) ValueChanged(a, d, b, s);
                return;
            }
            if (d->DataType == R::BOOL) {
                d->SetValue(a, (v < 0 || v > 0) ? 1 : 0);
                return;
            }
            double rounded = d->Unsigned ? std::floor(v + 0.5) : std::nearbyint(v);
            bool changed = !std::isfinite(v) || rounded != v;
            if (d->Unsigned) {
                uint64_t u = 0;
                if (rounded >= 18446744073709551616.0 || !(rounded >= 0))
                    changed = true, u = rounded > 0 ? ~0ull : 0;
                else
                    u = static_cast<uint64_t>(rounded);
                d->SetValue(a, u);
                if (d->GetValue(a) != u) changed = true;
            } else {
                int64_t i = 0;
                if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0 || std::isnan(rounded))
                    changed = true, i = rounded > 0 ? INT64_MAX : INT64_MIN;
                else
                    i = static_cast<int64_t>(rounded);
                d->SetValue(a, static_cast<uint64_t>(i));
                if (d->GetSignedValue(a) != i) changed = true;
            }
            // A value that had to be rounded to fit an integer is reported; one that was already whole is not.
            if (changed && (rounded != v || true)) ValueChanged(a, d, b, s);
            return;
        }
        if (s->DataType == R::BOOL || d->DataType == R::BOOL) {
            uint64_t v =
                s->DataType == R::BOOL ? (s->GetValue(b) & 1) : (wide ? s->GetValue128(b) != 0 : s->GetValue(b) != 0);
            if (s->DataType == R::BOOL && s->BitSize > 1) v = s->GetValue(b) != 0;
            if (d->DataType == R::FLOAT)
                d->SetFloat(a, v ? 1.0 : 0.0);
            else
                d->SetValue(a, v ? 1 : 0);
            return;
        }
        // Integers and characters.
        if (d->DataType == R::FLOAT) {
            if (wide)
                d->SetFloat(a, s->Unsigned ? static_cast<double>(s->GetValue128(b))
                                           : static_cast<double>(s->GetSignedValue128(b)));
            else
                d->SetFloat(
                    a, s->Unsigned ? static_cast<double>(s->GetValue(b)) : static_cast<double>(s->GetSignedValue(b)));
            return;
        }
        if (wide) {
            XQREFLECTION_UINT128 v =
                s->Unsigned ? s->GetValue128(b) : static_cast<XQREFLECTION_UINT128>(s->GetSignedValue128(b));
            d->SetValue128(a, v);
            XQREFLECTION_UINT128 back =
                d->Unsigned ? d->GetValue128(a) : static_cast<XQREFLECTION_UINT128>(d->GetSignedValue128(a));
            if (back != v) ValueChanged(a, d, b, s);
            return;
        }
        uint64_t v = s->Unsigned ? s->GetValue(b) : static_cast<uint64_t>(s->GetSignedValue(b));
        d->SetValue(a, v);
        uint64_t back = d->Unsigned ? d->GetValue(a) : static_cast<uint64_t>(d->GetSignedValue(a));
        if (back != v) ValueChanged(a, d, b, s);
    }

    void ConvertEnum(MEMBER* d, uint8_t* a, MEMBER* s, uint8_t* b) {
        R* de = d->ResolveType();
        R* se = s->ResolveType();
        if (de == nullptr || se == nullptr || !de->IsEnum() || !se->IsEnum()) {
            S->Error(XQSERIALIZE::NOT_AN_ENUMERATION);
            return;
        }
        int64_t value = s->Unsigned ? static_cast<int64_t>(s->GetValue(b)) : s->GetSignedValue(b);
        if (de->Header->TypeHash32 != se->Header->TypeHash32 || de->ValueCount != se->ValueCount) {
            R::ENUMVALUE* from = se->FindEnumValueByValue(value);
            if (from == nullptr) {
                S->Error(XQSERIALIZE::OUT_OF_RANGE_ENUM_VALUE);
                return;
            }
            uint32_t name = from->Name;
            R::ENUMVALUE* to = de->FindEnumValueByName(name);
            if (to == nullptr) {
                uint32_t answer = S->Ask(XQSERIALIZE::MISSING_ENUM_VALUE, &name, a, d, b, s, 0);
                to = answer == XQSERIALIZE::SUCCESS ? de->FindEnumValueByName(name) : nullptr;
                if (to == nullptr) {
                    S->Error(answer == XQSERIALIZE::SUCCESS ? XQSERIALIZE::MISSING_ENUM_VALUE : answer);
                    return;
                }
            }
            value = to->Value;
        }
        d->SetValue(a, static_cast<uint64_t>(value));
        int64_t back = d->Unsigned ? static_cast<int64_t>(d->GetValue(a)) : d->GetSignedValue(a);
        if (back != value) ValueChanged(a, d, b, s);
    }

    void ConvertElement(MEMBER* d, uint8_t* a, MEMBER* s, uint8_t* b) {
        if (d->Indirections || s->Indirections) {
            if (d->Indirections != s->Indirections) {
                S->Error(XQSERIALIZE::INDIRECTIONS_DIFFER);
                return;
            }
            if (d->Extern != s->Extern) {
                S->Error(XQSERIALIZE::EXTERN_DIFFERS);
                return;
            }
            if (d->Extern) return;
            uint64_t v;
            std::memcpy(&v, b, 8);
            if (v == ~0ull) {
                S->Error(XQSERIALIZE::BAD_POINTER_VALUE);
                return;
            }
            // Already patched to its new address; it must still fit what this build's member
            // points to.
            auto* target = reinterpret_cast<uint8_t*>(v);
            if (target != nullptr) {
                if (CountsNoElements(d, a, d->Dimensions)) {
                    S->Error(XQSERIALIZE::EMPTY_REGION);
                    return;
                }
                XQSERIALIZE_REGION* r = RegionAt(target);
                if (r == nullptr || !TargetFits(d, a, d->Dimensions, target, *r) ||
                    (d->Dimensions + 1 < d->Dimensions + d->Indirections && !ExpectSlots(*r, d, d->Dimensions + 1))) {
                    S->Error(XQSERIALIZE::INVALID_POINTER);
                    return;
                }
            }
            std::memcpy(a, b, 8);
            return;
        }
        if (d->DataType == R::STRUCT || d->DataType == R::UNION || s->DataType == R::STRUCT ||
            s->DataType == R::UNION) {
            ConvertStruct(d->ResolveType(), a, s->ResolveType(), b);
            return;
        }
        if (d->DataType == R::ENUM || s->DataType == R::ENUM) {
            ConvertEnum(d, a, s, b);
            return;
        }
        if (d->IsScalarKind() && s->IsScalarKind()) {
            ConvertNumber(d, a, s, b);
            return;
        }
        S->Error(XQSERIALIZE::KINDS_INCOMPATIBLE);
    }

    void ConvertLevel(MEMBER* d, uint8_t* da, uint8_t* a, MEMBER* s, uint8_t* sb, uint8_t* b, int level) {
        if (level >= d->Dimensions) {
            ConvertElement(d, a, s, b);
            return;
        }
        uint64_t dn = d->GetCount(level == 0 ? da : nullptr, a, level);
        uint64_t sn = s->GetCount(level == 0 ? sb : nullptr, b, level);
        uint32_t di = d->Array[level].IndexType, si = s->Array[level].IndexType;
        if ((di == 0) != (si == 0)) {
            S->Error(XQSERIALIZE::INDEX_ENUM_DIFFERS);
            return;
        }
        uint64_t dStride = d->GetLevelStride(level), sStride = s->GetLevelStride(level);
        // Open arrays hold what their objects hold; fixed ones their declared counts.
        uint64_t dCapacity = d->Array[level].Count ? d->Array[level].Count : Room(a, DestinationEnd, dStride);
        uint64_t sCapacity = s->Array[level].Count ? s->Array[level].Count : Room(b, SourceEnd, sStride);
        if (dn > dCapacity) {
            if (d->Array[level].Count == 0) S->Error(XQSERIALIZE::CORRUPT_FILE);  // the count would outrun the object
            dn = dCapacity;
        }
        if (sn > sCapacity) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            sn = sCapacity;
        }
        R* de = di ? d->Array[level].ResolveIndexType() : nullptr;
        R* se = si ? s->Array[level].ResolveIndexType() : nullptr;
        if (de != nullptr && se != nullptr && de->Header->TypeHash32 != se->Header->TypeHash32) {
            // Elements follow their enumerators' names.
            for (uint64_t i = 0; i < dn && i < static_cast<uint64_t>(de->ValueCount) && !Bits.Overrun; ++i) {
                Spend(1);
                int from = se->GetEnumIndexByName(de->Values[i].Name);
                if (from < 0 || static_cast<uint64_t>(from) >= sn) {
                    MissingElement(a + i * dStride, d, i);
                    continue;
                }
                ConvertLevel(d, da, a + i * dStride, s, sb, b + static_cast<uint64_t>(from) * sStride, level + 1);
            }
            for (int k = 0; k < se->ValueCount && !Bits.Overrun; ++k) {
                Spend(1);
                if (de->GetEnumIndexByName(se->Values[k].Name) < 0) ExtraElement(b + k * sStride, s, k);
            }
            return;
        }
        // Every element converted, missing or extra counts as work: a level whose source elements
        // take no bytes can claim any count, and must not keep the load busy beyond its limit.
        uint64_t both = dn < sn ? dn : sn;
        for (uint64_t i = 0; i < both && !Bits.Overrun; ++i) {
            Spend(1);
            ConvertLevel(d, da, a + i * dStride, s, sb, b + i * sStride, level + 1);
        }
        bool reported = false;
        for (uint64_t i = both; i < dn && !Bits.Overrun; ++i) {
            Spend(1);
            uint64_t index = i;
            uint32_t answer = S->Ask(XQSERIALIZE::MISSING_ARRAY_ELEMENT, &index, a + i * dStride, d, b, s, level);
            if (answer == XQSERIALIZE::SUCCESS) {
                if (index != i && index < sn)
                    ConvertLevel(d, da, a + i * dStride, s, sb, b + index * sStride, level + 1);
                else if (index != i)
                    S->Error(XQSERIALIZE::MISSING_ARRAY_ELEMENT);
                continue;
            }
            if (S->Callback != nullptr || !reported) S->Error(answer);
            reported = true;
        }
        reported = false;
        for (uint64_t i = both; i < sn && !Bits.Overrun; ++i) {
            Spend(1);
            uint64_t index = i;
            uint32_t answer = S->Ask(XQSERIALIZE::EXTRA_ARRAY_ELEMENT, &index, a, d, b + i * sStride, s, level);
            if (answer == XQSERIALIZE::SUCCESS) {
                if (index != i && index < dn)
                    ConvertLevel(d, da, a + index * dStride, s, sb, b + i * sStride, level + 1);
                else if (index != i)
                    S->Error(XQSERIALIZE::EXTRA_ARRAY_ELEMENT);
                continue;
            }
            if (S->Callback != nullptr || !reported) S->Error(answer);
            reported = true;
        }
    }

    void MissingElement(uint8_t* a, MEMBER* d, uint64_t i) {
        uint64_t index = i;
        uint32_t answer = S->Ask(XQSERIALIZE::MISSING_ARRAY_ELEMENT, &index, a, d, nullptr, nullptr, 0);
        if (answer != XQSERIALIZE::SUCCESS) S->Error(answer);
    }
    void ExtraElement(uint8_t* b, MEMBER* s, uint64_t i) {
        uint64_t index = i;
        uint32_t answer = S->Ask(XQSERIALIZE::EXTRA_ARRAY_ELEMENT, &index, nullptr, nullptr, b, s, 0);
        if (answer != XQSERIALIZE::SUCCESS) S->Error(answer);
    }

    void ConvertMember(MEMBER* d, uint8_t* a, MEMBER* s, uint8_t* b) {
        if (Skipped(d)) return;
        if (d->DataType == R::CHAR && s->DataType == R::CHAR && d->Dimensions && s->Dimensions &&
            d->ElementSize != s->ElementSize && d->Indirections == 0 && s->Indirections == 0) {
            ConvertText(d, a, s, b);
            return;
        }
        if (d->Dimensions != s->Dimensions) {
            S->Error(XQSERIALIZE::DIMENSIONS_DIFFER);
            return;
        }
        ConvertLevel(d, a, a, s, b, b, 0);
    }

    // Character arrays of different widths: code units are carried over one by one, which is
    // exact for text within the narrower width's range; a longer text is cut.
    void ConvertText(MEMBER* d, uint8_t* a, MEMBER* s, uint8_t* b) {
        uint64_t dn = d->GetTotalCount(a), sn = s->GetTotalCount(b);
        if (d->Array[0].Count == 0) {
            uint64_t room = Room(a, DestinationEnd, d->ElementSize);
            if (dn > room) dn = room;
        }
        if (s->Array[0].Count == 0) {
            uint64_t room = Room(b, SourceEnd, s->ElementSize);
            if (sn > room) sn = room;
        }
        uint64_t i = 0;
        bool cut = false;
        for (; i < sn; ++i) {
            uint64_t unit = 0;
            std::memcpy(&unit, b + i * s->ElementSize, s->ElementSize);
            if (unit == 0) break;
            if (i + 1 >= dn) {
                cut = true;
                break;
            }
            std::memcpy(a + i * d->ElementSize, &unit, d->ElementSize);
        }
        if (cut) S->Warning(0x397BC15Fu);
    }

    void ConvertStruct(R* dt, uint8_t* a, R* st, uint8_t* b) {
        if (dt == nullptr || st == nullptr || dt->IsEnum() || st->IsEnum()) {
            S->Error(XQSERIALIZE::NOT_A_STRUCTURE);
            return;
        }
        if (dt->Size() == st->Size() && dt->Header->TypeHash32 == st->Header->TypeHash32 &&
            !dt->Header->HasZeroSizeArray && LastWritableMember(dt) == LastWritableMember(st)) {
            // Same layout: copy the written members' bytes.
            int last = LastWritableMember(dt);
            for (int i = 0; i <= last; ++i) {
                MEMBER* m = &dt->Members[i];
                if (Skipped(m)) continue;
                ConvertMember(m, a + m->Offset, &st->Members[i], b + st->Members[i].Offset);
            }
            return;
        }
        int last = LastWritableMember(dt);
        if (dt->IsUnion() && last > 0) last = 0;
        int matched = 0;
        for (int i = 0; i <= last; ++i) {
            MEMBER* d = &dt->Members[i];
            if (Skipped(d)) continue;
            MEMBER* s = FindWritable(st, d->Name);
            if (s == nullptr) {
                uint32_t name = d->Name;
                uint32_t answer = S->Ask(XQSERIALIZE::MISSING_MEMBER, &name, a + d->Offset, d, b, nullptr, 0);
                if (answer == XQSERIALIZE::SUCCESS && name == d->Name) continue;  // keeps its constructed value
                s = answer == XQSERIALIZE::SUCCESS ? FindWritable(st, name) : nullptr;
                if (s == nullptr) {
                    S->Error(answer);
                    continue;
                }
            }
            ++matched;
            ConvertMember(d, static_cast<uint8_t*>(d->AddressIn(a)), s, static_cast<uint8_t*>(s->AddressIn(b)));
        }
        if (dt->IsUnion()) return;
        int sourceLast = LastWritableMember(st);
        for (int k = 0; k <= sourceLast; ++k) {
            MEMBER* s = &st->Members[k];
            if (Skipped(s) || FindWritable(dt, s->Name) != nullptr) continue;
            uint32_t name = s->Name;
            uint32_t answer = S->Ask(XQSERIALIZE::MEMBER_DROPPED, &name, a, nullptr, b + s->Offset, s, 0);
            if (answer == XQSERIALIZE::SUCCESS) {
                if (name == s->Name) continue;  // dropped on purpose
                MEMBER* d = FindWritable(dt, name);
                if (d != nullptr)
                    ConvertMember(d, static_cast<uint8_t*>(d->AddressIn(a)), s, static_cast<uint8_t*>(s->AddressIn(b)));
                else
                    S->Warning(XQSERIALIZE::MEMBER_DROPPED);
                continue;
            }
            if (answer == XQSERIALIZE::CALLBACK_ANSWERED_ZERO)
                S->Error(answer);
            else
                S->Warning(answer);
        }
        (void)matched;
    }

    static MEMBER* FindWritable(R* type, uint32_t name) {
        for (int i = 0; i < type->MemberCount; ++i)
            if (type->Members[i].Name == name && !Skipped(&type->Members[i])) return &type->Members[i];
        return nullptr;
    }

    // ---- the whole stream --------------------------------------------------------------------

    R* FindStreamType(uint32_t name) {
        uint64_t lo = 0, hi = TypeCount;
        while (lo < hi) {
            uint64_t mid = (lo + hi) / 2;
            if (Keys[mid] == name) return &StreamTypes[mid];
            if (Keys[mid] < name)
                lo = mid + 1;
            else
                hi = mid;
        }
        return nullptr;
    }

    bool ReadSchema() {
        TypeCount = Bits.Read(Header.DataTypeBits) + 1;
        // Every type takes at least 64 bits of schema.
        if (TypeCount * 64 > Bits.SizeBits) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        StreamTypes = static_cast<R*>(S->AllocWorking(TypeCount * sizeof(R)));
        Working = static_cast<R**>(S->AllocWorking(TypeCount * sizeof(R*)));
        Keys = static_cast<uint32_t*>(S->AllocWorking(TypeCount * 4));
        auto* headers = static_cast<R::HEADER*>(S->AllocWorking(TypeCount * sizeof(R::HEADER)));
        auto* counts = static_cast<uint64_t*>(S->AllocWorking(TypeCount * 8));
        if (!StreamTypes || !Working || !Keys || !headers || !counts) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return false;
        }
        if (S->m_Flags & XQSERIALIZE::FLAG_COMPACT_SCHEMA) {
            for (uint64_t i = 0; i < TypeCount; ++i) {
                uint32_t name = static_cast<uint32_t>(Bits.Read(32));
                uint32_t hash = static_cast<uint32_t>(Bits.Read(32));
                R* registered = XQREFLECTION_Find(name);
                Keys[i] = name;
                if (registered == nullptr) {
                    S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                    return false;
                }
                if (registered->Header->TypeHash32 != hash) {
                    S->Error(XQSERIALIZE::COMPACT_HASH_MISMATCH);
                    return false;
                }
                StreamTypes[i] = *registered;
                Working[i] = registered;
            }
            Identical = true;
            return true;
        }
        R* headerType = Descriptor("XQREFLECTIONDATA::HEADER");
        R* memberType = Descriptor("XQREFLECTIONDATA::MEMBER");
        R* arrayType = Descriptor("XQREFLECTIONDATA::ARRAY");
        for (uint64_t i = 0; i < TypeCount && !Bits.Overrun; ++i) {
            ReadObject(headerType, reinterpret_cast<uint8_t*>(&headers[i]));
            bool isEnum = headers[i].DataType == R::ENUM;
            counts[i] = Bits.Read(isEnum ? Header.EnumCountBits : Header.MemberCountBits);
            headers[i].MemberCount = static_cast<uint32_t>(counts[i]);
            headers[i].Constructable = 1;
            Keys[i] = headers[i].TypeName;
            if (Keys[i] == 0 || headers[i].DataType < R::ENUM || headers[i].DataType > R::UNION ||
                (i > 0 && Keys[i] <= Keys[i - 1]) || counts[i] * 32 > Bits.SizeBits) {
                S->Error(XQSERIALIZE::BAD_SCHEMA);
                return false;
            }
            R& node = StreamTypes[i];
            node.Header = &headers[i];
            if (isEnum) {
                node.ValueCount = static_cast<int32_t>(counts[i]);
                node.Values = static_cast<R::ENUMVALUE*>(S->AllocWorking(counts[i] * sizeof(R::ENUMVALUE)));
                headers[i].MemberBits = static_cast<uint32_t>(XQReflection_IndexWidth(counts[i]));
                if (!node.Values) return S->Error(XQSERIALIZE::OUT_OF_MEMORY), false;
            } else {
                node.MemberCount = static_cast<int32_t>(counts[i]);
                node.Members = static_cast<R::MEMBER*>(S->AllocWorking(counts[i] * sizeof(R::MEMBER)));
                if (!node.Members) return S->Error(XQSERIALIZE::OUT_OF_MEMORY), false;
            }
        }
        for (uint64_t i = 0; i < TypeCount && !Bits.Overrun; ++i)
            for (int k = 0; k < StreamTypes[i].MemberCount; ++k)
                ReadObject(memberType, reinterpret_cast<uint8_t*>(&StreamTypes[i].Members[k]));
        for (uint64_t i = 0; i < TypeCount && !Bits.Overrun; ++i) {
            for (int k = 0; k < StreamTypes[i].MemberCount; ++k) {
                MEMBER& m = StreamTypes[i].Members[k];
                m.Array = nullptr;
                m.ReflectionData = nullptr;
                if (m.Dimensions == 0) continue;
                m.Array = static_cast<R::ARRAY*>(S->AllocWorking(m.Dimensions * sizeof(R::ARRAY)));
                if (!m.Array) return S->Error(XQSERIALIZE::OUT_OF_MEMORY), false;
                for (int d = 0; d < m.Dimensions; ++d) ReadObject(arrayType, reinterpret_cast<uint8_t*>(&m.Array[d]));
            }
        }
        for (uint64_t i = 0; i < TypeCount && !Bits.Overrun; ++i) {
            R& node = StreamTypes[i];
            if (!node.IsEnum() || node.ValueCount == 0) continue;
            if (node.Header->SequentialEnum) {
                for (int k = 0; k < node.ValueCount; ++k) {
                    node.Values[k].Name = static_cast<uint32_t>(Bits.Read(32));
                    node.Values[k].Value = k;
                }
                continue;
            }
            uint32_t width = static_cast<uint32_t>(Bits.Read(5));
            uint64_t bias = Bits.Read(width);
            for (int k = 0; k < node.ValueCount; ++k) {
                node.Values[k].Name = static_cast<uint32_t>(Bits.Read(32));
                uint64_t stored = width ? Bits.Read(width) : 0;
                node.Values[k].Value = static_cast<int64_t>(stored - bias);
            }
        }
        if (Bits.Overrun) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        // Stream members refer to stream types.
        for (uint64_t i = 0; i < TypeCount; ++i) {
            R& node = StreamTypes[i];
            for (int k = 0; k < node.MemberCount; ++k) {
                MEMBER& m = node.Members[k];
                if (m.IsNamedKind() && m.Indirections == 0) {
                    m.ReflectionData = FindStreamType(m.TypeName);
                    if (m.ReflectionData == nullptr) {
                        S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                        return false;
                    }
                    if (m.ElementSize == 0) m.ElementSize = m.ReflectionData->Size();
                }
                for (int d = 0; d < m.Dimensions; ++d)
                    if (m.Array[d].IndexType) m.Array[d].ReflectionData = FindStreamType(m.Array[d].IndexType);
                if (m.Dimensions) m.FixStrides();
            }
            if (!node.IsEnum())
                node.Header->MemberBits = node.IsUnion() ? 0 : XQReflection_IndexWidth(node.MemberCount);
        }
        return CheckStreamTypes();
    }

    // Members of a structure read one after the other: one overlapping another could replace a
    // pointer, a count or a selector after it was checked. Only bit-fields share their unit.
    bool MembersOverlap(R& node) {
        struct SPAN {
            uint64_t start, end;
            bool bits;
        };
        auto* spans = static_cast<SPAN*>(S->AllocWorking(static_cast<uint64_t>(node.MemberCount) * sizeof(SPAN)));
        if (spans == nullptr && node.MemberCount != 0) return true;
        int n = 0;
        for (int k = 0; k < node.MemberCount; ++k) {
            MEMBER& m = node.Members[k];
            if (Skipped(&m)) continue;
            uint64_t bytes = m.Indirections ? 8 : m.ElementSize;
            for (int d = 0; d < m.Dimensions; ++d) bytes *= m.Array[d].Count;  // bounded by the size check
            const bool bits = m.Indirections == 0 && m.Dimensions == 0 && (m.IsScalarKind() || m.DataType == R::ENUM) &&
                              (m.BitOffset != 0 || (m.BitSize != 0 && m.BitSize != m.ElementSize * 8u));
            spans[n++] = SPAN{m.Offset, m.Offset + bytes, bits};
        }
        std::sort(spans, spans + n, [](const SPAN& a, const SPAN& b) { return a.start < b.start; });
        SPAN last{0, 0, false};
        for (int k = 0; k < n; ++k) {
            const SPAN& c = spans[k];
            if (c.start == c.end) continue;
            if (c.start < last.end && !(c.bits && last.bits && c.start == last.start && c.end == last.end)) return true;
            if (c.end > last.end) last = c;
        }
        return false;
    }

    // The schema is outside data and its types are read into memory of their stated sizes:
    // every member must lie inside its type, values must have sizes the value accessors handle,
    // an embedded type must fit its member, and no type may contain itself.
    bool CheckStreamTypes() {
        for (uint64_t i = 0; i < TypeCount; ++i) {
            R& node = StreamTypes[i];
            if (node.IsEnum()) {
                // Values are read and written in at most eight bytes.
                if (node.Size() == 0 || node.Size() > 8) return S->Error(XQSERIALIZE::BAD_SCHEMA), false;
                continue;
            }
            const uint64_t size = node.Size();
            bool bad = size > kMaxRegionBytes;
            for (int k = 0; k < node.MemberCount && !bad; ++k) {
                MEMBER& m = node.Members[k];
                uint64_t extent = m.Indirections ? 8 : m.ElementSize;
                if (m.Indirections == 0) {
                    if ((m.IsScalarKind() || m.DataType == R::ENUM) && m.ElementSize > 16) bad = true;
                    R* t = m.IsNamedKind() ? m.ReflectionData : nullptr;
                    if (t != nullptr && !t->IsEnum() && t->Size() > m.ElementSize) bad = true;
                }
                for (int d = 0; d < m.Dimensions && !bad; ++d) {
                    uint64_t count = m.Array[d].Count;
                    if (count != 0 && extent > kMaxRegionBytes / count) bad = true;
                    extent *= count;  // an open array adds nothing here; it is bounded as it is read
                }
                if (m.Offset > size || extent > size - m.Offset) bad = true;
                // A count or selector is found one or two entries before its member: they must exist.
                const bool counted = m.ArrayCountMarker && (m.Dimensions || m.Indirections) && m.Offset != 0;
                const bool selected =
                    ((m.DataType == R::UNION && m.Indirections == 0) || m.Indirections > 0) && m.Offset != 0;
                if ((counted || selected) && k == 0) bad = true;
                if (counted && k == 1 && node.Members[0].TypeSelector && node.Members[0].Offset != 0) bad = true;
                if (selected && k == 1 && node.Members[0].ArrayCountMarker && !node.Members[0].TypeSelector &&
                    node.Members[0].Offset != 0)
                    bad = true;
            }
            if (!bad && !node.IsUnion()) bad = MembersOverlap(node);
            if (bad) {
                S->Error(XQSERIALIZE::BAD_SCHEMA);
                return false;
            }
        }
        // Nesting depth of embedded types, settled by repeated passes: a type that contains
        // itself, directly or not, never settles below the limit.
        auto* depth = static_cast<uint8_t*>(S->AllocWorking(TypeCount));
        if (depth == nullptr) return S->Error(XQSERIALIZE::OUT_OF_MEMORY), false;
        constexpr int kMaxNesting = 64;
        bool changed = true;
        for (int pass = 0; pass <= kMaxNesting && changed; ++pass) {
            changed = false;
            for (uint64_t i = 0; i < TypeCount; ++i) {
                R& node = StreamTypes[i];
                int deepest = 0;
                for (int k = 0; k < node.MemberCount; ++k) {
                    MEMBER& m = node.Members[k];
                    if (!IsEmbedded(&m) || m.ReflectionData == nullptr) continue;
                    int inner = depth[m.ReflectionData - StreamTypes] + 1;
                    if (inner > deepest) deepest = inner > kMaxNesting ? kMaxNesting + 1 : inner;
                }
                if (deepest != depth[i]) {
                    depth[i] = static_cast<uint8_t>(deepest);
                    changed = true;
                }
            }
        }
        for (uint64_t i = 0; i < TypeCount; ++i)
            if (depth[i] > kMaxNesting) changed = true;
        if (changed) {
            S->Error(XQSERIALIZE::BAD_SCHEMA);
            return false;
        }
        return true;
    }

    bool ChooseWorkingTypes(bool useStreamTypes) {
        Identical = !useStreamTypes;
        for (uint64_t i = 0; i < TypeCount; ++i) {
            R* stream = &StreamTypes[i];
            R* registered = useStreamTypes ? nullptr : XQREFLECTION_Find(Keys[i]);
            if (registered != nullptr) {
                if (registered->IsEnum() != stream->IsEnum()) {
                    S->Error(XQSERIALIZE::KIND_DISAGREES_ENUM);
                    return false;
                }
                if (registered->IsUnion() != stream->IsUnion()) {
                    S->Error(XQSERIALIZE::KIND_DISAGREES_UNION);
                    return false;
                }
                Working[i] = registered;
                if (registered->Header->TypeHash32 != stream->Header->TypeHash32) Identical = false;
            } else {
                Working[i] = stream;
                Identical = false;
            }
        }
        return true;
    }

    bool ReadRegionTable() {
        uint64_t count = Bits.Read(Header.RegionBits) + 1;
        if (count * 3 > Bits.SizeBits) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        XQHEAPINTERFACE* heap = S->WorkingHeap ? S->WorkingHeap : get_global_heap();
        S->m_Regions = static_cast<XQSERIALIZE_REGION*>(
            XQHeap_Allocate(heap, count * sizeof(XQSERIALIZE_REGION), 16, XQHEAP_FLAG_ZERO, 0, __LINE__, 0));
        if (S->m_Regions == nullptr) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return false;
        }
        std::memset(static_cast<void*>(S->m_Regions), 0, count * sizeof(XQSERIALIZE_REGION));
        S->m_RegionCount = count;
        const uint64_t plus = (S->m_Flags & XQSERIALIZE::FLAG_HEAP_CHECK) ? 1 : 0;
        for (uint64_t i = 0; i < count && !Bits.Overrun; ++i) {
            XQSERIALIZE_REGION& r = Region(i);
            r.Visit = i == 0 ? 0 : -1;
            r.TableKind = static_cast<uint8_t>(Bits.Read(3));
            uint64_t typeIndex = 0, sizeCode = 0;
            switch (r.TableKind) {
                case XQSERIALIZE::OBJECT:
                    typeIndex = Bits.Read(Header.DataTypeBits);
                    r.Count = 1;
                    break;
                case XQSERIALIZE::VAROBJECT:
                    typeIndex = Bits.Read(Header.DataTypeBits);
                    r.Count = Bits.Read(32);
                    break;
                case XQSERIALIZE::OBJECTS:
                    typeIndex = Bits.Read(Header.DataTypeBits);
                    r.Count = Bits.Read(Header.RegionArrayBits);
                    break;
                case XQSERIALIZE::POINTERS:
                    r.Count = Bits.Read(Header.RegionArrayBits);
                    r.PointerLevel = 1;
                    break;
                case XQSERIALIZE::INTS:
                    r.Unsigned = static_cast<uint8_t>(Bits.Read(1));
                    [[fallthrough]];
                default:
                    sizeCode = Bits.Read(3);
                    r.Count = Bits.Read(Header.RegionArrayBits);
                    break;
            }
            if (r.Count == 0) {
                S->Error(XQSERIALIZE::EMPTY_REGION);
                return false;
            }
            bool typed = r.TableKind <= XQSERIALIZE::OBJECTS;
            if (typed) {
                if (typeIndex >= TypeCount) {
                    S->Error(XQSERIALIZE::REGION_TYPE_NOT_FOUND);
                    return false;
                }
                r.Type = Working[typeIndex];
                r.StreamType = &StreamTypes[typeIndex];
                r.TypeIndex = static_cast<uint32_t>(typeIndex);
                r.Kind = static_cast<uint8_t>(r.Type->Kind());
                r.ElementSize = r.Type->Size();
                if (r.TableKind == XQSERIALIZE::VAROBJECT) {
                    if (r.Count > Bits.SizeBits) {
                        S->Error(XQSERIALIZE::CORRUPT_FILE);
                        return false;
                    }
                    // Never less than the fixed part, whatever order the schema lists the members in.
                    uint64_t full = r.Type->GetSizeForTrailingCount(r.Count);
                    if (full > r.ElementSize) r.ElementSize = full;
                    r.VarSize = 1;
                }
            } else if (r.PointerLevel) {
                r.ElementSize = 8;
            } else {
                static const uint8_t kLimits[8] = {0, 0, 0, 0, 3, 4, 2, 2};
                static const uint32_t kCodes[8] = {0, 0, 0, 0, 0x2CC64E04u, 0xCA993FC1u, 0xBF175E84u, 0xCB4A5B68u};
                static const uint8_t kKinds[8] = {0, 0, 0, 0, R::FLOAT, R::INT, R::BOOL, R::CHAR};
                if (sizeCode > kLimits[r.TableKind]) {
                    S->Error(kCodes[r.TableKind]);
                    return false;
                }
                r.ElementSize = 1ull << sizeCode;
                r.Kind = kKinds[r.TableKind];
                if (r.TableKind == XQSERIALIZE::BOOLS || r.TableKind == XQSERIALIZE::STRINGS) r.Unsigned = 1;
            }
            bool single = r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT;
            uint64_t elements = single ? 1 : r.Count;
            // Outside data decides the sizes: a region never outgrows what the stream can fill.
            if (r.ElementSize == 0 || elements > Bits.SizeBits + 1024 || r.ElementSize > kMaxRegionBytes / elements) {
                S->Error(XQSERIALIZE::CORRUPT_FILE);
                return false;
            }
            r.IndexBits = single ? 0 : static_cast<uint8_t>(XQReflection_IndexWidth(r.Count + plus));
            uint64_t bytes = r.ElementSize * elements;
            if (bytes > RegionBytesLeft) {
                S->Error(XQSERIALIZE::CORRUPT_FILE);
                return false;
            }
            RegionBytesLeft -= bytes;
            Spend(bytes / 64);
            if (Bits.Overrun) break;  // refused below
            uint32_t alignment = typed ? (1u << r.Type->Header->AlignLog2) : 8u;
            XQHEAPINTERFACE* objects = S->ObjectHeap ? S->ObjectHeap : get_global_heap();
            r.Start = static_cast<uint8_t*>(XQHeap_Allocate(objects, bytes, alignment < 16 ? 16 : alignment,
                                                            XQHEAP_FLAG_ZERO, S->AllocationFile, S->AllocationLine, 0));
            if (r.Start == nullptr) {
                S->Error(XQSERIALIZE::OUT_OF_MEMORY);
                return false;
            }
            r.Owned = 1;
            std::memset(r.Start, 0, bytes);
            r.End = r.Start + bytes;
            if (typed && !r.Type->IsEnum())
                for (uint64_t e = 0; e < elements; ++e) r.Type->ConstructObject(r.Start + e * r.ElementSize);
        }
        if (Bits.Overrun) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return false;
        }
        return true;
    }

    // One object of a typed region, converted when its type changed since the stream was written.
    void ReadRegionObject(XQSERIALIZE_REGION& r, uint8_t* object) {
        ReadRegionObjectBody(r, object);
        if (!TrailingCountFits(r.Type, object, r.ElementSize)) S->Error(XQSERIALIZE::CORRUPT_FILE);
    }

    void ReadRegionObjectBody(XQSERIALIZE_REGION& r, uint8_t* object) {
        R* stream = r.StreamType;
        R* working = r.Type;
        if (Identical || stream == working) {
            ObjectEnd = object + r.ElementSize;
            ReadObject(working, object);
            return;
        }
        // The stream's object is read into scratch memory that holds what its members cover (a
        // stated size far beyond them would cost a large block per object for nothing).
        uint64_t size = ReadExtent(stream);
        if (r.VarSize && stream->GetSizeForTrailingCount(r.Count) > size)
            size = stream->GetSizeForTrailingCount(r.Count);
        if (size > kMaxRegionBytes || size > RegionBytesAllowed) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return;
        }
        if (Scratch == nullptr || size > ScratchSize) {
            XQHEAPINTERFACE* heap = S->WorkingHeap ? S->WorkingHeap : get_global_heap();
            if (Scratch != nullptr) XQHeap_Free(Scratch);
            ScratchSize = size < 16 ? 16 : size;
            Scratch = static_cast<uint8_t*>(XQHeap_Allocate(heap, ScratchSize, 16, 0, 0, __LINE__, 0));
            if (Scratch == nullptr) {
                ScratchSize = 0;
                S->Error(XQSERIALIZE::OUT_OF_MEMORY);
                return;
            }
        }
        uint8_t* temporary = Scratch;
        Spend(size / 64);
        std::memset(temporary, 0, size);
        ObjectEnd = SourceEnd = temporary + size;
        DestinationEnd = object + r.ElementSize;
        ReadObject(stream, temporary);
        if (stream->IsEnum()) {
            MEMBER d{}, s{};
            d.DataType = s.DataType = R::ENUM;
            d.ElementSize = working->Size();
            s.ElementSize = stream->Size();
            d.BitSize = static_cast<uint8_t>(d.ElementSize * 8);
            s.BitSize = static_cast<uint8_t>(s.ElementSize * 8);
            d.Unsigned = working->Header->Unsigned;
            s.Unsigned = stream->Header->Unsigned;
            d.ReflectionData = working;
            s.ReflectionData = stream;
            ConvertEnum(&d, object, &s, temporary);
        } else {
            ConvertStruct(working, object, stream, temporary);
        }
        SourceEnd = DestinationEnd = nullptr;
    }

    void ReadRegionContents(XQSERIALIZE_REGION& r) {
        if (r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT) {
            ReadRegionObject(r, r.Start);
            return;
        }
        for (uint64_t e = 0; e < r.Count && !Bits.Overrun; ++e) {
            uint8_t* address = r.Start + e * r.ElementSize;
            if (r.Type != nullptr) {
                ReadRegionObject(r, address);
            } else if (r.PointerLevel) {
                MEMBER slot{};
                slot.Indirections = 1;
                ReadPointer(&slot, address, 0);
            } else {
                MEMBER element{};
                element.DataType = r.Kind;
                element.ElementSize = static_cast<uint32_t>(r.ElementSize);
                element.BitSize = static_cast<uint8_t>(r.ElementSize * 8 < 256 ? r.ElementSize * 8 : 0);
                element.Unsigned = r.Unsigned;
                ReadElement(&element, address);
            }
        }
    }

    void HandOverStringTables() {
        uint64_t tables = Header.StringTableCount;
        if (tables > S->m_RegionCount - 1) tables = S->m_RegionCount - 1;
        static const uint32_t kMemberNames[3] = {0x5B38401Cu, 0xD820A552u, 0xED7B03C9u};
        static const uint32_t kMissing[3] = {XQSERIALIZE::MISSING_STRING_TABLE_8, XQSERIALIZE::MISSING_STRING_TABLE_16,
                                             XQSERIALIZE::MISSING_STRING_TABLE_32};
        R* root = S->m_RootType;
        for (uint64_t i = S->m_RegionCount - tables; i < S->m_RegionCount; ++i) {
            XQSERIALIZE_REGION& r = Region(i);
            if (r.TableKind != XQSERIALIZE::STRINGS) continue;
            uint32_t width = static_cast<uint32_t>(r.ElementSize);
            if (width == 1 && r.Start[0] != 0) continue;  // the name table
            int table = width == 1 ? 0 : width == 2 ? 1 : 2;
            r.StringTable = static_cast<uint8_t>(width);
            MEMBER* m = root->IsEnum() ? nullptr : root->FindMember(kMemberNames[table]);
            if (!IsCharPointerMember(m, width)) {
                if (!(S->m_Flags & XQSERIALIZE::FLAG_BORROWED)) S->Error(kMissing[table]);
                continue;
            }
            if (r.Visit < 0) continue;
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

    // The whole stream into one working block, from a source that knows it holds that much.
    uint8_t* ReadWhole(XQREFLECTION_STREAM* source, const uint8_t* head, uint32_t fileSize) {
        auto* buffer = static_cast<uint8_t*>(S->AllocWorking(fileSize));
        if (buffer == nullptr) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return nullptr;
        }
        std::memcpy(buffer, head, 12);
        if (source->Read(buffer + 12, fileSize - 12ull) != fileSize - 12ull) {
            S->Error(XQSERIALIZE::READ_ERROR);
            return nullptr;
        }
        return buffer;
    }

    // The same from a source that cannot tell its size: the size field is outside data, so the
    // buffer grows with what the source delivers instead of taking that size up front.
    uint8_t* ReadGrowing(XQREFLECTION_STREAM* source, const uint8_t* head, uint32_t fileSize) {
        XQHEAPINTERFACE* heap = S->WorkingHeap ? S->WorkingHeap : get_global_heap();
        uint64_t capacity = fileSize < (uint64_t{1} << 16) ? fileSize : uint64_t{1} << 16;
        auto* growing = static_cast<uint8_t*>(XQHeap_Allocate(heap, capacity, 16, 0, 0, __LINE__, 0));
        uint64_t have = 12;
        if (growing != nullptr) std::memcpy(growing, head, 12);
        while (growing != nullptr && have < fileSize) {
            if (have == capacity) {
                capacity = capacity * 2 < fileSize ? capacity * 2 : fileSize;
                auto* bigger = static_cast<uint8_t*>(XQHeap_Reallocate(heap, growing, capacity, 16, 0, 0, __LINE__, 0));
                if (bigger == nullptr) {
                    XQHeap_Free(growing);
                    growing = nullptr;
                    break;
                }
                growing = bigger;
            }
            const uint64_t got = source->Read(growing + have, capacity - have);
            if (got == 0) {
                XQHeap_Free(growing);
                S->Error(XQSERIALIZE::READ_ERROR);
                return nullptr;
            }
            have += got;
        }
        if (growing == nullptr) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return nullptr;
        }
        auto* buffer = static_cast<uint8_t*>(S->AllocWorking(fileSize));
        if (buffer != nullptr) std::memcpy(buffer, growing, fileSize);
        XQHeap_Free(growing);
        if (buffer == nullptr) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
        return buffer;
    }

    uint32_t Run(XQREFLECTION_STREAM* source, bool useStreamTypes) {
        if (source == nullptr) {
            S->Error(XQSERIALIZE::NO_INPUT);
            return S->Outcome();
        }
        uint8_t head[12];
        uint64_t got = source->Read(head, 12);
        uint32_t signature = 0, fileSize = 0, fileHash = 0;
        if (got >= 4) std::memcpy(&signature, head, 4);
        if (signature != XQSERIALIZE::SIGNATURE && signature != XQSERIALIZE::SIGNATURE_SWAPPED) {
            TextForm = true;
            return XQSerialize_LoadText(S, head, got, source);
        }
        if (got != 12) {
            S->Error(XQSERIALIZE::TRUNCATED_FILE);
            return S->Outcome();
        }
        std::memcpy(&fileSize, head + 4, 4);
        std::memcpy(&fileHash, head + 8, 4);
        if (signature == XQSERIALIZE::SIGNATURE_SWAPPED) {
            Bits.MsbFirst = true;
            fileSize = __builtin_bswap32(fileSize);
            fileHash = __builtin_bswap32(fileHash);
        }
        uint64_t remaining = source->Remaining();
        if (fileSize <= 12 || (remaining != ~0ull && remaining < fileSize - 12ull)) {
            S->Error(XQSERIALIZE::TRUNCATED_FILE);
            return S->Outcome();
        }
        uint8_t* buffer = remaining != ~0ull ? ReadWhole(source, head, fileSize) : ReadGrowing(source, head, fileSize);
        if (buffer == nullptr) return S->Outcome();
        if (xqreflection_hash::Crc32(buffer + 12, fileSize - 12ull) != fileHash) {
            S->Error(XQSERIALIZE::INVALID_FILE_HASH);
            return S->Outcome();
        }
        Bits.Data = buffer;
        Bits.SizeBits = static_cast<uint64_t>(fileSize) * 8;
        WorkLimit = 64 * Bits.SizeBits + (uint64_t{1} << 20);
        RegionBytesLeft = RegionBytesAllowed = RegionBudget(fileSize);
        ReadObject(Descriptor("XQSERIALIZE::FILEHEADER"), reinterpret_cast<uint8_t*>(&Header));
        S->m_Flags = Header.Flags;
        if (Header.FileFormatHash != FileFormatHash()) {
            S->Error(XQSERIALIZE::FORMAT_HASH_MISMATCH);
            return S->Outcome();
        }
        if (!ReadSchema() || !ChooseWorkingTypes(useStreamTypes)) return S->Outcome();
        if (S->m_FirstWarning == XQSERIALIZE::MISSING_MEMBER && S->m_LastWarning == XQSERIALIZE::MISSING_MEMBER)
            S->m_FirstWarning = S->m_LastWarning = XQSERIALIZE::SUCCESS;
        if (!ReadRegionTable()) return S->Outcome();
        for (uint64_t i = 0; i < S->m_RegionCount && !Bits.Overrun; ++i) ReadRegionContents(Region(i));
        if (!TerminatorsPresent(S->m_Regions, S->m_RegionCount)) S->Error(XQSERIALIZE::CORRUPT_FILE);
        if (!PointerSlotsFit(S->m_Regions, S->m_RegionCount,
                             static_cast<uint64_t*>(S->AllocWorking(S->m_RegionCount * sizeof(uint64_t)))))
            S->Error(XQSERIALIZE::INVALID_POINTER);
        // Texts point into string tables: a table must end in a terminator.
        for (uint64_t i = 0; i < S->m_RegionCount; ++i) {
            XQSERIALIZE_REGION& r = Region(i);
            if (r.TableKind != XQSERIALIZE::STRINGS) continue;
            uint8_t zero[8] = {};
            if (std::memcmp(r.End - r.ElementSize, zero, r.ElementSize) != 0) S->Error(XQSERIALIZE::CORRUPT_FILE);
        }
        uint64_t before = Bits.Position;
        uint64_t trailer = Bits.Read(32);
        if (Bits.Overrun || trailer != (before & 0xFFFFFFFFu)) {
            S->Error(XQSERIALIZE::CORRUPT_FILE);
            return S->Outcome();
        }
        XQSERIALIZE_REGION& root = Region(0);
        if (root.Type == nullptr || root.PointerLevel || root.Type->IsEnum()) {
            S->Error(XQSERIALIZE::BAD_ROOT_REGION);
            return S->Outcome();
        }
        S->m_Root = root.Start;
        S->m_RootType = root.Type;
        HandOverStringTables();
        bool unreached = false;
        for (uint64_t i = 1; i < S->m_RegionCount; ++i) {
            XQSERIALIZE_REGION& r = Region(i);
            if (r.Visit >= 0) {
                if (r.Type != nullptr && r.Type == r.StreamType && !useStreamTypes)
                    S->Error(XQSERIALIZE::STREAM_TYPE_IN_USE);
                continue;
            }
            XQHeap_Free(r.Start);
            r.Start = nullptr;
            r.Owned = 0;
            if (!r.StringTable) unreached = true;
        }
        if (unreached && Identical) S->Warning(XQSERIALIZE::UNREACHED_REGION);
        if (root.Type == root.StreamType && !useStreamTypes) S->Error(XQSERIALIZE::STREAM_TYPE_IN_USE);
        return S->Outcome();
    }
};

uint32_t XQSERIALIZE::Load(XQREFLECTION_STREAM* source, bool useStreamTypes, uint32_t allocationFile,
                           int allocationLine) {
    Reset();
    m_FirstError = m_LastError = m_FirstWarning = m_LastWarning = SUCCESS;
    AllocationFile = allocationFile;
    AllocationLine = allocationLine;
    XQSERIALIZE_READER reader;
    reader.S = this;
    uint32_t result = reader.Run(source, useStreamTypes);
    if (m_FirstError != SUCCESS) Reset();  // a failed load leaves nothing allocated
    return result;
}
