#include "engine/base/compression/compression.h"

#include <lzma.h>
#include <zlib.h>

#include <cstring>

#include "engine/base/compression/compression_internal.h"
#include "engine/base/compression/lzma_front.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/text_sink.h"

namespace {

constexpr uint32_t kFileHash = 0x1C0D3E55u;  // allocation tag of this file
constexpr uint64_t kLzmaTableSize = 15980;

XQHEAPINTERFACE* HeapOr(XQHEAPINTERFACE* heap) { return heap ? heap : get_global_heap(); }

void* Allocate(XQHEAPINTERFACE* heap, uint64_t size, int line) {
    return XQHeap_Allocate(HeapOr(heap), size ? size : 1, 16, 0, kFileHash, line, 0);
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32); }

// zlib allocation through the engine heaps.
voidpf ZAlloc(voidpf opaque, uInt items, uInt size) {
    return XQHeap_Allocate(HeapOr(static_cast<XQHEAPINTERFACE*>(opaque)), uint64_t(items) * size, 16, 0, kFileHash,
                           __LINE__, 0);
}
void ZFree(voidpf, voidpf block) { XQHeap_FreeEx(block, kFileHash, __LINE__); }

void InitZStream(z_stream* z, XQHEAPINTERFACE* heap) {
    std::memset(z, 0, sizeof(*z));
    z->zalloc = ZAlloc;
    z->zfree = ZFree;
    z->opaque = heap;
}

// liblzma allocation through the front end.
void* LzmaAlloc(void* opaque, size_t nmemb, size_t size) {
    return XQLzma_Alloc(static_cast<XQLZMA_FRONT_END*>(opaque), uint64_t(nmemb) * size);
}
void LzmaFree(void* opaque, void* block) { XQLzma_Free(static_cast<XQLZMA_FRONT_END*>(opaque), block); }

// Feeds at most 1 GiB per call to zlib, whose counters are 32-bit.
uInt Chunk(uint64_t n) { return n > (1u << 30) ? (1u << 30) : static_cast<uInt>(n); }

bool DeflateRaw(XQHEAPINTERFACE* heap, const uint8_t* source, uint64_t length, int level, uint8_t* out,
                uint64_t capacity, uint64_t* produced) {
    z_stream z;
    InitZStream(&z, heap);
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    uint64_t inLeft = length, outLeft = capacity;
    z.next_in = const_cast<Bytef*>(source);
    z.next_out = out;
    int status = Z_OK;
    while (status == Z_OK) {
        uint64_t inBefore = Chunk(inLeft), outBefore = Chunk(outLeft);
        z.avail_in = static_cast<uInt>(inBefore);
        z.avail_out = static_cast<uInt>(outBefore);
        status = deflate(&z, inBefore == inLeft ? Z_FINISH : Z_NO_FLUSH);
        inLeft -= inBefore - z.avail_in;
        outLeft -= outBefore - z.avail_out;
        if (status == Z_OK && z.avail_out != 0 && outLeft == 0) break;
        if (status == Z_BUF_ERROR || (status == Z_OK && outLeft == 0)) break;
    }
    deflateEnd(&z);
    *produced = capacity - outLeft;
    return status == Z_STREAM_END;
}

// Inflates into a fixed buffer; true only when the stream ends inside it.
bool InflateInto(XQHEAPINTERFACE* heap, const uint8_t* source, uint64_t length, int windowBits, uint8_t* out,
                 uint64_t capacity, uint64_t* produced) {
    z_stream z;
    InitZStream(&z, heap);
    if (inflateInit2(&z, windowBits) != Z_OK) return false;
    uint64_t inLeft = length, outLeft = capacity;
    z.next_in = const_cast<Bytef*>(source);
    z.next_out = out;
    int status = Z_OK;
    for (;;) {
        uint64_t inBefore = Chunk(inLeft), outBefore = Chunk(outLeft);
        z.avail_in = static_cast<uInt>(inBefore);
        z.avail_out = static_cast<uInt>(outBefore);
        status = inflate(&z, Z_NO_FLUSH);
        inLeft -= inBefore - z.avail_in;
        outLeft -= outBefore - z.avail_out;
        if (status != Z_OK) break;
        if (inLeft == 0 || outLeft == 0) {
            // Either side ran out without the stream ending; one more call tells whether the
            // end marker is all that was missing.
            if (inBefore - z.avail_in == 0 && outBefore - z.avail_out == 0) break;
        }
    }
    inflateEnd(&z);
    *produced = capacity - outLeft;
    return status == Z_STREAM_END;
}

