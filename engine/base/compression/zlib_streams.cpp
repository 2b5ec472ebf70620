#include "engine/base/compression/zlib_streams.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileHash = 0x51C7E2A9u;  // allocation tag of this file
constexpr const char* kZlibVersion = "1.2.6";
constexpr int kRecordSize = 112;
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kFail = XQHash_Const8("FAIL");
constexpr float kNoTimeLimit = 3.402823466e38f;
constexpr uint8_t kGzipHeader[10] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF};

z_stream* Z(void* p) { return static_cast<z_stream*>(p); }

uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void PutBe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutLe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16), p[3] = uint8_t(v >> 24);
}

uint32_t Crc32(uint32_t crc, const uint8_t* data, uint64_t length) {
    while (length > 0) {
        uInt n = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        crc = static_cast<uint32_t>(crc32(crc, data, n));
        data += n;
        length -= n;
    }
    return crc;
}

}  // namespace

// =============================================================================================
// Encoder

XQHEAPINTERFACE* XQZLIB_ENCODER::UseHeap() {
    if (Heap == nullptr) Heap = get_global_heap();
    return Heap;
}

bool XQZLIB_ENCODER::FlushOutput(uint64_t need) {
    if (Owned == nullptr || ZStream == nullptr) return true;
    z_stream* z = Z(ZStream);
    uint64_t produced = uint64_t(z->next_out - Owned);
    if (Destination != nullptr) {
        if (produced == 0) return true;
        uint32_t result = 0;
        uint64_t done = 0;
        Destination->Write(&result, Owned, Destination->GetPosition(), produced, &done, kNoTimeLimit);
        if (done != produced) {
            Status = -1;
            return false;
        }
        z->next_out = Owned;
        z->avail_out = Capacity > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(Capacity);
        return true;
    }
    if (need == 0) need = 1;
    if (z->avail_out >= need) return true;
    uint64_t grow = Capacity * 2;
    if (grow < produced + need) grow = produced + need;
    if (grow > XQCOMPRESS_MAX_EXPANDED_SIZE * 4) {
        Status = Z_MEM_ERROR;
        return false;
    }
    void* bigger = XQHeap_Reallocate(UseHeap(), Owned, grow, 0, 0, kFileHash, __LINE__, 0);
    if (bigger == nullptr) {
        Status = Z_MEM_ERROR;
        return false;
    }
    Owned = static_cast<uint8_t*>(bigger);
    Capacity = grow;
    z->next_out = Owned + produced;
    uint64_t room = Capacity - produced;
    z->avail_out = room > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(room);
    if (OutBufferPointer) *OutBufferPointer = Owned;
    if (OutCountPointer) *OutCountPointer = Capacity;
    return true;
}

