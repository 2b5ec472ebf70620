// The serialiser object: result words, callback, heaps and the shared member rules.
#include "engine/base/reflection/serialize.h"

#include <algorithm>
#include <cstring>

#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/reflection/serialize_internal.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;

namespace xqserialize {

namespace {
uint64_t TotalBytes(MEMBER* m) {
    uint64_t element = m->Indirections ? 8 : m->ElementSize;
    if (element == 0 && m->IsNamedKind()) {
        m->ResolveType();
        element = m->ElementSize;
    }
    if (element == 0) return 0;
    uint64_t n = element;
    for (int d = 0; d < m->Dimensions && m->Array != nullptr; ++d) {
        uint32_t count = m->Array[d].Count;
        if (count == 0) {
            if (d == 0 && m->ArrayCountMarker) continue;  // an open array counted at run time
            return 0;
        }
        n *= count;
    }
    return n;
}
}  // namespace

bool Skipped(MEMBER* m) {
    if (m->IsEmpty()) return true;
    if (m->Dimensions > 0 && m->Array == nullptr) return true;
    if (TotalBytes(m) == 0) return true;
    if (IsEmbedded(m)) {
        XQREFLECTIONDATA* t = m->ResolveType();
        if (t != nullptr && !HasWritableMember(t)) return true;
    }
    return false;
}

bool HasWritableMember(XQREFLECTIONDATA* type) { return LastWritableMember(type) >= 0; }

namespace {

// Whether an object of `type` holds an object of type `want` at byte `offset`: itself, or an
// embedded structure member, element by element (never a union's alternative, whose bytes may
// hold another one).
bool HoldsTypeAt(XQREFLECTIONDATA* type, uint64_t offset, XQREFLECTIONDATA* want, int depth) {
    if (type == nullptr || want == nullptr || depth > 32) return false;
    if (offset == 0 && (type == want || type->TypeName() == want->TypeName())) return true;
    if (type->IsEnum() || type->IsUnion()) return false;
    for (int i = 0; i < type->MemberCount; ++i) {
        MEMBER* m = &type->Members[i];
        if (m->Indirections != 0 || m->DataType != XQREFLECTIONDATA::STRUCT || offset < m->Offset) continue;
        XQREFLECTIONDATA* inner = m->ResolveType();
        if (inner == nullptr || inner->Size() == 0) continue;
        uint64_t elements = 1;
        bool open = false;
        for (int d = 0; d < m->Dimensions && m->Array != nullptr; ++d) {
            if (m->Array[d].Count == 0) open = true;
            elements *= m->Array[d].Count ? m->Array[d].Count : 1;
        }
        const uint64_t within = offset - m->Offset;
        if (!open && within / inner->Size() >= elements) continue;
        if (HoldsTypeAt(inner, within % inner->Size(), want, depth + 1)) return true;
    }
    return false;
}

}  // namespace

// Whether a pointer stored in `slot` (a level of member m) may lead to `target` inside region
// r: the region must hold every element the pointer's count promises; a level that leads to
// further pointers must reach pointer slots; a text must lie in a string table of its width; a
// polymorphic object must be one of the region's objects of a class derived from the
// pointer's; and a structure with pointers must be one the region's objects hold there, since
// whoever follows the pointer reads pointers out of it.
bool TargetFits(MEMBER* m, uint8_t* slot, int level, const uint8_t* target, XQSERIALIZE_REGION& r) {
    if (target < r.Start || target >= r.End) return false;
    const bool last = level + 1 >= m->Dimensions + m->Indirections;
    const uint64_t pointee = last ? m->ElementSize : 8;
    const uint64_t room = static_cast<uint64_t>(r.End - target);
    uint64_t count = 1;
    if (m->Dimensions == 0 && level == 0 && m->ArrayCountMarker) count = m->GetCount(slot, slot, 0);
    if (count == 0) return false;  // a counted pointer to nothing (CountsNoElements) fits no region
    if (pointee != 0 && count > room / pointee) return false;
    if (m->IsZeroTerminatedLevel(level) || m->IsZeroTerminatedLevel(level + 1)) {
        // Counted up to a zero element: the region must end in one, in step with the target.
        if (pointee == 0 || room % pointee != 0) return false;
        if (r.Terminator < pointee) r.Terminator = static_cast<uint32_t>(pointee);
    }
    if (!last) return r.PointerLevel != 0 && static_cast<uint64_t>(target - r.Start) % 8 == 0;
    if (m->DataType == XQREFLECTIONDATA::CHAR && m->Indirections == 1 && (m->ConstFlags & 2))
        return r.TableKind == XQSERIALIZE::STRINGS && r.ElementSize == m->ElementSize;
    if (m->DataType == XQREFLECTIONDATA::STRUCT || m->DataType == XQREFLECTIONDATA::UNION) {
        XQREFLECTIONDATA* t = m->ResolveType();
        if (t != nullptr && (t->Header->Polymorphic || t->Header->XQBaseClass)) {
            if (r.Type == nullptr || r.PointerLevel || r.ElementSize == 0) return false;
            int64_t base = r.Type == t ? 0 : r.Type->GetBaseClassOffset(t->TypeName());
            return base >= 0 && static_cast<uint64_t>(target - r.Start) % r.ElementSize == static_cast<uint64_t>(base);
        }
        if (t != nullptr && !t->IsEnum() && t->Header->HasPointers) {
            if (r.Type == nullptr || r.PointerLevel || r.ElementSize == 0) return false;
            uint64_t offset = static_cast<uint64_t>(target - r.Start);
            if (!r.VarSize) offset %= r.ElementSize;
            return HoldsTypeAt(r.Type, offset, t, 0);
        }
    }
    return true;
}

bool ExpectSlots(XQSERIALIZE_REGION& r, MEMBER* m, int level) {
    if (r.Expect == nullptr) {
        r.Expect = m;
        r.ExpectLevel = level;
        return true;
    }
    if (r.Expect == m && r.ExpectLevel == level) return true;
    // Another member may share the region when its remaining levels lead to the same element.
    const MEMBER* e = r.Expect;
    return e->Dimensions + e->Indirections - r.ExpectLevel == m->Dimensions + m->Indirections - level &&
           e->DataType == m->DataType && e->ElementSize == m->ElementSize && e->TypeName == m->TypeName;
}

bool PointerSlotsFit(XQSERIALIZE_REGION* regions, uint64_t count, uint64_t* order) {
    if (order == nullptr) return count == 0;
    for (uint64_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order, order + count,
              [regions](uint64_t a, uint64_t b) { return regions[a].Start < regions[b].Start; });
    auto regionAt = [&](const uint8_t* address) -> XQSERIALIZE_REGION* {
        uint64_t lo = 0, hi = count;  // the first region starting after the address
        while (lo < hi) {
            const uint64_t mid = (lo + hi) / 2;
            if (regions[order[mid]].Start <= address)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == 0) return nullptr;
        XQSERIALIZE_REGION* r = &regions[order[lo - 1]];
        return r->Start != nullptr && address < r->End ? r : nullptr;
    };
    // Checking a region may give the regions its slots reach their own expectation: repeat until
    // a pass finds nothing new (at most one pass per pointer level).
    for (bool progress = true; progress;) {
        progress = false;
        for (uint64_t i = 0; i < count; ++i) {
            XQSERIALIZE_REGION& p = regions[i];
            if (p.Expect == nullptr || p.ExpectChecked || !p.PointerLevel || p.Start == nullptr) continue;
            p.ExpectChecked = 1;
            progress = true;
            MEMBER* m = p.Expect;
            const int total = m->Dimensions + m->Indirections;
            for (uint8_t* slot = p.Start; slot + 8 <= p.End; slot += 8) {
                uint8_t* target;
                std::memcpy(&target, slot, 8);
                if (target == nullptr) continue;
                XQSERIALIZE_REGION* r = regionAt(target);
                if (r == nullptr) continue;  // stored by the caller's callback
                if (!TargetFits(m, slot, p.ExpectLevel, target, *r)) return false;
                if (p.ExpectLevel + 1 < total && !ExpectSlots(*r, m, p.ExpectLevel + 1)) return false;
            }
        }
    }
    return true;
}

bool CountsNoElements(MEMBER* m, const uint8_t* slot, int level) {
    return m->Dimensions == 0 && level == 0 && m->Indirections > 0 && m->ArrayCountMarker &&
           m->GetCount(slot, slot, 0) == 0;
}

bool TrailingCountFits(XQREFLECTIONDATA* type, const uint8_t* object, uint64_t bytes) {
    if (type == nullptr || type->IsEnum() || !type->Header->HasZeroSizeArray) return true;
    uint64_t offset = 0;
    MEMBER* m = type->FindTrailingArray(&offset);
    if (m == nullptr) return true;
    const uint64_t start = offset + m->Offset, stride = m->Array[0].Stride;
    const uint64_t room = bytes > start && stride ? (bytes - start) / stride : 0;
    return type->GetTrailingArrayCount(object) <= room;
}

bool TerminatorsPresent(XQSERIALIZE_REGION* regions, uint64_t count) {
    for (uint64_t i = 0; i < count; ++i) {
        const XQSERIALIZE_REGION& r = regions[i];
        if (r.Terminator == 0 || r.Start == nullptr) continue;
        const uint64_t size = static_cast<uint64_t>(r.End - r.Start);
        if (r.Terminator > size) return false;
        for (uint64_t k = size - r.Terminator; k < size; ++k)
            if (r.Start[k] != 0) return false;
    }
    return true;
}

int LastWritableMember(XQREFLECTIONDATA* type) {
    if (type == nullptr || type->IsEnum()) return -1;
    for (int i = type->MemberCount - 1; i >= 0; --i)
        if (!Skipped(&type->Members[i])) return i;
    return -1;
}

XQREFLECTIONDATA* Descriptor(const char* name) {
    uint32_t hash = xqreflection_hash::NameHash(name);
    XQREFLECTIONDATA* node = XQREFLECTION_Find(hash);
    if (node == nullptr) {
        XQReflection_RunRegistrations();
        node = XQREFLECTION_Find(hash);
    }
    return node;
}

uint32_t FileFormatHash() {
    const char* names[] = {"XQSERIALIZE::FILEHEADER", "XQREFLECTIONDATA::HEADER", "XQREFLECTIONDATA::MEMBER",
                           "XQREFLECTIONDATA::ARRAY", "XQREFLECTIONDATA::ENUMVALUE"};
    uint8_t bytes[20] = {};
    for (int i = 0; i < 5; ++i) {
        XQREFLECTIONDATA* node = Descriptor(names[i]);
        uint32_t h = node ? node->Header->TypeHash32 : 0;
        for (int k = 0; k < 4; ++k) bytes[i * 4 + k] = static_cast<uint8_t>(h >> (8 * k));
    }
    return xqreflection_hash::Crc32(bytes, sizeof(bytes));
}

}  // namespace xqserialize