// ZIP form of an LZMA stream: version (2 bytes), size of the properties (2 bytes, 5), the
// properties (lc/lp/pb byte and the 32-bit dictionary size), then raw LZMA data with an end marker
// (so that it decodes also where the size is not known).
constexpr uint64_t kLzmaHeader = 9;

uint32_t LzmaResult(int sz) {
    switch (sz) {
        case XQLZMA_SZ_OK:
            return XQCOMPRESS_SUCCESS;
        case XQLZMA_SZ_ERROR_MEM:
            return XQCOMPRESS_OUT_OF_MEMORY;
        case XQLZMA_SZ_ERROR_OUTPUT_EOF:
            return XQCOMPRESS_DID_NOT_SHRINK;
        default:
            return XQCOMPRESS_LZMA_FAILED;
    }
}

uint32_t LzmaCompress(XQHEAPINTERFACE* heap, const uint8_t* source, uint64_t length, int level, uint32_t dictionary,
                      uint8_t* out, uint64_t capacity, uint64_t* produced) {
    if (capacity < kLzmaHeader) return XQCOMPRESS_DID_NOT_SHRINK;
    XQLZMA_ENCODE_OPTIONS options = {};
    options.level = level;
    options.dictionary = dictionary;
    options.lc = options.lp = options.pb = -1;  // the preset's
    options.endMarker = true;
    uint64_t written = 0;
    int sz =
        XQLzma_EncodeRaw(heap, &options, source, length, out + 4, out + kLzmaHeader, capacity - kLzmaHeader, &written);
    if (sz != XQLZMA_SZ_OK) return LzmaResult(sz);
    out[0] = 9;  // codec version 9.22
    out[1] = 22;
    out[2] = 5;
    out[3] = 0;
    *produced = kLzmaHeader + written;
    return XQCOMPRESS_SUCCESS;
}

// With a known size (a caller's expected size) the stream ends there, an end marker after it
// being allowed; otherwise the end marker ends it, and output that fills the buffer first means
// the buffer was too small.
uint32_t LzmaDecompress(XQHEAPINTERFACE* heap, const uint8_t* source, uint64_t length, uint8_t* out, uint64_t capacity,
                        uint64_t* produced, bool sizeKnown) {
    if (length < kLzmaHeader || Le16(source + 2) != 5) return XQCOMPRESS_LZMA_FAILED;
    uint64_t consumed = 0, made = 0;
    bool ended = false;
    int sz = XQLzma_DecodeRaw(heap, source + 4, sizeKnown ? capacity : ~0ull, source + kLzmaHeader,
                              length - kLzmaHeader, out, capacity, &made, &consumed, &ended);
    if (sz == XQLZMA_SZ_OK && ended) {
        *produced = made;
        return XQCOMPRESS_SUCCESS;
    }
    if (sz == XQLZMA_SZ_OK) return XQCOMPRESS_OUTPUT_TOO_SMALL;  // more output would follow
    return sz == XQLZMA_SZ_ERROR_MEM ? XQCOMPRESS_OUT_OF_MEMORY : XQCOMPRESS_LZMA_FAILED;
}

bool IsOodle(uint32_t method) { return method >= 20 && method <= 32; }

}  // namespace

void* XQLzma_Alloc(XQLZMA_FRONT_END* frontEnd, uint64_t size) {
    if (size == kLzmaTableSize && !frontEnd->tableInUse) {
        frontEnd->tableInUse = true;
        return frontEnd->table;
    }
    return XQHeap_Allocate(HeapOr(frontEnd->heap), size ? size : 1, 16, 0, kFileHash, __LINE__, 0);
}

void XQLzma_Free(XQLZMA_FRONT_END* frontEnd, void* block) {
    if (block == nullptr) return;
    if (block == frontEnd->table) {
        frontEnd->tableInUse = false;
        return;
    }
    XQHeap_FreeEx(block, kFileHash, __LINE__);
}