bool XQZLIB_ENCODER::Open(void** outBufferInOut, uint64_t* countInOut, int level, int32_t format, int windowBits,
                          uint32_t sourceHash, int line, bool finishFirst) {
    if (finishFirst) Finish();
    Format = format;
    OutBufferPointer = outBufferInOut;
    OutCountPointer = countInOut;
    Crc = 0;
    Status = 0;
    XQHEAPINTERFACE* heap = UseHeap();
    z_stream* z =
        static_cast<z_stream*>(XQHeap_Allocate(heap, sizeof(z_stream), 8, XQHEAP_FLAG_ZERO, sourceHash, line, 0));
    if (z == nullptr) {
        Status = Z_MEM_ERROR;
        return false;
    }
    std::memset(z, 0, sizeof(*z));
    XQZlib_SetHeapAllocator(z, heap);
    uint8_t* out = nullptr;
    uint64_t count = 0;
    if (Destination != nullptr) {
        out = Owned;
        count = Capacity;
    } else if (outBufferInOut != nullptr && *outBufferInOut != nullptr) {
        out = static_cast<uint8_t*>(*outBufferInOut);
        count = countInOut ? *countInOut : 0;
    } else {
        if (Owned == nullptr) {
            if (Capacity == 0) Capacity = DEFAULT_CAPACITY;
            Owned = static_cast<uint8_t*>(XQHeap_Allocate(heap, Capacity, 0, 0, sourceHash, line, 0));
            if (Owned == nullptr) {
                XQHeap_FreeEx(z, sourceHash, line);
                Status = Z_MEM_ERROR;
                return false;
            }
        }
        out = Owned;
        count = Capacity;
        if (outBufferInOut) *outBufferInOut = Owned;
        if (countInOut) *countInOut = Capacity;
    }
    if (windowBits == 0 || format == XQCOMPRESSION_FORMAT_GZIP) windowBits = 15;
    if (format == XQCOMPRESSION_FORMAT_RAW_DEFLATE || format == XQCOMPRESSION_FORMAT_GZIP)
        windowBits = windowBits < 0 ? windowBits : -windowBits;
    if (static_cast<unsigned>(level) >= 10u) level = 9;
    int status = deflateInit2_(z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY, kZlibVersion, kRecordSize);
    if (status != Z_OK) {
        XQHeap_FreeEx(z, sourceHash, line);
        Status = status;
        return false;
    }
    ZStream = z;
    z->next_out = out;
    z->avail_out = count > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(count);
    if (format == XQCOMPRESSION_FORMAT_GZIP) {
        WriteRaw(kGzipHeader, sizeof(kGzipHeader));
    } else if (format == XQCOMPRESSION_FORMAT_ZLIB_CONTAINER) {
        HeaderPosition = 0;
        if (Destination != nullptr) {
            HeaderPosition = Destination->GetPosition();
            if (!Destination->Seek(HeaderPosition)) Status = -1;
        }
        if (Status == 0) {
            uint8_t placeholder[16] = {'Z', 'L', 'I', 'B'};
            WriteRaw(placeholder, sizeof(placeholder));
        }
    }
    if (Status != 0) {
        deflateEnd(z);
        XQHeap_FreeEx(z, sourceHash, line);
        ZStream = nullptr;
        return false;
    }
    return true;
}

int XQZLIB_ENCODER::OpenBuffer(void** outBufferInOut, uint64_t* countInOut, int level, int32_t format, int windowBits,
                               uint32_t sourceHash, int line) {
    Finish();
    Destination = nullptr;
    // A caller buffer is given with its count; otherwise the encoder grows its own.
    if (outBufferInOut == nullptr || countInOut == nullptr) return 0;
    if (*outBufferInOut != nullptr && *countInOut == 0) return 0;
    bool ok = Open(outBufferInOut, countInOut, level, format, windowBits, sourceHash, line, false);
    if (!ok && Owned != nullptr) {
        XQHeap_FreeEx(Owned, kFileHash, __LINE__);
        Owned = nullptr;
        Capacity = 0;
        *outBufferInOut = nullptr;
        *countInOut = 0;
    }
    return ok ? 1 : 0;
}

int XQZLIB_ENCODER::OpenStream(XQSTREAM* destination, int level, int32_t format, int windowBits, uint32_t sourceHash,
                               int line) {
    Finish();
    if (destination == nullptr) return 0;
    if (Capacity == 0) Capacity = DEFAULT_CAPACITY;
    Owned = static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), Capacity, 1, 0, sourceHash, line, 0));
    if (Owned == nullptr) {
        Status = Z_MEM_ERROR;
        return 0;
    }
    Destination = destination;
    if (!Open(nullptr, nullptr, level, format, windowBits, sourceHash, line, false)) {
        XQHeap_FreeEx(Owned, kFileHash, __LINE__);
        Owned = nullptr;
        Destination = nullptr;
        return 0;
    }
    return 1;
}

uint64_t XQZLIB_ENCODER::Compress(const void* data, uint64_t length, bool finish) {
    if (ZStream == nullptr) return 0;
    z_stream* z = Z(ZStream);
    const uint8_t* in = static_cast<const uint8_t*>(data);
    if (in == nullptr) length = 0;
    uint64_t consumed = 0;
    do {
        uint64_t chunk = length - consumed;
        bool last = chunk <= 0xFFFFFFFFu;
        if (!last) chunk = 0xFFFFFFFFu;
        z->next_in = const_cast<Bytef*>(in + consumed);
        z->avail_in = static_cast<uInt>(chunk);
        while ((Status == Z_OK || Status == Z_BUF_ERROR) && z->avail_in > 0) {
            uInt inBefore = z->avail_in, outBefore = z->avail_out;
            Status = deflate(z, finish && last ? Z_FINISH : Z_NO_FLUSH);
            if (Owned == nullptr) break;  // a caller buffer takes one call
            bool moved = z->avail_in != inBefore || z->avail_out != outBefore;
            if (!FlushOutput(1) || !moved) break;
        }
        uint64_t used = chunk - z->avail_in;
        if (Format == XQCOMPRESSION_FORMAT_GZIP) Crc = Crc32(Crc, in + consumed, used);
        consumed += used;
        z->next_in = nullptr;
        z->avail_in = 0;
        if (used != chunk) break;
    } while (consumed < length);
    return consumed;
}

