#include "engine/base/compression/zlib_front.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

static_assert(sizeof(z_stream) == 112, "the zlib stream record is 112 bytes");

namespace {

constexpr uint32_t kFileHash = 0x6A1F0C33u;  // allocation tag of this file
// Every initialisation names the zlib interface version the engine was written against; zlib
// only compares its first digit and the record size.
constexpr const char* kZlibVersion = "1.2.6";
constexpr int kRecordSize = 112;

uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

int InflateInit(z_stream* z, int windowBits) { return inflateInit2_(z, windowBits, kZlibVersion, kRecordSize); }

// The callbacks in zlib's own types.
voidpf HeapAllocThunk(voidpf heap, uInt items, uInt size) { return XQZlib_HeapAlloc(heap, items, size); }
void HeapFreeThunk(voidpf heap, voidpf block) { XQZlib_HeapFree(heap, block); }
voidpf ArenaAllocThunk(voidpf arena, uInt items, uInt size) { return XQZlib_ArenaAlloc(arena, items, size); }
void ArenaFreeThunk(voidpf, voidpf) {}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Memory providers

void* XQZlib_HeapAlloc(void* heap, uint32_t items, uint32_t size) {
    XQHEAPINTERFACE* h = heap ? static_cast<XQHEAPINTERFACE*>(heap) : get_global_heap();
    return XQHeap_Allocate(h, uint64_t(items) * size, 0, 0x10000, kFileHash, __LINE__, 0);
}

void XQZlib_HeapFree(void*, void* block) { XQHeap_FreeEx(block, kFileHash, __LINE__); }

void XQZlib_SetHeapAllocator(void* record, XQHEAPINTERFACE* heap) {
    z_stream* z = static_cast<z_stream*>(record);
    z->zalloc = HeapAllocThunk;
    z->zfree = HeapFreeThunk;
    z->opaque = heap ? heap : get_global_heap();
}

void* XQZlib_ArenaAlloc(void* arena, uint32_t items, uint32_t size) {
    XQZLIB_ARENA* a = static_cast<XQZLIB_ARENA*>(arena);
    uint64_t want = uint32_t(items * size);  // the product is taken as 32-bit
    uintptr_t at = (reinterpret_cast<uintptr_t>(a->Cursor) + 7) & ~uintptr_t(7);
    uintptr_t end = reinterpret_cast<uintptr_t>(a->End);
    if (at > end || end - at < want) return nullptr;
    a->Cursor = reinterpret_cast<uint8_t*>(at + want);
    return reinterpret_cast<void*>(at);
}

void XQZlib_ArenaFree(void*, void*) {}

void XQZlib_SetArenaAllocator(void* record, XQZLIB_ARENA* arena, void* begin, uint64_t size) {
    z_stream* z = static_cast<z_stream*>(record);
    arena->Cursor = static_cast<uint8_t*>(begin);
    arena->End = static_cast<uint8_t*>(begin) + size;
    z->zalloc = ArenaAllocThunk;
    z->zfree = ArenaFreeThunk;
    z->opaque = arena;
}

// ---------------------------------------------------------------------------------------------
// Formats

bool XQZlib_IsZlibHeader(const uint8_t* p) {
    return ((uint32_t(p[0]) * 256 + p[1]) % 31) == 0 && (p[1] & 0x20) == 0 && (p[0] & 0x0F) == 8;
}

int64_t XQZlib_GzipHeaderLength(const uint8_t* p, uint64_t available) {
    if (available >= 1 && p[0] != 0x1F) return -1;
    if (available >= 2 && p[1] != 0x8B) return -1;
    if (available >= 3 && p[2] != 8) return -2;
    if (available < 12) return 0;
    uint8_t flags = p[3];
    uint64_t at = 10;
    if (flags & 4) at = 12 + (uint64_t(p[10]) | (uint64_t(p[11]) << 8));
    for (int field = 0; field < 2; ++field) {
        if (!(flags & (field == 0 ? 8 : 16))) continue;
        if (at >= available) return 0;
        const void* zero = std::memchr(p + at, 0, available - at);
        if (zero == nullptr) return 0;
        at = uint64_t(static_cast<const uint8_t*>(zero) - p) + 1;
    }
    if (flags & 2) {
        if (at + 2 > available) return 0;
        uLong crc = crc32(0L, p, static_cast<uInt>(at));
        if ((p[at] | (uint32_t(p[at + 1]) << 8)) != (crc & 0xFFFF)) return -3;
        at += 2;
    }
    if (at > available) return 0;
    return int64_t(at);
}

int32_t XQZlib_DetectFormat(const void* data, uint64_t length, bool acceptZlib) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (p == nullptr) return XQCOMPRESSION_FORMAT_RAW_DEFLATE;
    if (length > 3 && std::memcmp(p, "ZLIB", 4) == 0) return XQCOMPRESSION_FORMAT_ZLIB_CONTAINER;
    if (length > 1 && p[0] == 0x1F && p[1] == 0x8B) return XQCOMPRESSION_FORMAT_GZIP;
    if (acceptZlib && length > 1 && XQZlib_IsZlibHeader(p)) return XQCOMPRESSION_FORMAT_ZLIB;
    return XQCOMPRESSION_FORMAT_RAW_DEFLATE;
}