XQSERIALIZE::XQSERIALIZE() = default;

XQSERIALIZE::~XQSERIALIZE() { Reset(); }

void XQSERIALIZE::Error(uint32_t code) {
    if (code == SUCCESS) return;
    if (m_FirstError == SUCCESS) m_FirstError = code;
    m_LastError = code;
}
void XQSERIALIZE::Warning(uint32_t code) {
    if (code == SUCCESS) return;
    if (m_FirstWarning == SUCCESS) m_FirstWarning = code;
    m_LastWarning = code;
}
uint32_t XQSERIALIZE::Outcome() const {
    if (m_FirstError != SUCCESS) return m_FirstError;
    return m_FirstWarning;
}

uint32_t XQSERIALIZE::Ask(uint32_t event, void* information, void* destination, MEMBER* destinationMember, void* source,
                          MEMBER* sourceMember, int level) {
    if (Callback == nullptr) return event;
    uint32_t answer =
        Callback(event, information, destination, destinationMember, source, sourceMember, level, CallbackUserData);
    return answer == 0 ? CALLBACK_ANSWERED_ZERO : answer;
}

void* XQSERIALIZE::AllocWorking(uint64_t bytes) {
    XQHEAPINTERFACE* heap = WorkingHeap ? WorkingHeap : get_global_heap();
    void* p = XQHeap_Allocate(heap, bytes ? bytes : 1, 16, XQHEAP_FLAG_ZERO, 0, __LINE__, 0);
    if (p == nullptr) return nullptr;
    std::memset(p, 0, bytes);
    if (m_WorkingBlockCount == m_WorkingBlockCapacity) {
        uint64_t capacity = m_WorkingBlockCapacity ? m_WorkingBlockCapacity * 2 : 32;
        void* grown = XQHeap_Reallocate(heap, m_WorkingBlocks, capacity * sizeof(void*), 16, 0, 0, __LINE__, 0);
        if (grown == nullptr) {
            XQHeap_Free(p);
            return nullptr;
        }
        m_WorkingBlocks = static_cast<void**>(grown);
        m_WorkingBlockCapacity = capacity;
    }
    m_WorkingBlocks[m_WorkingBlockCount++] = p;
    return p;
}

