#include "engine/base/fieldlist/field_list.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileHash = 0x2F7C0A9Du;  // allocation tag of the field list
constexpr uint32_t kIntTypes = 0x83Fu;       // U8..S32 and Bool8
std::atomic<uint64_t> g_warnings{0};

constexpr uint32_t kWidths[XQFIELD_TYPE_COUNT] = {1, 1, 2, 2, 4, 4, 8, 8, 16, 16, 16, 1, 4, 4, 8, 8, 8, 8, 16, 8};

XQHEAPINTERFACE* HeapOr(XQHEAPINTERFACE* heap) { return heap ? heap : get_global_heap(); }

uint64_t RecordSize(uint32_t type, int32_t count) {
    return XQFIELDLIST_FIELD::ElementOffset(type) + uint64_t(count) * kWidths[type];
}
uint32_t RecordAlignment(uint32_t type) { return (type >= 8 && type <= 10) ? 16 : 8; }

template <class T>
T Read(const XQFIELDLIST_FIELD* field, int32_t index) {
    T value;
    std::memcpy(&value, field->Elements() + uint64_t(index) * sizeof(T), sizeof(T));
    return value;
}

template <class T>
void Write(XQFIELDLIST_FIELD* field, int32_t index, const T& value) {
    std::memcpy(field->Elements() + uint64_t(index) * sizeof(T), &value, sizeof(T));
}

bool InRange(const XQFIELDLIST_FIELD* field, int32_t index) { return index >= 0 && index < field->Count(); }

}  // namespace

uint64_t XQFieldList_WarningCount() { return g_warnings.load(std::memory_order_relaxed); }

// ---------------------------------------------------------------------------------------------
// Field records

uint32_t XQFIELDLIST_FIELD::ElementWidth(uint32_t type) { return type < XQFIELD_TYPE_COUNT ? kWidths[type] : 0; }

