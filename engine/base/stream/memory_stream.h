#pragma once
// XQMEMORYSTREAM: a stream over a caller's memory block. Reads stop at the data size; writes
// stop at the block's capacity (the data size grows with them), so a full block reports a short
// write instead of writing past its end. The block is never reallocated.
//
// XQStream_ReadAll and XQStream_WriteAll move bytes at a stream's current position with an
// unlimited wait and return the count moved.

#include <cstdint>

#include "engine/base/stream/stream.h"

class XQMEMORYSTREAM : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQMEMORYSTREAM");
    XQBASECLASS_TYPE_OPERATIONS(XQMEMORYSTREAM, XQSTREAM);

    // A stream over `size` bytes of data in a block of `capacity` bytes (capacity < size: size).
    XQMEMORYSTREAM(void* data, uint64_t size, uint64_t capacity);
    // A read-only stream over constant data.
    XQMEMORYSTREAM(const void* data, uint64_t size);

    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;
    uint64_t Peek(void* destination, uint64_t count) override;
    uint64_t GetSize() override { return size_; }
    uint64_t GetPosition() const override { return position_; }
    bool Seek(uint64_t position) override;

    const uint8_t* GetData() const { return data_; }

private:
    uint8_t* data_;
    uint64_t size_;
    uint64_t capacity_;
    uint64_t position_ = 0;
    bool readOnly_;
};

uint64_t XQStream_ReadAll(XQSTREAM* stream, void* buffer, uint64_t size);
uint64_t XQStream_WriteAll(XQSTREAM* stream, const void* data, uint64_t size);