uint32_t XQCompress_Buffer(XQCOMPRESS_OUTPUT* output, uint64_t* size, const void* source, uint64_t sourceLength,
                           uint32_t method, XQHEAPINTERFACE* heap, int level, int dictionaryCode, uint32_t, int line) {
    const uint8_t* src = static_cast<const uint8_t*>(source);
    bool own = output->buffer == nullptr;
    if (method == XQCOMPRESS_METHOD_STORED) {
        if (!own && *size < sourceLength) return XQCOMPRESS_OUTPUT_TOO_SMALL;
        if (own && (output->buffer = Allocate(heap, sourceLength, line)) == nullptr) return XQCOMPRESS_OUT_OF_MEMORY;
        if (src)
            std::memcpy(output->buffer, src, sourceLength);
        else
            std::memset(output->buffer, 0, sourceLength);
        *size = sourceLength;
        return XQCOMPRESS_SUCCESS;
    }
    if (IsOodle(method)) {
        void* buffer = output->buffer;
        return XQOodle_Compress(&buffer, size, source, sourceLength, method, level, heap);
    }
    if (method != XQCOMPRESS_METHOD_DEFLATE && method != XQCOMPRESS_METHOD_LZMA) return XQCOMPRESS_UNKNOWN_METHOD;

    uint8_t* zeros = nullptr;
    if (src == nullptr && sourceLength > 0) {
        zeros = static_cast<uint8_t*>(Allocate(heap, sourceLength, line));
        if (zeros == nullptr) return XQCOMPRESS_OUT_OF_MEMORY;
        std::memset(zeros, 0, sourceLength);
        src = zeros;
    }
    uint64_t capacity = *size;
    if (own) {
        capacity = method == XQCOMPRESS_METHOD_DEFLATE ? sourceLength + sourceLength / 1000 + 64
                                                       : sourceLength + sourceLength / 2 + 1024;
        if (method == XQCOMPRESS_METHOD_DEFLATE) capacity += (sourceLength >> 12) * 5 + 16;
        output->buffer = Allocate(heap, capacity, line);
        if (output->buffer == nullptr) {
            if (zeros) XQHeap_FreeEx(zeros, kFileHash, line);
            return XQCOMPRESS_OUT_OF_MEMORY;
        }
    }
    uint8_t* out = static_cast<uint8_t*>(output->buffer);
    uint64_t produced = 0;
    uint32_t result;
    if (method == XQCOMPRESS_METHOD_DEFLATE) {
        int l = level < 0 ? 9 : (level > 9 ? 9 : level);
        result = DeflateRaw(heap, src, sourceLength, l, out, capacity, &produced) ? XQCOMPRESS_SUCCESS
                                                                                  : XQCOMPRESS_OUT_OF_MEMORY;
    } else {
        int d = dictionaryCode < 0 ? 0 : dictionaryCode;
        uint32_t dictionary = d == 0 ? 0 : (2u + (d & 1)) << ((d & 63) / 2 + 11);
        result = LzmaCompress(heap, src, sourceLength, level, dictionary, out, capacity, &produced);
        if (result == XQCOMPRESS_DID_NOT_SHRINK) {
            // Counts as success: the data is kept as it is, and the size says so.
            if (capacity >= sourceLength) {
                std::memcpy(out, src, sourceLength);
                produced = sourceLength;
                result = XQCOMPRESS_SUCCESS;
            } else {
                result = XQCOMPRESS_OUTPUT_TOO_SMALL;
            }
        }
    }
    if (zeros) XQHeap_FreeEx(zeros, kFileHash, line);
    if (result == XQCOMPRESS_SUCCESS && produced == 0 && sourceLength > 0) result = XQCOMPRESS_OUT_OF_MEMORY;
    if (result != XQCOMPRESS_SUCCESS) {
        if (own) {
            XQHeap_FreeEx(output->buffer, kFileHash, line);
            output->buffer = nullptr;
        }
        return result;
    }
    *size = produced;
    return XQCOMPRESS_SUCCESS;
}