int8_t XQFIELDLIST_FIELD::GetElement8(int32_t index) const {
    return InRange(this, index) ? Read<int8_t>(this, index) : 0;
}
int16_t XQFIELDLIST_FIELD::GetElement16(int32_t index) const {
    return InRange(this, index) ? Read<int16_t>(this, index) : 0;
}
int32_t XQFIELDLIST_FIELD::GetElementInt32(int32_t index) const {
    return InRange(this, index) ? Read<int32_t>(this, index) : 0;
}
float XQFIELDLIST_FIELD::GetElement32(int32_t index) const {
    return InRange(this, index) ? Read<float>(this, index) : 0.0f;
}
void XQFIELDLIST_FIELD::GetElementCrc(uint32_t* out, int32_t index) const {
    *out = InRange(this, index) ? Read<uint32_t>(this, index) : 0;
}
int64_t XQFIELDLIST_FIELD::GetElement64(int32_t index) const {
    return InRange(this, index) ? Read<int64_t>(this, index) : 0;
}
void XQFIELDLIST_FIELD::GetElementDate(XQDATE* out, int32_t index) const {
    *out = InRange(this, index) ? Read<int64_t>(this, index) : 0;
}
void XQFIELDLIST_FIELD::GetElementAddress(XQNETWORKADDRESS* out, int32_t index) const {
    *out = InRange(this, index) ? Read<XQNETWORKADDRESS>(this, index) : XQNETWORKADDRESS{0, 0, 0};
}
void XQFIELDLIST_FIELD::GetElement128(void* out16, int32_t index) const {
    if (InRange(this, index))
        std::memcpy(out16, Elements() + uint64_t(index) * 16, 16);
    else
        std::memset(out16, 0, 16);
}
void XQFIELDLIST_FIELD::GetElementVector4(float out[4], int32_t index) const {
    if (InRange(this, index))
        std::memcpy(out, Elements() + uint64_t(index) * 16, 16);
    else
        std::memset(out, 0, 16);
}
const void* XQFIELDLIST_FIELD::GetText(int32_t index) const {
    return InRange(this, index) ? Read<const void*>(this, index) : nullptr;
}
const void* XQFIELDLIST_FIELD::GetBinaryData(int32_t index) const {
    return InRange(this, index) ? Read<XQFIELDLIST_BINARY>(this, index).data : nullptr;
}
uint64_t XQFIELDLIST_FIELD::GetBinarySize(int32_t index) const {
    return InRange(this, index) ? Read<XQFIELDLIST_BINARY>(this, index).size : 0;
}
int32_t XQFIELDLIST_FIELD::GetElementAsInt(int32_t index) const {
    if (!InRange(this, index)) return 0;
    switch (Type()) {
        case XQFIELD_U8:
        case XQFIELD_BOOL8:
            return Read<uint8_t>(this, index);
        case XQFIELD_S8:
            return Read<int8_t>(this, index);
        case XQFIELD_U16:
            return Read<uint16_t>(this, index);
        case XQFIELD_S16:
            return Read<int16_t>(this, index);
        case XQFIELD_U32:
        case XQFIELD_S32:
            return Read<int32_t>(this, index);
        default:
            return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Element arrays of texts and nested lists

static XQFIELDLIST_FIELD* ResizeSlots(XQFIELDLIST_FIELD* array, XQHEAPINTERFACE* heap, int32_t count) {
    if (count < 0 || count > 0x03FFFFFF) return nullptr;
    int32_t old = array ? array->Count() : 0;
    auto* grown = static_cast<XQFIELDLIST_FIELD*>(
        XQHeap_Reallocate(HeapOr(heap), array, 8 + uint64_t(count) * 8, 8, 0, kFileHash, __LINE__, 0));
    if (grown == nullptr) return nullptr;
    if (array == nullptr) grown->header = 0;
    for (int32_t i = old; i < count; ++i) Write<void*>(grown, i, nullptr);
    grown->SetCount(count);
    return grown;
}

XQFIELDLIST_FIELD* XQFieldArray_ResizeString8(XQFIELDLIST_FIELD* a, XQHEAPINTERFACE* h, int32_t n) {
    return ResizeSlots(a, h, n);
}
XQFIELDLIST_FIELD* XQFieldArray_ResizeString16(XQFIELDLIST_FIELD* a, XQHEAPINTERFACE* h, int32_t n) {
    return ResizeSlots(a, h, n);
}
XQFIELDLIST_FIELD* XQFieldArray_ResizeFieldLists(XQFIELDLIST_FIELD* a, XQHEAPINTERFACE* h, int32_t n) {
    return ResizeSlots(a, h, n);
}

uint32_t XQFieldArray_SetString8N(XQFIELDLIST_FIELD* array, const char* text, uint64_t length, XQHEAPINTERFACE* heap,
                                  int32_t index) {
    if (!InRange(array, index)) return XQFIELDLIST_BAD_INDEX;
    char* copy = nullptr;
    if (text != nullptr) {
        uint64_t n = 0;
        while (n < length && n < 0x7FFFFFFFu && text[n]) ++n;
        copy = static_cast<char*>(XQHeap_Allocate(HeapOr(heap), n + 1, 0, 0, kFileHash, 110, 0));
        if (copy == nullptr) return XQFIELDLIST_OUT_OF_MEMORY;
        std::memcpy(copy, text, n);
        copy[n] = 0;
    }
    // The previous text is released in both cases, so replacing or clearing never leaks.
    char* previous = Read<char*>(array, index);
    if (previous) XQHeap_FreeEx(previous, kFileHash, 110);
    Write<char*>(array, index, copy);
    return XQFIELDLIST_SUCCESS;
}

uint32_t XQFieldArray_SetString8(XQFIELDLIST_FIELD* array, const char* text, XQHEAPINTERFACE* heap, int32_t index) {
    return XQFieldArray_SetString8N(array, text, 0x7FFFFFFFu, heap, index);
}

uint32_t XQFieldArray_SetString16(XQFIELDLIST_FIELD* array, const char16_t* text, XQHEAPINTERFACE* heap,
                                  int32_t index) {
    if (!InRange(array, index)) return XQFIELDLIST_BAD_INDEX;
    char16_t* copy = nullptr;
    if (text != nullptr) {
        uint64_t n = 0;
        while (n < 0x7FFFFFFFu && text[n]) ++n;
        copy = static_cast<char16_t*>(XQHeap_Allocate(HeapOr(heap), (n + 1) * 2, 0, 0, kFileHash, 111, 0));
        if (copy == nullptr) return XQFIELDLIST_OUT_OF_MEMORY;
        std::memcpy(copy, text, n * 2);
        copy[n] = 0;
    }
    char16_t* previous = Read<char16_t*>(array, index);
    if (previous) XQHeap_FreeEx(previous, kFileHash, 111);
    Write<char16_t*>(array, index, copy);
    return XQFIELDLIST_SUCCESS;
}

static void DestroyList(XQFIELDLIST* list) {
    if (list == nullptr) return;
    list->~XQFIELDLIST();
    XQHeap_FreeEx(list, kFileHash, 64);
}

uint32_t XQFieldArray_SetFieldList(XQFIELDLIST_FIELD* array, const XQFIELDLIST* list, XQHEAPINTERFACE* heap,
                                   int32_t index) {
    if (!InRange(array, index)) return XQFIELDLIST_BAD_INDEX;
    DestroyList(Read<XQFIELDLIST*>(array, index));
    Write<XQFIELDLIST*>(array, index, nullptr);
    if (list == nullptr) return XQFIELDLIST_SUCCESS;
    void* block = XQHeap_Allocate(HeapOr(heap), sizeof(XQFIELDLIST), 8, 0, kFileHash, 48, 0);
    if (block == nullptr) return XQFIELDLIST_OUT_OF_MEMORY;
    XQFIELDLIST* copy = new (block) XQFIELDLIST(heap, 0);
    copy->Assign(list);
    Write<XQFIELDLIST*>(array, index, copy);
    return XQFIELDLIST_SUCCESS;
}

int64_t XQFieldArray_GetString8Size(const XQFIELDLIST_FIELD* array, int32_t index) {
    if (!InRange(array, index)) return 0;
    const char* text = Read<const char*>(array, index);
    return text ? static_cast<int64_t>(std::strlen(text)) + 1 : 0;
}

XQFIELDLIST_FIELD* XQFieldArray_InitFieldLists(XQFIELDLIST_FIELD* record, uint32_t key, int32_t count) {
    record->key = key;
    record->header = (record->header & 0x80000000u) | XQFIELD_XQFIELDLIST;
    for (int32_t i = 0; i < count; ++i) std::memset(reinterpret_cast<uint8_t*>(record) + 8 + 8 * uint64_t(i), 0, 8);
    return record;
}

void XQFieldArray_ClearFieldLists(XQFIELDLIST_FIELD* array) {
    for (int32_t i = 0; i < array->Count(); ++i) {
        DestroyList(Read<XQFIELDLIST*>(array, i));
        Write<XQFIELDLIST*>(array, i, nullptr);
    }
    array->SetCount(0);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool XQFIELDLIST_READ_ONLY::Search(uint32_t key, int32_t* position) const {
    int32_t low = 0, high = m_count;
    while (low < high) {
        int32_t middle = (low + high) / 2;
        uint32_t k = m_fields[middle]->key;
        if (k > key)
            high = middle;
        else if (k < key)
            low = middle + 1;
        else {
            *position = middle;
            return true;
        }
    }
    *position = low;
    return false;
}

XQFIELDLIST_FIELD* XQFIELDLIST_READ_ONLY::FindField(uint32_t key) const {
    int32_t at;
    return Search(key, &at) ? m_fields[at] : nullptr;
}

XQFIELDLIST_FIELD* XQFIELDLIST_READ_ONLY::FieldAt(int32_t position) const {
    return position >= 0 && position < m_count ? m_fields[position] : nullptr;
}

XQFIELDLIST_FIELD* XQFIELDLIST_READ_ONLY::FindTyped(uint32_t key, uint32_t type) const {
    FIELD* f = FindField(key);
    return f && f->Type() == type ? f : nullptr;
}

XQFIELDLIST_FIELD* XQFIELDLIST_READ_ONLY::FindIntField(uint32_t key) const {
    FIELD* f = FindField(key);
    return f && ((1u << f->Type()) & kIntTypes) ? f : nullptr;
}

void XQFIELDLIST_READ_ONLY::Warn(uint32_t key, const char* function) const {
    if (!DoErrorOnUndefinedField) return;
    g_warnings.fetch_add(1, std::memory_order_relaxed);
    XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&key, XQFormat_UInt32}};
    XQDebugMessage_Warning("! DoErrorOnUndefinedField", "XQLIBRARY", "XQFIELDLIST", function,
                           "base/common/code/xqfieldlist/xqfieldlist", __LINE__, u"NOT_FOUND", arguments.List());
}

const XQFIELDLIST_FIELD* XQFIELDLIST_READ_ONLY::Lookup(uint32_t key, uint32_t accepted, const char* function) const {
    const FIELD* f = FindField(key);
    if (f == nullptr || !((1u << f->Type()) & accepted)) {
        Warn(key, function);
        return nullptr;
    }
    return f;
}

using CTEXT8 = const char*;
using CTEXT16 = const char16_t*;
using CDATA = const void*;
using CLIST = const XQFIELDLIST*;

#define FC_GETTER(Name, Type, Code, Expression)                                      \
    Type XQFIELDLIST_READ_ONLY::Name(uint32_t key, int32_t index) const {            \
        const FIELD* f = Lookup(key, 1u << (Code), "XQFIELDLIST_READ_ONLY::" #Name); \
        return f ? static_cast<Type>(Expression) : Type{};                           \
    }

FC_GETTER(GetU8, uint8_t, XQFIELD_U8, f->GetElement8(index))
FC_GETTER(GetS16, int16_t, XQFIELD_S16, f->GetElement16(index))
FC_GETTER(GetU32, uint32_t, XQFIELD_U32, f->GetElementInt32(index))
FC_GETTER(GetS32, int32_t, XQFIELD_S32, f->GetElementInt32(index))
FC_GETTER(GetU64, uint64_t, XQFIELD_U64, f->GetElement64(index))
FC_GETTER(GetS64, int64_t, XQFIELD_S64, f->GetElement64(index))
FC_GETTER(GetBool8, uint8_t, XQFIELD_BOOL8, f->GetElement8(index))
FC_GETTER(GetF32, float, XQFIELD_F32, f->GetElement32(index))
FC_GETTER(GetString8, CTEXT8, XQFIELD_STRING8, f->GetText(index))
FC_GETTER(GetString16, CTEXT16, XQFIELD_STRING16, f->GetText(index))
FC_GETTER(GetBinary, CDATA, XQFIELD_BINARY, f->GetBinaryData(index))
FC_GETTER(GetXQFieldList, CLIST, XQFIELD_XQFIELDLIST, f->GetText(index))

void XQFIELDLIST_READ_ONLY::GetVector4(float out[4], uint32_t key, int32_t index) const {
    const FIELD* f = Lookup(key, 1u << XQFIELD_VECTOR4, "XQFIELDLIST_READ_ONLY::GetVector4");
    if (f)
        f->GetElementVector4(out, index);
    else
        std::memset(out, 0, 16);
}

void XQFIELDLIST_READ_ONLY::GetXQDate(XQDATE* out, uint32_t key, int32_t index) const {
    const FIELD* f = Lookup(key, 1u << XQFIELD_XQDATE, "XQFIELDLIST_READ_ONLY::GetXQDate");
    if (f)
        f->GetElementDate(out, index);
    else
        *out = 0;
}

void XQFIELDLIST_READ_ONLY::GetXQNetworkAddress(XQNETWORKADDRESS* out, uint32_t key, int32_t index) const {
    const FIELD* f = Lookup(key, 1u << XQFIELD_XQNETWORKADDRESS, "XQFIELDLIST_READ_ONLY::GetXQNetworkAddress");
    if (f)
        f->GetElementAddress(out, index);
    else
        *out = XQNETWORKADDRESS{0, 0, 0};
}

int32_t XQFIELDLIST_READ_ONLY::GetInt(uint32_t key, int32_t index) const {
    const FIELD* f = Lookup(key, kIntTypes, "XQFIELDLIST_READ_ONLY::GetInt");
    return f ? f->GetElementAsInt(index) : 0;
}

double XQFIELDLIST_READ_ONLY::GetDouble(uint32_t key, int32_t index) const {
    const FIELD* f = Lookup(key, kIntTypes | (1u << 6) | (1u << 7) | (1u << 13), "XQFIELDLIST_READ_ONLY::GetDouble");
    if (f == nullptr) return 0.0;
    switch (f->Type()) {
        case XQFIELD_U64:
            return static_cast<double>(static_cast<uint64_t>(f->GetElement64(index)));
        case XQFIELD_S64:
            return static_cast<double>(f->GetElement64(index));
        case XQFIELD_F32:
            return f->GetElement32(index);
        default:
            return f->GetElementAsInt(index);
    }
}

void XQFIELDLIST_READ_ONLY::GetStringCrc(uint32_t* out, uint32_t key, int32_t index) const {
    *out = 0;
    const FIELD* f = Lookup(key, (1u << 12) | (1u << 16) | (1u << 17), "XQFIELDLIST_READ_ONLY::GetStringCrc");
    if (f == nullptr) return;
    if (f->Type() == XQFIELD_STRINGCRC)
        f->GetElementCrc(out, index);
    else if (f->Type() == XQFIELD_STRING8)
        *out = XQHash_String8(static_cast<const char*>(f->GetText(index)), 0x7FFFFFFE);
    else
        *out = XQHash_String16(static_cast<const char16_t*>(f->GetText(index)), 0x7FFFFFFE);
}

int32_t XQFIELDLIST_READ_ONLY::GetNumberOfElements(uint32_t key) const {
    const FIELD* f = Lookup(key, 0xFFFFFu, "XQFIELDLIST_READ_ONLY::GetNumberOfElements");
    return f ? f->Count() : 0;
}

uint32_t XQFIELDLIST_READ_ONLY::GetRawElement(uint32_t key, int32_t index, const void** data, uint64_t* size) const {
    const FIELD* f = FindField(key);
    *data = nullptr;
    *size = 0;
    if (f == nullptr) return XQFIELDLIST_NOT_FOUND;
    if (f->Type() == XQFIELD_BINARY) {
        *data = f->GetBinaryData(index);
        *size = f->GetBinarySize(index);
    } else if (InRange(f, index)) {
        // Any other type: the element's own bytes.
        uint32_t width = kWidths[f->Type()];
        *data = f->Elements() + uint64_t(index) * width;
        *size = width;
    }
    return XQFIELDLIST_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Lifetime

XQFIELDLIST::XQFIELDLIST(XQHEAPINTERFACE* heap, int32_t initialCapacity) {
    m_heap = heap;
    m_initialCapacity = initialCapacity > 0 ? initialCapacity : 0;
    if (m_initialCapacity > 0) {
        m_fields = static_cast<FIELD**>(XQHeap_Allocate(HeapOr(heap), uint64_t(m_initialCapacity) * 8, 8,
                                                        XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
        if (m_fields) m_capacity = m_initialCapacity;
    }
}

XQFIELDLIST::~XQFIELDLIST() {
    m_initialCapacity = 0;
    Clear();
}

void XQFIELDLIST::ReleaseField(FIELD* field) {
    switch (field->Type()) {
        case XQFIELD_STRING8:
        case XQFIELD_STRING16:
            for (int32_t i = 0; i < field->Count(); ++i) {
                void* text = Read<void*>(field, i);
                if (text) XQHeap_FreeEx(text, kFileHash, __LINE__);
            }
            break;
        case XQFIELD_BINARY:
            for (int32_t i = 0; i < field->Count(); ++i) {
                void* data = Read<XQFIELDLIST_BINARY>(field, i).data;
                if (data) XQHeap_FreeEx(data, kFileHash, __LINE__);
            }
            break;
        case XQFIELD_XQFIELDLIST:
            for (int32_t i = 0; i < field->Count(); ++i) DestroyList(Read<XQFIELDLIST*>(field, i));
            break;
        default:
            break;
    }
    XQHeap_FreeEx(field, kFileHash, __LINE__);
}

void XQFIELDLIST::ClearKeepingSlots() {
    for (int32_t i = m_count - 1; i >= 0; --i) {
        ReleaseField(m_fields[i]);
        m_fields[i] = nullptr;
    }
    m_count = 0;
}

void XQFIELDLIST::Clear() {
    ClearKeepingSlots();
    if (m_fields) XQHeap_FreeEx(m_fields, kFileHash, __LINE__);
    m_fields = nullptr;
    m_capacity = 0;
    if (m_initialCapacity > 0) {
        m_fields = static_cast<FIELD**>(XQHeap_Allocate(HeapOr(m_heap), uint64_t(m_initialCapacity) * 8, 8,
                                                        XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
        if (m_fields) m_capacity = m_initialCapacity;
    }
}

void XQFIELDLIST::Assign(const XQFIELDLIST* other) {
    if (other == this) return;
    ClearKeepingSlots();
    if (m_heap == nullptr && other) m_heap = other->m_heap;
    uint32_t result;
    if (other) Merge(&result, other);
}

uint32_t XQFIELDLIST::Take(XQFIELDLIST* other, uint32_t* result) {
    ClearKeepingSlots();
    if (m_fields) XQHeap_FreeEx(m_fields, kFileHash, __LINE__);
    m_fields = other->m_fields;
    m_count = other->m_count;
    m_capacity = other->m_capacity;
    DoErrorOnUndefinedField = other->DoErrorOnUndefinedField;
    m_heap = other->m_heap;
    other->m_fields = nullptr;
    other->m_count = 0;
    other->m_capacity = 0;
    other->DoErrorOnUndefinedField = 0;
    *result = XQFIELDLIST_SUCCESS;
    return *result;
}

// ---------------------------------------------------------------------------------------------
// Setting

bool XQFIELDLIST::GrowSlots(uint32_t* result, int64_t needed) {
    if (needed <= m_capacity) return true;
    int64_t capacity = m_capacity;
    while (capacity < needed) {
        capacity = capacity == 0 ? 1 : capacity * 2;
        if (capacity > 0x7FFFFFFF) {
            *result = XQFIELDLIST_OUT_OF_MEMORY;
            return false;
        }
    }
    auto** grown = static_cast<FIELD**>(
        XQHeap_Reallocate(HeapOr(m_heap), m_fields, uint64_t(capacity) * 8, 8, 0, kFileHash, __LINE__, 0));
    if (grown == nullptr) {
        *result = XQFIELDLIST_OUT_OF_MEMORY;
        return false;
    }
    for (int64_t i = m_capacity; i < capacity; ++i) grown[i] = nullptr;
    m_fields = grown;
    m_capacity = static_cast<int32_t>(capacity);
    return true;
}

void XQFIELDLIST::InsertField(uint32_t* result, FIELD* field) {
    if (!GrowSlots(result, int64_t(m_count) + 1)) return;
    int32_t at;
    Search(field->key, &at);
    std::memmove(&m_fields[at + 1], &m_fields[at], uint64_t(m_count - at) * 8);
    m_fields[at] = field;
    ++m_count;
    *result = XQFIELDLIST_SUCCESS;
}

XQFIELDLIST_FIELD* XQFIELDLIST::PrepareElement(uint32_t* result, uint32_t key, uint32_t type, int32_t index) {
    if (index < 0 || index >= 0x03FFFFFF) {
        *result = XQFIELDLIST_BAD_INDEX;
        return nullptr;
    }
    int32_t at;
    if (Search(key, &at)) {
        FIELD* field = m_fields[at];
        if (field->Type() != type) {
            *result = XQFIELDLIST_WRONG_TYPE;
            return nullptr;
        }
        int32_t count = field->Count();
        if (count <= index) {
            auto* grown = static_cast<FIELD*>(XQHeap_Reallocate(HeapOr(m_heap), field, RecordSize(type, index + 1),
                                                                RecordAlignment(type), 0, kFileHash, __LINE__, 0));
            if (grown == nullptr) {
                *result = XQFIELDLIST_OUT_OF_MEMORY;
                return nullptr;
            }
            std::memset(grown->Elements() + uint64_t(count) * kWidths[type], 0,
                        uint64_t(index + 1 - count) * kWidths[type]);
            grown->SetCount(index + 1);
            m_fields[at] = grown;
            field = grown;
        }
        *result = XQFIELDLIST_SUCCESS;
        return field;
    }
    auto* field = static_cast<FIELD*>(
        XQHeap_Allocate(HeapOr(m_heap), RecordSize(type, index + 1), RecordAlignment(type), 0, kFileHash, __LINE__, 0));
    if (field == nullptr) {
        *result = XQFIELDLIST_OUT_OF_MEMORY;
        return nullptr;
    }
    std::memset(field, 0, RecordSize(type, index + 1));
    field->key = key;
    field->header = type;
    InsertField(result, field);
    if (*result != XQFIELDLIST_SUCCESS) {
        XQHeap_FreeEx(field, kFileHash, __LINE__);
        return nullptr;
    }
    field->SetCount(index + 1);
    return field;
}

#define FC_PLAIN_SETTER(Name, Type, Code)                                               \
    void XQFIELDLIST::Name(uint32_t* result, uint32_t key, Type value, int32_t index) { \
        FIELD* f = PrepareElement(result, key, Code, index);                            \
        if (f) Write<Type>(f, index, value);                                            \
    }

FC_PLAIN_SETTER(SetU8, uint8_t, XQFIELD_U8)
FC_PLAIN_SETTER(SetS8, int8_t, XQFIELD_S8)
FC_PLAIN_SETTER(SetU16, uint16_t, XQFIELD_U16)
FC_PLAIN_SETTER(SetS16, int16_t, XQFIELD_S16)
FC_PLAIN_SETTER(SetU32, uint32_t, XQFIELD_U32)
FC_PLAIN_SETTER(SetS32, int32_t, XQFIELD_S32)
FC_PLAIN_SETTER(SetU64, uint64_t, XQFIELD_U64)
FC_PLAIN_SETTER(SetS64, int64_t, XQFIELD_S64)
FC_PLAIN_SETTER(SetStringCrc, uint32_t, XQFIELD_STRINGCRC)
FC_PLAIN_SETTER(SetF32, float, XQFIELD_F32)
FC_PLAIN_SETTER(SetXQNetworkAddress, XQNETWORKADDRESS, XQFIELD_XQNETWORKADDRESS)

void XQFIELDLIST::SetBool8(uint32_t* result, uint32_t key, uint8_t value, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_BOOL8, index);
    if (f) Write<uint8_t>(f, index, value);
}

void XQFIELDLIST::SetU128(uint32_t* result, uint32_t key, const void* value16, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_U128, index);
    if (f) std::memcpy(f->Elements() + uint64_t(index) * 16, value16, 16);
}

void XQFIELDLIST::SetS128(uint32_t* result, uint32_t key, const void* value16, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_S128, index);
    if (f) std::memcpy(f->Elements() + uint64_t(index) * 16, value16, 16);
}

void XQFIELDLIST::SetVector4(uint32_t* result, uint32_t key, const float* value4, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_VECTOR4, index);
    if (f) std::memcpy(f->Elements() + uint64_t(index) * 16, value4, 16);
}

void XQFIELDLIST::SetXQDate(uint32_t* result, uint32_t key, const XQDATE* value, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_XQDATE, index);
    if (f) Write<int64_t>(f, index, value ? *value : 0);
}

void XQFIELDLIST::SetString8N(uint32_t* result, uint32_t key, const char* text, uint64_t maxLength, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_STRING8, index);
    if (f) *result = XQFieldArray_SetString8N(f, text, maxLength, m_heap, index);
}

void XQFIELDLIST::SetString8(uint32_t* result, uint32_t key, const char* text, int32_t index) {
    SetString8N(result, key, text, 0x7FFFFFFFu, index);
}

void XQFIELDLIST::SetString16(uint32_t* result, uint32_t key, const char16_t* text, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_STRING16, index);
    if (f) *result = XQFieldArray_SetString16(f, text, m_heap, index);
}