int32_t XQZlib_DetectStreamFormat(XQSTREAM* stream, bool acceptZlib) {
    uint8_t head[4];
    if (stream == nullptr || !stream->Seek(0)) return XQCOMPRESSION_FORMAT_RAW_DEFLATE;
    // Read at position 0 rather than peek: not every stream can peek (files cannot).
    uint32_t result = 0;
    uint64_t done = 0;
    stream->Read(&result, head, 0, 4, &done, 3.402823466e38f);
    stream->Seek(0);
    if (done != 4) return XQCOMPRESSION_FORMAT_RAW_DEFLATE;
    return XQZlib_DetectFormat(head, 4, acceptZlib);
}

uint64_t XQZlib_GetHeaderSize(const void* data, uint64_t length, uint64_t* trailerSizeOut) {
    if (trailerSizeOut) *trailerSizeOut = 0;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || length < 2) return 0;
    switch (XQZlib_DetectFormat(p, length, false)) {
        case XQCOMPRESSION_FORMAT_ZLIB_CONTAINER:
            return XQZLIB_CONTAINER_HEADER_SIZE;
        case XQCOMPRESSION_FORMAT_GZIP:
            if (trailerSizeOut) *trailerSizeOut = 8;
            return XQGzip_ParseHeader(p, length, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        default:
            return XQZlib_IsZlibHeader(p) ? 2 : 0;
    }
}

uint64_t XQZlib_GetUncompressedSize(XQSTREAM* stream, int32_t format, uint32_t* methodOut, bool acceptZlib,
                                    uint32_t* crcOut) {
    if (methodOut) *methodOut = 0;
    if (stream == nullptr) return 0;
    int32_t found = XQZlib_DetectStreamFormat(stream, acceptZlib);
    if (format != XQCOMPRESSION_FORMAT_DETECT && format != found) return 0;
    uint8_t bytes[16];
    uint32_t result = 0;
    uint64_t done = 0;
    if (found == XQCOMPRESSION_FORMAT_ZLIB_CONTAINER) {
        stream->Read(&result, bytes, 0, 16, &done, 3.402823466e38f);
        stream->Seek(0);
        if (done != 16) return 0;
        if (methodOut) *methodOut = 8;
        if (crcOut) *crcOut = 0;
        return Be32(bytes + 4);
    }
    if (found != XQCOMPRESSION_FORMAT_GZIP) return 0;
    uint64_t size = stream->GetSize();
    if (size < 18) return 0;  // a member holds at least its header and trailer
    if (methodOut) {
        stream->Read(&result, bytes, 0, 10, &done, 3.402823466e38f);
        if (done != 10) return 0;
        *methodOut = bytes[2];
    }
    stream->Read(&result, bytes, size - 4, 4, &done, 3.402823466e38f);
    if (done != 4) return 0;
    uint64_t uncompressed = Le32(bytes);
    stream->Read(&result, bytes, size - 8, 4, &done, 3.402823466e38f);
    if (done != 4) return 0;
    if (crcOut) *crcOut = Le32(bytes);
    stream->Seek(0);
    return uncompressed;
}

uint64_t XQZlib_GetUncompressedSize(const void* data, uint64_t length, int32_t format, uint32_t* methodOut,
                                    bool acceptZlib, uint32_t* crcOut) {
    if (data == nullptr) {
        if (methodOut) *methodOut = 0;
        return 0;
    }
    XQSTRING view;
    view.Attach(const_cast<void*>(data), length, 0, false, true, 1, false);
    return XQZlib_GetUncompressedSize(&view, format, methodOut, acceptZlib, crcOut);
}

// ---------------------------------------------------------------------------------------------
// Whole buffers

