#include "engine/base/reflection/reflection_binary_reader.h"

#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/reflection/reflection_stream.h"

using MEMBER = XQREFLECTIONDATA::MEMBER;

namespace {

// No single allocation made for outside data may exceed this.
constexpr uint64_t kMaxAllocation = 1ull << 31;

uint32_t Swap32(uint32_t v) { return __builtin_bswap32(v); }
uint64_t Swap64(uint64_t v) { return __builtin_bswap64(v); }

void SwapElements(uint8_t* data, uint64_t count, uint32_t size) {
    if (size != 2 && size != 4 && size != 8 && size != 16) return;
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t* e = data + i * size;
        for (uint32_t a = 0, b = size - 1; a < b; ++a, --b) {
            uint8_t t = e[a];
            e[a] = e[b];
            e[b] = t;
        }
    }
}

bool IsBitField(const MEMBER& m) {
    return m.Indirections == 0 && m.Dimensions == 0 && (m.IsScalarKind() || m.DataType == XQREFLECTIONDATA::ENUM) &&
           m.ElementSize <= 16 && (m.BitOffset != 0 || (m.BitSize != 0 && m.BitSize != m.ElementSize * 8u));
}

}  // namespace

bool XQREFLECTION_BINARY_READER::ReadRaw(void* destination, uint64_t n, XQREFLECTION_STREAM* stream) {
    if (n == 0) return true;
    if (stream->Read(destination, n) != n) {
        Result = stream->LastError();
        return false;
    }
    return true;
}

bool XQREFLECTION_BINARY_READER::ReadCount(uint64_t* count, XQREFLECTION_STREAM* stream) {
    if (!ReadRaw(count, 8, stream)) return false;
    if (ByteSwap) *count = Swap64(*count);
    return true;
}

uint32_t XQREFLECTION_BINARY_READER::ReadFromMemory(uint32_t* result, XQREFLECTIONDATA* type, void** target,
                                                    const void* bytes, uint64_t byteCount, int mode, uint64_t tag0,
                                                    uint64_t tag1) {
    if (bytes == nullptr) {
        Result = MISSING_TARGET;
        if (result) *result = Result;
        return Result;
    }
    XQREFLECTION_MEMORY_STREAM stream(bytes, byteCount);
    return Read(result, type, target, &stream, mode, tag0, tag1);
}

uint32_t XQREFLECTION_BINARY_READER::Read(uint32_t* result, XQREFLECTIONDATA* type, void** target,
                                          XQREFLECTION_STREAM* stream, int mode, uint64_t tag0, uint64_t tag1) {
    AllocationTag[0] = tag0;
    AllocationTag[1] = tag1;
    Mode = mode;
    Result = SUCCESS;
    ByteSwap = 0;
    auto finish = [&]() {
        if (result) *result = Result;
        return Result;
    };
    if (target == nullptr || stream == nullptr) {
        Result = MISSING_TARGET;
        return finish();
    }
    if (mode == 2 || mode == 3) {
        ByteSwap = mode == 3;
    } else {
        uint8_t header[32];
        if (!ReadRaw(header, 32, stream)) return finish();
        uint32_t magic, typeName, version;
        uint64_t layoutHash;
        std::memcpy(&magic, header, 4);
        std::memcpy(&typeName, header + 4, 4);
        std::memcpy(&layoutHash, header + 8, 8);
        std::memcpy(&version, header + 28, 4);
        HeaderByte = header[20];
        if (magic == MAGIC_SWAPPED) {
            ByteSwap = 1;
            typeName = Swap32(typeName);
            layoutHash = Swap64(layoutHash);
            version = Swap32(version);
        } else if (magic != MAGIC) {
            Result = BAD_MAGIC;
            return finish();
        }
        if (typeName != 0) {
            XQREFLECTIONDATA* named = XQREFLECTION_Find(typeName);
            if (type == nullptr) {
                type = named;
            } else if (typeName != type->TypeName()) {
                // The stream may name a class derived from the declared one, but only when the
                // reader allocates the object; it never replaces the declared type otherwise.
                if (named == nullptr || *target != nullptr || named->GetBaseClassOffset(type->TypeName()) < 0) {
                    Result = UNKNOWN_TYPE;
                    return finish();
                }
                type = named;
            }
        }
        if (type == nullptr || type->Header == nullptr) {
            Result = UNKNOWN_TYPE;
            return finish();
        }
        int32_t signedVersion = static_cast<int32_t>(version);
        if (signedVersion > 0) {
            Result = BAD_VERSION;
            return finish();
        }
        // Every version this reader accepts has its layout checked, negative ones included.
        if (layoutHash != 0 && layoutHash != type->GetLayoutHash64(false)) {
            Result = LAYOUT_MISMATCH;
            return finish();
        }
    }
    if (type == nullptr || type->Header == nullptr) {
        Result = UNKNOWN_TYPE;
        return finish();
    }
    End = nullptr;
    ReadObject(type, target, stream, 1, 0);
    End = nullptr;
    return finish();
}

