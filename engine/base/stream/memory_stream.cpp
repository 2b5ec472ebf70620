#include "engine/base/stream/memory_stream.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"

namespace {
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kEof = XQHash_Const8("EOF");
constexpr uint32_t kDiskFull = XQHash_Const8("DISK_FULL");
constexpr uint32_t kAccessDenied = XQHash_Const8("ACCESS_DENIED");
constexpr float kForever = 3.402823466e38f;
}  // namespace

XQMEMORYSTREAM::XQMEMORYSTREAM(void* data, uint64_t size, uint64_t capacity)
    : data_(static_cast<uint8_t*>(data)), size_(size), capacity_(capacity < size ? size : capacity), readOnly_(false) {}

XQMEMORYSTREAM::XQMEMORYSTREAM(const void* data, uint64_t size)
    : data_(static_cast<uint8_t*>(const_cast<void*>(data))), size_(size), capacity_(size), readOnly_(true) {}

uint32_t* XQMEMORYSTREAM::Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                               float) {
    uint64_t moved = 0;
    if (position < size_) {
        moved = size_ - position < count ? size_ - position : count;
        if (moved != 0) std::memcpy(destination, data_ + position, moved);
    }
    position_ = position + moved;
    if (done != nullptr) *done = moved;
    *result = moved == count ? kSuccess : kEof;
    return result;
}

uint32_t* XQMEMORYSTREAM::Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                                float) {
    uint64_t moved = 0;
    if (readOnly_) {
        if (done != nullptr) *done = 0;
        *result = kAccessDenied;
        return result;
    }
    if (position <= capacity_) {
        moved = capacity_ - position < count ? capacity_ - position : count;
        if (position > size_) std::memset(data_ + size_, 0, position - size_);
        if (moved != 0) std::memcpy(data_ + position, source, moved);
        if (position + moved > size_) size_ = position + moved;
        position_ = position + moved;
    }
    if (done != nullptr) *done = moved;
    *result = moved == count ? kSuccess : kDiskFull;
    return result;
}

uint64_t XQMEMORYSTREAM::Peek(void* destination, uint64_t count) {
    if (position_ >= size_) return 0;
    const uint64_t moved = size_ - position_ < count ? size_ - position_ : count;
    if (moved != 0) std::memcpy(destination, data_ + position_, moved);
    return moved;
}

bool XQMEMORYSTREAM::Seek(uint64_t position) {
    if (position > capacity_) return false;
    position_ = position;
    return true;
}

uint64_t XQStream_ReadAll(XQSTREAM* stream, void* buffer, uint64_t size) {
    uint32_t result = 0;
    uint64_t done = 0;
    stream->Read(&result, buffer, stream->GetPosition(), size, &done, kForever);
    return done;
}

uint64_t XQStream_WriteAll(XQSTREAM* stream, const void* data, uint64_t size) {
    uint32_t result = 0;
    uint64_t done = 0;
    stream->Write(&result, data, stream->GetPosition(), size, &done, kForever);
    return done;
}
