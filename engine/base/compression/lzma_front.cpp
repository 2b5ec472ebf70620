#include "engine/base/compression/lzma_front.h"

#include <zlib.h>

#include <cstring>
#include <initializer_list>

#include "engine/base/compression/compression.h"
#include "engine/base/compression/compression_internal.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFileHash = 0x2D5B80E1u;  // allocation tag of this file
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint8_t kGzipLzmaHeader[10] = {0x1F, 0x8B, 14, 0, 0, 0, 0, 0, 0, 0xFF};

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Crc32(const uint8_t* data, uint64_t length) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (length > 0) {
        uInt n = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        crc = crc32(crc, data, n);
        data += n;
        length -= n;
    }
    return static_cast<uint32_t>(crc);
}

void HeaderSizes(int kind, uint64_t* header, uint64_t* trailer) {
    *header = kind == 0 ? 13 : kind == 1 ? 19 : kind == 2 ? 9 : 0;
    *trailer = kind == 1 ? 8 : 0;
}

void WriteKind2Header(uint8_t* p, const uint8_t* properties) {
    p[0] = 0x09;  // LZMA SDK 9.22
    p[1] = 0x16;
    p[2] = 5;
    p[3] = 0;
    std::memcpy(p + 4, properties, 5);
}

}  // namespace

uint32_t XQLzma_ResultName(int sz) {
    switch (sz) {
        case XQLZMA_SZ_OK:
            return XQHash_Const8("SUCCESS");
        case XQLZMA_SZ_ERROR_DATA:
            return XQHash_Const8("SZ_ERROR_DATA");
        case XQLZMA_SZ_ERROR_MEM:
            return XQHash_Const8("OUT_OF_MEMORY");
        case XQLZMA_SZ_ERROR_CRC:
            return XQHash_Const8("SZ_ERROR_CRC");
        case XQLZMA_SZ_ERROR_UNSUPPORTED:
            return XQHash_Const8("SZ_ERROR_UNSUPPORTED");
        case XQLZMA_SZ_ERROR_PARAM:
            return XQHash_Const8("SZ_ERROR_PARAM");
        case XQLZMA_SZ_ERROR_INPUT_EOF:
            return XQHash_Const8("SZ_ERROR_INPUT_EOF");
        case XQLZMA_SZ_ERROR_OUTPUT_EOF:
            return XQHash_Const8("SZ_ERROR_OUTPUT_EOF");
        case XQLZMA_SZ_ERROR_READ:
            return XQHash_Const8("SZ_ERROR_READ");
        case XQLZMA_SZ_ERROR_WRITE:
            return XQHash_Const8("SZ_ERROR_WRITE");
        case XQLZMA_SZ_ERROR_PROGRESS:
            return XQHash_Const8("SZ_ERROR_PROGRESS");
        case XQLZMA_SZ_ERROR_FAIL:
            return XQHash_Const8("SZ_ERROR_FAIL");
        case XQLZMA_SZ_ERROR_THREAD:
            return XQHash_Const8("SZ_ERROR_THREAD");
        case XQLZMA_SZ_ERROR_ARCHIVE:
            return XQHash_Const8("SZ_ERROR_ARCHIVE");
        case XQLZMA_SZ_ERROR_NO_ARCHIVE:
            return XQHash_Const8("SZ_ERROR_NO_ARCHIVE");
        default:
            return XQHash_Const8("SZ_ERROR_UNKNOWN");
    }
}

uint32_t XQLzma_LevelDictionary(int level) {
    static const uint32_t sizes[10] = {16u << 10, 64u << 10, 256u << 10, 1u << 20,  4u << 20,
                                       16u << 20, 32u << 20, 64u << 20,  64u << 20, 64u << 20};
    if (level < 0) level = 5;
    if (level > 9) level = 9;
    return sizes[level];
}

uint32_t XQLzma_DictionarySize(uint64_t n, uint32_t wanted) {
    uint64_t p = 1;
    while (p < n && p < (1u << 30)) p <<= 1;
    if (n <= 1) p = 1;
    if (n <= p * 3 / 4) p = p * 3 / 4;
    uint64_t d = wanted < p ? wanted : p;
    if (d < 4096) d = 4096;
    int k = 63 - __builtin_clzll(d);
    uint64_t t = d >> (k - 2);  // 4 to 7
    uint64_t half = (t + 1) / 2;
    if (half == 4) {
        half = 2;
        ++k;
    }
    d = half << (k - 1);
    if (d < 4096) d = 4096;
    if (d > (1u << 30)) d = 1u << 30;
    return static_cast<uint32_t>(d);
}