uint32_t XQDecompress_Buffer(void** buffer, uint64_t* size, const void* source, uint64_t sourceLength, uint32_t method,
                             XQHEAPINTERFACE* heap, uint32_t, int line) {
    const uint8_t* src = static_cast<const uint8_t*>(source);
    uint64_t expected = *size;
    if (method != XQCOMPRESS_METHOD_STORED && method != XQCOMPRESS_METHOD_DEFLATE && method != XQCOMPRESS_METHOD_LZMA &&
        !IsOodle(method))
        return XQCOMPRESS_UNKNOWN_METHOD;
    if (*buffer == nullptr && expected != 0) {
        if (expected > XQCOMPRESS_MAX_EXPANDED_SIZE) return XQCOMPRESS_SIZE_REFUSED;
        *buffer = Allocate(heap, expected, line);
        if (*buffer == nullptr) return XQCOMPRESS_OUT_OF_MEMORY;
    }
    uint8_t* out = static_cast<uint8_t*>(*buffer);
    if (method == XQCOMPRESS_METHOD_STORED) {
        if (expected < sourceLength) return XQCOMPRESS_INPUT_TOO_LARGE;
        *size = sourceLength;
        if (sourceLength == 0) return XQCOMPRESS_SUCCESS;
        if (src)
            std::memcpy(out, src, sourceLength);
        else
            std::memset(out, 0, sourceLength);
        return XQCOMPRESS_SUCCESS;
    }
    if (IsOodle(method)) return XQOodle_Decompress(buffer, size, source, sourceLength, method, heap, false);
    if (src == nullptr || (out == nullptr && expected != 0)) return XQCOMPRESS_INFLATE_FAILED;
    uint64_t produced = 0;
    if (method == XQCOMPRESS_METHOD_DEFLATE) {
        uint8_t dummy;
        if (!InflateInto(heap, src, sourceLength, -15, out ? out : &dummy, expected, &produced))
            return XQCOMPRESS_INFLATE_FAILED;
        *size = produced;
        return XQCOMPRESS_SUCCESS;
    }
    uint32_t result = LzmaDecompress(heap, src, sourceLength, out, expected, &produced, true);
    if (result == XQCOMPRESS_SUCCESS) *size = produced;
    return result == XQCOMPRESS_OUTPUT_TOO_SMALL ? XQCOMPRESS_LZMA_FAILED : result;
}

uint32_t XQDecompress_Growing(void** output, uint64_t* outputLength, const void* source, uint64_t sourceLength,
                              uint32_t method, XQHEAPINTERFACE* heap, uint64_t maxOutput, int line) {
    *output = nullptr;
    *outputLength = 0;
    const uint8_t* src = static_cast<const uint8_t*>(source);
    if (method != XQCOMPRESS_METHOD_STORED && method != XQCOMPRESS_METHOD_DEFLATE && method != XQCOMPRESS_METHOD_LZMA &&
        !IsOodle(method))
        return XQCOMPRESS_UNKNOWN_METHOD;
    if (IsOodle(method)) return XQOodle_Decompress(output, outputLength, source, sourceLength, method, heap, false);
    if (src == nullptr) return XQCOMPRESS_INFLATE_FAILED;
    if (maxOutput > XQCOMPRESS_MAX_EXPANDED_SIZE) maxOutput = XQCOMPRESS_MAX_EXPANDED_SIZE;
    if (method == XQCOMPRESS_METHOD_STORED) {
        if (sourceLength > maxOutput) return XQCOMPRESS_INPUT_TOO_LARGE;
        auto* out = static_cast<uint8_t*>(Allocate(heap, sourceLength + 1, line));
        if (out == nullptr) return XQCOMPRESS_OUT_OF_MEMORY;
        std::memcpy(out, src, sourceLength);
        out[sourceLength] = 0;
        *output = out;
        *outputLength = sourceLength;
        return XQCOMPRESS_SUCCESS;
    }
    if (method == XQCOMPRESS_METHOD_DEFLATE)
        return XQInflate_Whole(output, outputLength, src, sourceLength, heap, -15, maxOutput)
                   ? XQCOMPRESS_SUCCESS
                   : XQCOMPRESS_INFLATE_FAILED;
    // The LZMA decoder runs into one buffer: it starts over in one twice the size while the
    // output fills it, so the buffer is never much larger than what the data decodes to.
    uint64_t capacity = sourceLength * 4 + 256;
    for (;;) {
        if (capacity > maxOutput) capacity = maxOutput;
        auto* out = static_cast<uint8_t*>(Allocate(heap, capacity + 1, line));
        if (out == nullptr) return XQCOMPRESS_OUT_OF_MEMORY;
        uint64_t produced = 0;
        uint32_t result = LzmaDecompress(heap, src, sourceLength, out, capacity, &produced, false);
        if (result == XQCOMPRESS_SUCCESS) {
            out[produced] = 0;
            *output = out;
            *outputLength = produced;
            return result;
        }
        XQHeap_FreeEx(out, kFileHash, line);
        if (result != XQCOMPRESS_OUTPUT_TOO_SMALL) return result;
        if (capacity >= maxOutput) return XQCOMPRESS_LZMA_FAILED;
        capacity *= 2;
    }
}

