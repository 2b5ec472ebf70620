#pragma once
// Incremental deflate as engine streams: XQZLIB_ENCODER compresses what is written to it into a
// memory buffer or another stream; XQZLIB_DECODER decompresses from a memory string or another
// stream. Both speak the four formats of zlib_front.h and write or check the gzip header and
// trailer and the 16-byte "ZLIB" container header themselves. The other direction of each
// answers "NOT_IMPLEMENTED".
//
// Status codes: 0 ok, 1 stream end, -1 a check of this layer failed (header, trailer, short
// write, unseekable container destination), -4 out of memory, -5 buffer error; others are zlib's.

#include <cstdint>

#include "engine/base/compression/zlib_front.h"
#include "engine/base/stream/stream.h"

class XQZLIB_ENCODER : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQZLIB_ENCODER");
    XQBASECLASS_TYPE_OPERATIONS(XQZLIB_ENCODER, XQSTREAM);

    static constexpr uint64_t DEFAULT_CAPACITY = 0x100000;

    XQZLIB_ENCODER() = default;
    explicit XQZLIB_ENCODER(XQHEAPINTERFACE* heap) : Heap(heap) {}
    ~XQZLIB_ENCODER() override { Finish(); }
    XQZLIB_ENCODER(const XQZLIB_ENCODER&) = delete;
    XQZLIB_ENCODER& operator=(const XQZLIB_ENCODER&) = delete;

    int OpenBuffer(void** outBufferInOut, uint64_t* countInOut, int level, int32_t format, int windowBits,
                   uint32_t sourceHash, int line);
    int OpenStream(XQSTREAM* destination, int level, int32_t format, int windowBits, uint32_t sourceHash, int line);
    uint64_t Compress(const void* data, uint64_t length, bool finish);
    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;
    int WriteRaw(const void* bytes, uint64_t length);
    uint64_t Finish();
    // Compresses a whole buffer in any format; the compressed size, 0 on failure.
    uint64_t XQZlib_CompressBufferAs(void** outBufferInOut, uint64_t* countInOut, const void* data, uint64_t length,
                                     int level, int32_t format, int windowBits, uint32_t sourceHash, int line);

    void* ZStream = nullptr;  // z_stream on the heap; null when idle
    XQHEAPINTERFACE* Heap = nullptr;
    XQSTREAM* Destination = nullptr;
    void** OutBufferPointer = nullptr;
    uint64_t* OutCountPointer = nullptr;
    uint8_t* Owned = nullptr;
    uint64_t Capacity = 0;
    uint64_t HeaderPosition = 0;
    uint32_t Crc = 0;
    int32_t Status = 0;
    int32_t Format = 0;

private:
    bool Open(void** outBufferInOut, uint64_t* countInOut, int level, int32_t format, int windowBits,
              uint32_t sourceHash, int line, bool finishFirst);
    bool FlushOutput(uint64_t need);
    XQHEAPINTERFACE* UseHeap();
};

class XQZLIB_DECODER : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQZLIB_DECODER");
    XQBASECLASS_TYPE_OPERATIONS(XQZLIB_DECODER, XQSTREAM);

    static constexpr uint64_t WORK_SIZE = 43008;
    static constexpr uint64_t INPUT_BLOCK = 43004;

    XQZLIB_DECODER() = default;
    explicit XQZLIB_DECODER(XQHEAPINTERFACE* heap) : Heap(heap) {}
    ~XQZLIB_DECODER() override { End(); }
    XQZLIB_DECODER(const XQZLIB_DECODER&) = delete;
    XQZLIB_DECODER& operator=(const XQZLIB_DECODER&) = delete;

    int Open(XQSTREAM* source, int32_t format, int windowBits, uint64_t compressedLength, bool acceptZlib);
    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float timeLimit) override;
    uint64_t End();
    uint64_t DecompressStream(void** outBufferInOut, uint64_t* countInOut, XQSTREAM* source, int32_t format,
                              int windowBits, uint64_t compressedLength, bool acceptZlib);
    uint64_t DecompressBuffer(void** outBufferInOut, uint64_t* countInOut, const void* data, uint64_t length,
                              int32_t format, int windowBits, bool acceptZlib);

    void* ZStream = nullptr;
    XQHEAPINTERFACE* Heap = nullptr;
    XQSTREAM* Source = nullptr;
    uint64_t Limit = 0;
    uint32_t Crc = 0;
    int32_t Status = 0;
    int32_t Format = 0;
    alignas(16) uint8_t Work[WORK_SIZE];

private:
    int Init(int windowBits);
    bool Refill();
    bool ReadBlock();
    uint64_t Taken = 0;  // bytes taken from the source so far
    bool MemoryMode = false;
    bool Ended = false;  // inflate reported the stream's end
};