int XQZlib_CompressBuffer(void** outBufferInOut, uint64_t* countInOut, const void* data, uint64_t length, int level,
                          XQHEAPINTERFACE* heap, int windowBits, uint32_t sourceHash, int line) {
    if (outBufferInOut == nullptr || countInOut == nullptr) return 0;
    bool given = *outBufferInOut != nullptr;
    if (given != (*countInOut != 0)) return 0;
    // zlib counts in 32 bits and takes the input in one call.
    if (length > 0xFFFFFFFFu || (data == nullptr && length != 0)) return 0;
    uint64_t capacity = *countInOut;
    uint8_t* out = static_cast<uint8_t*>(*outBufferInOut);
    XQHEAPINTERFACE* h = heap ? heap : get_global_heap();
    if (!given) {
        capacity = compressBound(static_cast<uLong>(length));
        out = static_cast<uint8_t*>(XQHeap_Allocate(h, capacity, 0, 0, sourceHash, line, 0));
        if (out == nullptr) {
            *countInOut = 0;
            return 0;
        }
    }
    if (level < 0 || level > 9) level = 9;
    if (windowBits == 0) windowBits = 15;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    XQZlib_SetHeapAllocator(&z, h);
    int status = deflateInit2_(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY, kZlibVersion, kRecordSize);
    if (status == Z_OK) {
        z.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(data));
        z.avail_in = static_cast<uInt>(length);
        z.next_out = out;
        z.avail_out = capacity > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(capacity);
        status = deflate(&z, Z_FINISH);
        if (status == Z_STREAM_END) {
            status = deflateEnd(&z);
        } else {
            deflateEnd(&z);
            if (status == Z_OK) status = Z_BUF_ERROR;
        }
    }
    if (status != Z_OK) {
        if (!given) {
            XQHeap_FreeEx(out, sourceHash, line);
            *outBufferInOut = nullptr;
        }
        *countInOut = 0;
        return 0;
    }
    uint64_t produced = z.total_out;
    if (!given) {
        void* shrunk = XQHeap_Reallocate(h, out, produced ? produced : 1, 0, 0, sourceHash, line, 0);
        if (shrunk != nullptr) out = static_cast<uint8_t*>(shrunk);
        *outBufferInOut = out;
    }
    *countInOut = produced;
    return 1;
}

int XQZlib_Uncompress(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                      int windowBits) {
    if (countInOut == nullptr) return 0;
    uintptr_t d = reinterpret_cast<uintptr_t>(destination), s = reinterpret_cast<uintptr_t>(source);
    if (d < s + sourceLength && s < d + *countInOut)
        return XQZlib_UncompressInPlace(destination, countInOut, source, sourceLength, windowBits);
    return XQZlib_UncompressDirect(destination, countInOut, source, sourceLength, windowBits);
}

int XQZlib_UncompressDirect(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                            int windowBits) {
    if (countInOut == nullptr || source == nullptr || destination == nullptr) return 0;
    if (sourceLength > 0xFFFFFFFFu || *countInOut > 0xFFFFFFFFu) return 0;
    alignas(16) uint8_t arena[XQZLIB_DIRECT_ARENA_SIZE];
    XQZLIB_ARENA record;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    XQZlib_SetArenaAllocator(&z, &record, arena, sizeof(arena));
    if (InflateInit(&z, windowBits) != Z_OK) return 0;
    z.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source));
    z.avail_in = static_cast<uInt>(sourceLength);
    z.next_out = static_cast<Bytef*>(destination);
    z.avail_out = static_cast<uInt>(*countInOut);
    int status = inflate(&z, Z_FINISH);
    if (status != Z_STREAM_END) {
        inflateEnd(&z);
        return 0;
    }
    *countInOut = z.total_out;
    return inflateEnd(&z) == Z_OK ? 1 : 0;
}

int XQZlib_UncompressInPlace(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                             int windowBits) {
    if (countInOut == nullptr || source == nullptr || destination == nullptr) return 0;
    if (sourceLength > 0xFFFFFFFFu) return 0;
    alignas(16) uint8_t arena[XQZLIB_IN_PLACE_ARENA_SIZE];
    XQZLIB_ARENA record;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    XQZlib_SetArenaAllocator(&z, &record, arena, sizeof(arena));
    if (InflateInit(&z, windowBits) != Z_OK) return 0;
    z.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source));
    z.avail_in = static_cast<uInt>(sourceLength);
    z.next_out = static_cast<Bytef*>(destination);
    z.avail_out = 0;
    uint64_t remaining = *countInOut;
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.avail_out == 0) {
            // Output may only run up to the next unread input byte, so nothing unread is
            // overwritten.
            uintptr_t out = reinterpret_cast<uintptr_t>(z.next_out), in = reinterpret_cast<uintptr_t>(z.next_in);
            uint64_t offer = 0;
            if (out < in) offer = remaining < in - out ? remaining : in - out;
            if (offer > 0xFFFFFFFFu) offer = 0xFFFFFFFFu;
            remaining -= offer;
            z.avail_out = static_cast<uInt>(offer);
        }
        uInt inBefore = z.avail_in, outBefore = z.avail_out;
        status = inflate(&z, (z.avail_in == 0 && z.avail_out != 0) ? Z_SYNC_FLUSH : Z_NO_FLUSH);
        if (status == Z_OK || status == Z_BUF_ERROR) {
            if (z.avail_in == inBefore && z.avail_out == outBefore) {
                status = inflate(&z, Z_SYNC_FLUSH);
                if (z.avail_in == inBefore && z.avail_out == outBefore) break;
            }
        }
    }
    if (status != Z_STREAM_END) {
        inflateEnd(&z);
        return 0;
    }
    *countInOut = z.total_out;
    return inflateEnd(&z) == Z_OK ? 1 : 0;
}

