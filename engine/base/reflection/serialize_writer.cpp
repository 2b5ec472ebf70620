// The stream writer: collects the regions reachable from the root, the types they use and the
// texts they point at, then writes header, schema, region table, contents and trailer.
#include <algorithm>

#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/serialize.h"
#include "engine/base/reflection/serialize_internal.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;
using R = XQREFLECTIONDATA;
using namespace xqserialize;

namespace {

constexpr uint64_t kLowAddress = 4096;
constexpr uint64_t kHighAddress = 1ull << 47;

struct TEXT {
    const uint8_t* Text;
    uint64_t Units;  // without the terminator
    uint32_t Hash;
    uint64_t Offset;  // in characters within its table
};

uint32_t SizeCode(uint64_t size) {
    uint32_t code = 0;
    while ((1ull << code) < size) ++code;
    return code;
}

}  // namespace

struct XQSERIALIZE_WRITER {
    XQSERIALIZE* S = nullptr;
    XQSERIALIZE_LIST<XQSERIALIZE_REGION> Regions;
    XQSERIALIZE_LIST<R*> Types;
    XQSERIALIZE_LIST<TEXT> Texts[3];  // 1-, 2- and 4-byte characters
    uint64_t TableRegion[3] = {~0ull, ~0ull, ~0ull};
    XQSERIALIZE_BITS Bits;
    uint32_t Flags = 0;
    uint32_t RegionBits = 0;
    uint32_t DataTypeBits = 0;

    void Free() {
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (Regions[i].Owned) XQHeap_Free(Regions[i].Start);
        Regions.Free();
        Types.Free();
        for (auto& t : Texts) t.Free();
        Bits.Bytes.Free();
    }

    // ---- collecting regions ----------------------------------------------------------------

    int64_t FindRegion(const uint8_t* address) {
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (address >= Regions[i].Start && address < Regions[i].End && !Regions[i].Merged) return int64_t(i);
        return -1;
    }