uint32_t* XQZLIB_ENCODER::Write(uint32_t* result, const void* source, uint64_t, uint64_t count, uint64_t* done, float) {
    uint64_t consumed = Compress(source, count, false);
    if (done) *done = consumed;
    *result = consumed == count ? kSuccess : kFail;
    return result;
}

int XQZLIB_ENCODER::WriteRaw(const void* bytes, uint64_t length) {
    if (ZStream == nullptr) return 0;
    z_stream* z = Z(ZStream);
    if (z->avail_out < length) FlushOutput(length);
    if (z->avail_out < length) {
        Status = -1;
        return 0;
    }
    if (bytes)
        std::memcpy(z->next_out, bytes, length);
    else
        std::memset(z->next_out, 0, length);
    z->next_out += length;
    z->avail_out -= static_cast<uInt>(length);
    z->total_out += length;
    return 1;
}

uint64_t XQZLIB_ENCODER::Finish() {
    if (ZStream == nullptr) {
        if (Owned != nullptr) XQHeap_FreeEx(Owned, kFileHash, __LINE__);
        Owned = nullptr;
        Capacity = 0;
        Destination = nullptr;
        return 0;
    }
    z_stream* z = Z(ZStream);
    z->next_in = nullptr;
    z->avail_in = 0;
    bool ended = Status == Z_STREAM_END;  // a compress call with finish may have ended it
    while (Status == Z_OK || Status == Z_BUF_ERROR) {
        uInt outBefore = z->avail_out;
        Status = deflate(z, Z_FINISH);
        if (Status == Z_STREAM_END) {
            ended = true;
            break;
        }
        // A full caller buffer cannot take the rest.
        if (Owned == nullptr && z->avail_out == 0) break;
        if (!FlushOutput(1)) break;
        if (z->avail_out == outBefore && Owned == nullptr) break;
    }
    int end = deflateEnd(z);
    if (ended)
        Status = end;
    else if (Status == Z_OK)
        Status = Z_BUF_ERROR;
    uint64_t totalIn = z->total_in;
    if (Format == XQCOMPRESSION_FORMAT_GZIP && Status == Z_OK) {
        uint8_t trailer[8];
        PutLe32(trailer, Crc);
        PutLe32(trailer + 4, static_cast<uint32_t>(totalIn));
        WriteRaw(trailer, 8);
    }
    if (Destination != nullptr && Status == Z_OK) {
        FlushOutput(0);
        if (z->next_out != Owned) Status = -1;
    }
    uint64_t totalOut = z->total_out;
    uint8_t* outputStart = nullptr;
    if (Destination == nullptr)
        outputStart = Owned ? Owned : (OutBufferPointer ? static_cast<uint8_t*>(*OutBufferPointer) : nullptr);
    XQHeap_FreeEx(z, kFileHash, __LINE__);
    ZStream = nullptr;
    if (Format == XQCOMPRESSION_FORMAT_ZLIB_CONTAINER && Status == Z_OK) {
        uint8_t header[16] = {'Z', 'L', 'I', 'B'};
        PutBe32(header + 4, static_cast<uint32_t>(totalIn));
        PutBe32(header + 8, static_cast<uint32_t>(totalOut));
        if (Destination != nullptr) {
            uint64_t endPosition = Destination->GetPosition();
            if (Destination->Seek(HeaderPosition)) {
                uint32_t result = 0;
                uint64_t done = 0;
                Destination->Write(&result, header, HeaderPosition, 16, &done, kNoTimeLimit);
                if (done != 16) Status = -1;
                Destination->Seek(endPosition);
            }
        } else if (outputStart != nullptr && totalOut >= 16) {
            PutBe32(header + 12,
                    static_cast<uint32_t>(XQZlib_InPlaceMargin(totalIn, outputStart + 16, totalOut - 16, 0)));
            std::memcpy(outputStart, header, 16);
        }
    }
    uint64_t size = Status == Z_OK ? totalOut : 0;
    if (Destination != nullptr) {
        XQHeap_FreeEx(Owned, kFileHash, __LINE__);
        Owned = nullptr;
        Capacity = 0;
        Destination = nullptr;
    } else if (Owned != nullptr) {
        if (size == 0) {
            XQHeap_FreeEx(Owned, kFileHash, __LINE__);
            Owned = nullptr;
        } else {
            void* shrunk = XQHeap_Reallocate(UseHeap(), Owned, size, 0, 0, kFileHash, __LINE__, 0);
            if (shrunk != nullptr) Owned = static_cast<uint8_t*>(shrunk);
        }
        if (OutBufferPointer) *OutBufferPointer = Owned;
        Owned = nullptr;  // handed to the caller
        Capacity = 0;
    }
    if (OutCountPointer) *OutCountPointer = size;
    OutBufferPointer = nullptr;
    OutCountPointer = nullptr;
    return size;
}