uint32_t XQLzma_Compress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t length, int kind,
                         int level, uint32_t dictionarySize, int lc, int lp, int pb, int fastBytes, int,
                         XQHEAPINTERFACE* heap) {
    if (bufferInOut == nullptr || sizeInOut == nullptr) return XQLzma_ResultName(XQLZMA_SZ_ERROR_PARAM);
    if (data == nullptr || length == 0) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
    uint64_t header = 0, trailer = 0;
    HeaderSizes(kind, &header, &trailer);
    uint8_t* out = static_cast<uint8_t*>(*bufferInOut);
    uint64_t capacity = *sizeInOut;
    bool allocated = false;
    if (out == nullptr) {
        capacity = length + (length + 31) / 32 + header + trailer;
        if (capacity < 1024) capacity = 1024;
        out = static_cast<uint8_t*>(
            XQHeap_Allocate(heap ? heap : get_global_heap(), capacity, 0, 0, kFileHash, __LINE__, 0));
        if (out == nullptr) return XQLzma_ResultName(XQLZMA_SZ_ERROR_MEM);
        allocated = true;
        *bufferInOut = out;
        *sizeInOut = capacity;
    } else if (capacity <= header + trailer) {
        return XQLzma_ResultName(XQLZMA_SZ_ERROR_OUTPUT_EOF);
    }
    XQLZMA_ENCODE_OPTIONS options = {};
    options.level = level;
    options.dictionary = XQLzma_DictionarySize(length, dictionarySize);
    options.lc = lc;
    options.lp = lp;
    options.pb = pb;
    options.fastBytes = fastBytes;
    options.endMarker = false;
    uint8_t properties[5] = {};
    uint64_t written = 0;
    int sz = XQLzma_EncodeRaw(heap, &options, static_cast<const uint8_t*>(data), length, properties, out + header,
                              capacity - header - trailer, &written);
    if (sz == XQLZMA_SZ_OK) {
        if (kind == 0) {
            std::memcpy(out, properties, 5);
            for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(length >> (8 * i));
        } else if (kind == 1) {
            std::memcpy(out, kGzipLzmaHeader, 10);
            WriteKind2Header(out + 10, properties);
        } else if (kind == 2) {
            WriteKind2Header(out, properties);
        }
        uint64_t total = header + written + trailer;
        if (kind == 1 && total >= 8) {
            PutLe32(out + total - 8, Crc32(static_cast<const uint8_t*>(data), length));
            PutLe32(out + total - 4, static_cast<uint32_t>(length));
        }
        *sizeInOut = total;
        if (allocated) {
            void* shrunk = XQHeap_Reallocate(heap ? heap : get_global_heap(), out, total, 0, 0, kFileHash, __LINE__, 0);
            if (shrunk != nullptr) *bufferInOut = shrunk;
        }
        return kSuccess;
    }
    if (allocated) {
        XQHeap_FreeEx(out, kFileHash, __LINE__);
        *bufferInOut = nullptr;
        *sizeInOut = 0;
    }
    return XQLzma_ResultName(sz);
}

uint32_t XQLzma_CompressLevel(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t length, int kind,
                              int level, uint32_t dictionarySize, XQHEAPINTERFACE* heap) {
    if (level < 0) level = 5;
    if (level > 9) level = 9;
    if (dictionarySize == 0) dictionarySize = XQLzma_LevelDictionary(level);
    return XQLzma_Compress(bufferInOut, sizeInOut, data, length, kind, level, dictionarySize, 3, 0, 2,
                           level < 7 ? 32 : 64, level < 5 ? 1 : 2, heap);
}