void XQSERIALIZE::FreeRegions(bool keepRoot) {
    for (uint64_t i = 0; i < m_RegionCount; ++i) {
        XQSERIALIZE_REGION& r = m_Regions[i];
        if (!r.Owned || r.Start == nullptr) continue;
        if (keepRoot && i == 0) continue;
        XQHeap_Free(r.Start);
        r.Start = nullptr;
    }
}

void XQSERIALIZE::Reset() {
    FreeRegions(false);
    if (m_Regions) XQHeap_Free(m_Regions);
    m_Regions = nullptr;
    m_RegionCount = 0;
    for (uint64_t i = 0; i < m_WorkingBlockCount; ++i) XQHeap_Free(m_WorkingBlocks[i]);
    if (m_WorkingBlocks) XQHeap_Free(m_WorkingBlocks);
    m_WorkingBlocks = nullptr;
    m_WorkingBlockCount = m_WorkingBlockCapacity = 0;
    m_Root = nullptr;
    m_RootType = nullptr;
    m_Flags = 0;
}

void* XQSERIALIZE::TakeRoot() {
    if (m_Root == nullptr || m_RootType == nullptr || (m_Flags & FLAG_BORROWED)) return nullptr;
    void* root = m_Root;
    // The whole graph goes with the root: the serialiser forgets every region it loaded.
    for (uint64_t i = 0; i < m_RegionCount; ++i) m_Regions[i].Owned = 0;
    Reset();
    return root;
}