void* XQREFLECTION_BINARY_READER::Allocate(XQREFLECTIONDATA* type, uint64_t size, uint64_t count,
                                           bool pointerElements) {
    if (count != 0 && size > kMaxAllocation / count) return nullptr;
    uint64_t bytes = size * count;
    uint32_t alignment = pointerElements ? 8u : (type ? 1u << type->Header->AlignLog2 : 8u);
    if (alignment < 8) alignment = 8;
    void* p = XQHeap_Allocate(Heap ? Heap : GetTempHeap(), bytes ? bytes : 1, alignment, XQHEAP_FLAG_ZERO,
                              static_cast<uint32_t>(AllocationTag[0]), static_cast<int>(AllocationTag[1]), 0);
    if (p == nullptr) return nullptr;
    std::memset(p, 0, bytes);
    if (type != nullptr && !pointerElements)
        for (uint64_t i = 0; i < count; ++i) type->ConstructObject(static_cast<uint8_t*>(p) + i * size);
    return p;
}

int XQREFLECTION_BINARY_READER::ReadElements(MEMBER* member, void* data, uint64_t count, XQREFLECTION_STREAM* stream) {
    uint32_t size = member->ElementSize;
    if (count != 0 && size > ~0ull / count) return Fail(BAD_COUNT);
    if (!ReadRaw(data, count * size, stream)) return 0;
    if (ByteSwap) SwapElements(static_cast<uint8_t*>(data), count, size);
    return 1;
}