uint64_t XQZLIB_ENCODER::XQZlib_CompressBufferAs(void** outBufferInOut, uint64_t* countInOut, const void* data,
                                                 uint64_t length, int level, int32_t format, int windowBits,
                                                 uint32_t sourceHash, int line) {
    if (format == XQCOMPRESSION_FORMAT_RAW_DEFLATE || format == XQCOMPRESSION_FORMAT_ZLIB) {
        if (format == XQCOMPRESSION_FORMAT_RAW_DEFLATE)
            windowBits = windowBits == 0 ? -15 : (windowBits < 0 ? windowBits : -windowBits);
        return ::XQZlib_CompressBuffer(outBufferInOut, countInOut, data, length, level, UseHeap(), windowBits,
                                       sourceHash, line)
                   ? *countInOut
                   : 0;
    }
    // Gzip members and containers come from one open, one write with finish, and the finish.
    if (!OpenBuffer(outBufferInOut, countInOut, level, format, windowBits, sourceHash, line)) return 0;
    if (Compress(data, length, true) != length) Status = Status == Z_OK ? -1 : Status;
    return Finish();
}

// =============================================================================================
// Decoder

bool XQZLIB_DECODER::ReadBlock() {
    // Reads behind the unread input; the byte after the last one read is always a NUL.
    z_stream* z = Z(ZStream);
    uint64_t unread = z->avail_in;
    if (unread != 0 && z->next_in != Work) std::memmove(Work, z->next_in, unread);
    z->next_in = Work;
    uint64_t want = INPUT_BLOCK - unread;
    uint64_t left = Limit > Taken ? Limit - Taken : 0;
    if (want > left) want = left;
    uint64_t done = 0;
    if (want != 0) {
        uint32_t result = 0;
        Source->Read(&result, Work + unread, Source->GetPosition(), want, &done, kNoTimeLimit);
        if (done > want) done = 0;
    }
    Taken += done;
    z->avail_in = static_cast<uInt>(unread + done);
    Work[unread + done] = 0;
    return done != 0;
}

bool XQZLIB_DECODER::Refill() { return MemoryMode ? false : ReadBlock(); }

int XQZLIB_DECODER::Init(int windowBits) {
    z_stream* z = Z(ZStream);
    int wb = windowBits;
    if (Format == XQCOMPRESSION_FORMAT_RAW_DEFLATE || Format == XQCOMPRESSION_FORMAT_GZIP) {
        int magnitude = windowBits < 0 ? -windowBits : windowBits;
        if (magnitude == 0 || Format == XQCOMPRESSION_FORMAT_GZIP) magnitude = 15;
        wb = -magnitude;
    }
    Status = inflateInit2_(z, wb, kZlibVersion, kRecordSize);
    if (Status != Z_OK) return 0;
    if (Format == XQCOMPRESSION_FORMAT_GZIP) {
        Refill();
        int64_t length = XQZlib_GzipHeaderLength(z->next_in, z->avail_in);
        if (length == 0 && Refill()) length = XQZlib_GzipHeaderLength(z->next_in, z->avail_in);
        if (length <= 0) {
            inflateEnd(z);
            Status = -1;
            return 0;
        }
        z->next_in += length;
        z->avail_in -= static_cast<uInt>(length);
        z->total_in += uint64_t(length);
    } else if (Format == XQCOMPRESSION_FORMAT_ZLIB_CONTAINER) {
        Refill();
        if (z->avail_in < 16 || std::memcmp(z->next_in, "ZLIB", 4) != 0) {
            inflateEnd(z);
            Status = -1;
            return 0;
        }
        uint64_t total = Be32(z->next_in + 8);
        z->next_in += 16;
        z->avail_in -= 16;
        z->total_in += 16;
        if (total < Limit) Limit = total;
        // Bytes already buffered past the container's end are not its data.
        uint64_t left = Limit > 16 ? Limit - 16 : 0;
        if (z->avail_in > left) z->avail_in = static_cast<uInt>(left);
    }
    Crc = 0;
    return 1;
}

