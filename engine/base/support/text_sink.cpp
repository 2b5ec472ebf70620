#include "engine/base/support/text_sink.h"

#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = 0x7E571A4Bu;  // allocation tag of this file
}

XQTEXT_FIXED_SINK::XQTEXT_FIXED_SINK(void* buffer, uint64_t capacity) : m_start(static_cast<char*>(buffer)) {
    m_cursor = m_start;
    // One byte is kept back for the terminator.
    m_limit = (m_start != nullptr && capacity > 0) ? m_start + capacity - 1 : m_start;
    if (m_start != nullptr && capacity > 0) *m_start = 0;
}

const char* XQTEXT_FIXED_SINK::Text() {
    if (m_start == nullptr) return "";
    *m_cursor = 0;
    return m_start;
}

void XQTEXT_FIXED_SINK::Overflow(const char* data, uint64_t length) {
    uint64_t room = static_cast<uint64_t>(m_limit - m_cursor);
    if (room) std::memcpy(m_cursor, data, room);
    m_cursor += room;
    if (length > room) m_failed = true;
}

XQTEXT_BUFFER::XQTEXT_BUFFER(XQHEAPINTERFACE* heap) : m_heap(heap) {}

XQTEXT_BUFFER::~XQTEXT_BUFFER() {
    if (m_start) XQHeap_FreeEx(m_start, kFileHash, __LINE__);
}

bool XQTEXT_BUFFER::Reserve(uint64_t capacity) {
    uint64_t used = Length();
    uint64_t have = static_cast<uint64_t>(m_limit - m_start);
    if (capacity <= have) return true;
    char* block = static_cast<char*>(
        XQHeap_Reallocate(m_heap ? m_heap : get_global_heap(), m_start, capacity, 0, 0, kFileHash, __LINE__, 0));
    if (block == nullptr) return false;
    m_start = block;
    m_cursor = block + used;
    m_limit = block + capacity;
    return true;
}

void XQTEXT_BUFFER::Overflow(const char* data, uint64_t length) {
    if (m_failed) return;
    uint64_t need = Length() + length + 1;
    uint64_t have = static_cast<uint64_t>(m_limit - m_start);
    uint64_t grow = have < 64 ? 64 : have * 2;
    if (grow < need) grow = need;
    if (!Reserve(grow)) {
        m_failed = true;
        return;
    }
    std::memcpy(m_cursor, data, length);
    m_cursor += length;
}

const char* XQTEXT_BUFFER::Text() {
    if (m_cursor == m_limit && !Reserve(Length() + 1)) return m_start ? m_start : "";
    if (m_start == nullptr && !Reserve(16)) return "";
    *m_cursor = 0;
    return m_start;
}

char* XQTEXT_BUFFER::Detach(uint64_t* length) {
    if ((m_start == nullptr || m_cursor == m_limit) && !Reserve(Length() + 1)) return nullptr;
    *m_cursor = 0;
    if (length) *length = Length();
    char* text = m_start;
    m_start = m_cursor = m_limit = nullptr;
    return text;
}