void XQFIELDLIST::SetBinary(uint32_t* result, uint32_t key, const void* data, uint64_t size, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_BINARY, index);
    if (f == nullptr) return;
    XQFIELDLIST_BINARY element = {nullptr, 0};
    if (data != nullptr) {
        element.data = XQHeap_Allocate(HeapOr(m_heap), size ? size : 1, 8, 0, kFileHash, __LINE__, 0);
        if (element.data == nullptr) {
            *result = XQFIELDLIST_OUT_OF_MEMORY;
            return;
        }
        if (size) std::memcpy(element.data, data, size);
        element.size = size;
    }
    void* previous = Read<XQFIELDLIST_BINARY>(f, index).data;
    if (previous) XQHeap_FreeEx(previous, kFileHash, __LINE__);
    Write<XQFIELDLIST_BINARY>(f, index, element);
}

void XQFIELDLIST::SetXQFieldList(uint32_t* result, uint32_t key, const XQFIELDLIST* list, int32_t index) {
    FIELD* f = PrepareElement(result, key, XQFIELD_XQFIELDLIST, index);
    if (f) *result = XQFieldArray_SetFieldList(f, list, m_heap, index);
}

void XQFIELDLIST::CopyElement(uint32_t* result, uint32_t key, const FIELD* field, int32_t index, int32_t toIndex) {
    const uint8_t* e = InRange(field, index) ? field->Elements() + uint64_t(index) * kWidths[field->Type()] : nullptr;
    static const uint8_t zeros[16] = {};
    const uint8_t* v = e ? e : zeros;
    switch (field->Type()) {
        case XQFIELD_U8:
            SetU8(result, key, *v, toIndex);
            break;
        case XQFIELD_S8:
            SetS8(result, key, static_cast<int8_t>(*v), toIndex);
            break;
        case XQFIELD_U16: {
            uint16_t x;
            std::memcpy(&x, v, 2);
            SetU16(result, key, x, toIndex);
            break;
        }
        case XQFIELD_S16: {
            int16_t x;
            std::memcpy(&x, v, 2);
            SetS16(result, key, x, toIndex);
            break;
        }
        case XQFIELD_U32: {
            uint32_t x;
            std::memcpy(&x, v, 4);
            SetU32(result, key, x, toIndex);
            break;
        }
        case XQFIELD_S32: {
            int32_t x;
            std::memcpy(&x, v, 4);
            SetS32(result, key, x, toIndex);
            break;
        }
        case XQFIELD_U64: {
            uint64_t x;
            std::memcpy(&x, v, 8);
            SetU64(result, key, x, toIndex);
            break;
        }
        case XQFIELD_S64: {
            int64_t x;
            std::memcpy(&x, v, 8);
            SetS64(result, key, x, toIndex);
            break;
        }
        case XQFIELD_U128:
            SetU128(result, key, v, toIndex);
            break;
        case XQFIELD_S128:
            SetS128(result, key, v, toIndex);
            break;
        case XQFIELD_VECTOR4: {
            float x[4];
            std::memcpy(x, v, 16);
            SetVector4(result, key, x, toIndex);
            break;
        }
        case XQFIELD_BOOL8:
            SetBool8(result, key, *v, toIndex);
            break;
        case XQFIELD_STRINGCRC: {
            uint32_t x;
            std::memcpy(&x, v, 4);
            SetStringCrc(result, key, x, toIndex);
            break;
        }
        case XQFIELD_F32: {
            float x;
            std::memcpy(&x, v, 4);
            SetF32(result, key, x, toIndex);
            break;
        }
        case XQFIELD_XQDATE: {
            XQDATE x;
            std::memcpy(&x, v, 8);
            SetXQDate(result, key, &x, toIndex);
            break;
        }
        case XQFIELD_XQNETWORKADDRESS: {
            XQNETWORKADDRESS x;
            std::memcpy(&x, v, 8);
            SetXQNetworkAddress(result, key, x, toIndex);
            break;
        }
        case XQFIELD_STRING8:
            SetString8(result, key, static_cast<const char*>(field->GetText(index)), toIndex);
            break;
        case XQFIELD_STRING16:
            SetString16(result, key, static_cast<const char16_t*>(field->GetText(index)), toIndex);
            break;
        case XQFIELD_BINARY:
            SetBinary(result, key, field->GetBinaryData(index), field->GetBinarySize(index), toIndex);
            break;
        case XQFIELD_XQFIELDLIST:
            SetXQFieldList(result, key, static_cast<const XQFIELDLIST*>(field->GetText(index)), toIndex);
            break;
        default:
            *result = XQFIELDLIST_UNKNOWN_ERROR;
            break;
    }
}