bool XQInflate_Whole(void** output, uint64_t* outputLength, const void* data, uint64_t length, XQHEAPINTERFACE* heap,
                     int windowBits, uint64_t maxOutput) {
    *output = nullptr;
    *outputLength = 0;
    if (data == nullptr || length == 0) return false;
    if (maxOutput > XQCOMPRESS_MAX_EXPANDED_SIZE) maxOutput = XQCOMPRESS_MAX_EXPANDED_SIZE;
    z_stream z;
    InitZStream(&z, heap);
    if (inflateInit2(&z, windowBits) != Z_OK) return false;
    uint64_t capacity = length * 4 + 256;
    if (capacity > maxOutput + 1) capacity = maxOutput + 1;
    uint8_t* out = static_cast<uint8_t*>(Allocate(heap, capacity, __LINE__));
    uint64_t used = 0, inLeft = length;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    int status = out ? Z_OK : Z_MEM_ERROR;
    while (status == Z_OK) {
        if (used + 1 >= capacity) {  // keep one byte for the terminator
            if (capacity >= maxOutput + 1) {
                status = Z_BUF_ERROR;
                break;
            }
            uint64_t grow = capacity * 2;
            if (grow > maxOutput + 1) grow = maxOutput + 1;
            uint8_t* bigger =
                static_cast<uint8_t*>(XQHeap_Reallocate(HeapOr(heap), out, grow, 16, 0, kFileHash, __LINE__, 0));
            if (bigger == nullptr) {
                status = Z_MEM_ERROR;
                break;
            }
            out = bigger;
            capacity = grow;
        }
        uint64_t inBefore = Chunk(inLeft), outBefore = Chunk(capacity - 1 - used);
        z.next_in = const_cast<Bytef*>(in + (length - inLeft));
        z.avail_in = static_cast<uInt>(inBefore);
        z.next_out = out + used;
        z.avail_out = static_cast<uInt>(outBefore);
        status = inflate(&z, Z_NO_FLUSH);
        inLeft -= inBefore - z.avail_in;
        used += outBefore - z.avail_out;
        if (status == Z_OK && inLeft == 0 && outBefore - z.avail_out == 0) status = Z_DATA_ERROR;  // truncated
        if (status == Z_BUF_ERROR && z.avail_out == 0) status = Z_OK;  // only the output was full
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) {
        if (out) XQHeap_FreeEx(out, kFileHash, __LINE__);
        return false;
    }
    out[used] = 0;
    *output = out;
    *outputLength = used;
    return true;
}

bool XQInflate_Stream(void** output, uint64_t* outputLength, const void* data, uint64_t length, XQHEAPINTERFACE* heap,
                      int kind, uint64_t maxOutput) {
    *output = nullptr;
    *outputLength = 0;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || length < 2) return false;
    bool gzip = length >= 10 && p[0] == 0x1F && p[1] == 0x8B;
    if (kind == 2) return XQInflate_Whole(output, outputLength, data, length, heap, 15, maxOutput);
    if (kind != 1 && !gzip) return false;
    // windowBits 16 + 15 reads exactly one gzip member, header and trailer checked by zlib.
    return XQInflate_Whole(output, outputLength, data, length, heap, 16 + 15, maxOutput);
}

uint32_t XQZip_NextCentralEntry(const uint8_t** entry, const uint8_t* previous, const uint8_t* first,
                                const uint8_t* end) {
    *entry = nullptr;
    const uint8_t* at = first;
    if (previous != nullptr) {
        if (previous < first || previous > end || static_cast<uint64_t>(end - previous) < 46) return XQZIP_NO_ENTRY;
        uint64_t span = 46u + Le16(previous + 28) + Le16(previous + 30) + Le16(previous + 32);
        if (span > static_cast<uint64_t>(end - previous)) return XQZIP_NO_ENTRY;
        at = previous + span;
    }
    if (at == nullptr || at > end || static_cast<uint64_t>(end - at) < 46 || Le32(at) != 0x02014B50u)
        return XQZIP_NO_ENTRY;
    // The whole entry must lie inside the directory so its name and fields can be read.
    uint64_t span = 46u + Le16(at + 28) + Le16(at + 30) + Le16(at + 32);
    if (span > static_cast<uint64_t>(end - at)) return XQZIP_NO_ENTRY;
    *entry = at;
    return XQCOMPRESS_SUCCESS;
}

