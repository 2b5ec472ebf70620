// The stream writer: collects the regions reachable from the root, the types they use and the
// texts they point at, then writes header, schema, region table, contents and trailer.
#include <algorithm>
#include <cstdio>

#include "engine/base/json/json_writer.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_json_writer.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/serialize.h"
#include "engine/base/reflection/serialize_internal.h"
#include "engine/base/reflection/serialize_walk_internal.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/typeid/base_class.h"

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
    R* RootType = nullptr;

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
        if (type != nullptr && type->Header->XQBaseClass && pointerLevel == 0) {
            if (!ResolveDynamicType(&start, &type, &elementSize, count)) return -1;
        }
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

    // Objects of a class derived from the root class are saved under the descriptor of their
    // dynamic class, which they name through their reflection query: a single object reached
    // through a base pointer is moved to its most derived start and its full type. An object whose
    // class names no descriptor is saved as the type it was reached through.
    bool ResolveDynamicType(uint8_t** start, R** type, uint64_t* elementSize, uint64_t count) {
        auto vtableAt = [](const uint8_t* object) {
            uint64_t word;
            std::memcpy(&word, object, 8);
            return word;
        };
        uint64_t vtable = vtableAt(*start);
        if (vtable < kLowAddress || vtable >= kHighAddress || (vtable & 7) != 0) {
            S->Error(XQSERIALIZE::BAD_VTABLE);
            return false;
        }
        auto* object = reinterpret_cast<XQBASECLASS*>(*start);
        R* dynamic = object->GetReflectionNode();
        if (dynamic == nullptr || dynamic == *type) {
            for (uint64_t e = 1; e < count; ++e) {
                if (vtableAt(*start + e * *elementSize) != vtable) {
                    S->Error(XQSERIALIZE::MIXED_CLASSES_IN_ARRAY);
                    return false;
                }
            }
            return true;
        }
        if (count > 1) {
            S->Error(XQSERIALIZE::DERIVED_CLASS_IN_ARRAY);
            return false;
        }
        // The class must derive from the declared type; the cast by the object's own type id
        // gives the start of the most derived object.
        void* full = object->Cast(object->TypeId(), object);
        int64_t baseOffset = dynamic->GetBaseClassOffset((*type)->TypeName());
        if (dynamic->Header == nullptr || dynamic->IsEnum() || full == nullptr || baseOffset < 0 ||
            static_cast<uint8_t*>(full) + baseOffset != *start) {
            S->Error(XQSERIALIZE::DYNAMIC_CAST_FAILED);
            return false;
        }
        *start = static_cast<uint8_t*>(full);
        *type = dynamic;
        *elementSize = dynamic->Size();
        return true;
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
        return n;  // 0 only for a counted pointer whose count is 0: it leads to nothing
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
        if (n == 0) return;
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

    // ---- the shared member walk (serialize_walk_internal.h) -----------------------------------

    XQSERIALIZE_MEMBER_WALK<XQSERIALIZE_WRITER> Walk{this};

    void WriteObject(R* type, uint8_t* object) { Walk.Object(type, object); }
    void WriteElement(MEMBER* m, uint8_t* address) { Walk.Element(m, address); }

    bool Stopped() const { return false; }
    void Error(uint32_t code) { S->Error(code); }
    void NonConstructable() {
        if (Flags & XQSERIALIZE::FLAG_BORROWED)
            S->Warning(XQSERIALIZE::NON_CONSTRUCTABLE_TYPE);
        else
            S->Error(XQSERIALIZE::NON_CONSTRUCTABLE_TYPE);
    }
    void OnElement() {}
    void EnumValue(R* type, MEMBER* m, uint8_t* address) { WriteEnumValue(type, m, address); }
    void Scalar(MEMBER* m, uint8_t* address, uint32_t bits) {
        if (bits > 64)
            Bits.Write128(m->GetValue128(address), bits);
        else
            Bits.Write(m->GetValue(address), bits);
    }
    void Pointer(MEMBER* m, uint8_t* slot, int level) { WritePointer(m, slot, level); }
    // A level writes its current count of elements (a zero-terminated one with its terminator).
    void ArrayLevel(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level) {
        uint64_t n = m->GetCount(level == 0 ? memberAddress : nullptr, address, level);
        if (m->IsZeroTerminatedLevel(level) && m->Array && n < m->Array[level].Count) ++n;  // with its terminator
        uint64_t stride = m->GetLevelStride(level);
        for (uint64_t i = 0; i < n; ++i) Walk.Next(m, memberAddress, address + i * stride, level);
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
        if (target == nullptr || CountsNoElements(m, slot, level)) {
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

    bool Collect(XQREFLECTION_STREAM* target, void* root, R* rootType, uint32_t flags, bool text) {
        Regions.Heap = Types.Heap = Bits.Bytes.Heap = S->WorkingHeap;
        for (auto& t : Texts) t.Heap = S->WorkingHeap;
        if (target == nullptr) {
            S->Error(XQSERIALIZE::NO_OUTPUT);
            return false;
        }
        if (!(flags & XQSERIALIZE::FLAG_BORROWED)) flags |= XQSERIALIZE::FLAG_HEAP_CHECK;
        if (!text) flags &= ~XQSERIALIZE::FLAG_NO_HEADER;
        Flags = flags;
        if (root == nullptr) {
            S->Error(XQSERIALIZE::MISSING_ROOT_OBJECT);
            return false;
        }
        if (rootType == nullptr || rootType->Header == nullptr) {
            S->Error(XQSERIALIZE::NO_ROOT_TYPE);
            return false;
        }
        if (!rootType->Header->XQBaseClass && !(flags & XQSERIALIZE::FLAG_BORROWED)) {
            S->Error(XQSERIALIZE::ROOT_NOT_BASECLASS);
            return false;
        }
        bool added = false;
        if (AddRegion(static_cast<uint8_t*>(root), rootType->Size(), 1, rootType, nullptr, 0, nullptr, 0, &added) !=
            0) {
            S->Error(XQSERIALIZE::ROOT_NOT_ADDED);
            return false;
        }
        RootType = Regions[0].Type;  // the dynamic class of a polymorphic root
        for (uint64_t i = 0; i < Regions.Count; ++i) WalkRegion(i);
        MergeRegions();
        if (Regions.Count == 0) {
            S->Error(XQSERIALIZE::NO_REGIONS);
            return false;
        }
        XQSERIALIZE_LIST<R*> visiting;
        visiting.Heap = S->WorkingHeap;
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (Regions[i].Type) AddType(Regions[i].Type, visiting);
        visiting.Free();
        std::sort(Types.Data, Types.Data + Types.Count, [](R* a, R* b) { return a->TypeName() < b->TypeName(); });
        if (!text && !BuildStringTables()) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
        FillRegionTable();
        return true;
    }

    uint32_t Run(XQREFLECTION_STREAM* target, void* root, R* rootType, uint32_t flags) {
        if (!Collect(target, root, rootType, flags, false)) return S->Outcome();
        flags = Flags;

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
        header.RootObjectTypeName = RootType->TypeName();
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

// ---- the JSON form ------------------------------------------------------------------------------

namespace {
const char* const kKindKeys[8] = {"Object", "VarObject", "Objects", "Pointers", "Floats", "Ints", "Bools", "Strings"};
const char* const kDataTypeNames[10] = {"VOID", "FUNCTION", "VTABLE", "FLOAT",  "INT",
                                        "BOOL", "CHAR",     "ENUM",   "STRUCT", "UNION"};
}  // namespace

struct XQSERIALIZE_JSON_OUT : XQSERIALIZE_WRITER {
    XQJSON_WRITER* Json = nullptr;  // null during the first pass, which only names regions
    XQSTRING_TABLE* Names = nullptr;
    XQSERIALIZE_LIST<char*> Paths;
    char Path[1024] = {};
    size_t PathLength = 0;
    bool AfterArrow = false;
    char Scratch[64] = {};

    size_t Push(const char* prefix, const char* text) {
        size_t old = PathLength;
        for (const char* p = prefix; *p && PathLength + 1 < sizeof(Path); ++p) Path[PathLength++] = *p;
        for (const char* p = text; *p && PathLength + 1 < sizeof(Path); ++p) Path[PathLength++] = *p;
        Path[PathLength] = 0;
        return old;
    }
    void Pop(size_t old) {
        PathLength = old;
        Path[PathLength] = 0;
    }
    size_t PushMember(const char* name) {
        size_t old = Push(AfterArrow ? "" : ".", name);
        AfterArrow = false;
        return old;
    }
    size_t PushIndex(uint64_t index, const char* enumerator) {
        if (enumerator != nullptr) {
            size_t old = Push("[", enumerator);
            Push("", "]");
            return old;
        }
        std::snprintf(Scratch, sizeof(Scratch), "[%lu]", static_cast<unsigned long>(index));
        return Push("", Scratch);
    }

    const char* Name(uint32_t hash) {
        if (hash == 0) return "";
        const char* text = XQReflectionNameTable_Find(Names, hash);
        if (text == nullptr) S->Warning(0x36DB062Fu);  // "STRING_NOT_FOUND"
        return text;
    }
    const char* MemberKey(MEMBER* m) {
        const char* text = Name(m->Name ? m->Name : m->TypeName);
        if (text != nullptr) return text;
        std::snprintf(Scratch, sizeof(Scratch), "%u", m->Name ? m->Name : m->TypeName);
        return Scratch;
    }

    XQSERIALIZE_LIST<R*> Named;
    bool SkipPointers = false;

    void AddNames(R* type) {
        if (type == nullptr || type->Names == nullptr) return;
        for (uint64_t i = 0; i < Named.Count; ++i)
            if (Named[i] == type) return;
        Named.Push(type);
        for (const char* p = type->Names; *p; p += std::strlen(p) + 1) XQReflectionNameTable_Add(Names, p);
        for (int i = 0; i < type->MemberCount; ++i)
            if (type->Members[i].IsNamedKind()) AddNames(type->Members[i].ResolveType());
    }

    // ---- values ---------------------------------------------------------------------------

    void WriteEnum(R* e, int64_t value, const char* key) {
        int index = e->GetEnumIndexByValue(value);
        if (index < 0) {
            S->Error(XQSERIALIZE::INVALID_ENUM_VALUE);
            if (Json) Json->WriteInt64(key, value);
            return;
        }
        const char* text = XQReflectionNameTable_Find(Names, e->Values[index].Name);
        if (!Json) return;
        if (text)
            Json->WriteString(key, text);
        else
            Json->WriteInt(key, index);
    }

    void JElement(MEMBER* m, uint8_t* address, const char* key) {
        switch (m->DataType) {
            case R::STRUCT:
            case R::UNION:
                JObject(m->ResolveType(), address, key);
                return;
            case R::ENUM: {
                R* e = m->ResolveType();
                if (e == nullptr) {
                    S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
                    return;
                }
                WriteEnum(e, m->Unsigned ? static_cast<int64_t>(m->GetValue(address)) : m->GetSignedValue(address),
                          key);
                return;
            }
            default:
                break;
        }
        if (!Json) return;
        switch (m->DataType) {
            case R::BOOL:
                Json->WriteBool(key, m->GetValue(address) != 0);
                return;
            case R::FLOAT:
                if (m->ElementSize <= 4)
                    Json->WriteFloat(key, static_cast<float>(m->GetFloat(address)));
                else
                    Json->WriteDouble(key, m->GetFloat(address));
                return;
            case R::CHAR:
            case R::INT:
                if (m->ElementSize > 8) {
                    if (m->Unsigned)
                        Json->WriteUInt128(key, m->GetValue128(address));
                    else
                        Json->WriteInt128(key, m->GetSignedValue128(address));
                } else if (m->Unsigned || m->DataType == R::CHAR) {
                    Json->WriteUInt64(key, m->GetValue(address));
                } else {
                    Json->WriteInt64(key, m->GetSignedValue(address));
                }
                return;
            default:
                return;
        }
    }

    void JObject(R* type, uint8_t* object, const char* key) {
        if (type == nullptr) {
            S->Error(XQSERIALIZE::TYPE_NOT_FOUND);
            return;
        }
        if (type->IsEnum()) {
            WriteEnum(type, type->GetEnumValue(object), key);
            return;
        }
        if (type->IsNameHashWrapper() && type->Size() == 4) {
            uint32_t value;
            std::memcpy(&value, object, 4);
            const char* text = value ? XQReflectionNameTable_FindValue(Names, value) : "";
            if (Json) {
                if (text)
                    Json->WriteString(key, text);
                else
                    Json->WriteUInt32(key, value);
            }
            return;
        }
        if (type->MemberCount == 1 && type->Members[0].Name == 0 && type->Members[0].Dimensions > 0) {
            JArray(&type->Members[0], object, object, 0, key);
            return;
        }
        if (Json) Json->BeginObject(key);
        int last = LastWritableMember(type);
        if (type->IsUnion() && last > 0) last = 0;
        for (int i = 0; i <= last; ++i) {
            MEMBER* m = &type->Members[i];
            if (Skipped(m)) continue;
            // Members whose value is all zero are left out only while the schema is written.
            JValue(m, static_cast<uint8_t*>(m->AddressIn(object)), MemberKey(m));
        }
        if (Json) Json->End();
    }

    void JValue(MEMBER* m, uint8_t* address, const char* key) {
        if (Skipped(m)) return;
        if (SkipPointers && m->Indirections) {
            S->Warning(XQSERIALIZE::SKIPPED_POINTER);
            return;
        }
        bool arrow = AfterArrow;
        size_t old = PushMember(key);
        if (m->DataType == R::UNION && m->Indirections == 0 && m->Dimensions == 0) {
            R* u = m->ResolveType();
            int alternative = u && m->TypeSelector ? m->GetSelectedAlternative(address) : 0;
            if (u == nullptr || alternative < 0 || alternative >= u->MemberCount) {
                S->Error(XQSERIALIZE::MISSING_MEMBER);
            } else {
                MEMBER* chosen = &u->Members[alternative];
                if (chosen->Dimensions + chosen->Indirections)
                    JArray(chosen, address + chosen->Offset, address + chosen->Offset, 0, key);
                else
                    JElement(chosen, address + chosen->Offset, key);
            }
        } else if (m->Dimensions + m->Indirections == 0) {
            JElement(m, address, key);
        } else {
            JArray(m, address, address, 0, key);
        }
        Pop(old);
        AfterArrow = arrow;
    }

    void JArray(MEMBER* m, uint8_t* memberAddress, uint8_t* address, int level, const char* key) {
        if (level >= m->Dimensions) {
            JPointer(m, address, level, key);
            return;
        }
        uint64_t n = m->GetCount(level == 0 ? memberAddress : nullptr, address, level);
        uint64_t stride = m->GetLevelStride(level);
        const bool inner = level + 1 == m->Dimensions && m->Indirections == 0;
        R* indexEnum = m->Array[level].IndexType ? m->Array[level].ResolveIndexType() : nullptr;
        if (inner && m->DataType == R::CHAR && indexEnum == nullptr && m->ElementSize <= 4) {
            // Characters up to the last non-zero one, split at zero characters.
            uint64_t end = n;
            auto unit = [&](uint64_t i) {
                uint32_t v = 0;
                std::memcpy(&v, address + i * m->ElementSize, m->ElementSize);
                return v;
            };
            while (end > 0 && unit(end - 1) == 0) --end;
            if (!Json) return;
            Json->BeginArray(key);
            uint64_t begin = 0;
            for (uint64_t i = 0; i <= end; ++i) {
                if (i < end && unit(i) != 0) continue;
                if (i > begin || i < end) {
                    const uint8_t* p = address + begin * m->ElementSize;
                    if (m->ElementSize == 1)
                        Json->WriteStringN(nullptr, reinterpret_cast<const char*>(p), i - begin);
                    else if (m->ElementSize == 2)
                        Json->WriteString16N(nullptr, reinterpret_cast<const char16_t*>(p), i - begin);
                    else
                        Json->WriteString32N(nullptr, reinterpret_cast<const char32_t*>(p), i - begin);
                }
                begin = i + 1;
            }
            Json->End();
            return;
        }
        if (Json) {
            if (indexEnum)
                Json->BeginObject(key);
            else
                Json->BeginArray(key);
        }
        for (uint64_t i = 0; i < n; ++i) {
            const char* enumerator = nullptr;
            if (indexEnum != nullptr) {
                if (i >= static_cast<uint64_t>(indexEnum->ValueCount)) break;
                enumerator = Name(indexEnum->Values[i].Name);
            }
            size_t old = PushIndex(i, enumerator);
            uint8_t* e = address + i * stride;
            if (!inner)
                JArray(m, memberAddress, e, level + 1, enumerator);
            else
                JElement(m, e, enumerator);
            Pop(old);
        }
        if (Json) Json->End();
    }

    void JPointer(MEMBER* m, uint8_t* slot, int level, const char* key) {
        uint8_t* target;
        std::memcpy(&target, slot, 8);
        if (target == nullptr || CountsNoElements(m, slot, level)) {
            if (Json) Json->WriteNull(key);
            return;
        }
        const int total = m->Dimensions + m->Indirections;
        int64_t region = m->Extern ? -1 : FindRegion(target);
        if (region < 0 && !m->Extern && IsTextMember(m, level)) {
            if (!Json) return;
            if (m->ElementSize == 1)
                Json->WriteString(key, reinterpret_cast<const char*>(target));
            else if (m->ElementSize == 2)
                Json->WriteString16(key, reinterpret_cast<const char16_t*>(target));
            else {
                uint64_t n = 0;
                while (reinterpret_cast<const char32_t*>(target)[n]) ++n;
                Json->WriteString32N(key, reinterpret_cast<const char32_t*>(target), n);
            }
            return;
        }
        if (region < 0) {
            uint64_t id = reinterpret_cast<uint64_t>(target);
            uint32_t answer = S->Ask(XQSERIALIZE::UNRESOLVED_POINTER, &id, nullptr, m, slot, m, level);
            if (answer != XQSERIALIZE::SUCCESS) S->Error(answer);
            if (!Json) return;
            Json->BeginArray(key);
            Json->WriteString(nullptr, "ext");
            Json->WriteUInt32(nullptr, static_cast<uint32_t>(id));
            if (id >> 32) Json->WriteUInt32(nullptr, static_cast<uint32_t>(id >> 32));
            Json->End();
            return;
        }
        XQSERIALIZE_REGION& r = Regions[static_cast<uint64_t>(region)];
        uint64_t delta = static_cast<uint64_t>(target - r.Start);
        uint64_t stride = r.PointerLevel ? 8 : r.ElementSize;
        uint64_t element = r.VarSize ? 0 : delta / stride;
        uint64_t inner = r.VarSize ? delta : delta % stride;
        bool pointers = level + 1 < total;
        bool start = inner == 0 && Compatible(m, r.Type, r.Kind, r.ElementSize, r.Unsigned, r.PointerLevel && pointers);
        char*& path = Paths[static_cast<uint64_t>(region)];
        if (!Json) {
            if (start && path == nullptr && region != 0) {
                path = static_cast<char*>(S->AllocWorking(PathLength + 1));
                if (path) std::memcpy(path, Path, PathLength + 1);
            }
            return;
        }
        if (path == nullptr) {
            S->Error(0x9B709106u);  // a pointer to a region without a path name
            Json->WriteNull(key);
            return;
        }
        Json->BeginArray(key);
        Json->WriteString(nullptr, path);
        if (r.TableKind != XQSERIALIZE::OBJECT && r.TableKind != XQSERIALIZE::VAROBJECT)
            Json->WriteUInt64(nullptr, element);
        if (!start) {
            R* type = r.Type;
            int index = type && !pointers ? MemberAt(type, inner, m) : -1;
            for (int depth = 0; depth < 64 && index >= 0; ++depth) {
                MEMBER* t = &type->Members[index];
                bool single = type->MemberCount == 1 && type->Members[0].Name == 0;
                if (!single) Json->WriteString(nullptr, MemberKey(t));
                uint64_t elementSize = t->ElementSize ? t->ElementSize : 1;
                uint64_t within = inner - t->Offset;
                uint64_t flat = within / elementSize;
                uint64_t rest = within % elementSize;
                for (int d = 0; d < t->Dimensions; ++d) {
                    uint64_t inside = 1;
                    for (int k = d + 1; k < t->Dimensions; ++k) inside *= t->Array[k].Count;
                    uint64_t at = flat / inside % (t->Array[d].Count ? t->Array[d].Count : ~0ull);
                    R* e = t->Array[d].IndexType ? t->Array[d].ResolveIndexType() : nullptr;
                    const char* text =
                        e && at < static_cast<uint64_t>(e->ValueCount) ? Name(e->Values[at].Name) : nullptr;
                    if (text)
                        Json->WriteString(nullptr, text);
                    else
                        Json->WriteUInt64(nullptr, at);
                }
                if (!IsEmbedded(t)) break;
                R* tt = t->ResolveType();
                if (rest == 0 && m->IsNamedKind() && tt && Compatible(m, tt, tt->Kind(), tt->Size(), 0, false)) break;
                type = tt;
                inner = rest;
                index = type ? MemberAt(type, inner, m) : -1;
            }
            if (index < 0) S->Error(XQSERIALIZE::POINTER_MISMATCH);
        }
        Json->End();
    }

    void RegionContents(uint64_t i) {
        XQSERIALIZE_REGION& r = Regions[i];
        const char* kind = kKindKeys[r.TableKind];
        Pop(0);
        Push("", Paths[i] ? Paths[i] : "");
        bool single = r.TableKind == XQSERIALIZE::OBJECT || r.TableKind == XQSERIALIZE::VAROBJECT;
        if (single) {
            Push("", "->");
            AfterArrow = true;
            JObject(r.Type, r.Start, kind);
            AfterArrow = false;
            return;
        }
        if (Json) Json->BeginArray(kind);
        for (uint64_t e = 0; e < r.Count; ++e) {
            size_t old = PushIndex(e, nullptr);
            uint8_t* address = r.Start + e * (r.PointerLevel ? 8 : r.ElementSize);
            if (r.Type != nullptr) {
                JObject(r.Type, address, nullptr);
            } else if (r.PointerLevel) {
                JPointer(r.Member, address, r.Level, nullptr);
            } else {
                MEMBER element{};
                element.DataType = r.Kind;
                element.ElementSize = static_cast<uint32_t>(r.ElementSize);
                element.BitSize = static_cast<uint8_t>(r.ElementSize * 8 < 256 ? r.ElementSize * 8 : 0);
                element.Unsigned = r.Unsigned;
                element.BigEndian = r.BigEndian;
                JElement(&element, address, nullptr);
            }
            Pop(old);
        }
        if (Json) Json->End();
    }

    void WriteDataTypes() {
        Json->BeginObject("DataTypes");
        for (uint64_t i = 0; i < Types.Count; ++i) {
            R* t = Types[i];
            const char* name = Name(t->TypeName());
            if (name == nullptr) continue;
            Json->BeginObject(name);
            Json->WriteString("DataType", kDataTypeNames[t->Kind()]);
            if (t->Header->SequentialEnum) Json->WriteBool("SequentialEnum", true);
            if (t->Header->Unsigned) Json->WriteBool("Unsigned", true);
            if (t->Header->HasZeroSizeArray) Json->WriteBool("HasZeroSizeArray", true);
            if (t->Header->HasPointers) Json->WriteBool("HasPointers", true);
            Json->WriteUInt32("Size", t->Size());
            Json->WriteUInt32("TypeHash32", t->Header->TypeHash32);
            if (t->IsEnum()) {
                Json->BeginObject("Values");
                for (int k = 0; k < t->ValueCount; ++k) {
                    const char* v = Name(t->Values[k].Name);
                    if (v == nullptr) continue;
                    if (t->Header->Unsigned)
                        Json->WriteUInt64(v, static_cast<uint64_t>(t->Values[k].Value));
                    else
                        Json->WriteInt64(v, t->Values[k].Value);
                }
                Json->End();
            } else {
                Json->BeginObject("Members");
                int last = LastWritableMember(t);
                for (int k = 0; k <= last; ++k) {
                    MEMBER* m = &t->Members[k];
                    if (Skipped(m)) continue;
                    Json->BeginObject(MemberKey(m));
                    const char* typeName = Name(m->TypeName);
                    if (typeName) Json->WriteString("TypeName", typeName);
                    if (m->Offset) Json->WriteUInt32("Offset", m->Offset);
                    bool builtin = m->IsScalarKind();
                    if (!builtin) {
                        Json->WriteUInt32("ElementSize", m->ElementSize);
                        Json->WriteString("DataType", kDataTypeNames[m->DataType]);
                    }
                    if (m->BitSize != m->ElementSize * 8u) Json->WriteUInt32("BitSize", m->BitSize);
                    if (m->BitOffset) Json->WriteUInt32("BitOffset", m->BitOffset);
                    if (m->Indirections) Json->WriteUInt32("Indirections", m->Indirections);
                    if (m->ArrayCountMarker) Json->WriteBool("ArrayCountMarker", true);
                    if (m->ZeroTerminate) Json->WriteBool("ZeroTerminate", true);
                    if (m->TypeSelector) Json->WriteBool("TypeSelector", true);
                    if (m->Extern) Json->WriteBool("Extern", true);
                    if (m->Dimensions) {
                        bool indexed = false;
                        for (int d = 0; d < m->Dimensions; ++d) indexed |= m->Array[d].IndexType != 0;
                        Json->BeginArray("Array");
                        for (int d = 0; d < m->Dimensions; ++d) {
                            if (!indexed) {
                                Json->WriteUInt32(nullptr, m->Array[d].Count);
                                continue;
                            }
                            Json->BeginObject(nullptr);
                            Json->WriteUInt32("Count", m->Array[d].Count);
                            const char* index = Name(m->Array[d].IndexType);
                            if (index) Json->WriteString("IndexType", index);
                            Json->End();
                        }
                        Json->End();
                    }
                    Json->End();
                }
                Json->End();
            }
            Json->End();
        }
        Json->End();
    }

    uint32_t RunJson(XQREFLECTION_STREAM* target, void* root, R* rootType, uint32_t flags) {
        if (!Collect(target, root, rootType, flags, true)) return S->Outcome();
        Names = XQReflectionNameTable_Create(S->WorkingHeap ? S->WorkingHeap : get_global_heap());
        Paths.Heap = S->WorkingHeap;
        if (Names == nullptr || !Paths.Reserve(Regions.Count)) {
            S->Error(XQSERIALIZE::OUT_OF_MEMORY);
            return S->Outcome();
        }
        for (uint64_t i = 0; i < Regions.Count; ++i) Paths.Push(nullptr);
        Paths[0] = const_cast<char*>("Root");
        Named.Heap = S->WorkingHeap;
        static const char* const kFixedNames[] = {
            "Object",  "VarObject", "Objects",  "Pointers", "Floats", "Ints",   "Bools",   "Strings", "Array",
            "byte",    "sbyte",     "short",    "long",     "int",    "int8",   "int16",   "int32",   "int64",
            "int128",  "int256",    "ubyte",    "ushort",   "ulong",  "uint",   "uint8",   "uint16",  "uint32",
            "uint64",  "uint128",   "uint256",  "half",     "double", "float",  "float16", "float32", "float64",
            "float80", "float128",  "float256", "bool",     "bool8",  "bool16", "bool32",  "bool64",  "bool128",
            "bool256", "char",      "char8",    "char16",   "char32", "s8",     "s16",     "s32",     "s64",
            "s128",    "s256",      "u8",       "u16",      "u32",    "u64",    "u128",    "u256",    "f16",
            "f32",     "f64",       "f80",      "f128",     "f256"};
        for (const char* n : kFixedNames) XQReflectionNameTable_Add(Names, n);
        for (uint64_t i = 0; i < Types.Count; ++i) AddNames(Types[i]);
        for (uint64_t i = 0; i < Regions.Count; ++i)
            if (Regions[i].PointerLevel && Regions[i].Member && Regions[i].Member->IsNamedKind())
                AddNames(Regions[i].Member->ResolveType());
        // First pass: every region is named by the first pointer that refers to one of its elements.
        for (uint64_t i = 0; i < Regions.Count; ++i) RegionContents(i);
        XQTEXT_BUFFER text(S->WorkingHeap);
        XQJSON_WRITER json(S->WorkingHeap, &text);
        Json = &json;
        json.BeginObject(nullptr);
        for (uint64_t i = 0; i < Regions.Count; ++i) {
            XQSERIALIZE_REGION& r = Regions[i];
            if (Paths[i] == nullptr) {
                S->Error(0x94422ED5u);  // a region no pointer reached has no name
                continue;
            }
            json.BeginObject(Paths[i]);
            if (r.Type != nullptr) {
                const char* name = Name(r.Type->TypeName());
                json.WriteString("DataType", name ? name : "");
            } else {
                // Primitive and pointer regions name their element too, so that they load back.
                const char* name = r.PointerLevel ? "Pointers" : nullptr;
                char builtin[16];
                if (!r.PointerLevel) {
                    const char* prefix = r.Kind == R::FLOAT  ? "f"
                                         : r.Kind == R::BOOL ? "bool"
                                         : r.Kind == R::CHAR ? "char"
                                         : r.Unsigned        ? "u"
                                                             : "s";
                    std::snprintf(builtin, sizeof(builtin), "%s%u", prefix, static_cast<unsigned>(r.ElementSize * 8));
                    name = builtin;
                }
                json.WriteString("DataType", name);
                if (!r.PointerLevel) json.WriteUInt32("BitSize", static_cast<uint32_t>(r.ElementSize * 8));
                if (r.TableKind == XQSERIALIZE::INTS && r.Unsigned) json.WriteBool("Unsigned", true);
            }
            if (r.TableKind == XQSERIALIZE::VAROBJECT || r.TableKind == XQSERIALIZE::STRINGS)
                json.WriteUInt64("ArrayCount", r.Count);
            RegionContents(i);
            json.End();
        }
        if (!(Flags & XQSERIALIZE::FLAG_COMPACT_SCHEMA)) WriteDataTypes();
        if (!(Flags & XQSERIALIZE::FLAG_NO_HEADER) && (Flags & ~0x180u) != 114u) json.WriteUInt32("Flags", Flags);
        json.End();
        if (json.HasError() || text.Failed()) S->Error(XQSERIALIZE::OUT_OF_MEMORY);
        if (S->FirstError() != XQSERIALIZE::SUCCESS) return S->Outcome();
        const char* all = text.Text();
        if (target->Write(all, text.Length()) != text.Length()) S->Error(XQSERIALIZE::WRITE_ERROR);
        return S->Outcome();
    }

    void FreeJson() {
        XQReflectionNameTable_Destroy(Names);
        Names = nullptr;
        Paths.Free();
        Named.Free();
    }
};

uint32_t XQSERIALIZE::WriteSingleObject(XQJSON_WRITER* json, const void* object, XQREFLECTIONDATA* type) {
    m_FirstError = m_LastError = m_FirstWarning = m_LastWarning = SUCCESS;
    if (json == nullptr) return Error(NO_OUTPUT), Outcome();
    if (object == nullptr) return Error(NO_INPUT), Outcome();
    if (type == nullptr || type->Header == nullptr) return Error(0x9ED63CCCu), Outcome();
    XQSERIALIZE_JSON_OUT writer;
    writer.S = this;
    writer.SkipPointers = true;
    writer.Json = json;
    writer.Named.Heap = WorkingHeap;
    writer.Names = XQReflectionNameTable_Create(WorkingHeap ? WorkingHeap : get_global_heap());
    if (writer.Names == nullptr) return Error(OUT_OF_MEMORY), Outcome();
    writer.AddNames(type);
    writer.JObject(type, static_cast<uint8_t*>(const_cast<void*>(object)), nullptr);
    writer.FreeJson();
    writer.Free();
    if (json->HasError()) Error(OUT_OF_MEMORY);
    return Outcome();
}

uint32_t XQSERIALIZE::Save(XQREFLECTION_STREAM* target, void* root, XQREFLECTIONDATA* rootType, int form,
                           uint32_t flags) {
    Reset();
    m_FirstError = m_LastError = m_FirstWarning = m_LastWarning = SUCCESS;
    if (form == 1) {
        XQSERIALIZE_JSON_OUT writer;
        writer.S = this;
        uint32_t result = writer.RunJson(target, root, rootType, flags);
        writer.FreeJson();
        writer.Free();
        Reset();
        return result;
    }
    XQSERIALIZE_WRITER writer;
    writer.S = this;
    uint32_t result = writer.Run(target, root, rootType, flags);
    writer.Free();
    Reset();
    return result;
}