void XQFIELDLIST::Merge(uint32_t* result, const XQFIELDLIST* other) {
    *result = XQFIELDLIST_SUCCESS;
    if (other == nullptr || other == this) return;
    // The slots for the keys this list lacks are made at once, to the capacity that inserting
    // them one by one would reach. When that fails, the fields are still merged one by one.
    int64_t added = 0;
    for (int32_t i = 0; i < other->m_count; ++i) {
        int32_t at;
        if (other->m_fields[i]->Type() < XQFIELD_TYPE_COUNT && other->m_fields[i]->Count() > 0 &&
            !Search(other->m_fields[i]->key, &at))
            ++added;
    }
    uint32_t grown = XQFIELDLIST_SUCCESS;
    GrowSlots(&grown, int64_t(m_count) + added);
    for (int32_t i = 0; i < other->m_count; ++i) {
        const FIELD* field = other->m_fields[i];
        if (field->Type() >= XQFIELD_TYPE_COUNT) {
            *result = XQFIELDLIST_UNKNOWN_ERROR;
            continue;
        }
        for (int32_t e = field->Count() - 1; e >= 0; --e) {
            uint32_t one;
            CopyElement(&one, field->key, field, e, e);
            if (one != XQFIELDLIST_SUCCESS) *result = one;
        }
    }
}