uint32_t XQZip_ReadEnd(XQZIP_ARCHIVE_READER* archive, XQZIP_END* end) {
    std::memset(end, 0, sizeof(*end));
    uint8_t tail[42] = {};
    uint64_t size = archive->GetSize();
    bool haveLocator = size >= 42 && archive->ReadAt(size - 42, tail, 42);
    if (!haveLocator) {
        std::memset(tail, 0, sizeof(tail));
        if (size < 22 || !archive->ReadAt(size - 22, tail + 20, 22)) return XQZIP_NOT_AN_ARCHIVE;
    }
    const uint8_t* classic = tail + 20;
    if (Le32(tail) == 0x07064B50u) {
        if (Le32(tail + 4) != 0 || Le32(tail + 16) != 1) return XQZIP_MULTI_DISK;
        uint8_t record[56];
        uint64_t offset = Le64(tail + 8);
        if (offset > size || size - offset < 56 || !archive->ReadAt(offset, record, 56) || Le32(record) != 0x06064B50u)
            return XQZIP_NOT_AN_ARCHIVE;
        end->signature = Le32(record);
        end->recordSize = Le64(record + 4);
        end->versionMadeBy = Le16(record + 12);
        end->versionNeeded = Le16(record + 14);
        end->diskNumber = Le32(record + 16);
        end->directoryDisk = Le32(record + 20);
        end->entriesOnDisk = Le64(record + 24);
        end->totalEntries = Le64(record + 32);
        end->directorySize = Le64(record + 40);
        end->directoryOffset = Le64(record + 48);
    } else if (Le32(classic) == 0x06054B50u) {
        end->signature = 0x06064B50u;
        end->diskNumber = Le16(classic + 4);
        end->directoryDisk = Le16(classic + 6);
        end->entriesOnDisk = Le16(classic + 8);
        end->totalEntries = Le16(classic + 10);
        end->directorySize = Le32(classic + 12);
        end->directoryOffset = Le32(classic + 16);
    } else {
        return XQZIP_NOT_AN_ARCHIVE;
    }
    if (end->entriesOnDisk != end->totalEntries || end->diskNumber != 0 || end->directoryDisk != 0)
        return XQZIP_MULTI_DISK;
    return XQCOMPRESS_SUCCESS;
}

uint64_t XQGzip_ParseHeader(const void* data, uint64_t size, const uint8_t** payload, uint64_t* payloadSize,
                            uint8_t* method, uint32_t* uncompressedSize, uint32_t* crc, const char** name,
                            const char** comment) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || size < 10 || p[0] != 0x1F || p[1] != 0x8B) return 0;
    // Every field must fit before the 8-byte trailer.
    if (size < 18) return 0;
    const uint64_t limit = size - 8;
    uint8_t flags = p[3];
    uint64_t at = 10;
    const char* nameAt = nullptr;
    const char* commentAt = nullptr;
    if (flags & 4) {
        if (limit - at < 2) return 0;
        uint64_t extra = Le16(p + at);
        if (limit - at - 2 < extra) return 0;
        at += 2 + extra;
    }
    for (int field = 0; field < 2; ++field) {
        if (!(flags & (field == 0 ? 8 : 16))) continue;
        const void* zero = at < limit ? std::memchr(p + at, 0, limit - at) : nullptr;
        if (zero == nullptr) return 0;
        (field == 0 ? nameAt : commentAt) = reinterpret_cast<const char*>(p + at);
        at = static_cast<uint64_t>(static_cast<const uint8_t*>(zero) - p) + 1;
    }
    if (flags & 2) {
        if (limit - at < 2) return 0;
        at += 2;
    }
    if (payload) *payload = p + at;
    if (payloadSize) *payloadSize = size - at - 8;
    if (method) *method = p[2];
    if (crc) *crc = Le32(p + size - 8);
    if (uncompressedSize) *uncompressedSize = Le32(p + size - 4);
    if (name) *name = nameAt;
    if (comment) *comment = commentAt;
    return at;
}