int XQZLIB_DECODER::Open(XQSTREAM* source, int32_t format, int windowBits, uint64_t compressedLength, bool acceptZlib) {
    End();
    Status = 0;
    Ended = false;
    Taken = 0;
    XQSTRING* memory = XQTypeCast<XQSTRING>(source);
    if (source == nullptr) {
        Status = -1;
        return 0;
    }
    z_stream* z = nullptr;
    bool detect = format == XQCOMPRESSION_FORMAT_DETECT;
    if (memory != nullptr) {
        MemoryMode = true;
        Source = nullptr;
        uint64_t size = memory->GetSize(), position = memory->GetPosition();
        uint64_t available = position < size ? size - position : 0;
        if (compressedLength > available) compressedLength = available;
        const uint8_t* bytes = static_cast<const uint8_t*>(memory->GetBuffer()) + position;
        if (detect) format = XQZlib_DetectFormat(bytes, compressedLength, false);
        if (detect && format == XQCOMPRESSION_FORMAT_RAW_DEFLATE) {
            Status = -1;  // raw deflate carries no signature to recognise
            return 0;
        }
        uint32_t result = 0;
        uint64_t done = 0;
        memory->Read(&result, nullptr, position, compressedLength, &done, kNoTimeLimit);
        z = reinterpret_cast<z_stream*>(Work);
        std::memset(z, 0, sizeof(*z));
        XQZLIB_ARENA* arena = reinterpret_cast<XQZLIB_ARENA*>(Work + sizeof(z_stream));
        XQZlib_SetArenaAllocator(z, arena, Work + sizeof(z_stream) + sizeof(XQZLIB_ARENA),
                                 WORK_SIZE - sizeof(z_stream) - sizeof(XQZLIB_ARENA));
        z->next_in = const_cast<Bytef*>(bytes);
        z->avail_in = compressedLength > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(compressedLength);
        Limit = compressedLength;
        Taken = compressedLength;
    } else {
        MemoryMode = false;
        Limit = compressedLength;
        if (detect) format = XQZlib_DetectStreamFormat(source, acceptZlib);
        if (detect && format == XQCOMPRESSION_FORMAT_RAW_DEFLATE) {
            Status = -1;
            return 0;
        }
        z = static_cast<z_stream*>(
            XQHeap_Allocate(Heap ? Heap : get_global_heap(), sizeof(z_stream), 8, 0, kFileHash, __LINE__, 0));
        if (z == nullptr) {
            Status = Z_MEM_ERROR;
            return 0;
        }
        std::memset(z, 0, sizeof(*z));
        XQZlib_SetHeapAllocator(z, Heap);
        z->next_in = Work;
        z->avail_in = 0;
        Source = source;
    }
    Format = format;
    ZStream = z;
    if (!Init(windowBits)) {
        if (!MemoryMode) XQHeap_FreeEx(z, kFileHash, __LINE__);
        ZStream = nullptr;
        Source = nullptr;
        if (Status == 0) Status = -1;
        return 0;
    }
    return 1;
}