uint32_t XQLzma_Decompress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t* dataSizeInOut, int kind,
                           XQHEAPINTERFACE* heap, bool verify) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (bufferInOut == nullptr || sizeInOut == nullptr) return XQLzma_ResultName(XQLZMA_SZ_ERROR_OUTPUT_EOF);
    if (p == nullptr || dataSizeInOut == nullptr || *dataSizeInOut == 0)
        return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
    uint64_t size = *dataSizeInOut;
    uint64_t known = ~0ull;
    uint64_t at = 0, end = size;
    const uint8_t* properties = nullptr;
    uint32_t storedCrc = 0;
    if (kind == 1) {
        if (size < 18) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
        if (p[0] != 0x1F || p[1] != 0x8B) return XQLZMA_RESULT_INVALID_GZIP_HEADER;
        if (p[2] != 14) return XQLZMA_RESULT_UNSUPPORTED_METHOD;
        storedCrc = Le32(p + size - 8);
        known = Le32(p + size - 4);
        end = size - 8;
        uint8_t flags = p[3];
        at = 10;
        if (flags & 4) {
            if (end - at < 2) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
            uint64_t extra = p[at] | (uint64_t(p[at + 1]) << 8);
            if (end - at - 2 < extra) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
            at += 2 + extra;
        }
        for (uint8_t flag : {uint8_t(8), uint8_t(16)}) {
            if (!(flags & flag)) continue;
            const void* zero = at < end ? std::memchr(p + at, 0, end - at) : nullptr;
            if (zero == nullptr) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
            at = uint64_t(static_cast<const uint8_t*>(zero) - p) + 1;
        }
        if (flags & 2) {
            if (end - at < 2) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
            at += 2;
        }
    }
    if (kind == 1 || kind == 2) {
        if (end - at < 9) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
        if ((p[at + 2] | (p[at + 3] << 8)) != 5) return XQLZMA_RESULT_BAD_PROPERTY_SIZE;
        properties = p + at + 4;
        at += 9;
    } else if (kind == 0) {
        if (size < 13) return XQLzma_ResultName(XQLZMA_SZ_ERROR_INPUT_EOF);
        properties = p;
        uint64_t stored = 0;
        for (int i = 0; i < 8; ++i) stored |= uint64_t(p[5 + i]) << (8 * i);
        known = stored;
        at = 13;
    } else {
        // Bare data carries no properties to decode it with.
        return XQLzma_ResultName(XQLZMA_SZ_ERROR_UNSUPPORTED);
    }
    uint8_t* out = static_cast<uint8_t*>(*bufferInOut);
    bool allocated = false;
    if (known != ~0ull && known != 0 && out == nullptr && heap != nullptr) {
        // A stored size is outside data: nothing above the engine's expansion limit is allocated.
        if (known > XQCOMPRESS_MAX_EXPANDED_SIZE) return XQLzma_ResultName(XQLZMA_SZ_ERROR_MEM);
        out = static_cast<uint8_t*>(XQHeap_Allocate(heap, known, 0, 0, kFileHash, __LINE__, 0));
        if (out == nullptr) return XQLzma_ResultName(XQLZMA_SZ_ERROR_MEM);
        allocated = true;
        *bufferInOut = out;
        *sizeInOut = known;
    }
    if (out == nullptr || *sizeInOut == 0) return XQLzma_ResultName(XQLZMA_SZ_ERROR_OUTPUT_EOF);
    uint64_t produced = 0, consumed = 0;
    bool ended = false;
    int sz = XQLzma_DecodeRaw(heap, properties, known, p + at, end - at, out, *sizeInOut, &produced, &consumed, &ended);
    uint32_t result = XQLzma_ResultName(sz);
    if (sz == XQLZMA_SZ_OK && verify && kind == 1 && Crc32(out, produced) != storedCrc)
        result = XQLZMA_RESULT_CRC_MISMATCH;
    if (result != kSuccess) {
        if (allocated) {
            XQHeap_FreeEx(out, kFileHash, __LINE__);
            *bufferInOut = nullptr;
            *sizeInOut = 0;
        }
        return result;
    }
    *sizeInOut = produced;
    *dataSizeInOut = at + consumed + (kind == 1 ? 8 : 0);
    return kSuccess;
}

// ---------------------------------------------------------------------------------------------
// Oodle: the library is not part of this platform, so its entry points are never bound.

bool XQOodle_Load() { return false; }

uint32_t XQOodle_Compress(void**, uint64_t*, const void*, uint64_t, uint32_t method, int, XQHEAPINTERFACE*) {
    if (method < 20 || method > 32) return XQLZMA_RESULT_UNSUPPORTED_METHOD;
    if (!XQOodle_Load()) return XQOODLE_RESULT_NOT_LOADED;
    return XQOODLE_RESULT_COMPRESS_FAILED;
}

uint32_t XQOodle_Decompress(void**, uint64_t*, const void*, uint64_t, uint32_t method, XQHEAPINTERFACE*, bool) {
    if (method != 0 && (method < 20 || method > 32)) return XQLZMA_RESULT_UNSUPPORTED_METHOD;
    if (!XQOodle_Load()) return XQOODLE_RESULT_NOT_LOADED;
    return XQOODLE_RESULT_DECOMPRESS_FAILED;
}