void XQFIELDLIST::MergeElement(uint32_t* result, const XQFIELDLIST* other, int32_t index) {
    *result = XQFIELDLIST_SUCCESS;
    if (other == nullptr || other == this) return;
    // The slots for the keys this list lacks are made at once, to the capacity that inserting
    // them one by one would reach. When that fails, the fields are still merged one by one.
    int64_t added = 0;
    for (int32_t i = 0; i < other->m_count; ++i) {
        int32_t at;
        if (other->m_fields[i]->Type() < XQFIELD_TYPE_COUNT && other->m_fields[i]->Count() > 0 &&
            !Search(other->m_fields[i]->key, &at))
            ++added;
    }
    uint32_t grown = XQFIELDLIST_SUCCESS;
    GrowSlots(&grown, int64_t(m_count) + added);
    for (int32_t i = 0; i < other->m_count; ++i) {
        const FIELD* field = other->m_fields[i];
        uint32_t one;
        CopyElement(&one, field->key, field, index, 0);
        if (one != XQFIELDLIST_SUCCESS) *result = one;
    }
}

void XQFIELDLIST::SetField(uint32_t* result, uint32_t key, const FIELD* field) {
    int32_t at;
    if (Search(key, &at)) {
        // The caller's record may be the one stored under this key.
        if (m_fields[at] == field) {
            *result = XQFIELDLIST_SUCCESS;
            return;
        }
        RemoveAt(result, at);
    }
    *result = XQFIELDLIST_SUCCESS;
    if (field == nullptr || field->Type() >= XQFIELD_TYPE_COUNT) return;
    for (int32_t e = 0; e < field->Count(); ++e) CopyElement(result, key, field, e, e);
}