uint32_t* XQZLIB_DECODER::Read(uint32_t* result, void* destination, uint64_t, uint64_t count, uint64_t* done, float) {
    uint64_t produced = 0;
    uint8_t* out = static_cast<uint8_t*>(destination);
    if (ZStream != nullptr && out != nullptr) {
        z_stream* z = Z(ZStream);
        while (produced < count && (Status == Z_OK || Status == Z_BUF_ERROR)) {
            uint64_t offer = count - produced;
            if (offer > 0x80000000u) offer = 0x80000000u;
            z->next_out = out + produced;
            z->avail_out = static_cast<uInt>(offer);
            if (!MemoryMode && z->avail_in == 0) ReadBlock();
            uInt inBefore = z->avail_in;
            Status = inflate(z, Z_NO_FLUSH);
            uint64_t got = offer - z->avail_out;
            if (Format == XQCOMPRESSION_FORMAT_GZIP) Crc = Crc32(Crc, out + produced, got);
            produced += got;
            if (Status == Z_STREAM_END) Ended = true;
            // Input that only built tables is progress too; stop when nothing moved.
            if (got == 0 && z->avail_in == inBefore) break;
        }
        z->next_out = nullptr;
        z->avail_out = 0;
    }
    if (done) *done = produced;
    *result = kSuccess;
    return result;
}

uint64_t XQZLIB_DECODER::End() {
    if (ZStream == nullptr) return 0;
    z_stream* z = Z(ZStream);
    // Output that exactly filled the reader's buffer can leave the end code unread: one more
    // step into a scratch byte finishes it (a byte produced there counts as excess data).
    while (!Ended && (Status == Z_OK || Status == Z_BUF_ERROR)) {
        uint8_t scratch = 0;
        z->next_out = &scratch;
        z->avail_out = 1;
        if (!MemoryMode && z->avail_in == 0) ReadBlock();
        uInt inBefore = z->avail_in;
        Status = inflate(z, Z_NO_FLUSH);
        if (Status == Z_STREAM_END) Ended = true;
        if (z->avail_out == 0) {
            Status = Z_DATA_ERROR;
            break;
        }
        if (z->avail_in == inBefore) break;
    }
    z->next_out = nullptr;
    z->avail_out = 0;
    int32_t final = 0;
    if (Ended) {
        final = inflateEnd(z);
    } else {
        final = Status == Z_OK ? Z_BUF_ERROR : Status;
        inflateEnd(z);
    }
    if (Format == XQCOMPRESSION_FORMAT_GZIP && final == Z_OK) {
        uint8_t trailer[8];
        for (int word = 0; word < 2 && final == Z_OK; ++word) {
            if (z->avail_in < 4 && !MemoryMode) ReadBlock();
            if (z->avail_in < 4) {
                final = -1;
                break;
            }
            std::memcpy(trailer + 4 * word, z->next_in, 4);
            z->next_in += 4;
            z->avail_in -= 4;
        }
        if (final == Z_OK && (Le32(trailer) != Crc || Le32(trailer + 4) != static_cast<uint32_t>(z->total_out)))
            final = -1;
    }
    uint64_t total = z->total_out;
    if (!MemoryMode) XQHeap_FreeEx(z, kFileHash, __LINE__);
    ZStream = nullptr;
    Source = nullptr;
    Status = final;
    return final == Z_OK ? total : 0;
}