int XQREFLECTION_BINARY_READER::ReadObject(XQREFLECTIONDATA* type, void** target, XQREFLECTION_STREAM* stream,
                                           int asMember, int firstMember) {
    if (type == nullptr || type->Header == nullptr) return Fail(UNKNOWN_TYPE);
    if (type->IsEnum()) {
        if (*target == nullptr) *target = Allocate(type, type->Size(), 1, false);
        if (*target == nullptr) return Fail(OUT_OF_MEMORY);
        if (!ReadRaw(*target, type->Size(), stream)) return 0;
        if (ByteSwap) SwapElements(static_cast<uint8_t*>(*target), 1, type->Size());
        return 1;
    }
    if (type->Kind() != XQREFLECTIONDATA::STRUCT && type->Kind() != XQREFLECTIONDATA::UNION) return Fail(BAD_KIND);
    if (type->Header->Polymorphic && asMember) {
        uint32_t id;
        if (!ReadRaw(&id, 4, stream)) return 0;
        if (ByteSwap) id = Swap32(id);
        if (id != type->TypeName()) {
            XQREFLECTIONDATA* dynamic = XQREFLECTION_Find(id);
            if (dynamic == nullptr) return Fail(UNKNOWN_DYNAMIC);
            // Only a class derived from the declared one may stand in for it, and only where it fits.
            if (dynamic->GetBaseClassOffset(type->TypeName()) < 0) return Fail(UNKNOWN_TYPE);
            if (*target != nullptr && dynamic->Size() > type->Size()) return Fail(UNKNOWN_TYPE);
            type = dynamic;
        }
    }
    uint64_t size = type->Size();
    if (type->Header->HasZeroSizeArray) {
        uint64_t trailing;
        if (!ReadCount(&trailing, stream)) return 0;
        if (*target != nullptr) return Fail(BAD_COUNT);  // an existing object has no room for it
        if (trailing > kMaxAllocation || trailing > stream->Remaining()) return Fail(BAD_COUNT);
        size = type->GetSizeForTrailingCount(trailing);
        if (size > kMaxAllocation) return Fail(BAD_COUNT);
    }
    if (*target == nullptr) {
        *target = Allocate(type, size, 1, false);
        if (*target == nullptr) return Fail(OUT_OF_MEMORY);
        End = static_cast<uint8_t*>(*target) + size;
    } else if (End == nullptr) {
        End = static_cast<uint8_t*>(*target) + size;  // the caller's object
    }
    uint8_t* object = static_cast<uint8_t*>(*target);
    int last = type->MemberCount;
    if (type->IsUnion() && last > 1) last = 1;  // a union read on its own is read as its first member
    for (int i = firstMember; i < last; ++i) {
        MEMBER* m = &type->Members[i];
        if (m->NonSerializable || m->DataType == XQREFLECTIONDATA::VTABLE) continue;
        if (m->Extern && !AllowFlaggedMembers) return Fail(FLAGGED_MEMBER);
        if (IsBitField(*m)) {
            // A run of bit-fields is one packed block of bits.
            int end = i;
            uint32_t bits = 0;
            while (end < last && IsBitField(type->Members[end]) && bits <= 4096) {
                if (!type->Members[end].NonSerializable) bits += type->Members[end].BitSize;
                ++end;
            }
            uint8_t block[520] = {};
            uint32_t bytes = (bits + 7) / 8;
            if (bytes > sizeof(block)) return Fail(BAD_KIND);
            if (!ReadRaw(block, bytes, stream)) return 0;
            uint32_t position = 0;
            for (int k = i; k < end; ++k) {
                MEMBER* f = &type->Members[k];
                if (f->NonSerializable) continue;
                XQREFLECTION_UINT128 v = 0;
                for (uint32_t b = 0; b < f->BitSize; ++b, ++position)
                    if ((block[position >> 3] >> (position & 7)) & 1) v |= static_cast<XQREFLECTION_UINT128>(1) << b;
                if (f->BitSize > 64)
                    f->SetValue128(object + f->Offset, v);
                else
                    f->SetValue(object + f->Offset, static_cast<uint64_t>(v));
            }
            i = end - 1;
            continue;
        }
        uint8_t* address = static_cast<uint8_t*>(m->AddressIn(object));
        if (m->Dimensions || m->Indirections) {
            if (!ReadLevel(m, object, 0, address, 0, stream)) return 0;
            continue;
        }
        if (!ReadLevel(m, object, 0, address, 1, stream)) return 0;
    }
    return 1;
}

