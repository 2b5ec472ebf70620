#pragma once
// XQZLIB_STREAM: a streaming inflater written to like a stream. It recognises raw deflate, zlib,
// gzip and the "ZLIB" container, and sends its output to another stream (the sink) or into a
// growing buffer. The HTTP transport decodes "Content-Encoding" through it.
//
//   XQZLIB_STREAM inflater;
//   XQZlibStream_Begin(&inflater, nullptr, &buffer, &size, 0, 0, 0x10000);
//   inflater.Write(&result, bytes, 0, count, &consumed, timeLimit);   // repeatedly
//   XQZlibStream_Finish(&inflater, &result);                          // buffer, size filled in
//
// Every byte a write reports consumed has been taken: bytes zlib could not take yet are kept in
// the stream's staging area, so a caller never hands them in twice.

#include <cstdint>

#include "engine/base/stream/stream.h"

struct XQHEAPINTERFACE;

inline constexpr uint32_t XQZLIB_STREAM_BAD_GZIP_HEADER = 0xD644EA01u;
inline constexpr uint32_t XQZLIB_STREAM_BAD_GZIP_METHOD = 0x6E207D80u;
inline constexpr uint32_t XQZLIB_STREAM_BAD_HEADER_CRC = 0xE500F96Au;
inline constexpr uint32_t XQZLIB_STREAM_EOF = 0x614E2156u;
inline constexpr uint32_t XQZLIB_STREAM_ZLIB_ERROR = 0x012F008Cu;
inline constexpr uint32_t XQZLIB_STREAM_BAD_TRAILER_CRC = 0xB487E0D1u;
inline constexpr uint32_t XQZLIB_STREAM_BAD_TRAILER_SIZE = 0x083410AEu;
inline constexpr uint32_t XQZLIB_STREAM_SHORT_TRAILER = 0xE760BA34u;
inline constexpr uint32_t XQZLIB_STREAM_MISSING_HEADER = 0x5FC8DF7Bu;
inline constexpr uint32_t XQZLIB_STREAM_NOT_BEGUN = 0x7795DAA0u;

class XQZLIB_STREAM : public XQSTREAM {
public:
    static constexpr uint32_t TYPE_ID = 0x1083FBFFu;
    XQBASECLASS_TYPE_OPERATIONS(XQZLIB_STREAM, XQSTREAM);

    // States.
    static constexpr uint8_t IDLE = 0, HEADER = 1, INFLATING = 2, TRAILER = 3, DONE = 4;

    XQZLIB_STREAM() = default;
    explicit XQZLIB_STREAM(XQHEAPINTERFACE* heap) : Heap(heap) {}
    ~XQZLIB_STREAM() override;
    XQZLIB_STREAM(const XQZLIB_STREAM&) = delete;
    XQZLIB_STREAM& operator=(const XQZLIB_STREAM&) = delete;

    uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                    float timeLimit) override;

    void* ZStream = nullptr;  // at the end of the work area; null when not initialised
    XQHEAPINTERFACE* Heap = nullptr;
    XQSTREAM* Sink = nullptr;
    uint8_t State = IDLE;
    int32_t WindowBits = 0;
    int32_t LastCode = 0;
    int32_t Format = 0;  // 0 detect gzip or "ZLIB", 1 detect also zlib, 2 raw, 3 zlib, 4 gzip, 5 "ZLIB"
    uint32_t Crc = 0;
    uint8_t* Buffer = nullptr;
    uint64_t Capacity = 0;
    void** BufferOut = nullptr;
    uint64_t* SizeOut = nullptr;
    uint8_t* Work = nullptr;
    uint64_t HalfSize = 0;
    bool OwnsBuffer = false;

    // Internal bookkeeping of the staging half.
    uint64_t StagedStart = 0;
    uint64_t StagedLength = 0;
    uint64_t StagingSize = 0;

private:
    friend uint32_t XQZlibStream_Begin(XQZLIB_STREAM*, XQSTREAM*, void**, uint64_t*, int32_t, int32_t, uint64_t);
    friend uint32_t XQZlibStream_Finish(XQZLIB_STREAM*, uint32_t*);
    uint64_t Stage(const uint8_t* data, uint64_t length);
    uint32_t StartInflating();
    uint32_t Inflate(const uint8_t* data, uint64_t length, uint64_t* consumed, float timeLimit, bool* progress);
    uint32_t ReadTrailer();
};

uint32_t XQZlibStream_Begin(XQZLIB_STREAM* stream, XQSTREAM* sink, void** bufferOut, uint64_t* sizeOut, int32_t format,
                            int32_t windowBits, uint64_t workSize);
uint32_t XQZlibStream_Finish(XQZLIB_STREAM* stream, uint32_t* result);