uint64_t XQZLIB_DECODER::DecompressStream(void** outBufferInOut, uint64_t* countInOut, XQSTREAM* source, int32_t format,
                                          int windowBits, uint64_t compressedLength, bool acceptZlib) {
    if (outBufferInOut == nullptr || countInOut == nullptr || source == nullptr) return 0;
    XQHEAPINTERFACE* heap = Heap ? Heap : get_global_heap();
    uint8_t* buffer = static_cast<uint8_t*>(*outBufferInOut);
    bool allocated = false;
    uint64_t count = *countInOut;
    uint64_t start = source->GetPosition();
    if (buffer == nullptr) {
        uint64_t size = XQZlib_GetUncompressedSize(source, format, nullptr, acceptZlib, nullptr);
        source->Seek(start);
        // A declared size is outside data: deflate cannot expand beyond 1032:1, and nothing
        // above the engine's expansion limit is allocated.
        uint64_t sourceSize = source->GetSize();
        if (size > XQCOMPRESS_MAX_EXPANDED_SIZE || (sourceSize != 0 && size / 1032 > sourceSize + 64)) {
            Status = -1;
            *outBufferInOut = nullptr;
            *countInOut = 0;
            return 0;
        }
        if (size != 0) {
            buffer = static_cast<uint8_t*>(XQHeap_Allocate(heap, size, 0, 0, kFileHash, __LINE__, 0));
            if (buffer == nullptr) {
                Status = Z_MEM_ERROR;
                *countInOut = 0;
                return 0;
            }
            allocated = true;
            count = size;
        } else {
            uint64_t length = compressedLength;
            uint64_t sourceSize2 = source->GetSize();
            if (sourceSize2 != 0 && length > sourceSize2) length = sourceSize2;
            uint64_t capacity = length == ~0ull ? 0x100000 : (length < 4096 ? 4096 : length);
            if (capacity > XQCOMPRESS_MAX_EXPANDED_SIZE) capacity = XQCOMPRESS_MAX_EXPANDED_SIZE;
            buffer = static_cast<uint8_t*>(XQHeap_Allocate(heap, capacity, 0, 0, kFileHash, __LINE__, 0));
            if (buffer == nullptr) {
                Status = Z_MEM_ERROR;
                *countInOut = 0;
                return 0;
            }
            uint64_t used = 0;
            bool ok = Open(source, format, windowBits, compressedLength, acceptZlib) != 0;
            while (ok) {
                if (used == capacity) {
                    if (capacity >= XQCOMPRESS_MAX_EXPANDED_SIZE) {
                        Status = -1;
                        ok = false;
                        break;
                    }
                    uint64_t grow = capacity * 2;
                    if (grow > XQCOMPRESS_MAX_EXPANDED_SIZE) grow = XQCOMPRESS_MAX_EXPANDED_SIZE;
                    void* bigger = XQHeap_Reallocate(heap, buffer, grow, 0, 0, kFileHash, __LINE__, 0);
                    if (bigger == nullptr) {
                        Status = Z_MEM_ERROR;
                        ok = false;
                        break;
                    }
                    buffer = static_cast<uint8_t*>(bigger);
                    capacity = grow;
                }
                uint32_t result = 0;
                uint64_t done = 0;
                Read(&result, buffer + used, 0, capacity - used, &done, kNoTimeLimit);
                used += done;
                if (result != kSuccess || done == 0) break;
            }
            int32_t failed = Status;
            uint64_t size2 = End();
            if (!ok && failed != 0) size2 = 0;
            if (size2 == 0 || size2 != used) {
                XQHeap_FreeEx(buffer, kFileHash, __LINE__);
                *outBufferInOut = nullptr;
                *countInOut = 0;
                return 0;
            }
            void* shrunk = XQHeap_Reallocate(heap, buffer, size2, 0, 0, kFileHash, __LINE__, 0);
            if (shrunk != nullptr) buffer = static_cast<uint8_t*>(shrunk);
            *outBufferInOut = buffer;
            *countInOut = size2;
            return size2;
        }
    }
    uint64_t produced = 0;
    if (Open(source, format, windowBits, compressedLength, acceptZlib)) {
        uint32_t result = 0;
        Read(&result, buffer, 0, count, &produced, kNoTimeLimit);
        uint64_t total = End();
        if (result == kSuccess && total == count && total != 0) {
            *outBufferInOut = buffer;
            *countInOut = total;
            return total;
        }
    }
    if (allocated) {
        XQHeap_FreeEx(buffer, kFileHash, __LINE__);
        *outBufferInOut = nullptr;
        *countInOut = 0;
    }
    return 0;
}

uint64_t XQZLIB_DECODER::DecompressBuffer(void** outBufferInOut, uint64_t* countInOut, const void* data,
                                          uint64_t length, int32_t format, int windowBits, bool acceptZlib) {
    if (data == nullptr) return 0;
    XQSTRING view;
    view.Attach(const_cast<void*>(data), length, 0, false, true, 1, false);
    return DecompressStream(outBufferInOut, countInOut, &view, format, windowBits, ~0ull, acceptZlib);
}

int XQZlib_UncompressAlloc(void** outBufferInOut, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                           XQHEAPINTERFACE* heap, int windowBits) {
    XQZLIB_DECODER decoder(heap);
    return decoder.DecompressBuffer(outBufferInOut, countInOut, source, sourceLength, XQCOMPRESSION_FORMAT_ZLIB,
                                    windowBits, false) != 0
               ? 1
               : 0;
}
