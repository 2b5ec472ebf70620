#include "engine/base/reflection/reflection_stream.h"

#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/stream/stream.h"

XQREFLECTION_MEMORY_STREAM::XQREFLECTION_MEMORY_STREAM(XQHEAPINTERFACE* heap) : m_Heap(heap), m_Owned(true) {}

XQREFLECTION_MEMORY_STREAM::XQREFLECTION_MEMORY_STREAM(const void* data, uint64_t size)
    : m_Data(static_cast<uint8_t*>(const_cast<void*>(data))), m_Size(size), m_Capacity(size), m_ReadOnly(true) {}

XQREFLECTION_MEMORY_STREAM::~XQREFLECTION_MEMORY_STREAM() {
    if (m_Owned && m_Data != nullptr) XQHeap_Free(m_Data);
}

uint64_t XQREFLECTION_MEMORY_STREAM::Read(void* destination, uint64_t n) {
    uint64_t left = m_Size - m_Position;
    if (n > left) n = left;
    if (n) std::memcpy(destination, m_Data + m_Position, n);
    m_Position += n;
    return n;
}

uint64_t XQREFLECTION_MEMORY_STREAM::Write(const void* source, uint64_t n) {
    if (m_ReadOnly) return 0;
    if (n > ~0ull - m_Position) return 0;
    uint64_t end = m_Position + n;
    if (end > m_Capacity) {
        uint64_t capacity = m_Capacity ? m_Capacity : 256;
        while (capacity < end) capacity *= 2;
        void* grown = XQHeap_Reallocate(m_Heap ? m_Heap : get_global_heap(), m_Data, capacity, 16, 0, 0, __LINE__, 0);
        if (grown == nullptr) {
            m_Flags |= 1;
            return 0;
        }
        m_Data = static_cast<uint8_t*>(grown);
        m_Capacity = capacity;
    }
    if (n) std::memcpy(m_Data + m_Position, source, n);
    m_Position = end;
    if (end > m_Size) m_Size = end;
    return n;
}

uint64_t XQREFLECTION_ENGINE_STREAM::Read(void* destination, uint64_t n) {
    return m_Stream ? m_Stream->ReadHere(destination, n) : 0;
}

uint64_t XQREFLECTION_ENGINE_STREAM::Write(const void* source, uint64_t n) {
    return m_Stream ? m_Stream->WriteHere(source, n) : 0;
}

uint64_t XQREFLECTION_ENGINE_STREAM::Remaining() const {
    if (m_Stream == nullptr) return 0;
    uint64_t size = m_Stream->GetSize(), position = m_Stream->GetPosition();
    if (size == 0 && position == 0) return ~0ull;  // a stream that cannot tell its size
    return size > position ? size - position : 0;
}
