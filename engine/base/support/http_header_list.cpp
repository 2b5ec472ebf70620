#include "engine/base/support/http_header_list.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"

namespace {

using HEADERS = XQINTRUSIVE_LIST<XQHTTP_HEADER, &XQHTTP_HEADER::previous, &XQHTTP_HEADER::next>;

constexpr uint32_t kFileHash = 0x4B1D7E02u;
constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kOutOfMemory = 0x213A9091u;
constexpr uint64_t kMaxText = 0x7FFFFFFEu;

// Length of `text` up to `bound` (and at most kMaxText); a null text is empty.
uint64_t BoundedLength(const char* text, uint64_t bound) {
    if (text == nullptr) return 0;
    uint64_t n = 0;
    while (n < bound && n < kMaxText && text[n]) ++n;
    return n;
}

}  // namespace

XQHTTP_HEADER::XQHTTP_HEADER(char* ownedName, char* ownedValue)
    : previous(this), next(this), name(ownedName), value(ownedValue) {
    nameHash = 0;
    valueHash = 0;
    if (ownedName != nullptr) {
        nameHash = XQHash_StringNoCase8(ownedName);
        valueHash = XQHash_String8(ownedValue);
    }
}

XQHTTP_HEADER_LIST::XQHTTP_HEADER_LIST(XQHEAPINTERFACE* heap) : m_heap(heap), m_sentinel(nullptr, nullptr) {}

XQHTTP_HEADER_LIST::XQHTTP_HEADER_LIST(const XQHTTP_HEADER_LIST& other)
    : m_heap(other.m_heap), m_sentinel(nullptr, nullptr) {
    uint32_t result;
    AppendAll(&result, &other);
}

XQHTTP_HEADER_LIST::~XQHTTP_HEADER_LIST() { Clear(); }

uint32_t XQHTTP_HEADER_LIST::AddBounded(uint32_t* result, const char* name, uint64_t nameLength, const char* value,
                                        uint64_t valueLength) {
    // One block holds the entry and both texts after it: a header costs one allocation.
    uint64_t a = BoundedLength(name, nameLength);
    uint64_t b = BoundedLength(value, valueLength);
    void* block = XQHeap_Allocate(m_heap, sizeof(XQHTTP_HEADER) + a + b + 2, 8, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        *result = kOutOfMemory;
        return *result;
    }
    char* nameCopy = static_cast<char*>(block) + sizeof(XQHTTP_HEADER);
    char* valueCopy = nameCopy + a + 1;
    if (a != 0) std::memcpy(nameCopy, name, a);
    nameCopy[a] = 0;
    if (b != 0) std::memcpy(valueCopy, value, b);
    valueCopy[b] = 0;
    XQHTTP_HEADER* entry = new (block) XQHTTP_HEADER(nameCopy, valueCopy);
    HEADERS::PushBack(&m_sentinel, entry);
    *result = kSuccess;
    return *result;
}

uint32_t XQHTTP_HEADER_LIST::Add(uint32_t* result, const char* name, const char* value) {
    return AddBounded(result, name, kMaxText, value, kMaxText);
}

uint32_t XQHTTP_HEADER_LIST::AppendAll(uint32_t* result, const XQHTTP_HEADER_LIST* other) {
    *result = kSuccess;
    if (other == nullptr || other == this) return *result;
    for (XQHTTP_HEADER* entry = other->m_sentinel.next; entry != &other->m_sentinel; entry = entry->next) {
        uint32_t one;
        if (Add(&one, entry->name, entry->value) != kSuccess) *result = one;
    }
    return *result;
}

void XQHTTP_HEADER_LIST::Clear() {
    XQHTTP_HEADER* entry = m_sentinel.next;
    while (entry != &m_sentinel) {
        XQHTTP_HEADER* next = entry->next;
        entry->~XQHTTP_HEADER();  // its texts live in the same block
        XQHeap_FreeEx(entry, kFileHash, __LINE__);
        entry = next;
    }
    HEADERS::Init(&m_sentinel);
}

XQHTTP_HEADER* XQHTTP_HEADER_LIST::Find(const char* name) const {
    uint32_t hash = XQHash_StringNoCase8(name);
    for (XQHTTP_HEADER* entry = m_sentinel.next; entry != &m_sentinel; entry = entry->next)
        if (entry->nameHash == hash) return entry;
    return nullptr;
}

const char* XQHTTP_HEADER_LIST::GetValue(const char* name) const {
    XQHTTP_HEADER* entry = Find(name);
    return entry ? entry->value : nullptr;
}

int64_t XQHTTP_HEADER_LIST::GetInteger(const char* name) const {
    const char* value = GetValue(name);
    if (value == nullptr) return 0;
    // "$" or "0x" and hexadecimal digits, true and false, else decimal digits.
    int overflow = 0;
    return XQString_ToInt64From8(value, nullptr, 256, &overflow);
}

bool XQHTTP_HEADER_LIST::HasValue(const char* name, uint32_t valueHash) const {
    XQHTTP_HEADER* entry = Find(name);
    return entry != nullptr && entry->valueHash == valueHash;
}

XQHTTP_HEADER* XQHTTP_HEADER_LIST::GetAt(int32_t index) const {
    if (index < 0) return nullptr;
    for (XQHTTP_HEADER* entry = m_sentinel.next; entry != &m_sentinel; entry = entry->next)
        if (index-- == 0) return entry;
    return nullptr;
}

int32_t XQHTTP_HEADER_LIST::GetCount() const {
    int32_t n = 0;
    for (XQHTTP_HEADER* entry = m_sentinel.next; entry != &m_sentinel; entry = entry->next) ++n;
    return n;
}