    // Adds a region unless an existing one already covers it; returns its index, or -1.
    int64_t AddRegion(uint8_t* start, uint64_t elementSize, uint64_t count, R* type, const MEMBER* element,
                      uint8_t pointerLevel, MEMBER* member, int level, bool* added) {
        *added = false;
        uint64_t address = reinterpret_cast<uint64_t>(start);
        if (address < kLowAddress || address >= kHighAddress) {
            S->Error(0x0B8E87F1u);  // "BAD_POINTER"
            return -1;
        }
        if (count == 0 || elementSize == 0) return -1;
        uint64_t bytes = elementSize * count;
        if (type != nullptr && count == 1 && type->Header->HasZeroSizeArray) {
            uint64_t full = type->GetSizeWithTrailingArray(start);
            if (full > bytes) bytes = full;
        }
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            XQSERIALIZE_REGION& r = Regions[i];
            if (start >= r.Start && start + bytes <= r.End) return int64_t(i);
        }
        XQSERIALIZE_REGION r{};
        r.Start = start;
        r.End = start + bytes;
        r.Type = type;
        r.ElementSize = elementSize;
        r.Count = count;
        r.Number = static_cast<uint32_t>(Regions.Count);
        r.PointerLevel = pointerLevel;
        r.Kind = static_cast<uint8_t>(
            pointerLevel ? uint32_t(R::VOID) : (type ? uint32_t(type->Header->DataType) : uint32_t(element->DataType)));
        r.Unsigned = (!pointerLevel && !type && element) ? element->Unsigned : 0;
        r.BigEndian = (!pointerLevel && !type && element) ? element->BigEndian : 0;
        r.VarSize = bytes > elementSize * count;
        r.Member = member;
        r.Level = level;
        if (!Regions.Push(r)) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return -1;
        }
        *added = true;
        return int64_t(Regions.Count - 1);
    }

    bool IsTextMember(const MEMBER* m, int level) const {
        return m->DataType == R::CHAR && level == m->Dimensions && m->Indirections == 1 && (m->ConstFlags & 2) &&
               !(m->BigEndian && m->ElementSize > 1) &&
               (m->ElementSize == 1 || m->ElementSize == 2 || m->ElementSize == 4);
    }

    int TableOf(uint32_t width) const { return width == 1 ? 0 : width == 2 ? 1 : 2; }

    void AddText(const uint8_t* text, uint32_t width) {
        uint64_t units = 0;
        auto unit = [&](uint64_t i) {
            uint32_t v = 0;
            std::memcpy(&v, text + i * width, width);
            return v;
        };
        while (unit(units) != 0) ++units;
        if (units == 0) return;  // empty texts use the table's leading empty string
        uint32_t hash = xqreflection_hash::Crc32(text, units * width);
        XQSERIALIZE_LIST<TEXT>& list = Texts[TableOf(width)];
        for (uint64_t i = 0; i < list.Count; ++i)
            if (list[i].Hash == hash && list[i].Units == units && std::memcmp(list[i].Text, text, units * width) == 0)
                return;
        if (!list.Push(TEXT{text, units, hash, 0})) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
    }

    // Number of elements a pointer slot of `level` leads to.
    uint64_t TargetCount(MEMBER* m, const uint8_t* memberAddress, const uint8_t* slot, int level) {
        const int total = m->Dimensions + m->Indirections;
        uint64_t n = m->GetCount(level == m->Dimensions ? memberAddress : nullptr, slot, level);
        if (m->IsZeroTerminatedLevel(level)) ++n;  // keep the terminator
        if (level + 1 == total && m->IsZeroTerminatedLevel(total)) n = m->GetCount(nullptr, slot, total) + 1;
        return n ? n : 1;
    }

    void FollowPointer(MEMBER* m, const uint8_t* memberAddress, uint8_t* slot, int level) {
        const int total = m->Dimensions + m->Indirections;
        const int pointerIndex = level - m->Dimensions;  // 0 for the first pointer level
        uint8_t* target;
        std::memcpy(&target, slot, 8);
        if (target == nullptr) return;
        if (IsTextMember(m, level)) {
            AddText(target, m->ElementSize);
            return;
        }
        if (m->ConstFlags & (1u << (pointerIndex + 1))) return;  // const data is not followed
        uint64_t n = TargetCount(m, memberAddress, slot, level);
        bool pointers = level + 1 < total;
        R* type = nullptr;
        uint64_t elementSize = 8;
        if (!pointers) {
            if (m->IsNamedKind()) {
                type = m->ResolveType();
                if (type == nullptr) {
                    S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                    return;
                }
                elementSize = type->Size();
            } else {
                elementSize = m->ElementSize;
                if (m->DataType < R::FLOAT) return;  // untyped memory is not followed
            }
        }
        bool added = false;
        AddRegion(target, elementSize, n, type, m, pointers ? 1 : 0, m, level + 1, &added);
    }

    void WalkObject(R* type, uint8_t* object, int depth) {
        if (type == nullptr || type->IsEnum() || depth > 64) return;
        int last = LastWritableMember(type);
        for (int i = 0; i <= last; ++i) {
            MEMBER* m = &type->Members[i];
            if (Skipped(m) || m->Extern) continue;
            uint8_t* address = static_cast<uint8_t*>(m->AddressIn(object));
            if (m->DataType == R::UNION && m->Indirections == 0 && m->Dimensions == 0) {
                R* u = m->ResolveType();
                if (u == nullptr || u->MemberCount == 0) continue;
                int alternative = m->TypeSelector ? m->GetSelectedAlternative(address) : 0;
                if (alternative < 0 || alternative >= u->MemberCount) continue;
                WalkMember(&u->Members[alternative], address + u->Members[alternative].Offset, depth);
                continue;
            }
            WalkMember(m, address, depth);
        }
        if (type->IsUnion()) return;
    }

    void WalkMember(MEMBER* m, uint8_t* address, int depth) {
        if (Skipped(m) || m->Extern) return;
        if (m->Indirections > 0) {
            uint64_t slots = m->GetTotalCount(address);
            for (uint64_t s = 0; s < slots; ++s) FollowPointer(m, address, address + s * 8, m->Dimensions);
            return;
        }
        if (IsEmbedded(m)) {
            R* t = m->ResolveType();
            if (t == nullptr || !(t->Header->HasPointers || t->Header->XQBaseClass)) return;
            uint64_t n = m->GetTotalCount(address);
            for (uint64_t e = 0; e < n; ++e) WalkObject(t, address + e * t->Size(), depth + 1);
        }
    }

    void WalkRegion(uint64_t index) {
        XQSERIALIZE_REGION r = Regions[index];  // a copy: the list may grow
        if (r.PointerLevel) {
            for (uint64_t s = 0; s < r.Count; ++s) FollowPointer(r.Member, nullptr, r.Start + s * 8, r.Level);
            return;
        }
        if (r.Type == nullptr || r.Type->IsEnum()) return;
        if (!(r.Type->Header->HasPointers || r.Type->Header->XQBaseClass)) return;
        for (uint64_t e = 0; e < r.Count; ++e) WalkObject(r.Type, r.Start + e * r.ElementSize, 0);
    }

    // Regions that another region contains or overlaps are absorbed into it.
    void MergeRegions() {
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            XQSERIALIZE_REGION& a = Regions[i];
            if (a.Merged) continue;
            for (uint64_t k = 0; k < Regions.Count; ++k) {
                if (k == i) continue;
                XQSERIALIZE_REGION& b = Regions[k];
                if (b.Merged) continue;
                bool inside = b.Start >= a.Start && b.Start < a.End;
                if (!inside) continue;
                if (b.Start == a.Start && b.End > a.End) continue;  // b is the larger one: it absorbs a
                if (b.End > a.End) {
                    // A partial overlap: only a run of the same element extends.
                    if (b.ElementSize != a.ElementSize || b.Type != a.Type || b.PointerLevel != a.PointerLevel ||
                        (b.Start - a.Start) % a.ElementSize != 0) {
                        S->Error(XQSERIALIZE::POINTER_MISMATCH);
                        continue;
                    }
                    a.End = b.End;
                    a.Count = (a.End - a.Start) / a.ElementSize;
                }
                b.Merged = 1;
                if (b.Number < a.Number) a.Number = b.Number;
            }
        }
        uint64_t kept = 0;
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (!Regions[i].Merged) Regions[kept++] = Regions[i];
        Regions.Count = kept;
        std::sort(Regions.Data, Regions.Data + Regions.Count,
                  [](const XQSERIALIZE_REGION& x, const XQSERIALIZE_REGION& y) { return x.Number < y.Number; });
    }

    // ---- types -----------------------------------------------------------------------------

    void AddType(R* type, XQSERIALIZE_LIST<R*>& visiting) {
        if (type == nullptr) return;
        for (uint64_t i = 0; i < visiting.Count; ++i)
            if (visiting[i] == type) return;
        visiting.Push(type);
        Types.Push(type);
        if (type->IsEnum()) return;
        int last = LastWritableMember(type);
        for (int i = 0; i <= last; ++i) {
            MEMBER* m = &type->Members[i];
            if (Skipped(m)) continue;
            if (m->Indirections == 0 && m->IsNamedKind()) {
                R* t = m->ResolveType();
                if (t == nullptr)
                    S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                else
                    AddType(t, visiting);
            }
            for (int d = 0; d < m->Dimensions; ++d)
                if (m->Array[d].IndexType) AddType(m->Array[d].ResolveIndexType(), visiting);
        }
    }

    uint32_t TypeIndex(R* type) {
        for (uint64_t i = 0; i < Types.Count; ++i)
            if (Types[i]->TypeName() == type->TypeName()) return static_cast<uint32_t>(i);
        return 0;
    }

    // ---- writing values --------------------------------------------------------------------

    void WriteEnumValue(R* type, MEMBER* m, const uint8_t* address) {
        int64_t value = m ? m->GetSignedValue(address) : type->GetEnumValue(address);
        if (m && m->Unsigned) value = static_cast<int64_t>(m->GetValue(address));
        int index = type->GetEnumIndexByValue(value);
        if (index < 0) {
            uint32_t answer =
                S->Ask(XQSERIALIZE::INVALID_ENUM_VALUE, &value, nullptr, m, const_cast<uint8_t*>(address), m, 0);
            index = answer == XQSERIALIZE::SUCCESS ? type->GetEnumIndexByValue(value) : -1;
            if (index < 0) {
                S->Error(answer == XQSERIALIZE::SUCCESS ? XQSERIALIZE::INVALID_ENUM_VALUE : answer);
                index = 0;
            }
        }
        Bits.Write(static_cast<uint64_t>(index), type->Header->MemberBits);
    }

    void WriteObject(R* type, uint8_t* object) {
        if (type == nullptr) {
            S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
            return;
        }
        if (type->IsEnum()) {
            WriteEnumValue(type, nullptr, object);
            return;
        }
        if (!type->Header->Constructable) {
            if (Flags & XQSERIALIZE::FLAG_BORROWED)
                S->Warning(XQSERIALIZE::NON_CONSTRUCTABLE_TYPE);
            else
                S->Error(XQSERIALIZE::NON_CONSTRUCTABLE_TYPE);
        }
        int last = LastWritableMember(type);
        if (type->IsUnion() && last > 0) last = 0;
        for (int i = 0; i <= last; ++i) {
            MEMBER* m = &type->Members[i];
            WriteMember(m, static_cast<uint8_t*>(m->AddressIn(object)));
        }
    }

    void WriteMember(MEMBER* m, uint8_t* address) {
        if (Skipped(m)) return;
        if (m->DataType == R::UNION && m->Indirections == 0 && m->Dimensions == 0) {
            R* u = m->ResolveType();
            if (u == nullptr || u->MemberCount == 0) {
                S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                return;
            }
            int alternative = m->TypeSelector ? m->GetSelectedAlternative(address) : 0;
            if (alternative < 0 || alternative >= u->MemberCount) {
                S->Error(XQSERIALIZE::MISSING_MEMBER);
                alternative = 0;
            }
            MEMBER* chosen = &u->Members[alternative];
            WriteMember(chosen, address + chosen->Offset);
            return;
        }
        if (m->Dimensions + m->Indirections == 0) {
            WriteElement(m, address);
            return;
        }
        WriteLevel(m, address, address, 0);
    }

    void WriteLevel(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level) {
        if (level >= m->Dimensions) {
            WritePointer(m, address, level);
            return;
        }
        uint64_t n = m->GetCount(level == 0 ? memberAddress : nullptr, address, level);
        if (m->IsZeroTerminatedLevel(level) && m->Array && n < m->Array[level].Count) ++n;  // with its terminator
        uint64_t stride = m->GetLevelStride(level);
        for (uint64_t i = 0; i < n; ++i) {
            uint8_t* e = address + i * stride;
            if (level + 1 < m->Dimensions || m->Indirections > 0)
                WriteLevel(m, memberAddress, e, level + 1);
            else
                WriteElement(m, e);
        }
    }

    void WriteElement(MEMBER* m, uint8_t* address) {
        switch (m->DataType) {
            case R::STRUCT:
            case R::UNION:
                WriteObject(m->ResolveType(), address);
                return;
            case R::ENUM: {
                R* e = m->ResolveType();
                if (e == nullptr) {
                    S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                    return;
                }
                WriteEnumValue(e, m, address);
                return;
            }
            case R::FLOAT:
            case R::INT:
            case R::BOOL:
            case R::CHAR:
                break;
            default:
                return;
        }
        if (IsFullWidthScalar(m)) {
            if (m->DataType == R::BOOL) {
                Bits.Write(m->GetValue(address) & 1, 1);
                return;
            }
            uint32_t bits = m->ElementSize * 8;
            if (bits > 64)
                Bits.Write128(m->GetValue128(address), bits > 128 ? 128 : bits);
            else
                Bits.Write(m->GetValue(address), bits);
            return;
        }
        uint32_t bits = m->BitSize ? m->BitSize : m->ElementSize * 8;
        if (bits > 64)
            Bits.Write128(m->GetValue128(address), bits > 128 ? 128 : bits);
        else
            Bits.Write(m->GetValue(address), bits);
    }

    // Compatible target: the pointer's element is what the region element is.
    bool Compatible(MEMBER* d, R* regionType, uint8_t kind, uint64_t size, bool isUnsigned, bool pointers) {
        if (pointers) return d->Indirections >= 2;
        if (d->IsNamedKind()) {
            R* t = d->ResolveType();
            if (t == nullptr || regionType == nullptr) return false;
            return t->TypeName() == regionType->TypeName() || regionType->GetBaseClassOffset(t->TypeName()) == 0;
        }
        if (regionType != nullptr) return false;
        if (d->DataType != kind || d->ElementSize != size) return false;
        return size < 2 || d->Unsigned == isUnsigned;
    }

    void WriteRegionReference(uint64_t regionIndex, uint64_t element) {
        Bits.Write(regionIndex, RegionBits);
        Bits.Write(element, Regions[regionIndex].IndexBits);
    }

    int MemberAt(R* type, uint64_t offset, const MEMBER* d) {
        for (int i = 0; i < type->MemberCount; ++i) {
            MEMBER* m = &type->Members[i];
            if (Skipped(m) || m->Indirections) continue;
            if (m->BitOffset != 0 || (m->IsScalarKind() && !IsFullWidthScalar(m))) continue;
            uint64_t bytes = m->GetTotalCount(nullptr) * (m->ElementSize ? m->ElementSize : 1);
            if (offset >= m->Offset && offset < m->Offset + bytes) {
                if (IsEmbedded(m) || !d->IsNamedKind() || d->DataType == m->DataType) return i;
            }
        }
        return -1;
    }

    void WritePointer(MEMBER* m, uint8_t* slot, int level) {
        uint8_t* target;
        std::memcpy(&target, slot, 8);
        if (target == nullptr) {
            Bits.Write(0, 2);
            return;
        }
        const int total = m->Dimensions + m->Indirections;
        int64_t region = m->Extern ? -1 : FindRegion(target);
        if (region < 0 && !m->Extern && IsTextMember(m, level)) {
            int table = TableOf(m->ElementSize);
            uint64_t offset = TextOffset(table, target, m->ElementSize);
            if (offset != ~0ull && TableRegion[table] != ~0ull) {
                Bits.Write(2, 2);
                WriteRegionReference(TableRegion[table], offset);
                return;
            }
        }
        if (region < 0) {
            uint64_t id = reinterpret_cast<uint64_t>(target);
            uint32_t answer = S->Ask(XQSERIALIZE::UNRESOLVED_POINTER, &id, nullptr, m, slot, m, level);
            if (answer != XQSERIALIZE::SUCCESS) {
                S->Error(answer);
                id = 0;
            }
            uint32_t bits = 1u << (Flags & XQSERIALIZE::FLAG_EXTERNAL_BITS_MASK);
            if (bits < 64 && (id >> bits) != 0) S->Error(XQSERIALIZE::EXTERNAL_ID_TOO_WIDE);
            Bits.Write(1, 2);
            Bits.Write(id, bits > 64 ? 64 : bits);
            return;
        }
        XQSERIALIZE_REGION& r = Regions[static_cast<uint64_t>(region)];
        uint64_t delta = static_cast<uint64_t>(target - r.Start);
        uint64_t stride = r.PointerLevel ? 8 : r.ElementSize;
        uint64_t element = r.VarSize ? 0 : delta / stride;
        uint64_t inner = r.VarSize ? delta : delta % stride;
        bool pointers = level + 1 < total;
        if (inner == 0 && Compatible(m, r.Type, r.Kind, r.ElementSize, r.Unsigned, r.PointerLevel && pointers)) {
            Bits.Write(2, 2);
            WriteRegionReference(static_cast<uint64_t>(region), element);
            return;
        }
        if (r.Type == nullptr || r.Type->IsEnum() || pointers) {
            S->Error(XQSERIALIZE::POINTER_MISMATCH);
            Bits.Write(0, 2);
            return;
        }
        // Inside an element: the member path down to the target.
        R* type = r.Type;
        int index = MemberAt(type, inner, m);
        if (index < 0) {
            S->Error(XQSERIALIZE::POINTER_MISMATCH);
            Bits.Write(0, 2);
            return;
        }
        Bits.Write(3, 2);
        WriteRegionReference(static_cast<uint64_t>(region), element);
        Bits.Write(static_cast<uint64_t>(index), type->Header->MemberBits);
        for (int depth = 0; depth < 64; ++depth) {
            MEMBER* t = &type->Members[index];
            uint64_t elementSize = t->ElementSize ? t->ElementSize : 1;
            uint64_t within = inner - t->Offset;
            uint64_t elementIndex = within / elementSize;
            uint64_t rest = within % elementSize;
            bool deeper = false;
            if (IsEmbedded(t)) {
                R* tt = t->ResolveType();
                deeper = !(rest == 0 && m->IsNamedKind() && tt && Compatible(m, tt, tt->Kind(), tt->Size(), 0, false));
                Bits.Write(deeper ? 1 : 0, 1);
            } else if (rest != 0) {
                S->Error(POINTER_MISMATCH_CODE);
            }
            if (t->Dimensions) {
                bool open = t->Array[0].Count == 0;
                uint64_t count = t->GetTotalCount(nullptr);
                Bits.Write(elementIndex, open ? 32 : XQReflection_IndexWidth(count));
            }
            if (!deeper) return;
            type = t->ResolveType();
            inner = rest;
            index = MemberAt(type, inner, m);
            if (index < 0) {
                S->Error(XQSERIALIZE::POINTER_MISMATCH);
                index = 0;
            }
            bool single = type->MemberCount == 1 && type->Members[0].Name == 0;
            if (!single) Bits.Write(static_cast<uint64_t>(index), type->Header->MemberBits);
        }
    }
    static constexpr uint32_t POINTER_MISMATCH_CODE = 0x34647AC0u;

    uint64_t TextOffset(int table, const uint8_t* text, uint32_t width) {
        uint64_t units = 0;
        for (;; ++units) {
            uint32_t v = 0;
            std::memcpy(&v, text + units * width, width);
            if (v == 0) break;
        }
        if (units == 0) return 0;
        uint32_t hash = xqreflection_hash::Crc32(text, units * width);
        XQSERIALIZE_LIST<TEXT>& list = Texts[table];
        for (uint64_t i = 0; i < list.Count; ++i)
            if (list[i].Hash == hash && list[i].Units == units && std::memcmp(list[i].Text, text, units * width) == 0)
                return list[i].Offset;
        return ~0ull;
    }

    // ---- the whole stream ------------------------------------------------------------------

    bool BuildStringTables() {
        for (int table = 0; table < 3; ++table) {
            XQSERIALIZE_LIST<TEXT>& list = Texts[table];
            if (list.Count == 0) continue;
            uint32_t width = 1u << table;
            uint64_t units = 1;  // the leading empty string
            for (uint64_t i = 0; i < list.Count; ++i) {
                list[i].Offset = units;
                units += list[i].Units + 1;
            }
            units += 1;  // the closing zero
            XQHEAPINTERFACE* heap = S->ObjectHeap ? S->ObjectHeap : get_global_heap();
            auto* data =
                static_cast<uint8_t*>(XQHeap_Allocate(heap, units * width, 16, XQHEAP_FLAG_ZERO, 0, __LINE__, 0));
            if (data == nullptr) return false;
            std::memset(data, 0, units * width);
            for (uint64_t i = 0; i < list.Count; ++i)
                std::memcpy(data + list[i].Offset * width, list[i].Text, list[i].Units * width);
            XQSERIALIZE_REGION r{};
            r.Start = data;
            r.End = data + units * width;
            r.ElementSize = width;
            r.Count = units;
            r.Number = static_cast<uint32_t>(Regions.Count);
            r.Kind = R::CHAR;
            r.Unsigned = 1;
            r.StringTable = static_cast<uint8_t>(width);
            r.Owned = 1;
            if (!Regions.Push(r)) {
                XQHeap_Free(data);
                return false;
            }
            TableRegion[table] = Regions.Count - 1;
        }
        return true;
    }

    void FillRegionTable() {
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            XQSERIALIZE_REGION& r = Regions[i];
            uint64_t plus = (Flags & XQSERIALIZE::FLAG_HEAP_CHECK) ? 1 : 0;
            if (r.Type != nullptr) {
                r.TypeIndex = TypeIndex(r.Type);
                if (r.Count == 1 && r.Type->Header->HasZeroSizeArray) {
                    uint64_t trailing = r.Type->GetTrailingArrayCount(r.Start);
                    r.TableKind = trailing ? XQSERIALIZE::VAROBJECT : XQSERIALIZE::OBJECT;
                    r.VarSize = trailing != 0;
                    r.Count = trailing ? trailing : 1;
                } else {
                    r.TableKind = r.Count == 1 && i == 0 ? XQSERIALIZE::OBJECT
                                                         : (r.Count == 1 ? XQSERIALIZE::OBJECT : XQSERIALIZE::OBJECTS);
                }
            } else if (r.PointerLevel) {
                r.TableKind = XQSERIALIZE::POINTERS;
            } else {
                switch (r.Kind) {
                    case R::FLOAT:
                        r.TableKind = XQSERIALIZE::FLOATS;
                        break;
                    case R::BOOL:
                        r.TableKind = XQSERIALIZE::BOOLS;
                        break;
                    case R::CHAR:
                        r.TableKind = XQSERIALIZE::STRINGS;
                        break;
                    default:
                        r.TableKind = XQSERIALIZE::INTS;
                        break;
                }
            }
            bool single = r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT;
            r.IndexBits = single ? 0 : static_cast<uint8_t>(XQReflection_IndexWidth(r.Count + plus));
        }
    }

    void WriteSchema(uint32_t enumCountBits, uint32_t memberCountBits) {
        R* headerType = Descriptor("XQREFLECTIONDATA::HEADER");
        R* memberType = Descriptor("XQREFLECTIONDATA::MEMBER");
        R* arrayType = Descriptor("XQREFLECTIONDATA::ARRAY");
        Bits.Write(Types.Count - 1, DataTypeBits);
        if (Flags & XQSERIALIZE::FLAG_COMPACT_SCHEMA) {
            for (uint64_t i = 0; i < Types.Count; ++i) {
                Bits.Write(Types[i]->TypeName(), 32);
                Bits.Write(Types[i]->Header->TypeHash32, 32);
            }
            return;
        }
        for (uint64_t i = 0; i < Types.Count; ++i) {
            R* t = Types[i];
            WriteObject(headerType, reinterpret_cast<uint8_t*>(t->Header));
            if (t->IsEnum())
                Bits.Write(static_cast<uint64_t>(t->ValueCount), enumCountBits);
            else
                Bits.Write(static_cast<uint64_t>(LastWritableMember(t) + 1), memberCountBits);
        }
        for (uint64_t i = 0; i < Types.Count; ++i) {
            R* t = Types[i];
            if (t->IsEnum()) continue;
            int count = LastWritableMember(t) + 1;
            for (int k = 0; k < count; ++k) {
                R::MEMBER record = t->Members[k];
                if (Skipped(&t->Members[k])) {
                    // A member that is never written travels as an empty placeholder.
                    record.DataType = R::VOID;
                    record.ElementSize = 0;
                    record.BitSize = 0;
                    record.Indirections = 0;
                    record.Dimensions = 0;
                    record.TypeName = 0;
                }
                WriteObject(memberType, reinterpret_cast<uint8_t*>(&record));
            }
        }
        for (uint64_t i = 0; i < Types.Count; ++i) {
            R* t = Types[i];
            if (t->IsEnum()) continue;
            int count = LastWritableMember(t) + 1;
            for (int k = 0; k < count; ++k) {
                if (Skipped(&t->Members[k])) continue;
                for (int d = 0; d < t->Members[k].Dimensions; ++d)
                    WriteObject(arrayType, reinterpret_cast<uint8_t*>(&t->Members[k].Array[d]));
            }
        }
        for (uint64_t i = 0; i < Types.Count; ++i) {
            R* t = Types[i];
            if (!t->IsEnum()) continue;
            if (t->Header->SequentialEnum) {
                for (int k = 0; k < t->ValueCount; ++k) Bits.Write(t->Values[k].Name, 32);
                continue;
            }
            if (t->ValueCount == 0) continue;
            int64_t lowest = 0, highest = 0;
            for (int k = 0; k < t->ValueCount; ++k) {
                lowest = std::min<int64_t>(lowest, t->Values[k].Value);
                highest = std::max<int64_t>(highest, t->Values[k].Value);
            }
            uint64_t bias = static_cast<uint64_t>(-lowest);
            uint64_t span = static_cast<uint64_t>(highest) + bias;
            uint32_t width =
                static_cast<uint32_t>(std::max(XQReflection_ValueWidth(span), XQReflection_ValueWidth(bias)));
            if (width > 31) {
                S->Error(XQSERIALIZE::OUT_OF_RANGE_ENUM_VALUE);
                width = 31;
            }
            Bits.Write(width, 5);
            Bits.Write(bias, width);
            for (int k = 0; k < t->ValueCount; ++k) {
                Bits.Write(t->Values[k].Name, 32);
                if (width) Bits.Write(static_cast<uint64_t>(t->Values[k].Value) + bias, width);
            }
        }
    }

    uint32_t Run(XQREFLECTION_STREAM* target, void* root, R* rootType, uint32_t flags) {
        Regions.Heap = Types.Heap = Bits.Bytes.Heap = S->WorkingHeap;
        for (auto& t : Texts) t.Heap = S->WorkingHeap;
        if (target == nullptr) {
            S->Error(XQSERIALIZE::NO_OUTPUT);
            return S->Outcome();
        }
        if (!(flags & XQSERIALIZE::FLAG_BORROWED)) flags |= XQSERIALIZE::FLAG_HEAP_CHECK;
        flags &= ~XQSERIALIZE::FLAG_NO_HEADER;
        Flags = flags;
        if (root == nullptr) {
            S->Error(XQSERIALIZE::MISSING_ROOT_OBJECT);
            return S->Outcome();
        }
        if (rootType == nullptr || rootType->Header == nullptr) {
            S->Error(XQSERIALIZE::NO_ROOT_TYPE);
            return S->Outcome();
        }
        if (!rootType->Header->XQBaseClass && !(flags & XQSERIALIZE::FLAG_BORROWED)) {
            S->Error(XQSERIALIZE::ROOT_NOT_BASECLASS);
            return S->Outcome();
        }
        bool added = false;
        if (AddRegion(static_cast<uint8_t*>(root), rootType->Size(), 1, rootType, nullptr, 0, nullptr, 0, &added) !=
            0) {
            S->Error(XQSERIALIZE::ROOT_NOT_ADDED);
            return S->Outcome();
        }
        for (uint64_t i = 0; i < Regions.Count; ++i) WalkRegion(i);
        MergeRegions();
        if (Regions.Count == 0) {
            S->Error(XQSERIALIZE::NO_REGIONS);
            return S->Outcome();
        }
        XQSERIALIZE_LIST<R*> visiting;
        visiting.Heap = S->WorkingHeap;
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (Regions[i].Type) AddType(Regions[i].Type, visiting);
        visiting.Free();
        std::sort(Types.Data, Types.Data + Types.Count, [](R* a, R* b) { return a->TypeName() < b->TypeName(); });
        if (!BuildStringTables()) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
        FillRegionTable();

        uint32_t enumCount = 0, memberCount = 0, stringTables = 0;
        uint64_t largest = 0;
        for (uint64_t i = 0; i < Types.Count; ++i) {
            if (Types[i]->IsEnum())
                enumCount = std::max<uint32_t>(enumCount, static_cast<uint32_t>(Types[i]->ValueCount));
            else
                memberCount = std::max<uint32_t>(memberCount, static_cast<uint32_t>(LastWritableMember(Types[i]) + 1));
        }
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            if (Regions[i].TableKind != XQSERIALIZE::OBJECT && Regions[i].TableKind != XQSERIALIZE::VAROBJECT)
                largest = std::max(largest, Regions[i].Count);
            if (Regions[i].StringTable) ++stringTables;
        }
        RegionBits = static_cast<uint32_t>(XQReflection_IndexWidth(Regions.Count));
        DataTypeBits = static_cast<uint32_t>(XQReflection_IndexWidth(Types.Count));

        XQSERIALIZE::FILEHEADER header{};
        header.Signature = XQSERIALIZE::SIGNATURE;
        header.FileFormatHash = FileFormatHash();
        header.RootObjectTypeName = rootType->TypeName();
        header.Flags = flags;
        header.Version = 0;
        header.EnumCountBits = static_cast<uint32_t>(XQReflection_ValueWidth(enumCount));
        header.MemberCountBits = static_cast<uint32_t>(XQReflection_ValueWidth(memberCount));
        header.DataTypeBits = DataTypeBits;
        header.RegionBits = RegionBits;
        header.RegionArrayBits = static_cast<uint32_t>(XQReflection_ValueWidth(largest));
        header.StringTableCount = stringTables;
        WriteObject(Descriptor("XQSERIALIZE::FILEHEADER"), reinterpret_cast<uint8_t*>(&header));
        if (Types.Count > 0) WriteSchema(header.EnumCountBits, header.MemberCountBits);

        Bits.Write(Regions.Count - 1, RegionBits);
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            XQSERIALIZE_REGION& r = Regions[i];
            Bits.Write(r.TableKind, 3);
            switch (r.TableKind) {
                case XQSERIALIZE::OBJECT:
                    Bits.Write(r.TypeIndex, DataTypeBits);
                    break;
                case XQSERIALIZE::VAROBJECT:
                    Bits.Write(r.TypeIndex, DataTypeBits);
                    Bits.Write(r.Count, 32);
                    break;
                case XQSERIALIZE::OBJECTS:
                    Bits.Write(r.TypeIndex, DataTypeBits);
                    Bits.Write(r.Count, header.RegionArrayBits);
                    break;
                case XQSERIALIZE::POINTERS:
                    Bits.Write(r.Count, header.RegionArrayBits);
                    break;
                case XQSERIALIZE::INTS:
                    Bits.Write(r.Unsigned, 1);
                    [[fallthrough]];
                default:
                    Bits.Write(SizeCode(r.ElementSize), 3);
                    Bits.Write(r.Count, header.RegionArrayBits);
                    break;
            }
        }
        for (uint64_t i = 0; i < Regions.Count; ++i) WriteRegionContents(Regions[i]);

        uint64_t before = Bits.Position;
        Bits.Write(before & 0xFFFFFFFFu, 32);
        if (Bits.Position % 8) Bits.Write(0, 8 - Bits.Position % 8);
        if (Bits.Failed) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return S->Outcome();
        }
        uint64_t size = Bits.Bytes.Count;
        if (size >= (1ull << 32) || before >= (1ull << 32)) {
            S->Error(XQSERIALIZE::STREAM_TOO_LONG);
            return S->Outcome();
        }
        uint32_t fileSize = static_cast<uint32_t>(size);
        std::memcpy(Bits.Bytes.Data + 4, &fileSize, 4);
        uint32_t hash = xqreflection_hash::Crc32(Bits.Bytes.Data + 12, size - 12);
        std::memcpy(Bits.Bytes.Data + 8, &hash, 4);
        if (S->FirstError() != XQSERIALIZE::SUCCESS) return S->Outcome();  // nothing half-written
        if (target->Write(Bits.Bytes.Data, size) != size) S->Error(XQSERIALIZE::WRITE_ERROR);
        return S->Outcome();
    }

    void WriteRegionContents(XQSERIALIZE_REGION& r) {
        if (r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT) {
            WriteObject(r.Type, r.Start);
            return;
        }
        for (uint64_t e = 0; e < r.Count; ++e) {
            uint8_t* address = r.Start + e * (r.PointerLevel ? 8 : r.ElementSize);
            if (r.Type != nullptr) {
                WriteObject(r.Type, address);
            } else if (r.PointerLevel) {
                WritePointer(r.Member, address, r.Level);
            } else {
                MEMBER element{};
                element.DataType = r.Kind;
                element.ElementSize = static_cast<uint32_t>(r.ElementSize);
                element.BitSize = static_cast<uint8_t>(r.ElementSize * 8 < 256 ? r.ElementSize * 8 : 0);
                element.Unsigned = r.Unsigned;
                element.BigEndian = r.BigEndian;
                WriteElement(&element, address);
            }
        }
    }
};

uint32_t XQSERIALIZE::Save(XQREFLECTION_STREAM* target, void* root, XQREFLECTIONDATA* rootType, int form,
                           uint32_t flags) {
    Reset();
    m_FirstError = m_LastError = m_FirstWarning = m_LastWarning = SUCCESS;
    if (form != 0) {
        Error(NO_OUTPUT);  // the text form needs the JSON writer
        return Outcome();
    }
    XQSERIALIZE_WRITER writer;
    writer.S = this;
    uint32_t result = writer.Run(target, root, rootType, flags);
    writer.Free();
    Reset();
    return result;
}