uint64_t XQZlib_InPlaceMargin(uint64_t uncompressedSize, const void* data, uint64_t length, int windowBits) {
    if (data == nullptr || length > 0xFFFFFFFFu) return 0;
    alignas(16) uint8_t arena[XQZLIB_IN_PLACE_ARENA_SIZE];
    alignas(16) uint8_t scratch[8192];
    XQZLIB_ARENA record;
    z_stream z;
    std::memset(&z, 0, sizeof(z));
    XQZlib_SetArenaAllocator(&z, &record, arena, sizeof(arena));
    if (InflateInit(&z, windowBits) != Z_OK) return 0;
    const uint8_t* base = static_cast<const uint8_t*>(data);
    z.next_in = const_cast<Bytef*>(base);
    z.avail_in = static_cast<uInt>(length);
    z.avail_out = 0;
    // Positions relative to the data: the virtual output starts U bytes before the data's end.
    int64_t outPos = int64_t(length) - int64_t(uncompressedSize);
    uint64_t remaining = uncompressedSize;
    uint64_t margin = 0;
    int status = Z_OK;
    while ((status == Z_OK || status == Z_BUF_ERROR) && margin < uncompressedSize) {
        if (z.avail_out == 0) {
            int64_t inPos = z.next_in - base;
            uint64_t offer = 0;
            if (outPos < inPos) {
                offer = uint64_t(inPos - outPos);
                if (offer > remaining) offer = remaining;
                if (offer > sizeof(scratch)) offer = sizeof(scratch);
            }
            remaining -= offer;
            z.next_out = scratch;
            z.avail_out = static_cast<uInt>(offer);
        }
        uInt inBefore = z.avail_in, outBefore = z.avail_out;
        status = inflate(&z, (z.avail_in == 0 && z.avail_out != 0) ? Z_SYNC_FLUSH : Z_NO_FLUSH);
        if (z.avail_in == inBefore && z.avail_out == outBefore && (status == Z_OK || status == Z_BUF_ERROR))
            status = inflate(&z, Z_SYNC_FLUSH);
        outPos += int64_t(outBefore - z.avail_out);
        if (z.avail_in == inBefore && z.avail_out == outBefore) {
            // Starting the output earlier only helps while input is left to read: a stream
            // that ends early would otherwise count up to its declared size.
            if (z.avail_in == 0 && outBefore != 0) break;
            ++margin;
            --outPos;
            remaining += z.avail_out;  // the offer is taken back and recomputed
            z.avail_out = 0;
        }
    }
    inflateEnd(&z);
    return margin;
}

// ---------------------------------------------------------------------------------------------
// Incremental inflater

int XQZLIB_INFLATER::Init(void* output, uint64_t outputLength, const void* input, uint64_t inputLength,
                          int windowBits) {
    z_stream* z = reinterpret_cast<z_stream*>(Stream);
    std::memset(z, 0, sizeof(*z));
    XQZlib_SetArenaAllocator(z, &Arena, ArenaMemory, sizeof(ArenaMemory));
    SetInput(input, inputLength);
    SetOutput(output, outputLength);
    Status = InflateInit(z, windowBits);
    return Status == Z_OK ? 1 : 0;
}

void XQZLIB_INFLATER::SetInput(const void* data, uint64_t length) {
    z_stream* z = reinterpret_cast<z_stream*>(Stream);
    z->next_in = const_cast<Bytef*>(static_cast<const Bytef*>(data));
    z->avail_in = length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(length);
}

void XQZLIB_INFLATER::SetOutput(void* data, uint64_t length) {
    z_stream* z = reinterpret_cast<z_stream*>(Stream);
    z->next_out = static_cast<Bytef*>(data);
    z->avail_out = length > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uInt>(length);
}

int XQZLIB_INFLATER::Step(bool noFlush) {
    Status = inflate(reinterpret_cast<z_stream*>(Stream), noFlush ? Z_NO_FLUSH : Z_SYNC_FLUSH);
    return (Status == Z_OK || Status == Z_STREAM_END) ? 1 : 0;
}

int XQZLIB_INFLATER::End(bool drain) {
    z_stream* z = reinterpret_cast<z_stream*>(Stream);
    if (drain && z->avail_out != 0) Status = inflate(z, Z_NO_FLUSH);
    int end = inflateEnd(z);
    return (end == Z_OK && (Status == Z_OK || Status == Z_STREAM_END || Status == Z_BUF_ERROR)) ? 1 : 0;
}