uint32_t XQGzip_CompressBuffer(XQTEXT_SINK* output, XQHEAPINTERFACE* heap, const void* data, uint64_t length,
                               uint32_t method, int level, const XQGZIP_EXTRA* extra, const char* fileName, uint32_t,
                               int line) {
    if ((method & 0xFF) != XQCOMPRESS_METHOD_DEFLATE) return XQCOMPRESS_UNKNOWN_METHOD;
    uint8_t header[12] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 255};
    uint64_t nameLength = 0;
    if (fileName != nullptr) {
        while (nameLength < 65535 && fileName[nameLength]) ++nameLength;
        if (nameLength >= 65535) fileName = nullptr;
    }
    if (extra != nullptr && extra->data != nullptr) header[3] |= 4;
    if (fileName != nullptr) header[3] |= 8;
    int l = level < 0 ? 9 : (level > 9 ? 9 : level);
    header[8] = l == 9 ? 2 : (l == 1 ? 4 : 0);
    output->Write(header, 10);
    if (header[3] & 4) {
        uint8_t n[2] = {static_cast<uint8_t>(extra->length), static_cast<uint8_t>(extra->length >> 8)};
        output->Write(n, 2);
        output->Write(extra->data, extra->length);
    }
    if (fileName != nullptr) output->Write(fileName, nameLength + 1);

    z_stream z;
    InitZStream(&z, heap);
    if (deflateInit2(&z, l, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return XQCOMPRESS_OUT_OF_MEMORY;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    uint64_t inLeft = data ? length : 0;
    uint8_t chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        uint64_t inBefore = Chunk(inLeft);
        z.next_in = const_cast<Bytef*>(in + ((data ? length : 0) - inLeft));
        z.avail_in = static_cast<uInt>(inBefore);
        z.next_out = chunk;
        z.avail_out = sizeof(chunk);
        status = deflate(&z, inBefore == inLeft ? Z_FINISH : Z_NO_FLUSH);
        inLeft -= inBefore - z.avail_in;
        output->Write(chunk, sizeof(chunk) - z.avail_out);
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    deflateEnd(&z);
    if (status != Z_STREAM_END) return XQCOMPRESS_OUT_OF_MEMORY;
    uLong crc = crc32(0L, Z_NULL, 0);
    for (uint64_t at = 0; data && at < length;) {
        uInt n = Chunk(length - at);
        crc = crc32(crc, in + at, n);
        at += n;
    }
    uint8_t trailer[8];
    for (int i = 0; i < 4; ++i) {
        trailer[i] = static_cast<uint8_t>(crc >> (8 * i));
        trailer[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    output->Write(trailer, 8);
    (void)line;
    return output->Failed() ? XQCOMPRESS_OUT_OF_MEMORY : XQCOMPRESS_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// The one LZMA codec path: every LZMA container of the engine is coded here.

int XQLzma_EncodeRaw(XQHEAPINTERFACE* heap, const XQLZMA_ENCODE_OPTIONS* options, const uint8_t* source,
                     uint64_t length, uint8_t* properties, uint8_t* out, uint64_t capacity, uint64_t* produced) {
    *produced = 0;
    XQLZMA_FRONT_END* frontEnd = static_cast<XQLZMA_FRONT_END*>(Allocate(heap, sizeof(XQLZMA_FRONT_END), __LINE__));
    if (frontEnd == nullptr) return XQLZMA_SZ_ERROR_MEM;
    frontEnd->heap = heap;
    frontEnd->tableInUse = false;
    lzma_allocator allocator = {LzmaAlloc, LzmaFree, frontEnd};
    lzma_options_lzma lzma;
    int level = options->level;
    uint32_t preset = (level < 0 || level > 9) ? LZMA_PRESET_DEFAULT : static_cast<uint32_t>(level);
    int result = XQLZMA_SZ_ERROR_PARAM;
    if (!lzma_lzma_preset(&lzma, preset)) {
        if (options->dictionary != 0)
            lzma.dict_size = options->dictionary < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN : options->dictionary;
        if (options->lc >= 0) lzma.lc = static_cast<uint32_t>(options->lc);
        if (options->lp >= 0) lzma.lp = static_cast<uint32_t>(options->lp);
        if (options->pb >= 0) lzma.pb = static_cast<uint32_t>(options->pb);
        if (options->fastBytes > 0) lzma.nice_len = static_cast<uint32_t>(options->fastBytes);
        // Without an end marker the reader takes the size from the container.
        lzma.ext_flags = 0;
        lzma.ext_size_low = 0xFFFFFFFFu;
        lzma.ext_size_high = 0xFFFFFFFFu;
        lzma_filter filters[2] = {{options->endMarker ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA1EXT, &lzma},
                                  {LZMA_VLI_UNKNOWN, nullptr}};
        uint32_t propsSize = 0;
        if (lzma_properties_size(&propsSize, &filters[0]) == LZMA_OK && propsSize == 5 &&
            lzma_properties_encode(&filters[0], properties) == LZMA_OK) {
            lzma_stream s = LZMA_STREAM_INIT;
            s.allocator = &allocator;
            lzma_ret ret = lzma_raw_encoder(&s, filters);
            if (ret == LZMA_OK) {
                s.next_in = source;
                s.avail_in = source ? length : 0;
                s.next_out = out;
                s.avail_out = capacity;
                ret = lzma_code(&s, LZMA_FINISH);
                while (ret == LZMA_OK && s.avail_out > 0) ret = lzma_code(&s, LZMA_FINISH);
                if (ret == LZMA_STREAM_END) {
                    *produced = s.total_out;
                    result = XQLZMA_SZ_OK;
                } else if (ret == LZMA_MEM_ERROR) {
                    result = XQLZMA_SZ_ERROR_MEM;
                } else if (ret == LZMA_OK || ret == LZMA_BUF_ERROR) {
                    result = XQLZMA_SZ_ERROR_OUTPUT_EOF;
                } else {
                    result = XQLZMA_SZ_ERROR_FAIL;
                }
                lzma_end(&s);
            } else {
                result = ret == LZMA_MEM_ERROR ? XQLZMA_SZ_ERROR_MEM : XQLZMA_SZ_ERROR_PARAM;
            }
        }
    }
    XQHeap_FreeEx(frontEnd, kFileHash, __LINE__);
    return result;
}

int XQLzma_DecodeRaw(XQHEAPINTERFACE* heap, const uint8_t* properties, uint64_t knownSize, const uint8_t* source,
                     uint64_t length, uint8_t* out, uint64_t capacity, uint64_t* produced, uint64_t* consumed,
                     bool* ended) {
    *produced = 0;
    *consumed = 0;
    *ended = false;
    XQLZMA_FRONT_END* frontEnd = static_cast<XQLZMA_FRONT_END*>(Allocate(heap, sizeof(XQLZMA_FRONT_END), __LINE__));
    if (frontEnd == nullptr) return XQLZMA_SZ_ERROR_MEM;
    frontEnd->heap = heap;
    frontEnd->tableInUse = false;
    lzma_allocator allocator = {LzmaAlloc, LzmaFree, frontEnd};
    int result = XQLZMA_SZ_ERROR_UNSUPPORTED;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], &allocator, properties, 5) == LZMA_OK) {
        // The stored dictionary size comes from outside data; no match can reach further back
        // than the output's size, so a larger window is never needed.
        lzma_options_lzma* options = static_cast<lzma_options_lzma*>(filters[0].options);
        uint64_t window = capacity < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN : capacity;
        if (options->dict_size > window) options->dict_size = static_cast<uint32_t>(window);
        options->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
        options->ext_size_low = static_cast<uint32_t>(knownSize);
        options->ext_size_high = static_cast<uint32_t>(knownSize >> 32);
        lzma_stream s = LZMA_STREAM_INIT;
        s.allocator = &allocator;
        lzma_ret ret = lzma_raw_decoder(&s, filters);
        if (ret == LZMA_OK) {
            s.next_in = source;
            s.avail_in = length;
            s.next_out = out;
            s.avail_out = capacity;
            ret = capacity == 0 ? LZMA_OK : lzma_code(&s, LZMA_RUN);
            while (ret == LZMA_OK && s.avail_out > 0 && s.avail_in > 0) ret = lzma_code(&s, LZMA_RUN);
            *produced = s.total_out;
            *consumed = s.total_in;
            if (ret == LZMA_STREAM_END) {
                *ended = true;
                result = XQLZMA_SZ_OK;
            } else if (ret == LZMA_MEM_ERROR || ret == LZMA_MEMLIMIT_ERROR) {
                result = XQLZMA_SZ_ERROR_MEM;
            } else if (ret == LZMA_OK || ret == LZMA_BUF_ERROR) {
                // Output full: the caller got what it asked for. Input ended first: truncated.
                result = s.avail_out == 0 ? XQLZMA_SZ_OK : XQLZMA_SZ_ERROR_INPUT_EOF;
            } else {
                result = XQLZMA_SZ_ERROR_DATA;
            }
            lzma_end(&s);
        } else {
            result = ret == LZMA_MEM_ERROR ? XQLZMA_SZ_ERROR_MEM : XQLZMA_SZ_ERROR_UNSUPPORTED;
        }
        allocator.free(allocator.opaque, filters[0].options);
    }
    XQHeap_FreeEx(frontEnd, kFileHash, __LINE__);
    return result;
}