int XQREFLECTION_BINARY_READER::ReadLevel(MEMBER* m, void* object, int level, uint8_t* data, uint64_t,
                                          XQREFLECTION_STREAM* stream) {
    const int total = m->Dimensions + m->Indirections;
    if (level == total) {
        // One element.
        switch (m->DataType) {
            case XQREFLECTIONDATA::STRUCT:
            case XQREFLECTIONDATA::UNION: {
                XQREFLECTIONDATA* t = m->ResolveType();
                if (t == nullptr) return Fail(UNKNOWN_TYPE);
                if (t->IsUnion() && m->TypeSelector && total == 0) {
                    int alternative = m->GetSelectedAlternative(data);
                    if (alternative < 0 || alternative >= t->MemberCount) return Fail(BAD_SELECTOR);
                    MEMBER* chosen = &t->Members[alternative];
                    return ReadLevel(chosen, data, 0, data + chosen->Offset, 1, stream);
                }
                void* element = data;
                return ReadObject(t, &element, stream, 1, 0);
            }
            case XQREFLECTIONDATA::ENUM:
            case XQREFLECTIONDATA::FLOAT:
            case XQREFLECTIONDATA::INT:
            case XQREFLECTIONDATA::BOOL:
            case XQREFLECTIONDATA::CHAR:
                return ReadElements(m, data, 1, stream);
            default:
                return Fail(BAD_KIND);
        }
    }
    const bool basicInner = level + 1 == total && (m->IsScalarKind() || m->DataType == XQREFLECTIONDATA::ENUM);
    if (level < m->Dimensions) {
        uint64_t n = m->Array ? m->Array[level].Count : 0;
        if (n == 0) {
            // An open array: its count travels in the stream and must match the count member.
            uint64_t streamed;
            if (!ReadCount(&streamed, stream)) return 0;
            if (streamed != m->GetCount(data, data, 0)) return Fail(BAD_COUNT);
            n = streamed;
            uint64_t stride = m->GetLevelStride(level);
            if (n != 0 && (data >= End || stride == 0 || n > static_cast<uint64_t>(End - data) / stride))
                return Fail(BAD_COUNT);  // more elements than the object has room for
        }
        uint64_t stride = m->GetLevelStride(level);
        if (basicInner && stride == m->ElementSize) return ReadElements(m, data, n, stream);
        for (uint64_t i = 0; i < n; ++i)
            if (!ReadLevel(m, object, level + 1, data + i * stride, 1, stream)) return 0;
        return 1;
    }
    // A pointer level: a 64-bit count, then the pointed-to elements.
    if (!AllowDynamicArrays) return Fail(DYNAMIC_ARRAY);
    uint64_t n;
    if (!ReadCount(&n, stream)) return 0;
    if (n == 0) return 1;
    uint64_t elementSize = level + 1 < total ? 8 : m->ElementSize;
    XQREFLECTIONDATA* elementType = nullptr;
    if (level + 1 == total && (m->DataType == XQREFLECTIONDATA::STRUCT || m->DataType == XQREFLECTIONDATA::UNION ||
                               m->DataType == XQREFLECTIONDATA::ENUM)) {
        elementType = m->ResolveType();
        if (elementType == nullptr) return Fail(UNKNOWN_TYPE);
        elementSize = m->ElementSize ? m->ElementSize : elementType->Size();
    }
    if (elementSize == 0) return Fail(BAD_KIND);
    // Outside data decides the count: it must neither overflow nor ask for more elements than
    // the stream still holds.
    if (n > kMaxAllocation / elementSize) return Fail(BAD_COUNT);
    uint64_t remaining = stream->Remaining();
    if (remaining != ~0ull && (basicInner ? n * elementSize : n) > remaining) return Fail(BAD_COUNT);
    void* block = Allocate(elementType, elementSize, n, level + 1 < total);
    if (block == nullptr) return Fail(OUT_OF_MEMORY);
    std::memcpy(data, &block, 8);
    if (level == m->Dimensions && m->ArrayCountMarker) {
        MEMBER* countMember = m->GetCountMember();
        if (countMember != nullptr && countMember != m)
            countMember->SetValue(static_cast<uint8_t*>(object) + countMember->Offset, n);
    }
    uint8_t* elements = static_cast<uint8_t*>(block);
    if (basicInner) return ReadElements(m, elements, n, stream);
    uint8_t* outer = End;
    End = elements + n * elementSize;
    for (uint64_t i = 0; i < n; ++i) {
        if (!ReadLevel(m, object, level + 1, elements + i * elementSize, 1, stream)) {
            End = outer;
            return 0;
        }
    }
    End = outer;
    return 1;
}