void XQFIELDLIST::RemoveAt(uint32_t* result, int32_t position) {
    if (position < 0 || position >= m_count) {
        *result = XQFIELDLIST_BAD_INDEX;
        return;
    }
    ReleaseField(m_fields[position]);
    std::memmove(&m_fields[position], &m_fields[position + 1], uint64_t(m_count - position - 1) * 8);
    m_fields[--m_count] = nullptr;
    *result = XQFIELDLIST_SUCCESS;
}

void XQFIELDLIST::Remove(uint32_t* result, uint32_t key) {
    int32_t at;
    if (!Search(key, &at)) {
        *result = 0;
        return;
    }
    RemoveAt(result, at);
}

XQFIELDLIST* XQFIELDLIST::CreateXQFieldList(uint32_t key, int32_t index) {
    XQFIELDLIST empty(m_heap, 0);
    uint32_t result;
    SetXQFieldList(&result, key, &empty, index);
    if (result != XQFIELDLIST_SUCCESS) return nullptr;
    FIELD* f = FindXQFieldListField(key);
    return f ? static_cast<XQFIELDLIST*>(const_cast<void*>(f->GetText(index))) : nullptr;
}

XQFIELDLIST* XQFIELDLIST::GetOrCreateXQFieldList(uint32_t key, int32_t index) {
    FIELD* f = FindXQFieldListField(key);
    if (f != nullptr) {
        auto* existing = static_cast<XQFIELDLIST*>(const_cast<void*>(f->GetText(index)));
        if (existing) return existing;
    }
    return CreateXQFieldList(key, index);
}

void XQFIELDLIST::FormatElements64(XQSTRING* destination, const void* value, const char16_t*) {
    const auto* field = static_cast<const FIELD*>(value);
    if (destination == nullptr || field == nullptr || field->Type() >= XQFIELD_TYPE_COUNT) return;
    for (int32_t i = 0; i < field->Count(); ++i) {
        uint64_t number = 0;
        switch (field->Type()) {
            case XQFIELD_S8:
                number = static_cast<uint64_t>(int64_t{Read<int8_t>(field, i)});
                break;
            case XQFIELD_S16:
                number = static_cast<uint64_t>(int64_t{Read<int16_t>(field, i)});
                break;
            case XQFIELD_S32:
                number = static_cast<uint64_t>(int64_t{Read<int32_t>(field, i)});
                break;
            default: {
                // Unsigned widening of narrow elements (little-endian: the low bytes), the first
                // 8 bytes of wide ones.
                const uint32_t width = kWidths[field->Type()];
                std::memcpy(&number, field->Elements() + uint64_t(i) * width, width < 8 ? width : 8);
                break;
            }
        }
        XQFormat_UInt64(destination, &number, nullptr);
    }
}
